// The live feed: its JSON, its WebSocket, its limits and its settings.
#include "support/appfixture.h"
#include "support/matchedit.h"

#include "livedata.h"
#include "savestatus.h"
#include "vb.h"
#include "scoringwidgets.h"
#include "clockkeeper.h"
#include "gameclock.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

namespace {

void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

// A program whose feed listens on a free port of the loopback address.
struct LiveMatch : AppFixture {
    explicit LiveMatch(const QString &settings = QStringLiteral("port=0"))
        : AppFixture({"ballname1=猛龙", "ballname2=飞鹰", "ballxao1=王", "ballzai1=张", "numa1=10",
                      "A=7|张三|1|4", "A=11|李四|0|6", "B=5|赵六|2|8"},
                     {}, false, [settings](const QString &root) {
                         QDir(root).mkpath("config");
                         QFile f(root + "/config/live.db");
                         if (f.open(QIODevice::WriteOnly))
                             f.write(codepage::encode(settings));
                     }) {
        consoleWindow().tabClick(1);
    }
    LiveData &live() { return *game().live; }
    QUrl url(const QString &path, const QString &scheme = "http") {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(game().live->feed().port()).arg(path));
    }
    // One HTTP exchange, waited for on the event loop.
    QPair<int, QByteArray> get(const QString &path) {
        QNetworkAccessManager net;
        QNetworkReply *reply = net.get(QNetworkRequest(url(path)));
        QSignalSpy done(reply, &QNetworkReply::finished);
        done.wait(5000);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        return {status, body};
    }
};

struct Client {
    QWebSocket socket;
    QList<QJsonObject> messages;
    QList<QByteArray> raw;
    Client() {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [this](const QString &m) {
            raw << m.toUtf8();
            messages << QJsonDocument::fromJson(raw.last()).object();
        });
    }
    bool open(const QUrl &url) {
        socket.open(url);
        QSignalSpy connected(&socket, &QWebSocket::connected);
        return socket.state() == QAbstractSocket::ConnectedState || connected.wait(5000);
    }
};


// A frame as a client sends it: masked (unless told otherwise), its length in the shortest form.
QByteArray clientFrame(quint8 first, const QByteArray &payload, bool masked = true) {
    QByteArray frame(1, char(first));
    const quint8 maskBit = masked ? 0x80 : 0;
    const qsizetype n = payload.size();
    if (n < 126) {
        frame += char(maskBit | n);
    } else if (n < 65536) {
        frame += char(maskBit | 126);
        frame += char(n >> 8);
        frame += char(n & 0xff);
    } else {
        frame += char(maskBit | 127);
        for (int shift = 56; shift >= 0; shift -= 8) frame += char((quint64(n) >> shift) & 0xff);
    }
    const char key[4] = {0x12, 0x34, 0x56, 0x78};
    if (masked) frame += QByteArray(key, 4);
    for (qsizetype i = 0; i < n; ++i) frame += masked ? char(payload[i] ^ key[i % 4]) : payload[i];
    return frame;
}

// A WebSocket client written by hand over TCP, so that it can send what a browser never would.
struct RawWebSocket {
    QTcpSocket socket;
    QByteArray received;
    RawWebSocket() {
        QObject::connect(&socket, &QIODevice::readyRead, &socket, [this] { received += socket.readAll(); });
    }
    bool open(quint16 port) {
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!socket.waitForConnected(5000)) return false;
        socket.write("GET /live HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                     "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        QDeadlineTimer deadline(5000);
        while (!received.contains("\r\n\r\n") && !deadline.hasExpired()) QTest::qWait(10);
        return received.startsWith("HTTP/1.1 101");
    }
    // The server's frames after the handshake, as opcode and payload; a masked frame from the
    // server, or one cut short, ends the list with opcode -1.
    QList<QPair<int, QByteArray>> frames() const {
        QList<QPair<int, QByteArray>> out;
        qsizetype at = received.indexOf("\r\n\r\n");
        if (at < 0) return out;
        at += 4;
        const auto byte = [this](qsizetype i) { return quint8(received[i]); };
        while (at + 2 <= received.size()) {
            const int opcode = byte(at) & 0x0f;
            if (byte(at + 1) & 0x80) return out << qMakePair(-1, QByteArray());
            quint64 n = byte(at + 1) & 0x7f;
            at += 2;
            const int extra = n == 126 ? 2 : n == 127 ? 8 : 0;
            if (at + extra > received.size()) return out << qMakePair(-1, QByteArray());
            if (extra) {
                n = 0;
                for (int i = 0; i < extra; ++i) n = (n << 8) | byte(at + i);
                at += extra;
            }
            if (at + qsizetype(n) > received.size()) return out << qMakePair(-1, QByteArray());
            out << qMakePair(opcode, received.mid(at, qsizetype(n)));
            at += qsizetype(n);
        }
        return out;
    }
    // The code of the server's closing frame, 0 while none came.
    int closeCode() const {
        for (const auto &[opcode, payload] : frames())
            if (opcode == 8) return payload.size() >= 2 ? (quint8(payload[0]) << 8) | quint8(payload[1]) : 1005;
        return 0;
    }
};

// The feed's end of a client's connection: the connection whose peer is the client's socket.
QTcpSocket *feedSide(const LiveFeed &feed, const QTcpSocket &client) {
    for (QTcpSocket *connection : feed.findChildren<QTcpSocket *>())
        if (connection->peerPort() == client.localPort()) return connection;
    return nullptr;
}

// Gives the match a new title, so that the feed has a new state to send.
void retitle(LiveMatch &m, const QString &title) {
    editMatch(m.game(), [&](auto &x) { x.title = title; });
    m.live().feed().publishIfChanged();
}

} // namespace

class TestLive : public QObject {
    Q_OBJECT
private slots:
    void stateFollowsTheRecord() {
        LiveMatch m;
        QVERIFY(m.live().feed().running());
        click(m.consoleWindow().pointButtons[2]);
        QTest::mouseClick(m.consoleWindow().picker(0)->options[1], Qt::LeftButton);
        click(m.consoleWindow().foulButtons[1]);
        QTest::mouseClick(m.consoleWindow().picker(1)->options[0], Qt::LeftButton);
        click(m.consoleWindow().timeoutButtons[1]);
        m.consoleWindow().shotClockSwitch->setChecked(true);
        const auto [status, body] = m.get("/state.json");
        QCOMPARE(status, 200);
        const QJsonObject state = QJsonDocument::fromJson(body).object();
        const ::Match &s = m.game().model.match();
        QCOMPARE(state["title"].toString(), s.title);
        QCOMPARE(state["period"].toInt(), 1);
        QCOMPARE(state["periodText"].toString(), QStringLiteral("[第一节]"));
        QCOMPARE(state["clock"]["shown"].toString(), m.consoleWindow().clock->text());
        QCOMPARE(state["clock"]["running"].toBool(), false);
        QCOMPARE(state["shotClock"]["shown"].toString(), QStringLiteral("24"));
        QCOMPARE(state["shotClock"]["inPlay"].toBool(), true);
        QCOMPARE(state["arrow"].toString(), QStringLiteral("B"));
        QCOMPARE(state["referees"].toArray()[0].toString(), s.referees[0]);
        const QJsonArray sides = state["sides"].toArray();
        QCOMPARE(sides.size(), 2);
        const QJsonObject a = sides[0].toObject(), b = sides[1].toObject();
        QCOMPARE(a["team"].toString(), s.team(Side::A).name);
        QCOMPARE(a["coach"].toString(), s.team(Side::A).coach);
        QCOMPARE(a["total"].toInt(), int(s.team(Side::A).total));
        QCOMPARE(b["teamFouls"].toInt(), int(s.team(Side::B).teamFouls));
        QCOMPARE(b["timeouts"].toInt(), int(s.team(Side::B).timeouts));
        const QJsonArray players = a["players"].toArray();
        QCOMPARE(players.size(), 2);
        QCOMPARE(players[1]["number"].toInt(), int(s.team(Side::A).player(1).number));
        QCOMPARE(players[1]["name"].toString(), s.team(Side::A).player(1).name);
        QCOMPARE(players[1]["points"].toInt(), int(s.team(Side::A).player(1).points));
        QCOMPARE(b["players"][0]["fouls"].toInt(), int(s.team(Side::B).player(0).fouls));
        QCOMPARE(b["players"][0]["onCourt"].toBool(), true);
        // The pages and the script are served; every other path is not.
        QVERIFY(m.get("/overlay").second.contains("followLive"));
        QVERIFY(m.get("/board").second.contains("followLive"));
        QVERIFY(m.get("/live.js").second.contains("WebSocket"));
        for (const char *path : {"/", "/config/config.db", "/../config/config.db", "/overlay.html", "/state"})
            QCOMPARE(m.get(path).first, 404);
    }

    // With full rosters, exactly the first five of each side are on court, in slot order.
    void stateMarksTheFirstFiveOnCourt() {
        LiveMatch m;
        editMatch(m.game(), [](auto &s) {
            for (int i = 0; i < kRosterSlots; ++i) {
                s.team(Side::A).player(i).name = QStringLiteral("甲%1").arg(i);
                s.team(Side::B).player(i).name = QStringLiteral("乙%1").arg(i);
                s.team(Side::A).player(i).number = qint16(i + 4);
                s.team(Side::B).player(i).number = qint16(i + 20);
            }
        });
        const QJsonArray sides = QJsonDocument::fromJson(m.live().stateJson())["sides"].toArray();
        QCOMPARE(kRosterSlots, 12);
        for (int side = 0; side < 2; ++side) {
            const QJsonArray players = sides[side]["players"].toArray();
            QCOMPARE(players.size(), kRosterSlots);
            for (int i = 0; i < kRosterSlots; ++i) {
                const QString where = QStringLiteral("side %1 slot %2").arg(side).arg(i);
                QVERIFY2(players[i]["number"].toInt() == i + (side ? 20 : 4), qPrintable(where));
                QVERIFY2(players[i]["onCourt"].toBool() == (i < 5), qPrintable(where));
            }
        }
    }

    void webSocketSendsTheStateAndEveryChange() {
        LiveMatch m;
        Client client;
        QVERIFY(client.open(m.url("/live", "ws")));
        QTRY_COMPARE(client.messages.size(), 1);
        QCOMPARE(client.messages[0]["sides"].toArray()[0].toObject()["total"].toInt(), 10);
        // Three changes in one turn of the event loop make one message.
        click(m.consoleWindow().pointButtons[8]);
        click(m.consoleWindow().pointButtons[8]);
        click(m.consoleWindow().correctionButtons[0]);
        m.live().feed().publishIfChanged();
        QTRY_COMPARE(client.messages.size(), 2);
        QCOMPARE(client.messages[1]["sides"].toArray()[0].toObject()["total"].toInt(), 12);
        QCOMPARE(client.messages[1]["sides"].toArray()[0].toObject()["teamFouls"].toInt(), 1);
        // Nothing changed, nothing sent.
        m.live().feed().publishIfChanged();
        // A running clock goes as a reference the pages count from: its start is a change,
        // its tenths are not.
        m.game().model.setGameClock(60);
        m.game().clock->startOrPause();
        m.live().feed().publishIfChanged();
        for (int i = 0; i < 5; ++i) {
            m.time.advance(100);
            m.live().feed().publishIfChanged();
        }
        // A point after them is the next message.
        click(m.consoleWindow().pointButtons[8]);
        m.live().feed().publishIfChanged();
        QTRY_COMPARE(client.messages.size(), 4);
        QCOMPARE(client.messages[2]["clock"].toObject()["running"].toBool(), true);
        QCOMPARE(client.messages[2]["clock"].toObject()["remainingMs"].toInteger(), 60000);
        QCOMPARE(client.messages[3]["sides"].toArray()[0].toObject()["total"].toInt(), 13);
        QCOMPARE(m.live().feed().clientCount(), 1);
        client.socket.close();
        QTRY_COMPARE(m.live().feed().clientCount(), 0);
    }

    // A running clock goes as a reference: each clock's time left at the feed's moment `at`,
    // sent when it starts or stops, when it is set while it runs, when anything else changes,
    // and once a second while it runs; never at each tenth. Every reference of one run counts
    // down to the same moment, and /state.json gives the time left at the moment it is asked.
    void runningClockGoesAsAReference_data() {
        QTest::addColumn<int>("seconds");      // the game clock's time at the start
        QTest::addColumn<bool>("shotClock");   // the shot clock switched on and running too
        QTest::addColumn<int>("runMs");        // how long it runs, in steps of a tenth
        QTest::addColumn<int>("expected");     // messages from the start to the pause, both in
        QTest::newRow("whole seconds") << 300 << false << 3500 << 5;
        QTest::newRow("last minute") << 50 << false << 3500 << 5;
        QTest::newRow("last minute with the shot clock") << 50 << true << 2500 << 4;
    }
    void runningClockGoesAsAReference() {
        QFETCH(int, seconds);
        QFETCH(bool, shotClock);
        QFETCH(int, runMs);
        QFETCH(int, expected);
        LiveMatch m;
        Client client;
        QVERIFY(client.open(m.url("/live", "ws")));
        QTRY_COMPARE(client.messages.size(), 1);
        if (shotClock) click(m.consoleWindow().shotClockSwitch);
        m.game().model.setGameClock(seconds);
        m.live().feed().publishIfChanged();
        QTRY_COMPARE(client.messages.size(), 2);
        const qint64 startAt = m.live().feed().now();
        m.game().clock->startOrPause();
        m.live().feed().publishIfChanged();
        for (int t = 100; t <= runMs; t += 100) {
            m.time.advance(100);
            m.live().feed().publishIfChanged();
        }
        // Asked between two messages, the state gives the time left now.
        m.time.advance(50);
        const QJsonObject asked = QJsonDocument::fromJson(m.get("/state.json").second).object();
        QCOMPARE(asked["clock"]["remainingMs"].toInteger(), qint64(seconds) * 1000 - runMs - 50);
        QCOMPARE(asked["clock"]["at"].toInteger(), startAt + runMs + 50);
        m.game().clock->startOrPause();
        m.live().feed().publishIfChanged();
        QTRY_COMPARE(client.messages.size(), 2 + expected);
        // A point after the pause is the next message: nothing else was sent.
        click(m.consoleWindow().pointButtons[8]);
        m.live().feed().publishIfChanged();
        QTRY_COMPARE(client.messages.size(), 3 + expected);
        const QList<QJsonObject> sent = client.messages.mid(2, expected);
        for (qsizetype i = 0; i + 1 < sent.size(); ++i) {
            const QJsonObject clock = sent[i]["clock"].toObject();
            const QString where = QStringLiteral("message %1").arg(i);
            QVERIFY2(clock["running"].toBool(), qPrintable(where));
            QVERIFY2(!clock.contains("shown") || clock["remainingMs"].isDouble(), qPrintable(where));
            // Each reference counts down to the same moment as the start's.
            QCOMPARE(clock["remainingMs"].toInteger() + clock["at"].toInteger(), qint64(seconds) * 1000 + startAt);
            // Once a second.
            if (i > 0)
                QCOMPARE(clock["at"].toInteger() - sent[i - 1]["clock"]["at"].toInteger(), qint64(1000));
            if (shotClock) {
                const QJsonObject shot = sent[i]["shotClock"].toObject();
                QVERIFY2(shot["running"].toBool() && shot["inPlay"].toBool(), qPrintable(where));
                QCOMPARE(shot["remainingMs"].toInteger() + shot["at"].toInteger(), qint64(24000) + startAt);
            }
        }
        const QJsonObject paused = sent.last()["clock"].toObject();
        QCOMPARE(paused["running"].toBool(), false);
        QCOMPARE(paused["shown"].toString(), m.game().clock->shown());
        QCOMPARE(paused["remainingMs"].toInteger(), qint64(seconds) * 1000 - runMs - 50);
    }

    // A clock set while it runs is a new reference at once, not at the next second.
    void clockSetWhileRunningIsSentAtOnce() {
        LiveMatch m;
        Client client;
        QVERIFY(client.open(m.url("/live", "ws")));
        QTRY_COMPARE(client.messages.size(), 1);
        click(m.consoleWindow().shotClockSwitch);
        m.game().clock->startOrPause();
        m.live().feed().publishIfChanged();
        QTRY_COMPARE(client.messages.size(), 2);
        m.time.advance(300);
        m.live().feed().publishIfChanged();
        click(m.consoleWindow().shotClockButtons[0]); // 14
        m.live().feed().publishIfChanged();
        QTRY_COMPARE(client.messages.size(), 3);
        const QJsonObject shot = client.messages[2]["shotClock"].toObject();
        QCOMPARE(shot["remainingMs"].toInteger(), 14000);
        QCOMPARE(shot["at"].toInteger() - client.messages[1]["shotClock"].toObject()["at"].toInteger(), qint64(300));
    }

    // A client whose connection takes part of a frame (it reads slowly) gets the rest of it,
    // and the frames after it, whole and in the order they were sent, once it reads again.
    void partlyTakenFramesArriveWholeAndInOrder() {
        LiveMatch m;
        RawWebSocket client;
        QVERIFY(client.open(m.live().feed().port()));
        QTRY_COMPARE(client.frames().size(), 1);
        // It stops reading: the system's buffers fill, then a frame is taken only in part.
        QObject::disconnect(&client.socket, &QIODevice::readyRead, nullptr, nullptr);
        client.socket.setReadBufferSize(1);
        const QString filler(1000, QChar(0x540D)); // some 70 kB a state
        int sent = 0;
        const auto publish = [&] {
            ++sent;
            editMatch(m.game(), [&](auto &x) {
                x.title = QStringLiteral("state %1").arg(sent);
                for (int i = 0; i < kRosterSlots; ++i) {
                    x.team(Side::A).player(i).name = x.team(Side::B).player(i).name = filler;
                    x.team(Side::A).player(i).number = x.team(Side::B).player(i).number = qint16(i + 1);
                }
            });
            m.live().feed().publishIfChanged();
            QCoreApplication::processEvents();
        };
        while (m.live().feed().unsentBytes() == 0 && sent < 200) publish();
        QVERIFY2(m.live().feed().unsentBytes() > 0, qPrintable(QString::number(sent)));
        // More behind the one taken in part.
        for (int i = 0; i < 3; ++i) publish();
        QVERIFY(m.live().feed().unsentBytes() < LiveFeed::kMaxPendingBytes);
        // It reads again.
        client.socket.setReadBufferSize(0);
        QObject::connect(&client.socket, &QIODevice::readyRead, &client.socket,
                         [&client] { client.received += client.socket.readAll(); });
        client.received += client.socket.readAll();
        QTRY_COMPARE_WITH_TIMEOUT(client.frames().size(), 1 + sent, 10000);
        QCOMPARE(m.live().feed().unsentBytes(), 0);
        const auto frames = client.frames();
        for (int i = 1; i <= sent; ++i) {
            QCOMPARE(frames[i].first, 1);
            const QJsonObject state = QJsonDocument::fromJson(frames[i].second).object();
            QCOMPARE(state["title"].toString(), QStringLiteral("state %1").arg(i));
        }
        QCOMPARE(m.live().feed().clientCount(), 1);
    }

    // A client whose connection has room is handed each frame at once and whole: nothing of it
    // waits for the event loop, it never passes through the socket's buffer (whose writes the
    // socket would report), and the client reads every frame whole and in order.
    void framesTakenWholeSkipTheSocketsBuffer() {
        LiveMatch m;
        RawWebSocket client;
        QVERIFY(client.open(m.live().feed().port()));
        QTRY_COMPARE(client.frames().size(), 1);
        QTcpSocket *connection = feedSide(m.live().feed(), client.socket);
        QVERIFY(connection);
        QTRY_COMPARE(connection->bytesToWrite(), 0);
        QSignalSpy buffered(connection, &QIODevice::bytesWritten);
        constexpr int kSent = 3;
        for (int i = 1; i <= kSent; ++i) {
            retitle(m, QStringLiteral("state %1").arg(i));
            QCOMPARE(connection->bytesToWrite(), 0);
        }
        QCOMPARE(buffered.count(), 0);
        QTRY_COMPARE(client.frames().size(), 1 + kSent);
        const auto frames = client.frames();
        for (int i = 1; i <= kSent; ++i) {
            QCOMPARE(frames[i].first, 1);
            QCOMPARE(QJsonDocument::fromJson(frames[i].second).object()["title"].toString(),
                     QStringLiteral("state %1").arg(i));
        }
    }

    // A client that goes away leaves the feed's list, whether the feed hears of it first or
    // meets a connection that is gone while it goes on writing frames to it (closed by the
    // client, which the system then refuses with its own error; or reset under unread frames);
    // the feed goes on for the others.
    void clientsThatGoAwayLeaveTheFeed_data() {
        QTest::addColumn<bool>("reset");        // closed with unread frames
        QTest::addColumn<bool>("framesAfter");  // frames written before the feed hears of it
        QTest::newRow("closed") << false << false;
        QTest::newRow("closed, frames after") << false << true;
        QTest::newRow("reset, frames after") << true << true;
    }
    void clientsThatGoAwayLeaveTheFeed() {
        QFETCH(bool, reset);
        QFETCH(bool, framesAfter);
        LiveMatch m;
        Client staying;
        QVERIFY(staying.open(m.url("/live", "ws")));
        RawWebSocket leaving;
        QVERIFY(leaving.open(m.live().feed().port()));
        QTRY_COMPARE(m.live().feed().clientCount(), 2);
        QTRY_COMPARE(leaving.frames().size(), 1);
        if (reset) {
            retitle(m, QStringLiteral("unread"));
            leaving.socket.abort();
        } else {
            leaving.socket.disconnectFromHost();
        }
        if (framesAfter)
            for (int i = 0; i < 3; ++i) retitle(m, QStringLiteral("after %1").arg(i));
        QTRY_COMPARE(m.live().feed().clientCount(), 1);
        retitle(m, QStringLiteral("still served"));
        QTRY_VERIFY(!staying.messages.isEmpty() && staying.messages.last()["title"].toString() == "still served");
    }

    // The state is written straight into bytes. Whatever the texts hold (quotes, backslashes,
    // control characters, characters beyond the BMP), it is what QJsonDocument writes for the
    // same members: compact, in alphabetical order, as the feed has always sent it. A state too
    // long for a frame with a 16-bit length still reaches a client whole.
    void stateTextHoldsAnyNames_data() {
        QTest::addColumn<int>("repeat");
        QTest::newRow("one frame of a 16-bit length") << 1;
        QTest::newRow("beyond 65535 bytes") << 1000;
    }
    void stateTextHoldsAnyNames() {
        QFETCH(int, repeat);
        LiveMatch m;
        Client client;
        QVERIFY(client.open(m.url("/live", "ws")));
        QTRY_COMPARE(client.messages.size(), 1);
        const ::Match &s = m.game().model.match();
        const QString odd = QString::fromUtf8("引号\"与\\斜杠\t\x01\x1f</script>\u2028😀") + QChar(0x7f);
        editMatch(m.game(), [&](auto &x) {
            x.title = odd;
            x.referees[1] = QStringLiteral("Ünïcödé ref");
            for (int i = 0; i < kRosterSlots; ++i) {
                // Up to the longest text a field holds; in CJK, three bytes a character.
                const QString filler = QString(repeat > 1 ? 1000 : 2, QChar(0x540D));
                x.team(Side::A).player(i).name = QStringLiteral("%1 %2%3").arg(i).arg(odd, filler).left(1000);
                x.team(Side::B).player(i).name = QStringLiteral("%1%2").arg(filler).arg(i).left(1000);
                x.team(Side::A).player(i).number = x.team(Side::B).player(i).number = qint16(i + 1);
            }
            x.team(Side::A).total = -3;
        });
        const QByteArray state = m.live().stateJson();
        const QJsonDocument parsed = QJsonDocument::fromJson(state);
        QVERIFY(parsed.isObject());
        QCOMPARE(parsed.toJson(QJsonDocument::Compact), state);
        QCOMPARE(parsed["title"].toString(), odd);
        QCOMPARE(parsed["sides"][0]["total"].toInt(), -3);
        QCOMPARE(parsed["sides"][0]["players"].toArray().size(), kRosterSlots);
        QCOMPARE(parsed["sides"][0]["players"][3]["name"].toString(), s.team(Side::A).player(3).name);
        QCOMPARE(parsed["referees"][1].toString(), s.referees[1]);
        QVERIFY((state.size() > 65535) == (repeat > 1));
        m.live().feed().publishIfChanged();
        QTRY_COMPARE(client.raw.size(), 2);
        QCOMPARE(client.raw[1], state);
    }

    void limits() {
        LiveMatch m;
        // Another WebSocket path is no feed.
        Client wrong;
        wrong.open(m.url("/other", "ws"));
        QTRY_COMPARE(wrong.socket.state(), QAbstractSocket::UnconnectedState);
        QVERIFY(wrong.messages.isEmpty());
        // An oversized request loses its connection.
        QTcpSocket big;
        big.connectToHost(QHostAddress::LocalHost, m.live().feed().port());
        QVERIFY(big.waitForConnected(5000));
        big.write("GET /state.json HTTP/1.1\r\nHost: x\r\nX-Fill: " + QByteArray(64 * 1024, 'x'));
        // Dropped at its size limit: no silence timer has run (the virtual clock stands).
        QTRY_COMPARE_WITH_TIMEOUT(big.state(), QAbstractSocket::UnconnectedState, 5000);
        // 64 clients are kept, the 65th is not.
        std::vector<std::unique_ptr<Client>> clients;
        for (int i = 0; i < 65; ++i) {
            clients.push_back(std::make_unique<Client>());
            clients.back()->socket.open(m.url("/live", "ws"));
        }
        QTRY_COMPARE_WITH_TIMEOUT(m.live().feed().clientCount(), 64, 10000);
        int closed = 0;
        QTRY_VERIFY_WITH_TIMEOUT((closed = int(std::count_if(clients.begin(), clients.end(), [](const auto &c) {
                                      return c->socket.state() == QAbstractSocket::UnconnectedState;
                                  }))) == 1,
                                 10000);
        QCOMPARE(m.live().feed().clientCount(), 64);
    }

    // Answered keep-alive connections are closed once idle for ten seconds; a connection that
    // says nothing is closed after as long; WebSocket clients stay; and no more than a bounded
    // number of connections is ever held.
    void idleConnectionsAreClosedAndBounded() {
        LiveMatch m;
        Client viewer;
        QVERIFY(viewer.open(m.url("/live", "ws")));
        const auto connect = [&m](QTcpSocket &socket) {
            socket.connectToHost(QHostAddress::LocalHost, m.live().feed().port());
            return socket.waitForConnected(5000);
        };
        QTcpSocket keepAlive, silent;
        QVERIFY(connect(keepAlive) && connect(silent));
        keepAlive.write("GET /state.json HTTP/1.1\r\nHost: x\r\nConnection: keep-alive\r\n\r\n");
        QTRY_VERIFY(keepAlive.bytesAvailable() > 0);
        keepAlive.readAll();
        m.time.advance(9000);
        QTest::qWait(50);
        QCOMPARE(keepAlive.state(), QAbstractSocket::ConnectedState);
        // A second request starts the ten seconds anew.
        keepAlive.write("GET /state.json HTTP/1.1\r\nHost: x\r\n\r\n");
        QTRY_VERIFY(keepAlive.bytesAvailable() > 0);
        m.time.advance(1500);
        QTRY_COMPARE(silent.state(), QAbstractSocket::UnconnectedState);
        QTest::qWait(50);
        QCOMPARE(keepAlive.state(), QAbstractSocket::ConnectedState);
        m.time.advance(8600);
        QTRY_COMPARE(keepAlive.state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(viewer.socket.state(), QAbstractSocket::ConnectedState);
        QCOMPARE(m.live().feed().clientCount(), 1);

        // Past the bound, the connections held stay as many: for each new one, the oldest of
        // those that sent nothing makes room; the WebSocket client stays. They are made in
        // batches the system's queue of waiting connections can hold.
        LiveFeed &feed = m.live().feed();
        QCOMPARE(feed.connectionCount(), 1);
        std::vector<std::unique_ptr<QTcpSocket>> many;
        while (int(many.size()) < LiveFeed::kMaxConnections + 9) {
            for (int i = 0; i < 30; ++i) {
                many.push_back(std::make_unique<QTcpSocket>());
                many.back()->connectToHost(QHostAddress::LocalHost, feed.port());
            }
            const int made = int(many.size()) + 1;
            QTRY_COMPARE_WITH_TIMEOUT(feed.connectionCount() + feed.refusedCount(), made, 10000);
        }
        QCOMPARE(feed.connectionCount(), LiveFeed::kMaxConnections);
        const int turnedAway = int(many.size()) + 1 - LiveFeed::kMaxConnections;
        QCOMPARE(feed.refusedCount(), turnedAway);
        const auto closed = [](const auto &socket) { return socket->state() == QAbstractSocket::UnconnectedState; };
        QTRY_VERIFY(std::all_of(many.begin(), many.begin() + turnedAway, closed));
        QTest::qWait(50);
        QVERIFY(std::none_of(many.begin() + turnedAway, many.end(), closed));
        QCOMPARE(viewer.socket.state(), QAbstractSocket::ConnectedState);
        // Once they go, there is room again.
        many.clear();
        QTRY_COMPARE(feed.connectionCount(), 1);
        QTcpSocket later;
        QVERIFY(connect(later));
        QTRY_COMPARE(feed.connectionCount(), 2);
    }

    // Every connection is closed ten seconds after the first byte of a request it has not
    // finished, whatever it has sent of it: a head, a body announced and never sent, a body
    // trickled in chunks. Times are counted from the connection's accept.
    void unfinishedRequestsMeetTheirDeadline_data() {
        QTest::addColumn<bool>("answeredFirst"); // a whole request answered at once, kept alive
        QTest::addColumn<int>("firstAt");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("trickle"); // sent every two seconds after the first bytes
        QTest::addColumn<int>("closedAt");
        const QByteArray post = "POST /state.json HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n";
        QTest::newRow("silent") << false << 0 << QByteArray() << QByteArray() << 10000;
        QTest::newRow("POST whose body never comes") << false << 0 << post << QByteArray() << 10000;
        QTest::newRow("its first byte late") << false << 6000 << post << QByteArray() << 16000;
        QTest::newRow("GET with a body that never comes")
            << false << 0 << QByteArray("GET /state.json HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\nab")
            << QByteArray() << 10000;
        QTest::newRow("chunked body trickled")
            << false << 0 << QByteArray("POST /state.json HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n")
            << QByteArray("1\r\nx\r\n") << 10000;
        QTest::newRow("head trickled")
            << false << 0 << QByteArray("GET /state.json HTTP/1.1\r\n") << QByteArray("X-A: b\r\n") << 10000;
        QTest::newRow("second request never finished") << true << 4000 << post << QByteArray() << 14000;
        QTest::newRow("no second request") << true << 0 << QByteArray() << QByteArray() << 10000;
    }
    void unfinishedRequestsMeetTheirDeadline() {
        QFETCH(bool, answeredFirst);
        QFETCH(int, firstAt);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, trickle);
        QFETCH(int, closedAt);
        LiveMatch m;
        LiveFeed &feed = m.live().feed();
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, feed.port());
        QVERIFY(socket.waitForConnected(5000));
        QTRY_COMPARE(feed.connectionCount(), 1);
        const auto send = [&socket](const QByteArray &bytes) {
            socket.write(bytes);
            socket.flush();
            QTest::qWait(50); // read by the feed before the clock moves on
        };
        if (answeredFirst) {
            socket.write("GET /state.json HTTP/1.1\r\nHost: x\r\n\r\n");
            QTRY_VERIFY(socket.bytesAvailable() > 0);
            socket.readAll();
        }
        qint64 now = 0;
        const auto advanceTo = [&](qint64 t) {
            m.time.advance(t - now);
            now = t;
        };
        if (!first.isEmpty()) {
            advanceTo(firstAt);
            send(first);
        }
        for (qint64 t = firstAt + 2000; !trickle.isEmpty() && t < closedAt; t += 2000) {
            advanceTo(t);
            send(trickle);
            QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
        }
        advanceTo(closedAt - 1);
        QTest::qWait(20);
        QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
        QVERIFY(socket.readAll().isEmpty()); // nothing was answered
        advanceTo(closedAt);
        QTRY_COMPARE(socket.state(), QAbstractSocket::UnconnectedState);
        QTRY_COMPARE(feed.connectionCount(), 0);
    }

    // Connections that never finish a request cannot shut others out: with every place taken
    // by them, a new client is still answered, and they are gone at their deadline.
    void unfinishedRequestsCannotFillTheBound() {
        LiveMatch m;
        LiveFeed &feed = m.live().feed();
        Client viewer;
        QVERIFY(viewer.open(m.url("/live", "ws")));
        std::vector<std::unique_ptr<QTcpSocket>> attackers;
        while (int(attackers.size()) < LiveFeed::kMaxConnections) {
            for (int i = 0; i < 30 && int(attackers.size()) < LiveFeed::kMaxConnections; ++i) {
                attackers.push_back(std::make_unique<QTcpSocket>());
                attackers.back()->connectToHost(QHostAddress::LocalHost, feed.port());
                attackers.back()->write("POST /state.json HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n");
            }
            const int made = int(attackers.size()) + 1;
            QTRY_COMPARE_WITH_TIMEOUT(feed.connectionCount() + feed.refusedCount(), made, 10000);
        }
        QTest::qWait(50);
        QCOMPARE(feed.connectionCount(), LiveFeed::kMaxConnections);
        m.time.advance(5000);
        const auto [status, body] = m.get("/state.json");
        QCOMPARE(status, 200);
        QVERIFY(QJsonDocument::fromJson(body).isObject());
        QCOMPARE(viewer.socket.state(), QAbstractSocket::ConnectedState);
        QCOMPARE(feed.clientCount(), 1);
        QVERIFY(feed.connectionCount() <= LiveFeed::kMaxConnections);
        // At their deadline every one of them is closed; the viewer stays.
        m.time.advance(5000);
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(attackers.begin(), attackers.end(), [](const auto &s) {
                                     return s->state() == QAbstractSocket::UnconnectedState;
                                 }), 10000);
        m.time.advance(5000); // the answered client's connection too, idle since its answer
        QTRY_COMPARE(feed.connectionCount(), 1);
        QCOMPARE(viewer.socket.state(), QAbstractSocket::ConnectedState);
    }

    // What a client sends is checked frame by frame as RFC 6455 asks of a server: a frame that
    // breaks the protocol (unmasked among them) closes the connection with 1002, one too large
    // for the feed with 1009; a ping is answered, a message ignored, a close returned.
    void clientFramesAreChecked_data() {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("closeCode"); // 0: the connection stays
        QTest::addColumn<QByteArray>("pong");
        const QByteArray none;
        QTest::newRow("unmasked text") << clientFrame(0x81, "hi", false) << 1002 << none;
        QTest::newRow("unmasked ping") << clientFrame(0x89, "", false) << 1002 << none;
        QTest::newRow("unmasked close") << clientFrame(0x88, QByteArray("\x03\xe8", 2), false) << 1002 << none;
        QTest::newRow("reserved bit") << clientFrame(0xC1, "hi") << 1002 << none;
        QTest::newRow("reserved opcode") << clientFrame(0x83, "hi") << 1002 << none;
        QTest::newRow("fragmented ping") << clientFrame(0x09, "hi") << 1002 << none;
        QTest::newRow("ping over 125 bytes") << clientFrame(0x89, QByteArray(126, 'p')) << 1002 << none;
        QTest::newRow("continuation of nothing") << clientFrame(0x80, "hi") << 1002 << none;
        QTest::newRow("length not in its shortest form")
            << QByteArray("\x81\xfe\x00\x02\x00\x00\x00\x00hi", 10) << 1002 << none;
        QTest::newRow("close of one byte") << clientFrame(0x88, "x") << 1002 << none;
        QTest::newRow("message over the limit") << clientFrame(0x81, QByteArray(2000, 'm')) << 1009 << none;
        QTest::newRow("fragments over the limit")
            << clientFrame(0x01, QByteArray(600, 'm')) + clientFrame(0x80, QByteArray(600, 'm')) << 1009 << none;
        QTest::newRow("text not in UTF-8") << clientFrame(0x81, "caf\xe9") << 1007 << none;
        QTest::newRow("text cut inside a character")
            << clientFrame(0x01, "\xe5\x90") + clientFrame(0x80, "") << 1007 << none;
        QTest::newRow("close with a code no one sends") << clientFrame(0x88, QByteArray("\x03\xed", 2)) << 1002 << none;
        QTest::newRow("close with a reason not in UTF-8") << clientFrame(0x88, QByteArray("\x03\xe8\xff", 3)) << 1007 << none;
        QTest::newRow("close") << clientFrame(0x88, QByteArray("\x03\xe8", 2)) << 1000 << none;
        QTest::newRow("close of an application") << clientFrame(0x88, QByteArray("\x0f\xa0" "bye", 5)) << 4000 << none;
        QTest::newRow("ping") << clientFrame(0x89, "are you there") << 0 << QByteArray("are you there");
        QTest::newRow("text message") << clientFrame(0x81, "hello 你好") << 0 << none;
        QTest::newRow("character across fragments")
            << clientFrame(0x01, "\xe5\x90") + clientFrame(0x80, "\x8d") << 0 << none;
        QTest::newRow("message in fragments, a ping between")
            << clientFrame(0x01, "hel") + clientFrame(0x89, "p") + clientFrame(0x80, "lo") << 0 << QByteArray("p");
    }
    void clientFramesAreChecked() {
        QFETCH(QByteArray, frame);
        QFETCH(int, closeCode);
        QFETCH(QByteArray, pong);
        LiveMatch m;
        LiveFeed &feed = m.live().feed();
        RawWebSocket client;
        QVERIFY(client.open(feed.port()));
        QTRY_COMPARE(feed.clientCount(), 1);
        QTRY_COMPARE(client.frames().size(), 1); // the state
        QCOMPARE(client.frames()[0].first, 1);
        // Sent in pieces, as TCP may deliver it.
        for (qsizetype at = 0; at < frame.size(); at += 3) {
            client.socket.write(frame.mid(at, 3));
            client.socket.flush();
            QTest::qWait(1);
        }
        if (closeCode) {
            QTRY_COMPARE(client.closeCode(), closeCode);
            QTRY_COMPARE(client.socket.state(), QAbstractSocket::UnconnectedState);
            QTRY_COMPARE(feed.clientCount(), 0);
            return;
        }
        if (!pong.isEmpty()) {
            QTRY_VERIFY(client.frames().size() >= 2);
            QCOMPARE(client.frames()[1], qMakePair(10, pong));
        }
        // It still follows the match.
        const int before = int(client.frames().size());
        QTest::mouseClick(m.consoleWindow().pointButtons[8], Qt::LeftButton);
        m.live().feed().publishIfChanged();
        QTRY_COMPARE(client.frames().size(), before + 1);
        QCOMPARE(client.frames().last().first, 1);
        QCOMPARE(feed.clientCount(), 1);
        QCOMPARE(client.closeCode(), 0);
    }

    // Idle clients cost next to nothing: while nothing changes the state is not built on every
    // pass of the event loop, at most once a second; a change is built once and sent to all.
    void stateIsBuiltOnlyAfterAChange() {
        LiveMatch m;
        Client a, b;
        QVERIFY(a.open(m.url("/live", "ws")) && b.open(m.url("/live", "ws")));
        QTRY_VERIFY(a.messages.size() == 1 && b.messages.size() == 1);
        LiveData &live = m.live();
        const int before = live.stateBuilds();
        for (int i = 0; i < 20; ++i) {
            m.time.advance(45); // under a second: no tick of the autosave
            QTest::qWait(5);
        }
        QCOMPARE(live.stateBuilds(), before);
        m.time.advance(5000);
        QTest::qWait(50);
        QVERIFY2(live.stateBuilds() - before <= 5, qPrintable(QString::number(live.stateBuilds() - before)));
        QCOMPARE(a.messages.size(), 1);
        const int beforePress = live.stateBuilds();
        QTest::mouseClick(m.consoleWindow().pointButtons[8], Qt::LeftButton);
        QTRY_VERIFY(a.messages.size() == 2 && b.messages.size() == 2);
        QCOMPARE(live.stateBuilds() - beforePress, 1);
        QCOMPARE(a.messages.last()["sides"].toArray()[0].toObject()["total"].toInt(), 11);
    }

    // A counting clock's tenths build no state: only its start, the autosave's second (which
    // brings the reference again) and the operator's actions do.
    void countingClockBuildsTheStateOnceASecond() {
        LiveMatch m;
        Client client;
        QVERIFY(client.open(m.url("/live", "ws")));
        QTRY_COMPARE(client.messages.size(), 1);
        LiveData &live = m.live();
        m.game().model.setGameClock(50);
        QTest::mouseClick(m.consoleWindow().shotClockSwitch, Qt::LeftButton);
        // Started in the middle of the autosave's second.
        m.time.advance(500);
        m.game().clock->startOrPause();
        QTRY_COMPARE(client.messages.size(), 2);
        const qint64 startAt = client.messages.last()["clock"].toObject()["at"].toInteger();
        const int before = live.stateBuilds();
        // Ten tenths, the autosave's second among them, each followed by the event loop's
        // turn before it waits, where the feed sends what changed.
        for (int i = 0; i < 10; ++i) {
            m.time.advance(100);
            emit QAbstractEventDispatcher::instance()->aboutToBlock();
        }
        QTRY_COMPARE(client.messages.size(), 3);
        QVERIFY2(live.stateBuilds() - before <= 2, qPrintable(QString::number(live.stateBuilds() - before)));
        const QJsonObject reference = client.messages.last()["clock"].toObject();
        QCOMPARE(reference["remainingMs"].toInteger() + reference["at"].toInteger(), 50000 + startAt);
    }

    // A flood of box score requests costs one build: the page is kept until the match or its
    // log changes, and the next request after a change gets the new page.
    void boxScoreIsBuiltOncePerChange() {
        LiveMatch m;
        const int before = m.game().boxScoreBuilds();
        QByteArray first;
        for (int i = 0; i < 20; ++i) {
            const auto [status, body] = m.get("/boxscore");
            QCOMPARE(status, 200);
            if (i == 0) first = body;
            QCOMPARE(body, first);
        }
        QCOMPARE(m.game().boxScoreBuilds() - before, 1);
        QVERIFY(first.contains("10 : 0"));
        // A point: the record and the log change.
        QTest::mouseClick(m.consoleWindow().pointButtons[8], Qt::LeftButton);
        m.game().finishSaves();
        const QByteArray scored = m.get("/boxscore").second;
        QVERIFY(scored.contains("11 : 0"));
        QCOMPARE(m.get("/boxscore").second, scored);
        QCOMPARE(m.game().boxScoreBuilds() - before, 2);
        // A line of the log alone (a new game time) moves the chart on.
        m.game().clock->correct(300);
        m.game().finishSaves();
        QVERIFY(m.get("/boxscore").second != scored);
        QCOMPARE(m.game().boxScoreBuilds() - before, 3);
        // The clock running changes nothing the page shows.
        QTest::mouseClick(m.consoleWindow().startButton, Qt::LeftButton);
        for (int i = 0; i < 5; ++i) {
            m.time.advance(1000);
            m.game().finishSaves();
            m.get("/boxscore");
        }
        QCOMPARE(m.game().boxScoreBuilds() - before, 3);
    }

    // Each team's colour: chosen on the set-up panel, kept in live.db by team name, following
    // its team through a switch of ends, in the feed's state; the board keeps its own colours.
    void teamColours() {
        LiveMatch m;
        LiveData &live = m.live();
        const auto side = [&](int i) {
            return QJsonDocument::fromJson(live.stateJson()).object()["sides"].toArray()[i].toObject();
        };
        // Without colours of their own the two sides differ.
        QCOMPARE(side(0)["colour"].toString(), QStringLiteral("#0c1c40"));
        QCOMPARE(side(1)["colour"].toString(), QStringLiteral("#6b1020"));
        QCOMPARE(m.consoleWindow().colourButtons[1]->backColor(), quint32(0x0020106b));
        live.chooseColour = [](const QColor &) { return QColor("#AA0000"); };
        QTest::mouseClick(m.consoleWindow().colourButtons[0], Qt::LeftButton);
        QCOMPARE(side(0)["colour"].toString(), QStringLiteral("#aa0000"));
        QCOMPARE(m.consoleWindow().colourButtons[0]->backColor(), quint32(0x000000AA));
        m.game().finishSaves();
        QVERIFY(m.lines("config/live.db").contains(QStringLiteral("colour=#aa0000|猛龙")));
        QVERIFY(!m.lines("config/config.db").join('\n').contains("aa0000")); // not in the match file
        // A cancelled choice changes nothing.
        live.chooseColour = [](const QColor &) { return QColor(); };
        QTest::mouseClick(m.consoleWindow().colourButtons[0], Qt::LeftButton);
        QCOMPARE(side(0)["colour"].toString(), QStringLiteral("#aa0000"));
        // The switch of ends: the colour goes with 猛龙 to side B.
        QTest::mouseClick(m.consoleWindow().switchEndsButton, Qt::LeftButton);
        QCOMPARE(side(1)["team"].toString(), QStringLiteral("猛龙"));
        QCOMPARE(side(1)["colour"].toString(), QStringLiteral("#aa0000"));
        QCOMPARE(side(0)["colour"].toString(), QStringLiteral("#0c1c40"));
        QCOMPARE(m.consoleWindow().colourButtons[1]->backColor(), quint32(0x000000AA));
        // Read again at the next start.
        LiveMatch again(QStringLiteral("port=0\r\ncolour=#00aa00|飞鹰\r\ncolour=bad|X\r\n"));
        QCOMPARE(QJsonDocument::fromJson(again.live().stateJson()).object()["sides"].toArray()[1].toObject()["colour"].toString(),
                 QStringLiteral("#00aa00"));
    }

    void clientThatDoesNotReadIsDropped() {
        LiveMatch m;
        // A client that completes the handshake and then reads nothing more.
        QTcpSocket stalled;
        stalled.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
        stalled.setReadBufferSize(1);
        stalled.connectToHost(QHostAddress::LocalHost, m.live().feed().port());
        QVERIFY(stalled.waitForConnected(5000));
        stalled.write("GET /live HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(m.live().feed().clientCount(), 1, 10000);
        Client reader;
        QVERIFY(reader.open(m.url("/live", "ws")));
        QTRY_COMPARE(m.live().feed().clientCount(), 2);
        // Play goes on: a long name makes each message large; the clock runs.
        editMatch(m.game(), [&](auto &x) { x.team(Side::A).player(0).name = QString(2000, u'长'); });
        m.game().clock->startOrPause();
        const qint64 start = m.time.now();
        int sent = 0;
        while (m.live().feed().clientCount() == 2 && sent < 4000) {
            editMatch(m.game(), [&](auto &x) { x.team(Side::B).total = qint16(sent % 30000); });
            m.live().feed().publishIfChanged();
            QCoreApplication::processEvents(); // the reader reads
            if (++sent % 50 == 0)
                m.time.advance(100);
        }
        QTRY_COMPARE_WITH_TIMEOUT(m.live().feed().clientCount(), 1, 10000);
        // The clock kept its time all the way, and the reader still gets every state.
        const qint64 ran = m.time.now() - start;
        QCOMPARE(m.game().clocks->gameRemainingMs(), 720000 - ran);
        editMatch(m.game(), [&](auto &x) { x.team(Side::B).total = 31000; });
        m.live().feed().publishIfChanged();
        QTRY_VERIFY(!reader.messages.isEmpty() && reader.messages.last()["sides"].toArray()[1].toObject()["total"].toInt() == 31000);
    }

    void feedOffLeavesThePortClosed() {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        LiveMatch m(QStringLiteral("on=0\r\nport=%1\r\n").arg(port));
        QVERIFY(!m.live().feed().running());
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(!socket.waitForConnected(2000) || socket.state() != QAbstractSocket::ConnectedState);
        // Switched on from the panel, it runs and the setting is kept.
        click(m.consoleWindow().liveButton);
        LivePanel *panel = m.live().panel();
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(panel->status->text(), QStringLiteral("直播数据已关闭"));
        panel->enabled->click();
        QVERIFY(m.live().feed().running());
        QCOMPARE(panel->status->text(), QStringLiteral("直播数据运行中"));
        QCOMPARE(panel->overlayAddress->text(), QStringLiteral("http://127.0.0.1:%1/overlay").arg(port));
        QVERIFY(panel->overlayAddress->isReadOnly());
        QVERIFY(m.lines("config/live.db").contains("on=1"));
    }

    // The panel shows the full address of every page, selectable and with a copy button, and
    // changes the port: kept in the settings, the feed on it at once, a taken one said there and
    // in the status bar until a free one is chosen.
    // Open to the hall's network, the panel gives the address other computers use, and the page
    // answers there; closed again, the loopback address.
    void panelShowsTheHallsAddressWhenOpen() {
        LiveMatch m;
        click(m.consoleWindow().liveButton);
        LivePanel *panel = m.live().panel();
        QVERIFY(panel);
        panel->localNetwork->click();
        QTRY_VERIFY(m.live().feed().running());
        const QUrl shown(panel->stateAddress->text());
        const QHostAddress host(shown.host());
        QVERIFY2(!host.isNull(), qPrintable(shown.toString()));
        const QList<QHostAddress> own = QNetworkInterface::allAddresses();
        const bool hasOther = std::any_of(own.begin(), own.end(), [](const QHostAddress &a) {
            return a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback() && !a.isLinkLocal();
        });
        if (hasOther) {
            QVERIFY2(!host.isLoopback(), qPrintable(shown.toString()));
            QVERIFY(own.contains(host));
        }
        QCOMPARE(shown.port(), int(m.live().feed().port()));
        QNetworkAccessManager net;
        QNetworkReply *reply = net.get(QNetworkRequest(shown));
        QSignalSpy done(reply, &QNetworkReply::finished);
        QVERIFY(done.wait(5000));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        delete reply;
        panel->localNetwork->click();
        QTRY_COMPARE(QUrl(panel->stateAddress->text()).host(), QStringLiteral("127.0.0.1"));
    }

    void panelShowsTheAddressesAndChangesThePort() {
        LiveMatch m;
        click(m.consoleWindow().liveButton);
        LivePanel *panel = m.live().panel();
        QVERIFY(panel && panel->isVisible());
        const std::array<QLineEdit *, 4> fields = {panel->overlayAddress, panel->boardAddress,
                                                   panel->stateAddress, panel->boxScoreAddress};
        const auto checkAddresses = [&](quint16 port) {
            for (int i = 0; i < 4; ++i) {
                const QString expected = QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(LivePanel::kPaths[i]);
                QCOMPARE(fields[i]->text(), expected);
                QVERIFY(fields[i]->isVisible() && fields[i]->isReadOnly());
                fields[i]->selectAll();
                QCOMPARE(fields[i]->selectedText(), expected);
                QApplication::clipboard()->clear();
                click(panel->copy[i]);
                QCOMPARE(QApplication::clipboard()->text(), expected);
                // The address is the page's.
                QNetworkAccessManager net;
                QNetworkReply *reply = net.get(QNetworkRequest(QUrl(expected)));
                QSignalSpy done(reply, &QNetworkReply::finished);
                QVERIFY(done.wait(5000));
                QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
                delete reply;
            }
        };
        checkAddresses(m.live().feed().port());
        QCOMPARE(panel->port->text(), QStringLiteral("自动"));
        const auto typePort = [&](quint16 port) {
            panel->port->selectAll();
            QTest::keyClicks(panel->port, QString::number(port));
            click(panel->applyPort);
        };
        // A free port.
        quint16 free = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            free = probe.serverPort();
        }
        typePort(free);
        QVERIFY(m.live().feed().running());
        QCOMPARE(m.live().feed().port(), free);
        QCOMPARE(panel->status->text(), QStringLiteral("直播数据运行中"));
        checkAddresses(free);
        QVERIFY(m.lines("config/live.db").contains(QStringLiteral("port=%1").arg(free)));
        // A taken port.
        QTcpServer squatter;
        QVERIFY(squatter.listen(QHostAddress::LocalHost, 0));
        typePort(squatter.serverPort());
        QVERIFY(!m.live().feed().running());
        QVERIFY(panel->status->text().contains(QStringLiteral("端口 %1 已被占用").arg(squatter.serverPort())));
        QCOMPARE(panel->status->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(m.game().saveStatus->text(),
                 QStringLiteral("直播数据未启动：端口 %1 已被占用").arg(squatter.serverPort()));
        // Back on a free port, the notice goes.
        typePort(free);
        QVERIFY(m.live().feed().running());
        QCOMPARE(m.game().saveStatus->text(), QString());
        QCOMPARE(panel->status->text(), QStringLiteral("直播数据运行中"));
    }

    void takenPortIsReported() {
        QTcpServer squatter;
        QVERIFY(squatter.listen(QHostAddress::LocalHost, 0));
        LiveMatch m(QStringLiteral("port=%1").arg(squatter.serverPort()));
        QVERIFY(!m.live().feed().running());
        QVERIFY(m.live().problem().contains(QString::number(squatter.serverPort())));
        click(m.consoleWindow().liveButton);
        QCOMPARE(m.live().panel()->status->text(), m.live().problem());
        // The status bar says it too.
        QCOMPARE(m.game().saveStatus->text(),
                 QStringLiteral("直播数据未启动：端口 %1 已被占用").arg(squatter.serverPort()));
        // The game goes on.
        click(m.consoleWindow().pointButtons[8]);
        QCOMPARE(m.game().model.match().team(Side::A).total, qint16(11));
    }
};

QTEST_MAIN(TestLive)
#include "test_live.moc"
