#pragma once

#include "consolewindow.h"
#include "exitcommands.h"
#include "yesnopanel.h"
#include "codepage.h"
#include "startup.h"
#include "scoreboardwindow.h"
#include "support/faketime.h"
#include "support/recordingplayer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// A program started on a temporary folder, with virtual time and recorded sounds.
struct AppFixture {
    // `prepare` runs on the empty program folder before the start.
    explicit AppFixture(const QStringList &matchFile = {}, const QStringList &settings = {},
                        bool writeSettings = false,
                        const std::function<void(const QString &root)> &prepare = {}) {
        if (prepare)
            prepare(dir.path());
        // The feed on a port of the system's choosing, never the one a real game is served on.
        if (!QFile::exists(dir.filePath("config/live.db"))) {
            QDir(dir.path()).mkpath("config");
            write("config/live.db", "port=0\r\n");
        }
        if (!matchFile.isEmpty() || writeSettings) {
            QDir(dir.path()).mkpath("config");
            if (!matchFile.isEmpty())
                write("config/config.db", codepage::encodeLines(matchFile));
            if (writeSettings)
                write("config/system.db", codepage::encodeLines(settings));
        }
        app = std::make_unique<Hooptally>(ProgramFolder(dir.path()), time, &player);
        started = app->load() == Hooptally::Start::Started;
        quits = 0;
        if (started)
            game().exits->quit = [this] { ++quits; };
    }

    Program &game() { return app->game(); }
    ConsoleWindow &consoleWindow() { return *game().consoleWindow; }
    ScoreboardWindow &board() { return *game().board; }
    QString path(const QString &relative) const { return dir.filePath(relative); }
    // The files as the saver left them once every write handed to it is done.
    QByteArray read(const QString &relative) const {
        if (app)
            app->game().finishSaves();
        QFile f(path(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void write(const QString &relative, const QByteArray &bytes) const {
        QFile f(path(relative));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    QStringList lines(const QString &relative) const { return codepage::decodeLines(read(relative)); }

    QTemporaryDir dir;
    FakeTimeSource time;
    RecordingPlayer player;
    std::unique_ptr<Hooptally> app;
    bool started = false;
    int quits = 0;
};
