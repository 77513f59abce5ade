// The courts network against a real mosquitto broker started on a free port: a court's state,
// events and status, its store and forward through an outage and a restart, the tournament
// ACL, and the results desk in its window and in a real browser.
#include "support/appfixture.h"
#include "support/broker.h"
#include "support/browser.h"
#include "support/buildversion.h"

#include "codepage.h"
#include "courtdesk.h"
#include "courtlink.h"
#include "courtspanel.h"
#include "courtswiring.h"
#include "deskwindow.h"
#include "gameclock.h"
#include "livedata.h"
#include "livepanel.h"
#include "mqttclient.h"
#include "startup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int kWaitMs = 30000; // a court retries after at most ten seconds

QByteArray coded(const QStringList &lines) { return codepage::encodeLines(lines); }

// A subscriber of its own: every message the broker delivers, in order.
struct Watcher {
    MqttClient client;
    QList<QPair<QString, QJsonObject>> messages;

    Watcher(const Broker &broker, const QStringList &topics, const QString &id = {}, bool keepSession = false,
            const QString &user = {}, const QString &password = {}) {
        QObject::connect(&client, &MqttClient::received, &client, [this](const QString &topic, const QByteArray &payload) {
            messages.append({topic, QJsonDocument::fromJson(payload).object()});
        });
        MqttClient::Options o;
        o.host = QStringLiteral("127.0.0.1");
        o.port = broker.port();
        o.clientId = id;
        o.keepSession = keepSession;
        o.user = user;
        o.password = password;
        o.subscriptions = topics;
        client.start(o);
    }
    QList<QJsonObject> on(const QString &leaf) const {
        QList<QJsonObject> out;
        for (const auto &[topic, o] : messages)
            if (topic.endsWith(u'/' + leaf)) out << o;
        return out;
    }
    QList<qint64> numbers() const {
        QList<qint64> out;
        for (const QJsonObject &e : on(QStringLiteral("events"))) out << qint64(e["seq"].toDouble());
        return out;
    }
};

// The match log's lines as (action, total A, total B): what a court's events must repeat.
QStringList logLines(AppFixture &m) {
    QStringList out;
    const QString file = m.game().log.state().file;
    const QString text = QString::fromUtf8(m.read(file));
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const QString &line : lines.mid(1)) {
        const QStringList f = line.split(u',');
        if (f.size() >= 10) out << f[7] + u'|' + f[8] + u'|' + f[9];
    }
    return out;
}
QStringList eventLines(const QList<QJsonObject> &events) {
    QStringList out;
    for (const QJsonObject &e : events)
        out << e["action"].toString() + u'|' + QString::number(e["totalA"].toInt()) + u'|' + QString::number(e["totalB"].toInt());
    return out;
}

QStringList courtFile(const Broker &broker, const QString &court, const QStringList &more = {}) {
    return QStringList{QStringLiteral("broker=") + broker.address(), QStringLiteral("event=cup"),
                       QStringLiteral("court=") + court} +
           more;
}

// The program on a court, with its courts settings.
struct Court : AppFixture {
    explicit Court(const QStringList &courts)
        : AppFixture({QStringLiteral("ballname1=猛龙"), QStringLiteral("ballname2=飞鹰")}, {}, false,
                     [courts](const QString &root) {
                         QDir(root).mkpath("config");
                         QFile f(root + "/config/courts.db");
                         if (f.open(QIODevice::WriteOnly)) f.write(coded(courts));
                     }) {
        consoleWindow().tabClick(1);
    }
    CourtLink &link() { return game().courts->link(); }
    void point() { QTest::mouseClick(consoleWindow().pointButtons[8], Qt::LeftButton); }
    void teamFoulB() { QTest::mouseClick(consoleWindow().correctionButtons[3], Qt::LeftButton); }
    // The program ends and starts again on the same folder, as after a crash or a reboot.
    void restart() {
        app.reset();
        app = std::make_unique<Hooptally>(ProgramFolder(dir.path()), time, &player);
        started = app->load() == Hooptally::Start::Started;
        game().exits->quit = [] {};
        consoleWindow().tabClick(1);
    }
};

// A court without the program around it: the state it is handed, and events.
struct BareCourt {
    QTemporaryDir dir;
    BackgroundSaver saver;
    QByteArray state;
    std::unique_ptr<CourtLink> link;
    BareCourt(const Broker &broker, const QString &name, TimeSource &time, const QByteArray &json) : state(json) {
        QDir(dir.path()).mkpath("config");
        QFile f(dir.filePath("config/courts.db"));
        if (f.open(QIODevice::WriteOnly)) f.write(coded(courtFile(broker, name)));
        f.close();
        CourtLink::Inputs in;
        in.state = [this] { return state; };
        in.clockRemainingMs = [] { return qint64(431000); };
        link = std::make_unique<CourtLink>(ProgramFolder(dir.path()), saver, time, in, QStringLiteral("1.0"));
    }
    void event(const QString &action, int a, int b) {
        MatchLog::Entry e;
        e.wallClock = QDateTime::currentDateTime();
        e.action = action;
        e.totalA = a;
        e.totalB = b;
        link->addLogLine(QStringLiteral("data/x.csv"), e);
    }
};

// A program folder of its own with the built program, its font and the courts settings given.
bool programFolder(const QTemporaryDir &dir, const QStringList &courts) {
    const QDir built(QStringLiteral(BUILT_PROGRAM_DIR));
    if (!QFile::copy(built.filePath("hooptally"), dir.filePath("hooptally"))) return false;
    QFile::copy(built.filePath("DS-DIGIB.ttf"), dir.filePath("DS-DIGIB.ttf"));
    QDir(dir.path()).mkpath("config");
    QFile live(dir.filePath("config/live.db"));
    QFile file(dir.filePath("config/courts.db"));
    return live.open(QIODevice::WriteOnly) && live.write("port=0\r\n") > 0 && file.open(QIODevice::WriteOnly) &&
           file.write(coded(courts)) > 0;
}
void startProgram(QProcess &p, const QTemporaryDir &dir, const QStringList &arguments = {}) {
    p.setProgram(dir.filePath("hooptally"));
    p.setArguments(arguments);
    p.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start();
}

QByteArray stateOf(const QString &a, const QString &b, int totalA, int totalB, bool running) {
    QJsonObject clock{{"running", running}, {"shown", "07:11"}};
    QJsonArray sides{QJsonObject{{"team", a}, {"total", totalA}}, QJsonObject{{"team", b}, {"total", totalB}}};
    return QJsonDocument(
               QJsonObject{
                   {"clock", clock}, {"sides", sides}, {"period", 2}, {"periodText", "[第二节]"}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

class TestCourts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (Broker::executable().isEmpty())
            QSKIP("mosquitto is not installed (the test command installs Debian's mosquitto)");
    }

    // config/courts.db as an operator writes it; a name that cannot stand in a topic leaves the
    // court unconnected.
    void settingsAreRead_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("usable");
        QTest::newRow("host and port") << QStringList{"broker=10.0.0.5:1884", "event=spring-cup", "court=court-3"}
                                       << "10.0.0.5" << 1884 << true;
        QTest::newRow("host alone") << QStringList{"broker=hall.local", "event=e", "court=c"} << "hall.local" << 1883 << true;
        QTest::newRow("IPv6") << QStringList{"broker=[::1]:2000", "event=e", "court=c"} << "::1" << 2000 << true;
        QTest::newRow("bad port") << QStringList{"broker=h:99999", "event=e", "court=c"} << "" << 1883 << false;
        QTest::newRow("slash in court") << QStringList{"broker=h", "event=e", "court=a/b"} << "h" << 1883 << false;
        QTest::newRow("wildcard event") << QStringList{"broker=h", "event=#", "court=c"} << "h" << 1883 << false;
        QTest::newRow("no file") << QStringList{} << "" << 1883 << false;
    }
    void settingsAreRead() {
        QFETCH(QStringList, lines);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(bool, usable);
        const courtsettings::Values v = courtsettings::parse(lines);
        QCOMPARE(v.host, host);
        QCOMPARE(int(v.port), port);
        QCOMPARE(v.usable(), usable);
        // Written and read again, the same.
        QCOMPARE(courtsettings::parse(courtsettings::lines(v)), v);
    }

    // The court's own log of events: what the broker has not acknowledged is kept however many
    // events follow, the numbers go on after a restart, and a line that cannot be read is
    // passed over.
    void journalKeepsWhatIsWaiting() {
        EventJournal j;
        for (int i = 0; i < EventJournal::kKeptEvents + 500; ++i) {
            const qint64 seq = j.take();
            j.add(seq, QStringLiteral("{\"seq\":%1,\"player\":\"张𠀀\"}").arg(seq).toUtf8());
            if (seq != 5) j.acknowledge(seq);
        }
        QCOMPARE(j.waiting(), 1);
        QCOMPARE(int(j.events().size()), EventJournal::kKeptEvents);
        QCOMPARE(j.events().front().seq, 5);
        QByteArray bytes = j.bytes();
        QVERIFY(bytes.contains("\r\n"));
        bytes.insert(bytes.indexOf("\r\n") + 2, "garbage line\r\n");
        EventJournal read = EventJournal::parse(bytes);
        QCOMPARE(read.waiting(), 1);
        QCOMPARE(read.nextSeq(), j.nextSeq());
        QCOMPARE(read.events().size(), j.events().size());
        QCOMPARE(read.events().back().json, j.events().back().json);
        QCOMPARE(read.take(), j.nextSeq());
    }

    // The state is retained: a subscriber that comes later gets it at once. It goes out only
    // when something changed, at most ten times a second; a running clock is sent once with
    // its value and moment, not at every tenth.
    void stateIsRetainedAndSentOnChange() {
        Broker broker;
        QVERIFY(broker.start());
        Court m(courtFile(broker, "c1"));
        QVERIFY(QTest::qWaitFor([&] { return m.link().connected(); }, kWaitMs));
        m.point();
        QVERIFY(QTest::qWaitFor([&] { return m.link().waiting() == 0; }, kWaitMs));
        m.time.advance(CourtLink::kStateIntervalMs);

        Watcher late(broker, {"hooptally/cup/+/state"});
        QVERIFY(QTest::qWaitFor([&] { return !late.on("state").isEmpty(); }, kWaitMs));
        QJsonObject state = late.on("state").last();
        QCOMPARE(state["court"].toString(), QStringLiteral("c1"));
        QCOMPARE(state["sides"][0]["team"].toString(), QStringLiteral("猛龙"));
        QCOMPARE(state["sides"][0]["total"].toInt(), 1);
        QCOMPARE(state.value("clock")["shown"].toString(), QStringLiteral("12:00"));
        QCOMPARE(state.value("clock")["remainingMs"].toInt(), 720000);
        QCOMPARE(state["lastSeq"].toInt(), 1);

        // Thirty changes within a third of a second: four messages at most.
        const int before = m.link().statesSent();
        for (int i = 0; i < 30; ++i) {
            m.teamFoulB();
            m.time.advance(10);
        }
        m.time.advance(CourtLink::kStateIntervalMs);
        QVERIFY2(m.link().statesSent() - before <= 4, qPrintable(QString::number(m.link().statesSent() - before)));
        QVERIFY(m.link().statesSent() > before);

        // The clock runs: one message with its value and moment, then nothing for ten seconds.
        m.game().clock->startOrPause();
        // (The period's start is an event: its number goes out in a state too.)
        QVERIFY(QTest::qWaitFor([&] { return m.link().waiting() == 0; }, kWaitMs));
        m.time.advance(CourtLink::kStateIntervalMs);
        const int running = m.link().statesSent();
        for (int i = 0; i < 100; ++i) m.time.advance(100);
        QCOMPARE(m.link().statesSent(), running);
        QVERIFY(QTest::qWaitFor([&] { return late.on("state").last().value("clock")["running"].toBool(); }, kWaitMs));
        state = late.on("state").last();
        CourtDesk::Court seen;
        seen.state = state;
        const qint64 at = qint64(state.value("clock")["at"].toDouble());
        // Counted by the subscriber: ten seconds after the moment sent, ten seconds less.
        QCOMPARE(CourtDesk::clockRemainingMs(seen, at + 10000), qint64(state.value("clock")["remainingMs"].toDouble()) - 10000);
        QCOMPARE(CourtDesk::clockText(seen, at + 10000), QStringLiteral("11:50"));
        // A time set while the clock runs is sent again.
        m.game().clock->correct(300);
        m.time.advance(1000);
        QVERIFY(m.link().statesSent() > running);
    }

    // Each line of the match log is an event, in order, numbered from one without a gap, the
    // same actions and totals as the log.
    void eventsFollowTheLogInOrder() {
        Broker broker;
        QVERIFY(broker.start());
        Court m(courtFile(broker, "c1"));
        Watcher watcher(broker, {"hooptally/cup/c1/events"});
        QVERIFY(QTest::qWaitFor([&] { return m.link().connected() && watcher.client.connected(); }, kWaitMs));
        QTest::qWait(0);
        const int first = int(m.link().journal().nextSeq());
        for (int i = 0; i < 5; ++i) {
            m.point();
            m.teamFoulB();
        }
        QVERIFY(QTest::qWaitFor([&] { return watcher.numbers().size() >= 10; }, kWaitMs));
        QList<qint64> expected;
        for (int i = 0; i < 10; ++i) expected << first + i;
        QCOMPARE(watcher.numbers(), expected);
        QCOMPARE(eventLines(watcher.on("events")), logLines(m).mid(first - 1));
        QVERIFY(QTest::qWaitFor([&] { return m.link().waiting() == 0; }, kWaitMs));
    }

    // An event goes out only once it is in the court's file: a number someone has seen is
    // never handed out again after a kill. Until then the state names the number before it.
    void anEventGoesOutOnceOnDisk() {
        Broker broker;
        QVERIFY(broker.start());
        Court m(courtFile(broker, "c1"));
        Watcher watcher(broker, {"hooptally/cup/c1/events", "hooptally/cup/c1/state"});
        QVERIFY(QTest::qWaitFor([&] { return m.link().connected() && watcher.client.connected(); }, kWaitMs));
        QTest::qWait(200); // the subscriptions' acknowledgements
        const qint64 before = m.link().journal().nextSeq() - 1;
        // The saver's thread is held up, as by a slow disk.
        QSemaphore gate;
        struct Release {
            QSemaphore &gate;
            ~Release() { gate.release(); }
        } release{gate};
        m.game().saver.submit("held", [&gate] {
            gate.acquire();
            return BackgroundSaver::Outcome{};
        });
        m.point();
        m.time.advance(CourtLink::kStateIntervalMs);
        QVERIFY(QTest::qWaitFor([&] {
            const auto states = watcher.on("state");
            return !states.isEmpty() && states.last()["sides"][0]["total"].toInt() == 1;
        }, kWaitMs));
        QCOMPARE(watcher.on("state").last()["lastSeq"].toInt(), int(before));
        QVERIFY(!watcher.numbers().contains(before + 1));
        QCOMPARE(m.link().waiting(), 1);
        gate.release();
        QVERIFY(QTest::qWaitFor([&] { return watcher.numbers().contains(before + 1); }, kWaitMs));
        m.time.advance(CourtLink::kStateIntervalMs);
        QVERIFY(QTest::qWaitFor([&] { return watcher.on("state").last()["lastSeq"].toInt() == before + 1; }, kWaitMs));
    }

    // A court whose process is killed is said "offline" by the broker, from the court's last
    // will; it had said "online" with its version.
    void aKilledCourtIsOffline() {
        Broker broker;
        QVERIFY(broker.start());
        QTemporaryDir dir;
        QVERIFY(programFolder(dir, courtFile(broker, "c7")));
        Watcher watcher(broker, {"hooptally/cup/c7/status"});
        QProcess court;
        startProgram(court, dir);
        QVERIFY(QTest::qWaitFor([&] {
            const auto s = watcher.on("status");
            return !s.isEmpty() && s.last()["status"] == "online";
        }, kWaitMs));
        const QString fault = versionFault(watcher.on("status").last()["version"].toString());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        court.kill();
        QVERIFY(court.waitForFinished(10000));
        QVERIFY(QTest::qWaitFor([&] { return watcher.on("status").last()["status"] == "offline"; }, kWaitMs));
        // Retained: one who asks later hears it too.
        Watcher late(broker, {"hooptally/cup/c7/status"});
        QVERIFY(QTest::qWaitFor([&] { return !late.on("status").isEmpty(); }, kWaitMs));
        QCOMPARE(late.on("status").last()["status"].toString(), QStringLiteral("offline"));
    }

    // The broker stops; the court plays on (and says how many events wait), is restarted
    // during the outage and plays on; the broker comes back: every event arrives once, in
    // order, the same as the court's log, and the court has nothing left to send.
    void anOutageLosesNothing() {
        Broker broker;
        QVERIFY(broker.start());
        Court m(courtFile(broker, "c1"));
        auto watcher = std::make_unique<Watcher>(broker, QStringList{"hooptally/cup/c1/events"}, "outage-watcher", true);
        QVERIFY(QTest::qWaitFor([&] { return m.link().connected() && watcher->client.connected(); }, kWaitMs));
        m.point();
        QVERIFY(QTest::qWaitFor([&] { return !watcher->numbers().isEmpty(); }, kWaitMs));

        broker.stop();
        QVERIFY(QTest::qWaitFor([&] { return !m.link().connected() && !watcher->client.connected(); }, kWaitMs));
        m.point();
        m.teamFoulB();
        m.point();
        QCOMPARE(m.link().waiting(), 3);
        QCOMPARE(m.link().statusText(), QStringLiteral("赛场网络：未连接，3 条待发"));

        m.restart();
        QVERIFY(m.link().waiting() >= 3); // and the resumed match's line
        m.point();
        const qint64 last = m.link().journal().nextSeq() - 1;

        QVERIFY(broker.start());
        QVERIFY(QTest::qWaitFor([&] { return watcher->numbers().size() >= last && m.link().waiting() == 0; }, kWaitMs));
        QVERIFY(QTest::qWaitFor([&] { return m.link().statusText() == QStringLiteral("赛场网络：已连接"); }, kWaitMs));
        QList<qint64> expected;
        for (qint64 seq = watcher->numbers().first(); seq <= last; ++seq) expected << seq;
        QCOMPARE(watcher->numbers(), expected);
        QCOMPARE(eventLines(watcher->on("events")), logLines(m).mid(int(expected.first() - 1)));
    }

    // The tournament's ACL (packaging/mosquitto/hooptally.acl): a court publishes only under
    // its own name, the desk only its asks; a wrong password is turned down and said so.
    void theAclKeepsCourtsApart() {
        Broker broker(QStringLiteral("allow_anonymous false\npassword_file {dir}/passwd\nacl_file %1\n")
                          .arg(QStringLiteral(SOURCE_DIR "/packaging/mosquitto/hooptally.acl")));
        QVERIFY(broker.addUser("passwd", "c1", "one"));
        QVERIFY(broker.addUser("passwd", "c2", "two"));
        QVERIFY(broker.addUser("passwd", "desk", "desk"));
        QVERIFY(broker.start());
        Watcher desk(broker, {"hooptally/cup/+/state"}, {}, false, "desk", "desk");
        Watcher c1(broker, {"hooptally/cup/c1/cmd"}, {}, false, "c1", "one");
        Watcher c2(broker, {}, {}, false, "c2", "two");
        QVERIFY(QTest::qWaitFor([&] { return desk.client.connected() && c1.client.connected() && c2.client.connected(); }, kWaitMs));
        QTest::qWait(200); // the subscriptions' acknowledgements
        c2.client.publish("hooptally/cup/c1/state", R"({"forged":1})", 1, false);
        c2.client.publish("hooptally/cup/c2/state", R"({"own":1})", 1, false);
        QVERIFY(QTest::qWaitFor([&] { return !desk.on("state").isEmpty(); }, kWaitMs));
        QCOMPARE(desk.messages.size(), 1);
        QCOMPARE(desk.messages[0].first, QStringLiteral("hooptally/cup/c2/state"));
        // The desk may ask a court to send again, and may not write a court's state.
        desk.client.publish("hooptally/cup/c1/state", R"({"forged":2})", 1, false);
        desk.client.publish("hooptally/cup/c1/cmd", R"({"resend_from":1})", 1, false);
        QVERIFY(QTest::qWaitFor([&] { return !c1.on("cmd").isEmpty(); }, kWaitMs));
        c2.client.publish("hooptally/cup/c2/state", R"({"own":2})", 1, false);
        QVERIFY(QTest::qWaitFor([&] { return desk.messages.size() >= 2; }, kWaitMs));
        QCOMPARE(desk.messages.size(), 2);
        QCOMPARE(desk.messages[1].second["own"].toInt(), 2);

        // A court with a wrong password stays out, and its panel says why.
        Court m(courtFile(broker, "c1", {"user=c1", "password=wrong"}));
        QVERIFY(QTest::qWaitFor([&] { return !m.link().problem().isEmpty(); }, kWaitMs));
        QVERIFY(!m.link().connected());
    }

    // A desk that came late, or missed an event, asks the court for what it lacks and gets it
    // from the court's own log.
    void theDeskAsksForWhatItMissed() {
        Broker broker;
        QVERIFY(broker.start());
        FakeTimeSource time;
        BareCourt court(broker, "c1", time, stateOf("A", "B", 3, 0, false));
        QVERIFY(QTest::qWaitFor([&] { return court.link->connected(); }, kWaitMs));
        // More than one answer holds: the desk asks again for the rest.
        const int made = CourtLink::kResendBatch * 2 + 50;
        court.event("+1", 1, 0);
        for (int i = 2; i <= made; ++i) court.event("+2", 1 + 2 * (i - 1), 0);
        QVERIFY(QTest::qWaitFor([&] { return court.link->waiting() == 0; }, kWaitMs));
        time.advance(CourtLink::kStateIntervalMs);

        courtsettings::Values s = courtsettings::parse(courtFile(broker, "c1"));
        CourtDesk desk(s);
        QVERIFY(QTest::qWaitFor([&] { return desk.courts().count("c1") && desk.courts().at("c1").complete == made; }, kWaitMs));
        QCOMPARE(int(desk.courts().at("c1").events.size()), made);
        QCOMPARE(desk.courts().at("c1").events.at(2)["action"].toString(), QStringLiteral("+2"));
        QCOMPARE(desk.courts().at("c1").events.at(made)["totalA"].toInt(), 1 + 2 * (made - 1));
        QCOMPARE(CourtDesk::lastEventText(desk.courts().at("c1")), QStringLiteral("+2"));

        // A gap: an event arrives two numbers on; the desk asks from the one it lacks.
        Watcher asks(broker, {"hooptally/cup/c1/cmd"});
        QVERIFY(QTest::qWaitFor([&] { return asks.client.connected(); }, kWaitMs));
        QTest::qWait(200);
        const QByteArray later = QStringLiteral(R"({"seq":%1,"action":"+1"})").arg(made + 2).toUtf8();
        desk.take("hooptally/cup/c1/events", later);
        QVERIFY(QTest::qWaitFor([&] { return !asks.on("cmd").isEmpty(); }, kWaitMs));
        QCOMPARE(asks.on("cmd").first()["resend_from"].toInt(), made + 1);
        // The same event twice is kept once.
        desk.take("hooptally/cup/c1/events", later);
        QCOMPARE(int(desk.courts().at("c1").events.size()), made + 1);
    }

    // The desk with three courts: its window and its page in a real browser show each court's
    // teams, score, period, clock and status; a court that went is "离线" in red with the time
    // since.
    void theDeskShowsThreeCourts() {
        if (Browser::executable().isEmpty()) QSKIP("Chromium is not installed");
        Broker broker;
        QVERIFY(broker.start());
        FakeTimeSource time;
        std::vector<std::unique_ptr<BareCourt>> courts;
        courts.push_back(std::make_unique<BareCourt>(broker, "court-1", time, stateOf("猛龙", "飞鹰", 10, 8, true)));
        courts.push_back(std::make_unique<BareCourt>(broker, "court-2", time, stateOf("雄狮", "猎豹", 21, 19, false)));
        courts.push_back(std::make_unique<BareCourt>(broker, "court-3", time, stateOf("海豚", "巨鲸", 0, 2, false)));
        QVERIFY(QTest::qWaitFor([&] {
            return std::all_of(courts.begin(), courts.end(), [](auto &c) { return c->link->connected(); });
        }, kWaitMs));
        courts[0]->event("+2", 12, 8);
        for (auto &c : courts) c->link->noteChange();
        QVERIFY(QTest::qWaitFor([&] { return courts[0]->link->waiting() == 0; }, kWaitMs));
        time.advance(CourtLink::kStateIntervalMs);

        QTemporaryDir deskDir;
        QDir(deskDir.path()).mkpath("config");
        QFile f(deskDir.filePath("config/courts.db"));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(coded(courtFile(broker, "", {"deskport=0"}))) > 0);
        f.close();
        Desk desk(ProgramFolder(deskDir.path()), time);
        QCOMPARE(desk.start(), QString());
        desk.window().show();
        QVERIFY(QTest::qWaitFor([&] {
            return desk.courts().courts().size() == 3 && desk.courts().courts().at("court-1").complete == 1;
        }, kWaitMs));
        courts[1].reset(); // court-2 goes
        QVERIFY(QTest::qWaitFor([&] { return !desk.courts().courts().at("court-2").online; }, kWaitMs));

        // The window.
        DeskWindow &w = desk.window();
        time.advance(100);
        QCOMPARE(w.table->rowCount(), 3);
        QCOMPARE(w.table->item(0, DeskWindow::TeamsColumn)->text(), QStringLiteral("猛龙 — 飞鹰"));
        QCOMPARE(w.table->item(0, DeskWindow::ScoreColumn)->text(), QStringLiteral("10 : 8"));
        QCOMPARE(w.table->item(0, DeskWindow::PeriodColumn)->text(), QStringLiteral("[第二节]"));
        QCOMPARE(w.table->item(0, DeskWindow::EventColumn)->text(), QStringLiteral("+2"));
        QCOMPARE(w.table->item(0, DeskWindow::StatusColumn)->text(), QStringLiteral("在线"));
        QVERIFY(w.table->item(1, DeskWindow::StatusColumn)->text().startsWith(QStringLiteral("离线 0:0")));
        // Drawn in red.
        const QImage shot = w.table->viewport()->grab().toImage();
        const QRect cell = w.table->visualItemRect(w.table->item(1, DeskWindow::StatusColumn));
        int red = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor c = shot.pixelColor(x * shot.width() / w.table->viewport()->width(), y * shot.height() / w.table->viewport()->height());
                if (c.red() > 150 && c.green() < 80 && c.blue() < 80) ++red;
            }
        QVERIFY2(red > 10, qPrintable(QString::number(red)));
        // The clock of the running court counts down.
        const QString clockNow = w.table->item(0, DeskWindow::ClockColumn)->text();
        QVERIFY(QTest::qWaitFor([&] {
            w.refresh();
            return w.table->item(0, DeskWindow::ClockColumn)->text() != clockNow;
        }, 5000));

        // The page.
        Browser browser;
        QVERIFY(browser.start(QUrl(QStringLiteral("http://127.0.0.1:%1/courts").arg(desk.feed().port())), QSize(1280, 600)));
        const QString rows = "document.querySelectorAll('#courts tr').length";
        QTRY_COMPARE_WITH_TIMEOUT(browser.eval(rows), QStringLiteral("3"), 20000);
        auto td = [&](const QString &court, const QString &name) {
            return browser.eval(QStringLiteral("document.querySelector('tr[data-court=\"%1\"] td.%2').textContent").arg(court, name));
        };
        QCOMPARE(td("court-1", "score"), QStringLiteral("10 : 8"));
        QCOMPARE(td("court-3", "teams"), QStringLiteral("海豚 — 巨鲸"));
        QCOMPARE(td("court-1", "period"), QStringLiteral("[第二节]"));
        QCOMPARE(td("court-1", "event"), QStringLiteral("+2"));
        QVERIFY(td("court-2", "status").startsWith(QStringLiteral("离线 0:")));
        QCOMPARE(browser.eval("getComputedStyle(document.querySelector('tr[data-court=\"court-2\"] td.status')).color"),
                 QStringLiteral("rgb(255, 64, 64)"));
        const QString pageClock = td("court-1", "clock");
        QVERIFY(QTest::qWaitFor([&] { return td("court-1", "clock") != pageClock; }, 5000));
        // The same as JSON.
        QNetworkAccessManager net;
        QNetworkReply *reply = net.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/courts.json").arg(desk.feed().port()))));
        QSignalSpy done(reply, &QNetworkReply::finished);
        QVERIFY(done.wait(10000));
        QCOMPARE(reply->header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("application/json"));
        const QJsonArray list = QJsonDocument::fromJson(reply->readAll()).object()["courts"].toArray();
        QCOMPARE(list.size(), 3);
        QCOMPARE(list[2]["state"]["sides"][1]["total"].toInt(), 2);
        reply->deleteLater();
        if (qEnvironmentVariableIsSet("HOOPTALLY_SHOTS")) {
            browser.screenshot().save(qEnvironmentVariable("HOOPTALLY_SHOTS") + "/desk-page.png");
            w.grab().save(qEnvironmentVariable("HOOPTALLY_SHOTS") + "/desk-window.png");
        }

        // In English at once, window and page, the page not loaded again; then Chinese again.
        const QStringList folders =
            translationFolders(ProgramFolder(QStringLiteral(BUILT_PROGRAM_DIR)));
        const auto restore = qScopeGuard([] { installLanguage("zh", {}); });
        browser.eval("window.keptAcrossTheSwitch = 1");
        const auto shown = [&] {
            return QStringList{w.table->horizontalHeaderItem(DeskWindow::CourtColumn)->text(),
                               w.table->item(0, DeskWindow::PeriodColumn)->text(),
                               w.table->item(0, DeskWindow::StatusColumn)->text(),
                               browser.eval("document.querySelector('th').textContent"),
                               td("court-1", "period"),
                               td("court-1", "status")}
                .join(u'|');
        };
        QVERIFY(installLanguage("en", folders));
        QTRY_COMPARE_WITH_TIMEOUT(
            shown(), QStringLiteral("Court|Period 2|Online|Court|Period 2|Online"), 10000);
        QVERIFY(w.windowTitle().startsWith(QStringLiteral("Courts ")));
        if (qEnvironmentVariableIsSet("HOOPTALLY_SHOTS")) {
            browser.screenshot().save(qEnvironmentVariable("HOOPTALLY_SHOTS") + "/desk-page-en.png");
            w.grab().save(qEnvironmentVariable("HOOPTALLY_SHOTS") + "/desk-window-en.png");
        }
        QVERIFY(installLanguage("zh", folders));
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringLiteral("赛场|[第二节]|在线|赛场|[第二节]|在线"),
                                  10000);
        QCOMPARE(browser.eval("String(window.keptAcrossTheSwitch)"), QStringLiteral("1"));
    }

    // "hooptally --desk" is the desk: no console, the courts of the event on its own port.
    void theDeskMode() {
        Broker broker;
        QVERIFY(broker.start());
        FakeTimeSource time;
        BareCourt court(broker, "court-9", time, stateOf("猛龙", "飞鹰", 4, 6, false));
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        QTemporaryDir dir;
        QVERIFY(programFolder(dir, courtFile(broker, "", {QStringLiteral("deskport=%1").arg(port)})));
        QProcess desk;
        startProgram(desk, dir, {"--desk"});
        QNetworkAccessManager net;
        QJsonArray courts;
        QVERIFY(QTest::qWaitFor([&] {
            QNetworkReply *reply = net.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/courts.json").arg(port))));
            QSignalSpy done(reply, &QNetworkReply::finished);
            done.wait(2000);
            courts = QJsonDocument::fromJson(reply->readAll()).object()["courts"].toArray();
            reply->deleteLater();
            return !courts.isEmpty();
        }, kWaitMs));
        QCOMPARE(courts[0].toObject()["court"].toString(), QStringLiteral("court-9"));
        QCOMPARE(courts[0].toObject().value("state")["sides"][1]["total"].toInt(), 6);
        QVERIFY(!QFile::exists(dir.filePath("config/config.db"))); // no match of its own
        desk.kill();
        desk.waitForFinished(5000);
    }

    // The live panel's section: the link's status ("赛场网络：已连接"; in red the events still
    // waiting), the settings, and never the password.
    void thePanelShowsTheLinkButNotThePassword() {
        Broker broker;
        QVERIFY(broker.start());
        Court m(courtFile(broker, "c1", {"password=s3cret"}));
        QTest::mouseClick(m.consoleWindow().liveButton, Qt::LeftButton);
        CourtsPanel *panel = m.game().live->panel()->findChild<CourtsPanel *>();
        QVERIFY(panel);
        QVERIFY(panel->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(panel->status->text(), QStringLiteral("赛场网络：已连接"), kWaitMs);
        QCOMPARE(panel->court->text(), QStringLiteral("c1"));
        QCOMPARE(panel->broker->text(), broker.address());
        for (QLineEdit *box : m.game().live->panel()->findChildren<QLineEdit *>()) QVERIFY(!box->text().contains("s3cret"));
        QCOMPARE(panel->password->echoMode(), QLineEdit::Password);

        broker.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!m.link().connected(), kWaitMs);
        m.point();
        m.point();
        QCOMPARE(panel->status->text(), QStringLiteral("赛场网络：未连接，2 条待发"));
        QCOMPARE(panel->status->palette().color(QPalette::WindowText), QColor(Qt::red));
        const QImage shot = panel->status->grab().toImage();
        bool redPixel = false;
        for (int y = 0; y < shot.height() && !redPixel; ++y)
            for (int x = 0; x < shot.width() && !redPixel; ++x) {
                const QColor c = shot.pixelColor(x, y);
                redPixel = c.red() > 150 && c.green() < 90 && c.blue() < 90;
            }
        QVERIFY(redPixel);

        // New settings are kept in the file (GB18030, CR LF); an empty password box keeps the
        // password.
        panel->court->setText("三号场");
        QTest::mouseClick(panel->apply, Qt::LeftButton);
        const QByteArray file = m.read("config/courts.db");
        QVERIFY(file.contains(codepage::encode("court=三号场\r\n")));
        QVERIFY(file.contains("password=s3cret\r\n"));
        QCOMPARE(m.link().settings().court, QStringLiteral("三号场"));
        QVERIFY(panel->password->text().isEmpty());
    }

    // TLS asked for with a CA file that cannot be read: the court says so and stays out,
    // rather than talking to the broker in clear.
    void tlsIsNeverLeftOut() {
        Broker broker;
        QVERIFY(broker.start());
        Court m(courtFile(broker, "c1", {"tls=1", "cafile=/nonexistent/ca.crt"}));
        QTRY_VERIFY_WITH_TIMEOUT(m.link().problem().startsWith(QStringLiteral("TLS")), 10000);
        m.point();
        QVERIFY(!m.link().connected());
        QCOMPARE(m.link().waiting(), 1);
    }

    // With no broker answering the court plays on: the events wait and are counted.
    void withoutABrokerTheCourtPlaysOn() {
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost, 0);
        const quint16 port = closed.serverPort();
        closed.close();
        Court m({QStringLiteral("broker=127.0.0.1:%1").arg(port), "event=cup", "court=c1"});
        m.point();
        m.point();
        QCOMPARE(m.link().waiting(), 2);
        m.game().clock->startOrPause();
        m.time.advance(1000);
        QCOMPARE(m.game().clock->shown(), QStringLiteral("11:59"));
        QVERIFY(!m.link().connected());
        QVERIFY(m.link().statusIsBad());
    }
};

QTEST_MAIN(TestCourts)
#include "test_courts.moc"
