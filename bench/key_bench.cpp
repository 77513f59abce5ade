// How fast a shortcut key reaches both windows, and how long the autosave holds the event
// thread, on the real console, scoreboard and event loop. Run by hand: build/bench/key_bench
#include "benchsupport.h"
#include "consolewindow.h"
#include "startup.h"
#include "scoreboardwindow.h"
#include "paintwatch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Twelve players a side, given to the model as a loaded match is.
void fillRosters(MatchModel &model) {
    Match m = model.match();
    for (int i = 0; i < kRosterSlots; ++i) {
        m.team(Side::A).player(i) = {qint16(i + 1), QStringLiteral("队员甲%1").arg(i), qint16(i % 5), qint16(i * 2)};
        m.team(Side::B).player(i) = {qint16(i + 20), QStringLiteral("Player %1").arg(i), qint16(i % 4), qint16(i)};
    }
    model.restore(m);
}

} // namespace

int main(int argc, char *argv[]) {
    prepareBenchPlatform();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    freePortSettings(dir);
    SystemTimeSource time;
    SilentPlayer player;
    Hooptally program(ProgramFolder(dir.path()), time, &player);
    program.load();
    Program &game = program.game();
    ConsoleWindow &consoleWindow = *game.consoleWindow;
    ScoreboardWindow &board = *game.board;
    fillRosters(game.model);
    consoleWindow.tabClick(1); // the match panel in front, the typing flag clear
    consoleWindow.scoreByNumber[0]->setChecked(false);
    QCoreApplication::processEvents();

    // Each step: a key (or, for the timeout's minus, its button) and the figure it changes on
    // both windows.
    struct Step {
        int key;
        QWidget *console;
        QWidget *board;
    };
    const Step steps[6] = {
        {Qt::Key_1, consoleWindow.totalBoxes[0], board.totalLabels[0]}, {Qt::Key_F1, consoleWindow.totalBoxes[0], board.totalLabels[0]},
        {Qt::Key_T, consoleWindow.teamFoulCounts[0], board.boardTexts[4]},       {Qt::Key_R, consoleWindow.teamFoulCounts[0], board.boardTexts[4]},
        {Qt::Key_G, consoleWindow.timeoutCounts[0], board.boardTexts[2]},        {0, consoleWindow.timeoutCounts[0], board.boardTexts[2]},
    };
    QList<double> keyMs;
    QElapsedTimer clock;
    for (int n = 0; n < 2000; ++n) {
        const Step &step = steps[n % 6];
        PaintWatch watch(step.console, step.board);
        bool done = false;
        watch.bothPainted = [&] { done = true; };
        clock.start();
        if (step.key) {
            QKeyEvent press(QEvent::KeyPress, step.key, Qt::NoModifier);
            QApplication::sendEvent(consoleWindow.focusWidget() ? consoleWindow.focusWidget() : &consoleWindow, &press);
        } else {
            consoleWindow.correctionButtons[4]->click();
        }
        watch.arm({});
        while (!done && clock.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        keyMs << double(clock.nsecsElapsed()) / 1e6;
    }

    QList<double> saveMs;
    for (int n = 0; n < 2000; ++n) {
        clock.start();
        game.autosave();
        saveMs << double(clock.nsecsElapsed()) / 1e6;
        QCoreApplication::processEvents();
    }
    game.finishSaves();

    std::printf("%d key presses, %d autosaves with full rosters\n", int(keyMs.size()), int(saveMs.size()));
    std::printf("key to both windows ms: p50 %.2f; p99 %.2f; max %.2f; autosave ms: p50 %.3f; max %.3f\n",
                percentile(keyMs, 0.5), percentile(keyMs, 0.99), percentile(keyMs, 1.0),
                percentile(saveMs, 0.5), percentile(saveMs, 1.0));
    return 0;
}
