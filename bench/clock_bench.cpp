// How late both windows paint each value of a last-minute run of the game clock, on the real
// console, the real event loop and the real monotonic clock. Run by hand: build/bench/clock_bench
#include "benchsupport.h"
#include "consolewindow.h"
#include "scoreboardwindow.h"
#include "paintwatch.h"
#include "startup.h"
#include "gameclock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QLabel>
#include <algorithm>
#include <array>
#include <functional>
#include <cstdio>

namespace {

// The remaining time at which the clock starts to show `text`.
qint64 thresholdMs(const QString &text) {
    // The text must hold a colon or a point, with one digit after the point: "1:04" gives 64000
    // and "59.9" gives 59900.
    if (text.contains(u':')) {
        const QStringList parts = text.split(u':');
        return (parts[0].toLongLong() * 60 + parts[1].toLongLong()) * 1000;
    }
    const QStringList parts = text.split(u'.');
    return parts[0].toLongLong() * 1000 + parts[1].toLongLong() * 100;
}

struct Result {
    QList<double> lateness; // ms, one per value shown
    double zeroError = 0;
    int shown = 0;
};

// Plays the clock from 1:05 to 0.0 in real time on a fresh program. Each displayed value fixes the
// moment it was due and arms the watch; when both windows have painted it, the delay goes into
// lateness.
Result run(bool stalled) {
    constexpr int kStartSeconds = 65;
    QTemporaryDir dir;
    freePortSettings(dir);
    SystemTimeSource time;
    SilentPlayer player;
    Hooptally program(ProgramFolder(dir.path()), time, &player);
    program.load();
    Program &game = program.game();
    game.model.setGameClock(kStartSeconds);

    const MonotonicClock &clock = time.clock();
    qint64 start = 0;
    Result result;
    QEventLoop loop;
    PaintWatch watch(game.consoleWindow->clock, game.board->clock);
    QString text;
    qint64 ideal = 0;
    QObject::connect(game.clock, &GameClockControl::displayed, &loop, [&](const QString &shown) {
        text = shown;
        // For "59.9" this is start + 65000 - 59900, so 5100 ms into the run.
        ideal = start + (kStartSeconds * 1000 - thresholdMs(shown));
        // text is captured by reference, so a label is compared with the latest value displayed.
        watch.arm([&text](QWidget *w) { return static_cast<QLabel *>(w)->text() == text; });
    });
    watch.bothPainted = [&] {
        const qint64 now = clock.nowMs();
        result.lateness << double(now - ideal);
        if (text == QStringLiteral("0.0")) {
            result.zeroError = double(now - ideal);
            // The run ends at 0.0; quitting is queued so that this handler returns first.
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
        }
    };
    // A handler that holds the event loop for 200 ms in the middle of every second.
    QTimer staller;
    staller.setTimerType(Qt::PreciseTimer);
    QObject::connect(&staller, &QTimer::timeout, [&] {
        QElapsedTimer busy;
        busy.start();
        // Spinning, rather than waiting in a nested event loop, keeps timers and paints from being
        // served meanwhile.
        while (busy.elapsed() < 200) {
        }
    });

    game.clock->startOrPause();
    start = clock.nowMs();
    if (stalled) {
        // The first tick comes one interval after the staller starts, so the stalls fall near 1400
        // to 1600 ms, 2400 to 2600 ms and so on.
        QTimer::singleShot(400, [&] {
            staller.start(1000);
        });
    }
    loop.exec();
    staller.stop();
    result.shown = int(result.lateness.size());
    return result;
}

} // namespace

int main(int argc, char *argv[]) {
    prepareBenchPlatform();
    QApplication app(argc, argv);
    const Result idle = run(false);
    const Result stalled = run(true);
    // For an empty list max_element returns end(), which must not be dereferenced.
    const double maxLate = idle.lateness.isEmpty()
                               ? 0
                               : *std::max_element(idle.lateness.begin(), idle.lateness.end());
    // From 1:05 the changes are 1:04 to 1:00, five values, then 59.9 down to 0.0, 600 more.
    std::printf("idle run: %d values shown (5 whole seconds and 600 tenths expected)\n", idle.shown);
    std::printf("stalled run: %d values shown, median lateness %.1f ms\n", stalled.shown,
                percentile(stalled.lateness, 0.5));
    const double stalledMax =
        stalled.lateness.isEmpty()
            ? 0
            : *std::max_element(stalled.lateness.begin(), stalled.lateness.end());
    std::printf("stalled max lateness ms: %.1f\n", stalledMax);
    std::printf("zero error ms: %.1f; median lateness ms: %.1f; max lateness ms: %.1f; "
                "stalled zero error ms: %.1f\n",
                idle.zeroError, percentile(idle.lateness, 0.5), maxLate, stalled.zeroError);
    return 0;
}
