#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// What a request to the station pages must show before it is let in.
namespace stationaccess {

// The cookie that carries a station's token.
inline constexpr char kCookie[] = "hooptally_station";

// Whether a Host field names this program rather than a name that merely points at it (DNS
// rebinding): the feed's own address, a literal IP address or localhost, with or without a port.
bool hostAllowed(QByteArrayView host, const QString &feedAddress);
// Whether an Origin field is the page of this very host: "http://" and the Host field.
bool originAllowed(QByteArrayView origin, QByteArrayView host);
// The station token in a Cookie field, or an empty array.
QByteArray tokenFromCookies(QByteArrayView cookies);
// The Set-Cookie value that hands a token to a device: for the station pages only, never
// readable by scripts, never sent from another site's page.
QByteArray setCookie(const QByteArray &token);

} // namespace stationaccess
