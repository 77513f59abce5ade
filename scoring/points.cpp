#include "points.h"

#include "consolewindow.h"
#include "controlmeaning.h"
#include "counts.h"
#include "figures.h"
#include "gamecontext.h"
#include "matchfile.h"
#include "scoreboardwindow.h"
#include "scoringwidgets.h"
#include "vb.h"

#include <QEvent>
#include <QRadioButton>

const QString Points::kPointsMode = QStringLiteral("号码-得分");
const QString Points::kFoulMode = QStringLiteral("号码-犯规");

namespace {

constexpr int kShotButtonRest = 90;    // top of shotClockButtons(0)/shotClockButtons(1) in the shot clock frame
constexpr int kShotButtonPicker = 230; // below an open picker

} // namespace

Points::Points(GameContext &game, Figures &figures)
    : QObject(game.consoleWindow), m_game(game), m_figures(figures) {
    auto *consoleWindow = game.consoleWindow;
    lockoutTimer = game.time.createTimer(this, 3000, true);
    connect(lockoutTimer, &Timer::timeout, this, &Points::endLockout);
    for (int side = 0; side < 2; ++side) {
        connect(consoleWindow->pickerCancelButtons[side], &QAbstractButton::clicked, this,
                [this, side] { cancel(side); });
        consoleWindow->totalBoxes[side]->installEventFilter(this);
    }
}

bool Points::eventFilter(QObject *watched, QEvent *event) {
    // The team totals never keep the focus.
    if (event->type() == QEvent::FocusIn) m_game.focusStartButton();
    return QObject::eventFilter(watched, event);
}

void Points::press(int index) {
    MatchState &s = m_game.state;
    ConsoleFields &c = m_game.console;
    auto *consoleWindow = m_game.consoleWindow;
    const controlmeaning::PointButton button = controlmeaning::pointButton(index);
    const bool sideA = button.side == Side::A;
    qint16 &total = sideA ? s.totalA : s.totalB;

    // The team total, the waiting points with their label, and the sound of a +1.
    if (!button.correction) {
        counts::plus(total, button.points);
        (sideA ? c.waitingPointsA : c.waitingPointsB) = qint16(button.points);
        (sideA ? c.latestPointsA : c.latestPointsB) = qint16(button.points);
        m_figures.showLatestPoints();
        if (button.points == 1) m_game.sounds.onePoint();
    } else if (button.points < 0) {
        counts::minusOne(total);
    } else {
        counts::plus(total, 1);
    }
    // Score by shirt number: the side's picker opens for points.
    if (!button.correction) {
        const int side = sideA ? 0 : 1;
        if (consoleWindow->scoreByNumber[side]->isChecked()) {
            showPicker(side, Picker::Points);
        }
        // The pressed button rests until the lockout ends. Each press starts the three
        // seconds anew, so the button just pressed always gets its whole lockout.
        consoleWindow->pointButtons[index]->setEnabled(false);
        lockoutTimer->start(3000);
    }
    // The totals on both windows.
    m_figures.showScores();
    // The side's last used small button stays red.
    if (button.correction) colourSmallPair(index, controlmeaning::correctionPartner(index));
    m_game.focusStartButton();
}

void Points::colourSmallPair(int pressed, int partner) {
    auto *consoleWindow = m_game.consoleWindow;
    consoleWindow->pointButtons[pressed]->setBackColor(vb::kRed);
    consoleWindow->pointButtons[pressed]->setForeColor(vb::kLightGrey);
    consoleWindow->pointButtons[partner]->setBackColor(vb::kWhite);
    consoleWindow->pointButtons[partner]->setForeColor(vb::kBlack);
}

void Points::endLockout() {
    for (int i = 0; i < 6; ++i)
        m_game.consoleWindow->pointButtons[i]->setEnabled(true);
    lockoutTimer->setEnabled(false);
}

void Points::showPicker(int side, Picker mode) {
    auto *consoleWindow = m_game.consoleWindow;
    PickerFrame *picker = consoleWindow->picker(side);
    m_pickers[std::size_t(side)] = mode;
    picker->setCaption(mode == Picker::Foul ? kFoulMode : kPointsMode);
    const MatchState &s = m_game.state;
    const auto &numbers = side == 0 ? s.numbersA : s.numbersB;
    const auto &names = side == 0 ? s.namesA : s.namesB;
    // The picker offers a slot for every row the board shows its filled slots in; without a
    // board there are no rows to pick from.
    const Match match = matchfile::toMatch(s, m_game.console);
    const bool rowsShown = m_game.board != nullptr;
    for (int i = 0; i < kRosterSlots; ++i) {
        QRadioButton *option = picker->options[i];
        option->setText(QString());
        option->hide();
        if (rowsShown && match.pickable(kSides[std::size_t(side)], i)) {
            option->setText(counts::shirt(numbers[i]) + QLatin1Char(' ') + names[i]);
            option->show();
        }
    }
    PushButton *shotButton = consoleWindow->shotClockButtons[side];
    shotButton->move(shotButton->x(), vb::px(kShotButtonPicker));
    picker->setGeometry(vb::rect(side == 0 ? 0 : 4110, 480, 3165, 2025));
    picker->show();
    picker->raise();
}

void Points::pick(int side, int slot) {
    auto *consoleWindow = m_game.consoleWindow;
    const Picker mode = pickerMode(side);
    if (mode == Picker::Foul) emit foulPicked(side, slot);
    if (mode == Picker::Points) {
        MatchState &s = m_game.state;
        const qint16 add = side == 0 ? m_game.console.waitingPointsA : m_game.console.waitingPointsB;
        counts::plus((side == 0 ? s.pointsA : s.pointsB)[size_t(slot)], add);
        m_figures.showScores();
        if (add > 1) m_game.sounds.basketOrFoul();
    }
    consoleWindow->picker(side)->deselect(slot);
    closePicker(side);
    m_game.focusStartButton();
}

void Points::cancel(int side) {
    closePicker(side);
    m_game.focusStartButton();
}

void Points::closePicker(int side) {
    auto *consoleWindow = m_game.consoleWindow;
    consoleWindow->picker(side)->hide();
    m_pickers[std::size_t(side)] = Picker::Closed;
    PushButton *shotButton = consoleWindow->shotClockButtons[side];
    shotButton->move(shotButton->x(), vb::px(kShotButtonRest));
}
