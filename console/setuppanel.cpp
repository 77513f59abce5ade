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
    : QObject(game.consoleWindow), m_game(game), m_typing(typing), m_periods(periods) {
    auto *consoleWindow = game.consoleWindow;
    // Program writes count as changes too: textChanged, not textEdited.
    connect(consoleWindow->titleBox, &QLineEdit::textChanged, this, &SetupPanel::titleChanged);
    connect(consoleWindow->nameBoxes[0], &QLineEdit::textChanged, this, [this] { coachChanged(0); });
    connect(consoleWindow->nameBoxes[1], &QLineEdit::textChanged, this, [this] { coachChanged(1); });
    connect(consoleWindow->nameBoxes[4], &QLineEdit::textChanged, this, [this] { teamNameChanged(0); });
    connect(consoleWindow->nameBoxes[5], &QLineEdit::textChanged, this, [this] { teamNameChanged(1); });
    QList<QWidget *> boxes = {consoleWindow->titleBox, consoleWindow->periodLengthBoxes[0], consoleWindow->periodLengthBoxes[1], consoleWindow->overtimeLengthBoxes[0], consoleWindow->overtimeLengthBoxes[1]};
    for (QLineEdit *box : consoleWindow->nameBoxes)
        boxes << box;
    typing.watch(boxes);
}

void SetupPanel::titleChanged() {
    const QString title = m_game.consoleWindow->titleBox->text();
    if (m_game.board) m_game.board->titleLabel->setCaption(title);
    m_game.state.title = title;
    m_typing.set();
}

void SetupPanel::coachChanged(int side) {
    const QString coach = m_game.consoleWindow->nameBoxes[side]->text().trimmed();
    if (m_game.board) m_game.board->officialLabels[side]->setCaption(QStringLiteral("主教练：") + coach);
    (side == 0 ? m_game.state.coachA : m_game.state.coachB) = coach;
}

void SetupPanel::teamNameChanged(int side) {
    const QString name = m_game.consoleWindow->nameBoxes[side + 4]->text().trimmed();
    if (m_game.board) m_game.board->teamNameLabels[side]->setCaption(name);
    m_game.consoleWindow->teamNameLabels[side]->setText(name);
    (side == 0 ? m_game.state.teamNameA : m_game.state.teamNameB) = name;
}

void SetupPanel::setLocked(bool locked) {
    auto *consoleWindow = m_game.consoleWindow;
    for (QWidget *w : {static_cast<QWidget *>(consoleWindow->nameBoxes[2]), static_cast<QWidget *>(consoleWindow->nameBoxes[3]),
                       static_cast<QWidget *>(consoleWindow->setupPeriodList), static_cast<QWidget *>(consoleWindow->periodLengthBoxes[0]),
                       static_cast<QWidget *>(consoleWindow->periodLengthBoxes[1]), static_cast<QWidget *>(consoleWindow->overtimeLengthBoxes[0]),
                       static_cast<QWidget *>(consoleWindow->overtimeLengthBoxes[1])})
        w->setEnabled(!locked);
}

void SetupPanel::saveClick() {
    auto *consoleWindow = m_game.consoleWindow;
    MatchState &s = m_game.state;
    if (!m_editing) {
        m_editing = true;
        setLocked(false);
        consoleWindow->saveSetupButton->setCaption(kCommit);
        m_game.focusStartButton();
        return;
    }
    m_editing = false;
    setLocked(true);
    consoleWindow->saveSetupButton->setCaption(kEdit);
    s.chiefReferee = consoleWindow->nameBoxes[2]->text().trimmed();
    s.umpire = consoleWindow->nameBoxes[3]->text().trimmed();
    if (m_game.board) {
        m_game.board->officialLabels[2]->setCaption(QStringLiteral("主裁判：") + s.chiefReferee);
        m_game.board->officialLabels[3]->setCaption(QStringLiteral("副裁判：") + s.umpire);
    }
    // A length of boxes that do not both hold a number stays as it was.
    const auto length = [](const std::array<QLineEdit *, 2> &boxes) -> std::optional<qint16> {
        bool minutesOk = false, secondsOk = false;
        const int minutes = boxes[0]->text().trimmed().toInt(&minutesOk);
        const int seconds = boxes[1]->text().trimmed().toInt(&secondsOk);
        if (!minutesOk || !secondsOk) return std::nullopt;
        return qint16(seconds + 60 * minutes);
    };
    if (const auto period = length(consoleWindow->periodLengthBoxes)) s.periodLength = *period;
    // An overtime of no time would end as it starts: only a length above zero is taken.
    if (const auto overtime = length(consoleWindow->overtimeLengthBoxes); overtime && *overtime > 0 && *overtime != s.overtimeLength) {
        s.overtimeLength = *overtime;
        m_game.saveDisplaySettings();
    }
    m_periods.selectClockPeriod(Periods::periodAt(consoleWindow->setupPeriodList->currentIndex()));
    if (m_game.board) m_game.board->boardTexts[6]->setCaption(consoleWindow->periodList->currentText());
    m_game.focusStartButton();
}
