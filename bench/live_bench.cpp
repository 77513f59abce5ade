// How fast an operator action reaches the live feed's clients: the real program's feed on the
// loopback address with WebSocket clients (50, or the number given as the first argument or in
// HOOPTALLY_CLIENTS), 1000 actions, each timed from the action until its message has arrived at
// every client. Run by hand: build/bench/live_bench [clients]
#include "benchsupport.h"
#include "consolewindow.h"
#include "livedata.h"
#include "operatoractions.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char *argv[]) {
    prepareBenchPlatform();
    QApplication app(argc, argv);
    BenchProgram bench;
    Program &game = bench.game();
    const quint16 port = bench.feedPort();
    if (port == 0) return 1;

    int kClients = qEnvironmentVariableIsEmpty("HOOPTALLY_CLIENTS") ? 50 : qEnvironmentVariableIntValue("HOOPTALLY_CLIENTS");
    if (argc > 1)
        kClients = QString::fromLocal8Bit(argv[1]).toInt();
    kClients = qBound(1, kClients, 64);
    std::vector<std::unique_ptr<QWebSocket>> clients;
    int arrived = 0;
    QEventLoop loop;
    int waitingFor = kClients; // the first message of each client
    for (int i = 0; i < kClients; ++i) {
        auto socket = std::make_unique<QWebSocket>();
        QObject::connect(socket.get(), &QWebSocket::textMessageReceived, &loop, [&] {
            if (++arrived >= waitingFor)
                loop.quit();
        });
        socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/live").arg(port)));
        clients.push_back(std::move(socket));
    }
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();

    QList<double> ms;
    QElapsedTimer clock;
    for (int n = 0; n < 1000; ++n) {
        arrived = 0;
        waitingFor = kClients;
        clock.start();
        game.actions->correctTotal(Side::A, n % 2 == 0 ? 1 : -1);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        guard.start(5000);
        if (arrived < waitingFor)
            loop.exec();
        ms << double(clock.nsecsElapsed()) / 1e6;
    }
    std::printf("%d actions, %d clients connected\n", int(ms.size()), game.live->feed().clientCount());
    std::printf("live feed ms: p50 %.2f; p99 %.2f; clients %d\n", percentile(ms, 0.5),
                percentile(ms, 0.99), game.live->feed().clientCount());
    return 0;
}
