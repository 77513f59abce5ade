// The live pages in a real browser: headless Chromium, driven through its DevTools protocol,
// reads what the overlay and the board page show while the match goes on.
#include "support/appfixture.h"
#include "support/browser.h"
#include "support/matchedit.h"

#include "gameclock.h"
#include "livedata.h"
#include "operatoractions.h"
#include "scoringwidgets.h"
#include "startup.h"
#include "stationregistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QWebSocket>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

QString text(const QString &id) {
    return QStringLiteral("(document.getElementById('%1')||{}).textContent").arg(id);
}

} // namespace

class TestLivePages : public QObject {
    Q_OBJECT

    struct Match : AppFixture {
        explicit Match(const QStringList &lines = {"ballname1=猛龙", "ballname2=飞鹰", "numa1=10", "numb1=8",
                                                   "A=7|张三|3|4", "B=5|赵六|0|8"})
            : AppFixture(lines,
                         {}, false, [](const QString &root) {
                             QDir(root).mkpath("config");
                             QFile f(root + "/config/live.db");
                             if (f.open(QIODevice::WriteOnly))
                                 f.write("port=0\r\n");
                         }) {
            consoleWindow().tabClick(1);
        }
        QUrl page(const QString &path) {
            return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(game().live->feed().port()).arg(path));
        }
        // Run in a page before its own scripts: the page's clock is the feed's, driven by the
        // test (kept in the tab's session, so that it holds across the page's reloads).
        QString pageClock() {
            return QStringLiteral("if (sessionStorage.getItem('testNow') === null)"
                                  "  sessionStorage.setItem('testNow', '%1');"
                                  "window.liveClockNow = () => Number(sessionStorage.getItem('testNow'));")
                .arg(game().live->feed().now());
        }
        // Time passes for the program and for the pages alike: first for the pages, which count
        // on from the program's last message, so that none hears a message from a moment that
        // is still to come for it.
        void advance(qint64 ms, std::initializer_list<Browser *> pages) {
            for (Browser *page : pages) advancePage(*page, ms);
            time.advance(ms);
        }
        static void advancePage(Browser &page, qint64 ms) {
            page.eval(QStringLiteral("sessionStorage.setItem('testNow', String(Number(sessionStorage.getItem('testNow')) + %1))").arg(ms));
        }
    };

    // Opens the station page on a phone's screen and pairs it as a person would, with the code
    // the console shows; true once the page names the device and its role.
    static bool pairStation(Match &m, Browser &browser, StationRole role, const QString &name) {
        StationRegistry &stations = m.game().live->stations();
        stations.setNextRole(role);
        const QString code = stations.newCode();
        if (!browser.start(m.page("/station"), QSize(390, 844), m.pageClock())) return false;
        // A phone's screen: the browser's own windows are no narrower than 500 pixels.
        browser.call("Emulation.setDeviceMetricsOverride",
                     {{"width", 390}, {"height", 844}, {"deviceScaleFactor", 1}, {"mobile", true}});
        QDeadlineTimer deadline(20000);
        while (browser.eval("String(document.getElementById('pairForm').hidden)") != "false" &&
               !deadline.hasExpired())
            QTest::qWait(50);
        // Typed and sent as a person would, through the form.
        browser.eval(QStringLiteral("document.getElementById('code').value='%1';"
                                    "document.getElementById('name').value='%2';"
                                    "document.getElementById('pairButton').click()")
                         .arg(code, name));
        while (!browser.eval(text("station")).contains(roleCaption(role)) && !deadline.hasExpired())
            QTest::qWait(50);
        return browser.eval(text("station")) == name + " · " + roleCaption(role);
    }

private slots:
    void initTestCase() {
        if (Browser::executable().isEmpty())
            QSKIP("Chromium is not installed (the test command installs Debian's chromium)");
    }

    void overlayFollowsTheMatch() {
        Match m;
        Browser browser;
        QVERIFY(browser.start(m.page("/overlay"), QSize(1920, 1080), m.pageClock()));
        QTRY_COMPARE_WITH_TIMEOUT(browser.eval(text("teamA")), QStringLiteral("猛龙"), 20000);
        QCOMPARE(browser.eval(text("teamB")), QStringLiteral("飞鹰"));
        QCOMPARE(browser.eval(text("totalA")), QStringLiteral("10"));
        QCOMPARE(browser.eval(text("clock")), QStringLiteral("12:00"));
        QCOMPARE(browser.eval(text("period")), QStringLiteral("[第一节]"));
        QCOMPARE(browser.eval("getComputedStyle(document.body).backgroundColor"),
                 QStringLiteral("rgba(0, 0, 0, 0)"));
        // The clock runs down in the page, and a point given on the console arrives.
        m.game().clock->startOrPause();
        m.advance(2000, {&browser});
        QTRY_COMPARE_WITH_TIMEOUT(browser.eval(text("clock")), QStringLiteral("11:58"), 10000);
        QTest::mouseClick(m.consoleWindow().pointButtons[8], Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(browser.eval(text("totalA")), QStringLiteral("11"), 10000);
        QTest::mouseClick(m.consoleWindow().correctionButtons[3], Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(browser.eval(text("foulsB")), QStringLiteral("犯规 1"), 10000);
        // Each team's colour shows behind its name; without colours of their own they differ.
        const QString panelB = "getComputedStyle(document.getElementById('panelB')).backgroundColor";
        QCOMPARE(browser.eval(panelB), QStringLiteral("rgb(107, 16, 32)"));
        QCOMPARE(browser.eval("getComputedStyle(document.getElementById('panelA')).backgroundColor"),
                 QStringLiteral("rgb(12, 28, 64)"));
        m.game().live->setTeamColour(0, "#aa0000");
        QTRY_COMPARE_WITH_TIMEOUT(browser.eval("getComputedStyle(document.getElementById('panelA')).backgroundColor"),
                                  QStringLiteral("rgb(170, 0, 0)"), 10000);
        // Legible at 1920 x 1080: the score's digits are tall enough to read on a stream.
        QVERIFY(browser.eval("document.getElementById('totalA').getBoundingClientRect().height").toDouble() > 60);
    }

    // A page shows the game at once even when its connection's first message does not come
    // (a slow network, a browser that holds the connection back): it asks for the state beside it.
    void pagesShowTheStateBeforeTheirConnectionSpeaks_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("team");
        QTest::newRow("overlay") << "/overlay" << "teamA";
        QTest::newRow("board") << "/board" << "teamA";
    }
    void pagesShowTheStateBeforeTheirConnectionSpeaks() {
        QFETCH(QString, path);
        QFETCH(QString, team);
        Match m;
        Browser browser;
        // A connection that opens and never delivers a message.
        const QString silent = m.pageClock() +
                               QStringLiteral("window.WebSocket = function () { this.close = () => {}; };");
        QVERIFY(browser.start(m.page(path), QSize(1280, 720), silent));
        QTRY_COMPARE_WITH_TIMEOUT(browser.eval(text(team)), QStringLiteral("猛龙"), 20000);
        QCOMPARE(browser.eval(text("clock")), QStringLiteral("12:00"));
    }

    void boardPageIsTheBoardScaledToTheWindow() {
        Match m;
        Browser browser;
        QVERIFY(browser.start(m.page("/board"), QSize(1280, 720)));
        QTRY_COMPARE_WITH_TIMEOUT(browser.eval(text("teamA")), QStringLiteral("猛龙"), 20000);
        QCOMPARE(browser.eval(text("totalB")), QStringLiteral("8"));
        QCOMPARE(browser.eval("document.querySelectorAll('.mark.lit').length"), QStringLiteral("3"));
        // Scaled as a whole to fit the window, never stretched.
        const double fit = browser.eval("Math.min(innerWidth / 576, innerHeight / 288)").toDouble();
        const QString transform = browser.eval("getComputedStyle(document.getElementById('board')).transform");
        QVERIFY2(fit > 1.5, qPrintable(QString::number(fit)));
        QVERIFY2(transform.startsWith(QStringLiteral("matrix(%1, 0, 0, %1").arg(fit, 0, 'g', 6)), qPrintable(transform));
        // A player's name is shown in its row; a second foul of another player lights a mark.
        QVERIFY(browser.eval("document.getElementById('rows').textContent").contains(QStringLiteral("张三")));
        editMatch(m.game(), [](auto &x) { x.team(Side::B).player(0).fouls = 1; });
        m.game().live->feed().publishIfChanged();
        QTRY_COMPARE_WITH_TIMEOUT(browser.eval("document.querySelectorAll('.mark.lit').length"),
                                  QStringLiteral("4"), 10000);
        // The picture: black around, the frame lines green.
        const QImage shot = browser.screenshot();
        QVERIFY(!shot.isNull());
        const QRgb corner = shot.pixel(shot.width() - 5, shot.height() - 5);
        QVERIFY(qRed(corner) < 30 && qGreen(corner) < 30 && qBlue(corner) < 30);
        int green = 0;
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb p = shot.pixel(x, int(64 * fit + fit / 2));
            green += qGreen(p) > 200 && qRed(p) < 80 ? 1 : 0;
        }
        QVERIFY2(green > shot.width() / 2, qPrintable(QString::number(green)));
        // The program restarts: the page finds the feed again by itself.
        const quint16 port = m.game().live->feed().port();
        m.game().live->feed().stop();
        QTRY_COMPARE_WITH_TIMEOUT(browser.eval("document.documentElement.className"), QStringLiteral("offline"), 10000);
        QVERIFY(m.game().live->feed().start(QHostAddress::LocalHost, port).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(browser.eval("document.documentElement.className"), QString(), 15000);
    }

    // The page's shot clock is the board's: its count while in play, its last count while the
    // shot clock is not in use, nothing while it is out of play.
    void boardPageShotClockIsTheBoards() {
        Match m;
        Browser browser;
        QVERIFY(browser.start(m.page("/board"), QSize(576, 288), m.pageClock()));
        QTRY_COMPARE_WITH_TIMEOUT(browser.eval(text("teamA")), QStringLiteral("猛龙"), 20000);
        // The page's shot clock once it has had the time to show the board's.
        const auto pageShot = [&] {
            m.game().live->feed().publishIfChanged();
            const QString board = m.board().shotClock->text();
            QDeadlineTimer deadline(10000);
            QString shown;
            while ((shown = browser.eval(text("shot"))) != board && !deadline.hasExpired())
                QTest::qWait(50);
            return shown;
        };
        QCOMPARE(m.board().shotClock->text(), QStringLiteral("24"));
        QCOMPARE(pageShot(), m.board().shotClock->text());
        QTest::mouseClick(m.consoleWindow().shotClockSwitch, Qt::LeftButton);
        QVERIFY(m.consoleWindow().shotClockSwitch->isChecked());
        m.game().clock->startOrPause();
        m.advance(3000, {&browser});
        QCOMPARE(m.board().shotClock->text(), QStringLiteral("21"));
        QCOMPARE(pageShot(), m.board().shotClock->text());
        m.game().clock->startOrPause();
        QTest::mouseClick(m.consoleWindow().shotClockSwitch, Qt::LeftButton);
        QVERIFY(!m.consoleWindow().shotClockSwitch->isChecked());
        QCOMPARE(m.board().shotClock->text(), QStringLiteral("21"));
        QCOMPARE(pageShot(), m.board().shotClock->text());
        // Out of play: less game time than shot-clock time.
        QTest::mouseClick(m.consoleWindow().shotClockSwitch, Qt::LeftButton);
        m.game().model.setGameClock(20);
        QTest::mouseClick(m.consoleWindow().shotClockButtons[1], Qt::LeftButton);
        QCOMPARE(m.board().shotClock->text(), QString());
        QCOMPARE(pageShot(), QString());
    }

    // A running clock counts down in the page itself, from the reference of the message that
    // started it: with the program's time standing still (no message after the start), the
    // page's time moves on and its figures follow as the board's would; then the program's time
    // catches up and the board shows the same.
    void pageCountsTheClockFromAReference_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("seconds");     // the game clock at the start
        QTest::addColumn<bool>("shotClock");  // the shot clock (24) runs with it
        QTest::addColumn<int>("pageMs");      // how far the page's time moves on
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("shot");
        QTest::newRow("overlay, whole seconds") << "/overlay" << 720 << false << 2500 << "11:58" << "";
        QTest::newRow("overlay, still a minute") << "/overlay" << 65 << false << 5050 << "01:00" << "";
        QTest::newRow("overlay, into the tenths") << "/overlay" << 65 << false << 5150 << "59.9" << "";
        QTest::newRow("overlay, the last tenth") << "/overlay" << 30 << false << 29950 << "0.1" << "";
        QTest::newRow("board, shot clock") << "/board" << 300 << true << 3200 << "04:57" << "21";
        QTest::newRow("station, shot clock") << "/station" << 300 << true << 6001 << "04:54" << "18";
    }
    void pageCountsTheClockFromAReference() {
        QFETCH(QString, path);
        QFETCH(int, seconds);
        QFETCH(bool, shotClock);
        QFETCH(int, pageMs);
        QFETCH(QString, clock);
        QFETCH(QString, shot);
        Match m;
        if (shotClock) QTest::mouseClick(m.consoleWindow().shotClockSwitch, Qt::LeftButton);
        m.game().model.setGameClock(seconds);
        Browser browser;
        const bool station = path == QLatin1String("/station");
        if (station) {
            m.game().live->stations().setNextRole(StationRole::Timer);
            const QString code = m.game().live->stations().newCode();
            QVERIFY(browser.start(m.page(path), QSize(390, 844), m.pageClock()));
            QTRY_COMPARE_WITH_TIMEOUT(browser.eval("String(document.getElementById('pairForm').hidden)"), QStringLiteral("false"), 20000);
            browser.eval(QStringLiteral("document.getElementById('code').value='%1';"
                                        "document.getElementById('name').value='计时台';"
                                        "document.getElementById('pairButton').click()").arg(code));
        } else {
            QVERIFY(browser.start(m.page(path), QSize(576, 288), m.pageClock()));
        }
        QTRY_COMPARE_WITH_TIMEOUT(browser.eval(text("teamA")), QStringLiteral("猛龙"), 20000);
        m.game().clock->startOrPause();
        m.game().live->feed().publishIfChanged();
        QTRY_COMPARE_WITH_TIMEOUT(browser.eval("String(document.documentElement.className)"), QString(), 10000);
        // The page's time alone moves on, in steps as a display's frames would.
        for (int done = 0; done < pageMs;) {
            const int step = qMin(pageMs - done, 1000);
            Match::advancePage(browser, step);
            done += step;
        }
        QTRY_COMPARE_WITH_TIMEOUT(browser.eval(text("clock")), clock, 10000);
        if (shotClock) QTRY_COMPARE_WITH_TIMEOUT(browser.eval(text("shot")), shot, 10000);
        // The program's time catches up: the board shows what the page showed, and so does the
        // page with the program's new reference.
        m.time.advance(pageMs);
        QCOMPARE(m.board().clock->text(), clock);
        if (shotClock) QCOMPARE(m.board().shotClock->text(), shot);
        m.game().live->feed().publishIfChanged();
        QTRY_COMPARE_WITH_TIMEOUT(browser.eval(text("clock")), clock, 10000);
        // Paused, the page shows the program's figure, however its own time goes on.
        m.game().clock->startOrPause();
        m.game().live->feed().publishIfChanged();
        Match::advancePage(browser, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(browser.eval("String(document.getElementById('clock').textContent)"), clock, 10000);
        QVERIFY(!m.game().clock->running());
    }

    // Every row keeps to its place as on the board: a long name, drawn no smaller than its
    // characters stay whole, ends before the first foul mark; the twelfth row stays inside the
    // outer frame; and the date reads as the board's.
    void boardPageRowsKeepToTheirPlaces() {
        QStringList lines = {"ballname1=猛龙", "ballname2=飞鹰"};
        for (int r = 0; r < 12; ++r) {
            lines << QStringLiteral("A=%1|%2|5|12").arg(r + 4).arg(r % 2 ? "买买提·艾力" : "阿不都热合曼·买买提");
            lines << QStringLiteral("B=%1|Michaela Jones|5|12").arg(r + 20);
        }
        Match m(lines);
        Browser browser;
        QVERIFY(browser.start(m.page("/board"), QSize(1152, 576)));
        QTRY_COMPARE_WITH_TIMEOUT(browser.eval(text("teamA")), QStringLiteral("猛龙"), 20000);
        QCOMPARE(browser.eval(text("date")), m.board().dateLabel->text());
        const QString problems = browser.eval(R"((() => {
            const out = [];
            const rows = [...document.getElementById("rows").children];
            // Each row makes number, name, five marks and points per side: eight a side.
            for (let i = 0; i < rows.length; i += 8) {
                const name = rows[i + 1], mark = rows[i + 2], num = rows[i];
                const size = parseFloat(getComputedStyle(name).fontSize);
                if (name.offsetLeft + name.offsetWidth > mark.offsetLeft - 2) out.push("wide " + i);
                if (size < 12) out.push("small " + i + " " + size);
                if (name.textContent.length === 0) out.push("empty " + i);
                for (const el of [num, name, rows[i + 7]])
                    if (el.offsetTop + el.offsetHeight > 285) out.push("low " + i + " " + (el.offsetTop + el.offsetHeight));
            }
            return out.join(";") || "none";
        })())");
        QCOMPARE(problems, QStringLiteral("none"));
    }

    // Team names and the title keep to their boxes as on the board: a long one is drawn smaller,
    // never below the legible size, and cut there; no name reaches "VS" or the other name.
    void boardPageLongNamesKeepClearOfVs_data() {
        QTest::addColumn<QString>("nameA");
        QTest::addColumn<QString>("nameB");
        QTest::addColumn<QString>("title");
        QTest::newRow("seven") << "广东宏远华南虎" << "辽宁本钢飞豹队" << "全国男子篮球联赛总决赛";
        QTest::newRow("eleven") << "新疆伊力特雪莲山骏马队" << "浙江广厦控股篮球俱乐部" << "2026年全国男子篮球联赛总决赛第七场";
        QTest::newRow("latin") << "Golden State Warriors" << "Los Angeles Lakers" << "Spring Cup";
    }
    void boardPageLongNamesKeepClearOfVs() {
        QFETCH(QString, nameA);
        QFETCH(QString, nameB);
        QFETCH(QString, title);
        Match m({"allname=" + title, "ballname1=" + nameA, "ballname2=" + nameB});
        Browser browser;
        QVERIFY(browser.start(m.page("/board"), QSize(576, 288)));
        QTRY_COMPARE_WITH_TIMEOUT(browser.eval(text("teamA")), nameA, 20000);
        const QString problems = browser.eval(R"js((() => {
            const out = [];
            // Where the characters are drawn, not the box: a text running over its box shows here,
            // unless the box cuts it.
            const ink = (el) => { const r = document.createRange(); r.selectNodeContents(el);
                                  const b = r.getBoundingClientRect(); const c = el.getBoundingClientRect();
                                  if (getComputedStyle(el).overflow !== "hidden") return b;
                                  return {left: Math.max(b.left, c.left), right: Math.min(b.right, c.right)}; };
            const vs = [...document.getElementById("board").querySelectorAll("div")].find((d) => d.textContent === "VS");
            const v = ink(vs), a = ink(document.getElementById("teamA")), b = ink(document.getElementById("teamB"));
            if (a.right > v.left) out.push("A reaches VS " + a.right + ">" + v.left);
            if (b.left < v.right) out.push("B reaches VS " + b.left + "<" + v.right);
            for (const id of ["teamA", "teamB", "title"]) {
                const el = document.getElementById(id);
                const size = parseFloat(getComputedStyle(el).fontSize);
                if (size < 12) out.push(id + " small " + size);
                if (el.scrollWidth > el.clientWidth + 1 && getComputedStyle(el).overflow !== "hidden")
                    out.push(id + " runs over its box");
            }
            const t = ink(document.getElementById("title"));
            if (t.left < 0 || t.right > 576) out.push("title off the board");
            return out.join(";") || "none";
        })())js");
        browser.screenshot().save(QDir::temp().filePath(QStringLiteral("hooptally-board-%1.png").arg(QTest::currentDataTag())));
        QCOMPARE(problems, QStringLiteral("none"));
    }

    // At the sizes of common screens, in either language and with long names, every text of the
    // board page stays inside the room its frame lines leave it and inside the window: a name
    // too long is drawn smaller, and one still too long at the smallest legible size is cut
    // with "…" rather than running on under a frame line or out of the window.
    void boardPageTextsKeepToTheirFrames_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("names"); // coach A, coach B, crew chief, umpire, a player
        const QList<QPair<const char *, QStringList>> names = {
            {"short Latin", {"Ann Miller", "Bob Stone", "Carl Diaz", "Dana Lee", "Michaela Jones"}},
            {"long Latin",
             {"Alexandria Montgomery-Whitfield", "Bartholomew Stonebridge", "Carlos Diaz de la Fuente",
              "Dana Leeuwenhoek-Smith", "Maximiliano Hernandez"}},
            {"long Chinese", {"欧阳娜娜娜娜娜娜", "司马相如如如如如", "诸葛亮亮亮亮亮", "上官婉儿儿儿儿", "阿不都热合曼·买买提"}},
        };
        for (const QSize size : {QSize(1280, 720), QSize(800, 600), QSize(1920, 1080)})
            for (const char *language : {"zh", "en"})
                for (const auto &[tag, set] : names)
                    QTest::addRow("%dx%d %s %s", size.width(), size.height(), language, tag)
                        << size << QString::fromLatin1(language) << set;
    }
    void boardPageTextsKeepToTheirFrames() {
        QFETCH(QSize, window);
        QFETCH(QString, language);
        QFETCH(QStringList, names);
        const QStringList folders = translationFolders(ProgramFolder(QStringLiteral(BUILT_PROGRAM_DIR)));
        const auto restore = qScopeGuard([] { installLanguage("zh", {}); });
        QVERIFY(installLanguage(language, folders));
        QStringList lines = {"ballname1=猛龙", "ballname2=飞鹰", "ballxao1=" + names[0], "ballxao2=" + names[1],
                             "ballzai1=" + names[2], "ballzai2=" + names[3], "numa1=188", "numb1=188"};
        // Twelve a side, with points of one, two and three figures.
        for (int r = 0; r < 12; ++r) {
            const int points = r % 3 == 0 ? 8 : r % 3 == 1 ? 48 : 108;
            lines << QStringLiteral("A=%1|%2|2|%3").arg(r + 4).arg(names[4]).arg(points);
            lines << QStringLiteral("B=%1|%2|2|%3").arg(r + 60).arg(names[4]).arg(points);
        }
        Match m(lines);
        m.game().model.choosePeriod(16);
        Browser browser;
        QVERIFY(browser.start(m.page("/board"), window));
        QTRY_COMPARE_WITH_TIMEOUT(browser.eval("document.documentElement.lang"), language, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(browser.eval(text("coachB")).endsWith(names[1]), 20000);
        // The rooms in the board's pixels: left, top, right and bottom edges, each a pixel clear
        // of the frame lines (top and bottom only where a line runs above or below the text).
        // The fixed captions fit at a size still legible; so do names as short as these.
        QStringList whole = {"period", "timeoutsCaption", "foulsCaption"};
        if (QString(QTest::currentDataTag()).contains(QLatin1String("short Latin")))
            whole << QStringList{"coachA", "coachB", "refA", "refB"};
        const QString problems = browser.eval(QStringLiteral("const mustBeWhole = %1;").arg(
                                                  QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(whole)).toJson(QJsonDocument::Compact))) +
                                              R"js((() => {
            const out = [];
            const scale = Math.min(innerWidth / 576, innerHeight / 288);
            const none = null;
            const rooms = {
                title: [0, 0, 576, none], teamA: [128, none, 266, none], teamB: [304, none, 442, none], coachA: [4, none, 126, 46], coachB: [450, none, 575, 46],
                refA: [4, 48, 126, 63], refB: [450, 48, 572, 63],
                period: [208, 66, 375, 86], totalA: [208, none, 294, none], totalB: [295, none, 375, none],
                clock: [207, none, 375, none], timeoutsA: [207, none, 262, none],
                timeoutsCaption: [253, none, 330, none], timeoutsB: [322, none, 375, none],
                foulsA: [207, none, 262, none], foulsCaption: [253, none, 330, none],
                foulsB: [322, none, 375, none], shot: [253, none, 330, none],
                arrowA: [207, none, 266, none], arrowB: [318, none, 375, none], date: [207, none, 375, 285],
            };
            const checks = Object.entries(rooms).map(([id, room]) => [id, document.getElementById(id), room]);
            const rows = [...document.getElementById("rows").children];
            // Each row: number, name, five marks and points per side, side A first.
            for (let i = 0; i < rows.length; i += 8) {
                const a = (i / 8) % 2 === 0;
                checks.push(["number " + i, rows[i], a ? [4, 63, 37, 285] : [377, 63, 409, 285]]);
                checks.push(["name " + i, rows[i + 1], a ? [38, 63, 93, 285] : [410, 63, 463, 285]]);
                checks.push(["points " + i, rows[i + 7], a ? [174, 63, 204, 285] : [544, 63, 572, 285]]);
            }
            for (const [what, el, [left, top, right, bottom]] of checks) {
                if (!el || el.style.visibility === "hidden" || getComputedStyle(el).visibility === "hidden") continue;
                const r = el.getBoundingClientRect();
                const b = {left: r.left / scale, top: r.top / scale, right: r.right / scale, bottom: r.bottom / scale};
                const at = what + " [" + [b.left, b.top, b.right, b.bottom].map((v) => v.toFixed(1)) + "] '" + el.textContent + "'";
                const e = 0.05;
                if (b.left < left - e || b.right > right + e) out.push("across a side: " + at);
                if ((top !== null && b.top < top - e) || (bottom !== null && b.bottom > bottom + e)) out.push("across top or bottom: " + at);
                if (r.left < 0 || r.top < 0 || r.right > innerWidth + 0.5 || r.bottom > innerHeight + 0.5) out.push("out of the window: " + at);
                // The text within its box: whole, or cut with an ellipsis where the box cuts it.
                const style = getComputedStyle(el);
                const range = document.createRange(); range.selectNodeContents(el);
                const t = range.getBoundingClientRect();
                const clips = style.overflow === "hidden";
                if (!clips && (t.left < r.left - 0.5 || t.right > r.right + 0.5)) out.push("text runs over: " + at);
                const cut = clips && t.width > r.width + 0.01;
                if (cut && style.textOverflow !== "ellipsis") out.push("cut without an ellipsis: " + at);
                if (cut && mustBeWhole.includes(what)) out.push("cut: " + at);
                if (parseFloat(style.fontSize) < 8) out.push("too small " + style.fontSize + ": " + at);
            }
            return out.join("\n") || "none";
        })())js");
        browser.screenshot().save(QDir::temp().filePath(QStringLiteral("hooptally-board-fit-%1.png").arg(QTest::currentDataTag()).replace(' ', '-')));
        QVERIFY2(problems == QLatin1String("none"), qPrintable(problems));
    }

    // Two phones as a table crew holds them: one pairs as "24秒" and one as "记录". The shot
    // clock's page resets to 14 while the clock runs and the scorer credits a player; both show
    // on the board, and "撤销" sends the shot clock's page back to pairing.
    void stationPagesPairAndCommand() {
        Match m;
        m.consoleWindow().shotClockSwitch->setChecked(true);
        m.game().clock->startOrPause();
        m.time.advance(5000);
        QCOMPARE(m.board().shotClock->text(), QStringLiteral("19"));
        StationRegistry &stations = m.game().live->stations();
        const auto pair = [&](Browser &browser, StationRole role, const QString &name) {
            return pairStation(m, browser, role, name);
        };
        Browser shot, scorer;
        QVERIFY(pair(shot, StationRole::ShotClock, "24秒台"));
        QVERIFY(pair(scorer, StationRole::Scorer, "记录台"));
        // The state on top, the same on both.
        QTRY_COMPARE_WITH_TIMEOUT(shot.eval(text("shot")), QStringLiteral("19"), 10000);
        QCOMPARE(shot.eval(text("teamA")), QStringLiteral("猛龙"));
        QTRY_COMPARE_WITH_TIMEOUT(scorer.eval(text("totalA")), QStringLiteral("10"), 10000);
        QCOMPARE(scorer.eval("String(getComputedStyle(document.getElementById('shotControls')).display)"), QStringLiteral("none"));
        // Buttons a thumb hits: at least 12 mm, 76 CSS pixels on a phone.
        QVERIFY(shot.eval("document.getElementById('shot14').getBoundingClientRect().height").toDouble() >= 76);
        QVERIFY(scorer.eval("document.getElementById('pointsA2').getBoundingClientRect().width").toDouble() >= 76);
        QCOMPARE(shot.eval("document.documentElement.scrollWidth <= innerWidth"), QStringLiteral("true"));

        shot.eval("document.getElementById('shot14').click()");
        QTRY_COMPARE_WITH_TIMEOUT(m.board().shotClock->text(), QStringLiteral("14"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shot.eval(text("shot")), QStringLiteral("14"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(scorer.eval(text("shot")), QStringLiteral("14"), 10000);
        m.advance(2000, {&shot, &scorer});
        QCOMPARE(m.board().shotClock->text(), QStringLiteral("12"));
        QTRY_COMPARE_WITH_TIMEOUT(shot.eval(text("shot")), QStringLiteral("12"), 10000);
        shot.eval("document.getElementById('shot24').click()");
        QTRY_COMPARE_WITH_TIMEOUT(m.board().shotClock->text(), QStringLiteral("24"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shot.eval(text("shot")), QStringLiteral("24"), 10000);
        // The page's 24 is drawn where the button is: light figures on the button's colour.
        const QImage phone = shot.screenshot();
        phone.save(QDir::temp().filePath("hooptally-station-shot.png"));
        QCOMPARE(phone.width(), 390);
        const double x = shot.eval("(r=>r.left+8)(document.getElementById('shot24').getBoundingClientRect())").toDouble();
        const double y = shot.eval("(r=>r.top+8)(document.getElementById('shot24').getBoundingClientRect())").toDouble();
        QCOMPARE(phone.pixelColor(int(x), int(y)).name(), QStringLiteral("#2d3640"));

        scorer.eval("document.getElementById('pointsA2').click()");
        QTRY_COMPARE_WITH_TIMEOUT(scorer.eval("String(document.getElementById('picker').hidden)"), QStringLiteral("false"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(scorer.eval(text("pick0")), QStringLiteral("7 张三"), 10000);
        scorer.eval("document.getElementById('pick0').click()");
        QTRY_COMPARE_WITH_TIMEOUT(m.game().model.match().team(Side::A).player(0).points, qint16(4 + 2), 10000);
        QCOMPARE(m.game().model.match().team(Side::A).total, qint16(12));
        QTRY_COMPARE_WITH_TIMEOUT(scorer.eval(text("totalA")), QStringLiteral("12"), 10000);
        QCOMPARE(m.board().totalLabels[0]->text(), QStringLiteral("12"));
        scorer.screenshot().save(QDir::temp().filePath("hooptally-station-scorer.png"));
        // The console takes the scorer's pick back.
        QTest::mouseClick(m.consoleWindow().undoButton, Qt::LeftButton);
        QCOMPARE(m.game().model.match().team(Side::A).player(0).points, qint16(4));

        // "撤销": the shot clock's page is cut off and asks to pair again.
        stations.revoke(stations.stations().first().id);
        QTRY_COMPARE_WITH_TIMEOUT(shot.eval("String(document.getElementById('pairForm').hidden)"), QStringLiteral("false"), 10000);
        QVERIFY(shot.eval(text("message")).contains(QStringLiteral("撤销")));
        QCOMPARE(m.game().live->feed().stationConnectionCount(), 1);
    }

    // The box score in English at an A4 page's width: every word of its cells stays whole on
    // one line (a long Chinese name may break between any two characters, a word may not).
    void boxScoreWordsStayWhole() {
        const QStringList folders =
            translationFolders(ProgramFolder(QStringLiteral(BUILT_PROGRAM_DIR)));
        QVERIFY(installLanguage("en", folders));
        const auto restore = qScopeGuard([] { installLanguage("zh", {}); });
        Match m;
        Browser browser;
        QVERIFY(browser.start(m.page("/boxscore"), QSize(794, 1123)));
        QTRY_COMPARE_WITH_TIMEOUT(browser.eval("document.documentElement.lang"),
                                  QStringLiteral("en"), 20000);
        // Each word of a cell's text: the lines its characters are drawn on.
        const QString broken = browser.eval(QStringLiteral(
            "(() => { const out = [];"
            "  for (const cell of document.querySelectorAll('th, td')) {"
            "    const node = cell.firstChild; if (!node || node.nodeType !== 3) continue;"
            "    for (const m of node.textContent.matchAll(/[A-Za-z]+/g)) {"
            "      const r = document.createRange(); r.setStart(node, m.index); r.setEnd(node, "
            "m.index + m[0].length);"
            "      const tops = new Set(Array.from(r.getClientRects(), (x) => Math.round(x.top)));"
            "      if (tops.size > 1) out.push(m[0]); } }"
            "  return out.join(' '); })()"));
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        QVERIFY(browser.eval("document.body.textContent")
                    .contains(QStringLiteral("Team fouls (this period) / Timeouts")));
        QCOMPARE(browser.eval("document.documentElement.scrollWidth <= innerWidth"),
                 QStringLiteral("true"));
        browser.screenshot().save(QDir::temp().filePath("hooptally-boxscore-en.png"));
    }

    // An open page follows the program's language: English after the switch, Chinese again
    // after the switch back, without being loaded again; each fitted caption within its box.
    void pagesFollowTheLanguage_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("chinese");
        QTest::addColumn<QStringList>("english");
        QTest::newRow("overlay") << "/overlay" << QStringList{"period", "foulsB", "timeoutsA"}
                                 << QStringList{"[第一节]", "犯规 0", "暂停 0"}
                                 << QStringList{"Period 1", "Fouls 0", "Timeouts 0"};
        QTest::newRow("board")
            << "/board"
            << QStringList{"period", "foulsCaption", "timeoutsCaption", "refA", "refB", "coachA"}
            << QStringList{"[第一节]", "犯规", "暂停", "主裁判：", "副裁判：", "主教练："}
            << QStringList{"Period 1", "Fouls", "Timeouts", "Referee: ", "Umpire: ", "Coach: "};
        QTest::newRow("station") << "/station"
                                 << QStringList{"period", "station", "shotRun", "hornShot", "foulsA", "message"}
                                 << QStringList{"[第一节]", "台 · 24秒", "启动", "24秒鸣笛", "犯规 0 · 暂停 0",
                                                "已配对：24秒"}
                                 << QStringList{"Period 1", "台 · Shot clock", "Start", "Shot clock horn",
                                                "Fouls 0 · Timeouts 0", "Paired: Shot clock"};
    }
    void pagesFollowTheLanguage() {
        QFETCH(QString, page);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, chinese);
        QFETCH(QStringList, english);
        const QStringList folders =
            translationFolders(ProgramFolder(QStringLiteral(BUILT_PROGRAM_DIR)));
        const auto restore = qScopeGuard([] { installLanguage("zh", {}); });
        Match m;
        m.consoleWindow().shotClockSwitch->setChecked(true);
        Browser browser;
        if (page == QLatin1String("/station")) {
            QVERIFY(pairStation(m, browser, StationRole::ShotClock, "台"));
        } else {
            QVERIFY(browser.start(m.page(page), QSize(1280, 720)));
        }
        const auto shows = [&](const QStringList &texts) {
            QStringList shown;
            for (const QString &id : ids)
                shown << browser.eval(text(id));
            return shown == texts ? QString() : shown.join(u'|');
        };
        QTRY_COMPARE_WITH_TIMEOUT(shows(chinese), QString(), 20000);
        // The same document all along: a mark set now stays.
        browser.eval("window.keptAcrossTheSwitch = 1");
        QVERIFY(installLanguage("en", folders));
        QTRY_COMPARE_WITH_TIMEOUT(shows(english), QString(), 10000);
        QCOMPARE(browser.eval("document.documentElement.lang"), QStringLiteral("en"));
        browser.screenshot().save(QDir::temp().filePath("hooptally-%1-en.png").arg(page.mid(1)));
        if (page == QLatin1String("/board"))
            for (const char *id : {"foulsCaption", "timeoutsCaption"})
                QVERIFY2(browser.eval(
                             QStringLiteral(
                                 "(e=>e.scrollWidth<=e.clientWidth)(document.getElementById('%1'))")
                                 .arg(id)) == QLatin1String("true"),
                         id);
        QVERIFY(installLanguage("zh", folders));
        QTRY_COMPARE_WITH_TIMEOUT(shows(chinese), QString(), 10000);
        QCOMPARE(browser.eval("String(window.keptAcrossTheSwitch)"), QStringLiteral("1"));
    }

    // The box score of the game in progress, in a window an A4 page wide: the chart is drawn,
    // and nothing runs over the page's width.
    void boxScorePage() {
        Match m;
        QTest::mouseClick(m.consoleWindow().pointButtons[1], Qt::LeftButton);
        QTest::mouseClick(m.consoleWindow().picker(0)->options[0], Qt::LeftButton);
        Browser browser;
        QVERIFY(browser.start(m.page("/boxscore"), QSize(794, 1123)));
        QTRY_VERIFY_WITH_TIMEOUT(browser.eval("document.querySelectorAll('#flow polyline').length") == "1", 20000);
        QVERIFY(browser.eval("document.getElementById('lead').getAttribute('points').split(' ').length").toInt() >= 2);
        QVERIFY(browser.eval("document.getElementById('flow').getBoundingClientRect().height").toDouble() > 100);
        QCOMPARE(browser.eval("document.documentElement.scrollWidth <= innerWidth"), QStringLiteral("true"));
        QVERIFY(browser.eval("document.body.textContent").contains(QStringLiteral("张三")));
        QCOMPARE(browser.eval("document.scripts.length"), QStringLiteral("0"));
        browser.screenshot().save(QDir::temp().filePath("hooptally-boxscore.png"));
    }
};

QTEST_MAIN(TestLivePages)
#include "test_livepages.moc"
