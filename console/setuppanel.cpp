#include "setuppanel.h"

#include "consolewindow.h"
#include "gamecontext.h"
#include "periods.h"
#include "scoreboardwindow.h"
#include "typingflag.h"

#include <optional>

namespace {
const QString kEdit = QStringLiteral("编辑信息");
const QString kCommit = QStringLiteral("保存信息");
} // namespace

SetupPanel::SetupPanel(GameContext &game, TypingFlag &typing, Periods &periods)
    : QObject(game.fr1), m_game(game), m_typing(typing), m_periods(periods) {
    auto *fr1 = game.fr1;
    // Program writes count as changes too: textChanged, not textEdited.
    connect(fr1->Text1, &QLineEdit::textChanged, this, &SetupPanel::titleChanged);
    connect(fr1->t1[0], &QLineEdit::textChanged, this, [this] { coachChanged(0); });
    connect(fr1->t1[1], &QLineEdit::textChanged, this, [this] { coachChanged(1); });
    connect(fr1->t1[4], &QLineEdit::textChanged, this, [this] { teamNameChanged(0); });
    connect(fr1->t1[5], &QLineEdit::textChanged, this, [this] { teamNameChanged(1); });
    QList<QWidget *> boxes = {fr1->Text1, fr1->settxt[0], fr1->settxt[1], fr1->ottxt[0], fr1->ottxt[1]};
    for (QLineEdit *box : fr1->t1)
        boxes << box;
    typing.watch(boxes);
}

void SetupPanel::titleChanged() {
    const QString title = m_game.fr1->Text1->text();
    if (m_game.board) m_game.board->balltile->setCaption(title);
    m_game.state.title = title;
    m_typing.set();
}

void SetupPanel::coachChanged(int side) {
    const QString coach = m_game.fr1->t1[side]->text().trimmed();
    if (m_game.board) m_game.board->dlabname[side]->setCaption(QStringLiteral("主教练：") + coach);
    (side == 0 ? m_game.state.coachA : m_game.state.coachB) = coach;
}

void SetupPanel::teamNameChanged(int side) {
    const QString name = m_game.fr1->t1[side + 4]->text().trimmed();
    if (m_game.board) m_game.board->ballnamelab[side]->setCaption(name);
    m_game.fr1->labaa[side]->setText(name);
    (side == 0 ? m_game.state.teamNameA : m_game.state.teamNameB) = name;
}

void SetupPanel::setLocked(bool locked) {
    auto *fr1 = m_game.fr1;
    for (QWidget *w : {static_cast<QWidget *>(fr1->t1[2]), static_cast<QWidget *>(fr1->t1[3]),
                       static_cast<QWidget *>(fr1->Co1), static_cast<QWidget *>(fr1->settxt[0]),
                       static_cast<QWidget *>(fr1->settxt[1]), static_cast<QWidget *>(fr1->ottxt[0]),
                       static_cast<QWidget *>(fr1->ottxt[1])})
        w->setEnabled(!locked);
}

void SetupPanel::saveClick() {
    auto *fr1 = m_game.fr1;
    MatchState &s = m_game.state;
    if (!m_editing) {
        m_editing = true;
        setLocked(false);
        fr1->save->setCaption(kCommit);
        m_game.focusStartButton();
        return;
    }
    m_editing = false;
    setLocked(true);
    fr1->save->setCaption(kEdit);
    s.chiefReferee = fr1->t1[2]->text().trimmed();
    s.umpire = fr1->t1[3]->text().trimmed();
    if (m_game.board) {
        m_game.board->dlabname[2]->setCaption(QStringLiteral("主裁判：") + s.chiefReferee);
        m_game.board->dlabname[3]->setCaption(QStringLiteral("副裁判：") + s.umpire);
    }
    // A length of boxes that do not both hold a number stays as it was.
    const auto length = [](const std::array<QLineEdit *, 2> &boxes) -> std::optional<qint16> {
        bool minutesOk = false, secondsOk = false;
        const int minutes = boxes[0]->text().trimmed().toInt(&minutesOk);
        const int seconds = boxes[1]->text().trimmed().toInt(&secondsOk);
        if (!minutesOk || !secondsOk) return std::nullopt;
        return qint16(seconds + 60 * minutes);
    };
    if (const auto period = length(fr1->settxt)) s.periodLength = *period;
    // An overtime of no time would end as it starts: only a length above zero is taken.
    if (const auto overtime = length(fr1->ottxt); overtime && *overtime > 0 && *overtime != s.overtimeLength) {
        s.overtimeLength = *overtime;
        m_game.saveDisplaySettings();
    }
    m_periods.selectClockPeriod(Periods::periodAt(fr1->Co1->currentIndex()));
    if (m_game.board) m_game.board->lab[6]->setCaption(fr1->numlab->currentText());
    m_game.focusStartButton();
}
