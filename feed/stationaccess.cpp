/*
 * Checks the Host and Origin fields of a request and carries a device's token in and out of cookie
 * text. The functions share no state and work on the raw field values. A Host is split into name
 * and port before the name is matched; an Origin is compared with the Host as given, so its answer
 * means something once the Host itself has been accepted.
 */
#include "stationaccess.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace stationaccess {

namespace {

bool isPort(QByteArrayView text) {
    // Five digits fit an int, so the conversion below cannot overflow; 65535 passes and 65536 does
    // not.
    if (text.isEmpty() || text.size() > 5) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return text.toByteArray().toInt() <= 65535;
}

// A literal address as a URL writes it: four decimal numbers, or IPv6 in brackets.
bool isLiteralAddress(QByteArrayView name, bool bracketed) {
    const QString text = QString::fromLatin1(name);
    if (bracketed) return QHostAddress(text).protocol() == QAbstractSocket::IPv6Protocol;
    static const QRegularExpression dotted(QStringLiteral("^[0-9]{1,3}(\\.[0-9]{1,3}){3}$"));
    return dotted.match(text).hasMatch() && !QHostAddress(text).isNull();
}

} // namespace

bool hostAllowed(QByteArrayView host, const QString &feedAddress) {
    QByteArrayView name = host;
    bool bracketed = false;
    if (name.startsWith('[')) {
        const qsizetype close = name.indexOf(']');
        if (close < 0) return false;
        const QByteArrayView rest = name.sliced(close + 1);
        if (!rest.isEmpty() && !(rest.startsWith(':') && isPort(rest.sliced(1)))) return false;
        // For "[::1]:80" close is 4, so this takes the three characters "::1", and rest was ":80".
        name = name.sliced(1, close - 1);
        bracketed = true;
    } else if (const qsizetype colon = name.lastIndexOf(':'); colon >= 0) {
        if (!isPort(name.sliced(colon + 1))) return false;
        name = name.first(colon);
    }
    if (name.isEmpty()) return false;
    if (isLiteralAddress(name, bracketed)) return true;
    // Keeps "[localhost]" from reaching the name comparisons.
    if (bracketed) return false;
    return QString::fromLatin1(name).compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           QString::fromLatin1(name).compare(feedAddress, Qt::CaseInsensitive) == 0;
}

bool originAllowed(QByteArrayView origin, QByteArrayView host) {
    if (origin.isEmpty() || host.isEmpty()) return false;
    const QByteArray expected = "http://" + host.toByteArray();
    return origin.compare(expected, Qt::CaseInsensitive) == 0;
}

QByteArray tokenFromCookies(QByteArrayView cookies) {
    const QByteArray prefix = QByteArray(kCookie) + '=';
    // Commas split as well as semicolons; the first part with the prefix wins.
    for (QByteArray part : cookies.toByteArray().replace(',', ';').split(';')) {
        part = part.trimmed();
        if (part.startsWith(prefix)) return part.mid(prefix.size());
    }
    return {};
}

QByteArray setCookie(const QByteArray &token) {
    // A year: the device stays paired until the console revokes it.
    return QByteArray(kCookie) + '=' + token + "; Path=/station; Max-Age=31536000; HttpOnly; SameSite=Strict";
}

} // namespace stationaccess
