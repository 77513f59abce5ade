/*
 * Serves the match state over HTTP and pushes it to WebSocket clients. start() listens first and
 * then builds the HTTP server on that socket, with routes that call the state callback or return
 * pages from the program's resources. Upgraded connections come through acceptWebSockets(), which
 * keeps those for /live in m_clients until dropClosed() removes them after they disconnect.
 * Nothing here watches the match: after its first message a client hears more only when
 * publishIfChanged() is called and the state differs from m_last.
 */
#include "core/livefeed.h"

#include <QFile>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>

namespace {

// A connection that keeps count of what it receives and of what waits to be sent, so that an
// oversized request or a client that stops reading cannot hold the program's memory.
class GuardedSocket : public QTcpSocket {
public:
    using QTcpSocket::QTcpSocket;

protected:
    qint64 readData(char *data, qint64 maxSize) override {
        const qint64 n = QTcpSocket::readData(data, maxSize);
        // A failed read returns -1, which must not lower the count.
        if (n > 0)
            m_unanswered += n;
        if (m_unanswered > LiveFeed::kMaxRequestBytes)
            dropLater();
        return n;
    }
    qint64 writeData(const char *data, qint64 size) override {
        const qint64 n = QTcpSocket::writeData(data, size);
        // Any write counts as an answer, so a connection that carries several requests starts each
        // one from zero.
        m_unanswered = 0;
        // Checked after the write, so the bytes just queued are included: 1 MiB waiting is still
        // allowed, one byte more drops the client.
        if (bytesToWrite() > LiveFeed::kMaxPendingBytes)
            dropLater();
        return n;
    }

private:
    // Runs from inside the socket's own read and write calls, where abort() would pull the
    // connection away under the caller. The queued call waits for the event loop, and m_dropping
    // keeps further reads and writes from queueing it again.
    void dropLater() {
        if (m_dropping)
            return;
        m_dropping = true;
        QMetaObject::invokeMethod(this, [this] { abort(); }, Qt::QueuedConnection);
    }
    qint64 m_unanswered = 0;
    bool m_dropping = false;
};

class GuardedServer : public QTcpServer {
public:
    using QTcpServer::QTcpServer;

protected:
    // Replaces the default, which would create a plain QTcpSocket without the limits. The override
    // must also call addPendingConnection(), or the server would never hand the socket on.
    void incomingConnection(qintptr descriptor) override {
        auto *socket = new GuardedSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        addPendingConnection(socket);
    }
};

QHttpServerResponse page(const QString &resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
    return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"), file.readAll());
}

} // namespace

LiveFeed::LiveFeed(std::function<QByteArray()> state, QObject *parent)
    : QObject(parent), m_state(std::move(state)) {}

LiveFeed::~LiveFeed() { stop(); }

// The old feed is stopped before the new address is tried, so the same port can be taken again,
// but a failed start leaves nothing running and port() at 0.
QString LiveFeed::start(const QHostAddress &address, quint16 port) {
    stop();
    auto tcp = std::make_unique<GuardedServer>();
    if (!tcp->listen(address, port))
        return tcp->errorString();
    // Read back from the socket, because port 0 lets the system choose one.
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
        return QHttpServerResponse(QByteArrayLiteral("text/javascript; charset=utf-8"), file.readAll());
    });
    connect(m_server.get(), &QHttpServer::newWebSocketConnection, this, &LiveFeed::acceptWebSockets);
    m_tcp = tcp.get();
    m_server->bind(tcp.release()); // the server takes it
    // Forgets what the previous run sent, so the first publishIfChanged() after a start is not
    // held back by an equal old state.
    m_last.clear();
    return {};
}

// Also run by start() and the destructor, so it may find nothing to stop; clientsChanged(0) goes
// out only if there were clients.
void LiveFeed::stop() {
    const bool had = !m_clients.empty();
    m_clients.clear();
    m_server.reset();
    m_port = 0;
    if (had)
        emit clientsChanged(0);
}

bool LiveFeed::running() const { return m_server != nullptr; }

int LiveFeed::clientCount() const { return int(m_clients.size()); }

void LiveFeed::acceptWebSockets() {
    while (m_server && m_server->hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = m_server->nextPendingWebSocketConnection();
        if (!socket)
            continue;
        // Only /live is a feed; what clients send is never read beyond a small limit.
        socket->setMaxAllowedIncomingFrameSize(1024);
        socket->setMaxAllowedIncomingMessageSize(1024);
        if (socket->requestUrl().path() != QLatin1String("/live")) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("no such feed"));
            // Handed to deleteLater() rather than destroyed at the end of this turn, so the close
            // just begun gets a chance to go out.
            socket.release()->deleteLater();
            continue;
        }
        if (int(m_clients.size()) >= kMaxClients) {
            socket->close(QWebSocketProtocol::CloseCodeTooMuchData, QStringLiteral("too many clients"));
            socket.release()->deleteLater();
            continue;
        }
        QWebSocket *client = socket.get();
        // Queued because dropClosed() destroys the socket, which must not happen while that socket
        // is still emitting its signal.
        connect(client, &QWebSocket::disconnected, this, &LiveFeed::dropClosed, Qt::QueuedConnection);
        m_clients.push_back(std::move(socket));
        // A new client gets the whole state at once; otherwise it would show nothing until the
        // next change.
        client->sendTextMessage(QString::fromUtf8(m_state()));
        emit clientsChanged(clientCount());
    }
}

// Sweeps out every closed socket, not just the one that signalled. When two close together, the
// first call removes both and the second finds no difference and emits nothing.
void LiveFeed::dropClosed() {
    const size_t before = m_clients.size();
    std::erase_if(m_clients, [](const std::unique_ptr<QWebSocket> &c) {
        return c->state() == QAbstractSocket::UnconnectedState;
    });
    if (m_clients.size() != before)
        emit clientsChanged(clientCount());
}

void LiveFeed::publishIfChanged() {
    if (!m_server)
        return;
    const QByteArray state = m_state();
    if (state == m_last)
        return;
    // Remembered even with no clients connected, since a later client gets the current state on
    // joining.
    m_last = state;
    const QString message = QString::fromUtf8(state);
    for (const auto &client : m_clients) {
        if (client->state() == QAbstractSocket::ConnectedState)
            client->sendTextMessage(message);
    }
}
