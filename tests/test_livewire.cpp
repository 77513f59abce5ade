// What the feed reads off the wire: request heads (a WebSocket upgrade told from a page) and
// the headers of WebSocket frames.
#include "httphead.h"
#include "websocketframe.h"

#include <QTest>

using HeadStatus = httphead::Status;
using FrameStatus = websocketframe::Status;
// QTest::addColumn and QFETCH carry each value through a QVariant, so both status enums have to be
// known to Qt's metatype system.
Q_DECLARE_METATYPE(HeadStatus)
Q_DECLARE_METATYPE(FrameStatus)

class TestLiveWire : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this table with requestHeads() by the _data suffix. The webSocket column is
    // compared only for rows that end Complete; the false in the Invalid and Incomplete rows
    // merely fills the column.
    void requestHeads_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<HeadStatus>("status");
        QTest::addColumn<bool>("webSocket");
        const auto C = HeadStatus::Complete, I = HeadStatus::Invalid;
        const QByteArray upgrade = "GET /live HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n";
        QTest::newRow("a browser's upgrade") << upgrade << C << true;
        // The head alone is 80 bytes and the whole input 82. The reader has to stop after the
        // blank line and report 80, leaving the two bytes that follow to whoever reads frames.
        QTest::newRow("upgrade, a body's bytes after it") << upgrade + "\x81\x80" << C << true;
        QTest::newRow("upgrade in another case, no blank")
            << QByteArray("GET /live HTTP/1.1\r\nupgrade:WebSocket\r\n\r\n") << C << true;
        QTest::newRow("upgrade among others")
            << QByteArray("GET /live HTTP/1.1\r\nUpgrade: h2c, websocket\r\n\r\n") << C << true;
        QTest::newRow("upgrade in two fields")
            << QByteArray("GET /live HTTP/1.1\r\nUpgrade: h2c\r\nUpgrade: websocket\r\n\r\n") << C << true;
        // The protocol has to match as a whole list item: "websockets" merely begins with the
        // wanted word and must not count.
        QTest::newRow("another protocol")
            << QByteArray("GET /live HTTP/1.1\r\nUpgrade: websockets\r\n\r\n") << C << false;
        QTest::newRow("another path")
            << QByteArray("GET /livefeed HTTP/1.1\r\nUpgrade: websocket\r\n\r\n") << C << false;
        // The target is compared as sent, query included, so "/live?x" is a different target from
        // "/live".
        QTest::newRow("a query") << QByteArray("GET /live?x HTTP/1.1\r\nUpgrade: websocket\r\n\r\n") << C << false;
        QTest::newRow("another method") << QByteArray("POST /live HTTP/1.1\r\nUpgrade: websocket\r\n\r\n") << C << false;
        QTest::newRow("a page") << QByteArray("GET /overlay HTTP/1.1\r\nHost: x\r\n\r\n") << C << false;
        QTest::newRow("no fields") << QByteArray("GET / HTTP/1.0\r\n\r\n") << C << false;
        // The last field line is ended but the blank line has not come, so the answer is
        // Incomplete and not Invalid: more bytes could still finish this head.
        QTest::newRow("not yet whole") << QByteArray("GET /live HTTP/1.1\r\nUpgrade: websocket\r\n") << HeadStatus::Incomplete << false;
        QTest::newRow("bare line feeds") << QByteArray("GET / HTTP/1.1\nHost: x\n\n") << I << false;
        // A line ending that can no longer become right is refused at once. Answering Incomplete
        // here would leave a caller waiting for bytes that cannot repair it.
        QTest::newRow("bare line feed, not yet whole") << QByteArray("GET / HTTP/1.1\nHost") << I << false;
        QTest::newRow("bare carriage return") << QByteArray("GET / HTTP/1.1\rHost: x\r\n\r\n") << I << false;
        QTest::newRow("blank before the colon") << QByteArray("GET / HTTP/1.1\r\nHost : x\r\n\r\n") << I << false;
        QTest::newRow("folded line") << QByteArray("GET / HTTP/1.1\r\nA: b\r\n c\r\n\r\n") << I << false;
        QTest::newRow("control character") << QByteArray("GET / HTTP/1.1\r\nA: b\x01\r\n\r\n") << I << false;
        // The explicit 19 keeps the whole literal. Without it the constructor would stop at the
        // NUL and the row would test the five bytes "GET /" instead.
        QTest::newRow("NUL in the target") << QByteArray("GET /\0 HTTP/1.1\r\n\r\n", 19) << I << false;
        QTest::newRow("no version") << QByteArray("GET /\r\n\r\n") << I << false;
        QTest::newRow("a long version") << QByteArray("GET / HTTP/1.10\r\n\r\n") << I << false;
        QTest::newRow("empty name") << QByteArray("GET / HTTP/1.1\r\n: x\r\n\r\n") << I << false;
        QTest::newRow("nothing but the blank line") << QByteArray("\r\n\r\n") << I << false;
    }
    void requestHeads() {
        QFETCH(QByteArray, bytes);
        QFETCH(HeadStatus, status);
        QFETCH(bool, webSocket);
        httphead::Head head;
        const httphead::Read read = httphead::read(bytes, head);
        QCOMPARE(read.status, status);
        // The size, the upgrade answer and the round trip are checked only for a complete head;
        // for the other rows the status is the whole result.
        if (status != HeadStatus::Complete) return;
        QCOMPARE(read.size, bytes.indexOf("\r\n\r\n") + 4);
        QCOMPARE(httphead::asksForWebSocket(head, "/live"), webSocket);
        // Written back, it reads the same.
        httphead::Head again;
        // The parsed heads are compared and not the bytes, because writing puts one blank after
        // the colon: "upgrade:WebSocket" comes back as "upgrade: WebSocket".
        QCOMPARE(httphead::read(httphead::write(head), again).status, HeadStatus::Complete);
        QCOMPARE(again, head);
    }

    void headFields() {
        httphead::Head head;
        // The input mixes what the reader has to tidy and what it has to keep: blanks and a tab
        // around "one", one name in two spellings, and a field without a value.
        QCOMPARE(httphead::read("PUT /a%20b HTTP/1.1\r\nX-A:  one \t\r\nx-a: two\r\nEmpty:\r\n\r\n", head).status,
                 HeadStatus::Complete);
        QCOMPARE(head.method, QByteArray("PUT"));
        QCOMPARE(head.target, QByteArray("/a%20b"));
        QCOMPARE(head.version, QByteArray("HTTP/1.1"));
        // Lookup ignores case, and fields of the same name are joined with a comma and a blank in
        // the order they came.
        QCOMPARE(head.value("x-A"), QByteArray("one, two"));
        // A null QByteArray equals an empty one, so this line alone would also pass if the field
        // had been dropped. The count of 3 below shows that it was kept.
        QCOMPARE(head.value("empty"), QByteArray());
        QCOMPARE(head.fields.size(), 3);
        // Joining happens only on lookup: the two fields stay apart, in their order and with their
        // own spelling.
        QCOMPARE(httphead::write(head), QByteArray("PUT /a%20b HTTP/1.1\r\nX-A: one\r\nx-a: two\r\nEmpty: \r\n\r\n"));
    }

    // A frame header's fields and its size; written back, the same bytes.
    void frameHeaders_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<FrameStatus>("status");
        QTest::addColumn<quint8>("first"); // FIN, reserved bits and opcode as sent
        QTest::addColumn<quint32>("mask");
        QTest::addColumn<quint64>("length");
        const auto C = FrameStatus::Complete, I = FrameStatus::Invalid, W = FrameStatus::Incomplete;
        QTest::newRow("short, unmasked") << QByteArray("\x81\x05", 2) << C << quint8(0x81) << 0u << quint64(5);
        // In the second byte 0x80 is the mask bit and the low seven bits are the length, here 0.
        // The four key bytes are read highest first, giving 0x12345678.
        QTest::newRow("masked") << QByteArray("\x89\x80\x12\x34\x56\x78", 6) << C << quint8(0x89) << 0x12345678u << quint64(0);
        QTest::newRow("longest short") << QByteArray("\x02\x7d", 2) << C << quint8(0x02) << 0u << quint64(125);
        // A length field of 0x7e (126) means that the real length is in the next two bytes. 126 is
        // also the smallest length that needs them, since 125 still fits the short form.
        QTest::newRow("16-bit length") << QByteArray("\x81\x7e\x00\x7e", 4) << C << quint8(0x81) << 0u << quint64(126);
        QTest::newRow("16-bit length, masked")
            << QByteArray("\x81\xfe\xff\xff\x01\x02\x03\x04", 8) << C << quint8(0x81) << 0x01020304u << quint64(65535);
        // The first byte 0xf1 sets every reserved bit as well: FIN is 1, reserved is 7 and the
        // opcode is 1. The length 65536 is one more than 16 bits hold.
        QTest::newRow("64-bit length")
            << QByteArray("\xf1\x7f\x00\x00\x00\x00\x00\x01\x00\x00", 10) << C << quint8(0xf1) << 0u << quint64(65536);
        QTest::newRow("64-bit, highest allowed")
            << QByteArray("\x81\x7f\x7f\xff\xff\xff\xff\xff\xff\xff", 10) << C << quint8(0x81) << 0u << quint64(0x7fffffffffffffff);
        // A length must use the shortest form that holds it. 125 fits in the second byte, so
        // spelling it with two more is refused.
        QTest::newRow("16 bits for a short length") << QByteArray("\x81\x7e\x00\x7d", 4) << I << quint8(0) << 0u << quint64(0);
        QTest::newRow("64 bits for a 16-bit length")
            << QByteArray("\x81\x7f\x00\x00\x00\x00\x00\x00\xff\xff", 10) << I << quint8(0) << 0u << quint64(0);
        QTest::newRow("highest bit of 64")
            << QByteArray("\x81\x7f\x80\x00\x00\x00\x00\x00\x00\x00", 10) << I << quint8(0) << 0u << quint64(0);
        QTest::newRow("one byte") << QByteArray("\x81", 1) << W << quint8(0) << 0u << quint64(0);
        QTest::newRow("half a 16-bit length") << QByteArray("\x81\x7e\x01", 3) << W << quint8(0) << 0u << quint64(0);
        // The mask bit asks for a key of four bytes, so the header is 2 + 4 = 6 bytes long, and
        // one is still to come.
        QTest::newRow("the key cut") << QByteArray("\x81\x85\x01\x02\x03", 5) << W << quint8(0) << 0u << quint64(0);
    }
    void frameHeaders() {
        QFETCH(QByteArray, bytes);
        QFETCH(FrameStatus, status);
        QFETCH(quint8, first);
        QFETCH(quint32, mask);
        QFETCH(quint64, length);
        websocketframe::Header h;
        const websocketframe::Read read = websocketframe::readHeader(bytes, h);
        QCOMPARE(read.status, status);
        if (status != FrameStatus::Complete) return;
        QCOMPARE(read.size, bytes.size());
        QCOMPARE(h.fin, bool(first & 0x80));
        QCOMPARE(h.reserved, quint8((first >> 4) & 7));
        QCOMPARE(h.opcode, quint8(first & 0x0f));
        QCOMPARE(h.masked, bool(quint8(bytes[1]) & 0x80));
        QCOMPARE(h.mask, mask);
        QCOMPARE(h.length, length);
        // Comparing bytes works here because each length has a single accepted form, so the writer
        // has no choice to make.
        QCOMPARE(websocketframe::writeHeader(h), bytes);
    }

    // A station's commands: whole text messages, fragments joined, in the order they came;
    // pings, pongs and binary messages are no commands, and nothing is kept unless asked for.
    void keptMessages_data() {
        QTest::addColumn<bool>("keep");
        // Each entry is what one read delivers, which may be several frames or only a piece of
        // one.
        QTest::addColumn<QList<QByteArray>>("frames");
        QTest::addColumn<QList<QByteArray>>("messages");
        const auto frame = [](quint8 first, const QByteArray &payload) {
            websocketframe::Header h;
            h.fin = first & 0x80;
            h.opcode = first & 0x0f;
            h.masked = true;
            h.mask = 0x01020304;
            h.length = quint64(payload.size());
            QByteArray masked = payload;
            // Masking is an XOR with the key, so the same call masks and unmasks. It works in
            // place, on a copy, and leaves the payload as it was.
            websocketframe::unmask(masked.data(), masked.size(), h.mask);
            return websocketframe::writeHeader(h) + masked;
        };
        using L = QList<QByteArray>;
        QTest::newRow("one") << true << L{frame(0x81, "{\"do\":\"shot24\"}")} << L{"{\"do\":\"shot24\"}"};
        QTest::newRow("two in one read") << true << L{frame(0x81, "a") + frame(0x81, "b")} << L{"a", "b"};
        // 0x01 opens a text message without FIN, 0x89 is a whole ping, and 0x80 is the
        // continuation that ends the text. Only then may the joined message come out.
        QTest::newRow("fragments with a ping between")
            << true << L{frame(0x01, "{\"do\":"), frame(0x89, "p"), frame(0x80, "\"undo\"}")} << L{"{\"do\":\"undo\"}"};
        // The masked frame is 2 + 4 + 5 = 11 bytes. The cut after four falls inside the key, so
        // the reader must hold on to an unfinished header.
        QTest::newRow("a frame cut in two reads") << true << L{frame(0x81, "hello").first(4), frame(0x81, "hello").mid(4)} << L{"hello"};
        QTest::newRow("binary") << true << L{frame(0x82, "a")} << L{};
        QTest::newRow("not asked for") << false << L{frame(0x81, "a")} << L{};
        QTest::newRow("not UTF-8") << true << L{frame(0x81, "\xff")} << L{};
    }
    void keptMessages() {
        QFETCH(bool, keep);
        QFETCH(QList<QByteArray>, frames);
        QFETCH(QList<QByteArray>, messages);
        websocketframe::ClientReader reader(1024);
        if (keep) reader.keepMessages();
        QList<QByteArray> got;
        for (const QByteArray &bytes : frames) {
            reader.take(bytes);
            // Messages are collected after each read, so the order across reads counts too.
            got += reader.takeMessages();
        }
        QCOMPARE(got, messages);
        // Taking the messages also empties the reader's list; otherwise a command could be carried
        // out twice.
        QVERIFY(reader.takeMessages().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLiveWire)
#include "test_livewire.moc"
