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

const QString Points::kPointsMode = QStringLiteral("号码-得分");
const QString Points::kFoulMode = QStringLiteral("号码-犯规");

namespace {

constexpr int kShotButtonRest = 90;    // top of shotClockButtons(0)/shotClockButtons(1) in the shot clock frame
constexpr int kShotButtonPicker = 230; // below an open picker

} // namespace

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

void Points::paintPickers() {
    auto *consoleWindow = m_game.consoleWindow;
    const Match &m = m_game.model.match();
    for (const Side side : kSides) {
        const int i = int(index(side));
        PickerFrame *picker = consoleWindow->picker(i);
        PushButton *shotButton = consoleWindow->shotClockButtons[i];
        const Picker mode = m.picker(side);
        if (mode == Picker::Closed) {
            if (m_painted[std::size_t(i)] != Picker::Closed) {
                picker->hide();
                shotButton->move(shotButton->x(), vb::px(kShotButtonRest));
            }
            m_painted[std::size_t(i)] = mode;
            continue;
        }
        m_painted[std::size_t(i)] = mode;
        picker->setCaption(mode == Picker::Foul ? kFoulMode : kPointsMode);
        // The picker offers a slot for every row the board shows its filled slots in; without a
        // board there are no rows to pick from.
        const bool rowsShown = m_game.board != nullptr;
        for (int slot = 0; slot < kRosterSlots; ++slot) {
            QRadioButton *option = picker->options[slot];
            option->setText(QString());
            option->hide();
            if (rowsShown && m.pickable(side, slot)) {
                const Player &p = m.team(side).player(slot);
                option->setText(counts::shirt(p.number) + QLatin1Char(' ') + p.name);
                option->show();
            }
        }
        shotButton->move(shotButton->x(), vb::px(kShotButtonPicker));
        picker->setGeometry(vb::rect(side == Side::A ? 0 : 4110, 480, 3165, 2025));
        picker->show();
        picker->raise();
    }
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
