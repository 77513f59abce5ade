#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <utility>

// The head of an HTTP/1.1 request (its request line and header fields, up to the blank line),
// read strictly as RFC 9112 writes it, and written back the same way. The feed reads a
// connection's first head to tell a WebSocket upgrade from a plain request.
namespace httphead {

struct Head {
    QByteArray method, target, version;
    // In the order sent; names as sent, values without the blanks around them.
    QList<std::pair<QByteArray, QByteArray>> fields;

    // Every value of the fields of this name (in any case), joined with ", ".
    QByteArray value(QByteArrayView name) const;
    bool operator==(const Head &) const = default;
};

enum class Status { Incomplete, Complete, Invalid };
struct Read {
    Status status = Status::Incomplete;
    qsizetype size = 0; // of a complete head, with its blank line
};

// Reads the head at the start of `bytes`; it ends at the first blank line. A head that is not
// well formed (a bare CR or LF, a name that is no token, a blank before the colon, a folded
// line, a control character in a value) is Invalid.
Read read(QByteArrayView bytes, Head &head);
// The head's bytes, blank line included; read() gives back the same head from them.
QByteArray write(const Head &head);

// Whether the request asks for a WebSocket on `path`: a GET of exactly that target whose
// Upgrade field names "websocket".
bool asksForWebSocket(const Head &head, QByteArrayView path);

} // namespace httphead
