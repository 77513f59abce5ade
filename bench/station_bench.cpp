// How fast a station's command shows: the real program's feed on the loopback address with five
// stations connected; one of them sends 1000 shot-clock resets (14 and 24 in turn), each timed
// from its sending until the scoreboard has painted the new figure, and until every other
// station has received the state that holds it. Run by hand: build/bench/station_bench
#include "benchsupport.h"
#include "consolewindow.h"
#include "gameclock.h"
#include "livedata.h"
#include "scoreboardwindow.h"
#include "stationaccess.h"
#include "stationregistry.h"
#include "startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QTimer>
#include <QWebSocket>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Notes the first paint of a widget while it shows the expected text.
class PaintOf : public QObject {
public:
    // Installs itself as an event filter on the label, so the label's class needs no change to be
    // watched.
    explicit PaintOf(AutoLabel *label) : m_label(label) { label->installEventFilter(this); }
    // Has to run before the command is sent: a paint that comes while the watch is not armed is
    // not counted.
    void arm(const QString &text) {
        m_expected = text;
        m_painted = false;
    }
    bool painted() const { return m_painted; }
    std::function<void()> onPaint;

protected:
    // The filter sees the paint event before the label handles it, so the time is that of the
    // paint's delivery with the expected text already set. m_painted is set before the callback,
    // which therefore runs once per arm(); returning false lets the label paint as usual.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_label && event->type() == QEvent::Paint && !m_painted && m_label->text() == m_expected) {
            m_painted = true;
            if (onPaint) onPaint();
        }
        return false;
    }

private:
    AutoLabel *m_label;
    QString m_expected;
    // True until the first arm(), so that paints during the set-up are ignored.
    bool m_painted = true;
};

} // namespace

// Pairs and connects the stations, waits until each is welcomed, then sends one command at a time
// and waits for both ends before the next. Returns 1 without printing figures when the port is 0,
// a station is not let in or a command does not arrive in time.
int main(int argc, char *argv[]) {
    prepareBenchPlatform();
    QApplication app(argc, argv);
    BenchProgram bench;
    Program &game = bench.game();
    const quint16 port = bench.feedPort();
    if (port == 0) return 1;
    game.consoleWindow->shotClockSwitch->setChecked(true);
    game.clock->startOrPause();

    constexpr int kStations = 5;
    StationRegistry &registry = game.live->stations();
    std::vector<std::unique_ptr<QWebSocket>> stations;
    QEventLoop loop;
    int welcomed = 0;
    // Empty until the first command, which makes the message handler pass over the states sent
    // during the set-up.
    QString expected;
    int othersWith = 0;
    bool boardDone = false;
    QElapsedTimer clock;
    double boardMs = 0, othersMs = 0;
    // Called from both ends, since either the board or the last station may finish first; with
    // five stations, four others have to report.
    const auto check = [&] {
        if (boardDone && othersWith >= kStations - 1) loop.quit();
    };
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(port);
    for (int i = 0; i < kStations; ++i) {
        registry.setNextRole(StationRole::ShotClock);
        const StationRegistry::Pairing pairing =
            registry.pair(QStringLiteral("127.0.0.%1").arg(i + 1), registry.newCode(), QStringLiteral("bench %1").arg(i));
        auto socket = std::make_unique<QWebSocket>(origin);
        const bool other = i > 0;
        // `other` is captured by value because it ends with this pass of the loop; what is
        // captured by reference lives until main returns.
        QObject::connect(socket.get(), &QWebSocket::textMessageReceived, &loop, [&, other](const QString &text) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            if (message.contains(QStringLiteral("station"))) {
                if (++welcomed == kStations) loop.quit();
                return;
            }
            // The sender's own messages and replies to commands are no measure of a state reaching
            // another station.
            if (!other || message.contains(QStringLiteral("reply")) || expected.isEmpty()) return;
            if (message[QStringLiteral("shotClock")][QStringLiteral("shown")].toString() != expected) return;
            // Taken only as the count reaches four, so a further matching state cannot overwrite
            // the time.
            if (++othersWith == kStations - 1) othersMs = double(clock.nsecsElapsed()) / 1e6;
            check();
        });
        QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1/station/ws").arg(port)));
        // The token from the pairing goes along as a cookie with the request that opens the
        // WebSocket.
        request.setRawHeader("Cookie", QByteArray(stationaccess::kCookie) + '=' + pairing.token);
        socket->open(request);
        stations.push_back(std::move(socket));
    }
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    // The loop also ends at the ten-second limit, so the count decides whether the run goes on.
    if (welcomed < kStations) {
        std::fprintf(stderr, "only %d of %d stations were let in\n", welcomed, kStations);
        return 1;
    }

    PaintOf board(game.board->shotClock);
    board.onPaint = [&] {
        boardDone = true;
        boardMs = double(clock.nsecsElapsed()) / 1e6;
        check();
    };
    QList<double> toBoard, toOthers;
    for (int n = 0; n < 1000; ++n) {
        // Even commands expect 14 and odd ones 24, so a paint or state still showing the previous
        // reset's figure does not match.
        const bool fourteen = n % 2 == 0;
        expected = fourteen ? QStringLiteral("14") : QStringLiteral("24");
        othersWith = 0;
        boardDone = false;
        board.arm(expected);
        clock.start();
        stations.front()->sendTextMessage(fourteen ? QStringLiteral(R"({"do":"shot14"})") : QStringLiteral(R"({"do":"shot24"})"));
        // Writes the message out now instead of when the event loop next runs.
        stations.front()->flush();
        // A new guard for each command, destroyed at the end of the pass, so its five seconds
        // cannot run into the next one.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        guard.start(5000);
        loop.exec();
        // Tells a finished command from one that the guard cut short.
        if (!boardDone || othersWith < kStations - 1) {
            std::fprintf(stderr, "command %d did not arrive everywhere\n", n);
            return 1;
        }
        toBoard << boardMs;
        toOthers << othersMs;
    }
    std::printf("%d commands, %d stations connected\n", int(toBoard.size()), game.live->feed().stationConnectionCount());
    std::printf("station to board ms: p50 %.2f; p99 %.2f; to other stations ms: p50 %.2f; p99 %.2f\n",
                percentile(toBoard, 0.5), percentile(toBoard, 0.99), percentile(toOthers, 0.5),
                percentile(toOthers, 0.99));
    return 0;
}
