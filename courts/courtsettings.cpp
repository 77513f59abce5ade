/*
 * Turns the key=value lines of the settings file into a Values and back, and joins topic names.
 * parse starts from the defaults and overwrites a field only when a line carries an acceptable
 * value, so a damaged line costs its own setting, not the whole file. What lines writes is read
 * back by parse, so the two must change together. usable then tells whether the result is enough
 * to connect.
 */
#include "courtsettings.h"

#include <QHostAddress>

namespace courtsettings {

bool isTopicLevel(const QString &name) {
    // Length is counted in UTF-16 units: a character outside the basic plane takes two of the 64.
    if (name.isEmpty() || name.size() > 64) return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'+' || c == u'#' || c.category() == QChar::Other_Control) return false;
    return true;
}

bool Values::usable() const {
    return !host.isEmpty() && port != 0 && isTopicLevel(event) && isTopicLevel(court);
}

QString topic(const QString &event, const QString &court, const QString &leaf) {
    return QStringLiteral("hooptally/%1/%2/%3").arg(event, court, leaf);
}

QStringList lines(const Values &v) {
    QStringList out;
    // An IPv6 address in brackets, so that its colons are not taken for the port's.
    const QString host = v.host.contains(u':') ? u'[' + v.host + u']' : v.host;
    // An empty host is written without its port; parse skips such a line, so the port reads back
    // as 1883.
    out << (v.host.isEmpty() ? QStringLiteral("broker=") : QStringLiteral("broker=%1:%2").arg(host).arg(v.port))
        << QStringLiteral("event=") + v.event
        << QStringLiteral("court=") + v.court << QStringLiteral("user=") + v.user
        << QStringLiteral("password=") + v.password << QStringLiteral("tls=%1").arg(v.tls ? 1 : 0)
        << QStringLiteral("cafile=") + v.caFile << QStringLiteral("deskport=%1").arg(v.deskPort)
        << QStringLiteral("deskaddress=") + v.deskAddress;
    return out;
}

Values parse(const QStringList &lines) {
    Values v;
    for (const QString &line : lines) {
        // Only the first '=' splits, so a password may contain others. A line with nothing before
        // it is skipped.
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0) continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1);
        bool ok = false;
        if (key == QLatin1String("broker")) {
            // host:port, or a host alone on the standard port; [v6]:port for an IPv6 address.
            QString host = value.trimmed();
            quint16 port = 1883;
            if (host.isEmpty()) continue;
            const qsizetype colon = host.lastIndexOf(u':');
            // A port is looked for after a lone colon or when the value starts with a bracket. A
            // bare IPv6 address has several colons and is taken whole, on port 1883.
            if (colon > 0 && (host.count(u':') == 1 || host.startsWith(u'['))) {
                const uint p = host.mid(colon + 1).toUInt(&ok);
                // Host and port are set together or not at all: port 0 or 70000 drops the line and
                // keeps the earlier values.
                if (!ok || p == 0 || p > 65535) continue;
                port = quint16(p);
                host = host.left(colon);
            }
            if (host.startsWith(u'[') && host.endsWith(u']')) host = host.mid(1, host.size() - 2);
            v.host = host;
            v.port = port;
        } else if (key == QLatin1String("event")) {
            v.event = value.trimmed();
        } else if (key == QLatin1String("court")) {
            v.court = value.trimmed();
        } else if (key == QLatin1String("user")) {
            v.user = value.trimmed();
        } else if (key == QLatin1String("password")) {
            v.password = value; // as typed: spaces may belong to it
        } else if (key == QLatin1String("tls")) {
            const int on = value.trimmed().toInt(&ok);
            // Any number but 0 turns TLS on; a text such as "yes" leaves it as it was.
            if (ok) v.tls = on != 0;
        } else if (key == QLatin1String("cafile")) {
            v.caFile = value.trimmed();
        } else if (key == QLatin1String("deskport")) {
            const uint p = value.trimmed().toUInt(&ok);
            // The range is checked before the cast, which would wrap 65537 to 1.
            if (ok && p <= 65535) v.deskPort = quint16(p);
        } else if (key == QLatin1String("deskaddress")) {
            if (!QHostAddress(value.trimmed()).isNull()) v.deskAddress = value.trimmed();
        }
    }
    return v;
}

} // namespace courtsettings
