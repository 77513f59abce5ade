// Stations: devices paired by a code that send the shot clock's, the timer's or the scorer's
// commands through the live feed, and what keeps everyone else out.
#include "support/appfixture.h"
#include "support/language.h"

#include "codepage.h"
#include "gameclock.h"
#include "livedata.h"
#include "livepanel.h"
#include "matchlog.h"
#include "operatoractions.h"
#include "shotclock.h"
#include "stationaccess.h"
#include "stationregistry.h"
#include "scoringwidgets.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

namespace {

// The 403 rows of pairing() compare the whole body with these bytes, so a wrong, expired or
// used-up code and a foreign page all have to read the same. A refusal that said more would fail
// its row.
const QByteArray kRefusedBody = QStringLiteral(R"({"error":"配对码无效"})").toUtf8();

// A status of 0 means that no whole answer came before the deadline. The head may be filled even
// then, since exchange() sets it as soon as the blank line has arrived.
struct Answer {
    int status = 0;
    QByteArray head;
    QByteArray body;
    // Names match in any case, and the first matching line wins. Splitting at "\n" leaves a "\r"
    // at the end of the value, which trimmed() takes off. A field that is absent gives an empty
    // array.
    QByteArray header(const QByteArray &name) const {
        for (const QByteArray &line : head.split('\n'))
            if (line.toLower().startsWith(name.toLower() + ':')) return line.mid(name.size() + 1).trimmed();
        return {};
    }
};

// A program with the feed on a free port, two players at side A and one at side B.
struct StationMatch : AppFixture {
    // Slots count from 0 in the order of these lines: slot 1 of side A is number 11, slot 0 of
    // side B is number 5, and slot 4 of side B is empty. The tests' commands and expected log
    // lines rest on this roster.
    StationMatch()
        : AppFixture({"ballname1=猛龙", "ballname2=飞鹰", "A=7|张三|0|0", "A=11|李四|0|0", "B=5|赵六|0|0"}) {
        consoleWindow().tabClick(1);
        // The log's wall time stands still at 19:30, so whole log lines can be compared. Advancing
        // m.time moves the game's clocks but not this one.
        game().actions->now = [] { return QDateTime(QDate(2026, 5, 1), QTime(19, 30)); };
    }
    LiveData &live() { return *game().live; }
    StationRegistry &stations() { return live().stations(); }
    quint16 port() { return live().feed().port(); }
    // Host and Origin carry the feed's real port, which is read anew at each call. The handshake
    // test refuses an Origin with another port, so neither can be a constant.
    QByteArray host() { return "127.0.0.1:" + QByteArray::number(port()); }
    QByteArray origin() { return "http://" + host(); }

    // One request over a connection of its own; the answer once it is whole.
    Answer exchange(const QByteArray &request) {
        // The wait is made of short qWait() calls, which keep this thread's event loop turning
        // between reads. Objects that live in the same thread can then do their work while the
        // request is pending.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port());
        if (!socket.waitForConnected(5000)) return {};
        socket.write(request);
        QByteArray in;
        QDeadlineTimer deadline(5000);
        Answer a;
        while (!deadline.hasExpired()) {
            QTest::qWait(5);
            in += socket.readAll();
            // Until the blank line is in, the head is incomplete and nothing is parsed. The four
            // bytes of "\r\n\r\n" belong to neither part, hence the "- 4" and "+ 4" below.
            const qsizetype end = in.indexOf("\r\n\r\n");
            if (end < 0) continue;
            a.head = in.first(end);
            // Without a Content-Length field toInt() gives 0, so the answer counts as whole once
            // its head is in.
            const int length = a.header("Content-Length").toInt();
            if (in.size() - end - 4 < length) continue;
            a.body = in.mid(end + 4, length);
            // In "HTTP/1.1 200 OK" the three digits start at index 9. The status is set last,
            // after the body is whole, so a cut-off answer keeps 0.
            a.status = in.mid(9, 3).toInt();
            break;
        }
        return a;
    }
    // Sends the code and name as the JSON body of POST /pair. `headers` takes whole lines, each
    // with its "\r\n", and is how a test forges Host or Origin.
    Answer pair(const QByteArray &code, const QByteArray &name = "Table tablet",
                const QByteArray &headers = {}) {
        const QByteArray body = QJsonDocument(QJsonObject{{"code", QString::fromLatin1(code)},
                                                          {"name", QString::fromUtf8(name)}})
                                    .toJson(QJsonDocument::Compact);
        QByteArray fields = headers;
        // The feed's own Host is added only when the caller gave none, so a forged Host is never
        // followed by a second, true one.
        if (!fields.contains("Host:")) fields += "Host: " + host() + "\r\n";
        return exchange("POST /pair HTTP/1.1\r\n" + fields + "Content-Type: application/json\r\nContent-Length: " +
                        QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }
    // A device paired for `role`; its token.
    QByteArray paired(StationRole role, const QByteArray &name = "Table tablet") {
        // The role is set before the code is asked for and used, and each call takes a code of its
        // own because a code pairs one device. The token is cut from the first part of Set-Cookie,
        // before the attributes that follow the first ";".
        stations().setNextRole(role);
        const Answer a = pair(stations().newCode().toLatin1(), name);
        return stationaccess::tokenFromCookies(a.header("Set-Cookie").split(';').first());
    }
    // The answer's status line to a WebSocket handshake at /station/ws with these fields.
    QByteArray handshake(const QByteArray &fields) {
        // A raw socket is used here because the caller has to be able to leave out or forge Host,
        // Origin and Cookie. The fields added after them are the ones every WebSocket handshake
        // carries. The socket is closed when this returns, even if the handshake was accepted.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port());
        if (!socket.waitForConnected(5000)) return {};
        socket.write("GET /station/ws HTTP/1.1\r\n" + fields +
                     "Upgrade: websocket\r\nConnection: Upgrade\r\n"
                     "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        QByteArray in;
        QDeadlineTimer deadline(5000);
        // Only the status line matters, so reading stops at the first line end and the rest of the
        // answer is ignored.
        while (!in.contains("\r\n") && !deadline.hasExpired()) {
            QTest::qWait(5);
            in += socket.readAll();
        }
        return in.left(in.indexOf("\r\n"));
    }
    QStringList logLines() {
        // Saves still under way have to finish first, or the last lines could be missing from the
        // file.
        game().finishSaves();
        QFile f(path(game().log.state().file));
        if (!f.open(QIODevice::ReadOnly)) return {};
        // The three bytes before the text are dropped, otherwise the first line would not equal
        // MatchLog::header(). The line end after the last entry would give an empty string, which
        // SkipEmptyParts removes.
        return QString::fromUtf8(f.readAll().mid(3)).split("\r\n", Qt::SkipEmptyParts);
    }
};

// A station's WebSocket, as the station page opens it.
struct StationClient {
    // The constructor gives the socket its Origin, without which the feed refuses the handshake
    // even with a good token.
    QWebSocket socket;
    QJsonObject hello;
    QList<QJsonObject> states;
    QList<QJsonObject> replies;
    // Messages are told apart by their key: "station" is the greeting, "reply" answers a command,
    // and anything else is taken as a state of the match. The handler writes to this object's
    // lists through `this`, so the client has to stay where it was built.
    explicit StationClient(const QString &origin) : socket(origin) {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [this](const QString &m) {
            const QJsonObject message = QJsonDocument::fromJson(m.toUtf8()).object();
            if (message.contains("station"))
                hello = message["station"].toObject();
            else if (message.contains("reply"))
                replies << message["reply"].toObject();
            else
                states << message;
        });
    }
    // True once both the greeting and a first state have come, so a test may read hello and
    // state() straight away. A refused station gives false only after the full five seconds, which
    // are real time and not the fixture's.
    bool open(quint16 port, const QByteArray &token) {
        QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1/station/ws").arg(port)));
        // Another cookie stands in front of the station's, as a browser may send it, so the feed
        // has to look for its own by name.
        request.setRawHeader("Cookie", "other=1; " + QByteArray(stationaccess::kCookie) + '=' + token);
        socket.open(request);
        QDeadlineTimer deadline(5000);
        while ((hello.isEmpty() || states.isEmpty()) && !deadline.hasExpired()) QTest::qWait(5);
        return !hello.isEmpty() && !states.isEmpty();
    }
    // Commands go one at a time: the next reply after sending is taken as the answer to this
    // command. With no reply in five seconds the result is an empty object, whose "ok" reads as
    // false and whose "reason" reads as empty.
    QJsonObject send(const QByteArray &command) {
        const qsizetype before = replies.size();
        socket.sendTextMessage(QString::fromUtf8(command));
        QDeadlineTimer deadline(5000);
        while (replies.size() == before && !deadline.hasExpired()) QTest::qWait(2);
        return replies.size() > before ? replies.last() : QJsonObject();
    }
    QJsonObject state() const { return states.isEmpty() ? QJsonObject() : states.last(); }
};

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// its namesake, which then runs once per row. Each run builds its own match or registry, so no
// pairing, score or time carries over from one row to the next.
class TestStations : public QObject {
    Q_OBJECT

private slots:
    // A device pairs with the code shown, within its two minutes, once; every refusal answers
    // alike, and a sixth try within a minute is not looked at.
    void pairing_data() {
        // The steps run in order against one code. "right" or "wrong" may be followed by "origin="
        // or "host=" and a value, which goes out with that try.
        QTest::addColumn<QStringList>("tries"); // "right", "wrong" or "wait <ms>"
        QTest::addColumn<int>("status");        // of the last try
        QTest::addColumn<int>("paired");        // stations afterwards
        QTest::newRow("good") << QStringList{"right"} << 200 << 1;
        QTest::newRow("wrong") << QStringList{"wrong"} << 403 << 0;
        // The limit itself is already too late: at 120000 ms the code is refused, while the next
        // row, a second earlier, still pairs.
        QTest::newRow("expired") << QStringList{"wait 120000", "right"} << 403 << 0;
        QTest::newRow("just in time") << QStringList{"wait 119000", "right"} << 200 << 1;
        // The first try pairs and uses the code up. The second is refused, yet the one station
        // stays.
        QTest::newRow("used once already") << QStringList{"right", "right"} << 403 << 1;
        // Wrong tries leave the code in force as long as they stay under the limit.
        QTest::newRow("wrong then right") << QStringList{"wrong", "wrong", "right"} << 200 << 1;
        // Five wrong tries fill the minute, so the sixth gets 429 and pairs nothing although its
        // code is right.
        QTest::newRow("rate-limited") << QStringList{"wrong", "wrong", "wrong", "wrong", "wrong", "right"} << 429 << 0;
        QTest::newRow("limit lifts after a minute")
            << QStringList{"wrong", "wrong", "wrong", "wrong", "wrong", "wait 60000", "right"} << 200 << 1;
        // The right code does not help a page from elsewhere. Here only the Origin is foreign; in
        // the next row only the Host is, and no Origin is sent.
        QTest::newRow("foreign origin") << QStringList{"right origin=http://evil.example"} << 403 << 0;
        QTest::newRow("rebinding host") << QStringList{"right host=evil.example"} << 403 << 0;
    }
    void pairing() {
        QFETCH(QStringList, tries);
        QFETCH(int, status);
        QFETCH(int, paired);
        StationMatch m;
        m.stations().setNextRole(StationRole::Scorer);
        const QByteArray code = m.stations().newCode().toLatin1();
        QCOMPARE(code.size(), 6);
        // The neighbour of the code, kept to six digits: 000041 gives 000042, and 999999 wraps
        // round to 000000. It can never equal the code itself.
        const QByteArray wrong = QByteArray::number((code.toInt() + 1) % 1000000).rightJustified(6, '0');
        Answer last;
        for (const QString &step : tries) {
            if (step.startsWith("wait ")) {
                // Only the fixture's time moves, so the two-minute rows take no real time.
                m.time.advance(step.mid(5).toInt());
                continue;
            }
            QByteArray headers;
            // The true Host goes along, so that a refusal can only come from the Origin.
            // section('=', 1) takes what follows the first "=" of the step.
            if (step.contains("origin=")) headers += "Host: " + m.host() + "\r\nOrigin: " + step.section('=', 1).toLatin1() + "\r\n";
            // The port is the feed's own, which leaves the host's name as the one thing wrong.
            if (step.contains("host=")) headers += "Host: " + step.section('=', 1).toLatin1() + ":" + QByteArray::number(m.port()) + "\r\n";
            // Each try overwrites the answer before it, so the status checked below is that of the
            // last one.
            last = m.pair(step.startsWith("right") ? code : wrong, "Table tablet", headers);
        }
        QCOMPARE(last.status, status);
        QCOMPARE(m.stations().stations().size(), paired);
        // The 429 of the rate limit is left out here, as it is an answer of another kind.
        if (status == 403) QCOMPARE(last.body, kRefusedBody);
        if (status != 200) {
            // No refused try may leave a cookie behind, whichever the status. The checks after
            // this point hold for a paired device only.
            QVERIFY(last.header("Set-Cookie").isEmpty());
            return;
        }
        // The token travels in a cookie the page's scripts cannot read and other sites never send.
        const QByteArray cookie = last.header("Set-Cookie");
        QVERIFY2(cookie.contains("; HttpOnly") && cookie.contains("; SameSite=Strict"), cookie);
        const QByteArray token = stationaccess::tokenFromCookies(cookie.split(';').first());
        QCOMPARE(token.size(), 32);
        // The page's scripts can read the body, so a token in it would undo what HttpOnly is for.
        QVERIFY(!last.body.contains(token));
        const QJsonObject body = QJsonDocument::fromJson(last.body).object();
        QCOMPARE(body["role"].toString(), QStringLiteral("scorer"));
        QCOMPARE(body["caption"].toString(), QStringLiteral("记录"));
        QCOMPARE(m.stations().stations().first().name, QStringLiteral("Table tablet"));
        QCOMPARE(m.stations().code(), QString()); // the code is used up
        // The file holds the token's hash only, in the settings files' encoding.
        const QByteArray file = m.read("config/stations.db");
        QVERIFY(file.endsWith("\r\n"));
        QVERIFY(!file.contains(token));
        // The hash is taken over the token's text as the cookie carries it, and written as 64
        // lower-case hex digits, the only form the rows of stationsFile_data() accept.
        QVERIFY(file.contains(QCryptographicHash::hash(token, QCryptographicHash::Sha256).toHex()));
        // The raw token is enough to find the station again, although the file never held it.
        QVERIFY(m.stations().stationOfToken(token).has_value());
    }

    // A device's name is kept as one short line that neither the console's labels nor a
    // spreadsheet opening the log take for anything but text.
    void namesAreCleaned_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("kept");
        QTest::newRow("plain") << "Table tablet" << "Table tablet";
        // A run of blanks, tabs and line ends shrinks to one blank, and those at either end go
        // altogether. A line end left in would break the one-line form of the stations file.
        QTest::newRow("blanks and tabs") << "  Table\t\ttablet \r\n" << "Table tablet";
        // Only the angle brackets go and what stood between them stays, so the result is plain
        // text for a label.
        QTest::newRow("markup") << "<img src=x>记录" << "img src=x记录";
        QTest::newRow("formula") << "=HYPERLINK(\"http://x\")" << "HYPERLINK(\"http://x\")";
        // Signs and blanks are taken off until the first other character, not just once. The "+"
        // inside "1+1" stays, since only the start makes a formula.
        QTest::newRow("signs before a formula") << "+-@ =1+1" << "1+1";
        QTest::newRow("too long") << QString(30, u'长') << QString(StationRegistry::kMaxNameLength, u'长');
        // 23 letters and a character of two UTF-16 units make 25 units. A cut after the 24th would
        // keep half a character, so the whole pair is dropped. The row meets this case only while
        // kMaxNameLength is 24.
        QTest::newRow("cut inside a pair") << QString(23, u'a') + "𠀀" << QString(23, u'a');
        // A name that is empty after cleaning is replaced by a numbered one, so the station can
        // still be told apart in the list and the log.
        QTest::newRow("nothing left") << "<>" << "设备1";
    }
    void namesAreCleaned() {
        QFETCH(QString, given);
        QFETCH(QString, kept);
        FakeTimeSource time;
        QTemporaryDir dir;
        // A registry alone, without feed or window, over a file that does not exist yet. It starts
        // with no stations, which makes the number in the replacement name predictable. The time
        // source and the folder are declared before it and so outlive it.
        StationRegistry registry(time, dir.filePath("stations.db"), nullptr);
        const StationRegistry::Pairing p = registry.pair("192.0.2.1", registry.newCode(), given);
        QCOMPARE(p.result, StationRegistry::Pairing::Paired);
        QCOMPARE(p.station.name, kept);
    }

    // Ten thousand guessed codes from one address pair nothing: five are looked at a minute.
    void guessedCodesPairNothing() {
        StationMatch m;
        const QString code = m.stations().newCode();
        StationRegistry &r = m.stations();
        // Counts the tries answered with Refused, that is, those whose code was compared. Tries
        // over the limit have to give another result, or this would run to thousands.
        int looked = 0;
        // The guesses run from 000000 to 009999. The fixture's time is never advanced here, so all
        // of them fall within the same minute.
        for (int guess = 0; guess < 10000; ++guess) {
            const QString text = QStringLiteral("%1").arg(guess, 6, 10, QLatin1Char('0'));
            // The code is drawn at random and may lie in this range. It is skipped, so that the
            // run tests wrong codes only.
            if (text == code) continue;
            const auto result = r.pair(QStringLiteral("192.0.2.7"), text, QStringLiteral("x")).result;
            QVERIFY(result != StationRegistry::Pairing::Paired);
            if (result == StationRegistry::Pairing::Refused) ++looked;
        }
        QCOMPARE(looked, StationRegistry::kTriesPerMinute);
        QVERIFY(r.stations().isEmpty());
        QCOMPARE(r.code(), code); // the right code still works for the crew, from another address
        // Tries are counted per address: the first address is used up, the second pairs at once.
        // The wrong guesses have not spent the code either.
        QCOMPARE(r.pair(QStringLiteral("192.0.2.8"), code, QStringLiteral("x")).result, StationRegistry::Pairing::Paired);
    }

    // The handshake lets in a paired station's page of this host only.
    void forgedHandshakes_data() {
        // "PORT" in a host or origin stands for the feed's port, which is known only once the
        // match runs.
        QTest::addColumn<QString>("host");   // "" the feed's, "-" none
        QTest::addColumn<QString>("origin"); // "" this host's page, "-" none
        QTest::addColumn<QString>("token");  // "good", "revoked", "random", "-" no cookie
        QTest::addColumn<bool>("admitted");
        QTest::newRow("paired page") << "" << "" << "good" << true;
        QTest::newRow("localhost") << "localhost:PORT" << "http://localhost:PORT" << "good" << true;
        // The connection itself goes over IPv4 in every row. What differs is the text of Host and
        // Origin, which is what the feed judges.
        QTest::newRow("IPv6 literal") << "[::1]:PORT" << "http://[::1]:PORT" << "good" << true;
        QTest::newRow("no cookie") << "" << "" << "-" << false;
        // The token has the right length but was never given out, so its form alone does not open
        // the feed.
        QTest::newRow("random token") << "" << "" << "random" << false;
        QTest::newRow("revoked token") << "" << "" << "revoked" << false;
        QTest::newRow("foreign origin") << "" << "http://evil.example" << "good" << false;
        // Another port on the same machine is another origin, so a page of some other local
        // program is kept out.
        QTest::newRow("origin of another port") << "" << "http://127.0.0.1:1" << "good" << false;
        QTest::newRow("no origin") << "" << "-" << "good" << false;
        // Host and Origin agree with each other in this row, so comparing the two is not enough:
        // the host itself has to be one the feed accepts. The last row works in the same way.
        QTest::newRow("rebinding host") << "evil.example:PORT" << "http://evil.example:PORT" << "good" << false;
        QTest::newRow("no host") << "-" << "http://127.0.0.1:PORT" << "good" << false;
        QTest::newRow("number that is no address") << "2130706433:PORT" << "http://2130706433:PORT" << "good" << false;
    }
    void forgedHandshakes() {
        QFETCH(QString, host);
        QFETCH(QString, origin);
        QFETCH(QString, token);
        QFETCH(bool, admitted);
        StationMatch m;
        const QByteArray good = m.paired(StationRole::ShotClock);
        const QByteArray revoked = m.paired(StationRole::Scorer, "old");
        // The station's id is looked up by its token before revoking, for afterwards the token
        // leads to no station.
        m.stations().revoke(m.stations().stationOfToken(revoked)->id);
        const QByteArray port = QByteArray::number(m.port());
        QByteArray fields;
        const QByteArray h = host.isEmpty() ? m.host() : host.toLatin1().replace("PORT", port);
        if (host != "-") fields += "Host: " + h + "\r\n";
        if (origin != "-") fields += "Origin: " + (origin.isEmpty() ? m.origin() : origin.toLatin1().replace("PORT", port)) + "\r\n";
        // "random" ends in the last branch, 32 times the letter a. The "-" rows get that value too
        // but never send it, because of the check below.
        const QByteArray value = token == "good" ? good : token == "revoked" ? revoked : QByteArray(32, 'a');
        if (token != "-") fields += "Cookie: " + QByteArray(stationaccess::kCookie) + '=' + value + "\r\n";
        const QByteArray status = m.handshake(fields);
        // Every refused row gets the same 403, so the answer does not tell which field was at
        // fault.
        QCOMPARE(status, admitted ? QByteArray("HTTP/1.1 101 Switching Protocols") : QByteArray("HTTP/1.1 403 Forbidden"));
        // handshake() has closed its socket by now, but no event loop has run since. A wait put
        // before this line could let the feed notice the closing and count 0 for an admitted row.
        QCOMPARE(m.live().feed().stationConnectionCount(), 0 + (admitted ? 1 : 0));
    }

    // Every command of each role, and commands outside the role or malformed, which change
    // nothing. The clock runs (started at 12:00, 4 s gone) with the shot clock on, at 20.
    void commands_data() {
        // The role is held as a plain int and cast back in commands(). "probe" names what is read
        // after the command and "after" is its expected text; a refused command expects the value
        // from before it.
        QTest::addColumn<int>("role");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("reason"); // empty: done
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("after");
        const int shot = int(StationRole::ShotClock), timer = int(StationRole::Timer), scorer = int(StationRole::Scorer);
        const QString role = QStringLiteral("本设备的角色不能执行此命令"), malformed = QStringLiteral("无效的命令");
        // The two resets differ: 24 stops the shot clock, while 14 in the next row lets it run on.
        QTest::newRow("shot: 24") << shot << QByteArray(R"({"do":"shot24"})") << "" << "shot" << "24 stopped";
        QTest::newRow("shot: 14") << shot << QByteArray(R"({"do":"shot14"})") << "" << "shot" << "14 running";
        QTest::newRow("shot: pause") << shot << QByteArray(R"({"do":"shot","run":false})") << "" << "shot" << "20 stopped";
        // A start while running is refused with a reason instead of being passed over, so the
        // station learns that nothing changed.
        QTest::newRow("shot: start while running") << shot << QByteArray(R"({"do":"shot","run":true})") << "24秒已在运行" << "shot" << "20 running";
        QTest::newRow("shot: +1") << shot << QByteArray(R"({"do":"shot","add":1})") << "" << "console shot" << "21";
        QTest::newRow("shot: -1") << shot << QByteArray(R"({"do":"shot","add":-1})") << "" << "console shot" << "19";
        QTest::newRow("shot: horn") << shot << QByteArray(R"({"do":"horn","which":"shot"})") << "" << "sound" << "sound/puase.wav";
        QTest::newRow("shot: clock is the timer's") << shot << QByteArray(R"({"do":"clock","run":false})") << role << "clock" << "running";
        QTest::newRow("shot: other horns are the timer's") << shot << QByteArray(R"({"do":"horn","which":"full"})") << role << "sound" << "";
        QTest::newRow("shot: points are the scorer's") << shot << QByteArray(R"({"do":"points","side":"A","n":2})") << role << "totals" << "0:0";
        QTest::newRow("timer: clock pause") << timer << QByteArray(R"({"do":"clock","run":false})") << "" << "clock" << "stopped";
        QTest::newRow("timer: clock start while running") << timer << QByteArray(R"({"do":"clock","run":true})") << "比赛时钟已在运行" << "clock" << "running";
        QTest::newRow("timer: arrow") << timer << QByteArray(R"({"do":"arrow","to":"B"})") << "" << "arrow" << "B";
        QTest::newRow("timer: offence horn") << timer << QByteArray(R"({"do":"horn","which":"offence"})") << "" << "sound" << "sound/nbajin01.wav";
        QTest::newRow("timer: defence horn") << timer << QByteArray(R"({"do":"horn","which":"defence"})") << "" << "sound" << "sound/nbafan01.wav";
        QTest::newRow("timer: full-court horn") << timer << QByteArray(R"({"do":"horn","which":"full"})") << "" << "sound" << "sound/nbaall01.wav";
        // The bell is within the timer's role but locked while the game clock runs, so the refusal
        // gives its own reason and not the one about roles.
        QTest::newRow("timer: bell, locked while the clock runs") << timer << QByteArray(R"({"do":"horn","which":"bell"})") << "计时中不能响铃" << "sound" << "";
        QTest::newRow("timer: the shot clock's too") << timer << QByteArray(R"({"do":"shot14"})") << "" << "shot" << "14 running";
        QTest::newRow("timer: timeouts are the scorer's") << timer << QByteArray(R"({"do":"timeout","side":"A"})") << role << "timeouts" << "0:0";
        QTest::newRow("scorer: points") << scorer << QByteArray(R"({"do":"points","side":"A","n":2})") << "" << "totals" << "2:0";
        // A pick hands points already pressed to a player. With no press waiting there is nothing
        // to hand over.
        QTest::newRow("scorer: pick without points") << scorer << QByteArray(R"({"do":"pick","side":"A","slot":1})") << "没有等待记给球员的得分" << "players A" << "0,0";
        QTest::newRow("scorer: foul") << scorer << QByteArray(R"({"do":"foul","side":"B","slot":0})") << "" << "fouls B" << "1 of 1";
        // Slot 4 is a valid number, but side B has one player, so the reason is the missing
        // player. Slot 12 further down is out of range and counts as malformed.
        QTest::newRow("scorer: foul of an empty slot") << scorer << QByteArray(R"({"do":"foul","side":"B","slot":4})") << "没有这名球员" << "fouls B" << "0 of 0";
        QTest::newRow("scorer: timeout") << scorer << QByteArray(R"({"do":"timeout","side":"A"})") << "" << "timeouts" << "1:0";
        QTest::newRow("scorer: undo with nothing of its own") << scorer << QByteArray(R"({"do":"undo"})") << "没有可撤销的本机操作（之后已有其他操作，或已撤销）" << "totals" << "0:0";
        QTest::newRow("scorer: shot clock is the shot clock's") << scorer << QByteArray(R"({"do":"shot24"})") << role << "shot" << "20 running";
        QTest::newRow("scorer: arrow is the timer's") << scorer << QByteArray(R"({"do":"arrow","to":"A"})") << role << "arrow" << "";
        QTest::newRow("malformed: side") << scorer << QByteArray(R"({"do":"points","side":"C","n":2})") << malformed << "totals" << "0:0";
        QTest::newRow("malformed: points") << scorer << QByteArray(R"({"do":"points","side":"A","n":4})") << malformed << "totals" << "0:0";
        // 1.5 must not be cut to 1, nor the text "2" in the next row be read as a number. Both
        // would put points on the board that nobody asked for.
        QTest::newRow("malformed: fraction") << scorer << QByteArray(R"({"do":"points","side":"A","n":1.5})") << malformed << "totals" << "0:0";
        QTest::newRow("malformed: text for a number") << scorer << QByteArray(R"({"do":"points","side":"A","n":"2"})") << malformed << "totals" << "0:0";
        QTest::newRow("malformed: slot") << scorer << QByteArray(R"({"do":"foul","side":"B","slot":12})") << malformed << "fouls B" << "0 of 0";
        QTest::newRow("malformed: no JSON") << scorer << QByteArray("points A 2") << malformed << "totals" << "0:0";
        QTest::newRow("malformed: unknown") << shot << QByteArray(R"({"do":"reset"})") << malformed << "shot" << "20 running";
        // Each half would be a valid command alone. Together they are refused and neither is
        // carried out: the clock still shows 20 and still runs.
        QTest::newRow("malformed: run and add") << shot << QByteArray(R"({"do":"shot","run":false,"add":1})") << malformed << "shot" << "20 running";
    }
    void commands() {
        QFETCH(int, role);
        QFETCH(QByteArray, command);
        QFETCH(QString, reason);
        QFETCH(QString, probe);
        QFETCH(QString, after);
        StationMatch m;
        // The shot clock has to be switched on before the game clock starts, since it follows that
        // start. Four seconds later it shows 24 - 4 = 20.
        m.consoleWindow().shotClockSwitch->setChecked(true);
        m.game().clock->startOrPause();
        m.time.advance(4000);
        // Forgets sounds played while setting up, so the "sound" probe sees only what the command
        // itself plays.
        m.player.played.clear();
        StationClient station(QString::fromLatin1(m.origin()));
        QVERIFY(station.open(m.port(), m.paired(StationRole(role))));
        QCOMPARE(station.hello["role"].toString(), roleName(StationRole(role)));
        const QJsonObject reply = station.send(command);
        QCOMPARE(reply["ok"].toBool(), reason.isEmpty());
        // A command that was done carries no reason, and a missing field reads as an empty string.
        QCOMPARE(reply["reason"].toString(), reason);
        // Taken from the feed after the reply, so it already contains the command's effect. It
        // serves the probes and is then compared with what the station received.
        const QJsonObject state = QJsonDocument::fromJson(m.live().stateJson()).object();
        // Index 0 is side A and index 1 is side B.
        const auto side = [&state](int i) { return state["sides"].toArray()[i].toObject(); };
        QString value;
        if (probe == "shot")
            value = state["shotClock"]["shown"].toString() + (m.game().shot->running() ? " running" : " stopped");
        else if (probe == "console shot")
            value = m.consoleWindow().shotClock->text();
        else if (probe == "clock")
            value = m.game().clock->running() ? "running" : "stopped";
        else if (probe == "sound")
            value = m.player.played.join(',');
        else if (probe == "arrow")
            value = state["arrow"].toString();
        else if (probe == "totals")
            value = QString::number(side(0)["total"].toInt()) + ':' + QString::number(side(1)["total"].toInt());
        else if (probe == "timeouts")
            value = QString::number(side(0)["timeouts"].toInt()) + ':' + QString::number(side(1)["timeouts"].toInt());
        else if (probe == "players A")
            value = QString::number(side(0)["players"][0]["points"].toInt()) + ',' +
                    QString::number(side(0)["players"][1]["points"].toInt());
        else if (probe == "fouls B")
            value = QString::number(side(1)["players"][0]["fouls"].toInt()) + " of " +
                    QString::number(side(1)["teamFouls"].toInt());
        QCOMPARE(value, after);
        // What the command changed reached the station as the feed's state.
        QTRY_COMPARE_WITH_TIMEOUT(station.state(), state, 5000);
    }

    // The scorer's points and pick credit the player; the line of the log and the status bar
    // name the station; the console's undo takes the station's action back, and the scorer
    // can no longer take back what someone else did after it.
    void scorerActionInTheLogAndUndoneFromTheConsole() {
        StationMatch m;
        StationClient scorer(QString::fromLatin1(m.origin()));
        QVERIFY(scorer.open(m.port(), m.paired(StationRole::Scorer, "记录台")));
        QVERIFY(scorer.send(R"({"do":"points","side":"A","n":2})")["ok"].toBool());
        QVERIFY(scorer.send(R"({"do":"pick","side":"A","slot":1})")["ok"].toBool());
        // The press gives the side its 2 points and the pick credits the player without adding to
        // the total, so both stand at 2.
        QCOMPARE(m.game().model.match().team(Side::A).total, qint16(2));
        QCOMPARE(m.game().model.match().team(Side::A).player(1).points, qint16(2));
        QVERIFY(m.consoleWindow().statusMessage->isVisible());
        QCOMPARE(m.consoleWindow().statusMessage->text(), QStringLiteral("记录台：猛龙 11 李四 +2"));
        // The message goes by itself after three seconds of the fixture's time.
        m.time.advance(3000);
        QVERIFY(!m.consoleWindow().statusMessage->isVisible());
        // The console takes back the latest action whoever did it, here the station's pick.
        QTest::mouseClick(m.consoleWindow().undoButton, Qt::LeftButton);
        QCOMPARE(m.game().model.match().team(Side::A).player(1).points, qint16(0));
        QCOMPARE(m.game().model.match().team(Side::A).total, qint16(2)); // the press before the pick stays
        QStringList lines = m.logLines();
        QCOMPARE(lines.value(0), MatchLog::header());
        QVERIFY(lines.value(0).endsWith(",来源"));
        // The press has no number or name because no player is known yet. An undo gets a line of
        // its own instead of removing one, and its source is whoever took the action back, not
        // whoever did it. The game clock never started, hence 12:00 throughout.
        QCOMPARE(lines.mid(1), (QStringList{"2026-05-01 19:30:00,[第一节],12:00,A,猛龙,,,+2,2,0,记录台",
                                            "2026-05-01 19:30:00,[第一节],12:00,A,猛龙,11,李四,+2,2,0,记录台",
                                            "2026-05-01 19:30:00,[第一节],12:00,A,猛龙,11,李四,撤销 +2,2,0,控制台"}));
        // Its own last action is the press: the station takes it back.
        QVERIFY(scorer.send(R"({"do":"undo"})")["ok"].toBool());
        QCOMPARE(m.game().model.match().team(Side::A).total, qint16(0));
        // After a console action the station's earlier one is not the latest: refused.
        QVERIFY(scorer.send(R"({"do":"timeout","side":"B"})")["ok"].toBool());
        // The press opens the choice of a player, and cancelling that keeps the point for side A
        // without crediting anyone. The console's action is now the latest.
        QTest::mouseClick(m.consoleWindow().pointButtons[0], Qt::LeftButton);
        QTest::mouseClick(m.consoleWindow().picker(0)->cancel, Qt::LeftButton);
        QVERIFY(!scorer.send(R"({"do":"undo"})")["ok"].toBool());
        // The refused undo has changed neither side: the station's timeout and the console's point
        // both stand.
        QCOMPARE(m.game().model.match().team(Side::B).timeouts, qint16(1));
        QCOMPARE(m.game().model.match().team(Side::A).total, qint16(1));
    }

    // The clocks' actions are no steps to take back, yet the log and the status bar name the
    // station that took them.
    void clockActionsAreLoggedWithTheStation() {
        StationMatch m;
        m.consoleWindow().shotClockSwitch->setChecked(true);
        StationClient timer(QString::fromLatin1(m.origin()));
        QVERIFY(timer.open(m.port(), m.paired(StationRole::Timer, "计时台")));
        QVERIFY(timer.send(R"({"do":"clock","run":true})")["ok"].toBool());
        QVERIFY(m.game().clock->running());
        QVERIFY(m.game().shot->running()); // the shot clock follows, as on the console
        // The log's third line shows 11:57 because of these three seconds, while its wall time has
        // not moved.
        m.time.advance(3000);
        QVERIFY(timer.send(R"({"do":"shot14"})")["ok"].toBool());
        QCOMPARE(m.consoleWindow().statusMessage->text(), QStringLiteral("计时台：24秒 复位14"));
        // Neither the clock start nor the reset to 14 has put a step on the undo stack, so an undo
        // cannot turn back a clock.
        QVERIFY(!m.game().actions->stack().canUndo());
        // Two commands give three lines, since the first start also opens the period and that is
        // logged ahead of the clock's own start.
        QCOMPARE(m.logLines().mid(1), (QStringList{"2026-05-01 19:30:00,[第一节],12:00,,,,,[第一节]开始,0,0,计时台",
                                                   "2026-05-01 19:30:00,[第一节],12:00,,,,,比赛时钟 开始,0,0,计时台",
                                                   "2026-05-01 19:30:00,[第一节],11:57,,,,,24秒 复位14,0,0,计时台"}));
        // The console's own actions after it are the console's again.
        QTest::mouseClick(m.consoleWindow().startButton, Qt::LeftButton);
        QTest::mouseClick(m.consoleWindow().pointButtons[8], Qt::LeftButton);
        // The last fields are the action, the totals of A and B, and the source: +1 for side A
        // makes 1 to 0. The station's name must not stick to what the console does next.
        QVERIFY(m.logLines().last().endsWith(",+1,1,0,控制台"));
    }

    // What a station is told, and what the console's status bar and the log say of its action,
    // is in the program's language at the moment.
    void stationMessagesInEitherLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("malformed");
        QTest::addColumn<QString>("outsideRole");
        QTest::addColumn<QString>("shotClockOff");
        QTest::addColumn<QString>("horn");
        QTest::newRow("Chinese") << "zh"
                                 << "无效的命令"
                                 << "本设备的角色不能执行此命令"
                                 << "24秒功能未启用"
                                 << "鸣笛 全场号";
        QTest::newRow("English") << "en"
                                 << "Invalid command"
                                 << "This device’s role cannot give this command"
                                 << "The shot clock is not in use"
                                 << "Horn full court";
    }
    void stationMessagesInEitherLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, malformed);
        QFETCH(QString, outsideRole);
        QFETCH(QString, shotClockOff);
        QFETCH(QString, horn);
        StationMatch m;
        StationClient timer(QString::fromLatin1(m.origin()));
        // The station connects before the language is switched, so texts fixed at connection or
        // start-up would fail the English row.
        QVERIFY(timer.open(m.port(), m.paired(StationRole::Timer, "T1")));
        const TestLanguage shown(language);
        QVERIFY(shown.loaded());
        QCOMPARE(timer.send(R"({"do":"nothing"})")["reason"].toString(), malformed);
        QCOMPARE(timer.send(R"({"do":"timeout","side":"A"})")["reason"].toString(), outsideRole);
        // The shot clock was never switched on in this test. The command is within the timer's
        // role and well formed, so this reason is the one left.
        QCOMPARE(timer.send(R"({"do":"shot14"})")["reason"].toString(), shotClockOff);
        QVERIFY(timer.send(R"({"do":"horn","which":"full"})")["ok"].toBool());
        QVERIFY2(m.logLines().last().contains(u',' + horn + QStringLiteral(",0,0,T1")),
                 qPrintable(m.logLines().last()));
        // The colon between station and action is translated as well: full width in Chinese, a
        // plain one with a blank in English.
        QCOMPARE(m.consoleWindow().statusMessage->text(),
                 QStringLiteral("T1") + (language == "zh" ? "：" : ": ") + horn);
    }

    // While the roster window is open the console holds back all but its clock and horns, and
    // so do the stations.
    void rosterWindowHoldsTheStationsBackAsTheConsole() {
        StationMatch m;
        m.consoleWindow().shotClockSwitch->setChecked(true);
        StationClient timer(QString::fromLatin1(m.origin())), scorer(QString::fromLatin1(m.origin()));
        QVERIFY(timer.open(m.port(), m.paired(StationRole::Timer, "计时台")));
        QVERIFY(scorer.open(m.port(), m.paired(StationRole::Scorer, "记录台")));
        // Opening the roster window is what makes the console hold its input. The stations
        // connected before it, so the hold has to be checked at each command.
        QTest::mouseClick(m.consoleWindow().rosterButtons[0], Qt::LeftButton);
        QVERIFY(m.consoleWindow().inputHeld());
        QCOMPARE(scorer.send(R"({"do":"points","side":"A","n":2})")["reason"].toString(), QStringLiteral("控制台正在编辑名单"));
        QCOMPARE(scorer.send(R"({"do":"timeout","side":"A"})")["reason"].toString(), QStringLiteral("控制台正在编辑名单"));
        QCOMPARE(m.game().model.match().team(Side::A).total, qint16(0));
        QCOMPARE(m.game().model.match().team(Side::A).timeouts, qint16(0));
        // The clock and the horns still work, because the game may go on while a roster is edited.
        QVERIFY(timer.send(R"({"do":"clock","run":true})")["ok"].toBool());
        QVERIFY(timer.send(R"({"do":"horn","which":"full"})")["ok"].toBool());
        // The shot clock's reset is held back although the role allows it, so the hold goes by
        // command and not by role.
        QCOMPARE(timer.send(R"({"do":"shot14"})")["reason"].toString(), QStringLiteral("控制台正在编辑名单"));
        QVERIFY(m.game().clock->running());
    }

    // A change reaches every station at once with the same state the feed's clients get.
    void everyStationHearsEveryChange() {
        StationMatch m;
        m.consoleWindow().shotClockSwitch->setChecked(true);
        StationClient shot(QString::fromLatin1(m.origin())), scorer(QString::fromLatin1(m.origin()));
        QVERIFY(shot.open(m.port(), m.paired(StationRole::ShotClock, "24")));
        QVERIFY(scorer.open(m.port(), m.paired(StationRole::Scorer, "记录")));
        QWebSocket live;
        QList<QByteArray> liveStates;
        connect(&live, &QWebSocket::textMessageReceived, this, [&](const QString &t) { liveStates << t.toUtf8(); });
        // This client sends no cookie, and /live still serves it. Only the station's path asks for
        // a paired device.
        live.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/live").arg(m.port())));
        QTRY_VERIFY_WITH_TIMEOUT(!liveStates.isEmpty(), 5000);
        // Counted after all clients are connected, so that states sent while they joined are not
        // taken for the scorer's command.
        const qsizetype before = shot.states.size();
        QVERIFY(scorer.send(R"({"do":"points","side":"B","n":3})")["ok"].toBool());
        QTRY_COMPARE_WITH_TIMEOUT(shot.states.size(), before + 1, 5000);
        QCOMPARE(shot.state()["sides"][1]["total"].toInt(), 3);
        QCOMPARE(scorer.state(), shot.state());
        // The plain client has a connection of its own and may hear later, hence the repeated
        // comparison. Objects are compared, not bytes.
        QTRY_COMPARE_WITH_TIMEOUT(QJsonDocument::fromJson(liveStates.last()).object(), shot.state(), 5000);
        // The console's action too.
        QTest::mouseClick(m.consoleWindow().pointButtons[8], Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(shot.state()["sides"][0]["total"].toInt(), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(scorer.state()["sides"][0]["total"].toInt(), 1, 5000);
    }

    // The panel: a new code for two minutes, the role of the next device, the paired stations,
    // and "撤销", which cuts the station off at once and for good.
    void panelPairsListsAndRevokes() {
        StationMatch m;
        // The click opens the panel, and panel() is asked for only afterwards.
        m.live().liveClick();
        LivePanel *panel = m.live().panel();
        QVERIFY(panel);
        QCOMPARE(panel->newCode->text(), QStringLiteral("新配对码"));
        QStringList captions;
        for (QRadioButton *r : panel->roles) captions << r->text();
        // The order matters beyond the looks: roles[1], clicked below, has to be the timer's
        // button.
        QCOMPARE(captions, (QStringList{"24秒", "计时", "记录"}));
        QCOMPARE(panel->pairCode->text(), QString());
        QTest::mouseClick(panel->newCode, Qt::LeftButton);
        const QString code = panel->pairCode->text();
        QVERIFY(QRegularExpression("^[0-9]{6}$").match(code).hasMatch());
        // The code is also given as the label's accessible name, which a screen reader uses. It
        // must vanish together with the text when the code runs out.
        QCOMPARE(panel->pairCode->accessibleName(), code);
        // One millisecond before the limit the code still shows, and with the last one it is gone.
        // This is the same edge as in the pairing rows.
        m.time.advance(StationRegistry::kCodeMs - 1);
        QCOMPARE(panel->pairCode->text(), code);
        m.time.advance(1);
        QCOMPARE(panel->pairCode->text(), QString());
        QCOMPARE(panel->pairCode->accessibleName(), QString());
        // The role chosen is the next device's.
        QTest::mouseClick(panel->roles[1], Qt::LeftButton);
        QTest::mouseClick(panel->newCode, Qt::LeftButton);
        // Fixes the registry's own clock, which is separate from the one the log uses, so that the
        // third column can be compared to the second.
        m.game().live->stations().now = [] { return QDateTime(QDate::currentDate(), QTime(19, 45, 12)); };
        // The device pairs over HTTP with the code read off the panel, and the panel has to follow
        // without a further click: the code disappears and the station gets a row.
        QCOMPARE(m.pair(panel->pairCode->text().toLatin1(), "计时台").status, 200);
        QCOMPARE(panel->pairCode->text(), QString());
        QCOMPARE(panel->stationList->rowCount(), 1);
        QCOMPARE(panel->stationList->item(0, 0)->text(), QStringLiteral("计时台"));
        QCOMPARE(panel->stationList->item(0, 1)->text(), QStringLiteral("计时"));
        QCOMPARE(panel->stationList->item(0, 2)->text(), QStringLiteral("19:45:12"));
        // Each row carries its own button in column 3. The cast gives null if something else sits
        // there.
        auto *revoke = qobject_cast<QPushButton *>(panel->stationList->cellWidget(0, 3));
        QVERIFY(revoke);
        QCOMPARE(revoke->text(), QStringLiteral("撤销"));
    }

    // "撤销" cuts a connected station off within a second, and its token opens nothing more.

    void revokeCutsTheStationOff() {
        StationMatch m;
        m.live().liveClick();
        LivePanel *panel = m.live().panel();
        // Paired while the panel is already open, so the row clicked below also shows that the
        // list keeps up.
        const QByteArray token = m.paired(StationRole::ShotClock, "24秒台");
        StationClient station(QString::fromLatin1(m.origin()));
        QVERIFY(station.open(m.port(), token));
        QCOMPARE(panel->stationList->rowCount(), 1);
        // The spy is set up before the click, so the disconnect cannot be missed.
        QSignalSpy closed(&station.socket, &QWebSocket::disconnected);
        QElapsedTimer since;
        since.start();
        QTest::mouseClick(qobject_cast<QPushButton *>(panel->stationList->cellWidget(0, 3)), Qt::LeftButton);
        QVERIFY(closed.wait(1000));
        QVERIFY(since.elapsed() < 1000);
        // The close code, 1008 in the WebSocket protocol, tells the page that it was turned away
        // and did not merely lose the network.
        QCOMPARE(station.socket.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
        QCOMPARE(panel->stationList->rowCount(), 0);
        QVERIFY(!m.read("config/stations.db").contains("24秒台"));
        // Its token opens nothing any more.
        StationClient again(QString::fromLatin1(m.origin()));
        // This line takes the full five seconds of open(), as a refused station gets neither
        // greeting nor state.
        QVERIFY(!again.open(m.port(), token));
        QCOMPARE(m.live().feed().stationConnectionCount(), 0);
    }

    // The stations file keeps every station over a restart; lines it cannot read are passed over.
    void stationsFile_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("kept");
        // 64 lower-case hex digits, the length of a SHA-256 hash. No token belongs to it, as only
        // the form is tested here.
        const QString hash = QString(64, 'a');
        QTest::newRow("station") << "station=3|timer|" + hash + "|2026-05-01T19:30:00|计时台" << true;
        // The name is the last field, so everything after the fourth bar belongs to it, further
        // bars included.
        QTest::newRow("name with a bar") << "station=3|timer|" + hash + "|2026-05-01T19:30:00|a|b" << true;
        // An empty time is valid and has to stay empty when written back. The name's first
        // character needs two UTF-16 units, which tries the file's encoding.
        QTest::newRow("never seen") << "station=3|shot|" + hash + "||𠀀台" << true;
        QTest::newRow("unknown role") << "station=3|coach|" + hash + "|2026-05-01T19:30:00|x" << false;
        QTest::newRow("short hash") << "station=3|timer|abc|2026-05-01T19:30:00|x" << false;
        QTest::newRow("capital hash") << "station=3|timer|" + QString(64, 'A') + "|2026-05-01T19:30:00|x" << false;
        QTest::newRow("no number") << "station=x|timer|" + hash + "|2026-05-01T19:30:00|x" << false;
        QTest::newRow("too few fields") << "station=3|timer|" + hash << false;
    }
    void stationsFile() {
        QFETCH(QString, line);
        QFETCH(bool, kept);
        // The second line has another key and has to be passed over, whether or not the first is
        // kept.
        const QList<Station> read = stationsfile::parse({line, "other=1"});
        QCOMPARE(read.size(), kept ? 1 : 0);
        if (!kept) return;
        // Writing gives back the very same line, so reading and saving again loses nothing.
        QCOMPARE(stationsfile::lines(read), QStringList{line});
        // Through the file's encoding and back, by a new start of the program.
        FakeTimeSource time;
        QTemporaryDir dir;
        QFile file(dir.filePath("stations.db"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(codepage::encodeLines({line}));
        // Closing writes out what is still buffered; the registry below opens the same file by its
        // path.
        file.close();
        StationRegistry registry(time, dir.filePath("stations.db"), nullptr);
        QCOMPARE(registry.stations(), read);
    }
};

// Supplies main() with an application object, which the widgets need. The .moc file has to be
// included here because the Q_OBJECT class is declared in a .cpp file and not in a header.
QTEST_MAIN(TestStations)
#include "test_stations.moc"
