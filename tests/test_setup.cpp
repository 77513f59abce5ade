// The roster window and the match set-up panel, through their own controls.
#include "support/appfixture.h"
#include "support/language.h"
#include "support/matchedit.h"
#include "support/matchview.h"

#include "typingflag.h"
#include "setuppanel.h"
#include "vb.h"
#include "points.h"
#include "rosteredits.h"
#include "rosterfiles.h"
#include "livedata.h"
#include "rostercsv.h"
#include "operatoractions.h"
#include "rosterwindow.h"
#include "scoringwidgets.h"
#include "gameclock.h"

#include "textboxes.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QTest>

namespace {

// Side A with seven players in slots 0 to 6, each with points 10+i and fouls i.
QStringList sevenPlayers() {
    // The lines are in the form of the settings the application reads at its start: the key's
    // digit names the side, so ballname1 reaches the match as the name of side A and ballxao1 as
    // its coach. Several tests compare against these texts, so a change here has to be carried
    // through to them.
    QStringList lines = {"ballname1=猛龙", "ballname2=飞鹰", "ballxao1=王教练"};
    // The literals are UTF-16 because QString::fromUtf16 takes char16_t pointers.
    const char16_t *names[] = {u"甲", u"乙", u"丙", u"丁", u"戊", u"己", u"庚"};
    // The fields run number, name, fouls, points, with the fouls before the points. For i = 6 the
    // line is "A=7|庚|6|16", and the first test finds "16" in the points box and "6" in the fouls
    // box of that row. Since points and fouls differ from player to player, a value that stays
    // behind when a player moves to another slot shows up at once.
    for (int i = 0; i < 7; ++i)
        lines << QStringLiteral("A=%1|%2|%3|%4").arg(i + 1).arg(QString::fromUtf16(names[i])).arg(i).arg(10 + i);
    // One player is enough for side B. He makes the other team recognisable when the ends are
    // switched under an open roster window.
    lines << "B=5|赵六|0|0";
    return lines;
}

// The press and release go to the widget itself, not through its window, so a widget lying on top
// doesn't intercept them. Where the delivery through the console's window matters, the test uses
// its own helper instead.
void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

// Answers the window's yes/no question.
void answer(RosterWindow *w, bool yes) {
    // The question is open without blocking: the click that raised it has already returned, so the
    // test can look at the box and press a button. A failing check here leaves this helper but not
    // the calling test, which then runs on from its next line.
    QMessageBox *box = w->question();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("温馨提示"));
    QPushButton *button = qobject_cast<QPushButton *>(box->button(yes ? QMessageBox::Yes : QMessageBox::No));
    QCOMPARE(button->text(), yes ? QStringLiteral("是") : QStringLiteral("否"));
    click(button);
    // The box goes away through the event loop, so the helper waits for it. Returning earlier
    // would let the next step meet the old question.
    QTRY_VERIFY(!w->question());
}

} // namespace

// A test that needs the application builds its own Match, so roster changes don't carry over into
// the next test. Functions ending in _data fill the table of rows, and Qt Test then runs the
// function of the same name once per row. Most checks follow one path: change something through a
// control, save, and then compare the match and the board, which shows that the edit went through
// the whole chain.
class TestSetup : public QObject {
    Q_OBJECT

    struct Match : AppFixture {
        // Lines given by a test replace the seven players completely; they are not added to them.
        explicit Match(const QStringList &lines = sevenPlayers()) : AppFixture(lines) {}
        // This struct hides the program's own Match inside the class, so the return type needs the
        // leading colons.
        const ::Match &s() { return game().model.match(); }
        // The roster window is open for the side, for a substitution or the whole roster.
        bool rosterOpen(Side side) { return window() && game().rosterEdits->editedSide() == side; }
        // Both conditions are needed: the window may be open for the right side but for the whole
        // roster, or for a substitution of the other side.
        bool substituting(Side side) {
            return game().rosterEdits->substituting() && game().rosterEdits->editedSide() == side;
        }
        ConsoleWindow &c() { return consoleWindow(); }
        // The result is null when no roster window is there, and the tests wait for that null to
        // learn that the window has closed. A pointer kept from before a close must be fetched
        // again.
        RosterWindow *window() { return qobject_cast<RosterWindow *>(game().rosterEdits->window()); }
        // Side 0 is A and side 1 is B, as in the console's arrays of buttons. Going through the
        // button also covers the console's part in opening the window, and the window's pointer is
        // read after the click because an earlier one may belong to a closed window.
        RosterWindow *open(int side, bool substitution = false) {
            click(substitution ? c().substituteButtons[side] : c().rosterButtons[side]);
            return window();
        }
        // Empty slots are skipped, so the result shows the order of the players but not a gap
        // between them. Where gaps matter, a test compares the whole array of twelve.
        QStringList namesA() {
            QStringList out;
            for (const QString &n : namesOf(s().team(Side::A)))
                if (!n.isEmpty())
                    out << n;
            return out;
        }
    };

private slots:
    // Opening copies the match into the boxes, and nothing goes back until the save. The test
    // therefore opens twice: the first time it edits and closes, the second time it saves what was
    // loaded.
    void windowLoadsTheSideAndTicksTheFirstFive() {
        Match m;
        editMatch(m.game(), [](auto &x) { x.team(Side::A).player(0).number = 7; });
        RosterWindow *w = m.open(0);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("队员列表"));
        // Not modal: the console holds back all but its clock and horns instead.
        QVERIFY(!w->isModal());
        QVERIFY(m.c().inputHeld());
        QCOMPARE(w->pos(), m.c().pos() + QPoint(160, 10));
        QCOMPARE(w->teamNameBox->text(), QStringLiteral("猛龙"));
        QCOMPARE(w->coachBox->text(), QStringLiteral("王教练"));
        QCOMPARE(w->numberBoxes[0]->text(), QStringLiteral("07"));
        QCOMPARE(w->pointsBoxes[6]->text(), QStringLiteral("16"));
        QCOMPARE(w->foulsBoxes[6]->text(), QStringLiteral("6"));
        // Being on court is a matter of position: slots 0 to 4 are ticked. Rows 5 and 6 hold
        // players and stay unticked, and rows 7 to 11 are empty.
        for (int r = 0; r < 12; ++r)
            QCOMPARE(w->onCourtBoxes[r]->isChecked(), r < 5);
        QCOMPARE(w->nameBoxes[7]->text(), QString());
        // A ticked row is told apart by colour, silver with red text. Row 5 serves as the
        // counterexample, the first row without a tick.
        QCOMPARE(w->nameBoxes[0]->palette().color(QPalette::Base), vb::color(0x00C0C0C0));
        QCOMPARE(w->nameBoxes[0]->palette().color(QPalette::Text), vb::color(vb::kRed));
        QVERIFY(w->nameBoxes[5]->palette().color(QPalette::Base) != vb::color(0x00C0C0C0));
        QCOMPARE(w->numberBoxes[1]->geometry(), vb::rect(60, 555, 315, 270));
        QCOMPARE(w->saveButton->geometry(), vb::rect(90, 4080, 1095, 405));

        // Seven is shown as 07 and stored as 7; the close box writes nothing.
        w->nameBoxes[0]->setText(QStringLiteral("改名"));
        w->close();
        // The window goes away through the event loop, so the test waits. The console must take
        // input again afterwards, or the operator would be locked out.
        QTRY_VERIFY(!m.window());
        QVERIFY(!m.c().inputHeld());
        QCOMPARE(m.s().team(Side::A).player(0).name, QStringLiteral("甲"));
        // The second opening loads from the match again, so the abandoned name is gone from the
        // boxes. Saving the untouched text "07" must give the number 7.
        m.open(0);
        click(m.window()->saveButton);
        QCOMPARE(m.s().team(Side::A).player(0).number, qint16(7));
    }

    // A substitution uses the same window with fewer things open to change: the ticks. The save
    // then reorders whole players, so points and fouls move along with the names.
    void substitutionOfTheExample() {
        Match m;
        // The fixture's clock runs on the time the test advances, not on real time, so the texts
        // compared below are exact.
        m.game().clock->startOrPause(); // a substitution during a running clock
        RosterWindow *w = m.open(0, true);
        QVERIFY(m.substituting(Side::A));
        QCOMPARE(w->saveButton->caption(), QStringLiteral("换人"));
        // The casts give the list one element type; without them the compiler can't deduce one
        // from the different control classes.
        for (QWidget *locked : {static_cast<QWidget *>(w->teamNameBox), static_cast<QWidget *>(w->coachBox),
                                static_cast<QWidget *>(w->clearAllButton),
                                static_cast<QWidget *>(w->clearNumbersButton),
                                static_cast<QWidget *>(w->pointsBoxes[0]), static_cast<QWidget *>(w->foulsBoxes[3])})
            QVERIFY(!locked->isEnabled());
        // The number and name boxes are read-only but not disabled, so they can still take the
        // focus. That matters for the space bar, which a later test checks.
        QVERIFY(w->numberBoxes[0]->isReadOnly() && w->nameBoxes[0]->isReadOnly());
        QVERIFY(w->onCourtBoxes[0]->isEnabled());
        // A locked cell still shows its value: dark digits on the ticked row's silver (the
        // design's disabled grey left a mid-grey too light to read from a metre away).
        {
            // The test looks at the pixels drawn, since the palette alone doesn't tell how a
            // disabled box is painted. It keeps the darkest grey level and counts the pixels of
            // exactly the silver colour. The limit 0x60 is 96; pure red counts as 87 in qGray and
            // passes as black does, while a mid-grey of 128 fails.
            const QImage cell = w->pointsBoxes[0]->grab().toImage();
            int darkest = 255, silver = 0;
            for (int y = 0; y < cell.height(); ++y)
                for (int x = 0; x < cell.width(); ++x) {
                    const QRgb c = cell.pixel(x, y);
                    darkest = qMin(darkest, qGray(c));
                    silver += c == vb::color(0x00C0C0C0).rgb() ? 1 : 0;
                }
            QVERIFY2(darkest < 0x60, qPrintable(QString::number(darkest)));
            QVERIFY(silver > cell.width() * cell.height() / 2);
        }
        // The clock runs on while the window is open.
        m.time.advance(2000);
        QCOMPARE(m.c().clock->text(), QStringLiteral("11:58"));
        // Row 1 (乙) loses its tick and row 6 (庚) gets one, so the ticked rows are 0, 2, 3, 4 and
        // 6, with 1 and 5 left over. The ticked rows are stored first, each group in its old
        // order: 甲 丙 丁 戊 庚, then 乙 己.
        click(w->onCourtBoxes[1]);
        click(w->onCourtBoxes[6]);
        click(w->saveButton);
        QTRY_VERIFY(!m.window());
        QVERIFY(!m.substituting(Side::A) && !m.substituting(Side::B));
        // The parentheses around the list keep its commas from splitting the macro's arguments;
        // the comparisons with std::array further down need them for the same reason.
        QCOMPARE(m.namesA(), (QStringList{"甲", "丙", "丁", "戊", "庚", "乙", "己"}));
        // 庚 brings his 16 points and 6 fouls from slot 6 to slot 4, while 乙 takes his 11 points to
        // slot 5. Had the names moved alone, slot 4 would still show the 14 points of 戊.
        QCOMPARE(m.s().team(Side::A).player(4).points, qint16(16));
        QCOMPARE(m.s().team(Side::A).player(4).fouls, qint16(6));
        QCOMPARE(m.s().team(Side::A).player(5).points, qint16(11));
        QCOMPARE(m.s().team(Side::A).player(6).fouls, qint16(5));
        // The board follows, with the foul marks of each player.
        QCOMPARE(m.board().nameLabelsA[4]->text(), QStringLiteral("庚"));
        QCOMPARE(m.board().pointsLabelsA[4]->text(), QStringLiteral("16"));
        // 庚 has six fouls, and the five marks looked at here are all lit. 乙 with one foul lights
        // the first mark and not the second.
        for (int k = 0; k < 5; ++k)
            QVERIFY(m.board().marksA[4][k]->lit());
        QCOMPARE(m.board().numberLabelsA[5]->text(), QStringLiteral("02"));
        QVERIFY(m.board().marksA[5][0]->lit() && !m.board().marksA[5][1]->lit());
        QVERIFY(m.game().clock->running());
    }

    // The save sorts the rows into ticked and unticked ones and leaves out a row without a number
    // or a name. This test mixes both rules, so that a dropped row also has to close the gap it
    // leaves.
    void saveOrdersTicksFirstAndDropsIncompleteRows() {
        Match m;
        RosterWindow *w = m.open(0);
        // Only three ticks: rows 0, 3 and 5.
        for (int r : {1, 2, 4})
            click(w->onCourtBoxes[r]);
        // Rows 0 to 4 start ticked. The loop unticks 1, 2 and 4, and this click adds 5, which
        // leaves 0, 3 and 5.
        click(w->onCourtBoxes[5]);
        // Row 2 loses its number, row 6 its name: both are dropped, and row 2's tick with it.
        w->numberBoxes[2]->clear();
        w->nameBoxes[6]->setText("  ");
        click(w->onCourtBoxes[2]);
        // The window accepts a tick on a row without a number. It is the save that drops such a
        // row, not the tick box.
        QVERIFY(w->onCourtBoxes[2]->isChecked());
        click(w->saveButton);
        // Ticked and complete are rows 0, 3 and 5 (甲 丁 己); unticked and complete are 1 and 4 (乙
        // 戊). 丙 lost his number and 庚 has a name of blanks, so both leave the match.
        QCOMPARE(m.namesA(), (QStringList{"甲", "丁", "己", "乙", "戊"}));
        // Slot by slot: the ticked ones first, no gap where the incomplete ticked row was, and
        // the empty slots after the listed ones.
        const std::array<QString, 12> names = {"甲", "丁", "己", "乙", "戊"};
        QCOMPARE(namesOf(m.s().team(Side::A)), names);
        const std::array<qint16, 5> numbers = {1, 4, 6, 2, 5};
        for (int slot = 0; slot < 5; ++slot)
            QCOMPARE(m.s().team(Side::A).player(slot).number, numbers[slot]);
        // The seven values not listed are zero, so this also checks that no points stay behind in
        // the emptied slots.
        const std::array<qint16, 12> points = {10, 13, 15, 11, 14};
        QCOMPARE(pointsOf(m.s().team(Side::A)), points);
        QCOMPARE(m.board().nameLabelsA[1]->text(), QStringLiteral("丁"));
        QVERIFY(m.board().numberLabelsA[5]->isHidden());
        // The next opening ticks exactly the first five.
        w = m.open(0);
        // The choice of three ticks is not kept anywhere. 乙 and 戊 were saved unticked but landed
        // in slots 3 and 4, and so they come up ticked at the next opening.
        for (int r = 0; r < 12; ++r)
            QCOMPARE(w->onCourtBoxes[r]->isChecked(), r < 5);
        QCOMPARE(m.c().focusWidget(), m.c().startButton);
    }

    // Both clearing buttons work on the boxes alone, after a question. The test goes through a
    // refusal, a save and a cancel, reading the match after each to see when it really changes.
    void clearsAskFirstAndWriteOnlyOnSave() {
        Match m;
        editMatch(m.game(), [](auto &x) {
            x.team(Side::A).total = 40;
            x.team(Side::A).teamFouls = 3;
        });
        RosterWindow *w = m.open(0);
        click(w->clearNumbersButton);
        // The text comes from the window's own function, so the test checks which question is
        // asked, not its wording.
        QCOMPARE(w->question()->text(), RosterWindow::clearValuesQuestion());
        answer(w, false);
        QCOMPARE(w->pointsBoxes[3]->text(), QStringLiteral("13"));
        click(w->clearNumbersButton);
        answer(w, true);
        QCOMPARE(w->pointsBoxes[3]->text(), QStringLiteral("0"));
        QCOMPARE(m.s().team(Side::A).player(3).points, qint16(13)); // not yet
        click(w->saveButton);
        QCOMPARE(pointsOf(m.s().team(Side::A)), (std::array<qint16, 12>{}));
        QCOMPARE(foulsOf(m.s().team(Side::A)), (std::array<qint16, 12>{}));
        // The team's total and fouls are kept apart from the players' values and survive the
        // clearing. The 40 is deliberately not the sum of the players' points, which is 91, so a
        // total recalculated from the players would be noticed.
        QCOMPARE(m.s().team(Side::A).total, qint16(40));
        QCOMPARE(m.s().team(Side::A).teamFouls, qint16(3));
        QCOMPARE(m.namesA().size(), 7);

        // Clear values, then cancel: nothing changes.
        editMatch(m.game(), [](auto &x) { x.team(Side::A).player(0).points = 30; });
        w = m.open(0);
        click(w->clearNumbersButton);
        answer(w, true);
        click(w->cancelButton);
        QTRY_VERIFY(!m.window());
        // The save above had brought the points to 0. The 30 set since then makes the cancel
        // visible, as a 0 that stayed 0 would prove nothing.
        QCOMPARE(m.s().team(Side::A).player(0).points, qint16(30));

        // Clear all, then cancel: nothing changes.
        w = m.open(0);
        click(w->clearAllButton);
        QCOMPARE(w->question()->text(), RosterWindow::clearAllQuestion());
        answer(w, true);
        QCOMPARE(w->nameBoxes[0]->text(), QString());
        QCOMPARE(w->foulsBoxes[0]->text(), QStringLiteral("0"));
        QVERIFY(!w->onCourtBoxes[0]->isChecked());
        // Clearing everything empties the player rows and their ticks, but the team name stays in
        // its box, and the coach is still saved further down.
        QCOMPARE(w->teamNameBox->text(), QStringLiteral("猛龙"));
        click(w->cancelButton);
        QTRY_VERIFY(!m.window());
        QCOMPARE(m.namesA().size(), 7);

        // Clear all, then save: no players, the name and coach as typed.
        w = m.open(0);
        click(w->clearAllButton);
        answer(w, true);
        // The blanks around the name are dropped on the way to the match, so the board and the
        // match both get the bare name.
        w->teamNameBox->setText(QStringLiteral("  雄狮  "));
        click(w->saveButton);
        QVERIFY(m.namesA().isEmpty());
        QCOMPARE(m.s().team(Side::A).name, QStringLiteral("雄狮"));
        QCOMPARE(m.s().team(Side::A).coach, QStringLiteral("王教练"));
        QVERIFY(m.board().numberLabelsA[0]->isHidden());
        QCOMPARE(m.board().teamNameLabels[0]->text(), QStringLiteral("雄狮"));
    }

    // The limits apply to what is typed, not to what is loaded. The roster here has one player
    // with 2 fouls and 100 points, one digit more than the box lets in.
    void numberBoxesTakeTwoDigitsAndLoadWhole() {
        Match m(QStringList{"A=7|甲|2|100"});
        RosterWindow *w = m.open(0, true);
        // A value longer than may be typed loads and saves whole.
        QCOMPARE(w->pointsBoxes[0]->text(), QStringLiteral("100"));
        click(w->saveButton);
        QCOMPARE(m.s().team(Side::A).player(0).points, qint16(100));

        w = m.open(0);
        QLineEdit *number = w->numberBoxes[1];
        // Of these keys the box takes the digits alone, so "a -.5x9" leaves 59. Minus and point
        // are refused too, which keeps negative and fractional values out.
        QTest::keyClicks(number, "a -.5x9");
        QCOMPARE(number->text(), QStringLiteral("59"));
        QTest::keyClicks(number, "3");
        QCOMPARE(number->text(), QStringLiteral("59")); // two characters
        QLineEdit *points = w->pointsBoxes[1];
        QTest::keyClicks(points, "1");
        QTest::keyClick(points, Qt::Key_Backspace);
        QCOMPARE(points->text(), QString());
        // The box may be empty while someone is typing and turns to 0 when it is left. The event
        // is sent directly, so the check doesn't depend on whether the window is active.
        QFocusEvent leave(QEvent::FocusOut);
        QApplication::sendEvent(points, &leave);
        QCOMPARE(points->text(), QStringLiteral("0"));
    }

    // Typing, pasting and deleting anywhere in a limited box keeps the cursor where the editing
    // left it, and the limit holds; a longer text the program wrote can be shortened there too.
    void editingInsideLimitedBoxes() {
        // The same steps run over eight boxes of the set-up panel. A box that rewrites its text to
        // enforce a limit tends to throw the cursor to the end, so the cursor position is compared
        // along with the text.
        Match m;
        click(m.c().saveSetupButton); // the referees and the period length open for editing
        m.c().tabClick(0);
        struct Box {
            QLineEdit *box;
            QString start;
        };
        const QList<Box> boxes = {
            {m.c().nameBoxes[4], "ABCDEF"}, {m.c().nameBoxes[5], "ABCDEF"}, {m.c().nameBoxes[0], "ABCDEF"},
            {m.c().nameBoxes[1], "ABCDEF"}, {m.c().nameBoxes[2], "ABCDEF"}, {m.c().nameBoxes[3], "ABCDEF"},
            {m.c().periodLengthBoxes[0], "1"},   {m.c().periodLengthBoxes[1], "1"},
        };
        QClipboard *clipboard = QApplication::clipboard();
        for (const Box &b : boxes) {
            QLineEdit *e = b.box;
            const QString name = e->objectName();
            // The starting text tells the two kinds of box apart: "1" marks a box for digits, the
            // rest take names.
            const bool digits = b.start == "1";
            e->setFocus();
            // Writes the starting text anew, so the cases don't build on one another, then types
            // at the cursor. A selection starts at the same place and is replaced by the first
            // key: from "ABCDEF", cursor 1 and three selected, "xyz" gives "AxyzEF" with the
            // cursor at 4.
            const auto type = [&](int cursor, int selected, const QString &keys) {
                e->setText(b.start);
                e->setCursorPosition(cursor);
                if (selected > 0)
                    e->setSelection(cursor, selected);
                QTest::keyClicks(e, keys);
            };
            if (digits) {
                type(0, 0, "2");
                QCOMPARE(e->text(), QStringLiteral("21"));
                QCOMPARE(e->cursorPosition(), 1);
                type(0, 1, "34");
                QCOMPARE(e->text(), QStringLiteral("34"));
                // With the cursor behind the 1, the 5 fills the second place and the 6 is refused,
                // which leaves "15". The older digits are not pushed out.
                type(1, 0, "56");
                QCOMPARE(e->text(), QStringLiteral("15")); // two characters at most
                continue;
            }
            type(0, 0, "xyz");
            QVERIFY2(e->text() == "xyzABCDEF", qPrintable(name + " " + e->text()));
            QCOMPARE(e->cursorPosition(), 3);
            type(2, 0, "xyz");
            QVERIFY2(e->text() == "ABxyzCDEF", qPrintable(name + " " + e->text()));
            QCOMPARE(e->cursorPosition(), 5);
            type(1, 3, "xyz");
            QVERIFY2(e->text() == "AxyzEF", qPrintable(name + " " + e->text()));
            QCOMPARE(e->cursorPosition(), 4);
            // Pasted into the middle.
            e->setText(b.start);
            e->setCursorPosition(3);
            // "12" goes in at 3 and leaves the cursor at 5, so the q lands behind it: "ABC12qDEF".
            // The two backspaces below then take the q and the 2, and the w follows the 1.
            clipboard->setText("12");
            e->paste();
            QCOMPARE(e->text(), QStringLiteral("ABC12DEF"));
            QCOMPARE(e->cursorPosition(), 5);
            QTest::keyClicks(e, "q");
            QCOMPARE(e->text(), QStringLiteral("ABC12qDEF"));
            // Deleted in the middle.
            QTest::keyClick(e, Qt::Key_Backspace);
            QTest::keyClick(e, Qt::Key_Backspace);
            QTest::keyClicks(e, "w");
            QCOMPARE(e->text(), QStringLiteral("ABC1wDEF"));
            // The limit: typing stops at it wherever the cursor is.
            const int limit = e == m.c().nameBoxes[4] || e == m.c().nameBoxes[5] ? 20 : 10;
            // One place is free, so the b goes in and c and d are refused. With a limit of 20 that
            // is two a, the b and seventeen a; the end of the text must not be cut to make room
            // for the later keys.
            e->setText(QString(limit - 1, u'a'));
            e->setCursorPosition(2);
            QTest::keyClicks(e, "bcd");
            QCOMPARE(e->text(), QStringLiteral("aab") + QString(limit - 3, u'a'));
            // A whole value the program wrote beyond the limit shortens where the cursor is.
            textboxes::writeWhole(e, QString(limit + 4, u'a') + "Z");
            QCOMPARE(e->text().size(), limit + 5);
            e->setCursorPosition(3);
            QTest::keyClick(e, Qt::Key_Backspace);
            QTest::keyClick(e, Qt::Key_Backspace);
            QCOMPARE(e->cursorPosition(), 1);
            QCOMPARE(e->text(), QString(limit + 2, u'a') + "Z");
            QTest::keyClicks(e, "xy"); // shortened, not lengthened
            QCOMPARE(e->text(), QString(limit + 2, u'a') + "Z");
            QTest::keyClick(e, Qt::Key_Delete);
            QCOMPARE(e->cursorPosition(), 1);
        }
    }

    // Roster files as spreadsheets write them, and files that are no rosters, each with what it
    // gives and what it says. Whatever the file, the message stays a few short lines.
    void rosterFilesAreRead_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("players"); // number:name
        QTest::addColumn<QStringList>("problems"); // parts of the messages
        QTest::addColumn<QStringList>("absent");   // parts the messages must not have
        QTest::addColumn<bool>("refused");
        // A comma inside quotes belongs to the name, a doubled quote stands for one, and the third
        // column is passed over.
        QTest::newRow("spreadsheet UTF-8, BOM, CR LF, quoted")
            << QByteArray("\xEF\xBB\xBF\xE5\x8F\xB7\xE7\xA0\x81,\xE5\xA7\x93\xE5\x90\x8D,Position\r\n"
                          "7,\"Smith, John\",G\r\n23,\"O\"\"Neal\",C\r\n")
            << QStringList{"7:Smith, John", "23:O\"Neal"} << QStringList{} << QStringList{} << false;
        // The columns are found by the names in the header, not by their order: here the name
        // comes first, a remark next and the number last.
        QTest::newRow("GB18030, semicolons, columns the other way")
            << codepage::encode(QStringLiteral("姓名;备注;号码\r\n张三;;5\r\n李四;队长;12\r\n"))
            << QStringList{"5:张三", "12:李四"} << QStringList{} << QStringList{} << false;
        // 0 and 99 are the two ends of the range, and both are taken.
        QTest::newRow("tabs, English header, no BOM")
            << QByteArray("Name\tNumber\nAlice\t0\nBea\t99\n") << QStringList{"0:Alice", "99:Bea"} << QStringList{}
            << QStringList{} << false;
        // Four of the five lines fail, each for its own reason: 100 is out of range, x is no
        // number, 8 has no name, and the second 4 repeats a number. Of two equal numbers the first
        // one read stays.
        QTest::newRow("bad number, empty name, duplicate")
            << QByteArray("number,name\n100,Too Big\nx,Letters\n8,\n4,Ann\n4,Again\n")
            << QStringList{"4:Ann"} << QStringList{"第 2 行", "第 3 行", "第 4 行", "第 6 行", "重复"} << QStringList{}
            << false;
        QByteArray many = "number,name\r\n";
        QStringList first12;
        for (int i = 1; i <= 14; ++i) {
            many += QByteArray::number(i) + ",P" + QByteArray::number(i) + "\r\n";
            // arg replaces both places marked %1 with the same value, so i = 3 gives "3:P3".
            if (i <= 12) first12 << QStringLiteral("%1:P%1").arg(i);
        }
        QTest::newRow("more than twelve") << many << first12 << QStringList{"前 12 名", "2 名未读入"} << QStringList{}
                                          << false;

        // Files that are no rosters are refused with one short message.
        QByteArray badRows = "number,name\n";
        while (badRows.size() <= 10 * 1024 * 1024)
            badRows += "x" + QByteArray::number(badRows.size()) + ",\n";
        QTest::newRow("10 MB of bad rows") << badRows << QStringList{} << QStringList{"不是名单文件", "1 MB"}
                                           << QStringList{"第 2 行"} << true;
        QByteArray noise(1024 * 1024, 0);
        // The fixed seed gives the same bytes in every run, so a failure can be repeated.
        // fillRange counts whole 32-bit values, hence the division by four.
        QRandomGenerator random(27);
        random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        QTest::newRow("1 MB of random bytes") << noise << QStringList{} << QStringList{"不是名单文件"} << QStringList{}
                                              << true;
        QTest::newRow("a control byte") << QByteArray("number,name\n7,Ann\n8,B\x01ob\n") << QStringList{}
                                        << QStringList{"不是名单文件", "第 3 行"} << QStringList{} << true;
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFEn\0u\0m\0") << QStringList{} << QStringList{"UTF-16"}
                                << QStringList{} << true;
        // The number of 5000 digits has to be shortened in its message, which the "…" shows;
        // otherwise the limit of 100 characters per line would be broken.
        QTest::newRow("no row with a number and a name")
            << QByteArray("Lorem ipsum, dolor\nsit amet; consectetur\n" + QByteArray(5000, '9') + ",Ann\n")
            << QStringList{} << QStringList{"不是名单文件", "第 1 行", "第 2 行", "第 3 行", "…"} << QStringList{} << true;
        QTest::newRow("header only") << QByteArray("号码,姓名\r\n") << QStringList{} << QStringList{"没有球员"}
                                     << QStringList{} << true;
        QByteArray longList = "number,name\n1,Ann\n2,Bea\n";
        for (int i = 0; i < 25; ++i)
            longList += "x,Bad\n";
        QTest::newRow("the first ten problems and how many more")
            << longList << QStringList{"1:Ann", "2:Bea"} << QStringList{"第 4 行", "第 13 行", "另有 15 处"}
            << QStringList{"第 14 行"} << false;

        // Decoding: the encoding that reads the file, and a word on bytes that fit neither.
        QTest::newRow("UTF-8 with a stray byte")
            << QByteArray("号码,姓名,备注\n5,张三,\xFF\n12,李四,队长\n") << QStringList{"5:张三", "12:李四"}
            << QStringList{"第 2 行", "既不是 UTF-8 也不是 GB18030"} << QStringList{"第 3 行"} << false;
        QTest::newRow("GB18030 with a stray byte")
            << codepage::encode(QStringLiteral("号码,姓名\n5,王五\n")) + QByteArray("12,\xC0\xEE\xFF\n")
            << QStringList{"5:王五", "12:李\uFFFD"} << QStringList{"第 3 行", "既不是 UTF-8 也不是 GB18030"}
            << QStringList{"第 2 行"} << false;
        // The open quote takes in the rest of the file, so Cid and Dan are lost although their
        // lines are in order. The message must not quote the swallowed text.
        QTest::newRow("unclosed quote") << QByteArray("number,name\n7,Ann\n8,\"Bob\n9,Cid\n10,Dan\n")
                                        << QStringList{"7:Ann"} << QStringList{"第 3 行", "引号没有结束"}
                                        << QStringList{"Cid"} << false;
        QTest::newRow("5000-character name")
            << QByteArray("number,name\n7," + QByteArray(5000, 'a') + "\n8,Bo\n")
            << QStringList{"7:" + QString(kLongestPlayerName, u'a'), "8:Bo"}
            << QStringList{"第 2 行", QString::number(kLongestPlayerName) + " 个字"} << QStringList{} << false;
        // A cut at the limit would end the name on the blank before "bbbb". That blank is dropped
        // too, which leaves one character less than the limit.
        QTest::newRow("long name cut between words")
            << "number,name\n7," + QByteArray(kLongestPlayerName - 1, 'a') + " bbbb\n"
            << QStringList{"7:" + QString(kLongestPlayerName - 1, u'a')} << QStringList{"第 2 行"} << QStringList{}
            << false;
    }
    void rosterFilesAreRead() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, players);
        QFETCH(QStringList, problems);
        QFETCH(QStringList, absent);
        QFETCH(bool, refused);
        // The parser needs the bytes and a file name for its messages, but no window and no file,
        // so this test runs without the application.
        const rostercsv::Read read = rostercsv::parse(bytes, "team.csv");
        QStringList got;
        for (const auto &p : read.players) got << p.number + ":" + p.name;
        QCOMPARE(got, players);
        QCOMPARE(read.refused, refused);
        // The failure texts below are cut to 2000 characters, since a parser that reported a line
        // for each bad row of a large file would flood the log.
        const QString said = read.problems.join("\n");
        for (const QString &part : problems)
            QVERIFY2(said.contains(part) && said.contains("team.csv"), qPrintable(said.left(2000)));
        for (const QString &part : absent)
            QVERIFY2(!said.contains(part), qPrintable(said.left(2000)));
        // A row without expected problems must have no message at all, so a warning on a good file
        // fails the test as well.
        if (problems.isEmpty()) QCOMPARE(said, QString());
        // Ten lines' problems, how many more, the players left out and a verdict at most.
        QVERIFY2(read.problems.size() <= rostercsv::kShownProblems + 3, qPrintable(said.left(2000)));
        for (const QString &line : read.problems)
            QVERIFY2(line.size() <= 100, qPrintable(line.left(2000)));
    }

    // A roster file's problems are told in the interface's language, within the same length;
    // the file's column names are read in either language, whichever the program shows.
    void rosterMessagesInEitherLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("players");
        QTest::addColumn<QString>("said");
        const QByteArray faults = "号码,姓名\n7,张三\n7,李四\n100,王五\n8,\n9,\"Cid\n";
        QTest::newRow("Chinese")
            << "zh" << faults << QStringList{"7:张三"}
            << "team.csv 第 3 行：号码 7 重复\nteam.csv 第 4 行：号码“100”不是 0 到 99 的数\n"
               "team.csv 第 5 行：号码 8 没有姓名\nteam.csv 第 6 "
               "行：引号没有结束，从这一行到文件末尾的内容都没有读入";
        QTest::newRow("English") << "en" << faults << QStringList{"7:张三"}
                                 << "team.csv line 3: number 7 is repeated\n"
                                    "team.csv line 4: number “100” is not a number from 0 to 99\n"
                                    "team.csv line 5: number 8 has no name\n"
                                    "team.csv line 6: a quote is never closed: nothing from this "
                                    "line to the end of the file was read";
        QTest::newRow("English, English columns")
            << "en" << QByteArray("name;number\nAnn;4\n") << QStringList{"4:Ann"} << "";
        QTest::newRow("English, no roster")
            << "en" << QByteArray("a,b\nx,y\n") << QStringList{}
            << "team.csv is no roster file: no line gives a number (0 to 99) and a name\n"
               "team.csv line 1: number “a” is not a number from 0 to 99\n"
               "team.csv line 2: number “x” is not a number from 0 to 99";
    }
    void rosterMessagesInEitherLanguage() {
        QFETCH(QString, language);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, players);
        QFETCH(QString, said);
        // The language has to be in place before the parser runs, because the messages leave it as
        // finished texts and don't change afterwards.
        const TestLanguage shown(language);
        QVERIFY(shown.loaded());
        const rostercsv::Read read = rostercsv::parse(bytes, "team.csv");
        QStringList got;
        for (const auto &p : read.players)
            got << p.number + ":" + p.name;
        QCOMPARE(got, players);
        QCOMPARE(read.problems.join(u'\n'), said);
        for (const QString &line : read.problems)
            QVERIFY2(line.size() <= 100, qPrintable(line));
    }

    // What the window says of a file that is no roster, or of one full of faults, fits the
    // screen with its button; the rows stay as they were.
    void rosterImportMessageFitsTheScreen_data() {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray badRows = "number,name\n";
        while (badRows.size() < 10 * 1024 * 1024)
            badRows += "x" + QByteArray::number(badRows.size()) + "," + QByteArray(20, 'n') + "\n";
        QTest::newRow("10 MB of bad rows") << badRows;
        // Cut to just below the size limit, the file is no longer refused for its size, and its
        // faulty rows have to be gone through. The row before it covers the refusal.
        QTest::newRow("1 MB of bad rows") << badRows.left(rostercsv::kMostBytes - 100);
        QByteArray noise(1024 * 1024, 0);
        QRandomGenerator random(26);
        random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        QTest::newRow("1 MB of random bytes") << noise;
    }
    void rosterImportMessageFitsTheScreen() {
        QFETCH(QByteArray, bytes);
        Match m;
        RosterWindow *w = m.open(0);
        m.write("sheet.csv", bytes);
        // The hook supplies the path, so the import button runs without a file dialog to be
        // answered.
        m.game().rosterFiles->chooseFileToRead = [&] { return m.path("sheet.csv"); };
        click(w->importButton);
        QMessageBox *box = w->notice();
        QVERIFY(box);
        QTRY_VERIFY(box->isVisible());
        // The available area leaves out parts of the screen such as a task bar, and the frame
        // geometry includes the title bar. Both make the check stricter than comparing the bare
        // sizes.
        const QRect screen = box->screen()->availableGeometry();
        QVERIFY2(screen.contains(box->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2").arg(box->frameGeometry().width()).arg(box->frameGeometry().height())));
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        QVERIFY(ok && ok->isVisible());
        // The button's position is relative to the box, so it is mapped to the screen before the
        // comparison.
        QVERIFY(screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
        QCOMPARE(w->row(0).name, QStringLiteral("甲"));
        click(ok);
        QTRY_VERIFY(!w->notice());
    }

    // A name longer than the name box takes is cut to it at the import, and the box then takes
    // no more typing than any other name.
    void importedNamesKeepToTheNameBox() {
        Match m;
        RosterWindow *w = m.open(0);
        // One line with a name of 5000 characters, far beyond kLongestPlayerName, imported through
        // the window and not just parsed.
        m.write("sheet.csv", "号码,姓名\r\n9," + QByteArray(5000, 'a') + "\r\n");
        m.game().rosterFiles->chooseFileToRead = [&] { return m.path("sheet.csv"); };
        click(w->importButton);
        QCOMPARE(w->row(0).name, QString(kLongestPlayerName, u'a'));
        QVERIFY(w->notice() && w->notice()->text().contains(QStringLiteral("第 2 行")));
        click(w->notice()->button(QMessageBox::Ok));
        w->nameBoxes[0]->setFocus();
        // Moves the cursor to the end without selecting. With the text selected, the typed letters
        // would replace the name instead of meeting the limit.
        w->nameBoxes[0]->end(false);
        QTest::keyClicks(w->nameBoxes[0], "bb");
        QCOMPARE(w->row(0).name, QString(kLongestPlayerName, u'a'));
        w->nameBoxes[1]->setFocus();
        QTest::keyClicks(w->nameBoxes[1], QString(kLongestPlayerName + 5, u'c'));
        // The five extra letters are refused. The name holds nothing but c, which also shows that
        // the import had emptied this row of its former player.
        QCOMPARE(w->row(1).name, QString(kLongestPlayerName, u'c'));
    }

    // A file is named in the messages as it is, markers such as "%2" included (a team library
    // file takes the team's name).
    void rosterMessagesNameTheFileAsItIs() {
        // The name carries the markers QString::arg looks for. Put in by one arg call and followed
        // by another, they would be replaced by later values, and the messages would show a wrong
        // file name.
        const QString file = QStringLiteral("Lions%2 %1.csv");
        QByteArray many = "number,name\n4,Ann\n4,Again\n";
        // These fourteen rows and Ann make 15 valid players; 12 fit and 3 are left out. The
        // repeated 4 gives the other message, so there are two. The equal names "P" are no fault,
        // since it is the number that must not repeat.
        for (int i = 10; i < 24; ++i) many += QByteArray::number(i) + ",P\n";
        const QStringList problems = rostercsv::parse(many, file).problems;
        QCOMPARE(problems.size(), 2);
        QVERIFY2(problems[0].startsWith(file + QStringLiteral(" 第 3 行：")), qPrintable(problems[0]));
        QVERIFY2(problems[1].startsWith(file + QStringLiteral("：球员超过 12 名")), qPrintable(problems[1]));
        QVERIFY2(problems[1].endsWith(QStringLiteral("（另有 3 名未读入）")), qPrintable(problems[1]));
    }

    // Import fills the window as if typed and changes nothing before the save; export and
    // import give the same roster back; the library keeps a team under its name.
    void rosterImportExportAndLibrary() {
        // The test makes a round: a sheet into the window, out to a file, into the library, back
        // from there, and at last a save. The match is read before and after, to show that the
        // steps in between left it alone.
        Match m;
        RosterWindow *w = m.open(0);
        RosterFiles &files = *m.game().rosterFiles;
        const QString sheet = m.path("sheet.csv");
        m.write("sheet.csv", "\xEF\xBB\xBF号码,姓名\r\n3,\"Wang, Lei\"\r\n14,赵敏\r\n14,重号\r\n");
        files.chooseFileToRead = [&] { return sheet; };
        click(w->importButton);
        // The mid(1) cuts the leading zero from the expected text, so the row gives the number as
        // "3", not in the two-digit form "03".
        QCOMPARE(w->row(0).number + w->row(0).name, QStringLiteral("03Wang, Lei").mid(1));
        QCOMPARE(w->row(1).name, QStringLiteral("赵敏"));
        // The import ticks the first row itself. The third line repeats 14 and is left out, and
        // row 2 is empty although 丙 stood there before.
        QVERIFY(w->row(0).ticked && w->row(2).name.isEmpty());
        QVERIFY(w->notice() && w->notice()->text().contains(QStringLiteral("sheet.csv 第 4 行")));
        QCOMPARE(m.s().team(Side::A).player(0).name, QStringLiteral("甲")); // not before the save
        // Exported and read again: the same rows.
        const QString out = m.path("out.csv");
        files.chooseFileToWrite = [&](const QString &) { return out; };
        click(w->exportButton);
        QFile written(out);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF号码,姓名\r\n"));
        const rostercsv::Read again = rostercsv::parse(bytes, "out.csv");
        QCOMPARE(again.players, (QList<rostercsv::Player>{{"3", "Wang, Lei"}, {"14", "赵敏"}}));
        // Into the library under the team's name, and back into a cleared window.
        w->teamNameBox->setText(QStringLiteral("猛龙/二队"));
        m.game().live->setColourOfTeam(QStringLiteral("猛龙/二队"), "#123456");
        click(w->toLibraryButton);
        QVERIFY(QFile::exists(m.path("data/teams/猛龙_二队.csv")));
        // The library keeps the team's colour, in a column of its own.
        QFile kept(m.path("data/teams/猛龙_二队.csv"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        const QByteArray keptBytes = kept.readAll();
        // The library's file has a third column, for the colour, while the exported sheet above
        // has number and name alone.
        QVERIFY(keptBytes.startsWith("\xEF\xBB\xBF号码,姓名,颜色\r\n"));
        QCOMPARE(rostercsv::parse(keptBytes, "kept.csv").colour, QStringLiteral("#123456"));
        QCOMPARE(files.libraryTeams(), QStringList{"猛龙_二队"});
        // Rows and team name are emptied first, so what appears afterwards can come from the
        // library and not from the window's earlier state.
        for (int r = 0; r < 12; ++r) w->setRow(r, {});
        w->teamNameBox->clear();
        files.chooseFromList = [](const QStringList &teams) { return teams.first(); };
        click(w->fromLibraryButton);
        // The name that comes back is the one of the file, with the underscore. The colour is
        // found under this name too, although it had been set under the name with the slash.
        QCOMPARE(w->teamNameBox->text(), QStringLiteral("猛龙_二队"));
        QCOMPARE(m.game().live->colourOfTeam(QStringLiteral("猛龙_二队")), QStringLiteral("#123456"));
        QCOMPARE(w->row(1).name, QStringLiteral("赵敏"));
        click(w->saveButton);
        QTRY_VERIFY(!m.window());
        QCOMPARE(m.s().team(Side::A).player(0).name, QStringLiteral("Wang, Lei"));
        QCOMPARE(m.s().team(Side::A).player(1).number, qint16(14));
        // 丙 stood in this slot. An imported roster of two players replaces the old one as a whole.
        QCOMPARE(m.s().team(Side::A).player(2).name, QString());
    }

    void savedRosterRefillsAnOpenPicker() {
        Match m;
        // The picker is opened before the roster changes, so its options are out of date at the
        // save unless they are filled again.
        click(m.c().pointButtons[1]); // the points picker of side A opens
        RosterWindow *w = m.open(0);
        click(w->onCourtBoxes[0]);
        click(w->onCourtBoxes[6]); // 甲 leaves the court, 庚 comes on
        click(w->saveButton);
        PickerFrame *picker = m.c().picker(0);
        QVERIFY(picker->isVisible());
        QCOMPARE(picker->caption(), QStringLiteral("号码-得分"));
        QCOMPARE(picker->options[4]->text(), QStringLiteral("07 庚"));
        // After the save the ticked rows 1, 2, 3, 4 and 6 fill slots 0 to 4, so the fifth option
        // is 庚 and not 戊. His 16 points and the button's 2 make 18; an outdated picker would have
        // credited someone else.
        QTest::mouseClick(picker->options[4], Qt::LeftButton);
        QCOMPARE(m.s().team(Side::A).player(4).name, QStringLiteral("庚"));
        QCOMPARE(m.s().team(Side::A).player(4).points, qint16(18));
    }

    // A name of four characters shows whole in its box, centred as the box centres it, whether
    // its row is on court (silver, red) or not; the column heads stay over their columns.
    void fourCharacterNamesShowWhole_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("on court") << QStringLiteral("欧阳振华") << true;
        QTest::newRow("on the bench") << QStringLiteral("司马相如") << false;
    }
    void fourCharacterNamesShowWhole() {
        QFETCH(QString, name);
        QFETCH(bool, ticked);
        Match m;
        RosterWindow *w = m.open(0);
        w->setRow(3, {QStringLiteral("12"), name, QStringLiteral("0"), QStringLiteral("0"), ticked});
        QLineEdit *box = w->nameBoxes[3];
        // The ink of the name as drawn in the box, and as drawn with room to spare.
        const auto inkColumns = [](const QImage &image, QColor background) {
            // Starts with an empty range, left at the width and right at -1, so a picture without
            // ink returns a negative right end. A pixel counts as ink when its three colour
            // differences from the background add up to more than 120, which passes over faint
            // edges. The top and bottom three lines are skipped because of the frame.
            int left = image.width(), right = -1;
            for (int y = 3; y < image.height() - 3; ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (qAbs(c.red() - background.red()) + qAbs(c.green() - background.green()) +
                            qAbs(c.blue() - background.blue()) > 120) {
                        left = qMin(left, x);
                        right = qMax(right, x);
                    }
                }
            return std::make_pair(left, right);
        };
        const QColor base = box->palette().color(QPalette::Base);
        QImage inBox = box->grab().toImage();
        // The box's own frame lies at its edges; only what is inside it counts.
        const QImage inner = inBox.copy(2, 0, inBox.width() - 4, inBox.height());
        const auto [left, right] = inkColumns(inner, base);
        // The picture is as high as the box, so the same lines are skipped in both, and wide
        // enough for the name not to be cut.
        QImage free(400, box->height(), QImage::Format_RGB32);
        free.fill(base);
        {
            QPainter p(&free);
            p.setFont(box->font());
            p.setPen(box->palette().color(QPalette::Text));
            p.drawText(free.rect(), Qt::AlignCenter, name);
        }
        const auto [freeLeft, freeRight] = inkColumns(free, base);
        QVERIFY2(right >= left, "no name drawn");
        // A name cut off in its box would have a narrower span of ink than the one drawn freely
        // with the same font.
        QCOMPARE(right - left, freeRight - freeLeft);
        // The two margins may differ by two pixels, which leaves room for rounding when the text
        // is centred.
        const int leftGap = left, rightGap = inner.width() - 1 - right;
        QVERIFY2(qAbs(leftGap - rightGap) <= 2, qPrintable(QStringLiteral("%1 %2").arg(leftGap).arg(rightGap)));
        QVERIFY(leftGap >= 2);

        // The heads' five words stand over their columns, whatever the widths.
        QCOMPARE(w->columnHeads->text(), QStringLiteral("号码  姓名 上场 得分 犯规"));
        const QImage heads = w->columnHeads->grab().toImage();
        const QColor paper = w->columnHeads->palette().color(w->columnHeads->backgroundRole());
        QList<int> centres;
        int start = -1, last = -100;
        for (int x = 0; x < heads.width(); ++x) {
            // The heads are one label, so the words are found from the picture, one column of
            // pixels at a time. A column without ink gives a negative second value and is passed
            // over.
            if (inkColumns(heads.copy(x, 0, 1, heads.height()), paper).second < 0) continue;
            // A jump of more than 4 from the last inked column ends a word, for example from 30 to
            // 35. Smaller gaps are taken as the space between the characters of one word.
            if (start >= 0 && x - last > 4) {
                centres << (start + last) / 2;
                start = -1;
            }
            if (start < 0) start = x;
            last = x;
        }
        // No gap follows the last word, so it is closed here; without this line four centres would
        // be found instead of five.
        if (start >= 0) centres << (start + last) / 2;
        const QWidget *columns[5] = {w->numberBoxes[3], w->nameBoxes[3], w->onCourtBoxes[3], w->pointsBoxes[3], w->foulsBoxes[3]};
        QCOMPARE(centres.size(), 5);
        for (int c = 0; c < 5; ++c) {
            const int head = w->columnHeads->x() + centres[c];
            const int column = columns[c]->geometry().center().x();
            QVERIFY2(qAbs(head - column) <= 3, qPrintable(QStringLiteral("column %1: head %2, box %3").arg(c).arg(head).arg(column)));
        }
    }

    // The window's two field labels show whole in either language: no box or the rows' frame
    // lies over their text.
    void rosterLabelsShowWhole_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("Chinese") << "zh";
        QTest::newRow("English") << "en";
    }
    void rosterLabelsShowWhole() {
        QFETCH(QString, language);
        QVERIFY(installLanguage(language, {QStringLiteral(BUILT_PROGRAM_DIR "/translations")}));
        // The guard runs even when a check leaves the function early. Without it a failure would
        // leave English in place for the later tests, which compare Chinese texts. It is made
        // before the Match and therefore acts after the application has gone.
        const auto restore = qScopeGuard([] { installLanguage("zh", {}); });
        Match m;
        RosterWindow *w = m.open(0);
        for (QLabel *label : w->fieldLabels) {
            // A label may be larger than its text and may reach under a box without harm. So the
            // rectangle of the text itself is worked out from the label's alignment and moved to
            // the label's place in the window.
            const QRect text = QStyle::alignedRect(Qt::LeftToRight, label->alignment(),
                                                   label->fontMetrics().size(0, label->text()), label->contentsRect())
                                   .translated(label->pos());
            QVERIFY2(w->rect().contains(text), qPrintable(label->text()));
            for (QWidget *box : {static_cast<QWidget *>(w->teamNameBox), static_cast<QWidget *>(w->coachBox),
                                 static_cast<QWidget *>(w->rowsFrame)})
                QVERIFY2(!text.intersects(box->geometry()),
                         qPrintable(QStringLiteral("%1 under %2").arg(label->text(), box->objectName())));
        }
    }

    // While the roster window is open, the console's clock and horns work, and nothing else of
    // the console reaches the match beneath the window's edits: no other opening of the window,
    // no switch of ends, no points, by mouse or key. Once it is closed, all of it works again.
    void rosterWindowHoldsTheRestOfTheConsole() {
        Match m;
        ConsoleWindow &c = m.c();
        c.tabClick(1);
        // The QPointer turns null if the window is destroyed. Together with the comparison below
        // it shows that the same window is still open, not a new one opened in its place.
        const QPointer<RosterWindow> w = m.open(0);
        w->nameBoxes[0]->setText(QStringLiteral("改名"));
        // The click goes to the console's window at the button's position and has to find its way
        // to the button as a real one does. Sent to the button directly, it would leave out part
        // of that way.
        const auto clickOnConsole = [&c](QWidget *button) {
            QTest::mouseClick(c.windowHandle(), Qt::LeftButton, {}, button->mapTo(&c, button->rect().center()));
        };
        const auto keyOnConsole = [&c](int k) { QTest::keyClick(c.windowHandle(), Qt::Key(k)); };
        for (QWidget *button : {static_cast<QWidget *>(c.rosterButtons[1]), static_cast<QWidget *>(c.substituteButtons[0]),
                                static_cast<QWidget *>(c.switchEndsButton), static_cast<QWidget *>(c.pointButtons[8])})
            clickOnConsole(button);
        for (int k : {Qt::Key_P, Qt::Key_1, Qt::Key_G})
            keyOnConsole(k);
        QVERIFY(w && m.window() == w);
        QCOMPARE(w->nameBoxes[0]->text(), QStringLiteral("改名"));
        QVERIFY(m.rosterOpen(Side::A) && !m.rosterOpen(Side::B));
        QCOMPARE(m.s().team(Side::A).name, QStringLiteral("猛龙"));
        // Points and timeouts start at zero and are added up, so one comparison shows that neither
        // was changed by the clicks and keys above.
        QCOMPARE(m.s().team(Side::A).total + m.s().team(Side::A).timeouts, 0);
        clickOnConsole(c.startButton);
        QCOMPARE(c.startButton->caption(), QStringLiteral("暂停"));
        // The window's own question keeps the clock on the space bar and the horns on their keys.
        click(w->clearAllButton);
        QVERIFY(w->question());
        w->question()->activateWindow();
        // The key presses go to the window that has the focus, so the test waits until that is the
        // question.
        QTRY_COMPARE(QGuiApplication::focusWindow(), w->question()->windowHandle());
        // In a message box the space bar would normally press the button in focus. Here it stops
        // the clock, and the question must still be open, since answer() looks for it below.
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Space);
        QCOMPARE(c.startButton->caption(), QStringLiteral("开始"));
        m.player.played.clear();
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_F7);
        QCOMPARE(m.player.played, QStringList{"sound/nbaall01.wav"});
        answer(w, false);
        QCOMPARE(w->nameBoxes[0]->text(), QStringLiteral("改名"));
        click(w->saveButton);
        QTRY_VERIFY(!m.window());
        QCOMPARE(m.s().team(Side::A).player(0).name, QStringLiteral("改名"));
        // The same button and the same key that did nothing before now bring the sum to 2, so the
        // hold ended with the window and left nothing locked.
        clickOnConsole(c.pointButtons[8]);
        keyOnConsole(Qt::Key_G);
        QCOMPARE(m.s().team(Side::A).total + m.s().team(Side::A).timeouts, 2);
    }

    // The clock runs while the window is open, so a period's end can repaint the board and switch
    // the ends beneath it: the save still goes to the team the window was opened for.
    void saveBeneathARepaintOrASwitchOfEnds_data() {
        QTest::addColumn<bool>("switchEnds");
        QTest::newRow("repaint") << false;
        QTest::newRow("switch of ends") << true;
    }
    void saveBeneathARepaintOrASwitchOfEnds() {
        QFETCH(bool, switchEnds);
        Match m;
        // Taken before the window opens, so the comparison at the end is with the other team's
        // state before the edit.
        const QStringList otherTeam = [&] {
            QStringList out;
            for (const QString &n : namesOf(m.s().team(Side::B)))
                if (!n.isEmpty()) out << n;
            return out;
        }();
        const QPointer<RosterWindow> w = m.open(0);
        w->nameBoxes[0]->setText(QStringLiteral("改名"));
        // After the switch the team being edited stands on side B, so the save has to follow the
        // team and not the letter it was opened under. The repaint in the other case must not put
        // the board's old names into the window's boxes or the match.
        if (switchEnds)
            m.game().model.switchEnds();
        else
            m.game().board->showRoster(m.s(), Side::A), m.game().board->showRoster(m.s(), Side::B);
        click(w->saveButton);
        QTRY_VERIFY(!m.window());
        const auto edited = switchEnds ? namesOf(m.s().team(Side::B)) : namesOf(m.s().team(Side::A));
        const auto other = switchEnds ? namesOf(m.s().team(Side::A)) : namesOf(m.s().team(Side::B));
        QCOMPARE(edited[0], QStringLiteral("改名"));
        QCOMPARE(switchEnds ? m.s().team(Side::B).name : m.s().team(Side::A).name, QStringLiteral("猛龙"));
        QStringList otherNow;
        for (const QString &n : other)
            if (!n.isEmpty()) otherNow << n;
        // If the save had gone to the wrong side, the other team's list would have been
        // overwritten, even with the edited name in its right place.
        QCOMPARE(otherNow, otherTeam);
    }

    // During a substitution the rows' boxes are read-only: with the focus in one, the space bar
    // is the clock's, as anywhere outside a box that takes typing.
    void spaceStartsTheClockFromAReadOnlyRow() {
        Match m;
        const QPointer<RosterWindow> w = m.open(0, true);
        QVERIFY(w && w->numberBoxes[0]->isReadOnly());
        w->activateWindow();
        // A widget gets the keyboard focus once its window is active, so both are waited for
        // before the key is sent.
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->numberBoxes[0]->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->numberBoxes[0]));
        const QString number = w->numberBoxes[0]->text();
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Space);
        QCOMPARE(m.c().startButton->caption(), QStringLiteral("暂停"));
        // The space must not reach the box as text while it starts the clock.
        QCOMPARE(w->numberBoxes[0]->text(), number);
    }

    void focusReturnsHalfASecondAfterTheSave() {
        Match m;
        RosterWindow *w = m.open(1);
        click(w->saveButton);
        QVERIFY(m.game().focusTimer->isEnabled());
        m.c().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m.c()));
        // The focus is put elsewhere on purpose, so the timer has something to change. At 499 ms
        // the title box still has it; one millisecond more and it goes to the start button.
        m.c().titleBox->setFocus();
        m.time.advance(499);
        QCOMPARE(m.c().focusWidget(), m.c().titleBox);
        m.time.advance(1);
        QCOMPARE(m.c().focusWidget(), m.c().startButton);
    }

    void namesAndTitleTakeEffectAtEveryChange() {
        Match m;
        ConsoleWindow &c = m.c();
        c.nameBoxes[4]->clear();
        QTest::keyClicks(c.nameBoxes[4], "  Lions  ");
        // The box keeps the blanks as typed while the match gets the trimmed name. Trimming the
        // box at each key would swallow the blank between two words before the second one is
        // begun.
        QCOMPARE(c.nameBoxes[4]->text(), QStringLiteral("  Lions  "));
        QCOMPARE(m.s().team(Side::A).name, QStringLiteral("Lions"));
        QCOMPARE(m.board().teamNameLabels[0]->text(), QStringLiteral("Lions"));
        QCOMPARE(c.teamNameLabels[0]->text(), QStringLiteral("Lions"));
        c.nameBoxes[1]->clear();
        c.nameBoxes[1]->insert(QStringLiteral(" 李 ")); // as an input method commits it
        QCOMPARE(m.s().team(Side::B).coach, QStringLiteral("李"));
        QCOMPARE(m.board().officialLabels[1]->text(), QStringLiteral("主教练：李"));

        c.titleBox->clear();
        // Compared after each character, because the board has to follow the typing. After "Cup "
        // the blank is still there: unlike the names, the title is not trimmed.
        QString typed;
        for (const QChar ch : QStringLiteral("Cup 26")) {
            QTest::keyClicks(c.titleBox, QString(ch));
            typed += ch;
            QCOMPARE(m.board().titleLabel->text(), typed);
            QCOMPARE(m.s().title, typed);
        }
        // The limits hold for typing: 20 characters for a team name, 10 for a coach.
        c.nameBoxes[5]->clear();
        QTest::keyClicks(c.nameBoxes[5], QString(25, u'x'));
        QCOMPARE(c.nameBoxes[5]->text().size(), 20);
        QTest::keyClicks(c.nameBoxes[0], QString(15, u'y'));
        QCOMPARE(c.nameBoxes[0]->text().size(), 10);
        // A longer name written by the program shows whole.
        editMatch(m.game(), [](auto &x) { x.team(Side::B).name = QString(24, u'z'); });
        QCOMPARE(c.nameBoxes[5]->text(), QString(24, u'z'));
        QCOMPARE(m.s().team(Side::B).name, QString(24, u'z'));
    }

    void editModeCommitsRefereesPeriodAndLength_data() {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<int>("length");
        // 10 times 60 and 30 are 630. Seconds above 59 are simply added, 720 and 75 making 795.
        // With the seconds left empty the 9 minutes are not taken, and the length stays at 720
        // instead of 540.
        QTest::newRow("10:30") << "10" << "30" << 630;
        QTest::newRow("12 and 75") << "12" << "75" << 795;
        QTest::newRow("empty seconds") << "9" << "" << 720;
    }
    void editModeCommitsRefereesPeriodAndLength() {
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        QFETCH(int, length);
        Match m;
        ConsoleWindow &c = m.c();
        QVERIFY(!c.nameBoxes[2]->isEnabled() && !c.setupPeriodList->isEnabled() && !c.periodLengthBoxes[0]->isEnabled());
        // One button both opens the fields and commits them; its caption tells which of the two
        // the next click does.
        click(c.saveSetupButton);
        QCOMPARE(c.saveSetupButton->caption(), QStringLiteral("保存信息"));
        QVERIFY(c.nameBoxes[2]->isEnabled() && c.nameBoxes[3]->isEnabled() && c.setupPeriodList->isEnabled() &&
                c.periodLengthBoxes[0]->isEnabled() && c.periodLengthBoxes[1]->isEnabled());
        c.nameBoxes[2]->insert(QStringLiteral(" 张 "));
        c.nameBoxes[3]->insert(QStringLiteral("刘"));
        // Referees reach the board at the commit, not while they are typed, which sets them apart
        // from team names and coaches.
        QCOMPARE(m.board().officialLabels[2]->text(), QStringLiteral("主裁判："));
        c.periodLengthBoxes[0]->clear();
        QTest::keyClicks(c.periodLengthBoxes[0], minutes);
        c.periodLengthBoxes[1]->clear();
        QTest::keyClicks(c.periodLengthBoxes[1], seconds + "a.");
        QCOMPARE(c.periodLengthBoxes[1]->text(), seconds);
        // The list counts from 0 and the match counts periods from 1, so index 2 becomes period 3.
        c.setupPeriodList->setCurrentIndex(2);
        const QString before = m.s().team(Side::A).name;
        const QString clock = c.clock->text();
        click(c.saveSetupButton);
        QCOMPARE(c.saveSetupButton->caption(), QStringLiteral("编辑信息"));
        QVERIFY(!c.nameBoxes[2]->isEnabled() && !c.periodLengthBoxes[1]->isEnabled());
        QCOMPARE(m.s().referees[0], QStringLiteral("张"));
        QCOMPARE(m.board().officialLabels[2]->text(), QStringLiteral("主裁判：张"));
        QCOMPARE(m.board().officialLabels[3]->text(), QStringLiteral("副裁判：刘"));
        QCOMPARE(m.s().periodLength, qint16(length));
        QCOMPARE(m.game().model.match().period, qint16(3));
        QCOMPARE(c.periodList->currentText(), QStringLiteral("[第三节]"));
        QCOMPARE(m.board().boardTexts[6]->text(), QStringLiteral("[第三节]"));
        QCOMPARE(m.s().team(Side::A).name, before); // no switch of ends
        // The new length doesn't touch the time already on the clock.
        QCOMPARE(c.clock->text(), clock);
    }

    // The overtime's length sits beside the period length, locked with it, and is kept with the
    // display settings; an undo of the commit takes it back there too.
    void overtimeLengthBesideThePeriodLength() {
        // Held by pointer, because the test ends this application halfway and starts another on
        // its settings.
        std::unique_ptr<Match> m = std::make_unique<Match>();
        ConsoleWindow &c = m->c();
        QCOMPARE(c.overtimeLengthBoxes[0]->text(), QStringLiteral("5"));
        QCOMPARE(c.overtimeLengthBoxes[1]->text(), QStringLiteral("0"));
        QVERIFY(!c.overtimeLengthBoxes[0]->isEnabled() && !c.overtimeLengthBoxes[1]->isEnabled());
        // On the panel, clear of every other control.
        for (QWidget *box : {static_cast<QWidget *>(c.overtimeLengthBoxes[0]), static_cast<QWidget *>(c.overtimeLengthBoxes[1]),
                             static_cast<QWidget *>(c.overtimeLabel)}) {
            QVERIFY(c.setupPanel->rect().contains(box->geometry()));
            // The three overtime controls are left out of the comparison, since the label spans
            // the boxes. isVisibleTo asks whether a control would show on the panel, whichever tab
            // is in front at the moment.
            for (QWidget *other : c.setupPanel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                if (other != box && other != c.overtimeLabel && other != c.overtimeLengthBoxes[0] && other != c.overtimeLengthBoxes[1] &&
                    other->isVisibleTo(c.setupPanel))
                    QVERIFY2(!other->geometry().intersects(box->geometry()), qPrintable(other->objectName()));
        }
        QVERIFY(c.overtimeLabel->geometry().contains(c.overtimeLengthBoxes[0]->geometry().center().x(), c.overtimeLabel->geometry().center().y()));
        click(c.saveSetupButton);
        QVERIFY(c.overtimeLengthBoxes[0]->isEnabled() && c.overtimeLengthBoxes[1]->isEnabled());
        c.overtimeLengthBoxes[0]->clear();
        // The x is refused, so the boxes read 4 and 30: 4 times 60 and 30 make 270.
        QTest::keyClicks(c.overtimeLengthBoxes[0], "4x");
        c.overtimeLengthBoxes[1]->clear();
        QTest::keyClicks(c.overtimeLengthBoxes[1], "30");
        m->game().actions->setupSave();
        QVERIFY(!c.overtimeLengthBoxes[0]->isEnabled());
        QCOMPARE(m->s().overtimeLength, qint16(270));
        QVERIFY(m->lines("config/system.db").contains("delovertime=270"));
        // No length at all is not taken.
        click(c.saveSetupButton);
        c.overtimeLengthBoxes[0]->setText("0");
        c.overtimeLengthBoxes[1]->setText("0");
        m->game().actions->setupSave();
        QCOMPARE(m->s().overtimeLength, qint16(270));
        // Two saves were made, so two undos lead back to the 5:00 from the start, which is 300.
        // The boxes and the settings file have to follow the undo, not just the match.
        m->game().actions->undo();
        m->game().actions->undo();
        QCOMPARE(m->s().overtimeLength, qint16(300));
        QCOMPARE(c.overtimeLengthBoxes[0]->text(), QStringLiteral("5"));
        QVERIFY(m->lines("config/system.db").contains("delovertime=300"));
        m->game().actions->redo();
        QVERIFY(m->lines("config/system.db").contains("delovertime=270"));
        // The next start takes it back.
        const QString root = m->dir.path();
        // The folder must outlive the application, since the next start copies its settings from
        // there. From the reset on, the reference to the console is invalid and must not be used.
        m->dir.setAutoRemove(false);
        m.reset();
        AppFixture again({}, {}, false, [&](const QString &to) {
            QDir(to).mkpath("config");
            for (const char *file : {"config/system.db", "config/config.db"})
                QFile::copy(root + "/" + file, to + "/" + file);
        });
        // With the automatic removal switched off, the folder has to be deleted by hand once the
        // copies are made.
        QDir(root).removeRecursively();
        QCOMPARE(again.game().model.match().overtimeLength, qint16(270));
        QCOMPARE(again.consoleWindow().overtimeLengthBoxes[0]->text(), QStringLiteral("4"));
        QCOMPARE(again.consoleWindow().overtimeLengthBoxes[1]->text(), QStringLiteral("30"));
    }

    // The flag follows the focus, but it is also changed by switching tabs and by a change of the
    // title, so the steps depend on their order: each check starts from the state the one before
    // it left.
    void typingFlag() {
        Match m;
        ConsoleWindow &c = m.c();
        TypingFlag &flag = *m.game().typing;
        c.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&c));
        QVERIFY(flag.isSet()); // set as the console opens
        c.tabClick(1);
        QVERIFY(!flag.isSet());
        c.nameBoxes[0]->setFocus();
        QVERIFY(flag.isSet());
        c.startButton->setFocus();
        QVERIFY(!flag.isSet());
        c.titleBox->setText(QStringLiteral("x")); // a change of the title sets it too
        QVERIFY(flag.isSet());
        c.tabClick(0);
        QVERIFY(!flag.isSet());
        // A minute passes on the fixture's clock, which gives periodic work time to disturb the
        // flag.
        m.time.advance(60000); // the timer's ticks change nothing
        QVERIFY(!flag.isSet());
    }

    void setupPanelLooks() {
        Match m(QStringList{"ballzai1=张裁判", "ballzai2=刘裁判"});
        ConsoleWindow &c = m.c();
        QCOMPARE(c.nameBoxes[2]->text(), QStringLiteral("张裁判"));
        QCOMPARE(c.nameBoxes[3]->text(), QStringLiteral("刘裁判"));
        for (QLineEdit *box : c.nameBoxes)
            QVERIFY(box->hasFrame());
        QVERIFY(c.showRefereesBox->height() >= c.showRefereesBox->sizeHint().height());
        QCOMPARE(c.changeTimeButton->geometry(), vb::rect(1320, 660, 945, 285));
        QCOMPARE(c.substituteButtons[0]->geometry(), vb::rect(180, 210, 945, 435));
        QCOMPARE(c.substituteButtons[0]->backColor(), vb::kYellow);
        QCOMPARE(c.rosterButtons[1]->geometry(), vb::rect(5310, 510, 945, 315));

        // The boxes use the face put in for "宋体", not whatever the system picks for a family it
        // does not know: a face looked up before its substitute was set stays cached, and drew
        // the team names without their last character.
        const QStringList substitutes = QFont::substitutes(QStringLiteral("宋体"));
        // On a machine without a substitute for this family there is nothing to compare, and the
        // check is left out.
        if (!substitutes.isEmpty())
            QVERIFY2(substitutes.contains(QFontInfo(c.nameBoxes[4]->font()).family(), Qt::CaseInsensitive),
                     qPrintable(QFontInfo(c.nameBoxes[4]->font()).family()));
        // The team-name box draws its whole text: the ink reaches as far right as the centred
        // text does.
        c.nameBoxes[4]->setText(QStringLiteral("篮球社团A队"));
        const QImage img = c.nameBoxes[4]->grab().toImage();
        int right = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                // The text is recognised by its colour, strong green with little red, and the
                // rightmost such pixel is kept.
                if (qGreen(p) > 150 && qRed(p) < 100)
                    right = qMax(right, x);
            }
        const QFontMetrics fm(c.nameBoxes[4]->font());
        // The right end of a centred text is half the sum of box width and text width. With a box
        // of 200, a text of 120 and a last character of 20 it lies at 160, and the ink must reach
        // 150; a text drawn without its last character would stop near 140.
        const int textRight = (img.width() + fm.horizontalAdvance(c.nameBoxes[4]->text())) / 2;
        QVERIFY2(right >= textRight - fm.horizontalAdvance(QStringLiteral("队")) / 2,
                 qPrintable(QStringLiteral("%1 < %2").arg(right).arg(textRight)));
    }
};

// Makes the main function with a QApplication, which the widgets need. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestSetup)
#include "test_setup.moc"
