// The console's command column, horn row and set-up panel as the parts behind them leave them,
// and the set-up boxes' changes reported as intents.
#include "consolewindow.h"

#include "vb.h"

namespace {
// These texts are only marked for translation here. tr() looks them up each time a caption is set,
// so the same constants serve after a change of language.
const char *const kBoardOff = QT_TRANSLATE_NOOP("ConsoleWindow", "关闭显示屏");
const char *const kBoardOn = QT_TRANSLATE_NOOP("ConsoleWindow", "打开显示屏");
const char *const kEdit = QT_TRANSLATE_NOOP("ConsoleWindow", "编辑信息");
const char *const kCommit = QT_TRANSLATE_NOOP("ConsoleWindow", "保存信息");
} // namespace

void ConsoleWindow::connectSetupIntents() {
    // Program writes count as changes too: textChanged, not textEdited.
    connect(titleBox, &QLineEdit::textChanged, this, &ConsoleWindow::titleTyped);
    for (Side side : kSides) {
        const std::size_t s = index(side);
        // The nameBoxes are used by position: 0 and 1 hold the coaches, 2 and 3 the referees, 4
        // and 5 the team names. The report is trimmed while the box keeps what was typed. The
        // referees are not reported from here; enteredSetup reads them.
        connect(nameBoxes[s], &QLineEdit::textChanged, this,
                [this, side](const QString &text) { emit coachTyped(side, text.trimmed()); });
        connect(nameBoxes[s + 4], &QLineEdit::textChanged, this,
                [this, side](const QString &text) { emit teamNameTyped(side, text.trimmed()); });
    }
}

void ConsoleWindow::showBoardHidden(bool hidden) {
    // The state is kept so that retranslate() can set the caption again. The caption names what a
    // press will do: with the board hidden it offers to open it.
    m_boardHidden = hidden;
    columnButtons[0]->setCaption(tr(hidden ? kBoardOn : kBoardOff));
}

void ConsoleWindow::showHornPlayed(int index) {
    for (int i = 0; i < 3; ++i) {
        // One of the first three horns is marked at a time. An index outside 0 to 2 matches none
        // and turns all three white.
        hornButtons[std::size_t(i)]->setBackColor(i == index ? vb::kRed : vb::kWhite);
        hornButtons[std::size_t(i)]->setForeColor(i == index ? vb::kLightGrey : vb::kBlack);
    }
}

void ConsoleWindow::showSetupEditing(bool editing) {
    for (QWidget *w : {static_cast<QWidget *>(nameBoxes[2]), static_cast<QWidget *>(nameBoxes[3]),
                       static_cast<QWidget *>(setupPeriodList), static_cast<QWidget *>(periodLengthBoxes[0]),
                       static_cast<QWidget *>(periodLengthBoxes[1]), static_cast<QWidget *>(overtimeLengthBoxes[0]),
                       static_cast<QWidget *>(overtimeLengthBoxes[1])})
        w->setEnabled(editing);
    // Remembered for retranslate(), which calls this method again with the same state to renew the
    // caption.
    m_setupEditing = editing;
    saveSetupButton->setCaption(tr(editing ? kCommit : kEdit));
}

MatchModel::Setup ConsoleWindow::enteredSetup() const {
    MatchModel::Setup setup;
    setup.referees = {nameBoxes[2]->text().trimmed(), nameBoxes[3]->text().trimmed()};
    // Joins a minutes box and a seconds box: "12" and "30" give 30 + 60 * 12 = 750 seconds. If
    // either is empty or not a number there is no length at all, so the caller can tell that from
    // a length of 0. Two-digit boxes reach at most 99 + 60 * 99 = 6039, which fits a qint16.
    const auto length = [](const std::array<QLineEdit *, 2> &boxes) -> std::optional<qint16> {
        bool minutesOk = false, secondsOk = false;
        const int minutes = boxes[0]->text().trimmed().toInt(&minutesOk);
        const int seconds = boxes[1]->text().trimmed().toInt(&secondsOk);
        if (!minutesOk || !secondsOk) return std::nullopt;
        return qint16(seconds + 60 * minutes);
    };
    setup.periodLength = length(periodLengthBoxes);
    setup.overtimeLength = length(overtimeLengthBoxes);
    // The period's number is the item's data, not its place in the list. With nothing selected the
    // data is invalid and this gives 0.
    setup.period = setupPeriodList->currentData().toInt();
    return setup;
}
