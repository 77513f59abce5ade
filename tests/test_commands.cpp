// The command column (scoreboard on/off, position dialog, match reset, report) and the
// keyboard shortcuts, through the console's own controls and keys.
#include "support/appfixture.h"
#include "support/language.h"
#include "support/matchedit.h"

#include "columncommands.h"
#include "exitcommands.h"
#include "shortcuts.h"
#include "reportexport.h"
#include "typingflag.h"
#include "report.h"
#include "positiondialog.h"
#include "vb.h"
#include "scoringwidgets.h"
#include "gameclock.h"
#include "shotclock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QFileInfo>
#include <QTest>

namespace {

void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

QByteArray sp(int n) { return QByteArray(n, ' '); }
QByteArray gb(const QString &s) { return codepage::encode(s); }
const QByteArray kRule = QByteArray(66, '-') + "\r\n";
const QByteArray kHeading = gb(QStringLiteral("号 码  姓   名       犯规   得分  号 码  姓   名       犯规   得分 ")) + "\r\n";

QStringList fullMatch() {
    QStringList lines = {"allname=春季联赛", "ballname1=猛龙", "ballname2=Eagles", "ballxao1=王",
                         "ballxao2=Li", "ballzai1=张", "ballzai2=刘", "numa1=52", "numb1=48",
                         "A=7|队员1|2|10", "B=4|队员2|0|3", "A=12|张三|5|0", "B=23|Li|1|22",
                         "A=3|ABCDEFGHIJKL|0|1"};
    for (int i = 3; i < 12; ++i)
        lines << QStringLiteral("A=%1|王五|1|2").arg(20 + i);
    for (int i = 3; i < 12; ++i)
        lines << QStringLiteral("B=%1|赵六|0|0").arg(30 + i);
    return lines;
}

} // namespace

class TestCommands : public QObject {
    Q_OBJECT

    // The question's label inside the panel and tall enough for all its lines, the buttons in
    // a row under it.
    static void checkPanelShowsItAll(YesNoPanel &panel) {
        const QRect whole = panel.rect();
        const QRect text = panel.questionText->geometry();
        QVERIFY(whole.contains(text));
        const QSize needed = panel.questionText->wordWrap() ? QSize(panel.questionText->minimumSizeHint().width(),
                                                              panel.questionText->heightForWidth(text.width()))
                                                      : panel.questionText->sizeHint();
        QVERIFY2(needed.width() <= text.width() && needed.height() <= text.height(),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(needed.width()).arg(needed.height()).arg(text.width()).arg(text.height())));
        QList<PushButton *> buttons = {panel.yesButton};
        if (panel.extra->isVisible()) buttons << panel.extra;
        buttons << panel.noButton;
        for (int i = 0; i < buttons.size(); ++i) {
            QVERIFY(whole.contains(buttons[i]->geometry()));
            QVERIFY(buttons[i]->geometry().top() > text.bottom());
            QVERIFY(buttons[i]->width() >= buttons[i]->sizeHint().width());
            if (i > 0) QVERIFY(buttons[i - 1]->geometry().right() < buttons[i]->geometry().left());
        }
    }

    static void key(QWidget *target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                    const QString &text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(target, &press);
    }
    // A key as the console gets it: to its focused control.
    static void consoleKey(AppFixture &f, int k, Qt::KeyboardModifiers mods = Qt::NoModifier,
                           const QString &text = {}) {
        QWidget *focus = f.consoleWindow().focusWidget();
        key(focus ? focus : &f.consoleWindow(), k, mods, text);
    }

private slots:
    void matchResetClearsTheFiguresAndKeepsTheRosters() {
        AppFixture f(fullMatch() + QStringList{"allfan1=3", "puaseb=2", "alltime=100", "sun=3"});
        ConsoleWindow &c = f.consoleWindow();
        const ::Match &s = f.game().model.match();
        editMatch(f.game(), [&](auto &x) { x.team(Side::A).latestPoints = 3; });
        f.game().model.setArrow(Side::A);
        f.game().clock->startOrPause();
        f.time.advance(1500);
        click(c.columnButtons[0]); // the board hidden meanwhile is still written
        // Cancel first: nothing changes.
        c.columnButtons[2]->setEnabled(true);
        f.game().commands->command(2);
        QCOMPARE(c.question->question(), QStringLiteral("是否清空所有数据？"));
        click(c.question->noButton);
        QCOMPARE(s.team(Side::A).total, qint16(52));
        // The exit question replaced by the reset question: "确定" resets, the program stays.
        f.game().exits->exitClick();
        f.game().commands->command(2);
        click(c.question->yesButton);
        QCOMPARE(f.quits, 0);
        QVERIFY(c.question->isHidden());
        QCOMPARE(s.team(Side::A).total + s.team(Side::B).total + s.team(Side::A).teamFouls + s.team(Side::B).teamFouls + s.team(Side::A).timeouts + s.team(Side::B).timeouts, 0);
        for (int i = 0; i < 12; ++i)
            QCOMPARE(s.team(Side::A).player(i).fouls + s.team(Side::B).player(i).fouls + s.team(Side::A).player(i).points + s.team(Side::B).player(i).points, 0);
        QCOMPARE(s.team(Side::A).player(1).name, QStringLiteral("张三"));
        QCOMPARE(s.team(Side::B).player(1).number, qint16(23));
        QCOMPARE(s.title, QStringLiteral("春季联赛"));
        QCOMPARE(s.team(Side::B).coach, QStringLiteral("Li"));
        QCOMPARE(f.game().model.match().period, qint16(1));
        QCOMPARE(c.latestPointsLabels[0]->text(), QStringLiteral("0"));
        QCOMPARE(c.startButton->caption(), QStringLiteral("暂停")); // the clock runs on from the full period
        QCOMPARE(c.clock->text(), QStringLiteral("12:00"));
        QCOMPARE(vb::foreColor(c.clock), vb::kYellow);
        QCOMPARE(vb::foreColor(f.board().clock), vb::kRed);
        f.time.advance(1000);
        QCOMPARE(c.clock->text(), QStringLiteral("11:59"));
        // Shown again, the board is up to date.
        click(c.columnButtons[0]);
        QCOMPARE(c.columnButtons[0]->caption(), QStringLiteral("关闭显示屏"));
        QVERIFY(f.board().isVisible());
        QCOMPARE(f.board().totalLabels[0]->text(), QStringLiteral("0"));
        QCOMPARE(f.board().boardTexts[6]->text(), QStringLiteral("[第一节]"));
        QCOMPARE(f.board().nameLabelsA[1]->text(), QStringLiteral("张三"));
        QCOMPARE(f.board().pointsLabelsA[0]->text(), QStringLiteral("0"));
        QVERIFY(!f.board().marksA[1][0]->lit());
        QVERIFY(f.board().versusLabels[1]->isHidden());
        QCOMPARE(f.board().boardTexts[4]->text() + f.board().boardTexts[3]->text(), QStringLiteral("00"));
    }

    void boardOffAndOn() {
        AppFixture f;
        ConsoleWindow &c = f.consoleWindow();
        click(c.columnButtons[0]);
        QCOMPARE(c.columnButtons[0]->caption(), QStringLiteral("打开显示屏"));
        QVERIFY(!f.board().isVisible());
        click(c.pointButtons[8]);
        click(c.columnButtons[0]);
        QVERIFY(f.board().isVisible());
        QCOMPARE(f.board().totalLabels[0]->text(), QStringLiteral("1"));
    }

    void positionDialog() {
        AppFixture f;
        ConsoleWindow &c = f.consoleWindow();
        click(c.columnButtons[1]);
        PositionDialog *d = f.game().commands->positionDialog();
        QVERIFY(d && d->isVisible());
        QVERIFY(d->windowFlags() & Qt::FramelessWindowHint);
        // The design's 291 x 195, and the strip of the screens and the scale beneath it.
        QCOMPARE(d->size(), QSize(291, 195 + 80));
        // Right of the console's middle and above its top, as far as the screen allows.
        const QRect console = c.frameGeometry();
        const QRect area = c.screen()->availableGeometry();
        QCOMPARE(d->x(), qMin(console.x() + (console.width() + 291) / 2, area.right() - d->width() + 1));
        QCOMPARE(d->y(), qMax(area.top(), console.y() + 195 - 291));
        d->close();
        QTRY_VERIFY(!f.game().commands->positionDialog());
        c.move(console.x(), area.top() + 300);
        click(c.columnButtons[1]);
        d = f.game().commands->positionDialog();
        QCOMPARE(d->pos(), QPoint(c.frameGeometry().x() + (c.frameGeometry().width() + 291) / 2,
                                  c.frameGeometry().y() + 195 - 291));
        QCOMPARE(d->placeBoxes[0]->text() + "," + d->placeBoxes[1]->text() + "," + d->placeBoxes[2]->text() + "," + d->placeBoxes[3]->text(),
                 QStringLiteral("5055,2850,9195,4740"));
        QCOMPARE(d->placeBoxes[1]->geometry(), vb::rect(2130, 660, 765, 315));
        QCOMPARE(d->tryOutButton->geometry(), vb::rect(2010, 990, 975, 555));
        click(c.columnButtons[1]); // an open dialog is only brought forward
        QCOMPARE(f.game().commands->positionDialog(), d);

        // Letters are discarded; a Test with a new width stores the settings at once. On a real
        // window system the board's place arrives with the window manager's answer: waited for.
        d->placeBoxes[2]->clear();
        QTest::keyClicks(d->placeBoxes[2], "9x0.0-0");
        QCOMPARE(d->placeBoxes[2]->text(), QStringLiteral("9000"));
        click(d->tryOutButton);
        QTRY_COMPARE(f.board().width(), 600);
        QVERIFY(f.lines("config/system.db").contains("width=9000"));
        // A Test that only moves the board stores nothing.
        d->placeBoxes[0]->setText("3000");
        click(d->tryOutButton);
        QTRY_COMPARE(f.board().x(), 200);
        QVERIFY(f.lines("config/system.db").contains("left=5055"));
        // Cancel after several Tests: back to the opening geometry.
        d->placeBoxes[3]->setText("3000");
        click(d->tryOutButton);
        click(d->cancelButton);
        QTRY_VERIFY(!f.game().commands->positionDialog());
        QTRY_COMPARE(f.board().geometry(), QRect(337, 190, 613, 316));
        // Testing never stops the autosave.
        editMatch(f.game(), [&](auto &x) { x.team(Side::A).total = 9; });
        f.time.advance(1000);
        QVERIFY(f.lines("config/config.db").contains("numa1=9"));

        // Defaults, an emptied box, Save: the file and the status text.
        click(c.columnButtons[1]);
        d = f.game().commands->positionDialog();
        click(d->designSizeButton);
        QCOMPARE(d->placeBoxes[2]->text(), QStringLiteral("8640"));
        QCOMPARE(f.board().width(), 613); // nothing moves before Test or Save
        d->placeBoxes[1]->clear();
        click(d->saveButton);
        QTRY_COMPARE(f.board().geometry(), QRect(0, 190, 576, 288));
        const QStringList saved = f.lines("config/system.db");
        QCOMPARE(saved.mid(0, 4), (QStringList{"left=0", "top=2850", "width=8640", "height=4320"}));
        QCOMPARE(c.statusPanels[1]->text(), QStringLiteral("宽=576 高=288"));
        QTRY_VERIFY(!f.game().commands->positionDialog());
    }

    void reportOfAFullMatchToTheByte() {
        AppFixture f(fullMatch());
        f.game().reports->today = [] { return QDate(2025, 3, 7); };
        QString opened;
        f.game().reports->open = [&](const QString &path) { opened = path; };
        click(f.consoleWindow().exportButton);
        const QString name = QStringLiteral("data/猛龙VSEagles(2025-3-7).txt");
        QCOMPARE(f.game().exitFlow.reportToOpen, name);
        // The question names the file and its folder.
        QCOMPARE(f.consoleWindow().question->question(), QStringLiteral("是否要打开文件呢？\n猛龙VSEagles(2025-3-7).txt\n文件夹：") +
                                               QDir::toNativeSeparators(f.path("data")));

        QByteArray expected;
        expected += sp(28) + gb("春季联赛") + "\r\n" + kRule;
        expected += sp(5) + gb("猛龙") + sp(40) + "Eagles\r\n";
        expected += gb("教练=王") + sp(9) + gb("总分:52") + sp(3) + gb("总分:48") + sp(9) + gb("教练=Li") + "\r\n";
        expected += kRule + kHeading + kRule;
        expected += " 7" + sp(6) + gb("队员1") + sp(6) + " 2 " + sp(4) + " 10 " + sp(2) + " 4 " + sp(5) +
                    gb("队员2") + sp(6) + " 0 " + sp(3) + " 3 \r\n";
        expected += " 12" + sp(5) + gb("张三") + sp(7) + " 5 " + sp(4) + " 0 " + sp(3) + " 23 " + sp(4) +
                    "Li" + sp(9) + " 1 " + sp(3) + " 22 \r\n";
        // Side B's rows were packed by the loader: slots 2 to 10 hold 33 to 41, slot 11 is empty.
        const auto rightHalf = [](int slot) -> QByteArray {
            if (slot == 11)
                return " 0 " + sp(5) + sp(11) + " 0 " + sp(3) + " 0 \r\n";
            return " " + QByteArray::number(31 + slot) + " " + sp(4) + gb("赵六") + sp(7) + " 0 " +
                   sp(3) + " 0 \r\n";
        };
        // A name past column 19 puts the fouls on a line of their own.
        expected += " 3" + sp(6) + "ABCDEFGHIJKL\r\n" + sp(19) + " 0 " + sp(4) + " 1 " + sp(3) + rightHalf(2);
        for (int i = 3; i < 12; ++i)
            expected += " " + QByteArray::number(20 + i) + sp(5) + gb("王五") + sp(7) + " 1 " + sp(4) +
                        " 2 " + sp(3) + rightHalf(i);
        expected += kRule + gb("主裁判=张") + sp(39) + gb("副裁判=刘") + "\r\n" + kRule;
        QCOMPARE(f.read(name), expected);

        // "确定" opens it; the same day's second export replaces it.
        click(f.consoleWindow().question->yesButton);
        QCOMPARE(opened, f.path(name));
        QVERIFY(f.consoleWindow().question->isHidden());
        editMatch(f.game(), [&](auto &x) { x.team(Side::A).total = 53; });
        click(f.consoleWindow().exportButton);
        click(f.consoleWindow().question->noButton);
        QVERIFY(f.read(name).contains(gb("总分:53")));
        // One report, and its box score beside it under the same name.
        QCOMPARE(QDir(f.path("data")).entryList({"*.txt"}, QDir::Files).size(), 1);
        QString page = name;
        page.replace(".txt", ".html");
        QCOMPARE(QDir(f.path("data")).entryList(QDir::Files), (QStringList{QFileInfo(page).fileName(), QFileInfo(name).fileName()}));
    }

    // Beside the report the question offers the box score; "打开比赛统计" opens it.
    void exportOffersTheReportAndTheBoxScore_data() {
        QTest::addColumn<QString>("team");
        QTest::newRow("short") << QStringLiteral("猛龙");
        QTest::newRow("long names") << QString(20, u'龙');
    }
    void exportOffersTheReportAndTheBoxScore() {
        QFETCH(QString, team);
        AppFixture f({"ballname1=" + team, "ballname2=" + team + "B"});
        f.game().reports->today = [] { return QDate(2025, 3, 7); };
        QStringList opened;
        f.game().reports->open = [&](const QString &path) { opened << path; };
        click(f.consoleWindow().exportButton);
        YesNoPanel &panel = *f.consoleWindow().question;
        QVERIFY(panel.isVisible());
        QCOMPARE(panel.question(), QStringLiteral("是否要打开文件呢？\n") + team + "VS" + team +
                                       QStringLiteral("B(2025-3-7).txt\n文件夹：") + QDir::toNativeSeparators(f.path("data")));
        QVERIFY(panel.extra->isVisible());
        QCOMPARE(panel.extra->caption(), QStringLiteral("打开比赛统计"));
        checkPanelShowsItAll(panel);
        const QString report = f.path(f.game().exitFlow.reportToOpen);
        click(panel.extra);
        QCOMPARE(opened, QStringList{report.left(report.size() - 4) + ".html"});
        QVERIFY(panel.isHidden());
        QVERIFY(f.game().exitFlow.reportToOpen.isEmpty());
        // Any other question has two buttons.
        f.game().exits->exitClick();
        QVERIFY(!panel.extra->isVisible());
        checkPanelShowsItAll(panel);
        click(panel.noButton);
    }

    // The panel shows a question whole, its buttons under it, however long its lines: a folder
    // without a blank in it breaks at its separators.
    void panelShowsTheWholeQuestion_data() {
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("extra");
        QTest::newRow("short") << QStringLiteral("是否真的要退出？") << false;
        QTest::newRow("file and folder") << QStringLiteral("是否要打开文件呢？\n猛龙VS飞鹰(2025-3-7).txt\n文件夹：/home/a/Documents/Hooptally/data") << true;
        QTest::newRow("long folder") << QStringLiteral("是否要打开文件呢？\nAVSB(2025-3-7).txt\n文件夹：") +
                                            QStringLiteral("/a-very-long-folder-name-without-any-break").repeated(4) << true;
        QTest::newRow("windows folder") << QStringLiteral("是否要打开文件呢？\nAVSB(2025-3-7).txt\n文件夹：C:\\Users\\Administrator\\Documents\\Hooptally\\data") << true;
        QTest::newRow("long names") << QStringLiteral("是否要打开文件呢？\n") + QString(20, u'龙') + "VS" + QString(20, u'鹰') +
                                           QStringLiteral("(2025-3-7).txt\n文件夹：/home/operator/Documents/Hooptally/data") << true;
    }
    void panelShowsTheWholeQuestion() {
        QFETCH(QString, question);
        QFETCH(bool, extra);
        QWidget console;
        console.resize(vb::px(8610), vb::px(4920));
        YesNoPanel panel(&console);
        panel.setQuestion(question);
        if (extra) panel.offer(QStringLiteral("打开比赛统计"));
        panel.showQuestion();
        console.show();
        QCOMPARE(panel.question(), question);
        QCOMPARE(panel.extra->isVisible(), extra);
        checkPanelShowsItAll(panel);
        QVERIFY(console.rect().contains(panel.geometry()));
    }

    void reportLayoutEdges() {
        Match s;
        s.title.clear();
        s.team(Side::A).name = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        s.team(Side::B).name = QStringLiteral("abcdefghijklmnopqrst");
        s.team(Side::A).coach = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        s.team(Side::B).player(0).number = -1;
        const QList<QByteArray> lines = report::render(s).split('\n');
        // Empty title: blanks up to column 33.
        QCOMPARE(lines[0], sp(32) + "\r");
        // Long team names: the right-hand one on a new line from column 14.
        QCOMPARE(lines[2], sp(5) + s.team(Side::A).name.toLatin1() + "\r");
        QCOMPARE(lines[3], sp(13) + s.team(Side::B).name.toLatin1() + "\r");
        // A long coach pushes the side A total right and the side B total to the next line.
        QCOMPARE(lines[4], gb("教练=") + s.team(Side::A).coach.toLatin1() + sp(9) + gb("总分:0") + "\r");
        QCOMPARE(lines[5], sp(2) + gb("总分:0") + sp(9) + gb("教练=") + "\r");
        // Empty slots read zeros; a negative number has its minus sign.
        QCOMPARE(lines[9], " 0" + sp(17) + " 0 " + sp(4) + " 0 " + sp(3) + "-1 " + sp(16) + " 0 " + sp(3) +
                               " 0 \r");
        QCOMPARE(lines[22], gb("主裁判=") + sp(17) + gb("副裁判=") + "\r");
        QCOMPARE(lines.size(), 25); // 22 report lines, two of them two lines long, and the end

        // The title's column is (66 - width) / 2, a half to the even one: widths of 3 modulo 4
        // go up, 1 modulo 4 down. Each row: title, blanks before it.
        const QList<QPair<QString, int>> titles = {{"ABC", 31}, {"ABCDEFG", 29}, {"A", 31},
                                                   {"ABCDE", 29}, {"联赛A", 29}, {"AB", 31}};
        for (const auto &[title, blanks] : titles) {
            s.title = title;
            const QByteArray first = report::render(s).split('\n').first();
            QCOMPARE(first, sp(blanks) + gb(title) + "\r");
        }
    }

    // The report's own texts in the interface's language, each heading over its column in
    // either; the names and numbers of the match as they are.
    void reportTextsInEitherLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("coaches");
        QTest::addColumn<QByteArray>("heading");
        QTest::addColumn<QByteArray>("referees");
        QTest::addColumn<QByteArray>("periods");
        QTest::newRow("Chinese") << "zh"
                                 << gb("教练=W") + sp(9) + gb("总分:52") + sp(5) + gb("总分:48") +
                                        sp(9) + gb("教练=Li")
                                 << kHeading.chopped(2)
                                 << gb("主裁判=Zhang") + sp(37) + gb("副裁判=Liu")
                                 << " " + gb("[第一节]") + sp(17) + " 20 " + sp(27) + " 18 ";
        QTest::newRow("English")
            << "en"
            << "Coach=W" + sp(9) + "Total:52" + sp(2) + "Total:48" + sp(9) + "Coach=Li"
            << QByteArray("No.    Name          Fouls  Pts   No.    Name          Fouls  Pts ")
            << "Referee=Zhang" + sp(35) + "Umpire=Liu"
            << " Period 1" + sp(17) + " 20 " + sp(27) + " 18 ";
    }
    void reportTextsInEitherLanguage() {
        QFETCH(QString, language);
        QFETCH(QByteArray, coaches);
        QFETCH(QByteArray, heading);
        QFETCH(QByteArray, referees);
        QFETCH(QByteArray, periods);
        const TestLanguage shown(language);
        QVERIFY(shown.loaded());
        Match m;
        m.title = QStringLiteral("Cup");
        m.team(Side::A).name = QStringLiteral("Lions");
        m.team(Side::B).name = QStringLiteral("Eagles");
        m.team(Side::A).coach = QStringLiteral("W");
        m.team(Side::B).coach = QStringLiteral("Li");
        m.team(Side::A).total = 52;
        m.team(Side::B).total = 48;
        m.referees = {QStringLiteral("Zhang"), QStringLiteral("Liu")};
        const QList<QByteArray> lines = report::render(m, {{1, 20, 18, true}}).split('\n');
        QCOMPARE(lines[3].chopped(1), coaches);
        QCOMPARE(lines[5].chopped(1), heading);
        QCOMPARE(lines[20].chopped(1), referees);
        QCOMPARE(lines[22].chopped(1), periods);
    }

    void reportNamesStayInsideData_data() {
        QTest::addColumn<QString>("nameA");
        QTest::addColumn<QString>("nameB");
        QTest::addColumn<QString>("file");
        QTest::newRow("climbing out") << "../../x" << "B" << "data/.._.._xVSB(2025-3-7).txt";
        QTest::newRow("drive and wildcard") << "C:队?" << "*<>|\"\\" << "data/C_队_VS______(2025-3-7).txt";
        QTest::newRow("control") << QStringLiteral("A\tB\n") << "C" << "data/A_B_VSC(2025-3-7).txt";
    }
    void reportNamesStayInsideData() {
        QFETCH(QString, nameA);
        QFETCH(QString, nameB);
        QFETCH(QString, file);
        AppFixture f;
        QDir(f.path("data")).removeRecursively(); // created again when missing
        editMatch(f.game(), [&](auto &x) { x.team(Side::A).name = nameA; });
        editMatch(f.game(), [&](auto &x) { x.team(Side::B).name = nameB; });
        f.game().reports->today = [] { return QDate(2025, 3, 7); };
        click(f.consoleWindow().exportButton);
        QCOMPARE(f.game().exitFlow.reportToOpen, file);
        const QByteArray bytes = f.read(file);
        QVERIFY(bytes.contains(gb(nameA)) && bytes.contains(gb(nameB))); // the contents keep them
        QCOMPARE(QDir(f.path("data")).entryList({"*.txt"}, QDir::Files | QDir::Hidden).size(), 1);
        QCOMPARE(QDir(f.path("data")).entryList({"*.html"}, QDir::Files | QDir::Hidden).size(), 1);
        QCOMPARE(QDir(f.path("")).entryList({"*.txt"}, QDir::Files | QDir::Hidden).size(), 0);
    }

    void reportThatCannotBeWrittenIsSaidSo() {
        AppFixture f;
        // A folder where the report should go: it cannot be written.
        f.game().reports->today = [] { return QDate(2025, 3, 7); };
        QDir(f.path("")).mkpath(QStringLiteral("data/篮球社团A队VS篮球社团B队(2025-3-7).txt"));
        bool opened = false;
        f.game().reports->open = [&](const QString &) { opened = true; };
        click(f.consoleWindow().exportButton);
        QVERIFY(f.consoleWindow().question->isVisible());
        QVERIFY(f.consoleWindow().question->question().startsWith(QStringLiteral("导出失败：")));
        QVERIFY(f.game().exitFlow.reportToOpen.isEmpty());
        click(f.consoleWindow().question->yesButton);
        QVERIFY(!opened);
        QVERIFY(f.consoleWindow().question->isHidden());
        QCOMPARE(f.quits, 0);
        QCOMPARE(f.game().model.match().title.isEmpty(), false); // no reset either
    }

    void everyShortcutKey() {
        AppFixture f(fullMatch());
        ConsoleWindow &c = f.consoleWindow();
        const ::Match &s = f.game().model.match();
        c.tabClick(1); // clears the typing flag
        c.shotClockSwitch->setChecked(true);
        f.player.played.clear();

        struct Case {
            int key;
            std::function<QString()> seen;
            QString expected;
        };
        const auto num = [](qint16 v) { return QString::number(v); };
        const QList<Case> cases = {
            {Qt::Key_A, [&] { return num(s.shotClock.seconds); }, "14"},
            {Qt::Key_W, [&] { return num(s.shotClock.seconds); }, "15"},
            {Qt::Key_X, [&] { return num(s.shotClock.seconds); }, "14"},
            {Qt::Key_D, [&] { return num(s.shotClock.seconds); }, "24"},
            {Qt::Key_1, [&] { return num(s.team(Side::A).total); }, "53"},
            {Qt::Key_F1, [&] { return num(s.team(Side::A).total); }, "52"},
            {Qt::Key_2, [&] { return num(s.team(Side::B).total); }, "49"},
            {Qt::Key_F2, [&] { return num(s.team(Side::B).total); }, "48"},
            {Qt::Key_J, [&] { return QString::number(!f.board().versusLabels[1]->isHidden()); }, "1"},
            {Qt::Key_L, [&] { return QString::number(!f.board().versusLabels[2]->isHidden()); }, "1"},
            {Qt::Key_K, [&] { return QString::number(!f.board().versusLabels[2]->isHidden()); }, "0"},
            {Qt::Key_F5, [&] { return f.player.played.last(); }, "sound/nbajin01.wav"},
            {Qt::Key_F6, [&] { return f.player.played.last(); }, "sound/nbafan01.wav"},
            {Qt::Key_F7, [&] { return f.player.played.last(); }, "sound/nbaall01.wav"},
            {Qt::Key_F9, [&] { return f.player.played.last(); }, "sound/puase.wav"},
            {Qt::Key_G, [&] { return num(s.team(Side::A).timeouts); }, "1"},
            {Qt::Key_H, [&] { return num(s.team(Side::B).timeouts); }, "1"},
            {Qt::Key_T, [&] { return num(s.team(Side::A).teamFouls); }, "1"},
            {Qt::Key_R, [&] { return num(s.team(Side::A).teamFouls); }, "0"},
            {Qt::Key_U, [&] { return num(s.team(Side::B).teamFouls); }, "1"},
            {Qt::Key_I, [&] { return num(s.team(Side::B).teamFouls); }, "0"},
            {Qt::Key_P, [&] { return s.team(Side::A).name; }, "Eagles"},
        };
        // S presses whichever of the shot clock's start and pause is shown.
        f.game().clock->startOrPause();
        QVERIFY(f.game().shot->running());
        consoleKey(f, Qt::Key_S);
        QVERIFY(!f.game().shot->running());
        consoleKey(f, Qt::Key_S);
        QVERIFY(f.game().shot->running());
        f.game().clock->startOrPause();
        f.player.played.clear();
        for (const Case &k : cases) {
            consoleKey(f, k.key);
            QVERIFY2(k.seen() == k.expected, qPrintable(QKeySequence(k.key).toString() + " " + k.seen()));
            QCOMPARE(c.focusWidget(), c.startButton);
        }
        // Shift and the others are not looked at; keypad digits are not the digits.
        consoleKey(f, Qt::Key_T, Qt::ShiftModifier);
        QCOMPARE(s.team(Side::A).teamFouls, qint16(1));
        consoleKey(f, Qt::Key_Exclam, Qt::ShiftModifier);
        QCOMPARE(s.team(Side::A).total, qint16(49)); // the sides were switched by P: A now holds 48
        consoleKey(f, Qt::Key_1, Qt::KeypadModifier);
        QCOMPARE(s.team(Side::A).total, qint16(49));
        // A held key repeats its action.
        for (int i = 0; i < 3; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_U, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(c.startButton, &repeat);
        }
        QCOMPARE(s.team(Side::B).teamFouls, qint16(3));
        // J, K and L are consumed; the others go on to the focused control.
        QKeyEvent j(QEvent::KeyPress, Qt::Key_J, Qt::NoModifier);
        QVERIFY(f.game().shortcuts->keyDown(&j));
        QKeyEvent g(QEvent::KeyPress, Qt::Key_G, Qt::NoModifier);
        QVERIFY(!f.game().shortcuts->keyDown(&g));
    }

    void keysWaitForTheTypingFlagAndTheShotClock() {
        AppFixture f;
        ConsoleWindow &c = f.consoleWindow();
        const ::Match &s = f.game().model.match();
        // Right after the start the typing flag is set: groups 1 and 2 do nothing, G and P act.
        c.shotClockSwitch->setChecked(true);
        QVERIFY(f.game().typing->isSet());
        consoleKey(f, Qt::Key_1);
        consoleKey(f, Qt::Key_A);
        consoleKey(f, Qt::Key_J);
        QCOMPARE(s.team(Side::A).total, qint16(0));
        QCOMPARE(s.shotClock.seconds, qint16(24));
        QVERIFY(f.board().versusLabels[1]->isHidden());
        consoleKey(f, Qt::Key_G);
        QCOMPARE(s.team(Side::A).timeouts, qint16(1));
        consoleKey(f, Qt::Key_P);
        QCOMPARE(s.team(Side::B).timeouts, qint16(1));
        // The shot-clock keys only while the shot clock is in play.
        c.tabClick(1);
        c.shotClockSwitch->setChecked(false);
        consoleKey(f, Qt::Key_A);
        QCOMPARE(s.shotClock.seconds, qint16(24));
        c.shotClockSwitch->setChecked(true);
        editMatch(f.game(), [&](auto &x) { x.shotClock.inPlay = false; });
        consoleKey(f, Qt::Key_A);
        QCOMPARE(s.shotClock.seconds, qint16(24));
        editMatch(f.game(), [&](auto &x) { x.shotClock.inPlay = true; });
        consoleKey(f, Qt::Key_A);
        QCOMPARE(s.shotClock.seconds, qint16(14));
        // F9 only while the clock stands.
        f.game().clock->startOrPause();
        f.player.played.clear();
        consoleKey(f, Qt::Key_F9);
        QVERIFY(!f.player.played.contains("sound/puase.wav"));
    }

    void lettersTypedIntoABoxOnlyType() {
        AppFixture f;
        ConsoleWindow &c = f.consoleWindow();
        const ::Match &s = f.game().model.match();
        c.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&c));
        c.nameBoxes[0]->clear();
        c.nameBoxes[0]->setFocus();
        QTest::keyClicks(c.nameBoxes[0], "Peter Tigers GHPTRIU");
        QCOMPARE(c.nameBoxes[0]->text(), QStringLiteral("Peter Tige")); // ten characters
        QCOMPARE(s.team(Side::A).teamFouls + s.team(Side::B).teamFouls + s.team(Side::A).timeouts + s.team(Side::B).timeouts, 0);
        QCOMPARE(s.team(Side::A).name, QStringLiteral("篮球社团A队")); // no switch of ends
        QCOMPARE(c.focusWidget(), c.nameBoxes[0]);
        // A horn key acts from the box and takes the focus to the start button.
        f.player.played.clear();
        QTest::keyClick(c.nameBoxes[0], Qt::Key_F5);
        QCOMPARE(f.player.played, QStringList{"sound/nbajin01.wav"});
        QCOMPARE(c.focusWidget(), c.startButton);
    }

    // Keys that reach the scoreboard act as they do on the console.
    void keysOnTheScoreboardActAsOnTheConsole() {
        AppFixture f;
        f.consoleWindow().tabClick(1);
        for (int k : {Qt::Key_G, Qt::Key_T, Qt::Key_1, Qt::Key_F5, Qt::Key_J})
            key(&f.board(), k);
        key(f.board().boardArea, Qt::Key_P);
        const ::Match &s = f.game().model.match();
        // Side A's timeout, team foul and point have gone with its team to the right.
        QCOMPARE(s.team(Side::B).timeouts + s.team(Side::B).teamFouls + s.team(Side::B).total, 3);
        QCOMPARE(s.team(Side::B).name, QStringLiteral("篮球社团A队"));
        QVERIFY(f.player.played.contains("sound/nbajin01.wav"));
        key(&f.board(), Qt::Key_Space);
        QCOMPARE(f.consoleWindow().startButton->caption(), QStringLiteral("暂停"));
    }

    // The board is for the audience: it never takes the keyboard. A click on it leaves the
    // console's keys working; should a window manager activate it all the same, the console
    // is activated again at once.
    void boardNeverTakesTheKeyboard() {
        AppFixture f;
        ConsoleWindow &c = f.consoleWindow();
        ScoreboardWindow &board = f.board();
        c.tabClick(1);
        c.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&c));
        QVERIFY(board.windowFlags() & Qt::WindowDoesNotAcceptFocus);
        for (bool scaled : {true, false}) {
            board.setScaleToFit(scaled);
            for (QWidget *w : board.findChildren<QWidget *>())
                QVERIFY2(w->focusPolicy() == Qt::NoFocus, w->metaObject()->className());
        }
        // The key goes where the application sends the keyboard: its focus, or its active window.
        const auto press = [](int k) {
            QWidget *target = QApplication::focusWidget();
            QTest::keyClick(target ? target : QApplication::activeWindow(), Qt::Key(k));
        };
        QTest::mouseClick(board.boardArea, Qt::LeftButton, {}, QPoint(300, 150));
        QVERIFY(c.isActiveWindow());
        press(Qt::Key_Space);
        QCOMPARE(c.startButton->caption(), QStringLiteral("暂停"));
        QApplication::setActiveWindow(&board);
        QTRY_VERIFY(c.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), c.startButton);
        press(Qt::Key_Space);
        QCOMPARE(c.startButton->caption(), QStringLiteral("开始"));
    }

    // While any of the program's dialogs is open, the console's start/pause button and horn
    // buttons take the operator's clicks, and the space bar starts and pauses the clock from
    // wherever the focus is but a text box; the dialog stays open and its controls untouched.
    void dialogsLeaveTheClockAndTheHornsFree_data() {
        QTest::addColumn<QString>("opener"); // the console button that opens the dialog
        QTest::newRow("roster window") << "setballcommda_0";
        QTest::newRow("substitution") << "a1_0";
        QTest::newRow("game-time dialog") << "com2";
        QTest::newRow("position dialog") << "comd2_1";
        QTest::newRow("live panel") << "livecommd";
        QTest::newRow("exit question") << "comd2_3";
    }
    void dialogsLeaveTheClockAndTheHornsFree() {
        QFETCH(QString, opener);
        AppFixture f;
        ConsoleWindow &c = f.consoleWindow();
        c.tabClick(1);
        c.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&c));
        const QWidgetList before = QApplication::topLevelWidgets();
        click(c.findChild<QWidget *>(opener));
        QWidget *dialog = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !before.contains(w))
                dialog = w;
        // The exit question is a panel of the console.
        QWidget *inDialog = dialog ? dialog : static_cast<QWidget *>(c.question);
        QVERIFY(inDialog->isVisible());
        if (dialog) {
            dialog->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dialog));
        }
        const auto running = [&c] { return c.startButton->caption() == QStringLiteral("暂停"); };
        // The window system delivers clicks and keys to windows, and holds them back from a
        // window that a modal one blocks.
        const auto clickOnConsole = [&c](QWidget *button) {
            QTest::mouseClick(c.windowHandle(), Qt::LeftButton, {}, button->mapTo(&c, button->rect().center()));
        };
        const auto press = [](int k) { QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key(k)); };

        // Space from a control that is not a text box: the clock, not the control.
        QAbstractButton *control = nullptr;
        for (QAbstractButton *b : inDialog->findChildren<QAbstractButton *>())
            if (b->isEnabled() && b->isVisible() && b->focusPolicy() != Qt::NoFocus && !control)
                control = b;
        QVERIFY(control);
        control->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), control);
        const bool checked = control->isChecked();
        int clicks = 0;
        connect(control, &QAbstractButton::clicked, this, [&clicks] { ++clicks; });
        press(Qt::Key_Space);
        QVERIFY(running());
        QCOMPARE(clicks, 0);
        QCOMPARE(control->isChecked(), checked);
        // Space in a text box types.
        if (QLineEdit *box = inDialog->findChild<QLineEdit *>()) {
            if (box->isEnabled() && !box->isReadOnly()) {
                box->setFocus();
                QTRY_COMPARE(QApplication::focusWidget(), box);
                press(Qt::Key_Space);
                QVERIFY(running());
            }
        }
        // The horn keys from the dialog; the console's buttons by mouse.
        f.player.played.clear();
        press(Qt::Key_F6);
        QCOMPARE(f.player.played, QStringList{"sound/nbafan01.wav"});
        clickOnConsole(c.startButton);
        QVERIFY(!running());
        clickOnConsole(c.hornButtons[0]);
        QCOMPARE(f.player.played.last(), QStringLiteral("sound/nbajin01.wav"));
        clickOnConsole(c.startButton);
        QVERIFY(running());
        QVERIFY(inDialog->isVisible());
        QCOMPARE(f.quits, 0);
    }
};

QTEST_MAIN(TestCommands)
#include "test_commands.moc"
