#pragma once

#include <QString>
#include <QStringList>

// The live feed's own settings file, config/live.db: key=value lines like the other files.
namespace livesettings {

struct Values {
    bool on = true;
    quint16 port = 8686;
    QString address = QStringLiteral("127.0.0.1");
};

QStringList lines(const Values &values);
// Unknown or malformed lines keep the defaults.
Values parse(const QStringList &lines);

} // namespace livesettings
