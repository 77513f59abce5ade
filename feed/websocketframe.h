#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <utility>

// WebSocket frames as RFC 6455 writes them: the frame header read and written, the frames the
// feed sends, and the reader of what a client sends.
namespace websocketframe {

enum Opcode : quint8 { Continuation = 0x0, Text = 0x1, Binary = 0x2, Close = 0x8, Ping = 0x9, Pong = 0xA };

// Closing codes the feed sends.
enum CloseCode : quint16 {
    NormalClosure = 1000,
    ProtocolError = 1002,
    InvalidText = 1007,
    TooBig = 1009,
};

struct Header {
    bool fin = true;
    quint8 reserved = 0; // RSV1 to RSV3, as the three bits after FIN
    quint8 opcode = Text;
    bool masked = false;
    quint32 mask = 0; // the masking key, its first byte the highest
    quint64 length = 0;
    bool operator==(const Header &) const = default;
};

enum class Status { Incomplete, Complete, Invalid };
struct Read {
    Status status = Status::Incomplete;
    qsizetype size = 0; // of a complete header
};

// Reads the header at the start of `bytes`. A length not written in its shortest form, or one
// with its highest bit set, is Invalid.
Read readHeader(QByteArrayView bytes, Header &header);
// The header's bytes, its length in the shortest form; readHeader() gives back the same header.
// `reserved` must be below 8, `opcode` below 16 and `length` below 2^63.
QByteArray writeHeader(const Header &header);

// A whole frame from the server: final, unmasked.
QByteArray serverFrame(Opcode opcode, QByteArrayView payload);
// A closing frame's payload: the code, its high byte first.
QByteArray closePayload(quint16 code);

// XORs a payload with its masking key.
void unmask(char *data, qsizetype size, quint32 mask);

// What a server must do about the frames a client sends, as RFC 6455 asks: every frame masked,
// no reserved bit or opcode, control frames final and within 125 bytes, fragments in order,
// text in UTF-8, a close with a valid code. Messages themselves are dropped unless they are to be
// kept; a message longer than the limit is refused.
class ClientReader {
public:
    explicit ClientReader(quint64 maxMessage) : m_maxMessage(maxMessage) {}

    struct Answer {
        enum Kind { Pong, Close } kind;
        QByteArray payload; // a pong's payload, or the closing frame's (code and reason)
        bool operator==(const Answer &) const = default;
    };
    // Reads what arrived and returns the frames to send back in order. After a close (the
    // client's, or one for a fault) nothing more is read: the connection is to be closed.
    QList<Answer> take(QByteArrayView bytes);
    bool closed() const { return m_closed; }
    // Whole text messages are kept from now on, for takeMessages(), in the order they came.
    void keepMessages() { m_keep = true; }
    QList<QByteArray> takeMessages() { return std::exchange(m_messages, {}); }

private:
    // Handles one whole frame whose payload is unmasked; false once the connection closes.
    bool frame(const Header &header, QByteArray payload, QList<Answer> &answers);
    void fail(quint16 code, QList<Answer> &answers);

    quint64 m_maxMessage;
    QByteArray m_pending; // the bytes of a frame not yet whole
    bool m_inMessage = false;
    bool m_textMessage = false;
    quint64 m_messageSize = 0;
    QByteArray m_text; // a text message so far, checked as UTF-8 once whole
    bool m_closed = false;
    bool m_keep = false;
    QList<QByteArray> m_messages;
};

} // namespace websocketframe
