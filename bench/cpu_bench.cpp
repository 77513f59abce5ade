// What the program costs the computer: the real program (its windows on the platform it is
// given; under Xvfb by hand) in a temporary folder with the feed on a free port, run in four
// windows of 30 s each: the clock stopped with 5 WebSocket clients, then the last minute (the
// clock counting tenths) with 0, 5 and 64 clients. The clients live in a second process, so
// that only the program's own CPU time is counted. For scale, it first measures two floors, each
// a program in a process of its own: a bare Qt program (two windows whose one 40-point label
// each changes ten times a second), and one matched to the program's work (two frameless
// windows that repaint only a clock's area with a glyph run ten times a second, sent to the X
// server as plain images like the program's). Run by hand:
//   build/bench/cpu_bench [seconds] [--fit]      (--fit: the board scaled to fit 1920 x 960)
// Its last line reads "cpu % of a core: stopped A; last minute B; 5 clients C; 64 clients D;
// wakeups/s E; floor F; matched floor G".
#include "benchsupport.h"
#include "consolewindow.h"
#include "gameclock.h"
#include "scoreboardwindow.h"
#include "livedata.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGlyphRun>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QRawFont>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebSocket>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// The clients' process: connects `count` WebSocket clients and reads what they are sent until
// it is ended.
int runClients(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const int count = QString::fromLocal8Bit(argv[2]).toInt();
    const QString url = QString::fromLocal8Bit(argv[3]);
    std::vector<std::unique_ptr<QWebSocket>> clients;
    for (int i = 0; i < count; ++i) {
        clients.push_back(std::make_unique<QWebSocket>());
        clients.back()->open(QUrl(url));
    }
    return app.exec();
}

// The voluntary context switches of this process so far: each is a wake-up after a wait.
qint64 voluntarySwitches() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(24).trimmed().toLongLong();
    return 0;
}

void runEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Window {
    double cpuPercent;
    double wakeupsPerSecond;
};

// Runs the program's event loop for `seconds` and measures it.
Window measure(int seconds) {
    const std::clock_t cpuBefore = std::clock();
    const qint64 switchesBefore = voluntarySwitches();
    QElapsedTimer wall;
    wall.start();
    runEventsFor(seconds * 1000);
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    const double cpu = double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    return {100.0 * cpu / elapsed, double(voluntarySwitches() - switchesBefore) / elapsed};
}

// The bare program: two windows, one 40-point label each, both changed ten times a second as a
// clock in tenths would be. Prints its cost as its last line.
int runBare(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const int seconds = qMax(5, QString::fromLocal8Bit(argv[2]).toInt());
    QLabel first, second;
    for (QLabel *label : {&first, &second}) {
        QFont font = label->font();
        font.setPointSize(40);
        label->setFont(font);
        label->setText(QStringLiteral("59.9"));
        label->resize(300, 120);
        label->show();
    }
    second.move(400, 0);
    int tenths = 599;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        tenths = tenths > 0 ? tenths - 1 : 599;
        const QString text = QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
        first.setText(text);
        second.setText(text);
    });
    tick.start(100);
    runEventsFor(1000); // the windows show first
    const Window w = measure(seconds);
    std::printf("%.2f\n", w.cpuPercent);
    return 0;
}

// A window of the matched floor: a clock's area, painted as a glyph run of its text on black.
class GlyphClock : public QWidget {
public:
    GlyphClock(QSize size, QRect clockArea) : m_area(clockArea) {
        setWindowFlags(Qt::FramelessWindowHint);
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(size);
        QFont font;
        font.setPixelSize(clockArea.height() * 3 / 4);
        m_font = QRawFont::fromFont(font);
    }
    void setText(const QString &text) {
        m_run.setRawFont(m_font);
        const QList<quint32> glyphs = m_font.glyphIndexesForString(text);
        m_run.setGlyphIndexes(glyphs);
        QList<QPointF> places = m_font.advancesForGlyphIndexes(glyphs);
        QPointF pen(m_area.left() + 4, m_area.bottom() - m_font.descent());
        for (QPointF &p : places) {
            const QPointF advance = p;
            p = pen;
            pen += advance;
        }
        m_run.setPositions(places);
        update(m_area);
    }

protected:
    void paintEvent(QPaintEvent *event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::black);
        painter.setPen(Qt::red);
        painter.drawGlyphRun(QPointF(), m_run);
    }

private:
    QRect m_area;
    QRawFont m_font;
    QGlyphRun m_run;
};

// The floor matched to the program's work: two frameless windows, the board's size and a
// console's, each repainting only its clock's area ten times a second, as plain images.
int runMatched(int argc, char *argv[]) {
    qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    const int seconds = qMax(5, QString::fromLocal8Bit(argv[2]).toInt());
    GlyphClock board(QSize(576, 288), QRect(242, 126, 97, 46));
    GlyphClock console(QSize(1000, 700), QRect(400, 60, 160, 60));
    console.move(600, 0);
    board.show();
    console.show();
    int tenths = 599;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        tenths = tenths > 0 ? tenths - 1 : 599;
        const QString text = QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
        board.setText(text);
        console.setText(text);
    });
    tick.start(100);
    runEventsFor(1000); // the windows show first
    const Window w = measure(seconds);
    std::printf("%.2f\n", w.cpuPercent);
    return 0;
}

// Runs a floor ("--bare" or "--matched") in a process of its own and returns its cost.
double floorCost(const QProcessEnvironment &environment, const char *which, int seconds) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(which), QString::number(seconds)});
    process.waitForFinished((seconds + 30) * 1000);
    return process.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc > 3 && QByteArray(argv[1]) == "--clients")
        return runClients(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 2 && QByteArray(argv[1]) == "--bare")
        return runBare(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--matched")
        return runMatched(argc, argv);
    // The bare program runs with Qt's own choices, not the program's.
    const QProcessEnvironment qtDefaults = QProcessEnvironment::systemEnvironment();
    prepareWindowSystem();
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const bool fit = args.contains(QStringLiteral("--fit"));
    const int seconds = argc > 1 && args[1] != QStringLiteral("--fit") ? qMax(5, args[1].toInt()) : 30;
    const double bare = floorCost(qtDefaults, "--bare", seconds);
    std::printf("for scale, a bare Qt program with two 40-point labels changing ten times a second: "
                "%.2f %% of a core\n", bare);
    const double matched = floorCost(qtDefaults, "--matched", seconds);
    std::printf("and a floor matched to the program's work (two frameless windows, the clock's area "
                "only, plain images, glyph runs): %.2f %% of a core\n", matched);
    std::fflush(stdout);
    BenchProgram bench;
    Program &game = bench.game();
    if (fit) {
        game.board->setGeometry(0, 0, 1920, 960);
        game.board->setScaleToFit(true);
    }
    const quint16 port = bench.feedPort();
    if (port == 0) return 1;
    const QString url = QStringLiteral("ws://127.0.0.1:%1/live").arg(port);
    QProcess clients;
    const auto startClients = [&](int count) {
        if (clients.state() != QProcess::NotRunning) {
            clients.kill();
            clients.waitForFinished(5000);
        }
        if (count == 0)
            return;
        clients.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--clients"), QString::number(count), url});
        clients.waitForStarted(5000);
        QElapsedTimer waited;
        waited.start();
        while (game.live->feed().clientCount() < count && waited.elapsed() < 10000)
            runEventsFor(50);
    };
    // A last minute that lasts the whole window: the clock is set back before each one.
    const auto lastMinute = [&] {
        if (game.clock->running())
            game.clock->startOrPause();
        game.model.setGameClock(59);
        game.clock->startOrPause();
        runEventsFor(1000);
    };
    const auto line = [](const char *what, const Window &w) {
        std::printf("%-24s %6.2f %% of a core, %6.1f wake-ups/s\n", what, w.cpuPercent, w.wakeupsPerSecond);
        std::fflush(stdout);
    };

    startClients(5);
    runEventsFor(2000);
    const Window stopped = measure(seconds);
    line("stopped, 5 clients", stopped);
    startClients(0);
    runEventsFor(1000);
    lastMinute();
    const Window alone = measure(seconds);
    line("last minute, no client", alone);
    startClients(5);
    lastMinute();
    const Window five = measure(seconds);
    line("last minute, 5 clients", five);
    startClients(64);
    lastMinute();
    const Window many = measure(seconds);
    line("last minute, 64 clients", many);
    startClients(0);
    const auto ratio = [](double cost, double floor) { return floor > 0 ? cost / floor : 0.0; };
    std::printf("against the floors (bare / matched): last minute %.2fx / %.2fx; 5 clients %.2fx / %.2fx; "
                "64 clients %.2fx / %.2fx\n",
                ratio(alone.cpuPercent, bare), ratio(alone.cpuPercent, matched), ratio(five.cpuPercent, bare),
                ratio(five.cpuPercent, matched), ratio(many.cpuPercent, bare), ratio(many.cpuPercent, matched));
    std::printf("cpu %% of a core: stopped %.2f; last minute %.2f; 5 clients %.2f; 64 clients %.2f; "
                "wakeups/s %.1f; floor %.2f; matched floor %.2f\n",
                stopped.cpuPercent, alone.cpuPercent, five.cpuPercent, many.cpuPercent, alone.wakeupsPerSecond,
                bare, matched);
    return 0;
}
