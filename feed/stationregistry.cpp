/*
 * Keeps the list of paired stations, pairs new ones against a short-lived code and writes the list
 * to its file as it changes. newCode opens a window in which pair, after counting the try, can
 * trade the code for a token. Just the token's hash is stored, and stationOfToken later finds the
 * station by hashing what a device presents. Times of the code and the tries come from the
 * TimeSource, while "last seen" comes from the replaceable wall clock. Pairing, revoking and, less
 * often, seen lead to save, which writes the whole list.
 */
#include "stationregistry.h"

#include "backgroundsaver.h"
#include "codepage.h"
#include "savefile.h"
#include "timesource.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>

namespace stationsfile {

namespace {
const QString kDateFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
} // namespace

// The last four values go into one arg call, so a "%2" inside a name is kept as text and not taken
// for a placeholder.
QStringList lines(const QList<Station> &stations) {
    QStringList out;
    for (const Station &s : stations)
        out << QStringLiteral("station=%1|%2|%3|%4|%5")
                   .arg(s.id)
                   .arg(roleName(s.role), QString::fromLatin1(s.tokenHash),
                        s.lastSeen.toString(kDateFormat), s.name);
    return out;
}

QList<Station> parse(const QStringList &lines) {
    QList<Station> out;
    for (const QString &line : lines) {
        if (!line.startsWith(QLatin1String("station="))) continue;
        const QString value = line.mid(8);
        const QStringList parts = value.split(u'|');
        if (parts.size() < 5) continue;
        Station s;
        bool ok = false;
        s.id = parts[0].toInt(&ok);
        const auto role = roleFromName(parts[1]);
        const QByteArray hash = parts[2].toLatin1();
        static const QByteArray hexDigits = QByteArrayLiteral("0123456789abcdef");
        // Lower-case hex is required because stationOfToken compares with toHex output byte for
        // byte.
        const bool hex = hash.size() == 64 &&
                         std::all_of(hash.begin(), hash.end(), [](char c) { return hexDigits.contains(c); });
        if (!ok || s.id <= 0 || !role || !hex) continue;
        // Of two lines with the same number the first is kept.
        if (std::any_of(out.begin(), out.end(), [&](const Station &o) { return o.id == s.id; })) continue;
        s.role = *role;
        s.tokenHash = hash;
        // An unreadable date does not drop the station; it stays invalid, and the next call of
        // seen then saves a fresh one.
        s.lastSeen = QDateTime::fromString(parts[3], kDateFormat);
        // Takes everything from the fifth field on, so a name such as "a|b" comes back whole.
        s.name = value.section(u'|', 4);
        out << s;
    }
    return out;
}

} // namespace stationsfile

namespace {

// Hashes the token's hex text as the device sends it, not the 16 bytes behind it.
QByteArray hashOf(QByteArrayView token) {
    return QCryptographicHash::hash(token, QCryptographicHash::Sha256).toHex();
}

// The same time whatever the first differing character, so that an answer's timing tells
// nothing of how close a try came.
bool sameText(QStringView a, QStringView b) {
    if (a.size() != b.size()) return false;
    // Collects the differing bits of all positions, so the loop has no early exit.
    char16_t differ = 0;
    for (qsizetype i = 0; i < a.size(); ++i) differ |= a[i].unicode() ^ b[i].unicode();
    return differ == 0;
}

// A name as the console and the log show it: one line of printable characters, not too long.
// It comes from a device, so it holds no markup for the console's labels and does not start as
// a spreadsheet's formula would in the log.
QString cleanName(const QString &name) {
    QString out;
    for (const QChar c : name)
        if (c != u'<' && c != u'>') out += c.isPrint() || c.isSurrogate() ? c : QChar(u' ');
    // Brackets are gone by now, so a sign they hid is at the front for the loop below: "<=x" has
    // become "=x" and ends as "x".
    out = out.simplified();
    while (!out.isEmpty() && QStringView(u"=+-@").contains(out.front())) out = out.mid(1).trimmed();
    if (out.size() > StationRegistry::kMaxNameLength) out.truncate(StationRegistry::kMaxNameLength);
    // A cut must not leave half a surrogate pair behind.
    if (!out.isEmpty() && out.back().isHighSurrogate()) out.chop(1);
    return out;
}

} // namespace

StationRegistry::StationRegistry(TimeSource &time, const QString &path, BackgroundSaver *saver,
                                 QObject *parent)
    : QObject(parent), m_time(time), m_path(path), m_saver(saver) {
    now = [] { return QDateTime::currentDateTime(); };
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) m_stations = stationsfile::parse(codepage::decodeLines(file.readAll()));
    for (const Station &s : std::as_const(m_stations)) m_savedSeen.insert(s.id, s.lastSeen);
    m_codeTimer = time.createTimer(this, kCodeMs, true);
    connect(m_codeTimer, &Timer::timeout, this, [this] {
        m_code.clear();
        emit codeChanged();
    });
}

QString StationRegistry::newCode() {
    // Draws 0 to 999999 and pads with zeros: 42 becomes "000042".
    m_code = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
    m_codeDue = m_time.clock().nowMs() + kCodeMs;
    m_codeTimer->start(kCodeMs);
    emit codeChanged();
    return m_code;
}

qint64 StationRegistry::codeRemainingMs() const {
    return m_code.isEmpty() ? 0 : qMax<qint64>(0, m_codeDue - m_time.clock().nowMs());
}

// Counts tries in a sliding minute per address and returns false when this one may not go on.
bool StationRegistry::countTry(const QString &address) {
    const qint64 now = m_time.clock().nowMs();
    const auto stale = [now](qint64 at) { return now - at >= 60 * 1000; };
    // A full table is swept of stale entries just when a new address arrives; known addresses skip
    // this and keep their own count.
    if (!m_tries.contains(address) && m_tries.size() >= kMaxAddresses) {
        for (auto it = m_tries.begin(); it != m_tries.end();) {
            it->removeIf(stale);
            it = it->isEmpty() ? m_tries.erase(it) : std::next(it);
        }
        if (m_tries.size() >= kMaxAddresses) return false;
    }
    QList<qint64> &tries = m_tries[address];
    tries.removeIf(stale);
    // A refused try is not recorded, so it does not lengthen the wait. After tries at 0, 10, 20,
    // 30 and 40 seconds, one at 50 is refused and one at 60 passes, the first having gone stale.
    if (tries.size() >= kTriesPerMinute) return false;
    tries.append(now);
    return true;
}

StationRegistry::Pairing StationRegistry::pair(const QString &address, const QString &code,
                                               const QString &name) {
    Pairing out;
    if (!countTry(address)) {
        out.result = Pairing::TooManyTries;
        return out;
    }
    // The code's time is looked at as well as its timer: a timer that is late expires nothing.
    const bool good = !m_code.isEmpty() && codeRemainingMs() > 0 && sameText(code, m_code);
    // Leaves with the default result, Refused. A right code that meets a full list is not used up.
    if (!good || m_stations.size() >= kMaxStations) return out;
    // Cleared before the station is made, so one code serves one device.
    m_code.clear();
    m_codeTimer->setEnabled(false);
    Station s;
    // One above the highest number in the list: with 1 and 4 present the new station is 5.
    for (const Station &o : std::as_const(m_stations)) s.id = qMax(s.id, o.id);
    ++s.id;
    s.name = cleanName(name);
    if (s.name.isEmpty())
        s.name = QCoreApplication::translate("StationRegistry", "设备%1").arg(s.id);
    s.role = m_nextRole;
    s.lastSeen = now();
    quint32 secret[4];
    QRandomGenerator::system()->fillRange(secret);
    // Four 32-bit words are 16 bytes, hence the 32 hex digits that stationOfToken expects. The
    // token leaves through the result and is not kept in the Station.
    out.token = QByteArray(reinterpret_cast<const char *>(secret), sizeof secret).toHex();
    s.tokenHash = hashOf(out.token);
    m_stations.append(s);
    m_savedSeen.insert(s.id, s.lastSeen);
    save();
    out.result = Pairing::Paired;
    out.station = s;
    emit codeChanged();
    emit stationsChanged();
    return out;
}

std::optional<Station> StationRegistry::stationOfToken(QByteArrayView token) const {
    if (token.size() != 32) return std::nullopt;
    const QByteArray hash = hashOf(token);
    for (const Station &s : m_stations)
        if (s.tokenHash == hash) return s;
    return std::nullopt;
}

std::optional<Station> StationRegistry::station(int id) const {
    for (const Station &s : m_stations)
        if (s.id == id) return s;
    return std::nullopt;
}

void StationRegistry::seen(int id) {
    for (Station &s : m_stations) {
        if (s.id != id) continue;
        s.lastSeen = now();
        const QDateTime saved = m_savedSeen.value(s.id);
        // Saves when nothing valid was saved, after a minute, or when the wall clock went back.
        // With 10:00:00 saved, 10:00:30 changes just the list and 10:01:00 is written.
        if (!saved.isValid() || saved.secsTo(s.lastSeen) >= 60 || s.lastSeen < saved) {
            m_savedSeen.insert(s.id, s.lastSeen);
            save();
        }
        emit stationsChanged();
        return;
    }
}

void StationRegistry::revoke(int id) {
    const qsizetype before = m_stations.size();
    m_stations.removeIf([id](const Station &s) { return s.id == id; });
    // An unknown number writes nothing and emits nothing.
    if (m_stations.size() == before) return;
    m_savedSeen.remove(id);
    save();
    // Emitted after the removal, so a handler that looks the station or its token up no longer
    // finds it.
    emit revoked(id);
    emit stationsChanged();
}

void StationRegistry::save() {
    const QString path = m_path;
    // The bytes are made now and copied into the job, so a job that runs later does not touch
    // m_stations.
    const QByteArray bytes = codepage::encodeLines(stationsfile::lines(m_stations));
    auto job = [path, bytes] { return BackgroundSaver::Outcome{saveFileAtomically(path, bytes), {}}; };
    if (m_saver)
        m_saver->submit(stationsfile::kSaverKey, job);
    else
        job();
}
