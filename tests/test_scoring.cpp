// Points, the player picker, fouls, timeouts, switching ends and the possession arrow, through
// the console's own buttons, and what both windows show of them.
#include "support/appfixture.h"
#include "support/matchedit.h"
#include "support/matchview.h"

#include "vb.h"
#include "points.h"
#include "scoringwidgets.h"
#include "gameclock.h"
#include "periods.h"

#include <QRadioButton>
#include <QTest>

namespace {

// Line order sets the slots the tests pick by: A's slot 4 is number 9, B's slot 2 is number 0.
// Side A has six players and side B three, so a switch of ends shows in which rows are hidden. The
// one-digit numbers let the tests check the padded form, as in "05" and "00".
QStringList rosterMatch() {
    return {"ballname1=猛龙",     "ballname2=飞鹰",     "ballxao1=王教练",    "ballxao2=李教练",
            "A=7|张三|0|0",       "A=11|李四|0|0",      "A=4|王五|0|0",       "A=23|赵六|0|0",
            "A=9|孙七|0|0",       "A=30|周八|0|0",      "B=5|钱一|0|0",       "B=12|吴二|0|0",
            "B=0|郑三|0|0"};
}

// Sounds the tests expect: kJinfa at the press of a plus-one button, kFan when a player is picked
// after a +2, a +3 or a foul, kPause at a timeout, kStartStop at the start button.
const QString kJinfa = QStringLiteral("sound/nbajinfa.wav");
const QString kFan = QStringLiteral("sound/comm.wav");
const QString kPause = QStringLiteral("sound/puase.wav");
const QString kStartStop = QStringLiteral("sound/2.wav");

// A real press and release at the widget's centre, so the button's own handling runs and a
// disabled button ignores it.
void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

// The thresholds leave room for slight shade differences, yet no pixel can pass two of these
// tests: pure red (255, 0, 0) is red only, and mid greys pass none.
bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
bool isGreen(QRgb c) { return qGreen(c) > 200 && qRed(c) < 60 && qBlue(c) < 60; }
bool isBlack(QRgb c) { return qRed(c) < 30 && qGreen(c) < 30 && qBlue(c) < 30; }

} // namespace

// Each test builds a fresh Match, works the console and compares the model with what console and
// board show. Time moves only through time.advance. The button indexes carry meaning: pointButtons
// 0 to 2 are side A's +1, +2, +3 and 3 to 5 side B's; 7 and 8 are side A's minus and plus, 6 and 9
// side B's. correctionButtons 0 and 1 add and take a team foul for A, 3 and 2 do so for B, and 4
// and 5 take back a timeout of A and B.
class TestScoring : public QObject {
    Q_OBJECT

    struct Match : AppFixture {
        // Forgets whatever was played while the fixture came up, so a test can compare the whole
        // list of sounds with its own presses.
        Match() : AppFixture(rosterMatch()) { player.played.clear(); }
        ConsoleWindow &c() { return consoleWindow(); }
        // Inside this struct the plain name Match means the fixture, so the model's type needs the
        // leading colons. The reference is live: a later read through it sees later changes, and a
        // test that wants the earlier state must copy it.
        const ::Match &s() { return game().model.match(); }
        PickerFrame &pickerOf(int side) { return *consoleWindow().picker(side); }
        // The slot is the position in the roster, not the shirt number. The picker has to be
        // opened first by a points or foul button.
        void pick(int side, int slot) { click(pickerOf(side).options[slot]); }
        int played(const QString &file) const { return int(player.played.count(file)); }
        // Team totals as both windows show them.
        QString totals() {
            // Console pair first, then the board pair: "3/0 3/0" means both windows show 3 for the
            // left side and 0 for the right.
            return consoleWindow().totalBoxes[0]->text() + "/" + consoleWindow().totalBoxes[1]->text() + " " +
                   board().totalLabels[0]->text() + "/" + board().totalLabels[1]->text();
        }
    };

private slots:
    // With score by number off, a press goes straight to the team total: no picker opens and all
    // twelve personal counts stay at zero.
    void scoreByNumberOffCreditsTheTeamOnly() {
        Match m;
        m.c().scoreByNumber[0]->setChecked(false);
        click(m.c().pointButtons[1]);
        QCOMPARE(m.s().team(Side::A).total, qint16(2));
        QVERIFY(m.pickerOf(0).isHidden());
        QCOMPARE(pointsOf(m.s().team(Side::A)), (std::array<qint16, 12>{}));
        QCOMPARE(m.totals(), QStringLiteral("2/0 2/0"));
        QCOMPARE(m.c().latestPointsLabels[0]->text(), QStringLiteral("2"));
        // The start button has the focus again after the press, so the next key goes to it and not
        // to the points button.
        QCOMPARE(m.c().focusWidget(), m.c().startButton);
    }

    // The total rises at the press, while the personal points, the board's row and the sound wait
    // for the pick.
    void plusThreeThenAPick() {
        Match m;
        click(m.c().pointButtons[2]);
        QCOMPARE(m.s().team(Side::A).total, qint16(3));
        QVERIFY(m.pickerOf(0).isVisible());
        QCOMPARE(m.pickerOf(0).caption(), QStringLiteral("号码-得分"));
        QCOMPARE(m.played(kFan), 0);
        m.pick(0, 4);
        QCOMPARE(m.s().team(Side::A).player(4).points, qint16(3));
        QCOMPARE(m.board().pointsLabelsA[4]->text(), QStringLiteral("3"));
        QCOMPARE(m.totals(), QStringLiteral("3/0 3/0"));
        QCOMPARE(m.played(kFan), 1);
        QVERIFY(m.pickerOf(0).isHidden());
        // The chosen option is unchecked again, so no earlier pick is still marked when the picker
        // next opens.
        QVERIFY(!m.pickerOf(0).options[4]->isChecked());
        QCOMPARE(m.c().focusWidget(), m.c().startButton);
    }

    void plusOneSoundsAtThePressOnly() {
        Match m;
        click(m.c().pointButtons[3]);
        QCOMPARE(m.player.played, QStringList{kJinfa});
        m.pick(1, 1);
        // Comparing the whole list shows that the pick adds nothing, neither a second kJinfa nor
        // the kFan that follows a +2 or +3.
        QCOMPARE(m.player.played, QStringList{kJinfa});
        QCOMPARE(m.s().team(Side::B).player(1).points, qint16(1));
        QCOMPARE(m.board().pointsLabelsB[1]->text(), QStringLiteral("1"));
    }

    // Waiting points are replaced, not summed: 2 then 3 makes a total of 5, but the picked player
    // gets 3 and the first two points stay with the team alone.
    void twoPressesBeforeThePickCreditTheLatest() {
        Match m;
        click(m.c().pointButtons[1]);
        click(m.c().pointButtons[2]);
        QCOMPARE(m.s().team(Side::A).total, qint16(5));
        m.pick(0, 0);
        QCOMPARE(m.s().team(Side::A).player(0).points, qint16(3));
        // The pick does not clear the waiting points; the last amount stays in the model.
        QCOMPARE(m.game().model.match().waitingPoints[0], qint16(3));
    }

    // Side B's +2 and +3 credit the picked player of side B with side B's waiting points.
    void sideBPicksCreditItsOwnWaitingPoints() {
        // A new Match for each pair keeps the first round's two points out of the second round's
        // totals.
        for (const auto &[index, amount] : {std::pair{4, 2}, std::pair{5, 3}}) {
            Match m;
            click(m.c().pointButtons[index]);
            QCOMPARE(m.game().model.match().waitingPoints[1], qint16(amount));
            // Side A's waiting points read 1 in a match where it has not scored, so 1 and not 0 is
            // the untouched value here.
            QCOMPARE(m.game().model.match().waitingPoints[0], qint16(1));
            QVERIFY(m.pickerOf(1).isVisible() && m.pickerOf(0).isHidden());
            m.pick(1, 2);
            QCOMPARE(m.s().team(Side::B).player(2).points, qint16(amount));
            QCOMPARE(m.s().team(Side::B).total, qint16(amount));
            QCOMPARE(pointsOf(m.s().team(Side::A)), (std::array<qint16, 12>{}));
            QCOMPARE(m.board().pointsLabelsB[2]->text(), QString::number(amount));
            QCOMPARE(m.played(kFan), 1);
        }
    }

    void cancelKeepsTheTotalAndCreditsNoOne() {
        Match m;
        click(m.c().pointButtons[1]);
        // The shot clock buttons move down to make room while the picker is open, and go back up
        // to 90 when it closes.
        QCOMPARE(m.c().shotClockButtons[0]->y(), vb::px(230));
        click(m.c().pickerCancelButtons[0]);
        QVERIFY(m.pickerOf(0).isHidden());
        QCOMPARE(m.c().shotClockButtons[0]->y(), vb::px(90));
        QCOMPARE(m.s().team(Side::A).total, qint16(2));
        QCOMPARE(pointsOf(m.s().team(Side::A)), (std::array<qint16, 12>{}));
        // Cancelling leaves the waiting amount as it was; only a new points press changes it.
        QCOMPARE(m.game().model.match().waitingPoints[0], qint16(2));
        QVERIFY(m.player.played.isEmpty());
    }

    void correctionsAndTheSmallPair() {
        Match m;
        click(m.c().pointButtons[7]); // minus at 0
        QCOMPARE(m.s().team(Side::A).total, qint16(0));
        click(m.c().pointButtons[8]);
        QCOMPARE(m.s().team(Side::A).total, qint16(1));
        QVERIFY(m.pickerOf(0).isHidden());
        // Unlike the large points buttons, a small correction button is not locked after a press,
        // so several corrections can follow at once.
        QVERIFY(m.c().pointButtons[8]->isEnabled());
        QVERIFY(m.player.played.isEmpty());
        // Within a side's pair the button pressed last is red and the other white. The colours
        // follow the press and not the result: side B's minus below turns red although the total
        // stays at 0.
        QCOMPARE(m.c().pointButtons[8]->backColor(), vb::kRed);
        QCOMPARE(m.c().pointButtons[8]->foreColor(), vb::kLightGrey);
        QCOMPARE(m.c().pointButtons[7]->backColor(), vb::kWhite);
        QCOMPARE(m.c().pointButtons[7]->foreColor(), vb::kBlack);
        click(m.c().pointButtons[6]);
        QCOMPARE(m.s().team(Side::B).total, qint16(0));
        QCOMPARE(m.c().pointButtons[6]->backColor(), vb::kRed);
        QCOMPARE(m.c().pointButtons[9]->backColor(), vb::kWhite);
        QCOMPARE(m.c().pointButtons[8]->backColor(), vb::kRed); // side A's stays red
        // A plus never passes the 16-bit limit.
        editMatch(m.game(), [](auto &x) { x.team(Side::B).total = 32767; });
        click(m.c().pointButtons[9]);
        QCOMPARE(m.s().team(Side::B).total, qint16(32767));
    }

    void lockoutOfThePressedButton() {
        Match m;
        // Without score by number no picker opens, so the test sees the lockout alone.
        m.c().scoreByNumber[0]->setChecked(false);
        click(m.c().pointButtons[1]);
        QVERIFY(!m.c().pointButtons[1]->isEnabled());
        click(m.c().pointButtons[1]); // dead
        QCOMPARE(m.s().team(Side::A).total, qint16(2));
        m.time.advance(2000);
        // Both presses fall at 2000 ms, since the clock moves only on advance. The total becomes 2
        // + 1 + 3 = 6, and the lock now ends at 5000 ms instead of 3000.
        click(m.c().pointButtons[0]);
        click(m.c().pointButtons[2]);
        QCOMPARE(m.s().team(Side::A).total, qint16(6));
        // Each press starts the lockout anew: +2 stays dead until three seconds after the +3.
        m.time.advance(2999);
        QVERIFY(!m.c().pointButtons[1]->isEnabled());
        m.time.advance(1);
        // All six large buttons are free again, those of side B included.
        for (int i = 0; i < 6; ++i)
            QVERIFY(m.c().pointButtons[i]->isEnabled());
    }

    void pickerListsTheBoardsPlayers() {
        Match m;
        click(m.c().pointButtons[4]);
        PickerFrame &b = m.pickerOf(1);
        QCOMPARE(b.geometry(), vb::rect(4110, 480, 3165, 2025));
        QCOMPARE(m.c().shotClockButtons[1]->y(), vb::px(230));
        QCOMPARE(b.options[0]->text(), QStringLiteral("05 钱一"));
        QCOMPARE(b.options[1]->text(), QStringLiteral("12 吴二"));
        QCOMPARE(b.options[2]->text(), QStringLiteral("00 郑三"));
        // Options beyond the roster stay hidden: side B has three players, so slots 3 to 11 must
        // not show.
        for (int i = 0; i < 12; ++i)
            QCOMPARE(b.options[i]->isVisible(), i < 3);
        QCOMPARE(vb::foreColor(b.options[0]), vb::kRed);
        QCOMPARE(b.options[0]->cursor().shape(), Qt::BitmapCursor);
        // Side A's picker opens at its own place and lists six players.
        click(m.c().pointButtons[0]);
        QCOMPARE(m.pickerOf(0).geometry(), vb::rect(0, 480, 3165, 2025));
        QCOMPARE(m.pickerOf(0).options[5]->text(), QStringLiteral("30 周八"));
        QVERIFY(!m.pickerOf(0).options[6]->isVisible());
        QVERIFY(b.isVisible()); // the two pickers are independent
    }

    void foulPicksLightTheMarksUpToTheCount() {
        Match m;
        // Six fouls against five marks: at n = 3 marks 0 to 2 are lit, at n = 5 all five, and at n
        // = 6 the count goes on while the marks stay full.
        for (int n = 1; n <= 6; ++n) {
            click(m.c().foulButtons[0]);
            QCOMPARE(m.pickerOf(0).caption(), QStringLiteral("号码-犯规"));
            m.pick(0, 2);
            QCOMPARE(m.s().team(Side::A).player(2).fouls, qint16(n));
            for (int k = 0; k < 5; ++k)
                QCOMPARE(m.board().marksA[2][k]->lit(), k < n);
        }
        QCOMPARE(m.s().team(Side::A).teamFouls, qint16(6));
        QCOMPARE(m.c().teamFoulCounts[0]->text(), QStringLiteral("6"));
        QCOMPARE(m.board().boardTexts[4]->text(), QStringLiteral("6"));
        QCOMPARE(m.played(kFan), 6);
        // A cancelled foul counts nothing and is silent.
        click(m.c().foulButtons[1]);
        // A cancelled foul leaves the team count at 0, whereas cancelled points stay in the team
        // total.
        click(m.c().pickerCancelButtons[1]);
        QCOMPARE(m.s().team(Side::B).teamFouls, qint16(0));
        QCOMPARE(m.played(kFan), 6);
    }

    void foulPickerReplacesThePointsPicker() {
        Match m;
        click(m.c().pointButtons[1]);
        // Both kinds of pick share one frame per side. The foul button takes it over, so the pick
        // gives a foul and the two points remain in the total with no player credited.
        click(m.c().foulButtons[0]);
        QCOMPARE(m.pickerOf(0).caption(), QStringLiteral("号码-犯规"));
        m.pick(0, 1);
        QCOMPARE(m.s().team(Side::A).player(1).fouls, qint16(1));
        QCOMPARE(m.s().team(Side::A).player(1).points, qint16(0));
        QCOMPARE(m.s().team(Side::A).total, qint16(2));
        QCOMPARE(m.s().team(Side::A).teamFouls, qint16(1));
    }

    void teamFoulAndTimeoutCorrections() {
        Match m;
        click(m.c().correctionButtons[0]);
        click(m.c().correctionButtons[0]);
        click(m.c().correctionButtons[1]);
        QCOMPARE(m.s().team(Side::A).teamFouls, qint16(1));
        // If the minus went below zero, the plus after it would give 0; the expected 1 shows that
        // it stopped at 0.
        click(m.c().correctionButtons[2]); // at 0
        click(m.c().correctionButtons[3]);
        QCOMPARE(m.s().team(Side::B).teamFouls, qint16(1));
        QCOMPARE(m.board().boardTexts[5]->text(), QStringLiteral("1"));
        QCOMPARE(m.c().teamFoulCounts[1]->text(), QStringLiteral("1"));
        click(m.c().correctionButtons[4]); // no timeout to take back
        QCOMPARE(m.s().team(Side::A).timeouts, qint16(0));
        // Corrections change the team count only; no player's personal fouls move, and no sound is
        // played.
        QCOMPARE(foulsOf(m.s().team(Side::A)), (std::array<qint16, 12>{}));
        QVERIFY(m.player.played.isEmpty());
    }

    void timeoutStopsARunningClockWithItsOwnSignalOnly() {
        Match m;
        click(m.c().startButton);
        m.time.advance(3000);
        m.player.played.clear();
        click(m.c().timeoutButtons[0]);
        QCOMPARE(m.s().team(Side::A).timeouts, qint16(1));
        QCOMPARE(m.c().timeoutCounts[0]->text(), QStringLiteral("1"));
        QCOMPARE(m.board().boardTexts[2]->text(), QStringLiteral("1"));
        QCOMPARE(m.c().startButton->caption(), QStringLiteral("开始"));
        QVERIFY(!m.game().clock->running());
        // The list holds kPause alone: stopping the clock through a timeout must not add the start
        // button's own signal.
        QCOMPARE(m.player.played, QStringList{kPause});
        QVERIFY(!m.board().versusLabels[1]->isHidden());
        QCOMPARE(vb::backColor(m.c().arrowLabelA), vb::kRed);
        QCOMPARE(vb::foreColor(m.c().arrowLabelA), vb::kWhite);
        // A start within two seconds is silent; after them the signal is back.
        m.time.advance(1500);
        click(m.c().startButton);
        QCOMPARE(m.c().startButton->caption(), QStringLiteral("暂停"));
        QCOMPARE(m.played(kStartStop), 0);
        // 1500 + 600 = 2100 ms after the timeout, just past the silent two seconds. This press
        // stops the clock started above.
        m.time.advance(600);
        click(m.c().startButton);
        QCOMPARE(m.played(kStartStop), 1);

        // With the clock stopped only the count, the arrow and the signal change.
        m.player.played.clear();
        click(m.c().timeoutButtons[1]);
        QCOMPARE(m.s().team(Side::B).timeouts, qint16(1));
        // The caption still offers a start, so a timeout stops a running clock but never sets a
        // stopped one going.
        QCOMPARE(m.c().startButton->caption(), QStringLiteral("开始"));
        QCOMPARE(m.player.played, QStringList{kPause});
        QVERIFY(m.board().versusLabels[1]->isHidden());
        QVERIFY(!m.board().versusLabels[2]->isHidden());
        click(m.c().correctionButtons[5]);
        QCOMPARE(m.s().team(Side::B).timeouts, qint16(0));
        QVERIFY(!m.board().versusLabels[2]->isHidden()); // taking it back leaves the arrow
    }

    void switchingEndsExchangesEverySide() {
        Match m;
        const ::Match &s = m.s();
        editMatch(m.game(), [](auto &x) {
            Team &a = x.team(Side::A), &b = x.team(Side::B);
            a.total = 10, a.timeouts = 2, a.teamFouls = 3;
            b.total = 8, b.timeouts = 1, b.teamFouls = 4;
            a.player(0).fouls = 3;
            a.player(0).points = 6;
        });
        editMatch(m.game(), [](auto &x) { x.team(Side::A).latestPoints = 2; });
        // Only the right side's box is cleared, so the test can tell whether the setting stays
        // with the side or moves with the team.
        m.c().scoreByNumber[1]->setChecked(false);
        click(m.c().arrowLabelA);
        // This has to be a copy: s follows the model and would show the switched teams.
        const ::Match before = s;
        click(m.c().switchEndsButton);

        QCOMPARE(s.team(Side::A).name, QStringLiteral("飞鹰"));
        QCOMPARE(s.team(Side::B).name, QStringLiteral("猛龙"));
        QCOMPARE(numbersOf(s.team(Side::A)), numbersOf(before.team(Side::B)));
        QCOMPARE(namesOf(s.team(Side::B)), namesOf(before.team(Side::A)));
        QCOMPARE(s.team(Side::B).player(0).fouls, qint16(3));
        QCOMPARE(m.totals(), QStringLiteral("8/10 8/10"));
        // Left and right texts are joined: "12" is one timeout now on the left and two on the
        // right, not twelve. The "43" below reads the same way for team fouls.
        QCOMPARE(m.board().boardTexts[2]->text() + m.board().boardTexts[3]->text(), QStringLiteral("12"));
        QCOMPARE(m.board().boardTexts[4]->text() + m.board().boardTexts[5]->text(), QStringLiteral("43"));
        QCOMPARE(m.board().teamNameLabels[0]->text(), QStringLiteral("飞鹰"));
        QCOMPARE(m.c().teamNameLabels[0]->text(), QStringLiteral("飞鹰"));
        QCOMPARE(m.board().officialLabels[0]->text(), QStringLiteral("主教练:李教练"));
        QCOMPARE(m.board().numberLabelsA[0]->text(), QStringLiteral("05"));
        QCOMPARE(m.board().numberLabelsB[0]->text(), QStringLiteral("07"));
        QCOMPARE(m.board().nameLabelsB[0]->text(), QStringLiteral("张三"));
        QCOMPARE(m.board().pointsLabelsB[0]->text(), QStringLiteral("6"));
        for (int k = 0; k < 5; ++k)
            QCOMPARE(m.board().marksB[0][k]->lit(), k < 3);
        QVERIFY(m.board().numberLabelsA[3]->isHidden()); // three players now on the left
        QCOMPARE(m.c().latestPointsLabels[1]->text(), QStringLiteral("2"));
        QVERIFY(!m.board().versusLabels[2]->isHidden()); // still at the same team
        QVERIFY(m.board().versusLabels[1]->isHidden());
        QVERIFY(m.c().scoreByNumber[0]->isChecked()); // score by number stays on the left
        QVERIFY(!m.c().scoreByNumber[1]->isChecked());

        // A second switch gives the first state back exactly.
        click(m.c().switchEndsButton);
        QCOMPARE(numbersOf(s.team(Side::A)), numbersOf(before.team(Side::A)));
        QCOMPARE(namesOf(s.team(Side::A)), namesOf(before.team(Side::A)));
        QCOMPARE(foulsOf(s.team(Side::A)), foulsOf(before.team(Side::A)));
        QCOMPARE(pointsOf(s.team(Side::B)), pointsOf(before.team(Side::B)));
        QCOMPARE(s.team(Side::A).coach, before.team(Side::A).coach);
        // Switching twice must restore names, numbers, fouls, points, coach and totals, so nothing
        // is lost or merged in the exchange.
        QCOMPARE(s.team(Side::A).total, before.team(Side::A).total);
        QCOMPARE(s.team(Side::B).teamFouls, before.team(Side::B).teamFouls);
        QVERIFY(!m.board().versusLabels[1]->isHidden());
        QCOMPARE(m.c().latestPointsLabels[0]->text(), QStringLiteral("2"));

        // Clearing the arrow, and a timeout of B afterwards.
        m.game().model.clearArrow();
        QVERIFY(m.board().versusLabels[1]->isHidden() && m.board().versusLabels[2]->isHidden());
        QCOMPARE(vb::backColor(m.c().arrowLabelA), vb::kWhite);
        click(m.c().switchEndsButton); // no arrow, none after
        QVERIFY(m.board().versusLabels[1]->isHidden() && m.board().versusLabels[2]->isHidden());
        click(m.c().timeoutButtons[1]);
        QVERIFY(!m.board().versusLabels[2]->isHidden());
        QCOMPARE(vb::backColor(m.c().arrowLabelB), vb::kRed);
    }

    void periodEndSwitchesBeforeTheThirdAndClears() {
        Match m;
        m.c().scoreByNumber[0]->setChecked(false);
        click(m.c().pointButtons[2]);
        click(m.c().foulButtons[0]);
        m.pick(0, 0);
        click(m.c().arrowLabelA);
        m.game().model.choosePeriod(2);
        // One second is left on the clock. The 6000 ms below cover that second and the five
        // seconds between zero and the reset that moves to period 3.
        m.game().model.setGameClock(1);
        click(m.c().startButton);
        m.time.advance(6000);
        QCOMPARE(m.game().model.match().period, qint16(3));
        // Ends switched: the former side A plays on the right, with its personal fouls.
        QCOMPARE(m.s().team(Side::B).name, QStringLiteral("猛龙"));
        QCOMPARE(m.s().team(Side::B).total, qint16(3));
        QCOMPARE(m.s().team(Side::B).player(0).fouls, qint16(1));
        QVERIFY(m.board().marksB[0][0]->lit());
        // Team fouls start again at zero for both sides, while the personal foul checked above
        // stays with its player.
        QCOMPARE(m.s().team(Side::A).teamFouls + m.s().team(Side::B).teamFouls, 0);
        QCOMPARE(m.board().boardTexts[4]->text() + m.board().boardTexts[5]->text(), QStringLiteral("00"));
        QCOMPARE(m.c().latestPointsLabels[0]->text() + m.c().latestPointsLabels[1]->text(), QStringLiteral("00"));
        QVERIFY(m.board().versusLabels[1]->isHidden() && m.board().versusLabels[2]->isHidden());
    }

    // A picker opened before a switch of ends lists the side as it was; whichever way the ends
    // are switched, both pickers close as their cancel does and the team keeps its points.
    void switchOfEndsClosesOpenPickers() {
        enum Way { Button, KeyP, ThirdPeriod };
        for (Way way : {Button, KeyP, ThirdPeriod}) {
            Match m;
            m.c().tabClick(1); // a tab click ends the start-up's typing flag
            if (way == ThirdPeriod) {
                m.game().model.choosePeriod(2);
                m.game().model.setGameClock(1);
                click(m.c().startButton);
                // The clock has to be at zero before the pickers open below, so that they are open
                // when the reset switches the ends.
                m.time.advance(1000); // zero: the reset follows five seconds later
            }
            click(m.c().pointButtons[1]);
            click(m.c().foulButtons[1]);
            QVERIFY(m.pickerOf(0).isVisible() && m.pickerOf(1).isVisible());
            switch (way) {
            case Button: click(m.c().switchEndsButton); break;
            case KeyP: {
                // The key goes straight to the console's focus widget, so the test does not depend
                // on the window being active on the desktop.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, "p");
                QApplication::sendEvent(m.c().focusWidget(), &press);
                break;
            }
            case ThirdPeriod: m.time.advance(5000); break;
            }
            const QString where = QStringLiteral("way %1").arg(int(way));
            // Proves first that the ends were switched at all; without it the checks on the closed
            // pickers would not show what closed them. The text names the way, since the loop runs
            // the same checks three times.
            QVERIFY2(m.s().team(Side::A).name == QStringLiteral("飞鹰"), qPrintable(where));
            QVERIFY2(m.pickerOf(0).isHidden() && m.pickerOf(1).isHidden(), qPrintable(where));
            QCOMPARE(m.c().shotClockButtons[0]->y(), vb::px(90));
            QCOMPARE(m.c().shotClockButtons[1]->y(), vb::px(90));
            // The team that scored is now side B and keeps its two points; nobody of either
            // team got them or a foul.
            QCOMPARE(m.s().team(Side::B).total, qint16(2));
            QCOMPARE(pointsOf(m.s().team(Side::A)), (std::array<qint16, 12>{}));
            QCOMPARE(pointsOf(m.s().team(Side::B)), (std::array<qint16, 12>{}));
            QCOMPARE(foulsOf(m.s().team(Side::A)), (std::array<qint16, 12>{}));
            QCOMPARE(foulsOf(m.s().team(Side::B)), (std::array<qint16, 12>{}));
        }
    }

    // Two-digit team fouls and timeouts show whole on the console: no digit cut at an edge.
    void consoleCountsOfTwoDigitsStayWhole() {
        Match m;
        editMatch(m.game(), [](auto &x) {
            x.team(Side::A).teamFouls = 12;
            x.team(Side::B).teamFouls = 10;
            x.team(Side::A).timeouts = 11;
        });
        for (QLabel *count : {m.c().teamFoulCounts[0], m.c().teamFoulCounts[1], m.c().timeoutCounts[0]}) {
            const QImage img = count->grab().toImage();
            int red = 0;
            for (int y = 0; y < img.height(); ++y) {
                // A digit cut off at the side would leave red in the first or last column, so both
                // must be free of it at every height.
                QVERIFY2(!isRed(img.pixel(0, y)) && !isRed(img.pixel(img.width() - 1, y)),
                         qPrintable(count->objectName() + " " + count->text()));
                for (int x = 0; x < img.width(); ++x)
                    red += qRed(img.pixel(x, y)) > 150 && qGreen(img.pixel(x, y)) < 100 ? 1 : 0;
            }
            // An empty label would pass the edge check as well, so enough red must be found to
            // show that digits were drawn. That count takes darker reds too, which include the
            // softened edges of the digits.
            QVERIFY2(red > 15, qPrintable(count->objectName()));
        }
    }

    void boardShowsLitMarksInsideTheirOutlines() {
        Match m;
        // Row 1 gets three fouls and row 3 seven, which is more than its five marks, while row 0
        // gets none: a partly lit, a full and a dark row in one picture.
        for (int n = 0; n < 3; ++n) {
            click(m.c().foulButtons[0]);
            m.pick(0, 1);
        }
        for (int n = 0; n < 7; ++n) {
            click(m.c().foulButtons[0]);
            m.pick(0, 3);
        }
        const QImage img = m.board().boardArea->grab().toImage();
        for (const auto &[row, lit] : {std::pair{1, 3}, std::pair{3, 5}, std::pair{0, 0}}) {
            for (int k = 0; k < 5; ++k) {
                // The geometry is relative to the mark's parent and is used directly as a position
                // in the picture. This holds while the marks lie directly in boardArea and the
                // picture has one pixel for each widget pixel.
                const QRect mark = m.board().marksA[row][k]->geometry();
                // The outline is checked at the left edge, halfway up, and must be green whether
                // or not the mark is lit; the centre tells lit from dark.
                QVERIFY(isGreen(img.pixel(mark.left(), mark.center().y())));
                const QRgb inside = img.pixel(mark.center());
                QVERIFY2(k < lit ? isRed(inside) : isBlack(inside),
                         qPrintable(QStringLiteral("row %1 mark %2").arg(row).arg(k)));
            }
        }
    }
};

// Creates the QApplication that widgets need and runs each private slot as a test. The moc include
// after it supplies the meta-object code, because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_MAIN(TestScoring)
#include "test_scoring.moc"
