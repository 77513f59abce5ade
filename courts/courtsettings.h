#pragma once

#include <QString>
#include <QStringList>

// The courts network's settings, config/courts.db: key=value lines like the other settings
// files. Without the file (or without a broker, event and court) the court is not connected.
// The password stays in the file as it is: the broker needs it in clear, and scrambling it
// would only hide it from the operator, not from anyone who can read the file. The console
// never shows it.
namespace courtsettings {

struct Values {
    QString host;
    quint16 port = 1883;
    QString event;
    QString court;
    QString user;
    QString password;
    bool tls = false;
    QString caFile;
    // The port of the desk's own pages (/courts, /courts.json).
    quint16 deskPort = 8687;
    QString deskAddress = QStringLiteral("127.0.0.1");

    // A broker, an event and a court name that fit in a topic.
    bool usable() const;
    bool operator==(const Values &) const = default;
};

inline const QString kFile = QStringLiteral("config/courts.db");
// The key of the file's writes in the saver.
inline const QString kSaverKey = QStringLiteral("courts");

QStringList lines(const Values &values);
// Unknown or malformed lines keep the defaults.
Values parse(const QStringList &lines);

// Whether `name` can stand as one level of a topic: not empty, no '/', '+', '#' or control
// character.
bool isTopicLevel(const QString &name);

// hooptally/<event>/<court>/<leaf>; `court` "+" stands for every court.
QString topic(const QString &event, const QString &court, const QString &leaf);

} // namespace courtsettings
