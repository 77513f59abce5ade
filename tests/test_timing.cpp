// The game clock, periods, shot clock, game-time dialog and horns, driven by virtual time.
#include "support/appfixture.h"

#include "clockkeeper.h"
#include "clocktext.h"
#include "horns.h"
#include "vb.h"
#include "gameclock.h"
#include "periods.h"
#include "shotclock.h"
#include "timesetdialog.h"
#include "support/matchedit.h"

#include <QPointer>
#include <QTest>
#include <QWindow>

namespace {

// Qt keeps child widgets in stacking order and raise() moves a widget to the end of its parent's
// list, so walking the children backwards meets the topmost first. The first child that is one of
// the four panels is therefore the one in front. The panels must be direct children of the window,
// and nullptr means that none of them is.
QWidget *frontPanel(ConsoleWindow &consoleWindow) {
    const QObjectList children = consoleWindow.children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        for (QWidget *panel : {consoleWindow.setupPanel, consoleWindow.matchPanel, consoleWindow.aboutPanel, consoleWindow.keyChartPanel})
            if (*it == panel)
                return panel;
    }
    return nullptr;
}

quint32 fore(QWidget *w) { return vb::foreColor(w); }

} // namespace

// Each test builds its own AppFixture, so no clock, match or list of played sounds carries over
// from one test to the next. Game time passes through f.time.advance(), while the QTRY_ macros
// spin the real event loop for focus changes and dialog deletion.
class TestTiming : public QObject {
    Q_OBJECT

    // Sets the game clock as the game-time dialog does.
    static void setTime(AppFixture &f, int seconds) { f.game().model.setGameClock(seconds); }
    static const Match &match(AppFixture &f) { return f.game().model.match(); }
    // The same button starts and pauses, so the effect of a click depends on the state before it.
    // Callers have to keep track of whether the clock is running.
    static void clickOK(AppFixture &f) { QTest::mouseClick(f.consoleWindow().startButton, Qt::LeftButton); }
    // Runs the last second of a period out and waits for the period-end reset.
    static void runPeriodOut(AppFixture &f) {
        // The clock must be stopped here, because the click toggles it. One second of play (1000
        // ms) plus the five-second delay before the reset (5000 ms) makes the 6000 ms advanced
        // below, so on return the next period is set up and waiting for a start.
        setTime(f, 1);
        clickOK(f);
        f.time.advance(6000);
    }
    // Counts plays of exactly this file since the fixture was built. The total is cumulative, so a
    // test that wants the effect of one click compares it with an earlier count.
    static int count(const AppFixture &f, const QString &file) {
        return int(f.player.played.count(QStringLiteral("sound/") + file));
    }

private slots:
    // Runs a full 12-minute period and records each change of the clock text with its virtual
    // time, then compares that with a list computed independently. Afterwards it follows the
    // run-out, the five-second wait and the setting up of the second period.
    void wholePeriodShowsEveryValueAtItsMoment() {
        AppFixture f;
        ConsoleWindow &consoleWindow = f.consoleWindow();
        clickOK(f);
        const qint64 start = f.time.now();
        QList<QPair<qint64, QString>> shown;
        bool boardInStep = true;
        // The hook looks at the clock after timers fire, so it catches every intermediate text
        // within the single long advance below. It captures locals by reference and is cleared
        // right after that advance, which also keeps the later steps out of the record.
        f.time.afterFire = [&](qint64 now) {
            const QString text = consoleWindow.clock->text();
            // Only changes are recorded. While the list is empty the text is compared with the
            // starting "12:00", so the first entry is the first value after it.
            if (shown.isEmpty() ? text != "12:00" : text != shown.last().second)
                shown.append({now - start, text});
            // Once false this stays false, so a single moment at which the two windows disagree is
            // still seen after the whole run.
            boardInStep = boardInStep && f.board().clock->text() == text;
        };
        f.time.advance(720000);
        f.time.afterFire = nullptr;

        // Every value appears exactly when the time it shows (rounded up) remains.
        QList<QPair<qint64, QString>> expected;
        // Whole seconds down to one minute: 719 is due after 1000 ms and 60 after 660000 ms, which
        // gives 660 values.
        for (int s = 719; s >= 60; --s)
            expected.append({qint64(720 - s) * 1000, clocktext::sstime(s)});
        // Below a minute the clock shows tenths, so t counts tenths of a second. 599 becomes
        // mstime(59, 9) and is due at 720000 - 59900 = 660100 ms, one tenth after the last
        // whole-second value. Counting down to 0 adds 600 values, 1260 in all.
        for (int t = 599; t >= 0; --t)
            expected.append({720000 - qint64(t) * 100, clocktext::mstime(t / 10, t % 10)});
        // Comparing the sizes first keeps the indexing of both lists in the loop below within
        // range.
        QCOMPARE(shown.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            // QFAIL leaves the test at the first mismatch, so the message names the earliest wrong
            // value instead of all that follow from it.
            if (shown[i] != expected[i])
                QFAIL(qPrintable(QStringLiteral("value %1: shown %2 at %3 ms, expected at %4 ms")
                                     .arg(expected[i].second, shown[i].second)
                                     .arg(shown[i].first)
                                     .arg(expected[i].first)));
        }
        QVERIFY(boardInStep);

        // Run out: scoreboard clock and frame lines red, console still green and "暂停".
        QCOMPARE(consoleWindow.clock->text(), QStringLiteral("0.0"));
        QCOMPARE(fore(f.board().clock), vb::kRed);
        QCOMPARE(fore(consoleWindow.clock), vb::kGreen);
        QCOMPARE(consoleWindow.startButton->caption(), QStringLiteral("暂停"));
        QCOMPARE(f.board().outerBox->borderColor(), vb::kRed);
        // The period-end horn sounds once at zero, and the pending periodEndTimer is what will set
        // up the next period.
        QCOMPARE(count(f, "yes.wav"), 1);
        QVERIFY(f.game().periods->periodEndTimer->isEnabled());
        clickOK(f); // does nothing before the reset
        QCOMPARE(consoleWindow.startButton->caption(), QStringLiteral("暂停"));
        // The one signal comes from the click that started the period. The click made after the
        // zero adds none.
        QCOMPARE(count(f, "2.wav"), 1);

        // Five seconds after the zero the next period is set up.
        f.time.advance(4999);
        // One millisecond short of the five seconds the old period still stands, and the next
        // millisecond changes it. The pair of checks fixes the delay exactly.
        QCOMPARE(match(f).period, qint16(1));
        f.time.advance(1);
        QCOMPARE(match(f).period, qint16(2));
        // The new period has to reach both lists in the console and the text on the scoreboard.
        QCOMPARE(consoleWindow.periodList->currentText(), QStringLiteral("[第二节]"));
        QCOMPARE(consoleWindow.setupPeriodList->currentText(), QStringLiteral("[第二节]"));
        QCOMPARE(f.board().boardTexts[6]->text(), QStringLiteral("[第二节]"));
        QCOMPARE(consoleWindow.clock->text(), QStringLiteral("12:00"));
        QCOMPARE(consoleWindow.startButton->caption(), QStringLiteral("开始"));
        QCOMPARE(consoleWindow.startButton->backColor(), vb::kRed);
        // After the reset the two windows differ on purpose of state: the console clock is yellow
        // for a period not yet started, while the scoreboard clock stays red and only its frame
        // returns to green.
        QCOMPARE(fore(consoleWindow.clock), vb::kYellow);
        QCOMPARE(fore(f.board().clock), vb::kRed);
        QCOMPARE(f.board().outerBox->borderColor(), vb::kGreen);
        QVERIFY(consoleWindow.columnButtons[3]->isEnabled());
        QVERIFY(!f.game().periods->periodEndTimer->isEnabled());
        // Starting again shows that the reset left a clock that can run: one second takes 12:00 to
        // 11:59.
        clickOK(f);
        f.time.advance(1000);
        QCOMPARE(consoleWindow.clock->text(), QStringLiteral("11:59"));
    }

    void startAndPauseStates() {
        AppFixture f;
        ConsoleWindow &consoleWindow = f.consoleWindow();
        // Moves to the first tab beforehand, so that the later checks for tab 1 and the match
        // panel prove that starting the clock switches to them.
        consoleWindow.tabClick(0);
        clickOK(f);
        QCOMPARE(consoleWindow.startButton->caption(), QStringLiteral("暂停"));
        QCOMPARE(consoleWindow.startButton->backColor(), vb::kGreen);
        QCOMPARE(fore(consoleWindow.clock), vb::kGreen);
        QCOMPARE(fore(f.board().clock), vb::kGreen);
        // The casts give the braced list a single element type, which the loop needs in order to
        // deduce it.
        for (QWidget *locked : {static_cast<QWidget *>(consoleWindow.columnButtons[1]), static_cast<QWidget *>(consoleWindow.columnButtons[2]),
                                static_cast<QWidget *>(consoleWindow.columnButtons[3]), static_cast<QWidget *>(consoleWindow.hornButtons[3])})
            QVERIFY(!locked->isEnabled());
        QVERIFY(consoleWindow.columnButtons[0]->isEnabled());
        QCOMPARE(consoleWindow.tabs->currentIndex(), 1);
        QCOMPARE(frontPanel(consoleWindow), consoleWindow.matchPanel);
        // With 12:00 on the clock whole seconds are enough, so the second timer drives it and the
        // tenth timer stays off.
        QVERIFY(f.game().clocks->secondTimer->isEnabled());
        QVERIFY(!f.game().clocks->tenthTimer->isEnabled());
        clickOK(f);
        QCOMPARE(consoleWindow.startButton->caption(), QStringLiteral("开始"));
        QCOMPARE(consoleWindow.startButton->backColor(), vb::kRed);
        QCOMPARE(fore(consoleWindow.clock), vb::kRed);
        QCOMPARE(fore(f.board().clock), vb::kRed);
        QVERIFY(consoleWindow.columnButtons[3]->isEnabled() && consoleWindow.hornButtons[3]->isEnabled());
        QVERIFY(!f.game().clocks->secondTimer->isEnabled());
        // One signal for the start and one for the pause.
        QCOMPARE(count(f, "2.wav"), 2);
    }

    // Checks that a pause stores the milliseconds left and not the rounded value on display, so
    // that repeated pauses can't add or lose time.
    void pauseFreezesTheExactRemainder() {
        AppFixture f;
        setTime(f, 25);
        QCOMPARE(f.consoleWindow().clock->text(), QStringLiteral("25.0"));
        clickOK(f);
        f.time.advance(1650); // 23.35 s left: 23.4 shown
        QCOMPARE(f.consoleWindow().clock->text(), QStringLiteral("23.4"));
        clickOK(f);
        // Ten seconds pass while the clock stands, and neither the text nor the remainder may
        // move.
        f.time.advance(10000);
        QCOMPARE(f.consoleWindow().clock->text(), QStringLiteral("23.4"));
        // 25000 - 1650 = 23350 ms. The display rounds up to 23.4, but the clock must go on from
        // 23350.
        QCOMPARE(f.game().clocks->gameRemainingMs(), qint64(23350));
        clickOK(f);
        // After 49 ms 23301 ms are left, which still rounds up to 23.4. One more millisecond
        // leaves 23300 and shows 23.3. Resuming from the displayed 23.4 would put this change at
        // 100 ms instead of 50.
        f.time.advance(49);
        QCOMPARE(f.consoleWindow().clock->text(), QStringLiteral("23.4"));
        f.time.advance(1);
        QCOMPARE(f.consoleWindow().clock->text(), QStringLiteral("23.3"));
        QCOMPARE(f.board().clock->text(), QStringLiteral("23.3"));
    }

    void negativeOrZeroTimes() {
        AppFixture f;
        setTime(f, -5);
        QCOMPARE(f.consoleWindow().clock->text(), QStringLiteral("-5.0"));
        // With a negative time the click doesn't start the clock, so the caption keeps offering a
        // start.
        clickOK(f);
        QCOMPARE(f.consoleWindow().startButton->caption(), QStringLiteral("开始"));

        // A clock stored at zero shows 0.0 and ends the period at once when started.
        QStringList file = matchfile::defaultLines(2026);
        // The zero comes in through the match file, the third line of which holds the game clock,
        // so this covers a clock loaded at zero and not one set while the program runs.
        file[2] = "alltime=0";
        AppFixture zero(file);
        QCOMPARE(zero.consoleWindow().clock->text(), QStringLiteral("0.0"));
        clickOK(zero);
        // No virtual time passes, so the horn and the period-end timer must follow without waiting
        // for a further second or tenth.
        zero.time.advance(0);
        QCOMPARE(count(zero, "yes.wav"), 1);
        QCOMPARE(fore(zero.board().clock), vb::kRed);
        QVERIFY(zero.game().periods->periodEndTimer->isEnabled());
    }

    void timeSetAfterTheZeroLetsTheClockRunAgain() {
        AppFixture f;
        setTime(f, 1);
        clickOK(f);
        // Stops at the zero itself, well before the reset five seconds later, so the run-out state
        // is still in force when the new time is set.
        f.time.advance(1000);
        QVERIFY(match(f).gameClock.runOut);
        setTime(f, 35); // as the dialog's apply does
        QCOMPARE(f.consoleWindow().clock->text(), QStringLiteral("35.0"));
        clickOK(f); // the button still reads "暂停": this click stops
        QCOMPARE(f.consoleWindow().startButton->caption(), QStringLiteral("开始"));
        // Setting the time leaves the button as it was, so two clicks are needed: the first puts
        // it back to "开始" and the second starts the clock from 35 s.
        clickOK(f);
        f.time.advance(100);
        QCOMPARE(f.consoleWindow().clock->text(), QStringLiteral("34.9"));
    }

    void gameTimeDialog() {
        AppFixture f;
        ConsoleWindow &consoleWindow = f.consoleWindow();
        QTest::mouseClick(consoleWindow.changeTimeButton, Qt::LeftButton);
        TimeSetDialog *dialog = f.game().timeSet->dialog();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("修改比赛时间"));
        // The boxes are filled from the 720 s on the clock, as 12 minutes and 0 seconds.
        QCOMPARE(dialog->timeBoxes[0]->text(), QStringLiteral("12"));
        QCOMPARE(dialog->timeBoxes[1]->text(), QStringLiteral("0"));
        QCOMPARE(dialog->pos(), consoleWindow.pos() + QPoint(127, 55));

        // Typing: letters are dropped, out-of-range values and empty boxes become "0".
        dialog->timeBoxes[1]->clear();
        QCOMPARE(dialog->timeBoxes[1]->text(), QStringLiteral("0"));
        // With the "0" selected the 7 replaces it, the x is dropped and the 5 would make 75. That
        // is beyond 59, so the box falls back to "0".
        dialog->timeBoxes[1]->selectAll();
        QTest::keyClicks(dialog->timeBoxes[1], "7x5");
        QCOMPARE(dialog->timeBoxes[1]->text(), QStringLiteral("0"));
        dialog->timeBoxes[0]->setText("0");
        dialog->timeBoxes[1]->setText("0");
        QTest::mouseClick(dialog->okButton, Qt::LeftButton); // both zero: nothing happens
        QVERIFY(dialog->isVisible());
        QCOMPARE(match(f).gameClock.seconds(), qint16(720));

        dialog->timeBoxes[1]->setText("35");
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        // The dialog goes away through the event loop and not within the click, so the test has to
        // wait until the controller no longer holds it.
        QTRY_VERIFY(f.game().timeSet->dialog() == nullptr);
        QCOMPARE(consoleWindow.clock->text(), QStringLiteral("35.0"));
        // Applying a time starts focusTimer, which has finished by the time 500 ms of virtual time
        // have passed.
        QVERIFY(f.game().focusTimer->isEnabled());
        f.time.advance(500);
        QVERIFY(!f.game().focusTimer->isEnabled());
        clickOK(f);
        // With 34901 ms left the text still rounds up to 35.0, and the hundredth millisecond
        // brings 34.9.
        f.time.advance(99);
        QCOMPARE(consoleWindow.clock->text(), QStringLiteral("35.0"));
        f.time.advance(1);
        QCOMPARE(consoleWindow.clock->text(), QStringLiteral("34.9"));

        // Raised above a minute while the tenths run: back to whole seconds.
        QTest::mouseClick(consoleWindow.changeTimeButton, Qt::LeftButton);
        dialog = f.game().timeSet->dialog();
        // The dialog opens while the clock runs at 34.9 and takes whole seconds only, dropping the
        // tenths, hence 34 and not the rounded-up 35.
        QCOMPARE(dialog->timeBoxes[0]->text(), QStringLiteral("0"));
        QCOMPARE(dialog->timeBoxes[1]->text(), QStringLiteral("34"));
        dialog->timeBoxes[0]->setText("1");
        dialog->timeBoxes[1]->setText("30");
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        QCOMPARE(consoleWindow.clock->text(), QStringLiteral("01:30"));
        // The clock was never paused, so it runs on from the new 90 s. A full second must pass
        // before 01:29, which shows that the running tenth timer gave way to the second timer.
        f.time.advance(999);
        QCOMPARE(consoleWindow.clock->text(), QStringLiteral("01:30"));
        f.time.advance(1);
        QCOMPARE(consoleWindow.clock->text(), QStringLiteral("01:29"));
        QVERIFY(f.game().clocks->secondTimer->isEnabled());
        QVERIFY(!f.game().clocks->tenthTimer->isEnabled());

        // The default button fills from the period length; cancel changes nothing.
        editMatch(f.game(), [](Match &m) { m.periodLength = 45; });
        QTest::mouseClick(consoleWindow.changeTimeButton, Qt::LeftButton);
        dialog = f.game().timeSet->dialog();
        QTest::mouseClick(dialog->periodLengthButton, Qt::LeftButton);
        QCOMPARE(dialog->timeBoxes[0]->text(), QStringLiteral("00"));
        QCOMPARE(dialog->timeBoxes[1]->text(), QStringLiteral("45"));
        QTest::mouseClick(dialog->cancelButton, Qt::LeftButton);
        QTRY_VERIFY(f.game().timeSet->dialog() == nullptr);
        // Still the 89 s of 01:29: the 45 placed in the box was never applied.
        QCOMPARE(match(f).gameClock.seconds(), qint16(89));
    }

    // Focusing a box selects its text, so typing replaces it; Ctrl+A selects; an emptied box
    // reads "0" and the next digits replace it.
    void gameTimeDialogTyping() {
        AppFixture f;
        QTest::mouseClick(f.consoleWindow().changeTimeButton, Qt::LeftButton);
        TimeSetDialog *dialog = f.game().timeSet->dialog();
        // Focus and selection depend on a window that is really on screen, so nothing is typed
        // before it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QLineEdit *minutes = dialog->timeBoxes[0], *seconds = dialog->timeBoxes[1];
        // Clicks near the left edge, halfway down, as a user entering the box would. The selection
        // is then awaited, since it may arrive through the event loop after the click.
        QTest::mouseClick(seconds, Qt::LeftButton, {}, QPoint(2, seconds->height() / 2));
        QTRY_COMPARE(seconds->selectedText(), QStringLiteral("0"));
        QTest::keyClicks(seconds, "15");
        QCOMPARE(seconds->text(), QStringLiteral("15"));
        // The first Backspace leaves "1" and the second empties the box, which then reads "0".
        QTest::keyClick(seconds, Qt::Key_Backspace);
        QTest::keyClick(seconds, Qt::Key_Backspace);
        QCOMPARE(seconds->text(), QStringLiteral("0"));
        // The refilled "0" must give way to the first digit, so the result is "42" and not "042".
        QTest::keyClicks(seconds, "42");
        QCOMPARE(seconds->text(), QStringLiteral("42"));
        QTest::keyClick(seconds, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(seconds->selectedText(), QStringLiteral("42"));
        QTest::keyClick(seconds, Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(minutes->hasFocus());
        QTRY_COMPARE(minutes->selectedText(), QStringLiteral("12"));
        // The "12" is selected after the focus moves, so the 9 replaces it. Without the selection
        // the digit would be added to the old text.
        QTest::keyClicks(minutes, "9");
        QCOMPARE(minutes->text(), QStringLiteral("9"));
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        QCOMPARE(match(f).gameClock.seconds(), qint16(9 * 60 + 42));
    }

    // Cancel, Escape and the close box close the dialog on every platform. The clicks and keys
    // go in through the window, as the windowing system hands them to the program.
    void gameTimeDialogCloses() {
        // All three ways run on the same fixture, so the test also shows that the dialog can be
        // opened again after each kind of closing.
        AppFixture f;
        enum Way { Cancel, Escape, CloseBox };
        for (Way way : {Cancel, Escape, CloseBox}) {
            QTest::mouseClick(f.consoleWindow().changeTimeButton, Qt::LeftButton);
            // QPointer turns null when the dialog is deleted, which lets the test wait for the
            // deletion without touching a dangling pointer.
            QPointer<TimeSetDialog> dialog = f.game().timeSet->dialog();
            QVERIFY(dialog);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QWindow *window = dialog->windowHandle();
            switch (way) {
            case Cancel:
                // A click on the window needs window coordinates, so the centre of the button is
                // mapped to the dialog.
                QTest::mouseClick(window, Qt::LeftButton, {},
                                  dialog->cancelButton->mapTo(dialog, dialog->cancelButton->rect().center()));
                break;
            case Escape:
                // With the focus in a text box, Escape has to take effect from there and not only
                // from the dialog itself.
                dialog->timeBoxes[0]->setFocus();
                QTest::keyClick(window, Qt::Key_Escape);
                break;
            case CloseBox: window->close(); break;
            }
            // The message carries the way as a number: 0 for Cancel, 1 for Escape, 2 for the close
            // box.
            QTRY_VERIFY2(!dialog, qPrintable(QString::number(int(way))));
            QCOMPARE(match(f).gameClock.seconds(), qint16(720));
            // The focus returns to the start button, so the keyboard is back on the main control
            // after closing.
            QCOMPARE(f.consoleWindow().focusWidget(), f.consoleWindow().startButton);
        }
    }

    void periodEndReset() {
        AppFixture f;
        int switches = 0;
        connect(&f.game().model, &MatchModel::endsSwitched, this, [&] { ++switches; });
        // Starts from the second period because the ends are switched between the second and the
        // third.
        f.game().periods->periodChosen(2);
        QCOMPARE(match(f).period, qint16(2));
        QCOMPARE(f.board().boardTexts[6]->text(), QStringLiteral("[第二节]"));
        editMatch(f.game(), [](Match &m) { m.team(Side::A).teamFouls = 4; });
        runPeriodOut(f);
        QCOMPARE(match(f).period, qint16(3));
        // Passing from the second to the third period gives the one switch of ends and clears the
        // team fouls set above.
        QCOMPARE(switches, 1);
        QCOMPARE(match(f).team(Side::A).teamFouls, qint16(0));
        // The third is followed by the fourth, with no second switch of ends.
        runPeriodOut(f);
        QCOMPARE(match(f).period, qint16(4));
        QCOMPARE(f.board().boardTexts[6]->text(), QStringLiteral("[第四节]"));
        QCOMPARE(switches, 1);

        // The fourth is followed by overtimes, each as long as an overtime, with no switch of
        // ends; the period stays the fourth and the overtimes are counted beside it.
        f.game().periods->periodChosen(4);
        // The two lengths differ so that the 40.0 checked in the loop can only come from the
        // overtime length and not from the period length.
        editMatch(f.game(), [](Match &m) {
            m.periodLength = 45;
            m.overtimeLength = 40;
            m.team(Side::B).teamFouls = 3;
        });
        for (int overtime = 1; overtime <= 3; ++overtime) {
            runPeriodOut(f);
            // The first overtime has no number, while the second reads "[加时2]" and the third
            // "[加时3]".
            const QString text = overtime == 1 ? QStringLiteral("[加时]") : QStringLiteral("[加时%1]").arg(overtime);
            QCOMPARE(match(f).period, qint16(4));
            QCOMPARE(match(f).overtime, qint16(overtime));
            QCOMPARE(f.consoleWindow().clock->text(), QStringLiteral("40.0"));
            QCOMPARE(f.board().clock->text(), QStringLiteral("40.0"));
            QCOMPARE(f.board().boardTexts[6]->text(), text);
            QCOMPARE(f.consoleWindow().periodList->currentText(), text);
            QCOMPARE(f.consoleWindow().setupPeriodList->currentText(), text);
            QCOMPARE(match(f).team(Side::B).teamFouls, qint16(0));
            // The list offers the next overtime too.
            QCOMPARE(f.consoleWindow().periodList->count(), 4 + overtime + 1);
        }
        QCOMPARE(switches, 1);
        // "默认时间" gives the overtime's length in an overtime.
        QTest::mouseClick(f.consoleWindow().changeTimeButton, Qt::LeftButton);
        TimeSetDialog *dialog = f.game().timeSet->dialog();
        QTest::mouseClick(dialog->periodLengthButton, Qt::LeftButton);
        QCOMPARE(dialog->timeBoxes[1]->text(), QStringLiteral("40"));
        dialog->close();
        // A period chosen in the list leaves the overtimes: the fourth runs out into the first.
        f.game().periods->periodChosen(4);
        QCOMPARE(match(f).overtime, qint16(0));
        QCOMPARE(f.board().boardTexts[6]->text(), QStringLiteral("[第四节]"));
        runPeriodOut(f);
        QCOMPARE(match(f).overtime, qint16(1));
        // Numbers above four stand for overtimes: 7 - 4 = 3, so the period stays 4 and the
        // overtime becomes 3, without the second having been played.
        f.game().periods->periodChosen(7);
        QCOMPARE(match(f).period, qint16(4));
        QCOMPARE(match(f).overtime, qint16(3));
        QCOMPARE(f.board().boardTexts[6]->text(), QStringLiteral("[加时3]"));
    }

    void shotClockRunsAndExpiresWithTheGameClock() {
        AppFixture f;
        ConsoleWindow &consoleWindow = f.consoleWindow();
        // The switch has to be set before the start, because it is locked while the clock runs.
        consoleWindow.shotClockSwitch->setChecked(true);
        clickOK(f);
        QVERIFY(f.game().shot->running());
        QVERIFY(!consoleWindow.shotClockSwitch->isEnabled());
        // Buttons 5 and 2 take turns: 5 shows while the shot clock runs and 2 while it stands.
        // isVisibleTo() asks relative to the window, so the answer doesn't depend on the window
        // itself being shown.
        QVERIFY(consoleWindow.shotClockButtons[5]->isVisibleTo(&consoleWindow) && !consoleWindow.shotClockButtons[2]->isVisibleTo(&consoleWindow));
        QCOMPARE(fore(consoleWindow.shotClock), vb::kGreen);
        f.time.advance(1500);
        QCOMPARE(consoleWindow.shotClock->text(), QStringLiteral("23"));
        // A pause in the middle of a second keeps the half second already run.
        clickOK(f);
        QVERIFY(!f.game().shot->running());
        QCOMPARE(fore(f.board().shotClock), vb::kRed);
        f.time.advance(5000);
        clickOK(f);
        // 1500 ms ran before the pause. Another 499 leave 22001 ms, still shown as 23, and one
        // more leaves exactly 22000. The five paused seconds don't count.
        f.time.advance(499);
        QCOMPARE(consoleWindow.shotClock->text(), QStringLiteral("23"));
        f.time.advance(1);
        QCOMPARE(consoleWindow.shotClock->text(), QStringLiteral("22"));
        QCOMPARE(f.board().shotClock->text(), QStringLiteral("22"));

        // 24 s of running expire it exactly: "0" in red, the horn, the guard.
        f.time.advance(21999);
        // 2000 + 21999 = 23999 ms have run, so the last millisecond still shows as "1" and the
        // horn has not sounded.
        QCOMPARE(consoleWindow.shotClock->text(), QStringLiteral("1"));
        QCOMPARE(count(f, "puase.wav"), 0);
        f.time.advance(1);
        QCOMPARE(consoleWindow.shotClock->text(), QStringLiteral("0"));
        QCOMPARE(f.board().shotClock->text(), QStringLiteral("0"));
        QCOMPARE(fore(f.board().shotClock), vb::kRed);
        QCOMPARE(count(f, "puase.wav"), 1);
        QVERIFY(f.game().hornGuard->isEnabled());
        QCOMPARE(consoleWindow.startButton->caption(), QStringLiteral("暂停")); // the game clock runs on
        // Later signals are counted from here, since the starts and pauses above already played
        // some.
        const int signalsBefore = count(f, "2.wav");
        clickOK(f); // within the guard: silent
        QCOMPARE(count(f, "2.wav"), signalsBefore);
        clickOK(f);
        QCOMPARE(count(f, "2.wav"), signalsBefore);
        f.time.advance(1000); // refill: 24, paused
        QCOMPARE(consoleWindow.shotClock->text(), QStringLiteral("24"));
        QCOMPARE(f.board().shotClock->text(), QStringLiteral("24"));
        QCOMPARE(fore(consoleWindow.shotClock), vb::kRed);
        QVERIFY(!f.game().shot->running());
        QVERIFY(consoleWindow.shotClockButtons[2]->isVisibleTo(&consoleWindow));
        // The refill comes one second after the expiry and the guard ends one second after that.
        // Only then does a click sound its signal again.
        f.time.advance(1000);
        QVERIFY(!f.game().hornGuard->isEnabled());
        clickOK(f);
        QCOMPARE(count(f, "2.wav"), signalsBefore + 1);
    }

    void shotClockButtons() {
        AppFixture f;
        ConsoleWindow &consoleWindow = f.consoleWindow();
        ShotClockControl &shot = *f.game().shot;
        consoleWindow.shotClockSwitch->setChecked(true);
        shot.press(2); // the game clock stands: the shot clock does not start
        QVERIFY(!shot.running());
        shot.press(3);
        QCOMPARE(consoleWindow.shotClock->text(), QStringLiteral("25"));
        QCOMPARE(f.board().shotClock->text(), QStringLiteral("24")); // until the next show
        // Twenty-five steps of one second take 25 down to 0. Reaching zero by hand sounds no horn;
        // only a running clock that expires does.
        for (int i = 0; i < 25; ++i)
            shot.press(4);
        QCOMPARE(consoleWindow.shotClock->text(), QStringLiteral("0"));
        QCOMPARE(count(f, "puase.wav"), 0);
        clickOK(f); // starts at 0: expires on the first tick
        f.time.advance(0);
        QCOMPARE(count(f, "puase.wav"), 1);
        f.time.advance(1000);
        QCOMPARE(consoleWindow.shotClock->text(), QStringLiteral("24"));

        // The game clock has been running since the click above, so this time the shot clock does
        // start.
        shot.press(2);
        shot.press(0); // 14 while running keeps running
        QVERIFY(shot.running());
        QCOMPARE(f.board().shotClock->text(), QStringLiteral("14"));
        f.time.advance(1000);
        QCOMPARE(consoleWindow.shotClock->text(), QStringLiteral("13"));
        shot.press(1); // 24 while running leaves it paused at 24
        QVERIFY(!shot.running());
        QCOMPARE(consoleWindow.shotClock->text(), QStringLiteral("24"));
    }

    void shotClockOutOfPlay() {
        AppFixture f;
        ConsoleWindow &consoleWindow = f.consoleWindow();
        ShotClockControl &shot = *f.game().shot;
        consoleWindow.shotClockSwitch->setChecked(true);
        setTime(f, 14);
        shot.press(0); // exactly 14: stays in play
        QCOMPARE(consoleWindow.shotClock->text(), QStringLiteral("14"));
        QVERIFY(match(f).shotClock.inPlay);
        // The rule is a comparison: 14 s of shot clock fit into 14 s of game, but 24 s don't fit
        // into 20, so the shot clock is taken out of play. The scoreboard then shows nothing, the
        // console shows "0" and the buttons are disabled.
        setTime(f, 20);
        shot.press(1); // 24 with 20 s left: out of play
        QVERIFY(!match(f).shotClock.inPlay);
        QCOMPARE(consoleWindow.shotClock->text(), QStringLiteral("0"));
        QCOMPARE(f.board().shotClock->text(), QString());
        QVERIFY(!consoleWindow.shotClockButtons[0]->isEnabled() && !consoleWindow.shotClockButtonFrame->isEnabled());

        // A game clock one second longer than the shot clock keeps it in play, for 14 and 24.
        for (const auto &[index, length] : {std::pair{0, 14}, std::pair{1, 24}}) {
            AppFixture h;
            h.consoleWindow().shotClockSwitch->setChecked(true);
            setTime(h, length + 1);
            h.game().shot->press(index);
            QVERIFY2(match(h).shotClock.inPlay, qPrintable(QString::number(length)));
            QCOMPARE(h.board().shotClock->text(), QString::number(length));
        }

        // Both clocks running with the same time left: the shot clock stays in play at every
        // tick, to the end of the period.
        for (const int length : {24, 14}) {
            AppFixture e;
            e.consoleWindow().shotClockSwitch->setChecked(true);
            setTime(e, length);
            e.game().shot->press(length == 24 ? 1 : 0);
            clickOK(e);
            // Stops at one second left, because at zero both clocks expire and the shot clock is
            // no longer compared with a period in progress.
            for (int left = length - 1; left >= 1; --left) {
                e.time.advance(1000);
                QVERIFY2(match(e).shotClock.inPlay, qPrintable(QStringLiteral("%1 s left").arg(left)));
                QCOMPARE(e.board().shotClock->text(), QString::number(left));
                QCOMPARE(match(e).gameClock.seconds(), qint16(left));
            }
        }

        // Running shot clock outlasting the game clock: out at its next tick.
        AppFixture g;
        g.consoleWindow().shotClockSwitch->setChecked(true);
        setTime(g, 30);
        clickOK(g);
        g.time.advance(17500); // game 12.5, shot 6.5 (shows 7)
        for (int i = 0; i < 7; ++i)
            g.game().shot->press(3); // shot 13.5, shows 14
        // The shot clock now has 13.5 s against 12.5 s of game, yet adding seconds doesn't take it
        // out. That is decided at its tick 500 ms later, with 13.0 s against 12.0.
        QVERIFY(match(g).shotClock.inPlay);
        g.time.advance(500);
        QVERIFY(!match(g).shotClock.inPlay);
        QCOMPARE(g.board().shotClock->text(), QString());
        g.time.advance(11000);
        QCOMPARE(g.board().shotClock->text(), QString());
        QCOMPARE(g.consoleWindow().shotClock->text(), QStringLiteral("0"));
        // A repaint in the last minute copies the game clock into the console's shot clock: the
        // clocks repaint when their time is set, here to the 1.0 they show.
        QCOMPARE(g.game().clocks->gameRemainingMs(), qint64(1000));
        setTime(g, 1);
        QCOMPARE(g.consoleWindow().shotClock->text(), g.consoleWindow().clock->text());
    }

    void hornsCycleThroughTheirRecordings() {
        AppFixture f;
        ConsoleWindow &consoleWindow = f.consoleWindow();
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(consoleWindow.hornButtons[0], Qt::LeftButton);
        // Each button keeps its own place in its recordings: after four clicks button 0 has
        // wrapped round to its first, and the click on button 1 in between doesn't disturb it, so
        // button 0 goes on with its second.
        QTest::mouseClick(consoleWindow.hornButtons[1], Qt::LeftButton);
        QTest::mouseClick(consoleWindow.hornButtons[0], Qt::LeftButton);
        QTest::mouseClick(consoleWindow.hornButtons[3], Qt::LeftButton);
        QCOMPARE(f.player.played,
                 (QStringList{"sound/nbajin01.wav", "sound/nbajin02.wav", "sound/nbajin03.wav",
                              "sound/nbajin01.wav", "sound/nbafan01.wav", "sound/nbajin02.wav",
                              "sound/puase.wav"}));
        QTest::mouseClick(consoleWindow.hornButtons[1], Qt::LeftButton);
        // The first three buttons mark the one used last, and the others go back to white and
        // black. The bell button takes no part in the marking and keeps its normal face colour.
        QCOMPARE(consoleWindow.hornButtons[1]->backColor(), vb::kRed);
        QCOMPARE(consoleWindow.hornButtons[1]->foreColor(), vb::kLightGrey);
        for (int other : {0, 2}) {
            QCOMPARE(consoleWindow.hornButtons[other]->backColor(), vb::kWhite);
            QCOMPARE(consoleWindow.hornButtons[other]->foreColor(), vb::kBlack);
        }
        QCOMPARE(consoleWindow.hornButtons[3]->backColor(), vb::kButtonFace);
        // While the clock runs the bell button is locked.
        clickOK(f);
        // Starting the clock plays a signal of its own, so the list is emptied first and then
        // holds only what the locked button might add.
        f.player.played.clear();
        QTest::mouseClick(consoleWindow.hornButtons[3], Qt::LeftButton);
        QVERIFY(f.player.played.isEmpty());
    }
};

// QTEST_MAIN supplies main() and runs the private slots. The moc output has to be included after
// the class because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestTiming)
#include "test_timing.moc"
