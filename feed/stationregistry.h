#pragma once

#include "stationcommands.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class BackgroundSaver;
class TimeSource;
class Timer;

// A device paired with the program: what it is called, what it may do, when it was last heard
// from. Its token is known only by its hash.
struct Station {
    int id = 0;
    QString name;
    StationRole role = StationRole::Scorer;
    QDateTime lastSeen;
    QByteArray tokenHash; // SHA-256 of the token, in hex
    bool operator==(const Station &) const = default;
};

// The stations file, config/stations.db: one line per station,
// "station=<id>|<role>|<hash>|<last seen>|<name>", the name last since it may hold anything.
namespace stationsfile {
QStringList lines(const QList<Station> &stations);
// Lines that are malformed, or repeat a number, are passed over.
QList<Station> parse(const QStringList &lines);
// The key of the file's writes in the saver.
inline const QString kSaverKey = QStringLiteral("stations");
} // namespace stationsfile

// The paired stations and the pairing of new ones. A pairing code is six digits, good for one
// device within two minutes; the device that gives it gets the role chosen for the next device
// and a token, a random 128-bit secret that the program keeps only as its hash. Each address
// has five tries a minute. Revoking a station forgets its token at once.
class StationRegistry : public QObject {
    Q_OBJECT
public:
    static constexpr int kCodeMs = 2 * 60 * 1000;
    static constexpr int kTriesPerMinute = 5;
    static constexpr int kMaxStations = 32;
    static constexpr int kMaxNameLength = 24;
    // Addresses whose tries are counted at once; beyond them a new address is turned away.
    static constexpr int kMaxAddresses = 4096;

    // Reads the stations file at `path` (if it is there); later changes are written through
    // `saver` (or at once without one).
    StationRegistry(TimeSource &time, const QString &path, BackgroundSaver *saver,
                    QObject *parent = nullptr);

    // A new code for the next device, replacing any earlier one.
    QString newCode();
    // The code still to be given, or an empty string.
    QString code() const { return m_code; }
    qint64 codeRemainingMs() const;
    StationRole nextRole() const { return m_nextRole; }
    void setNextRole(StationRole role) { m_nextRole = role; }

    struct Pairing {
        enum Result { Paired, Refused, TooManyTries } result = Refused;
        Station station;
        QByteArray token; // for the device's cookie: 32 hex digits
    };
    // One try from `address`: the code and the name the device gives. A wrong, expired or used
    // code is refused alike; a sixth try within a minute is not even looked at.
    Pairing pair(const QString &address, const QString &code, const QString &name);

    // The station holding this token, if it is still paired.
    std::optional<Station> stationOfToken(QByteArrayView token) const;
    std::optional<Station> station(int id) const;
    const QList<Station> &stations() const { return m_stations; }
    // The station was heard from now.
    void seen(int id);
    void revoke(int id);

    // Where the wall clock of "last seen" comes from; tests replace it.
    std::function<QDateTime()> now;

signals:
    void codeChanged();
    void stationsChanged();
    void revoked(int id);

private:
    bool countTry(const QString &address);
    void save();

    TimeSource &m_time;
    QString m_path;
    BackgroundSaver *m_saver;
    QList<Station> m_stations;
    QString m_code;
    qint64 m_codeDue = 0;
    Timer *m_codeTimer = nullptr;
    StationRole m_nextRole = StationRole::ShotClock;
    QHash<QString, QList<qint64>> m_tries;
    // "Last seen" is written to the file when it moved by a minute or more; the list shows it
    // as it is.
    QHash<int, QDateTime> m_savedSeen;
};
