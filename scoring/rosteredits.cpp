#include "rosteredits.h"

#include "consolewindow.h"
#include "counts.h"
#include "gamecontext.h"
#include "points.h"
#include "rosters.h"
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

RosterEdits::RosterEdits(GameContext &game, Rosters &rosters, Points &points)
    : QObject(game.consoleWindow), m_game(game), m_rosters(rosters), m_points(points) {
    auto *consoleWindow = game.consoleWindow;
    connect(consoleWindow->rosterButtonA, &QAbstractButton::clicked, this, &RosterEdits::openRosterA);
    connect(consoleWindow->rosterButtonB, &QAbstractButton::clicked, this, &RosterEdits::openRosterB);
    for (int side = 0; side < 2; ++side) {
        connect(consoleWindow->rosterButtons[side], &QAbstractButton::clicked, this,
                [this, side] { openRoster(side); });
        connect(consoleWindow->substituteButtons[side], &QAbstractButton::clicked, this, [this, side] { openSubstitution(side); });
    }
}

void RosterEdits::openRosterA() {
    m_game.state.rosterOpenA = true;
    m_game.state.rosterOpenB = false;
    open();
}

void RosterEdits::openRosterB() {
    m_game.state.rosterOpenB = true;
    m_game.state.rosterOpenA = false;
    open();
}

void RosterEdits::openRoster(int side) {
    side == 0 ? openRosterA() : openRosterB();
    m_game.focusStartButton();
}

void RosterEdits::openSubstitution(int side) {
    (side == 0 ? m_game.state.substitutingA : m_game.state.substitutingB) = true;
    openRoster(side);
}

// The window edits the record's roster of one side in its own boxes until the save. While it is
// open the console keeps the start/pause button, the horn buttons and their keys (the clock
// and its timers go on), and holds back everything else that could change the record beneath
// the window's edits, another opening of the window among it.
void RosterEdits::open() {
    if (m_window) m_window->close();
    auto *consoleWindow = m_game.consoleWindow;
    m_window = new RosterWindow(consoleWindow);
    connect(m_window, &QDialog::finished, this, [this] {
        m_game.state.substitutingA = false;
        m_game.state.substitutingB = false;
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
    if (!m_window) return;
    MatchState &s = m_game.state;
    std::swap(s.rosterOpenA, s.rosterOpenB);
    std::swap(s.substitutingA, s.substitutingB);
}

void RosterEdits::load() {
    RosterWindow *w = m_window;
    const MatchState &s = m_game.state;
    auto *consoleWindow = m_game.consoleWindow;
    w->move(vb::onScreen(QPoint(consoleWindow->x() + qRound(2400 / 15.0), consoleWindow->y() + qRound(150 / 15.0)),
                         w->frameGeometry().size()));
    for (int r = 0; r < kRosterSlots; ++r)
        w->setRow(r, {});
    const bool a = s.rosterOpenA;
    if (!a && !s.rosterOpenB) return;
    w->teamNameBox->setText(a ? s.teamNameA : s.teamNameB);
    w->coachBox->setText(a ? s.coachA : s.coachB);
    const auto &numbers = a ? s.numbersA : s.numbersB;
    const auto &names = a ? s.namesA : s.namesB;
    const auto &points = a ? s.pointsA : s.pointsB;
    const auto &fouls = a ? s.foulsA : s.foulsB;
    int row = 0;
    for (int slot = 0; slot < kRosterSlots; ++slot) {
        if (names[slot].trimmed().isEmpty()) continue;
        w->setRow(row, {counts::shirt(numbers[slot]), names[slot], QString::number(points[slot]),
                        QString::number(fouls[slot]), row < 5});
        ++row;
    }
    if (s.substitutingA || s.substitutingB) w->setSubstitutionMode();
}

void RosterEdits::save() {
    RosterWindow *w = m_window;
    if (!w) return;
    MatchState &s = m_game.state;
    const bool a = s.rosterOpenA;
    if (!a && !s.rosterOpenB) return;
    // Only complete rows keep their tick; count the ticks.
    w->untickIncompleteRows();
    int ticked = 0;
    for (int r = 0; r < kRosterSlots; ++r)
        ticked += w->row(r).ticked ? 1 : 0;
    // The side's slots are emptied, and the team name and coach taken from the window.
    auto &numbers = a ? s.numbersA : s.numbersB;
    auto &names = a ? s.namesA : s.namesB;
    auto &points = a ? s.pointsA : s.pointsB;
    auto &fouls = a ? s.foulsA : s.foulsB;
    for (int slot = 0; slot < kRosterSlots; ++slot) {
        names[slot].clear();
        points[slot] = 0;
        fouls[slot] = 0;
    }
    (a ? s.teamNameA : s.teamNameB) = w->teamNameBox->text().trimmed();
    (a ? s.coachA : s.coachB) = w->coachBox->text().trimmed();
    // Ticked rows first, in the window's order; the other complete rows after them.
    int on = 0, off = ticked;
    for (int r = 0; r < kRosterSlots; ++r) {
        const RosterWindow::Row row = w->row(r);
        if (row.number.trimmed().isEmpty() || row.name.trimmed().isEmpty()) continue;
        const int slot = row.ticked && on < ticked ? on++ : off++;
        numbers[slot] = whole(row.number);
        names[slot] = row.name.trimmed();
        points[slot] = whole(row.points);
        fouls[slot] = whole(row.fouls);
    }
    // The board shows the new roster.
    m_rosters.showRosters();
    // An open picker of the side lists the new slots, so that a pick credits the player shown.
    const int side = a ? 0 : 1;
    const Picker open = m_points.pickerMode(side);
    if (open != Picker::Closed) m_points.showPicker(side, open);
    m_game.focusTimer->setEnabled(true);
    w->accept();
}
