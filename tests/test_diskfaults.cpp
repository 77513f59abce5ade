// The program against a full disk, a read-only config folder and a slow disk.
#include "support/appfixture.h"
#include "support/matchedit.h"

#include "matchfile.h"
#include "savefile.h"
#include "savestatus.h"
#include "vb.h"
#include "clocktext.h"
#include "gameclock.h"
#include "livedata.h"
#include "matchlog.h"
#include "operatoractions.h"

#include <QMutex>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QWaitCondition>

namespace {

// A small file system of its own mounted on a folder, so that a test can fill it up or make it
// read-only. Mounting needs root rights on Linux; without them the test says why it skips.
class SmallDisk {
public:
    ~SmallDisk() {
        if (m_mounted) {
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir});
            // The folder that held the mount point could not be removed while mounted.
            QDir(QFileInfo(m_dir).path()).removeRecursively();
        }
    }

    void mount(const QString &dir) {
        m_dir = dir;
        QDir().mkpath(dir);
#ifdef Q_OS_LINUX
        QProcess mount;
        mount.start(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", dir});
        m_mounted = mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit &&
                    mount.exitCode() == 0;
        if (!m_mounted)
            m_why = QStringLiteral("cannot mount a small file system here: ") +
                    QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
#else
        m_why = QStringLiteral("small file systems are mounted on Linux only");
#endif
    }
    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }

    // Writes a filler file until nothing more fits.
    bool fill() {
        QFile filler(m_dir + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size()) {
        }
        return true;
    }
    void release() { QFile::remove(m_dir + QStringLiteral("/filler")); }
    // What the system says of a write to the full disk.
    QString reason() const {
        QFile probe(m_dir + QStringLiteral("/probe"));
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return probe.errorString();
        probe.write("x");
        const QString said = probe.errorString();
        probe.remove();
        return said;
    }

    bool setReadOnly(bool readOnly) {
        return QProcess::execute(QStringLiteral("mount"),
                                 {"-o", readOnly ? "remount,ro" : "remount,rw", m_dir}) == 0;
    }

private:
    QString m_dir;
    QString m_why;
    bool m_mounted = false;
};

const QStringList kMatch = {"allname=春季联赛", "delalltime=600", "alltime=431",
                            "ballname1=猛龙",    "ballname2=飞鹰",   "numa1=52",
                            "numb1=48",          "sun=3",            "A=7|张三|2|10",
                            "B=4|李四|1|8"};

QString statusText(AppFixture &f) {
    f.game().finishSaves();
    QCoreApplication::processEvents(); // the saver's results
    return f.game().saveStatus->text();
}

bool readsToTheEnd(const QByteArray &bytes) {
    Match m;
    const QStringList lines = codepage::decodeLines(bytes);
    return !lines.isEmpty() && matchfile::apply(lines, m, {}).complete;
}

// A disk whose writes wait until the test lets them through, and which notes the order in
// which the match file's contents reached it.
struct GatedDisk {
    MatchStorage::Writer writer() {
        return [this](const QString &path, const QByteArray &content) {
            QMutexLocker lock(&mutex);
            if (path.endsWith(QLatin1String("config.db")))
                matchWrites << content;
            while (!open) {
                // The event thread opens the gate; if it were the one waiting here, nobody would.
                if (!opened.wait(&mutex, 10000)) {
                    stuck = true;
                    break;
                }
            }
            lock.unlock();
            return saveFileAtomically(path, content);
        };
    }
    void release() {
        QMutexLocker lock(&mutex);
        open = true;
        opened.wakeAll();
    }

    QMutex mutex;
    QWaitCondition opened;
    bool open = false;
    bool stuck = false;
    QList<QByteArray> matchWrites;
};

} // namespace

class TestDiskFaults : public QObject {
    Q_OBJECT
private slots:
    void fullDiskKeepsThePreviousFiles() {
        SmallDisk disk;
        AppFixture f(kMatch, {}, false,
                     [&](const QString &root) { disk.mount(root + QStringLiteral("/config")); });
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        QCOMPARE(f.game().model.match().team(Side::A).total, qint16(52));
        f.time.advance(1000);
        f.board().setWidthTwips(9000);
        QCOMPARE(statusText(f), QString());
        const QByteArray match = f.read("config/config.db");
        const QByteArray settings = f.read("config/system.db");
        QVERIFY(readsToTheEnd(match));
        QVERIFY(settings.contains("width=9000"));

        QVERIFY(disk.fill());
        editMatch(f.game(), [](Match &m) { m.team(Side::A).total = 99; });
        f.board().setWidthTwips(9300);
        for (int tick = 0; tick < 12; ++tick) {
            f.time.advance(1000);
            QCOMPARE(f.read("config/config.db"), match);
            QCOMPARE(f.read("config/system.db"), settings);
        }
        const QString shown = statusText(f);
        QVERIFY2(shown.startsWith(QStringLiteral("比赛数据无法保存：")), qPrintable(shown));
        QVERIFY(shown.contains("config.db") && shown.contains("system.db"));
        QCOMPARE(vb::foreColor(f.consoleWindow().statusNotice), vb::kRed);
        QVERIFY(!f.consoleWindow().statusNotice->isHidden());

        // Space comes back: the next autosave writes both files and the message goes.
        disk.release();
        f.time.advance(1000);
        QCOMPARE(statusText(f), QString());
        QVERIFY(f.consoleWindow().statusNotice->isHidden());
        QVERIFY(f.lines("config/config.db").contains("numa1=99"));
        QVERIFY(f.lines("config/system.db").contains("width=9300"));
        QVERIFY(readsToTheEnd(f.read("config/config.db")));
    }

    // Every file the program keeps goes the same way on a full disk: the last complete file
    // stays, the status bar names it with the system's own reason, and the once-a-second retry
    // writes it as soon as space comes back, with no operator action.
    void everyFileIsWrittenOnceSpaceComesBack_data() {
        QTest::addColumn<QString>("folder"); // the folder on the small disk
        QTest::addColumn<QString>("change"); // what asks for the write
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("notice"); // how the status bar names the file
        QTest::addColumn<QString>("line");   // a line the file holds once written
        const QString log = MatchLog::csvName("猛龙", "飞鹰", QDate(2026, 5, 1));
        QTest::newRow("match file") << "config" << "score" << "config/config.db"
                                    << "比赛数据无法保存：config.db：" << "numa1=53";
        QTest::newRow("display settings") << "config" << "width" << "config/system.db"
                                          << "比赛数据无法保存：system.db：" << "width=9300";
        QTest::newRow("live settings") << "config" << "feed off" << "config/live.db"
                                       << "比赛数据无法保存：live.db：" << "on=0";
        QTest::newRow("log.db") << "config" << "score" << "config/log.db" << "比赛记录无法写入：log.db："
                                << "file=" + log;
        // The log's file has room left in its last block: the line that fills it is taken in part.
        QTest::newRow("match log") << "data" << "many scores" << log << "比赛记录无法写入：" + log + "："
                                   << ",+1,133,48,控制台";
    }
    void everyFileIsWrittenOnceSpaceComesBack() {
        QFETCH(QString, folder);
        QFETCH(QString, change);
        QFETCH(QString, file);
        QFETCH(QString, notice);
        QFETCH(QString, line);
        SmallDisk disk;
        AppFixture f(kMatch, {}, false, [&](const QString &root) { disk.mount(root + "/" + folder); });
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        f.consoleWindow().tabClick(1);
        f.game().actions->now = [] { return QDateTime(QDate(2026, 5, 1), QTime(20, 0)); };
        const auto score = [&f] { QTest::mouseClick(f.consoleWindow().pointButtons[8], Qt::LeftButton); };
        const bool isLog = file.startsWith("data/");
        if (isLog)
            score(); // the log begins while there is room
        f.time.advance(1000);
        QCOMPARE(statusText(f), QString());
        const QByteArray before = f.read(file);

        QVERIFY(disk.fill());
        const QString reason = disk.reason();
        QVERIFY(!reason.isEmpty());
        if (change == "width")
            f.board().setWidthTwips(9300);
        else if (change == "feed off")
            f.game().live->setOn(false);
        else
            for (int i = change == "score" ? 79 : 0; i < 80; ++i)
                score();
        for (int tick = 0; tick < 3; ++tick)
            f.time.advance(1000);
        const QString shown = statusText(f);
        QVERIFY2(shown.contains(notice + reason), qPrintable(shown));
        QCOMPARE(vb::foreColor(f.consoleWindow().statusNotice), vb::kRed);
        if (isLog)
            QVERIFY(f.read(file).endsWith("\r\n")); // the lines that went through, whole
        else
            QCOMPARE(f.read(file), before);

        disk.release();
        f.time.advance(1000);
        QCOMPARE(statusText(f), QString());
        if (isLog) {
            const QStringList lines = QString::fromUtf8(f.read(file).mid(3)).split("\r\n", Qt::SkipEmptyParts);
            QCOMPARE(lines.size(), 1 + 81);
            QVERIFY2(lines.last().endsWith(line), qPrintable(lines.last()));
        } else {
            QVERIFY2(f.lines(file).contains(line), qPrintable(f.lines(file).join(" | ")));
        }
    }

    void readOnlyConfigIsReportedUntilItCanBeWritten() {
        SmallDisk disk;
        AppFixture f(kMatch, {}, false,
                     [&](const QString &root) { disk.mount(root + QStringLiteral("/config")); });
        // Root may write into any folder whatever its rights; a read-only mount stops root too.
        // Without root rights the folder's own rights do it.
        const bool mounted = disk.mounted();
        const QString config = f.path("config");
        if (mounted) {
            QVERIFY(disk.setReadOnly(true));
        } else {
            QFile::setPermissions(config, QFile::ReadOwner | QFile::ExeOwner);
            if (QFile(config + "/probe").open(QIODevice::WriteOnly))
                QSKIP("this user can write into a read-only folder and cannot mount one");
        }
        const QByteArray before = f.read("config/config.db");
        editMatch(f.game(), [](Match &m) { m.team(Side::B).total = 77; });
        f.time.advance(5000);
        QVERIFY(statusText(f).startsWith(QStringLiteral("比赛数据无法保存：config.db：")));
        QCOMPARE(f.read("config/config.db"), before);

        if (mounted)
            QVERIFY(disk.setReadOnly(false));
        else
            QFile::setPermissions(config, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        f.time.advance(1000);
        QCOMPARE(statusText(f), QString());
        QVERIFY(f.lines("config/config.db").contains("numb1=77"));
    }

    void slowDiskHoldsUpNeitherClockNorSaves() {
        GatedDisk disk;
        AppFixture f;
        // Whatever the test's outcome, the held write goes on before the program is taken down.
        const auto letGo = qScopeGuard([&disk] { disk.release(); });
        f.game().storage.setWriter(disk.writer());
        ConsoleWindow &consoleWindow = f.consoleWindow();
        f.game().model.setGameClock(65);
        QTest::mouseClick(consoleWindow.startButton, Qt::LeftButton);
        const qint64 start = f.time.now();
        QList<QPair<qint64, QString>> shown = {{0, consoleWindow.clock->text()}};
        f.time.afterFire = [&](qint64 now) {
            const QString text = consoleWindow.clock->text();
            if (shown.last().second != text)
                shown.append({now - start, text});
        };
        // The first autosave reaches the disk and is held there; six more fall due meanwhile.
        const auto writesStarted = [&disk] {
            QMutexLocker lock(&disk.mutex);
            return disk.matchWrites.size();
        };
        f.time.advance(1000);
        QTRY_COMPARE(writesStarted(), qsizetype(1));
        f.time.advance(6000);
        f.time.afterFire = nullptr;
        {
            QMutexLocker lock(&disk.mutex);
            QVERIFY(!disk.stuck);
            QCOMPARE(disk.matchWrites.size(), 1);
        }
        // 01:04 to 01:00, then every tenth down to 58.0, each at its moment.
        QList<QPair<qint64, QString>> expected = {{0, QStringLiteral("01:05")}};
        for (int s = 64; s >= 60; --s)
            expected.append({qint64(65 - s) * 1000, clocktext::sstime(s)});
        for (int t = 599; t >= 580; --t)
            expected.append({65000 - qint64(t) * 100, clocktext::mstime(t / 10, t % 10)});
        QCOMPARE(shown, expected);

        // Let the disk go: the writes held back collapse into the latest, in order.
        disk.release();
        f.game().finishSaves();
        QMutexLocker lock(&disk.mutex);
        QCOMPARE(disk.matchWrites.size(), 2);
        const auto alltimeOf = [](const QByteArray &bytes) {
            for (const QString &line : codepage::decodeLines(bytes))
                if (line.startsWith("alltime="))
                    return line.mid(8).toInt();
            return -1;
        };
        QVERIFY(alltimeOf(disk.matchWrites[0]) > alltimeOf(disk.matchWrites[1]));
        lock.unlock();
        QCOMPARE(f.read("config/config.db"),
                 codepage::encodeLines(matchfile::lines(f.game().model.match())));
    }

    // The autosave writes the match file only when what it holds has changed; a failed write
    // is tried again every second until one goes through. The display settings likewise.
    void unchangedMatchIsNotWrittenAgain() {
        AppFixture f;
        QMutex mutex;
        QStringList writes; // the files written, in order
        bool failing = false;
        f.game().storage.setWriter([&](const QString &path, const QByteArray &content) {
            QMutexLocker lock(&mutex);
            writes << QFileInfo(path).fileName();
            return failing ? QStringLiteral("disk gone") : saveFileAtomically(path, content);
        });
        const auto written = [&] {
            f.game().finishSaves();
            QCoreApplication::processEvents();
            QMutexLocker lock(&mutex);
            const QStringList out = writes;
            writes.clear();
            return out;
        };
        f.time.advance(1000);
        QCOMPARE(written(), QStringList{"config.db"});
        f.time.advance(5000);
        QCOMPARE(written(), QStringList{}); // five ticks, nothing changed
        editMatch(f.game(), [](Match &m) { m.team(Side::A).total = 7; });
        f.time.advance(1000);
        QCOMPARE(written(), QStringList{"config.db"});
        QVERIFY(f.lines("config/config.db").contains("numa1=7"));
        // A failed write is retried at every tick, and stops once one went through.
        failing = true;
        editMatch(f.game(), [](Match &m) { m.team(Side::A).total = 8; });
        for (int tick = 0; tick < 3; ++tick) {
            f.time.advance(1000);
            QCOMPARE(written(), QStringList{"config.db"});
        }
        failing = false;
        f.time.advance(1000);
        QCOMPARE(written(), QStringList{"config.db"});
        QVERIFY(f.lines("config/config.db").contains("numa1=8"));
        f.time.advance(3000);
        QCOMPARE(written(), QStringList{});
        // The display settings: the same values twice make one write.
        f.game().saveDisplaySettings();
        f.game().saveDisplaySettings();
        QCOMPARE(written(), QStringList{"system.db"});
        f.consoleWindow().showRostersBox->setChecked(false);
        QCOMPARE(written(), QStringList{"system.db"});
    }

    void exitWritesTheLastSecond() {
        AppFixture f;
        f.time.advance(1000);
        editMatch(f.game(), [](Match &m) { m.team(Side::A).total = 5; });
        f.consoleWindow().columnButtons[3]->click();
        f.consoleWindow().question->yesButton->click();
        QCOMPARE(f.quits, 1);
        QVERIFY(f.lines("config/config.db").contains("numa1=5"));
    }
};

QTEST_MAIN(TestDiskFaults)
#include "test_diskfaults.moc"
