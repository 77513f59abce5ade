#include "points.h"

#include "consolewindow.h"
#include "controlmeaning.h"
#include "counts.h"
#include "gamecontext.h"
#include "scoreboardwindow.h"
#include "scoringwidgets.h"
#include "vb.h"

#include <QEvent>
#include <QRadioButton>


Points::Points(GameContext &game)
    : QObject(game.consoleWindow), m_game(game) {
    auto *consoleWindow = game.consoleWindow;
    lockoutTimer = game.time.createTimer(this, 3000, true);
    connect(lockoutTimer, &Timer::timeout, this, &Points::endLockout);
    for (const Side side : kSides) {
        const int i = int(index(side));
        connect(consoleWindow->pickerCancelButtons[i], &QAbstractButton::clicked, this,
                [this, side] { cancel(side); });
        consoleWindow->totalBoxes[i]->installEventFilter(this);
        connect(consoleWindow->scoreByNumber[i], &QCheckBox::toggled, this,
                [this, side](bool on) { m_game.model.setScoreByNumber(side, on); });
    }
}

bool Points::eventFilter(QObject *watched, QEvent *event) {
    // The team totals never keep the focus.
    if (event->type() == QEvent::FocusIn) m_game.focusStartButton();
    return QObject::eventFilter(watched, event);
}

void Points::press(int index) {
    auto *consoleWindow = m_game.consoleWindow;
    const controlmeaning::PointButton button = controlmeaning::pointButton(index);
    if (!button.correction) {
        m_game.model.addPoints(button.side, button.points);
        if (button.points == 1) m_game.sounds.onePoint();
        // The pressed button rests until the lockout ends. Each press starts the three
        // seconds anew, so the button just pressed always gets its whole lockout.
        consoleWindow->pointButtons[index]->setEnabled(false);
        lockoutTimer->start(3000);
    } else {
        m_game.model.correctTotal(button.side, button.points < 0 ? -1 : 1);
    }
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

void Points::openFoulPicker(Side side) {
    m_game.model.openFoulPicker(side);
    m_game.focusStartButton();
}

void Points::pick(Side side, int slot) {
    const qint16 add = m_game.model.match().waitingPoints[index(side)];
    const MatchModel::Picked picked = m_game.model.pick(side, slot);
    if (picked == MatchModel::Picked::Foul) m_game.sounds.basketOrFoul();
    if (picked == MatchModel::Picked::Points) {
        if (add > 1) m_game.sounds.basketOrFoul();
    }
    m_game.consoleWindow->picker(int(index(side)))->deselect(slot);
    m_game.focusStartButton();
}

void Points::cancel(Side side) {
    m_game.model.cancelPick(side);
    m_game.focusStartButton();
}
