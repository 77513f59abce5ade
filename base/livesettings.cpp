#include "livesettings.h"

#include <QHostAddress>

namespace livesettings {

QStringList lines(const Values &v) {
    return {QStringLiteral("on=%1").arg(v.on ? 1 : 0), QStringLiteral("port=%1").arg(v.port),
            QStringLiteral("address=") + v.address};
}

Values parse(const QStringList &lines) {
    Values v;
    for (const QString &line : lines) {
        bool ok = false;
        if (line.startsWith(QLatin1String("on="))) {
            const int on = line.mid(3).trimmed().toInt(&ok);
            if (ok) v.on = on != 0;
        } else if (line.startsWith(QLatin1String("port="))) {
            const uint port = line.mid(5).trimmed().toUInt(&ok);
            // 0 asks the system for any free port.
            if (ok && port <= 65535) v.port = quint16(port);
        } else if (line.startsWith(QLatin1String("address="))) {
            const QString address = line.mid(8).trimmed();
            if (!QHostAddress(address).isNull()) v.address = address;
        }
    }
    return v;
}

} // namespace livesettings
