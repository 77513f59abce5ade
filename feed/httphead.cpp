/*
 * Parses the head of an HTTP request from raw bytes, writes it back, and recognises a WebSocket
 * upgrade. read() looks for the blank line, then hands the first line to readRequestLine() and
 * each later one to readField(), which reject whatever the small character checks do not allow. No
 * state is kept between calls, so after Incomplete the caller passes the bytes again from the
 * start, with more added.
 */
#include "httphead.h"

namespace httphead {

namespace {

bool isTokenChar(char c) {
    const auto u = uchar(c);
    if ((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')) return true;
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(QByteArrayView text) {
    if (text.isEmpty()) return false;
    for (char c : text)
        if (!isTokenChar(c)) return false;
    return true;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Visible characters, blanks and bytes beyond ASCII; no control character.
bool isFieldValue(QByteArrayView text) {
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would count as control
        // characters without this cast.
        const auto u = uchar(c);
        if (u < 0x20 ? c != '\t' : u == 0x7f) return false;
    }
    return true;
}

QByteArrayView trimmed(QByteArrayView text) {
    qsizetype from = 0, to = text.size();
    while (from < to && isBlank(text[from])) ++from;
    while (to > from && isBlank(text[to - 1])) --to;
    return text.sliced(from, to - from);
}

bool isVersion(QByteArrayView text) {
    return text.size() == 8 && text.startsWith("HTTP/") && text[5] >= '0' && text[5] <= '9' &&
           text[6] == '.' && text[7] >= '0' && text[7] <= '9';
}

bool isTarget(QByteArrayView text) {
    if (text.isEmpty()) return false;
    for (char c : text)
        if (uchar(c) <= 0x20 || uchar(c) >= 0x7f) return false;
    return true;
}

bool readRequestLine(QByteArrayView line, Head &head) {
    const qsizetype first = line.indexOf(' ');
    if (first < 0) return false;
    // Counted from after the first blank: "GET /live HTTP/1.1" gives first 3 and second 5, so the
    // target starts at 4 and the version at 10. Two blanks in a row leave an empty target, and a
    // third blank ends up in the version; both are refused.
    const qsizetype second = line.sliced(first + 1).indexOf(' ');
    if (second < 0) return false;
    const QByteArrayView method = line.first(first);
    const QByteArrayView target = line.sliced(first + 1, second);
    const QByteArrayView version = line.sliced(first + 1 + second + 1);
    if (!isToken(method) || !isTarget(target) || !isVersion(version)) return false;
    // The views point into the caller's buffer, so the head takes copies that outlive it.
    head.method = method.toByteArray();
    head.target = target.toByteArray();
    head.version = version.toByteArray();
    return true;
}

bool readField(QByteArrayView line, Head &head) {
    // Only the first colon divides, so "Host: a:80" keeps "a:80" as its value.
    const qsizetype colon = line.indexOf(':');
    if (colon < 0) return false;
    const QByteArrayView name = line.first(colon);
    const QByteArrayView value = trimmed(line.sliced(colon + 1));
    // A blank before the colon, or at the start of a line (a folded line), is no field.
    if (!isToken(name) || !isFieldValue(value)) return false;
    head.fields.append({name.toByteArray(), value.toByteArray()});
    return true;
}

} // namespace

QByteArray Head::value(QByteArrayView name) const {
    QByteArray out;
    for (const auto &[key, value] : fields) {
        if (key.compare(name, Qt::CaseInsensitive) != 0) continue;
        if (!out.isEmpty()) out += ", ";
        out += value;
    }
    return out;
}

Read read(QByteArrayView bytes, Head &head) {
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    if (end < 0) {
        // A bare line feed or carriage return already makes the head invalid, however long
        // the rest takes to come.
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return {Status::Invalid};
            // A carriage return as the very last byte is let through, because its line feed may
            // still be on the way.
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] != '\n') return {Status::Invalid};
        }
        return {Status::Incomplete};
    }
    Head parsed;
    const QByteArrayView text = bytes.first(end);
    qsizetype at = 0;
    bool first = true;
    // The <= lets an empty head run once, so its empty line fails as a request line instead of
    // passing as Complete. After the last line, at is size + 2 and the loop ends.
    while (at <= text.size()) {
        qsizetype next = text.indexOf("\r\n", at);
        if (next < 0) next = text.size();
        const QByteArrayView line = text.sliced(at, next - at);
        if (line.contains('\r') || line.contains('\n')) return {Status::Invalid};
        if (!(first ? readRequestLine(line, parsed) : readField(line, parsed))) return {Status::Invalid};
        first = false;
        at = next + 2;
    }
    // Only a fully valid head reaches the caller; on Invalid or Incomplete its Head stays as it
    // was.
    head = std::move(parsed);
    // The 4 covers the last line's CRLF and the blank line, so a body would start at this offset.
    return {Status::Complete, end + 4};
}

QByteArray write(const Head &head) {
    QByteArray out = head.method + ' ' + head.target + ' ' + head.version + "\r\n";
    for (const auto &[name, value] : head.fields) out += name + ": " + value + "\r\n";
    out += "\r\n";
    return out;
}

bool asksForWebSocket(const Head &head, QByteArrayView path) {
    // Method and target are compared byte for byte: "get", or "/live?x=1" for the path "/live",
    // does not match.
    if (head.method != "GET" || head.target != path) return false;
    // Upgrade may list several protocols, so "foo, WebSocket" matches by its second entry once the
    // blank is trimmed.
    for (const QByteArray &token : head.value("upgrade").split(','))
        if (trimmed(token).compare("websocket", Qt::CaseInsensitive) == 0) return true;
    return false;
}

} // namespace httphead
