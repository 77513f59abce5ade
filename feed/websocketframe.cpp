/*
 * Reads and writes WebSocket frame headers and checks the stream of frames a client sends.
 * ClientReader::take gathers bytes until a whole frame is there, unmasks it and passes it to
 * frame, which answers pings and closes and follows fragmented messages. Both report what is to be
 * sent back through one list of answers. Once a close has been received or a rule broken, m_closed
 * is set and later bytes are ignored.
 */
#include "websocketframe.h"

#include <QStringDecoder>

namespace websocketframe {

// Sets header just when the status is Complete; the size returned with it is the header's own
// length, without the payload.
Read readHeader(QByteArrayView bytes, Header &header) {
    if (bytes.size() < 2) return {Status::Incomplete};
    const auto byte = [bytes](qsizetype i) { return quint8(bytes[i]); };
    const quint8 small = byte(1) & 0x7f;
    // Lengths up to 125 stand in the second byte itself; 126 and 127 announce two or eight further
    // bytes.
    const int extra = small == 126 ? 2 : small == 127 ? 8 : 0;
    const bool masked = byte(1) & 0x80;
    const qsizetype size = 2 + extra + (masked ? 4 : 0);
    if (bytes.size() < size) return {Status::Incomplete};
    quint64 length = small;
    if (extra) {
        length = 0;
        // Highest byte first: 0x01 0x00 gives 256.
        for (int i = 0; i < extra; ++i) length = (length << 8) | byte(2 + i);
        // The shortest form only, and no highest bit in eight bytes.
        if (extra == 2 ? length < 126 : (length < 65536 || length >> 63)) return {Status::Invalid};
    }
    Header h;
    h.fin = byte(0) & 0x80;
    h.reserved = (byte(0) >> 4) & 0x07;
    h.opcode = byte(0) & 0x0f;
    h.masked = masked;
    h.length = length;
    if (masked)
        for (int i = 0; i < 4; ++i) h.mask = (h.mask << 8) | byte(2 + extra + i);
    header = h;
    return {Status::Complete, size};
}

QByteArray writeHeader(const Header &h) {
    QByteArray out;
    // The longest header: two bytes, eight of length and four of mask.
    out.reserve(14);
    out += char((h.fin ? 0x80 : 0) | ((h.reserved & 0x07) << 4) | (h.opcode & 0x0f));
    const quint8 maskBit = h.masked ? 0x80 : 0;
    if (h.length < 126) {
        out += char(maskBit | h.length);
    } else if (h.length < 65536) {
        out += char(maskBit | 126);
        for (int shift = 8; shift >= 0; shift -= 8) out += char((h.length >> shift) & 0xff);
    } else {
        out += char(maskBit | 127);
        for (int shift = 56; shift >= 0; shift -= 8) out += char((h.length >> shift) & 0xff);
    }
    if (h.masked)
        for (int shift = 24; shift >= 0; shift -= 8) out += char((h.mask >> shift) & 0xff);
    return out;
}

// Sets the opcode and length and leaves the other fields at Header's defaults.
QByteArray serverFrame(Opcode opcode, QByteArrayView payload) {
    Header h;
    h.opcode = opcode;
    h.length = quint64(payload.size());
    QByteArray frame = writeHeader(h);
    frame.reserve(frame.size() + payload.size());
    frame += payload;
    return frame;
}

// Highest byte first: 1000 becomes 0x03 0xE8.
QByteArray closePayload(quint16 code) {
    const char payload[2] = {char(code >> 8), char(code & 0xff)};
    return QByteArray(payload, 2);
}

void unmask(char *data, qsizetype size, quint32 mask) {
    // Bytes 0 to 3 take the mask from its highest byte down, and byte 4 starts again with the
    // highest.
    for (qsizetype i = 0; i < size; ++i) data[i] = char(data[i] ^ ((mask >> (24 - 8 * (i % 4))) & 0xff));
}

namespace {

bool isUtf8(QByteArrayView bytes) {
    // Stateless makes a character cut off at the end count as an error, which suits a text checked
    // whole.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

// The codes a client may close with: those of the standard that an endpoint sends, and the
// ranges for libraries and applications.
bool isSendableCloseCode(quint16 code) {
    // Leaves out 1005 and 1006, which the standard reserves for reporting locally and forbids in a
    // frame.
    return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) ||
           (code >= 3000 && code <= 4999);
}

} // namespace

QList<ClientReader::Answer> ClientReader::take(QByteArrayView bytes) {
    QList<Answer> answers;
    if (m_closed) return answers;
    m_pending += bytes;
    // What was read goes from the buffer once at the end, however many frames came.
    qsizetype at = 0;
    while (!m_closed) {
        // A view into m_pending, so the buffer must not change inside the loop.
        const QByteArrayView rest = QByteArrayView(m_pending).sliced(at);
        Header h;
        const Read read = readHeader(rest, h);
        if (read.status == Status::Incomplete) break;
        if (read.status == Status::Invalid) {
            fail(ProtocolError, answers);
            break;
        }
        // Control opcodes have this bit set. They may come between the fragments of a message, but
        // must be unfragmented and carry at most 125 bytes.
        const bool control = h.opcode & 0x08;
        const bool known = h.opcode <= Binary || (h.opcode >= Close && h.opcode <= Pong);
        if (!h.masked || h.reserved || !known || (control && (!h.fin || h.length > 125)) ||
            (h.opcode == Continuation && !m_inMessage) ||
            ((h.opcode == Text || h.opcode == Binary) && m_inMessage)) {
            fail(ProtocolError, answers);
            break;
        }
        const quint64 before = h.opcode == Continuation ? m_messageSize : 0;
        // The length is tested alone first, so the sum after it cannot wrap round. A message that
        // is too big is refused from its header, before its payload has arrived.
        if (!control && (h.length > m_maxMessage || before + h.length > m_maxMessage)) {
            fail(TooBig, answers);
            break;
        }
        // The whole frame is kept until it is there: at most a header and the limit.
        if (quint64(rest.size() - read.size) < h.length) break;
        QByteArray payload = rest.sliced(read.size, qsizetype(h.length)).toByteArray();
        at += read.size + qsizetype(h.length);
        unmask(payload.data(), payload.size(), h.mask);
        // False means the connection is closing, so frames after this one are not read.
        if (!frame(h, std::move(payload), answers)) break;
    }
    if (m_closed)
        m_pending.clear();
    else
        m_pending.remove(0, at);
    return answers;
}

// Handles one unmasked frame and returns whether reading may go on.
bool ClientReader::frame(const Header &h, QByteArray payload, QList<Answer> &answers) {
    switch (h.opcode) {
    case Ping: answers.append({Answer::Pong, payload}); return true;
    case Pong: return true;
    case Close: {
        // A close payload is empty or starts with a two-byte code, so a single byte is an error.
        if (payload.size() == 1) {
            fail(ProtocolError, answers);
            return false;
        }
        if (payload.isEmpty()) {
            answers.append({Answer::Close, QByteArray()});
        } else {
            const quint16 code = quint16((quint8(payload[0]) << 8) | quint8(payload[1]));
            if (!isSendableCloseCode(code)) {
                fail(ProtocolError, answers);
                return false;
            }
            if (!isUtf8(QByteArrayView(payload).sliced(2))) {
                fail(InvalidText, answers);
                return false;
            }
            // Sends back the code without the client's reason text.
            answers.append({Answer::Close, payload.first(2)});
        }
        m_closed = true;
        return false;
    }
    default: break;
    }
    // A message, or a fragment of one: only its size and its text are checked.
    if (h.opcode != Continuation) {
        m_textMessage = h.opcode == Text;
        m_messageSize = 0;
        m_text.clear();
    }
    m_messageSize += h.length;
    if (m_textMessage) m_text += payload;
    m_inMessage = !h.fin;
    // Checked on the whole message, since a fragment may end in the middle of a character.
    if (h.fin && m_textMessage && !isUtf8(m_text)) {
        fail(InvalidText, answers);
        return false;
    }
    if (h.fin && m_textMessage && m_keep) m_messages.append(std::exchange(m_text, {}));
    return true;
}

// Queues the close answer and stops the reader; callers must leave their loop or return false
// afterwards.
void ClientReader::fail(quint16 code, QList<Answer> &answers) {
    answers.append({Answer::Close, closePayload(code)});
    m_closed = true;
}

} // namespace websocketframe
