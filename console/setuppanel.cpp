#include "setuppanel.h"

#include "consolewindow.h"
#include "gamecontext.h"
#include "periods.h"
#include "typingflag.h"

#include <optional>

namespace {
const QString kEdit = QStringLiteral("编辑信息");
const QString kCommit = QStringLiteral("保存信息");
} // namespace

SetupPanel::SetupPanel(GameContext &game, TypingFlag &typing)
    : QObject(game.consoleWindow), m_game(game), m_typing(typing) {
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
    m_game.model.setTitle(title);
    m_typing.set();
}

void SetupPanel::coachChanged(int side) {
    const QString coach = m_game.consoleWindow->nameBoxes[side]->text().trimmed();
    m_game.model.setCoach(side == 0 ? Side::A : Side::B, coach);
}

void SetupPanel::teamNameChanged(int side) {
    const QString name = m_game.consoleWindow->nameBoxes[side + 4]->text().trimmed();
    m_game.model.setTeamName(side == 0 ? Side::A : Side::B, name);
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
    MatchModel::Setup setup;
    setup.referees = {consoleWindow->nameBoxes[2]->text().trimmed(), consoleWindow->nameBoxes[3]->text().trimmed()};
    // A length of boxes that do not both hold a number stays as it was.
    const auto length = [](const std::array<QLineEdit *, 2> &boxes) -> std::optional<qint16> {
        bool minutesOk = false, secondsOk = false;
        const int minutes = boxes[0]->text().trimmed().toInt(&minutesOk);
        const int seconds = boxes[1]->text().trimmed().toInt(&secondsOk);
        if (!minutesOk || !secondsOk) return std::nullopt;
        return qint16(seconds + 60 * minutes);
    };
    setup.periodLength = length(consoleWindow->periodLengthBoxes);
    // An overtime of no time would end as it starts: only a length above zero is taken.
    const qint16 overtimeBefore = m_game.model.match().overtimeLength;
    if (const auto overtime = length(consoleWindow->overtimeLengthBoxes); overtime && *overtime > 0)
        setup.overtimeLength = *overtime;
    setup.period = Periods::periodAt(consoleWindow->setupPeriodList->currentIndex());
    m_game.model.saveSetup(setup);
    // The overtime's length is kept with the display settings.
    if (m_game.model.match().overtimeLength != overtimeBefore) m_game.saveDisplaySettings();
    m_game.focusStartButton();
}
