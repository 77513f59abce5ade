#pragma once

#include <cstdio>

#include "consolewindow.h"
#include "livedata.h"
#include "startup.h"
#include "wavesoundplayer.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <algorithm>

// What the benchmarks share: a program without sound, and percentiles of timings.
class SilentPlayer : public SoundPlayer {
public:
    void play(const QString &) override {}
};

// Before the application object: offscreen unless a platform is given, and the program's own
// window-system choices.
inline void prepareBenchPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareWindowSystem();
}

// The benchmark's program folder gets live settings with a port of the system's choosing, so
// that a benchmark never takes the port of a game being served.
inline void freePortSettings(const QTemporaryDir &dir) {
    QDir(dir.path()).mkpath(QStringLiteral("config"));
    QFile settings(dir.filePath(QStringLiteral("config/live.db")));
    if (settings.open(QIODevice::WriteOnly)) settings.write("port=0\r\n");
}

// p from 0 to 1; 1 gives the largest value.
inline double percentile(QList<double> values, double p) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[qMin(values.size() - 1, qsizetype(p * double(values.size())))];
}

// The real program on a temporary folder of its own, with the feed on a free port and the
// built program's clock face, started and showing its match tab.
struct BenchProgram {
    BenchProgram() : program(ProgramFolder(dir.path()), time, &player) {
        freePortSettings(dir);
        QFile::copy(QStringLiteral(BUILT_PROGRAM_DIR "/DS-DIGIB.ttf"), dir.filePath(QStringLiteral("DS-DIGIB.ttf")));
        program.load();
        game().consoleWindow->tabClick(1);
    }
    Program &game() { return program.game(); }
    // The live feed's port; 0, said on stderr, when the feed did not start.
    quint16 feedPort() {
        const quint16 port = game().live->feed().port();
        if (port == 0) std::fprintf(stderr, "the feed did not start\n");
        return port;
    }

    QTemporaryDir dir;
    SystemTimeSource time;
    SilentPlayer player;
    Hooptally program;
};
