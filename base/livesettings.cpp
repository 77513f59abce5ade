/*
 * Writes the feed's settings as key=value lines and reads them back line by line, so that a bad
 * line costs only its own value.
 */
#include "livesettings.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace livesettings {

QStringList lines(const Values &v) {
    QStringList out = {QStringLiteral("on=%1").arg(v.on ? 1 : 0), QStringLiteral("port=%1").arg(v.port),
                       QStringLiteral("address=") + v.address};
    for (auto it = v.colours.cbegin(); it != v.colours.cend(); ++it)
        out << QStringLiteral("colour=") + it.value() + u'|' + it.key();
    return out;
}

Values parse(const QStringList &lines) {
    Values v;
    for (const QString &line : lines) {
        bool ok = false;
        if (line.startsWith(QLatin1String("on="))) {
            const int on = line.mid(3).trimmed().toInt(&ok);
            if (ok) v.on = on != 0;
        } else if (line.startsWith(QLatin1String("port="))) {
            // The range is checked before the cast, which would turn 70000 into 4464. A negative
            // number already fails in toUInt.
            const uint port = line.mid(5).trimmed().toUInt(&ok);
            // 0 asks the system for any free port.
            if (ok && port <= 65535) v.port = quint16(port);
        } else if (line.startsWith(QLatin1String("colour="))) {
            const QString value = line.mid(7);
            // Only the first | divides: #0c1c40|X|Y is the colour #0c1c40 for the team X|Y.
            const QString colour = value.section(u'|', 0, 0);
            const QString team = value.section(u'|', 1);
            static const QRegularExpression hex(QStringLiteral("^#[0-9a-fA-F]{6}$"));
            if (hex.match(colour).hasMatch() && !team.isEmpty()) v.colours.insert(team, colour.toLower());
        } else if (line.startsWith(QLatin1String("address="))) {
            const QString address = line.mid(8).trimmed();
            // Only a literal IP address is taken; a host name gives a null QHostAddress and leaves
            // the address as it was.
            if (!QHostAddress(address).isNull()) v.address = address;
        }
    }
    return v;
}

} // namespace livesettings
