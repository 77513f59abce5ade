#include "rosteredits.h"

#include "consolewindow.h"
#include "counts.h"
#include "gamecontext.h"
#include "rosterwindow.h"
#include "scoringwidgets.h"
#include "vb.h"

#include <utility>

namespace {

qint16 whole(const QString &text) {
    const int value = text.trimmed().toInt();
    return qint16(qBound(-32768, value, 32767));
}

} // namespace

RosterEdits::RosterEdits(GameContext &game) : QObject(game.consoleWindow), m_game(game) {
    auto *consoleWindow = game.consoleWindow;
    connect(consoleWindow->rosterButtonA, &QAbstractButton::clicked, this, [this] { open(Side::A); });
    connect(consoleWindow->rosterButtonB, &QAbstractButton::clicked, this, [this] { open(Side::B); });
    for (const Side side : kSides) {
        connect(consoleWindow->rosterButtons[index(side)], &QAbstractButton::clicked, this,
                [this, side] { openRoster(side); });
        connect(consoleWindow->substituteButtons[index(side)], &QAbstractButton::clicked, this,
                [this, side] { openSubstitution(side); });
    }
}

void RosterEdits::openRoster(Side side) {
    open(side);
    m_game.focusStartButton();
}

void RosterEdits::openSubstitution(Side side) {
    m_substituting = true;
    openRoster(side);
}

// The window edits the match's roster of one side in its own boxes until the save. While it is
// open the console keeps the start/pause button, the horn buttons and their keys (the clock
// and its timers go on), and holds back everything else that could change the match beneath
// the window's edits, another opening of the window among it.
void RosterEdits::open(Side side) {
    if (m_window) m_window->close();
    m_side = side;
    auto *consoleWindow = m_game.consoleWindow;
    m_window = new RosterWindow(consoleWindow);
    connect(m_window, &QDialog::finished, this, [this] {
        m_substituting = false;
        m_game.consoleWindow->holdInput(false);
        m_game.focusStartButton();
    });
    consoleWindow->holdInput(true);
    connect(m_window->saveButton, &QAbstractButton::clicked, this, &RosterEdits::saveClicked);
    load();
    emit opened(m_window);
    m_window->show();
}

void RosterEdits::followEnds() {
    if (!m_window || !m_side) return;
    m_side = other(*m_side);
}

void RosterEdits::load() {
    RosterWindow *w = m_window;
    auto *consoleWindow = m_game.consoleWindow;
    w->move(vb::onScreen(QPoint(consoleWindow->x() + qRound(2400 / 15.0), consoleWindow->y() + qRound(150 / 15.0)),
                         w->frameGeometry().size()));
    for (int r = 0; r < kRosterSlots; ++r)
        w->setRow(r, {});
    if (!m_side) return;
    const Team &team = m_game.model.match().team(*m_side);
    w->teamNameBox->setText(team.name);
    w->coachBox->setText(team.coach);
    int row = 0;
    for (const Player &p : team.players) {
        if (!p.filled()) continue;
        w->setRow(row, {counts::shirt(p.number), p.name, QString::number(p.points),
                        QString::number(p.fouls), row < kPlayersOnCourt});
        ++row;
    }
    if (m_substituting) w->setSubstitutionMode();
}

void RosterEdits::save() {
    RosterWindow *w = m_window;
    if (!w || !m_side) return;
    // Only complete rows keep their tick; the others are left out.
    w->untickIncompleteRows();
    QList<MatchModel::RosterRow> rows;
    for (int r = 0; r < kRosterSlots; ++r) {
        const RosterWindow::Row row = w->row(r);
        if (row.number.trimmed().isEmpty() || row.name.trimmed().isEmpty()) continue;
        rows.append({whole(row.number), row.name.trimmed(), whole(row.points), whole(row.fouls), row.ticked});
    }
    m_game.model.saveRoster(*m_side, w->teamNameBox->text(), w->coachBox->text(), rows);
    emit rosterSaved(*m_side);
    m_game.focusTimer->setEnabled(true);
    w->accept();
}
