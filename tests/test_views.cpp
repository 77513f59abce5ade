// The console and the scoreboard painted from a match built here, and the operator's intents
// the console reports from its own controls.
#include "support/faketime.h"

#include "consolewindow.h"
#include "periodtext.h"
#include "scoreboardwindow.h"
#include "scoringwidgets.h"
#include "vb.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTranslator>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// Fills Match values by hand, paints them onto a real console and scoreboard with showMatch, and
// reads back the texts, colours, geometry and hidden states. The intent tests go the other way:
// they click and type on the console and read the signals it emits. No model stands between the
// two, so a press changes no Match, and a window shows what its last showMatch calls left there.
// The windows are rebuilt for every test and every data row. The metatype declarations let these
// enums serve as data columns and be held in a QVariant.
Q_DECLARE_METATYPE(ClockLook)
Q_DECLARE_METATYPE(ShotControl)
Q_DECLARE_METATYPE(Picker)
Q_DECLARE_METATYPE(Arrow)
Q_DECLARE_METATYPE(Side)
Q_DECLARE_METATYPE(controlmeaning::ShotButton)

namespace {

// Strict on all three channels, so a blended edge pixel does not count: (255, 0, 0) passes, while
// (255, 100, 0) fails because its green is not below 60.
bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
bool isGreen(QRgb c) { return qGreen(c) > 200 && qRed(c) < 60 && qBlue(c) < 60; }

// A side's slots, in order: a name, or nothing for an empty slot.
void fill(Team &team, const QStringList &names) {
    // Slot i gets number i + 4, so three names give 4, 5 and 6. An empty name still gets its
    // number, and slots beyond the list keep what they had. The list must not be longer than the
    // team's slots.
    for (int i = 0; i < names.size(); ++i) {
        team.player(i).number = qint16(i + 4);
        team.player(i).name = names[i];
    }
}

// Sets the twelve lowest bits at once, as a full repaint. An aspect given a higher bit would not
// be part of it.
constexpr Aspects kAll = Aspects::fromInt(0xFFF);

} // namespace

// QtTest runs the private slots as tests, apart from init, cleanup and those ending in _data. A
// _data slot fills the table for the test of the same name, which then runs once per row.
class TestViews : public QObject {
    Q_OBJECT

    FakeTimeSource m_time;
    // Both windows are declared after the time source the board is constructed with, so they are
    // destroyed before it even if cleanup has not released them.
    std::unique_ptr<ConsoleWindow> console;
    std::unique_ptr<ScoreboardWindow> board;

    // Draws the whole board area with its children and reads one pixel, so a widget lying over w
    // is seen as the audience would see it. The point is in w's own coordinates and w must be a
    // descendant of boardArea. It is used directly as an image position, which matches at a device
    // pixel ratio of 1.
    QRgb boardPixel(QWidget *w, QPoint at) {
        return board->boardArea->grab().toImage().pixel(w->mapTo(board->boardArea, at));
    }

private slots:
    // Runs before every test and every data row, so no row inherits texts or ticks from the one
    // before. The console is not shown here; that is why the tests ask isHidden(), which tells an
    // explicit hide even in a window never shown, where isVisible() would be false throughout.
    void init() {
        console = std::make_unique<ConsoleWindow>();
        board = std::make_unique<ScoreboardWindow>(m_time);
        board->show();
    }
    void cleanup() {
        console.reset();
        board.reset();
    }

    void figures() {
        // The two sides get different figures throughout, so a figure painted on the wrong side
        // fails the comparison.
        Match m;
        m.teams[0].total = 57;
        m.teams[1].total = 3;
        m.teams[0].latestPoints = 2;
        m.teams[1].latestPoints = 3;
        m.teams[0].timeouts = 1;
        m.teams[1].timeouts = 4;
        m.teams[0].teamFouls = 5;
        m.teams[1].teamFouls = 0;
        m.title = QStringLiteral("决赛");
        m.referees = {QStringLiteral("王"), QStringLiteral("李")};
        m.teams[0].name = QStringLiteral("红队");
        m.teams[1].name = QStringLiteral("蓝队");
        console->showMatch(m, kAll);
        board->showMatch(m, kAll);
        QCOMPARE(console->totalBoxes[0]->text(), QStringLiteral("57"));
        QCOMPARE(console->totalBoxes[1]->text(), QStringLiteral("3"));
        QCOMPARE(console->latestPointsLabels[0]->text(), QStringLiteral("2"));
        QCOMPARE(console->latestPointsLabels[1]->text(), QStringLiteral("3"));
        QCOMPARE(console->timeoutCounts[1]->text(), QStringLiteral("4"));
        QCOMPARE(console->teamFoulCounts[0]->text(), QStringLiteral("5"));
        QCOMPARE(board->totalLabels[0]->caption(), QStringLiteral("57"));
        QCOMPARE(board->totalLabels[1]->caption(), QStringLiteral("3"));
        // In boardTexts, entries 2 and 3 are the timeouts of sides A and B, and 4 and 5 their team
        // fouls.
        QCOMPARE(board->boardTexts[2]->caption(), QStringLiteral("1"));
        QCOMPARE(board->boardTexts[3]->caption(), QStringLiteral("4"));
        QCOMPARE(board->boardTexts[4]->caption(), QStringLiteral("5"));
        QCOMPARE(board->boardTexts[5]->caption(), QStringLiteral("0"));
        QCOMPARE(console->titleBox->text(), QStringLiteral("决赛"));
        QCOMPARE(board->titleLabel->caption(), QStringLiteral("决赛"));
        // Entries 2 and 3 of officialLabels carry the referees with their role written in front; 0
        // and 1 are the coaches.
        QCOMPARE(board->officialLabels[2]->caption(), QStringLiteral("主裁判：王"));
        QCOMPARE(board->officialLabels[3]->caption(), QStringLiteral("副裁判：李"));
        // nameBoxes runs in pairs: 0 and 1 the coaches, 2 and 3 the referees, 4 and 5 the team
        // names. The console box holds the bare name, without the role the board adds.
        QCOMPARE(console->nameBoxes[2]->text(), QStringLiteral("王"));
        QCOMPARE(board->teamNameLabels[1]->caption(), QStringLiteral("蓝队"));
        QCOMPARE(console->teamNameLabels[0]->text(), QStringLiteral("红队"));
        QCOMPARE(console->nameBoxes[4]->text(), QStringLiteral("红队"));

        // Only the aspects given are painted.
        m.teams[0].total = 60;
        m.teams[0].timeouts = 2;
        // The match now holds a total of 60 and 2 timeouts, but only the timeouts are named. The
        // totals must still read 57: the aspects passed decide what is painted, and a changed
        // value alone does not.
        console->showMatch(m, Aspect::Timeouts);
        board->showMatch(m, Aspect::Timeouts);
        QCOMPARE(console->totalBoxes[0]->text(), QStringLiteral("57"));
        QCOMPARE(board->totalLabels[0]->caption(), QStringLiteral("57"));
        QCOMPARE(console->timeoutCounts[0]->text(), QStringLiteral("2"));
        QCOMPARE(board->boardTexts[2]->caption(), QStringLiteral("2"));
    }

    // A box being typed in is not written over: its text stays, untrimmed, cursor and all; a
    // referee's box being edited stays while other names change.
    void setupBoxesBeingTyped() {
        Match m;
        // A first paint with empty names gives the console a state to compare the later ones with.
        console->showMatch(m, kAll);
        // The trailing space is the point: trimmed, the box equals the name about to be painted,
        // so it counts as already right. Writing the trimmed name would swallow a space typed
        // between two words.
        console->nameBoxes[4]->setText(QStringLiteral("红队 "));
        // setText() on a line edit moves the cursor to the end, so a cursor still at 1 after the
        // paint shows that the box was not rewritten, even with the same text.
        console->nameBoxes[4]->setCursorPosition(1);
        // This text differs from the match's referee, which is still empty. It survives because
        // the referee has not changed since the last paint, not because the two agree.
        console->nameBoxes[2]->setText(QStringLiteral("未保存"));
        m.teams[0].name = QStringLiteral("红队");
        console->showMatch(m, Aspect::Names);
        QCOMPARE(console->nameBoxes[4]->text(), QStringLiteral("红队 "));
        QCOMPARE(console->nameBoxes[4]->cursorPosition(), 1);
        QCOMPARE(console->nameBoxes[2]->text(), QStringLiteral("未保存"));
        QCOMPARE(console->teamNameLabels[0]->text(), QStringLiteral("红队"));
        // Referees that change (an undo of the set-up's save) are written.
        m.referees[0] = QStringLiteral("王");
        // The referee went from empty to a name between two paints, so this time the unsaved text
        // gives way.
        console->showMatch(m, Aspect::Names);
        QCOMPARE(console->nameBoxes[2]->text(), QStringLiteral("王"));
    }

    void gameClock_data() {
        QTest::addColumn<int>("tenths");
        QTest::addColumn<ClockLook>("consoleLook");
        QTest::addColumn<ClockLook>("boardLook");
        QTest::addColumn<bool>("pauseOffered");
        QTest::addColumn<bool>("periodOver");
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("consoleColour");
        QTest::addColumn<quint32>("startBack");
        QTest::addColumn<quint32>("boardColour");
        // 7200 tenths are 720 seconds, shown as 12:00. Before the first start the two windows
        // differ in colour for the same look: yellow on the console, red on the board.
        QTest::newRow("set up") << 7200 << ClockLook::SetUp << ClockLook::SetUp << false << false
                                << "12:00" << vb::kYellow << vb::kRed << vb::kRed;
        // Below a minute the text changes to seconds and tenths: 599 is 59.9, while 650 in the
        // next row is 65 seconds and reads 01:05.
        QTest::newRow("running") << 599 << ClockLook::Running << ClockLook::Running << true << false
                                 << "59.9" << vb::kGreen << vb::kGreen << vb::kGreen;
        QTest::newRow("stopped") << 650 << ClockLook::Stopped << ClockLook::Stopped << false << false
                                 << "01:05" << vb::kRed << vb::kRed << vb::kRed;
        // The looks are held separately for each window. At zero the board has turned to its
        // stopped red while the console is still green and still offers the pause.
        QTest::newRow("run out") << 0 << ClockLook::Running << ClockLook::Stopped << true << true
                                 << "0.0" << vb::kGreen << vb::kGreen << vb::kRed;
    }
    void gameClock() {
        QFETCH(int, tenths);
        QFETCH(ClockLook, consoleLook);
        QFETCH(ClockLook, boardLook);
        QFETCH(bool, pauseOffered);
        QFETCH(bool, periodOver);
        Match m;
        GameClock &g = m.gameClock;
        g.tenths = tenths;
        g.consoleLook = consoleLook;
        g.boardLook = boardLook;
        // In these rows the clock runs exactly when the pause is offered, so one column sets both
        // fields.
        g.pauseOffered = g.running = pauseOffered;
        g.periodOver = periodOver;
        console->showMatch(m, Aspect::Clock);
        board->showMatch(m, Aspect::Clock);
        // QTEST compares with the named column of the current row, so one "text" column checks
        // both windows and needs no QFETCH.
        QTEST(console->clock->text(), "text");
        QTEST(board->clock->caption(), "text");
        QTEST(vb::foreColor(console->clock), "consoleColour");
        QTEST(console->startButton->backColor(), "startBack");
        QTEST(vb::foreColor(board->clock), "boardColour");
        QCOMPARE(console->startButton->caption(), pauseOffered ? QStringLiteral("暂停") : QStringLiteral("开始"));
        // While the pause is offered these four are locked, among them columnButtons[3], which
        // leaves the program. columnButtons[0] stays usable in every row, as checked after the
        // loop.
        for (PushButton *b : {console->hornButtons[3], console->columnButtons[1], console->columnButtons[2],
                              console->columnButtons[3]})
            QCOMPARE(b->isEnabled(), !pauseOffered);
        QVERIFY(console->columnButtons[0]->isEnabled());
        // The frame lines, as the audience sees them.
        const QPoint onLine(10, board->headerLine->height() / 2);
        // Grabbed from the painted board rather than asked of the widget, so the line must really
        // be drawn in that colour and not be covered at this point.
        const QRgb line = boardPixel(board->headerLine, onLine);
        QVERIFY2(periodOver ? isRed(line) : isGreen(line), qPrintable(QString::number(line, 16)));
        // And green again once the next period is set up.
        g.periodOver = false;
        // Nothing but periodOver has changed, so the clock aspect alone must be enough to bring
        // the green back.
        board->showMatch(m, Aspect::Clock);
        QVERIFY(isGreen(boardPixel(board->headerLine, onLine)));
    }

    void shotClock_data() {
        QTest::addColumn<bool>("inPlay");
        QTest::addColumn<int>("consoleShows");
        QTest::addColumn<int>("boardShows");
        QTest::addColumn<int>("gameTime"); // copied onto the console, or -1
        QTest::addColumn<ShotControl>("offered");
        QTest::addColumn<ClockLook>("look");
        QTest::addColumn<QString>("consoleText");
        QTest::addColumn<QString>("boardText");
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<bool>("startShows");
        QTest::addColumn<bool>("pauseShows");
        // With both controls offered, Start and Pause show together; the other rows show one of
        // the two.
        QTest::newRow("fresh") << true << 24 << 24 << -1 << ShotControl::Both << ClockLook::Stopped
                               << "24" << "24" << vb::kRed << true << true;
        QTest::newRow("running") << true << 17 << 17 << -1 << ShotControl::Pause << ClockLook::Running
                                 << "17" << "17" << vb::kGreen << false << true;
        // The console and the board each have their own figure, so after a correction the console
        // can read 18 while the board keeps 17.
        QTest::newRow("corrected") << true << 18 << 17 << -1 << ShotControl::Start << ClockLook::Stopped
                                   << "18" << "17" << vb::kRed << true << false;
        // Out of play the stored 12 is not shown at all: the console reads 0 and the board is
        // blank.
        QTest::newRow("out of play") << false << 12 << 12 << -1 << ShotControl::Start << ClockLook::Stopped
                                     << "0" << "" << vb::kRed << true << false;
        // The copied game time is in tenths, so 87 reads 8.7. It replaces the console's 0, and the
        // board stays blank.
        QTest::newRow("game time copied") << false << 12 << 12 << 87 << ShotControl::Start
                                          << ClockLook::Stopped << "8.7" << "" << vb::kRed << true << false;
    }
    void shotClock() {
        QFETCH(bool, inPlay);
        QFETCH(int, consoleShows);
        QFETCH(int, boardShows);
        QFETCH(int, gameTime);
        QFETCH(ShotControl, offered);
        QFETCH(ClockLook, look);
        Match m;
        ShotClock &shot = m.shotClock;
        shot.enabled = true;
        shot.inPlay = inPlay;
        shot.consoleShows = qint16(consoleShows);
        shot.boardShows = qint16(boardShows);
        // The -1 in the table means no copied time; the field then keeps the value a new Match
        // gives it.
        if (gameTime >= 0) shot.consoleShowsGameTime = gameTime;
        shot.offered = offered;
        shot.look = look;
        // Attached before the paint. Painting ticks the switch, and that must not be reported as
        // if the operator had done it, so the count is expected to stay 0.
        QSignalSpy switched(console.get(), &ConsoleWindow::shotClockSwitched);
        console->showMatch(m, Aspect::ShotClock);
        board->showMatch(m, Aspect::ShotClock);
        QTEST(console->shotClock->text(), "consoleText");
        QTEST(board->shotClock->caption(), "boardText");
        QTEST(vb::foreColor(console->shotClock), "colour");
        QTEST(vb::foreColor(board->shotClock), "colour");
        using controlmeaning::ShotButton;
        QTEST(!console->shotClockButtons[int(ShotButton::Start)]->isHidden(), "startShows");
        QTEST(!console->shotClockButtons[int(ShotButton::Pause)]->isHidden(), "pauseShows");
        QVERIFY(console->shotClockSwitch->isChecked());
        QCOMPARE(switched.count(), 0);
        // The switch is locked when Pause is the only control offered, and free when Start or both
        // are.
        QCOMPARE(console->shotClockSwitch->isEnabled(), offered != ShotControl::Pause);
        QCOMPARE(console->shotClockButtonFrame->isEnabled(), inPlay);
        // isEnabled() is also false when a parent is disabled, so this holds whether the buttons
        // are disabled one by one or through their frame.
        for (PushButton *b : console->shotClockButtons)
            QCOMPARE(b->isEnabled(), inPlay);
    }

    void picker_data() {
        QTest::addColumn<Picker>("mode");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("caption");
        QTest::newRow("points A") << Picker::Points << 0 << "号码-得分";
        QTest::newRow("foul B") << Picker::Foul << 1 << "号码-犯规";
        QTest::newRow("closed A") << Picker::Closed << 0 << "";
    }
    void picker() {
        QFETCH(Picker, mode);
        QFETCH(int, side);
        Match m;
        Team &team = m.teams[std::size_t(side)];
        fill(team, {QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")});
        // Overwrites the 6 that fill gave this slot, so the captions expected below are 04, 05 and
        // 23.
        team.player(2).number = 23;
        // Every row opens the picker first and ticks an option. Without this the "closed" row
        // would have no frame to close and no choice to clear.
        m.pickers[std::size_t(side)] = Picker::Points;
        console->showMatch(m, Aspect::Picker);
        console->picker(side)->options[1]->setChecked(true);
        // The spy starts after the first paint and sees only the second, which unticks the box. A
        // signal here would mean a paint passing for an operator's click.
        QSignalSpy toggled(console.get(), &ConsoleWindow::scoreByNumberToggled);
        m.scoreByNumber[std::size_t(side)] = false;
        m.pickers[std::size_t(side)] = mode;
        console->showMatch(m, Aspect::Picker);
        QCOMPARE(console->scoreByNumber[side]->isChecked(), false);
        QCOMPARE(toggled.count(), 0);
        PickerFrame *frame = console->picker(side);
        PushButton *shotButton = console->shotClockButtons[side];
        if (mode == Picker::Closed) {
            QVERIFY(frame->isHidden());
            // The shot clock button on the picker's side makes room for it: it stands at 90 with
            // the frame closed and at 230 with it open, in the units vb::px converts.
            QCOMPARE(shotButton->y(), vb::px(90));
            QVERIFY(!frame->options[1]->isChecked());
            return;
        }
        QVERIFY(!frame->isHidden());
        QTEST(frame->caption(), "caption");
        QCOMPARE(shotButton->y(), vb::px(230));
        QCOMPARE(frame->geometry(), vb::rect(side == 0 ? 0 : 4110, 480, 3165, 2025));
        const QStringList shown = {QStringLiteral("04 甲"), QStringLiteral("05 乙"), QStringLiteral("23 丙")};
        for (int i = 0; i < kPlayerSlots; ++i) {
            // Three slots have names, so options 0 to 2 show and the rest are hidden with their
            // text emptied.
            QCOMPARE(!frame->options[i]->isHidden(), i < 3);
            QCOMPARE(frame->options[i]->text(), i < 3 ? shown[i] : QString());
        }
        // Only this side's picker was set in the match, so the other frame must not have opened
        // with it.
        QVERIFY(console->picker(1 - side)->isHidden());
    }

    void arrow_data() {
        QTest::addColumn<Arrow>("arrow");
        QTest::newRow("none") << Arrow::None;
        QTest::newRow("toward A") << Arrow::TowardA;
        QTest::newRow("toward B") << Arrow::TowardB;
    }
    void arrow() {
        QFETCH(Arrow, arrow);
        Match m;
        m.arrow = arrow;
        console->showMatch(m, Aspect::Arrow);
        board->showMatch(m, Aspect::Arrow);
        const std::array<QLabel *, 2> labels{console->arrowLabelA, console->arrowLabelB};
        for (Side side : kSides) {
            // With Arrow::None this is false for both sides, so that row expects both labels
            // unlit.
            const bool lit = arrow == arrowToward(side);
            QLabel *label = labels[index(side)];
            QCOMPARE(vb::foreColor(label), lit ? vb::kWhite : vb::kBlack);
            QCOMPARE(vb::backColor(label), lit ? vb::kRed : vb::kWhite);
            // versusLabels[0] is the "VS" between the names, so the arrows start at index 1. The
            // board hides an unlit arrow, where the console keeps it and changes its colours.
            QCOMPARE(!board->versusLabels[1 + index(side)]->isHidden(), lit);
        }
    }

    void periods_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("items"); // on each list
        // The list holds the four periods and one overtime beyond the current one: max(number, 4)
        // + 1, which gives 5 items for 2, 6 for 5 and 8 for 7.
        QTest::newRow("second period") << 2 << "[第二节]" << 5;
        QTest::newRow("first overtime") << 5 << "[加时]" << 6;
        QTest::newRow("third overtime") << 7 << "[加时3]" << 8;
    }
    void periods() {
        QFETCH(int, number);
        Match m;
        // The table numbers periods and overtimes in one run, the match keeps them apart: 2
        // becomes period 2 with no overtime, 7 becomes period 4 with overtime 3.
        m.period = qint16(qMin(number, 4));
        m.overtime = qint16(qMax(0, number - 4));
        // Painting may add entries and move the selection, yet neither list may emit an index
        // change, which would look like a choice made by the operator.
        QSignalSpy clockList(console->periodList, &QComboBox::currentIndexChanged);
        QSignalSpy setupList(console->setupPeriodList, &QComboBox::currentIndexChanged);
        console->showMatch(m, Aspect::Period);
        board->showMatch(m, Aspect::Period);
        QTEST(board->boardTexts[6]->caption(), "text");
        for (QComboBox *list : {console->periodList, console->setupPeriodList}) {
            QTEST(list->currentText(), "text");
            QTEST(list->count(), "items");
        }
        QCOMPARE(clockList.count(), 0);
        QCOMPARE(setupList.count(), 0);
        // Back to the first period: the overtimes offered stay offered.
        m.period = 1;
        m.overtime = 0;
        console->showMatch(m, Aspect::Period);
        // The row with 7 still expects 8 items here, although a console painted for the first time
        // at period 1 would need fewer. The list grows and does not shrink when play goes back.
        QTEST(console->periodList->count(), "items");
        QCOMPARE(console->periodList->currentText(), QStringLiteral("[第一节]"));
    }

    // A change of language re-texts both period lists in the new language, the period in play
    // still chosen, and every period's name fits its list beside the arrow.
    void periodListsFollowTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("Chinese") << "zh";
        QTest::newRow("English") << "en";
    }
    void periodListsFollowTheLanguage() {
        QFETCH(QString, language);
        Match m;
        // Period 4 with overtime 3 is entry 7 of the lists, which then have 8 entries with the
        // next overtime.
        m.period = 4;
        m.overtime = 3;
        console->showMatch(m, Aspect::Period);
        QTranslator english;
        QVERIFY(english.load(QStringLiteral("hooptally_en.qm"), QStringLiteral(BUILT_PROGRAM_DIR "/translations")));
        if (language == "en") QCoreApplication::installTranslator(&english);
        // A failed comparison returns from the test at once, so the removal sits in a guard;
        // otherwise a failure would leave English on for the tests that follow. The guard is
        // declared after the translator and therefore runs before the translator is destroyed.
        const auto restore = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
        // The console sees the change as the application's language change reaches it.
        QEvent change(QEvent::LanguageChange);
        // Sent by hand, so the Chinese row, which installs no translator, goes through the same
        // rebuilding of the lists as the English one.
        QCoreApplication::sendEvent(console.get(), &change);
        for (QComboBox *list : {console->periodList, console->setupPeriodList}) {
            QCOMPARE(list->count(), 8);
            for (int i = 0; i < list->count(); ++i) {
                // An entry's data is its number in the run, counted from 1. It does not depend on
                // the language, so the selection can be checked as 7 whatever the text says.
                QCOMPARE(list->itemData(i).toInt(), i + 1);
                QCOMPARE(list->itemText(i), periodtext::listed(i + 1));
            }
            QCOMPARE(list->currentData().toInt(), 7);
            QStyleOptionComboBox option;
            option.initFrom(list);
            // The style tells how much of the list is left for text once the arrow has its place;
            // the whole widget's width would let a clipped name pass.
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            for (int i = 0; i < list->count(); ++i)
                QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(i)) <= field.width(),
                         qPrintable(QStringLiteral("%1 %2 in %3").arg(list->objectName(), list->itemText(i)).arg(field.width())));
        }
        QCOMPARE(console->periodList->currentText(), language == "en" ? QStringLiteral("OT 3") : QStringLiteral("[加时3]"));
    }

    // The filled slots are packed into the rows from the top; the marks light up to five.
    void rows() {
        Match m;
        // Slot 1 is empty, so the player in slot 2 moves up to row 1 of the board, keeping the
        // number 6 from his slot.
        fill(m.teams[0], {QStringLiteral("甲"), QString(), QStringLiteral("丙")});
        m.teams[0].player(0).points = 12;
        m.teams[0].player(2).points = 7;
        // Six fouls against five marks: the whole row lights and the sixth has nowhere to show.
        m.teams[0].player(2).fouls = 6;
        m.teams[0].player(0).fouls = 2;
        board->showMatch(m, kAll);
        QCOMPARE(board->numberLabelsA[0]->caption(), QStringLiteral("04"));
        QCOMPARE(board->nameLabelsA[1]->caption(), QStringLiteral("丙"));
        QCOMPARE(board->numberLabelsA[1]->caption(), QStringLiteral("06"));
        QCOMPARE(board->pointsLabelsA[1]->caption(), QStringLiteral("7"));
        for (int row = 0; row < kRosterSlots; ++row) {
            QCOMPARE(!board->nameLabelsA[row]->isHidden(), row < 2);
            QCOMPARE(!board->pointsLabelsA[row]->isHidden(), row < 2);
            QCOMPARE(!board->nameLabelsB[row]->isHidden(), false);
            for (int k = 0; k < kFoulMarks; ++k) {
                QCOMPARE(!board->marksA[row][k]->isHidden(), row < 2);
                // Row 0 has two fouls, so marks 0 and 1 light; row 1 has all of them lit. Marks in
                // the hidden rows below must be dark too, not merely hidden.
                QCOMPARE(board->marksA[row][k]->lit(), (row == 0 && k < 2) || row == 1);
            }
        }
        // Marks 1 and 2 of the first row lie on either side of its foul count. The second is dark
        // now and must turn red once a third foul is painted.
        FoulMark *lit = board->marksA[0][1], *dark = board->marksA[0][2];
        QVERIFY(isRed(boardPixel(lit, lit->rect().center())));
        QVERIFY(!isRed(boardPixel(dark, dark->rect().center())));

        // A foul and points repaint the rows without a roster change.
        m.teams[0].player(0).fouls = 3;
        m.teams[0].player(0).points = 14;
        board->showMatch(m, Aspect::Fouls | Aspect::Score);
        QVERIFY(board->marksA[0][2]->lit());
        QVERIFY(isRed(boardPixel(dark, dark->rect().center())));
        QCOMPARE(board->pointsLabelsA[0]->caption(), QStringLiteral("14"));

        // Emptied slots hide their rows again, marks dark.
        m.teams[0].player(2).name.clear();
        // Only the name is cleared; the slot still holds 6 fouls and 7 points. An empty name is
        // enough to empty the row, and its marks must go dark despite the fouls.
        board->showMatch(m, Aspect::Roster);
        QVERIFY(board->nameLabelsA[1]->isHidden());
        QVERIFY(board->marksA[1][0]->isHidden());
        QVERIFY(!board->marksA[1][0]->lit());
    }

    // A side's roster repainted writes its coach with an ASCII colon; a coach changed by name
    // alone gets the full-width one, and a name change leaves the other side's label alone.
    void coachColon() {
        Match m;
        m.teams[0].coach = QStringLiteral("张");
        m.teams[1].coach = QStringLiteral("赵");
        board->showMatch(m, kAll);
        // The full paint covers names as well as rosters, and the ASCII colon is the one that
        // stays.
        QCOMPARE(board->officialLabels[0]->caption(), QStringLiteral("主教练:张"));
        QCOMPARE(board->officialLabels[1]->caption(), QStringLiteral("主教练:赵"));

        m.teams[1].coach = QStringLiteral("钱");
        board->showMatch(m, Aspect::Names);
        // Only side B's coach changed. Had the names aspect rewritten both labels, side A would
        // have the full-width colon by now.
        QCOMPARE(board->officialLabels[0]->caption(), QStringLiteral("主教练:张"));
        QCOMPARE(board->officialLabels[1]->caption(), QStringLiteral("主教练：钱"));

        // A roster save of side A: only side A is repainted.
        fill(m.teams[0], {QStringLiteral("甲")});
        m.teams[0].coach = QStringLiteral("孙");
        board->showMatch(m, Aspect::Roster | Aspect::Names);
        QCOMPARE(board->officialLabels[0]->caption(), QStringLiteral("主教练:孙"));
        // Both aspects are given, but side B's players and coach are as last painted, so its
        // full-width colon stays. The colon thus shows which sides were repainted.
        QCOMPARE(board->officialLabels[1]->caption(), QStringLiteral("主教练：钱"));

        // Told of a roster change it cannot see, the board repaints both sides.
        board->showMatch(m, Aspect::Roster);
        QCOMPARE(board->officialLabels[1]->caption(), QStringLiteral("主教练:钱"));
    }

    void intents() {
        console->show();
        console->bringToFront(console->matchPanel);
        Match m;
        fill(m.teams[1], {QStringLiteral("甲"), QStringLiteral("乙")});
        // An open picker on side B is needed for the pick and the cancel pressed further down; the
        // two names make its option 1 available.
        m.pickers[1] = Picker::Foul;
        console->showMatch(m, kAll);
        using controlmeaning::ShotButton;
        QSignalSpy points(console.get(), &ConsoleWindow::pointsPressed);
        QSignalSpy total(console.get(), &ConsoleWindow::totalCorrected);
        QSignalSpy pick(console.get(), &ConsoleWindow::pickPressed);
        QSignalSpy cancel(console.get(), &ConsoleWindow::pickCancelled);
        QSignalSpy foul(console.get(), &ConsoleWindow::foulPressed);
        QSignalSpy teamFouls(console.get(), &ConsoleWindow::teamFoulsCorrected);
        QSignalSpy timeout(console.get(), &ConsoleWindow::timeoutPressed);
        QSignalSpy takeBack(console.get(), &ConsoleWindow::timeoutTakenBack);
        QSignalSpy arrow(console.get(), &ConsoleWindow::arrowPressed);
        QSignalSpy ends(console.get(), &ConsoleWindow::switchEndsPressed);
        QSignalSpy start(console.get(), &ConsoleWindow::startPausePressed);
        QSignalSpy shot(console.get(), &ConsoleWindow::shotClockPressed);
        QSignalSpy period(console.get(), &ConsoleWindow::periodPicked);
        QSignalSpy byNumber(console.get(), &ConsoleWindow::scoreByNumberToggled);
        QSignalSpy shotSwitch(console.get(), &ConsoleWindow::shotClockSwitched);
        const auto click = [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); };
        // A tick box is pressed 6 pixels from its left edge, on the box itself. The middle of the
        // widget may lie beyond the part that reacts when the text is short.
        const auto clickBox = [](QWidget *w) {
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
        };
        // Takes the newest report out of the spy, so a press reported once leaves it empty, which
        // the loop at the end relies on. With no report it returns an empty list, so the
        // comparison fails instead of takeLast() being called on an empty spy.
        const auto last = [](QSignalSpy &spy) { return spy.isEmpty() ? QVariantList() : spy.takeLast(); };
        const auto side = [](Side s) { return QVariant::fromValue(s); };

        click(console->pointButtons[1]);
        QCOMPARE(last(points), (QVariantList{side(Side::A), 2}));
        click(console->pointButtons[5]);
        QCOMPARE(last(points), (QVariantList{side(Side::B), 3}));
        // The buttons from here change a total by one and report it as a correction, with a sign,
        // not as points scored.
        click(console->pointButtons[6]);
        QCOMPARE(last(total), (QVariantList{side(Side::B), -1}));
        click(console->pointButtons[8]);
        QCOMPARE(last(total), (QVariantList{side(Side::A), 1}));
        // What is reported is the slot, counted from 0, and not the player's number: slot 1 here
        // holds number 5.
        click(console->pickerOptionsB[1]);
        QCOMPARE(last(pick), (QVariantList{side(Side::B), 1}));
        click(console->pickerCancelButtons[1]);
        QCOMPARE(last(cancel), (QVariantList{side(Side::B)}));
        click(console->foulButtons[0]);
        QCOMPARE(last(foul), (QVariantList{side(Side::A)}));
        click(console->correctionButtons[2]);
        QCOMPARE(last(teamFouls), (QVariantList{side(Side::B), -1}));
        click(console->correctionButtons[0]);
        QCOMPARE(last(teamFouls), (QVariantList{side(Side::A), 1}));
        click(console->timeoutButtons[1]);
        QCOMPARE(last(timeout), (QVariantList{side(Side::B)}));
        click(console->correctionButtons[4]);
        QCOMPARE(last(takeBack), (QVariantList{side(Side::A)}));
        click(console->arrowLabelB);
        QCOMPARE(last(arrow), (QVariantList{side(Side::B)}));
        click(console->switchEndsButton);
        // This signal and startPausePressed carry no arguments to compare, so they are counted
        // directly and left out of the loop at the end.
        QCOMPARE(ends.count(), 1);
        click(console->startButton);
        QCOMPARE(start.count(), 1);
        click(console->shotClockButtons[0]);
        QCOMPARE(last(shot), (QVariantList{QVariant::fromValue(ShotButton::Reset14)}));
        click(console->shotClockButtons[5]);
        QCOMPARE(last(shot), (QVariantList{QVariant::fromValue(ShotButton::Pause)}));
        // The list stands at the first period, so one step down reports 2: the period's number,
        // not the list index.
        QTest::keyClick(console->periodList, Qt::Key_Down);
        QCOMPARE(last(period), (QVariantList{2}));
        // The match was painted with this box ticked, so the click unticks it and reports false;
        // the shot clock switch below starts unticked and reports true.
        clickBox(console->scoreByNumber[1]);
        QCOMPARE(last(byNumber), (QVariantList{side(Side::B), false}));
        clickBox(console->shotClockSwitch);
        QCOMPARE(last(shotSwitch), (QVariantList{true}));
        // Every press was reported once and as nothing else.
        for (QSignalSpy *spy : {&points, &total, &pick, &cancel, &foul, &teamFouls, &timeout, &takeBack,
                                &arrow, &shot, &period, &byNumber, &shotSwitch})
            QCOMPARE(spy->count(), 0);
    }

    // The set-up boxes report what is typed without any part behind them: the title as it
    // stands, coaches and team names trimmed, each for its side.
    void setupIntents() {
        console->show();
        QSignalSpy title(console.get(), &ConsoleWindow::titleTyped);
        QSignalSpy coach(console.get(), &ConsoleWindow::coachTyped);
        QSignalSpy team(console.get(), &ConsoleWindow::teamNameTyped);
        // Types one character at a time into an emptied box. The box reports while the text is
        // still growing, so the tests compare the last report and not the number of them.
        const auto type = [](QLineEdit *box, const QString &text) {
            box->clear();
            QTest::keyClicks(box, text);
        };
        type(console->titleBox, QStringLiteral(" Cup "));
        QCOMPARE(title.last(), (QVariantList{QStringLiteral(" Cup ")}));
        type(console->nameBoxes[1], QStringLiteral(" Wang "));
        QCOMPARE(coach.last(), (QVariantList{QVariant::fromValue(Side::B), QStringLiteral("Wang")}));
        type(console->nameBoxes[4], QStringLiteral("East "));
        QCOMPARE(team.last(), (QVariantList{QVariant::fromValue(Side::A), QStringLiteral("East")}));
        // The referees are taken only by "保存信息".
        const int coaches = coach.count(), teams = team.count();
        // The referee boxes are disabled until editing starts and would ignore the keys, and the
        // unchanged counts below would then prove nothing.
        console->showSetupEditing(true);
        type(console->nameBoxes[2], QStringLiteral("Zhao"));
        QCOMPARE(coach.count(), coaches);
        QCOMPARE(team.count(), teams);
    }

    void enteredSetup_data() {
        QTest::addColumn<QStringList>("lengthBoxes"); // period minutes, seconds; overtime's
        QTest::addColumn<int>("periodLength");        // -1: left as it was
        QTest::addColumn<int>("overtimeLength");
        // 10 minutes 30 seconds make 630, and 5 minutes 0 seconds make 300.
        QTest::newRow("both") << QStringList{"10", "30", "5", "0"} << 630 << 300;
        // Zero typed in both boxes is a length of 0, which differs from no length at all.
        QTest::newRow("seconds only") << QStringList{"0", "45", "0", "0"} << 45 << 0;
        // One empty box voids its pair, whichever of the two it is: neither 30 seconds without
        // minutes nor 4 minutes without seconds gives a length.
        QTest::newRow("an empty box") << QStringList{"", "30", "4", ""} << -1 << -1;
    }
    // "编辑信息" opens the referees, the period and the lengths; "保存信息" locks them and the
    // console hands over what they hold.
    void enteredSetup() {
        QFETCH(QStringList, lengthBoxes);
        QFETCH(int, periodLength);
        QFETCH(int, overtimeLength);
        console->show();
        // The same seven widgets are checked before, during and after editing, so one that is left
        // open or stays locked is found.
        const QList<QWidget *> locked = {console->nameBoxes[2], console->nameBoxes[3], console->setupPeriodList,
                                         console->periodLengthBoxes[0], console->periodLengthBoxes[1],
                                         console->overtimeLengthBoxes[0], console->overtimeLengthBoxes[1]};
        for (QWidget *w : locked) QVERIFY(!w->isEnabled());
        console->showSetupEditing(true);
        for (QWidget *w : locked) QVERIFY(w->isEnabled());
        QCOMPARE(console->saveSetupButton->caption(), QStringLiteral("保存信息"));
        // Typed with spaces around it and expected back as "Zhao": the referee's name is trimmed
        // when the console hands it over.
        QTest::keyClicks(console->nameBoxes[2], QStringLiteral(" Zhao "));
        // Two steps down from the first period, which gives the 3 expected below.
        QTest::keyClick(console->setupPeriodList, Qt::Key_Down);
        QTest::keyClick(console->setupPeriodList, Qt::Key_Down);
        const std::array<QLineEdit *, 4> boxes = {console->periodLengthBoxes[0], console->periodLengthBoxes[1],
                                                  console->overtimeLengthBoxes[0], console->overtimeLengthBoxes[1]};
        for (int i = 0; i < 4; ++i) {
            boxes[std::size_t(i)]->clear();
            QTest::keyClicks(boxes[std::size_t(i)], lengthBoxes[i]);
        }
        console->showSetupEditing(false);
        for (QWidget *w : locked) QVERIFY(!w->isEnabled());
        QCOMPARE(console->saveSetupButton->caption(), QStringLiteral("编辑信息"));
        // Read after the boxes are locked again, so locking must leave their contents in place.
        const MatchModel::Setup setup = console->enteredSetup();
        QCOMPARE(setup.referees[0], QStringLiteral("Zhao"));
        QCOMPARE(setup.referees[1], QString());
        QCOMPARE(setup.period, 3);
        // A length that was not fully entered comes as an empty optional, which value_or turns
        // into the table's -1.
        QCOMPARE(setup.periodLength.value_or(-1), periodLength);
        QCOMPARE(setup.overtimeLength.value_or(-1), overtimeLength);
    }
};

// Supplies main() with the QApplication that must exist before any widget is made. The moc output
// is included after it because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_MAIN(TestViews)
#include "test_views.moc"
