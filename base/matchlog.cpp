#include "matchlog.h"

#include "codepage.h"
#include "csv.h"
#include "periodtext.h"
#include "report.h"
#include "savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

const QString MatchLog::kSaverKey = QStringLiteral("log");
const QString MatchLog::kStateSaverKey = QStringLiteral("logstate");

namespace {

const QString kStateFile = QStringLiteral("config/log.db");
// log.db holds two short lines; of a damaged one no more is read than this.
constexpr qint64 kMostStateBytes = 64 * 1024;

// A line cut off by a crash is dropped, so that the next line starts where a line begins. The
// last line end is looked for as far back as it is: a cut line may be of any length.
bool dropUnfinishedLine(QFile &file) {
    const qint64 size = file.size();
    if (size == 0) return true;
    constexpr qint64 kChunk = 4096;
    qint64 end = size;
    bool last = true;
    while (end > 0) {
        const qint64 start = qMax<qint64>(0, end - kChunk);
        if (!file.seek(start)) return false;
        const QByteArray chunk = file.read(end - start);
        if (chunk.size() != end - start) return false;
        if (last && chunk.endsWith('\n')) return true;
        last = false;
        const qsizetype lastBreak = chunk.lastIndexOf('\n');
        if (lastBreak >= 0) return file.resize(start + lastBreak + 1);
        end = start;
    }
    return file.resize(0); // not even the header was complete
}

// Appends the lines to one file, header first in a new file, and flushes them to the device.
// On any failure the file is put back to its size before, so that a retry writes no line twice.
QString appendLines(const QString &path, const QByteArray &lines) {
    QDir folder = QFileInfo(path).dir();
    if (!folder.exists() && !folder.mkpath(QStringLiteral(".")))
        return QStringLiteral("cannot make the folder %1").arg(folder.dirName());
    QFile file(path);
    // Unbuffered, so that every write reaches the system at once and a failing one says why.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) return file.errorString();
    if (!dropUnfinishedLine(file)) return file.errorString();
    const qint64 before = file.size();
    QByteArray bytes;
    if (before == 0) bytes = "\xEF\xBB\xBF" + MatchLog::header().toUtf8() + "\r\n";
    bytes += lines;
    const auto fail = [&](QString error) {
        if (error.isEmpty()) error = file.errorString().isEmpty() ? QStringLiteral("write failed") : file.errorString();
        file.resize(before);
        return error;
    };
    if (!file.seek(before)) return fail({});
    if (QString error = writeAll(file, bytes); !error.isEmpty()) return fail(error);
    if (!syncToDevice(file)) return fail({});
    return {};
}

bool isWindowsDeviceName(const QString &name) {
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return device.match(name.section(u'.', 0, 0).trimmed()).hasMatch();
}

} // namespace

MatchLog::MatchLog(ProgramFolder folder, BackgroundSaver *saver)
    : m_folder(std::move(folder)), m_saver(saver) {
    QFile file(m_folder.path(kStateFile));
    if (file.open(QIODevice::ReadOnly)) m_state = parseState(file.read(kMostStateBytes));
    if (m_state.file.isEmpty()) return;
    // Only a plain CSV file in data/ is taken: a damaged or planted name (a folder, a link, a
    // path, a name no file can have) would leave every line unwritten or write elsewhere.
    const QFileInfo stored(m_folder.path(m_state.file));
    if (!isLogName(m_state.file) || stored.isSymLink() || (stored.exists() && !stored.isFile())) {
        m_state = {};
        m_ignoredStoredName = true;
    }
}

QByteArray MatchLog::stateBytes(const State &state) {
    return codepage::encodeLines({QStringLiteral("file=") + state.file,
                                  QStringLiteral("swapped=") + (state.swapped ? QStringLiteral("1") : QStringLiteral("0"))});
}

MatchLog::State MatchLog::parseState(const QByteArray &bytes) {
    State state;
    for (const QString &line : codepage::decodeLines(bytes)) {
        if (line.startsWith(QLatin1String("file=")))
            state.file = line.mid(5);
        else if (line.startsWith(QLatin1String("swapped=")))
            state.swapped = line.mid(8).trimmed() == QLatin1String("1");
    }
    return state;
}

bool MatchLog::isLogName(const QString &file) {
    if (!file.startsWith(QLatin1String("data/"))) return false;
    const QString name = file.mid(5);
    if (name.size() <= 4 || !name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) || !name.isValidUtf16())
        return false;
    if (name.toUtf8().size() > kLongestName || isWindowsDeviceName(name)) return false;
    static const QString unsafe = QStringLiteral("/\\:*?\"<>|");
    return std::none_of(name.begin(), name.end(),
                        [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F || unsafe.contains(c); });
}

MatchLog::~MatchLog() {
    if (m_saver) m_saver->waitForIdle();
}

QString MatchLog::header() {
    return QStringLiteral("时间,节,比赛时间,方,球队,号码,姓名,动作,A方总分,B方总分,来源");
}

QString MatchLog::consoleSource() {
    return QCoreApplication::translate("MatchLog", "控制台");
}

QString MatchLog::periodStartAction(int period) {
    return QCoreApplication::translate("MatchLog", "%1开始").arg(periodtext::shown(period));
}

QString MatchLog::periodEndAction(int period) {
    return QCoreApplication::translate("MatchLog", "%1结束").arg(periodtext::shown(period));
}

bool MatchLog::endsPeriod(const QString &action, const QString &periodText) {
    const int period = periodtext::number(periodText);
    if (period == 0) return false;
    if (action == periodText + QStringLiteral("结束") || action == periodEndAction(period))
        return true;
    // The English translation's words, for a line written in English and read without it.
    const int overtime = period - periodtext::kPeriods;
    const QString english = overtime <= 0   ? QStringLiteral("Period %1").arg(period)
                            : overtime == 1 ? QStringLiteral("Overtime")
                                            : QStringLiteral("Overtime %1").arg(overtime);
    return action == QStringLiteral("End of ") + english;
}

QString MatchLog::csvLine(const Entry &e) {
    const QStringList fields = {e.wallClock.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                e.period,
                                e.clock,
                                e.side,
                                e.team,
                                e.number,
                                e.player,
                                e.action,
                                QString::number(e.totalA),
                                QString::number(e.totalB),
                                e.source};
    QStringList out;
    for (const QString &f : fields)
        out << csv::field(f);
    return out.join(u',');
}

QString MatchLog::csvName(const QString &teamNameA, const QString &teamNameB, QDate day) {
    QString name = report::fileName(teamNameA, teamNameB, day);
    name.chop(4); // ".txt"
    return name + QStringLiteral(".csv");
}

QString MatchLog::newFileName(const QString &teamNameA, const QString &teamNameB, QDate day) const {
    // Names as long as the boxes take fit every file system; longer ones (from a damaged match
    // file) are cut, the longer first, leaving room for a number.
    QString first = teamNameA, second = teamNameB;
    QString plain = csvName(first, second, day);
    while (plain.toUtf8().size() - 5 > kLongestName - 8) {
        QString &longer = first.size() >= second.size() ? first : second;
        longer.chop(longer.size() > 1 && longer.back().isLowSurrogate() ? 2 : 1);
        plain = csvName(first, second, day);
    }
    // A log already there, or one begun and not yet written, belongs to an earlier match of the
    // same teams that day.
    QString name = plain;
    for (int n = 2; m_begun.contains(name) || QFileInfo::exists(m_folder.path(name)); ++n) {
        name = plain;
        name.insert(name.size() - 4, QStringLiteral("-%1").arg(n));
    }
    return name;
}

void MatchLog::setState(const State &state) {
    if (state == m_state) return;
    m_state = state;
    keepState();
}

void MatchLog::endsSwitched() {
    m_state.swapped = !m_state.swapped;
    keepState();
}

void MatchLog::startNew() {
    setState({});
}

void MatchLog::keepState() {
    const QByteArray bytes = stateBytes(m_state);
    const QString path = m_folder.path(kStateFile);
    const auto write = [path, bytes] {
        QDir().mkpath(QFileInfo(path).path());
        return saveFileAtomically(path, bytes);
    };
    if (m_saver)
        m_saver->submit(kStateSaverKey, [write] {
            return BackgroundSaver::Outcome{write(), {}};
        });
    else
        write();
}

void MatchLog::add(const QString &teamNameA, const QString &teamNameB, const Entry &entry) {
    if (m_state.file.isEmpty()) {
        m_state.file = newFileName(teamNameA, teamNameB, entry.wallClock.date());
        m_state.swapped = false;
        m_begun.insert(m_state.file);
        keepState();
    }
    Entry e = entry;
    if (m_state.swapped) std::swap(e.totalA, e.totalB);
    {
        QMutexLocker lock(&m_mutex);
        m_waiting.push_back({m_state.file, csvLine(e).toUtf8() + "\r\n"});
    }
    retry();
    if (onLine) onLine(m_state.file, e);
}

void MatchLog::retry() {
    if (!m_saver) {
        flush();
        return;
    }
    // A write still waiting in the saver takes the new lines along: one job is enough.
    m_saver->submit(kSaverKey, [this] { return BackgroundSaver::Outcome{flush(), {}}; });
}

bool MatchLog::hasWaitingLines() const {
    QMutexLocker lock(&m_mutex);
    return !m_waiting.empty();
}

QString MatchLog::flush() {
    for (;;) {
        // The first file's run of waiting lines, taken without holding the lock while writing.
        QString file;
        QByteArray lines;
        size_t count = 0;
        {
            QMutexLocker lock(&m_mutex);
            if (m_waiting.empty()) return {};
            file = m_waiting.front().file;
            for (const Waiting &w : m_waiting) {
                if (w.file != file) break;
                lines += w.line;
                ++count;
            }
        }
        const QString error = appendLines(m_folder.path(file), lines);
        if (!error.isEmpty()) return file + QStringLiteral("：") + error;
        QMutexLocker lock(&m_mutex);
        m_waiting.erase(m_waiting.begin(), m_waiting.begin() + qsizetype(count));
        m_linesWritten += count;
    }
}
