// The courts network under load: a local broker, 32 court programs (each the real program,
// offscreen, in a process of its own) and one desk in this process.
//   1. A point on each court in turn, timed from the operator's action until the desk has the
//      new score: p50 and p99; and each court's CPU time meanwhile.
//   2. An outage: the clocks run, the broker is killed (a crash, not a clean stop), points are
//      made on every court, a quarter of the courts are killed and started again, and the
//      broker comes back after the outage; then the desk's events of each court must equal the
//      court's match log line for line. Each court reports the longest stall of its event loop
//      while the broker was away.
// Run by hand: build/bench/courts_bench [courts] [outage seconds] (32 and 20 unless given; the
// goal is stated for 600 s).
#include "benchsupport.h"
#include "support/broker.h"

#include "codepage.h"
#include "courtdesk.h"
#include "courtswiring.h"
#include "courtlink.h"
#include "gameclock.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QMetaObject>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <map>
#include <string>
#include <thread>

namespace {

// The court's side: the program on the folder given, driven by lines on standard input.
//   point  side A +1 as the operator's button does      run  the game clock starts
//   still  the stall measure starts again                stats  prints "cpu <s> stall <ms>"
int runCourt(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    SystemTimeSource time;
    SilentPlayer player;
    QFile::copy(QStringLiteral(BUILT_PROGRAM_DIR "/DS-DIGIB.ttf"), folder + QStringLiteral("/DS-DIGIB.ttf"));
    Hooptally program(ProgramFolder(folder), time, &player);
    if (program.load() != Hooptally::Start::Started) return 1;
    Program &game = program.game();
    game.consoleWindow->tabClick(1);
    // The event loop's stalls: a tick every 10 ms, and the longest gap between two.
    QElapsedTimer since;
    since.start();
    qint64 last = 0, stall = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = since.elapsed();
        stall = std::max(stall, now - last - 10);
        last = now;
    });
    tick.start(10);
    std::thread([&app, &game, &stall, &last, &since] {
        std::string line;
        while (std::getline(std::cin, line)) {
            QMetaObject::invokeMethod(&app, [&, line] {
                if (line == "point") {
                    game.consoleWindow->pointButtons[8]->click();
                } else if (line == "run") {
                    if (!game.clock->running()) game.clock->startOrPause();
                } else if (line == "still") {
                    stall = 0;
                    last = since.elapsed();
                } else if (line == "stats") {
                    std::printf("cpu %.3f stall %lld\n", double(std::clock()) / CLOCKS_PER_SEC, (long long)stall);
                    std::fflush(stdout);
                }
            });
        }
        // Without asking the console (whose close asks the operator first).
        QMetaObject::invokeMethod(&app, [] { QCoreApplication::exit(0); });
    }).detach();
    return app.exec();
}

struct CourtProcess {
    QString name;
    QTemporaryDir dir;
    std::unique_ptr<QProcess> process;
    double cpuBefore = 0;

    void start() {
        process = std::make_unique<QProcess>();
        process->setProgram(QCoreApplication::applicationFilePath());
        process->setArguments({QStringLiteral("--court"), dir.path()});
        process->setProcessChannelMode(QProcess::SeparateChannels);
        process->setStandardErrorFile(QProcess::nullDevice());
        process->start();
        process->waitForStarted(10000);
    }
    void send(const char *line) {
        process->write(line);
        process->write("\n");
    }
    // "cpu <s> stall <ms>"
    std::pair<double, double> stats() {
        process->readAllStandardOutput();
        send("stats");
        QDeadlineTimer deadline(10000);
        while (!process->canReadLine() && !deadline.hasExpired()) process->waitForReadyRead(100);
        const QList<QByteArray> words = process->readLine().trimmed().split(' ');
        return words.size() == 4 ? std::pair{words[1].toDouble(), words[3].toDouble()} : std::pair{0.0, 0.0};
    }
    QStringList logLines() const {
        const QDir data(dir.filePath(QStringLiteral("data")));
        QStringList out;
        for (const QString &file : data.entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Time | QDir::Reversed)) {
            QFile f(data.filePath(file));
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            for (const QString &line : lines.mid(1)) {
                const QStringList fields = line.split(u',');
                if (fields.size() >= 10) out << fields[7] + u'|' + fields[8] + u'|' + fields[9];
            }
        }
        return out;
    }
};

void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitFor(const std::function<bool()> &done, int ms) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        runFor(20);
    }
    return true;
}

int totalA(const CourtDesk::Court &court) {
    return court.state.value(QLatin1String("sides")).toArray().at(0).toObject().value(QLatin1String("total")).toInt();
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc > 2 && QByteArray(argv[1]) == "--court") {
        prepareBenchPlatform();
        return runCourt(argc, argv);
    }
    prepareBenchPlatform();
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int count = argc > 1 ? qBound(1, QString::fromLocal8Bit(argv[1]).toInt(), 64) : 32;
    const int outageSeconds = argc > 2 ? qMax(5, QString::fromLocal8Bit(argv[2]).toInt()) : 20;

    // Room for every court's waiting events in the desk's queue, as in packaging/mosquitto/.
    Broker broker(QStringLiteral("allow_anonymous true\nmax_queued_messages 100000"));
    if (Broker::executable().isEmpty() || !broker.start()) {
        std::fprintf(stderr, "no broker: install Debian's mosquitto\n");
        return 1;
    }
    std::vector<std::unique_ptr<CourtProcess>> courts;
    for (int i = 0; i < count; ++i) {
        auto c = std::make_unique<CourtProcess>();
        c->name = QStringLiteral("court-%1").arg(i + 1);
        freePortSettings(c->dir);
        QFile f(c->dir.filePath(QStringLiteral("config/courts.db")));
        if (f.open(QIODevice::WriteOnly))
            f.write(codepage::encodeLines({QStringLiteral("broker=") + broker.address(), QStringLiteral("event=bench"),
                                           QStringLiteral("court=") + c->name}));
        f.close();
        c->start();
        courts.push_back(std::move(c));
    }
    CourtDesk desk(courtsettings::parse({QStringLiteral("broker=") + broker.address(), QStringLiteral("event=bench")}));
    const bool allThere = waitFor([&] {
        if (desk.courts().size() < size_t(count)) return false;
        for (const auto &[name, court] : desk.courts())
            if (!court.online || court.state.isEmpty()) return false;
        return true;
    }, 120000);
    if (!allThere) {
        std::fprintf(stderr, "only %d of %d courts reached the desk\n", int(desk.courts().size()), count);
        return 1;
    }
    std::printf("%d courts online\n", count);

    // 1. Change to desk.
    for (auto &c : courts) c->cpuBefore = c->stats().first;
    QElapsedTimer phase;
    phase.start();
    QList<double> latencies;
    const int rounds = 10;
    for (int round = 0; round < rounds; ++round)
        for (auto &c : courts) {
            const int before = totalA(desk.courts().at(c->name));
            QElapsedTimer t;
            t.start();
            c->send("point");
            c->process->waitForBytesWritten(1000);
            if (!waitFor([&] { return totalA(desk.courts().at(c->name)) > before; }, 10000)) {
                std::fprintf(stderr, "%s: the point did not reach the desk\n", qPrintable(c->name));
                latencies << 10000;
                continue;
            }
            latencies << double(t.nsecsElapsed()) / 1e6;
        }
    const double seconds = double(phase.nsecsElapsed()) / 1e9;
    QList<double> cpu;
    for (auto &c : courts) cpu << 100.0 * (c->stats().first - c->cpuBefore) / seconds;
    std::printf("change to desk ms: p50 %.1f; p99 %.1f; max %.1f (%d changes)\n", percentile(latencies, 0.5),
                percentile(latencies, 0.99), percentile(latencies, 1), int(latencies.size()));
    std::printf("cpu %% of a core per court: median %.2f; max %.2f\n", percentile(cpu, 0.5), percentile(cpu, 1));

    // 2. The outage.
    for (auto &c : courts) c->send("run");
    runFor(500);
    for (auto &c : courts) c->send("still");
    broker.kill();
    QElapsedTimer outage;
    outage.start();
    int restarted = 0;
    for (int step = 0; outage.elapsed() < outageSeconds * 1000; ++step) {
        for (auto &c : courts) c->send("point");
        // A quarter of the courts are killed halfway and started again.
        if (restarted == 0 && outage.elapsed() > outageSeconds * 500) {
            for (size_t i = 0; i < courts.size(); i += 4) {
                courts[i]->process->kill();
                courts[i]->process->waitForFinished(5000);
                courts[i]->start();
                ++restarted;
            }
        }
        runFor(1000);
    }
    double worstStall = 0;
    for (size_t i = 0; i < courts.size(); ++i)
        if (i % 4 != 0) worstStall = std::max(worstStall, courts[i]->stats().second);
    if (!broker.start()) {
        std::fprintf(stderr, "the broker did not start again\n");
        return 1;
    }
    QElapsedTimer catchUp;
    catchUp.start();
    const bool caughtUp = waitFor([&] {
        for (auto &c : courts) {
            const auto it = desk.courts().find(c->name);
            if (it == desk.courts().end() || !it->second.online) return false;
            const qint64 last = qint64(it->second.state.value(QLatin1String("lastSeq")).toDouble());
            if (it->second.complete < last || int(it->second.events.size()) < c->logLines().size()) return false;
        }
        return true;
    }, 180000);
    int equal = 0;
    for (auto &c : courts) {
        QStringList events;
        for (const auto &[seq, e] : desk.courts().at(c->name).events)
            events << e.value(QLatin1String("action")).toString() + u'|' + QString::number(e.value(QLatin1String("totalA")).toInt()) +
                          u'|' + QString::number(e.value(QLatin1String("totalB")).toInt());
        if (events == c->logLines()) ++equal;
        else
            std::fprintf(stderr, "%s: desk %d events (complete to %lld, state names %lld), log %d lines\n",
                         qPrintable(c->name), int(events.size()), (long long)desk.courts().at(c->name).complete,
                         (long long)desk.courts().at(c->name).state.value(QLatin1String("lastSeq")).toDouble(),
                         int(c->logLines().size()));
    }
    std::printf("outage %d s, %d courts restarted: caught up %s in %.1f s\n", outageSeconds, restarted,
                caughtUp ? "yes" : "no", double(catchUp.elapsed()) / 1000);
    for (auto &c : courts) c->process->closeWriteChannel();
    for (auto &c : courts)
        if (!c->process->waitForFinished(10000)) {
            c->process->kill();
            c->process->waitForFinished(5000);
        }
    std::printf("courts networked: p50 %.1f ms; p99 %.1f ms; cpu per court %.2f %%; stall while away %.0f ms; "
                "desk equals log %d/%d\n",
                percentile(latencies, 0.5), percentile(latencies, 0.99), percentile(cpu, 0.5), worstStall, equal, count);
    return equal == count ? 0 : 1;
}
