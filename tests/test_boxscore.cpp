// The box score page: what it takes from the match, and its game-flow chart.
#include "boxscore.h"
#include "matchlog.h"
#include "matchmodel.h"
#include "periodtext.h"
#include "support/language.h"

#include <QRegularExpression>
#include <QTest>

Q_DECLARE_METATYPE(boxscore::LogLine)

namespace {

const QDate kDay(2026, 5, 1);

// A match of 猛龙 (side A) against 飞鹰 with two players each.
Match twoTeams() {
    Match m;
    m.title = QStringLiteral("春季联赛");
    Team &a = m.team(Side::A);
    Team &b = m.team(Side::B);
    a.name = QStringLiteral("猛龙");
    b.name = QStringLiteral("飞鹰");
    a.total = 10;
    b.total = 12;
    a.teamFouls = 3;
    b.teamFouls = 1;
    a.timeouts = 2;
    b.timeouts = 0;
    a.player(0) = {7, QStringLiteral("张三"), 2, 9};
    a.player(1) = {11, QStringLiteral("李四"), 0, 1};
    b.player(0) = {5, QStringLiteral("赵六"), 4, 12};
    return m;
}

// The players' table of the team named first in its heading.
QString playersOf(const QString &page, const QString &team) {
    const QString start = QStringLiteral("<table class=\"players\"><tr><th colspan=\"4\">") + team.toHtmlEscaped() + "</th>";
    const qsizetype at = page.indexOf(start);
    if (at < 0) return {};
    return page.mid(at, page.indexOf(QStringLiteral("</table>"), at) - at);
}

// The chart's corners, in order.
QList<QPointF> leadCorners(const QString &page) {
    QList<QPointF> out;
    const QString points = page.section(QStringLiteral("<polyline id=\"lead\""), 1).section("points=\"", 1).section('"', 0, 0);
    for (const QString &pair : points.split(u' ', Qt::SkipEmptyParts))
        out << QPointF(pair.section(u',', 0, 0).toDouble(), pair.section(u',', 1).toDouble());
    return out;
}

} // namespace

class TestBoxScore : public QObject {
    Q_OBJECT
private slots:
    // Every text from the match is shown as it was typed: escaped for HTML, and never read as a
    // template, so that "%1" in a name neither takes a figure nor moves the others.
    void textsFromTheMatchAreShownAsTyped_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("markers") << QStringLiteral("%1");
        QTest::newRow("later marker") << QStringLiteral("Lions%2");
        QTest::newRow("all markers") << QStringLiteral("%1%2%3%4%9");
        QTest::newRow("ampersand") << QStringLiteral("A&B &amp;");
        QTest::newRow("script") << QStringLiteral("<script>alert(1)</script>");
        QTest::newRow("quotes") << QStringLiteral("\"O'Neal\"");
    }
    void textsFromTheMatchAreShownAsTyped() {
        QFETCH(QString, text);
        Match m = twoTeams();
        m.title = text + u'T';
        Team &a = m.team(Side::A);
        Team &b = m.team(Side::B);
        a.name = text + u'A';
        b.name = text + u'B';
        a.player(0).name = text + QStringLiteral("a0");
        a.player(1).name = text + QStringLiteral("a1");
        b.player(0).name = text + QStringLiteral("b0");
        const QList<boxscore::LogLine> log = {{QStringLiteral("[第一节]"), QStringLiteral("11:00"), "+2", 4, 3},
                                              {QStringLiteral("[第一节]"), QStringLiteral("0.0"),
                                               QStringLiteral("[第一节]结束"), 6, 5}};
        const QString page = boxscore::html(m, log, false, {600, 300}, kDay);
        const auto e = [](const QString &t) { return t.toHtmlEscaped(); };
        QVERIFY(page.contains("<title>" + e(m.title) + "</title>"));
        QVERIFY(page.contains("<h1>" + e(m.title) + "</h1>"));
        QVERIFY2(page.contains("<div class=\"score\">" + e(a.name) + " 10 : 12 " + e(b.name) + "</div>"),
                 qPrintable(page.section("<div class=\"score\">", 1).section('\n', 0, 0)));
        QVERIFY(page.contains("<tr><td>" + e(a.name) + "</td><td>6</td><td><b>10</b></td></tr>"));
        QVERIFY(page.contains("<tr><td>" + e(b.name) + "</td><td>5</td><td><b>12</b></td></tr>"));
        QVERIFY(page.contains("<tr><td>7</td><td>" + e(a.player(0).name) + "</td><td>9</td><td>2</td></tr>"));
        QVERIFY(page.contains("<tr><td>11</td><td>" + e(a.player(1).name) + "</td><td>1</td><td>0</td></tr>"));
        QVERIFY(page.contains("<tr><td>5</td><td>" + e(b.player(0).name) + "</td><td>12</td><td>4</td></tr>"));
        QVERIFY(!playersOf(page, a.name).isEmpty());
        QVERIFY(!playersOf(page, b.name).isEmpty());
        QVERIFY(page.contains("比赛走势（" + e(a.name) + " 领先为正）"));
        QVERIFY(page.contains("<td colspan=\"2\">3 / 2</td>"));
        QVERIFY(page.contains("<td colspan=\"2\">1 / 0</td>"));
        // The page's own markup is all there is: no tag, attribute or entity from the texts.
        QVERIFY(!page.contains("<script"));
        QVERIFY(!page.contains("\"O'"));
        QCOMPARE(page.count("<td>"), 2 * 3 + 3 * 4);
    }

    // With the ends switched, the log's first team plays at side B: each team keeps its total,
    // its players, its fouls and timeouts and its period scores.
    void teamsKeepTheirFiguresWithTheEndsSwitched() {
        // 猛龙 began as side A and now plays as side B.
        MatchModel model;
        model.restore(twoTeams());
        model.switchEnds();
        // The log's columns: 猛龙 first.
        const QList<boxscore::LogLine> log = {{QStringLiteral("[第一节]"), "0.0", QStringLiteral("[第一节]结束"), 4, 7},
                                              {QStringLiteral("[第二节]"), "0.0", QStringLiteral("[第二节]结束"), 10, 12}};
        const QString page = boxscore::html(model.match(), log, true, {600, 300}, kDay);
        QVERIFY(page.contains(QStringLiteral("<div class=\"score\">猛龙 10 : 12 飞鹰</div>")));
        QVERIFY(page.contains(QStringLiteral("<tr><td>猛龙</td><td>4</td><td>6</td><td><b>10</b></td></tr>")));
        QVERIFY(page.contains(QStringLiteral("<tr><td>飞鹰</td><td>7</td><td>5</td><td><b>12</b></td></tr>")));
        const QString lions = playersOf(page, QStringLiteral("猛龙"));
        const QString eagles = playersOf(page, QStringLiteral("飞鹰"));
        QVERIFY(lions.contains(QStringLiteral("<td>7</td><td>张三</td><td>9</td><td>2</td>")));
        QVERIFY(lions.contains(QStringLiteral("<td>11</td><td>李四</td>")));
        QVERIFY(lions.contains(QStringLiteral("<td colspan=\"2\">3 / 2</td>")));
        QVERIFY(!lions.contains(QStringLiteral("赵六")));
        QVERIFY(eagles.contains(QStringLiteral("<td>5</td><td>赵六</td><td>12</td><td>4</td>")));
        QVERIFY(eagles.contains(QStringLiteral("<td colspan=\"2\">1 / 0</td>")));
        QVERIFY(!eagles.contains(QStringLiteral("张三")));
        QVERIFY(page.indexOf(lions) < page.indexOf(eagles));
    }

    // The lead is a step chart: it stands until the moment of the points and changes there,
    // and every corner is at a time and a lead of the log.
    void leadChangesAtTheMomentOfThePoints() {
        const QList<boxscore::LogLine> log = {{QStringLiteral("[第一节]"), "09:00", "+2", 2, 0},
                                              {QStringLiteral("[第一节]"), "08:00", QStringLiteral("犯规"), 2, 0},
                                              {QStringLiteral("[第一节]"), "01:00", "+3", 2, 3},
                                              {QStringLiteral("[第二节]"), "05:00", "+1", 3, 3}};
        const QString page = boxscore::html(twoTeams(), log, false, {600, 300}, kDay);
        const QList<QPointF> corners = leadCorners(page);
        QVERIFY(corners.size() >= log.size() + 1);
        const QList<boxscore::FlowPoint> points = boxscore::flow(log, {600, 300});
        QCOMPARE(points[2].seconds, 540.0);
        QCOMPARE(points[3].seconds, 900.0);
        QSet<double> xs, ys;
        for (const QPointF &c : corners) {
            xs << c.x();
            ys << c.y();
        }
        QCOMPARE(xs.size(), 4); // the start and the three moments the lead changed
        QCOMPARE(ys.size(), 3); // the leads 0, +2 and -1
        const double xScale = corners.last().x() / points.last().seconds;
        for (int i = 1; i < corners.size(); ++i) {
            const QPointF a = corners[i - 1], b = corners[i];
            QVERIFY2(a.x() == b.x() || a.y() == b.y(), qPrintable(QStringLiteral("slope from %1,%2 to %3,%4")
                                                                      .arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y())));
        }
        // The lead of +2 holds from 1:00 into the game until 9:00, where it turns to -1.
        const double mid = corners.first().y();
        const auto leadAt = [&](double seconds) {
            double y = mid;
            for (const QPointF &c : corners)
                if (c.x() <= seconds * xScale + 1e-6) y = c.y();
            return y;
        };
        QCOMPARE(leadAt(50), mid);
        QVERIFY(leadAt(70) < mid && leadAt(530) == leadAt(70));
        QVERIFY(leadAt(545) > mid);
    }

    // A log begun in a later period starts the chart where it begins, with its lead.
    void chartOfALogBegunLater() {
        const QList<boxscore::LogLine> log = {{QStringLiteral("[第四节]"), "08:00", QStringLiteral("继续比赛"), 78, 80},
                                              {QStringLiteral("[第四节]"), "07:00", "+2", 80, 80}};
        const QString page = boxscore::html(twoTeams(), log, false, {600, 300}, kDay);
        const double mid = page.section("<line x1=\"0\" y1=\"", 1).section('"', 0, 0).toDouble();
        const QList<QPointF> corners = leadCorners(page);
        QCOMPARE(corners.size(), 3);
        QVERIFY(corners[0].x() > 0);
        QVERIFY(corners[0].y() > mid); // behind by two
        QCOMPARE(corners[1].y(), corners[0].y());
        QCOMPARE(corners[2].x(), corners[1].x());
        QCOMPARE(corners[2].y(), mid);
    }

    // The page's own texts are in the interface's language, the period names too; names from
    // the match stay as typed, and an English page holds no Chinese of its own.
    void pageTextsInEitherLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("Chinese")
            << "zh"
            << QStringList{"<html lang=\"zh\">",
                           "<th>球队</th><th>[第一节]</th><th>[第二节]*</th><th>总分</th>",
                           "<th>号码</th><th>姓名</th><th>得分</th><th>犯规</th>",
                           "全队犯规（本节）/ 暂停",
                           "比赛走势（Lions 领先为正）",
                           ">[第四节]</text>"};
        QTest::newRow("English")
            << "en"
            << QStringList{"<html lang=\"en\">",
                           "<th>Team</th><th>Period 1</th><th>Period 2*</th><th>Total</th>",
                           "<th>No.</th><th>Name</th><th>Points</th><th>Fouls</th>",
                           "Team fouls (this period) / Timeouts",
                           "Game flow (Lions leading above the line)",
                           ">Period 4</text>"};
    }
    void pageTextsInEitherLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        const TestLanguage shown(language);
        QVERIFY(shown.loaded());
        Match m = twoTeams();
        m.title = QStringLiteral("Spring cup");
        m.team(Side::A).name = QStringLiteral("Lions");
        m.team(Side::B).name = QStringLiteral("Eagles");
        m.team(Side::A).player(0).name = QStringLiteral("Li");
        m.team(Side::A).player(1).name = QStringLiteral("Wang");
        m.team(Side::B).player(0).name = QStringLiteral("Zhao");
        const QList<boxscore::LogLine> log = {
            {QStringLiteral("[第一节]"), "05:00", "+2", 2, 0},
            {QStringLiteral("[第一节]"), "00:00", MatchLog::periodEndAction(1), 2, 0},
            {QStringLiteral("[第二节]"), "03:00", "+3", 2, 3}};
        const QString page = boxscore::html(m, log, false, {600, 300}, kDay);
        for (const QString &text : texts)
            QVERIFY2(page.contains(text), qPrintable(text));
        if (language != QLatin1String("zh"))
            QVERIFY2(
                !page.contains(QRegularExpression(QStringLiteral("\\p{Han}"))),
                qPrintable(
                    page.section(QRegularExpression(QStringLiteral("(?=\\p{Han})")), 1).left(40)));
    }

    // The period under way has its column from its first line on, points or none yet; a line
    // after a period's end in that same period (a late correction) counts to it, and a log
    // that ends with a period's end has no column beyond it. Each column: "period first second
    // finished".
    void periodUnderWayHasItsColumn_data() {
        QTest::addColumn<QList<boxscore::LogLine>>("log");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QString>("header");
        const auto line = [](int period, const char *clock, const QString &action, int first, int second) {
            return boxscore::LogLine{periodtext::text(period), QString::fromLatin1(clock), action, first, second};
        };
        const auto start = [&](int period, int first, int second) {
            return line(period, period > 4 ? "05:00" : "12:00", MatchLog::periodStartAction(period), first, second);
        };
        const auto end = [&](int period, int first, int second) {
            return line(period, "0.0", MatchLog::periodEndAction(period), first, second);
        };
        // Four periods and the first overtime played, level after each.
        QList<boxscore::LogLine> toSecondOvertime;
        for (int p = 1; p <= 5; ++p)
            toSecondOvertime << start(p, 2 * (p - 1), 2 * (p - 1)) << line(p, "01:00", "+2", 2 * p - 1 + 1, 2 * (p - 1))
                             << line(p, "00:30", "+2", 2 * p, 2 * p) << end(p, 2 * p, 2 * p);
        QTest::newRow("second overtime begun, no points yet")
            << (QList<boxscore::LogLine>(toSecondOvertime) << start(6, 10, 10))
            << QStringList{"1 2 2 1", "2 2 2 1", "3 2 2 1", "4 2 2 1", "5 2 2 1", "6 0 0 0"}
            << "<th>[加时]</th><th>[加时2]*</th><th>总分</th>";
        QTest::newRow("second overtime, a foul")
            << (QList<boxscore::LogLine>(toSecondOvertime) << start(6, 10, 10) << line(6, "04:10", "犯规", 10, 10))
            << QStringList{"1 2 2 1", "2 2 2 1", "3 2 2 1", "4 2 2 1", "5 2 2 1", "6 0 0 0"}
            << "<th>[加时]</th><th>[加时2]*</th><th>总分</th>";
        QTest::newRow("second overtime, points")
            << (QList<boxscore::LogLine>(toSecondOvertime) << start(6, 10, 10) << line(6, "04:10", "+3", 13, 10))
            << QStringList{"1 2 2 1", "2 2 2 1", "3 2 2 1", "4 2 2 1", "5 2 2 1", "6 3 0 0"}
            << "<th>[加时]</th><th>[加时2]*</th><th>总分</th>";
        QTest::newRow("third period begun, no points yet")
            << QList<boxscore::LogLine>{start(1, 0, 0), line(1, "03:00", "+2", 2, 0), end(1, 2, 0),
                                        start(2, 2, 0), end(2, 2, 0), start(3, 2, 0)}
            << QStringList{"1 2 0 1", "2 0 0 1", "3 0 0 0"}
            << "<th>[第二节]</th><th>[第三节]*</th><th>总分</th>";
        QTest::newRow("first period begun") << QList<boxscore::LogLine>{start(1, 0, 0)} << QStringList{"1 0 0 0"}
                                            << "<th>[第一节]*</th><th>总分</th>";
        QTest::newRow("a correction after the buzzer")
            << QList<boxscore::LogLine>{start(1, 0, 0), line(1, "03:00", "+2", 2, 0), end(1, 2, 0),
                                        line(1, "0.0", "撤销 +2", 0, 0)}
            << QStringList{"1 0 0 1"} << "<th>[第一节]</th><th>总分</th>";
        QTest::newRow("the game's last buzzer")
            << (QList<boxscore::LogLine>(toSecondOvertime))
            << QStringList{"1 2 2 1", "2 2 2 1", "3 2 2 1", "4 2 2 1", "5 2 2 1"}
            << "<th>[加时]</th><th>总分</th>";
    }
    void periodUnderWayHasItsColumn() {
        QFETCH(QList<boxscore::LogLine>, log);
        QFETCH(QStringList, columns);
        QFETCH(QString, header);
        QStringList shown;
        for (const boxscore::PeriodScore &s : boxscore::periodScores(log))
            shown << QStringLiteral("%1 %2 %3 %4").arg(s.period).arg(s.first).arg(s.second).arg(int(s.finished));
        QCOMPARE(shown, columns);
        const QString page = boxscore::html(twoTeams(), log, false, {600, 300}, kDay);
        QVERIFY2(page.contains(header), qPrintable(page.section("<table id=\"periods\">", 1).section('\n', 0, 0)));
    }

    // A log's period ends count whichever language wrote them and whichever reads the log:
    // a log continued in the other language keeps its score by period.
    void periodEndsInEitherLanguage_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        for (const char *w : {"zh", "en"})
            for (const char *r : {"zh", "en"})
                QTest::addRow("written %s, read %s", w, r)
                    << QString::fromLatin1(w) << QString::fromLatin1(r);
    }
    void periodEndsInEitherLanguage() {
        QFETCH(QString, written);
        QFETCH(QString, read);
        QList<boxscore::LogLine> log;
        {
            const TestLanguage writing(written);
            QVERIFY(writing.loaded());
            log = {{QStringLiteral("[第一节]"), "12:00", MatchLog::periodStartAction(1), 0, 0},
                   {QStringLiteral("[第一节]"), "05:00", "+2", 2, 0},
                   {QStringLiteral("[第一节]"), "0.0", MatchLog::periodEndAction(1), 2, 0},
                   {QStringLiteral("[第四节]"), "03:00", "+3", 2, 3},
                   {QStringLiteral("[第四节]"), "0.0", MatchLog::periodEndAction(4), 2, 3},
                   {QStringLiteral("[加时]"), "02:00", "+1", 3, 3},
                   {QStringLiteral("[加时]"), "0.0", MatchLog::periodEndAction(5), 3, 3},
                   {QStringLiteral("[加时2]"), "04:00", "+2", 5, 3}};
        }
        const TestLanguage reading(read);
        QVERIFY(reading.loaded());
        const QList<boxscore::PeriodScore> scores = boxscore::periodScores(log);
        QCOMPARE(scores.size(), 4);
        const int expected[4][4] = {{1, 2, 0, 1}, {4, 0, 3, 1}, {5, 1, 0, 1}, {6, 2, 0, 0}};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(scores[i].period, expected[i][0]);
            QCOMPARE(scores[i].first, expected[i][1]);
            QCOMPARE(scores[i].second, expected[i][2]);
            QCOMPARE(scores[i].finished, bool(expected[i][3]));
        }
    }
};

QTEST_MAIN(TestBoxScore)
#include "test_boxscore.moc"
