#include "livefeed.h"

#include "timesource.h"

#include <QFile>
#include <QHash>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

namespace {

// A connection that cannot hold the program's memory: a request that grows past its limit
// before it is answered loses the connection, and so does a client that stops reading while
// what it is sent piles up.
class GuardedSocket : public QTcpSocket {
public:
    explicit GuardedSocket(QObject *parent) : QTcpSocket(parent) {}

    // From the hand-over of an HTTP connection on: counts what arrives until the next answer
    // goes out, and closes the connection once it has been idle for a while after an answer.
    void countRequests(TimeSource &time) {
        connect(this, &QIODevice::readyRead, this, [this] {
            m_unanswered += bytesAvailable();
            if (m_unanswered > LiveFeed::kMaxRequestBytes) dropLater();
        });
        m_idle = time.createTimer(this, LiveFeed::kIdleMs, true);
        connect(m_idle, &Timer::timeout, this, [this] { dropLater(); });
    }
    void dropLater() {
        if (m_dropping) return;
        m_dropping = true;
        QMetaObject::invokeMethod(
            this, [this] { abort(); }, Qt::QueuedConnection);
    }

protected:
    qint64 writeData(const char *data, qint64 size) override {
        const qint64 n = QTcpSocket::writeData(data, size);
        m_unanswered = 0;
        if (m_idle) m_idle->start(LiveFeed::kIdleMs);
        if (bytesToWrite() > LiveFeed::kMaxPendingBytes) dropLater();
        return n;
    }

private:
    qint64 m_unanswered = 0;
    bool m_dropping = false;
    Timer *m_idle = nullptr;
};

// Looks at each new connection's first request before anyone else reads it: the WebSocket
// upgrade to /live goes to the WebSocket server, everything else to the HTTP server, which
// answers what it does not know with 404.
class GuardedServer : public QTcpServer {
public:
    using Peer = QPair<QString, quint16>;
    // A TCP socket and the WebSocket over it have the same peer.
    template <typename Socket> static Peer peerOf(const Socket *socket) {
        return {socket->peerAddress().toString(), socket->peerPort()};
    }
    // The connection under a WebSocket this server handed over, found by its peer's address
    // and port.
    QTcpSocket *upgradedSocket(const QWebSocket *client) const {
        return m_upgraded.value(peerOf(client));
    }

    // `open` and `refused` count this server's connections for the feed.
    GuardedServer(QWebSocketServer &webSockets, TimeSource &time, int &open, int &refused)
        : QTcpServer(nullptr), m_webSockets(webSockets), m_time(time), m_open(open),
          m_refused(refused) {}

protected:
    void incomingConnection(qintptr descriptor) override {
        auto *socket = new GuardedSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // The program's descriptors stay bounded: beyond the limit a new connection is closed
        // at once.
        if (m_open >= LiveFeed::kMaxConnections) {
            ++m_refused;
            socket->abort();
            delete socket;
            return;
        }
        ++m_open;
        connect(socket, &QObject::destroyed, this, [this] { --m_open; });
        // A connection that says nothing for ten seconds is closed.
        Timer *silence = m_time.createTimer(socket, LiveFeed::kIdleMs, true);
        connect(silence, &Timer::timeout, socket, [socket] {
            if (socket->property("routed").isNull()) socket->abort();
        });
        silence->setEnabled(true);
        connect(socket, &QIODevice::readyRead, this, [this, socket] { route(socket); });
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    void route(GuardedSocket *socket) {
        if (!socket->property("routed").isNull() || !socket->isOpen()) return;
        const QByteArray head = socket->peek(LiveFeed::kMaxRequestBytes + 1);
        const qsizetype end = head.indexOf("\r\n\r\n");
        if (end < 0) {
            if (head.size() > LiveFeed::kMaxRequestBytes) socket->dropLater();
            return;
        }
        socket->setProperty("routed", true);
        disconnect(socket, &QIODevice::readyRead, this, nullptr);
        const QByteArray lower = head.left(end).toLower();
        const bool upgrade =
            lower.startsWith("get /live http/") && lower.contains("\r\nupgrade: websocket");
        if (upgrade) {
            const auto peer = peerOf(socket);
            m_upgraded.insert(peer, socket);
            connect(socket, &QObject::destroyed, this, [this, peer] { m_upgraded.remove(peer); });
            m_webSockets.handleConnection(socket);
        } else {
            socket->countRequests(m_time);
            addPendingConnection(socket);
            emit newConnection();
        }
        // What already arrived is read by its new owner.
        emit socket->readyRead();
    }

    QWebSocketServer &m_webSockets;
    TimeSource &m_time;
    QHash<Peer, QTcpSocket *> m_upgraded;
    int &m_open;
    int &m_refused;
};

// A text message from the server in one frame, as RFC 6455 writes it: unmasked, its length in
// one, three or nine bytes.
QByteArray textFrame(const QByteArray &utf8) {
    const quint64 n = quint64(utf8.size());
    QByteArray frame;
    frame.reserve(utf8.size() + 10);
    frame += char(0x81); // the final fragment of a text message
    if (n < 126) {
        frame += char(n);
    } else if (n < 65536) {
        frame += char(126);
        frame += char(n >> 8);
        frame += char(n & 0xff);
    } else {
        frame += char(127);
        for (int shift = 56; shift >= 0; shift -= 8) frame += char((n >> shift) & 0xff);
    }
    frame += utf8;
    return frame;
}

QHttpServerResponse page(const QString &resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
    return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"), file.readAll());
}

} // namespace

LiveFeed::LiveFeed(std::function<QByteArray()> state, TimeSource &time, QObject *parent)
    : QObject(parent), m_state(std::move(state)), m_time(time),
      m_webSockets(std::make_unique<QWebSocketServer>(QStringLiteral("hooptally"),
                                                      QWebSocketServer::NonSecureMode)) {
    // Only the handshake is read from a client; its frames are kept small.
    m_webSockets->setMaxPendingConnections(kMaxClients);
    connect(m_webSockets.get(), &QWebSocketServer::newConnection, this,
            &LiveFeed::acceptWebSockets);
}

LiveFeed::~LiveFeed() {
    stop();
}

QString LiveFeed::start(const QHostAddress &address, quint16 port) {
    stop();
    auto tcp = std::make_unique<GuardedServer>(*m_webSockets, m_time, m_open, m_refused);
    if (!tcp->listen(address, port)) return tcp->errorString();
    m_port = tcp->serverPort();
    m_server = std::make_unique<QHttpServer>();
    m_server->route(QStringLiteral("/state.json"), QHttpServerRequest::Method::Get, [this] {
        return QHttpServerResponse(QByteArrayLiteral("application/json"), m_state());
    });
    m_server->route(QStringLiteral("/overlay"), QHttpServerRequest::Method::Get,
                    [] { return page(QStringLiteral(":/live/overlay.html")); });
    m_server->route(QStringLiteral("/board"), QHttpServerRequest::Method::Get,
                    [] { return page(QStringLiteral(":/live/board.html")); });
    m_server->route(QStringLiteral("/live.js"), QHttpServerRequest::Method::Get, [] {
        QFile file(QStringLiteral(":/live/live.js"));
        file.open(QIODevice::ReadOnly);
        return QHttpServerResponse(QByteArrayLiteral("text/javascript; charset=utf-8"),
                                   file.readAll());
    });
    for (const auto &[path, make] : m_pages) {
        auto page = make;
        m_server->route(path, QHttpServerRequest::Method::Get, [page] {
            return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"), page());
        });
    }
    m_tcp = tcp.get();
    m_server->bind(tcp.release()); // the server takes it
    m_last.clear();
    return {};
}

void LiveFeed::addPage(const QString &path, std::function<QByteArray()> page) {
    m_pages.append({path, std::move(page)});
}

void LiveFeed::stop() {
    const bool had = !m_clients.empty();
    m_clients.clear();
    m_server.reset();
    m_tcp = nullptr;
    m_open = m_refused = 0;
    m_port = 0;
    if (had) emit clientsChanged(0);
}

bool LiveFeed::running() const {
    return m_server != nullptr;
}

int LiveFeed::clientCount() const {
    return int(m_clients.size());
}

int LiveFeed::connectionCount() const {
    return m_open;
}

int LiveFeed::refusedCount() const {
    return m_refused;
}

void LiveFeed::acceptWebSockets() {
    while (m_webSockets->hasPendingConnections()) {
        std::unique_ptr<QWebSocket> socket(m_webSockets->nextPendingConnection());
        if (!socket) continue;
        // What clients send is never read beyond a small limit.
        socket->setMaxAllowedIncomingFrameSize(1024);
        socket->setMaxAllowedIncomingMessageSize(1024);
        if (!m_server) {
            socket.release()->deleteLater();
            continue;
        }
        if (int(m_clients.size()) >= kMaxClients) {
            socket->close(QWebSocketProtocol::CloseCodeTooMuchData,
                          QStringLiteral("too many clients"));
            socket.release()->deleteLater();
            continue;
        }
        // The others first get what changed since their last message, so that the newcomer's
        // first message is the state everybody now has.
        publishIfChanged();
        if (m_last.isEmpty()) m_last = m_state();
        QWebSocket *client = socket.get();
        connect(client, &QWebSocket::disconnected, this, &LiveFeed::dropClosed,
                Qt::QueuedConnection);
        auto *server = static_cast<GuardedServer *>(m_tcp.data());
        QTcpSocket *tcp = server ? server->upgradedSocket(client) : nullptr;
        // The WebSocket passes on each bytesWritten of its connection, and nothing here listens:
        // without the relay, a write to many clients costs no signal per client.
        if (tcp) disconnect(tcp, &QAbstractSocket::bytesWritten, client, &QWebSocket::bytesWritten);
        m_clients.push_back({std::move(socket), tcp});
        client->sendTextMessage(QString::fromUtf8(m_last));
        emit clientsChanged(clientCount());
    }
}

void LiveFeed::dropClosed() {
    const size_t before = m_clients.size();
    std::erase_if(m_clients, [](const Client &c) {
        return c.socket->state() == QAbstractSocket::UnconnectedState;
    });
    if (m_clients.size() != before) emit clientsChanged(clientCount());
}

void LiveFeed::publishIfChanged() {
    if (!m_server) return;
    const QByteArray state = m_state();
    if (state == m_last) return;
    m_last = state;
    // The frame is made once, the same for every client (a server's frames are not masked),
    // and written whole to each connection, beside what its WebSocket writes itself (the
    // answers to pings, the closing frame). Each goes out at once rather than at the socket's
    // next turn of the event loop.
    const QByteArray frame = textFrame(state);
    for (const Client &client : m_clients) {
        if (client.tcp) {
            if (client.tcp->state() != QAbstractSocket::ConnectedState) continue;
            client.tcp->write(frame);
            client.tcp->flush();
        } else if (client.socket->state() == QAbstractSocket::ConnectedState) {
            client.socket->sendTextMessage(QString::fromUtf8(state));
            client.socket->flush();
        }
    }
}
