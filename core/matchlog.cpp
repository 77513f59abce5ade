/*
 * Appends the play-by-play of a match to a CSV file, opening and closing it for each line so that
 * no handle or position is kept between calls. append() picks the file through fileFor(), cuts off
 * a half-written last line, adds the byte-order mark and header if the file is empty, and then
 * writes the new line.
 */
#include "core/matchlog.h"

#include "core/report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Quotes a field only when it holds a comma, quote or line break, and doubles the quotes inside:
// a"b becomes "a""b".
QString csvField(const QString &text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// Relies on report::fileName() ending in a four-character extension; with another length the chop
// would cut into the name or leave a remnant.
QString csvName(const QString &ballname1, const QString &ballname2, QDate day) {
    QString name = report::fileName(ballname1, ballname2, day);
    name.chop(4); // ".txt"
    return name + QStringLiteral(".csv");
}

// A line cut off by a crash is dropped, so that the next line starts where a line begins.
void dropUnfinishedLine(QFile &file) {
    const qint64 size = file.size();
    if (size == 0)
        return;
    // Reading the last 4096 bytes avoids loading a long log for each action. With 10000 bytes the
    // read starts at 5904; a last line break at index 4000 gives a new size of 9905, just past
    // that break.
    const qint64 tail = qMin<qint64>(size, 4096);
    file.seek(size - tail);
    const QByteArray end = file.read(tail);
    if (end.endsWith('\n'))
        return;
    const qsizetype lastBreak = end.lastIndexOf('\n');
    if (lastBreak >= 0) {
        file.resize(size - tail + lastBreak + 1);
    } else if (size <= tail) {
        file.resize(0); // not even the header was complete
    }
}

} // namespace

MatchLog::MatchLog(ProgramFolder folder) : m_folder(std::move(folder)) {}

// The columns must stay in the order of the fields in csvLine().
QString MatchLog::header() {
    return QStringLiteral("时间,节,比赛时间,方,球队,号码,姓名,动作,A方总分,B方总分");
}

QString MatchLog::csvLine(const Entry &e) {
    const QStringList fields = {e.wallClock.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                e.period, e.clock, e.side, e.team, e.number, e.player, e.action,
                                QString::number(e.totalA), QString::number(e.totalB)};
    QStringList out;
    for (const QString &f : fields)
        out << csvField(f);
    return out.join(u',');
}

// The swapped name is used only when its file exists and the straight one does not; if both or
// neither exist, the straight name wins.
QString MatchLog::fileFor(const QString &ballname1, const QString &ballname2, QDate day) const {
    const QString straight = csvName(ballname1, ballname2, day);
    const QString swapped = csvName(ballname2, ballname1, day);
    if (!QFileInfo::exists(m_folder.path(straight)) && QFileInfo::exists(m_folder.path(swapped)))
        return swapped;
    return straight;
}

QString MatchLog::append(const QString &ballname1, const QString &ballname2, const Entry &entry) {
    if (!QDir(m_folder.root()).mkpath(QStringLiteral("data")))
        return QStringLiteral("cannot make the folder data");
    // The day comes from the entry itself, so a match that runs past midnight goes on under the
    // new day's name.
    QFile file(m_folder.path(fileFor(ballname1, ballname2, entry.wallClock.date())));
    // ReadWrite creates a missing file but keeps an existing one, and allows the tail to be read
    // and cut.
    if (!file.open(QIODevice::ReadWrite))
        return file.errorString();
    dropUnfinishedLine(file);
    QByteArray bytes;
    if (file.size() == 0)
        bytes = "\xEF\xBB\xBF" + header().toUtf8() + "\r\n";
    bytes += csvLine(entry).toUtf8() + "\r\n";
    // The tail check leaves the position elsewhere, so the end is sought again before writing.
    file.seek(file.size());
    if (file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    return {};
}
