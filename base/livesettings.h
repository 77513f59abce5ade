#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The live feed's own settings file, config/live.db: key=value lines like the other files.
namespace livesettings {

struct Values {
    bool on = true;
    quint16 port = 8686;
    QString address = QStringLiteral("127.0.0.1");
    // Each team's colour on the stream pages, by team name ("#rrggbb"); a colour belongs to its
    // team, whichever end it plays.
    QMap<QString, QString> colours;
};

// The colour of a team without one of its own, by the side it plays (0 A, 1 B): navy and a
// deep red, so that the two teams never look alike on the stream pages.
inline const QString kDefaultColours[2] = {QStringLiteral("#0c1c40"), QStringLiteral("#6b1020")};

// The key of the file's writes in the saver, by which their failures are told and retried.
inline const QString kSaverKey = QStringLiteral("live");

QStringList lines(const Values &values);
// Unknown or malformed lines keep the defaults.
Values parse(const QStringList &lines);

} // namespace livesettings
