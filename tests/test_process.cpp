// The built program as a process: one copy per folder, and a match file that survives kills.
#include "codepage.h"
#include "matchfile.h"
#include "support/buildversion.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <tuple>

namespace {

QString exeName() {
#ifdef Q_OS_WIN
    return QStringLiteral("hooptally.exe");
#else
    return QStringLiteral("hooptally");
#endif
}

// A program folder of its own: the executable, its font and its sounds.
bool makeProgramFolder(const QString &target) {
    const QDir built(QStringLiteral(BUILT_PROGRAM_DIR));
    if (!QFile::copy(built.filePath(exeName()), QDir(target).filePath(exeName())))
        return false;
    QFile::copy(built.filePath("DS-DIGIB.ttf"), QDir(target).filePath("DS-DIGIB.ttf"));
    // The feed on a port of the system's choosing, never the one a real game may be served on.
    QDir(target).mkpath("config");
    QFile live(QDir(target).filePath("config/live.db"));
    return live.open(QIODevice::WriteOnly) && live.write("port=0\r\n") > 0;
}

QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Loaded {
    bool complete = false;
    int lines = 0;
};
Loaded load(const QString &path) {
    const QStringList lines = codepage::decodeLines(readAll(path));
    Match m;
    return {matchfile::apply(lines, m, {}).complete && !lines.isEmpty(), int(lines.size())};
}

} // namespace

class TestProcess : public QObject {
    Q_OBJECT

    QProcess *start(const QString &folder) {
        auto *p = new QProcess(this);
        p->setProgram(QDir(folder).filePath(exeName()));
        p->setWorkingDirectory(folder);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p->setProcessEnvironment(env);
        p->start();
        return p;
    }

private slots:
    // The built program folder holds the program, its sounds and its clock font side by side.
    void programFolderIsWhole() {
        const QDir built(QStringLiteral(BUILT_PROGRAM_DIR));
        QVERIFY(built.exists(exeName()));
        QVERIFY(built.exists("DS-DIGIB.ttf"));
        QCOMPARE(QDir(built.filePath("sound")).entryList({"*.wav"}, QDir::Files).size(), 14);
    }

    // The command line is read before anything starts: help and version need no display and
    // make nothing; an unknown option ends with the usage and status 2; Qt's own options
    // reach Qt.
    void commandLine() {
        QTemporaryDir dir;
        QVERIFY(makeProgramFolder(dir.path()));
        QFile::remove(dir.filePath("config/live.db"));
        QDir(dir.path()).rmdir("config");
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const auto run = [&](const QStringList &args, const QString &platform) {
            QProcess p;
            p.setProgram(QDir(dir.path()).filePath(exeName()));
            p.setArguments(args);
            p.setWorkingDirectory(dir.path());
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove("DISPLAY");
            env.remove("WAYLAND_DISPLAY");
            env.insert("QT_QPA_PLATFORM", platform); // a platform that cannot start here
            p.setProcessEnvironment(env);
            p.start();
            p.waitForFinished(10000);
            return std::make_tuple(p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()),
                                   QString::fromLocal8Bit(p.readAllStandardError()));
        };
        auto [code, out, err] = run({"--help"}, "xcb");
        QCOMPARE(code, 0);
        QVERIFY2(out.startsWith("Usage: hooptally"), qPrintable(out));
        QVERIFY2(out.contains("--lang <language>"), qPrintable(out));
        std::tie(code, out, err) = run({"--version"}, "xcb");
        QCOMPARE(code, 0);
        // The project's version and the commit it was built from, so that builds differ.
        QVERIFY2(out.startsWith(QStringLiteral("Hooptally ")), qPrintable(out));
        const QString fault = versionFault(out.trimmed().mid(10));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        std::tie(code, out, err) = run({"--no-such-option"}, "xcb");
        QCOMPARE(code, 2);
        QVERIFY(err.contains("no-such-option") && err.contains("Usage: hooptally"));
        // A language without a translation is refused before anything is made.
        std::tie(code, out, err) = run({"--lang=fr"}, "offscreen");
        QCOMPARE(code, 2);
        QVERIFY2(err.contains("language fr"), qPrintable(err));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    // Qt's own options reach Qt in every spelling the command line accepts: the program starts
    // offscreen although xcb has no display.
    void qtOptionsReachQt_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"};
        QTest::newRow("--platform offscreen") << QStringList{"--platform", "offscreen"};
        QTest::newRow("--platform=offscreen") << QStringList{"--platform=offscreen"};
        QTest::newRow("-platform=offscreen") << QStringList{"-platform=offscreen"};
    }
    void qtOptionsReachQt() {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        QVERIFY(makeProgramFolder(dir.path()));
        QProcess p;
        p.setProgram(QDir(dir.path()).filePath(exeName()));
        p.setArguments(arguments);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.insert("QT_QPA_PLATFORM", "xcb");
        p.setProcessEnvironment(env);
        p.start();
        QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(dir.filePath("config/config.db")) ||
                                      p.state() == QProcess::NotRunning,
                                  qPrintable(QString::fromLocal8Bit(p.readAllStandardError())), 20000);
        QCOMPARE(p.state(), QProcess::Running);
        QVERIFY(QFile::exists(dir.filePath("config/config.db")));
        p.kill();
        p.waitForFinished(10000);
    }

    // A feed whose port is taken is told on standard error, once; the program runs on.
    void takenFeedPortIsToldOnStandardError() {
        QTemporaryDir dir;
        QVERIFY(makeProgramFolder(dir.path()));
        QTcpServer squatter;
        QVERIFY(squatter.listen(QHostAddress::LocalHost, 0));
        QFile live(dir.filePath("config/live.db"));
        QVERIFY(live.open(QIODevice::WriteOnly));
        live.write("port=" + QByteArray::number(squatter.serverPort()) + "\r\n");
        live.close();
        QProcess *p = start(dir.path());
        QVERIFY(p->waitForStarted());
        QByteArray said;
        const QByteArray expected = "the live feed is not running: port " + QByteArray::number(squatter.serverPort()) + " is taken";
        QTRY_VERIFY_WITH_TIMEOUT((said += p->readAllStandardError()).contains(expected), 30000);
        QCOMPARE(said.count(expected), 1);
        QCOMPARE(p->state(), QProcess::Running);
        p->kill();
        p->waitForFinished(10000);
    }

    void secondCopyEndsAtOnce() {
        QTemporaryDir dir;
        QVERIFY(makeProgramFolder(dir.path()));
        QProcess *first = start(dir.path());
        QVERIFY(first->waitForStarted());
        const QString match = dir.filePath("config/config.db");
        QTRY_VERIFY_WITH_TIMEOUT(codepage::decodeLines(readAll(match)).size() == 16, 10000);
        const QByteArray before = readAll(match);

        QProcess *second = start(dir.path());
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(readAll(match), before);
        QCOMPARE(readAll(dir.filePath("config/system.db")), QByteArray());
        QCOMPARE(first->state(), QProcess::Running);

        // A copy that was killed leaves no lock behind that keeps the next start out.
        first->kill();
        QVERIFY(first->waitForFinished(10000));
        QProcess *third = start(dir.path());
        QVERIFY(!third->waitForFinished(1500));
        third->kill();
        third->waitForFinished(10000);
    }

    void damagedLockFilesDoNotStopTheStart_data() {
        QTest::addColumn<QByteArray>("lock");
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbled") << QByteArray("\x01\xfe\x00 not a lock\n", 15);
        QTest::newRow("another host") << QByteArray("4242\nhooptally\nsome-other-computer\n");
        // This test's own process: alive, and not a copy of the program.
        QTest::newRow("unrelated live process")
            << QByteArray::number(QCoreApplication::applicationPid()) + "\nhooptally\n" + host + "\n";
    }
    void damagedLockFilesDoNotStopTheStart() {
        QFETCH(QByteArray, lock);
        QTemporaryDir dir;
        QVERIFY(makeProgramFolder(dir.path()));
        QFile file(dir.filePath("hooptally.lock"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lock);
        file.close();
        QProcess *p = start(dir.path());
        QVERIFY(p->waitForStarted());
        // A lock no copy answers for is taken over after a grace; a loaded machine (the
        // sanitizers, a parallel test run) may take long to get there.
        QTRY_VERIFY_WITH_TIMEOUT(codepage::decodeLines(readAll(dir.filePath("config/config.db"))).size() == 16,
                                 30000);
        QCOMPARE(p->state(), QProcess::Running);
        // The lock is now this copy's: the file is there, its first line this copy's process id,
        // and a further start ends at once.
        QVERIFY(file.exists());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readLine().trimmed(), QByteArray::number(p->processId()));
        file.close();
        QProcess *second = start(dir.path());
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(p->state(), QProcess::Running);
        p->kill();
        p->waitForFinished(10000);
    }

    void killedDuringAutosavesLeavesACompleteFile() {
        QTemporaryDir dir;
        QVERIFY(makeProgramFolder(dir.path()));
        const QString match = dir.filePath("config/config.db");
        for (int round = 0; round < 8; ++round) {
            QProcess *p = start(dir.path());
            QVERIFY(p->waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(match), 10000);
            // Kill at a random moment within the next autosaves.
            QTest::qWait(int(QRandomGenerator::global()->bounded(200, 2200)));
            p->kill();
            QVERIFY(p->waitForFinished(10000));
            const Loaded loaded = load(match);
            QVERIFY2(loaded.complete, qPrintable(QString::number(round)));
            QVERIFY(loaded.lines == 11 || loaded.lines == 16);
            const QStringList leftovers = QDir(dir.filePath("config")).entryList(QDir::Files);
            for (const QString &name : leftovers)
                QVERIFY2(name == "config.db" || name == "system.db" || name == "live.db" ||
                             name.startsWith("config.db."),
                         qPrintable(name));
        }
    }
};

QTEST_GUILESS_MAIN(TestProcess)
#include "test_process.moc"
