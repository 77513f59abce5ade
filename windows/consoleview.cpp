// The console painted from the match, and the operator's intents reported from its controls.
#include "consolewindow.h"

#include "timesource.h"

#include "clicklabel.h"
#include "clocktext.h"
#include "counts.h"
#include "periodtext.h"
#include "scoringwidgets.h"
#include "textboxes.h"
#include "vb.h"

#include <QRadioButton>
#include <QSignalBlocker>

namespace {

const char *const kStart = QT_TRANSLATE_NOOP("ConsoleWindow", "开始");
const char *const kPause = QT_TRANSLATE_NOOP("ConsoleWindow", "暂停");
const char *const kPointsMode = QT_TRANSLATE_NOOP("ConsoleWindow", "号码-得分");
const char *const kFoulMode = QT_TRANSLATE_NOOP("ConsoleWindow", "号码-犯规");
// Top of a side's reset button in the shot clock's frame, at rest and below an open picker.
constexpr int kShotButtonRest = 90;
// Both tops are in twips, like the other positions handed to vb::px.
constexpr int kShotButtonPicker = 230;

// The caller picks the colour for a set-up clock, because it differs by control: showClock passes
// yellow for the figures and red for the start button.
quint32 lookColour(ClockLook look, quint32 setUp) {
    switch (look) {
    case ClockLook::SetUp: return setUp;
    case ClockLook::Running: return vb::kGreen;
    case ClockLook::Stopped: break;
    }
    return vb::kRed;
}

// A box being typed in holds the text untrimmed; the same text trimmed is not written again.
// What the window writes is the match's already: it is not reported back as an edit.
void writeUnlessHeld(QLineEdit *box, const QString &text, bool trimmed) {
    // Typing "Li " reports "Li" to the match, which comes back here. Compared untrimmed, the box
    // would be rewritten and the blank lost before the next word could be typed.
    const QString held = trimmed ? box->text().trimmed() : box->text();
    if (held == text) return;
    const QSignalBlocker block(box);
    textboxes::writeWhole(box, text);
}

// Borrows a temporary GameClock so that the tenths are split into seconds and a last digit by the
// same rules as the game clock's own display.
QString gameTimeText(qint32 tenths) {
    GameClock shown;
    shown.tenths = tenths;
    return clocktext::gameText({shown.seconds(), shown.tenthDigit()});
}

} // namespace

// Repaints just the parts whose aspects are in `changed`. Controls that report program changes as
// well as the operator's are written with their signals blocked, or painting the match would send
// intents back to it.
void ConsoleWindow::showMatch(const Match &match, Aspects changed) {
    if (changed & (Aspect::Title | Aspect::Roster)) writeUnlessHeld(titleBox, match.title, false);
    if (changed & (Aspect::Names | Aspect::Roster)) {
        for (Side side : kSides) {
            const Team &team = match.team(side);
            const int s = int(index(side));
            teamNameLabels[s]->setText(team.name);
            writeUnlessHeld(nameBoxes[4 + s], team.name, true);
            writeUnlessHeld(nameBoxes[s], team.coach, true);
        }
    }
    // The referee boxes are entered text until the set-up is saved, and typing in them is not
    // reported. They are rewritten only when the match's referees differ from those last shown, so
    // a change of a team's name does not wipe a half-typed referee.
    if ((changed & Aspect::Names) && m_shownReferees != match.referees) {
        writeUnlessHeld(nameBoxes[2], match.referees[0], true);
        writeUnlessHeld(nameBoxes[3], match.referees[1], true);
        m_shownReferees = match.referees;
    }
    for (Side side : kSides) {
        const Team &team = match.team(side);
        const int s = int(index(side));
        if (changed & Aspect::Score) {
            totalBoxes[s]->setText(QString::number(team.total));
            latestPointsLabels[s]->setText(QString::number(team.latestPoints));
        }
        if (changed & Aspect::Fouls) teamFoulCounts[s]->setText(QString::number(team.teamFouls));
        if (changed & Aspect::Timeouts) timeoutCounts[s]->setText(QString::number(team.timeouts));
        if (changed & Aspect::Picker) {
            // setChecked() emits toggled when the state changes, and connectIntents() forwards
            // that as scoreByNumberToggled; the blocker keeps this painting from looking like the
            // operator's click.
            const QSignalBlocker block(scoreByNumber[s]);
            scoreByNumber[s]->setChecked(match.scoreByNumber[index(side)]);
        }
        // An open picker lists the side's players as they are now.
        if (changed & (Aspect::Picker | Aspect::Roster)) showPicker(match, side);
    }
    if (changed & Aspect::Arrow) {
        // Lit is white on red, unlit black on white. Both labels are painted each time, so the
        // side that lost the arrow goes dark in the same step.
        const auto paint = [](QLabel *label, bool lit) {
            vb::setForeColor(label, lit ? vb::kWhite : vb::kBlack);
            vb::setBackColor(label, lit ? vb::kRed : vb::kWhite);
        };
        paint(arrowLabelA, match.arrow == Arrow::TowardA);
        paint(arrowLabelB, match.arrow == Arrow::TowardB);
    }
    if (changed & Aspect::Clock) showClock(match.gameClock);
    if (changed & Aspect::ShotClock) showShotClock(match.shotClock);
    if (changed & Aspect::Period) showPeriods(match);
}

void ConsoleWindow::showClock(const GameClock &g) {
    clock->setText(clocktext::gameText({g.seconds(), g.tenthDigit()}));
    vb::setForeColor(clock, lookColour(g.consoleLook, vb::kYellow));
    // A clock set up for a new period waits in yellow behind a red start button.
    startButton->setBackColor(lookColour(g.consoleLook, vb::kRed));
    // Kept because the start button's caption is also renewed on a change of language, when no
    // clock is at hand. It must be set before showStateCaptions() reads it.
    m_pauseOffered = g.pauseOffered;
    showStateCaptions();
    // The bell, the scoreboard adjustment, the match reset and the exit wait for a pause;
    // "关闭显示屏" stays usable.
    for (PushButton *b : {hornButtons[3], columnButtons[1], columnButtons[2], columnButtons[3]})
        b->setEnabled(!g.pauseOffered);
}

void ConsoleWindow::showShotClock(const ShotClock &shot) {
    // A game time given for this display takes precedence over the shot clock's own figure.
    // Without one, a shot clock out of play reads "0" here, while the scoreboard goes blank.
    if (shot.consoleShowsGameTime)
        shotClock->setText(gameTimeText(*shot.consoleShowsGameTime));
    else
        shotClock->setText(shot.inPlay ? QString::number(shot.consoleShows) : QStringLiteral("0"));
    vb::setForeColor(shotClock, lookColour(shot.look, vb::kRed));
    using controlmeaning::ShotButton;
    // Start and Pause lie almost on top of each other in the frame, so the one that does not apply
    // is hidden. Start goes when Pause is offered, Pause goes when Start is offered.
    shotClockButtons[int(ShotButton::Start)]->setVisible(shot.offered != ShotControl::Pause);
    shotClockButtons[int(ShotButton::Pause)]->setVisible(shot.offered != ShotControl::Start);
    {
        // Without the blocker, setting the box from the match would be reported through toggled as
        // shotClockSwitched.
        const QSignalBlocker block(shotClockSwitch);
        shotClockSwitch->setChecked(shot.enabled);
    }
    // The function cannot be switched on or off while Pause is the control offered.
    shotClockSwitch->setEnabled(shot.offered != ShotControl::Pause);
    for (PushButton *b : shotClockButtons)
        b->setEnabled(shot.inPlay);
    shotClockButtonFrame->setEnabled(shot.inPlay);
}

// Opens, refreshes or closes one side's player picker. It also runs on a roster change, so an open
// picker follows a substitution and a closed one is simply closed again.
void ConsoleWindow::showPicker(const Match &match, Side side) {
    const int s = int(index(side));
    PickerFrame *frame = picker(s);
    // Buttons 0 and 1 of the shot clock are the ones at its left and right edge. The one on this
    // picker's side moves down while the picker is open and back to its resting top when it
    // closes.
    PushButton *shotButton = shotClockButtons[s];
    const Picker mode = match.picker(side);
    // Stored before showStateCaptions() is called below, which takes the picker's caption from it.
    m_pickerModes[std::size_t(s)] = mode;
    if (mode == Picker::Closed) {
        frame->hide();
        // Clearing the choices on closing means the next opening starts with no player marked.
        for (int slot = 0; slot < kPlayerSlots; ++slot)
            frame->deselect(slot);
        shotButton->move(shotButton->x(), vb::px(kShotButtonRest));
        return;
    }
    showStateCaptions();
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
        QRadioButton *option = frame->options[std::size_t(slot)];
        // An option keeps its slot's index, since connectIntents() reports that index with the
        // click. Slots that cannot be picked are hidden and emptied in place, not closed up as the
        // scoreboard's rows are.
        const bool offered = match.pickable(side, slot);
        const Player &p = match.team(side).player(slot);
        option->setText(offered ? counts::shirt(p.number) + QLatin1Char(' ') + p.name : QString());
        option->setVisible(offered);
    }
    shotButton->move(shotButton->x(), vb::px(kShotButtonPicker));
    frame->setGeometry(vb::rect(s == 0 ? 0 : 4110, 480, 3165, 2025));
    frame->show();
    frame->raise();
}

// Sets the captions that depend on state from m_pauseOffered and m_pickerModes alone, so
// retranslate() can call it without a match. A closed picker's caption is left as it is;
// showPicker() sets it on opening.
void ConsoleWindow::showStateCaptions() {
    startButton->setCaption(tr(m_pauseOffered ? kPause : kStart));
    for (int s = 0; s < 2; ++s)
        if (const Picker mode = m_pickerModes[std::size_t(s)]; mode != Picker::Closed)
            picker(s)->setCaption(tr(mode == Picker::Foul ? kFoulMode : kPointsMode));
}

// Both period lists offer the overtimes up to the one after the period in play; an overtime
// once offered stays on the lists.
void ConsoleWindow::showPeriods(const Match &match) {
    const int number = match.periodNumber();
    // In regular time match.overtime is 0, so the first overtime is already offered; during the
    // second, the third is. kMostOvertimes caps the list.
    const int overtimes = qMin(match.overtime + 1, periodtext::kMostOvertimes);
    for (QComboBox *list : {periodList, setupPeriodList}) {
        const QSignalBlocker block(list);
        for (int overtime = 1; overtime <= overtimes; ++overtime) {
            const int offered = periodtext::kPeriods + overtime;
            // The lookup by number keeps an overtime from being added twice, as this runs at each
            // change of period.
            if (list->findData(offered) < 0) list->addItem(periodtext::listed(offered), offered);
        }
        const int at = list->findData(number);
        // A period that is not on the list leaves the selection unchanged instead of clearing it.
        if (at >= 0) list->setCurrentIndex(at);
    }
}

// Turns the controls' signals into the console's intents. The handlers capture an index, a side or
// a ready-made meaning by value, so the order of the button arrays must agree with the
// controlmeaning tables.
void ConsoleWindow::connectIntents() {
    for (int i = 0; i < controlmeaning::kPointButtons; ++i) {
        const controlmeaning::PointButton meaning = controlmeaning::pointButton(i);
        connect(pointButtons[std::size_t(i)], &QAbstractButton::clicked, this, [this, i, meaning] {
            if (meaning.correction) {
                // The side's last used small button stays red.
                PushButton *pressed = pointButtons[std::size_t(i)];
                PushButton *partner = pointButtons[std::size_t(controlmeaning::correctionPartner(i))];
                // The pressed button and its partner swap colours together, so at most one of the
                // pair is red after a press.
                pressed->setBackColor(vb::kRed);
                pressed->setForeColor(vb::kLightGrey);
                partner->setBackColor(vb::kWhite);
                partner->setForeColor(vb::kBlack);
                emit totalCorrected(meaning.side, meaning.points);
            } else {
                // The points are reported first and the button is disabled afterwards. Without a
                // lockout timer the button stays usable. Corrections, in the branch above, are not
                // locked.
                emit pointsPressed(meaning.side, meaning.points);
                // Each press starts the three seconds anew, so the button just pressed always
                // gets its whole rest.
                if (m_lockout) {
                    pointButtons[std::size_t(i)]->setEnabled(false);
                    m_lockout->start(3000);
                }
            }
        });
    }
    for (int i = 0; i < controlmeaning::kCorrectionButtons; ++i) {
        const controlmeaning::CorrectionButton meaning = controlmeaning::correctionButton(i);
        connect(correctionButtons[std::size_t(i)], &QAbstractButton::clicked, this, [this, meaning] {
            if (meaning.timeout)
                emit timeoutTakenBack(meaning.side);
            else
                emit teamFoulsCorrected(meaning.side, meaning.delta);
        });
    }
    for (Side side : kSides) {
        const std::size_t s = index(side);
        PickerFrame *frame = picker(int(s));
        for (int slot = 0; slot < kPlayerSlots; ++slot)
            connect(frame->options[std::size_t(slot)], &QAbstractButton::clicked, this,
                    [this, side, slot] { emit pickPressed(side, slot); });
        connect(pickerCancelButtons[s], &QAbstractButton::clicked, this,
                [this, side] { emit pickCancelled(side); });
        connect(foulButtons[s], &QAbstractButton::clicked, this, [this, side] { emit foulPressed(side); });
        connect(timeoutButtons[s], &QAbstractButton::clicked, this,
                [this, side] { emit timeoutPressed(side); });
        // toggled also fires when the program changes the box, unlike clicked. That is why
        // showMatch() blocks the box's signals while writing it.
        connect(scoreByNumber[s], &QCheckBox::toggled, this,
                [this, side](bool on) { emit scoreByNumberToggled(side, on); });
        connect(side == Side::A ? arrowLabelA : arrowLabelB, &ClickLabel::clicked, this,
                [this, side] { emit arrowPressed(side); });
    }
    connect(switchEndsButton, &QAbstractButton::clicked, this, &ConsoleWindow::switchEndsPressed);
    connect(startButton, &QAbstractButton::clicked, this, &ConsoleWindow::startPausePressed);
    for (int i = 0; i < controlmeaning::kShotButtons; ++i)
        connect(shotClockButtons[std::size_t(i)], &QAbstractButton::clicked, this,
                [this, i] { emit shotClockPressed(controlmeaning::shotButton(i)); });
    // activated is emitted for the operator's choice and not for setCurrentIndex(), so the
    // selection made by showPeriods() does not come back as a pick.
    connect(periodList, &QComboBox::activated, this, [this](int at) {
        const int number = periodList->itemData(at).toInt();
        // An item without a number reads as 0 and is not reported.
        if (number > 0) emit periodPicked(number);
    });
    connect(shotClockSwitch, &QCheckBox::toggled, this, &ConsoleWindow::shotClockSwitched);
}

void ConsoleWindow::showLengths(const Match &match) {
    const auto fill = [](const std::array<QLineEdit *, 2> &boxes, qint16 length) {
        // 750 seconds become 12 and 30, 45 become 0 and 45. A negative length is shown as 0 and 0.
        if (length >= 60) {
            boxes[0]->setText(QString::number(length / 60));
            boxes[1]->setText(QString::number(length % 60));
        } else {
            boxes[0]->setText(QStringLiteral("0"));
            boxes[1]->setText(QString::number(qMax<qint16>(0, length)));
        }
    };
    fill(periodLengthBoxes, match.periodLength);
    fill(overtimeLengthBoxes, match.overtimeLength);
}

// The six large point buttons share this one timer, and its timeout releases them together. With
// one pressed at 0 seconds and another at 2, both come back at 5, because the second press starts
// the wait anew.
void ConsoleWindow::setLockoutTimer(Timer *timer) {
    m_lockout = timer;
    connect(timer, &Timer::timeout, this, [this] {
        for (int i = 0; i < 6; ++i)
            pointButtons[std::size_t(i)]->setEnabled(true);
        m_lockout->setEnabled(false);
    });
}

void ConsoleWindow::setMessageTimer(Timer *timer) {
    m_messageTimer = timer;
    connect(timer, &Timer::timeout, statusMessage, &QWidget::hide);
}

void ConsoleWindow::announce(const QString &text) {
    statusMessage->setText(text);
    statusMessage->show();
    statusMessage->raise();
    // isHidden() asks for the notice's own state, so a notice that was shown counts even while the
    // console itself is not on screen, where isVisible() would be false.
    if (!statusNotice->isHidden()) statusNotice->raise(); // a save failure stays in front
    // A further message starts the three seconds again, so it gets its full time. Without a
    // message timer the text stays up.
    if (m_messageTimer) m_messageTimer->start(3000);
}

void ConsoleWindow::showTeamColours(const QString &a, const QString &b) {
    // The colour string is parsed by QColor and converted by toBgr, since setBackColor takes the
    // same packed number as the other vb colours.
    colourButtons[0]->setBackColor(vb::toBgr(QColor(a)));
    colourButtons[1]->setBackColor(vb::toBgr(QColor(b)));
}
