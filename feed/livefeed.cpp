#include "livefeed.h"

#include "directsend.h"
#include "httphead.h"
#include "pagetexts.h"
#include "stationaccess.h"
#include "stationcommands.h"
#include "stationregistry.h"
#include "timesource.h"
#include "websocketframe.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <cstdlib>

namespace {

// A connection that cannot hold the program's memory or one of its places for long. It has one
// deadline at any time: one that waits (since its accept, or since its last answer) must send
// the first byte of a request within ten seconds, and one that has begun a request must have
// been answered within ten seconds of that first byte, however it sends the rest. A request
// that grows past its limit before it is answered loses the connection, and so does a client
// that stops reading while what it is sent piles up. A WebSocket client of the feed has no
// deadline: what it sends is read here, frame by frame.
class GuardedSocket : public QTcpSocket {
public:
    GuardedSocket(TimeSource &time, QObject *parent)
        : QTcpSocket(parent), m_time(time), m_frames(LiveFeed::kMaxClientMessageBytes) {
        m_deadline = time.createTimer(this, LiveFeed::kIdleMs, true);
        connect(m_deadline, &Timer::timeout, this, [this] { dropLater(); });
        // Connected first, so that it sees every request's first bytes before anyone reads them.
        connect(this, &QIODevice::readyRead, this, [this] {
            if (m_phase != Phase::Waiting) return;
            m_phase = Phase::Receiving;
            restartDeadline();
        });
        restartDeadline();
    }

    // When its deadline falls; a connection without a client, whose deadline comes first, is
    // the one that makes room for a new connection.
    qint64 deadline() const { return m_due; }
    bool servesClient() const { return m_phase == Phase::Client; }
    bool routed() const { return m_routed; }
    void setRouted() { m_routed = true; }

    // From the hand-over of an HTTP connection on: counts what arrives until the next answer.
    void countRequests() {
        connect(this, &QIODevice::readyRead, this, [this] {
            m_unanswered += bytesAvailable();
            if (m_unanswered > LiveFeed::kMaxRequestBytes) dropLater();
        });
    }
    // From now on the connection carries a WebSocket client of the feed. Its frames are read
    // here rather than by its QWebSocket, which would take an unmasked frame from a client.
    void serveClient() {
        m_phase = Phase::Client;
        m_deadline->setEnabled(false);
        disconnect(this, &QIODevice::readyRead, nullptr, nullptr);
        connect(this, &QIODevice::readyRead, this, &GuardedSocket::readFrames);
        readFrames();
    }
    // The client's whole text messages go to `receive` (a station's commands) rather than being
    // dropped.
    void receiveMessages(std::function<void(const QByteArray &)> receive) {
        m_receive = std::move(receive);
        m_frames.keepMessages();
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
        if (m_phase != Phase::Client) {
            m_unanswered = 0;
            m_phase = Phase::Waiting;
            restartDeadline();
        }
        if (bytesToWrite() > LiveFeed::kMaxPendingBytes) dropLater();
        return n;
    }

private:
    enum class Phase { Waiting, Receiving, Client };

    void restartDeadline() {
        m_deadline->start(LiveFeed::kIdleMs);
        m_due = m_time.clock().nowMs() + LiveFeed::kIdleMs;
    }
    void readFrames() {
        using namespace websocketframe;
        for (const ClientReader::Answer &answer : m_frames.take(readAll()))
            write(serverFrame(answer.kind == ClientReader::Answer::Pong ? Pong : Close, answer.payload));
        if (m_receive) {
            const QPointer<GuardedSocket> alive(this);
            for (const QByteArray &message : m_frames.takeMessages()) {
                m_receive(message);
                if (!alive || state() != ConnectedState) return;
            }
        }
        // After a close the connection ends, once what was written has gone out.
        if (m_frames.closed()) disconnectFromHost();
    }

    TimeSource &m_time;
    Timer *m_deadline = nullptr;
    qint64 m_due = 0;
    Phase m_phase = Phase::Waiting;
    bool m_routed = false;
    qint64 m_unanswered = 0;
    bool m_dropping = false;
    websocketframe::ClientReader m_frames;
    std::function<void(const QByteArray &)> m_receive;
};

// Looks at each new connection's first request before anyone else reads it: the WebSocket
// upgrade to /live goes to the WebSocket server, everything else to the HTTP server, which
// answers what it does not know with 404. The number of connections is bounded; at the bound,
// the connection without a client whose deadline comes first is closed to make room, so that
// connections that send nothing, or never finish a request, cannot shut others out.
class GuardedServer : public QTcpServer {
public:
    using Peer = QPair<QString, quint16>;
    // A TCP socket and the WebSocket over it have the same peer.
    template <typename Socket> static Peer peerOf(const Socket *socket) {
        return {socket->peerAddress().toString(), socket->peerPort()};
    }
    // The connection under a WebSocket this server handed over, found by its peer's address
    // and port.
    GuardedSocket *upgradedSocket(const QWebSocket *client) const {
        return m_upgraded.value(peerOf(client));
    }
    // The station a handshake to /station/ws was let in for.
    std::optional<int> stationOf(const QWebSocket *client) const {
        const auto it = m_stationOf.constFind(peerOf(client));
        return it == m_stationOf.cend() ? std::nullopt : std::optional<int>(*it);
    }
    // Decides on each handshake to /station/ws from its head: the station it is for, or none.
    std::function<std::optional<int>(const httphead::Head &)> admitStation;

    GuardedServer(QWebSocketServer &webSockets, TimeSource &time)
        : QTcpServer(nullptr), m_webSockets(webSockets), m_time(time) {}

    int connectionCount() const { return int(m_connections.size()); }
    int refusedCount() const { return m_refused; }

protected:
    void incomingConnection(qintptr descriptor) override {
        auto *socket = new GuardedSocket(m_time, this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // The program's descriptors stay bounded.
        if (int(m_connections.size()) >= LiveFeed::kMaxConnections && !makeRoom()) {
            ++m_refused;
            socket->abort();
            delete socket;
            return;
        }
        m_connections.append(socket);
        connect(socket, &QObject::destroyed, this, [this, socket] { m_connections.removeOne(socket); });
        connect(socket, &QIODevice::readyRead, this, [this, socket] { route(socket); });
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    bool makeRoom() {
        GuardedSocket *first = nullptr;
        for (GuardedSocket *c : std::as_const(m_connections))
            if (!c->servesClient() && (!first || c->deadline() < first->deadline())) first = c;
        if (!first) return false;
        ++m_refused;
        m_connections.removeOne(first);
        first->dropLater();
        return true;
    }

    void route(GuardedSocket *socket) {
        if (socket->routed() || !socket->isOpen()) return;
        const QByteArray bytes = socket->peek(LiveFeed::kMaxRequestBytes + 1);
        httphead::Head head;
        const httphead::Read read = httphead::read(bytes, head);
        if (read.status == httphead::Status::Incomplete) {
            if (bytes.size() > LiveFeed::kMaxRequestBytes) socket->dropLater();
            return;
        }
        socket->setRouted();
        disconnect(socket, &QIODevice::readyRead, this, nullptr);
        const bool complete = read.status == httphead::Status::Complete;
        const bool station = complete && httphead::asksForWebSocket(head, "/station/ws");
        std::optional<int> admitted;
        if (station && admitStation) admitted = admitStation(head);
        if (station && !admitted) {
            // Refused before any WebSocket exists: the same answer whatever was wrong.
            socket->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        if (station || (complete && httphead::asksForWebSocket(head, "/live"))) {
            const auto peer = peerOf(socket);
            m_upgraded.insert(peer, socket);
            if (admitted) m_stationOf.insert(peer, *admitted);
            connect(socket, &QObject::destroyed, this, [this, peer] {
                m_upgraded.remove(peer);
                m_stationOf.remove(peer);
            });
            m_webSockets.handleConnection(socket);
        } else {
            // A head that is not well formed is the HTTP server's to answer.
            socket->countRequests();
            addPendingConnection(socket);
            emit newConnection();
        }
        // What already arrived is read by its new owner.
        emit socket->readyRead();
    }

    QWebSocketServer &m_webSockets;
    TimeSource &m_time;
    QHash<Peer, GuardedSocket *> m_upgraded;
    QHash<Peer, int> m_stationOf;
    QList<GuardedSocket *> m_connections; // in the order they came
    int m_refused = 0;
};

// Writes a frame to a client's connection at once. One with nothing waiting is handed the
// frame by the system straight away, which spares the socket's buffer and the arming of its
// write notifier for each client and message; whatever the system does not take, and every
// frame behind bytes still waiting, goes through the socket's buffer, so frames keep their order
// and the limit of what a client may leave unread still holds. After an error the socket's own
// write meets it and closes the connection as it always has.
void writeFrame(QTcpSocket &tcp, const QByteArray &frame) {
    if (tcp.state() != QAbstractSocket::ConnectedState) return;
    qint64 taken = 0;
    if (tcp.bytesToWrite() == 0) {
        taken = directsend::write(tcp.socketDescriptor(), frame.constData(), frame.size());
        if (taken == frame.size()) return;
        taken = qMax<qint64>(taken, 0);
    }
    tcp.write(frame.constData() + taken, frame.size() - taken);
    tcp.flush();
}

QHttpServerResponse page(const QString &resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
    return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"), file.readAll());
}

// A field of a request, by its name in any case; several are joined with ", ".
QByteArray field(const QHttpServerRequest &request, QByteArrayView name) {
    QByteArray out;
    for (const auto &[key, value] : request.headers()) {
        if (key.compare(name, Qt::CaseInsensitive) != 0) continue;
        if (!out.isEmpty()) out += ", ";
        out += value;
    }
    return out;
}

QHttpServerResponse json(QHttpServerResponder::StatusCode status, const QJsonObject &body) {
    QHttpServerResponse response(QByteArrayLiteral("application/json"),
                                 QJsonDocument(body).toJson(QJsonDocument::Compact), status);
    response.setHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-store"));
    return response;
}

} // namespace

LiveFeed::LiveFeed(std::function<State()> state, TimeSource &time, QObject *parent)
    : QObject(parent), m_state(std::move(state)), m_time(time),
      m_wallBase(QDateTime::currentMSecsSinceEpoch() - time.clock().nowMs()),
      m_webSockets(std::make_unique<QWebSocketServer>(QStringLiteral("hooptally"),
                                                      QWebSocketServer::NonSecureMode)) {
    // Handshakes wait for their turn in a queue no longer than the clients allowed.
    m_webSockets->setMaxPendingConnections(kMaxClients);
    connect(m_webSockets.get(), &QWebSocketServer::newConnection, this,
            &LiveFeed::acceptWebSockets);
}

LiveFeed::~LiveFeed() {
    stop();
}

QString LiveFeed::start(const QHostAddress &address, quint16 port) {
    stop();
    auto tcp = std::make_unique<GuardedServer>(*m_webSockets, m_time);
    if (!tcp->listen(address, port)) {
        m_startError = tcp->serverError();
        return tcp->errorString();
    }
    m_port = tcp->serverPort();
    m_address = address.toString();
    if (m_registry)
        tcp->admitStation = [this](const httphead::Head &head) {
            return admitStation(head.value("host"), head.value("origin"), head.value("cookie"));
        };
    // Held by the feed and made its child, so that its connections are among the feed's own.
    m_server = std::make_unique<QHttpServer>(this);
    m_server->route(QStringLiteral("/state.json"), QHttpServerRequest::Method::Get, [this] {
        return QHttpServerResponse(QByteArrayLiteral("application/json"), m_state().message);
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
    m_server->route(QStringLiteral("/texts.js"), QHttpServerRequest::Method::Get, [] {
        QFile file(QStringLiteral(":/live/texts.js"));
        file.open(QIODevice::ReadOnly);
        return QHttpServerResponse(QByteArrayLiteral("text/javascript; charset=utf-8"),
                                   file.readAll());
    });
    m_server->route(QStringLiteral("/texts.json"), QHttpServerRequest::Method::Get, [] {
        QHttpServerResponse response(QByteArrayLiteral("application/json"), pagetexts::json());
        response.setHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-store"));
        return response;
    });
    if (m_registry) {
        m_server->route(QStringLiteral("/pair"), QHttpServerRequest::Method::Post,
                        [this](const QHttpServerRequest &request) { return pairAnswer(request); });
        m_server->route(QStringLiteral("/station"), QHttpServerRequest::Method::Get, [] {
            QHttpServerResponse response = page(QStringLiteral(":/live/station.html"));
            // A page that gives commands is never shown inside another site's page.
            response.setHeader(QByteArrayLiteral("X-Frame-Options"), QByteArrayLiteral("DENY"));
            response.setHeader(QByteArrayLiteral("Content-Security-Policy"),
                               QByteArrayLiteral("frame-ancestors 'none'"));
            response.setHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-store"));
            return response;
        });
    }
    for (const Page &p : std::as_const(m_pages)) {
        m_server->route(p.path, QHttpServerRequest::Method::Get, [make = p.make, type = p.type] {
            return QHttpServerResponse(type, make());
        });
    }
    m_tcp = tcp.get();
    m_server->bind(tcp.release()); // the server takes it
    m_last.clear();
    m_lastSteady.clear();
    m_sentClocks.clear();
    return {};
}

qint64 LiveFeed::now() const {
    return m_wallBase + m_time.clock().nowMs();
}

void LiveFeed::addPage(const QString &path, std::function<QByteArray()> page, const QByteArray &type) {
    m_pages.append({path, std::move(page), type});
}

void LiveFeed::stop() {
    const bool had = !m_clients.empty() || !m_stations.empty();
    m_clients.clear();
    m_stations.clear();
    m_server.reset();
    m_tcp = nullptr;
    m_port = 0;
    if (had) emit clientsChanged(0);
}

bool LiveFeed::running() const {
    return m_server != nullptr;
}

int LiveFeed::clientCount() const {
    return int(m_clients.size() + m_stations.size());
}

qint64 LiveFeed::unsentBytes() const {
    qint64 bytes = 0;
    for (const Client &client : m_clients)
        if (client.tcp) bytes += client.tcp->bytesToWrite();
    for (const StationClient &station : m_stations)
        if (station.tcp) bytes += station.tcp->bytesToWrite();
    return bytes;
}

int LiveFeed::connectionCount() const {
    const auto *server = static_cast<const GuardedServer *>(m_tcp.data());
    return server ? server->connectionCount() : 0;
}

int LiveFeed::refusedCount() const {
    const auto *server = static_cast<const GuardedServer *>(m_tcp.data());
    return server ? server->refusedCount() : 0;
}

void LiveFeed::acceptWebSockets() {
    while (m_webSockets->hasPendingConnections()) {
        std::unique_ptr<QWebSocket> socket(m_webSockets->nextPendingConnection());
        if (!socket) continue;
        // What clients send is never read beyond a small limit.
        socket->setMaxAllowedIncomingFrameSize(kMaxClientMessageBytes);
        socket->setMaxAllowedIncomingMessageSize(kMaxClientMessageBytes);
        if (!m_server) {
            socket.release()->deleteLater();
            continue;
        }
        // The others first get what changed since their last message, so that the newcomer's
        // first message is the state everybody now has; its clocks' reference is taken now, as
        // one a second old would show a counting clock late until the next.
        publishIfChanged();
        const QByteArray first = m_state().message;
        QWebSocket *client = socket.get();
        auto *server = static_cast<GuardedServer *>(m_tcp.data());
        const bool forStation = client->requestUrl().path() == QLatin1String("/station/ws");
        const std::optional<int> station = forStation && server ? server->stationOf(client) : std::nullopt;
        // A station revoked since its handshake, or one too many, is not let in.
        const std::optional<Station> paired = station && m_registry ? m_registry->station(*station) : std::nullopt;
        if (forStation && (!paired || int(m_stations.size()) >= kMaxStationConnections)) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("refused"));
            socket.release()->deleteLater();
            continue;
        }
        if (!forStation && int(m_clients.size()) >= kMaxClients) {
            socket->close(QWebSocketProtocol::CloseCodeTooMuchData,
                          QStringLiteral("too many clients"));
            socket.release()->deleteLater();
            continue;
        }
        connect(client, &QWebSocket::disconnected, this, &LiveFeed::dropClosed,
                Qt::QueuedConnection);
        GuardedSocket *tcp = server ? server->upgradedSocket(client) : nullptr;
        // Without its connection a station's commands cannot be read here: it is not kept.
        if (forStation && !tcp) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("refused"));
            socket.release()->deleteLater();
            continue;
        }
        if (forStation) {
            const int id = paired->id;
            QPointer<QTcpSocket> connection(tcp);
            tcp->receiveMessages([this, id, connection](const QByteArray &message) {
                if (connection) stationMessage(id, connection, message);
            });
        }
        if (tcp) {
            // The WebSocket passes on each bytesWritten of its connection, and nothing here
            // listens: without the relay, a write to many clients costs no signal per client.
            disconnect(tcp, &QAbstractSocket::bytesWritten, client, &QWebSocket::bytesWritten);
            tcp->serveClient();
        }
        if (forStation) {
            const int id = paired->id;
            m_stations.push_back({std::move(socket), tcp, id});
            m_registry->seen(id);
            // First who it is, then the state.
            const QJsonObject hello{{QStringLiteral("station"),
                                     QJsonObject{{QStringLiteral("name"), paired->name},
                                                 {QStringLiteral("role"), roleName(paired->role)},
                                                 {QStringLiteral("caption"), roleCaption(paired->role)}}}};
            tcp->write(websocketframe::serverFrame(websocketframe::Text,
                                                   QJsonDocument(hello).toJson(QJsonDocument::Compact)));
            tcp->write(websocketframe::serverFrame(websocketframe::Text, first));
            tcp->flush();
            emit clientsChanged(clientCount());
            continue;
        }
        m_clients.push_back({std::move(socket), tcp});
        client->sendTextMessage(QString::fromUtf8(first));
        emit clientsChanged(clientCount());
    }
}

void LiveFeed::dropClosed() {
    const size_t before = m_clients.size() + m_stations.size();
    std::erase_if(m_clients, [](const Client &c) {
        return c.socket->state() == QAbstractSocket::UnconnectedState;
    });
    std::erase_if(m_stations, [](const StationClient &c) {
        return c.socket->state() == QAbstractSocket::UnconnectedState;
    });
    if (m_clients.size() + m_stations.size() != before) emit clientsChanged(clientCount());
}

bool LiveFeed::differsFromSent(const State &state, qint64 at, std::optional<qint64> referenceDueAt) const {
    if (m_last.isEmpty() || state.steady != m_lastSteady || state.clocks.size() != m_sentClocks.size())
        return true;
    bool counting = false;
    for (qsizetype i = 0; i < state.clocks.size(); ++i) {
        const State::Clock &sent = m_sentClocks[i];
        const State::Clock &clock = state.clocks[i];
        if (clock.counting != sent.counting) return true;
        const qint64 counted = sent.counting ? sent.remainingMs - (at - m_sentAt) : sent.remainingMs;
        if (std::llabs(counted - clock.remainingMs) > (clock.counting ? kReferenceSlackMs : 0)) return true;
        counting = counting || clock.counting;
    }
    return counting && (referenceDueAt ? m_sentAt < *referenceDueAt : at - m_sentAt >= kReferenceMs);
}

void LiveFeed::publishIfChanged() {
    publish(std::nullopt);
}

void LiveFeed::publishReference(qint64 dueAt) {
    publish(dueAt);
}

void LiveFeed::publish(std::optional<qint64> referenceDueAt) {
    if (!m_server) return;
    const qint64 at = now();
    State state = m_state();
    if (state.steady.isEmpty()) state.steady = state.message;
    if (!differsFromSent(state, at, referenceDueAt)) return;
    m_lastSteady = std::move(state.steady);
    m_sentClocks = std::move(state.clocks);
    m_sentAt = at;
    send(state.message);
}

void LiveFeed::send(const QByteArray &state) {
    m_last = state;
    // The frame is made once, the same for every client (a server's frames are not masked),
    // and written whole to each connection, beside what its WebSocket writes itself (the
    // answers to pings, the closing frame).
    const QByteArray frame = websocketframe::serverFrame(websocketframe::Text, state);
    // The stations first: they are the ones waiting to see their command done.
    for (const StationClient &station : m_stations)
        if (station.tcp) writeFrame(*station.tcp, frame);
    for (const Client &client : m_clients) {
        if (client.tcp) {
            writeFrame(*client.tcp, frame);
        } else if (client.socket->state() == QAbstractSocket::ConnectedState) {
            client.socket->sendTextMessage(QString::fromUtf8(state));
            client.socket->flush();
        }
    }
}

void LiveFeed::serveStations(StationRegistry &registry) {
    m_registry = &registry;
    connect(&registry, &StationRegistry::revoked, this, &LiveFeed::closeStation);
}

std::optional<int> LiveFeed::admitStation(const QByteArray &host, const QByteArray &origin,
                                          const QByteArray &cookies) const {
    if (!m_registry || !stationaccess::hostAllowed(host, m_address) ||
        !stationaccess::originAllowed(origin, host))
        return std::nullopt;
    const std::optional<Station> station =
        m_registry->stationOfToken(stationaccess::tokenFromCookies(cookies));
    if (!station) return std::nullopt;
    return station->id;
}

QHttpServerResponse LiveFeed::pairAnswer(const QHttpServerRequest &request) {
    using Status = QHttpServerResponder::StatusCode;
    // One answer for every refusal, so that it tells nothing of why.
    const auto refused = [] {
        return json(Status::Forbidden, {{QStringLiteral("error"), tr("配对码无效")}});
    };
    const QByteArray host = field(request, "host");
    const QByteArray origin = field(request, "origin");
    // A page of another site, or of a name that only points here, pairs nothing; a client that
    // is no browser sends no Origin.
    if (!m_registry || !stationaccess::hostAllowed(host, m_address) ||
        (!origin.isEmpty() && !stationaccess::originAllowed(origin, host)))
        return refused();
    QHostAddress peer = request.remoteAddress();
    bool mapped = false;
    const QHostAddress v4(peer.toIPv4Address(&mapped));
    if (mapped) peer = v4;
    const QJsonObject body = QJsonDocument::fromJson(request.body()).object();
    const StationRegistry::Pairing pairing =
        m_registry->pair(peer.toString(), body.value(QStringLiteral("code")).toString(),
                         body.value(QStringLiteral("name")).toString());
    if (pairing.result == StationRegistry::Pairing::TooManyTries)
        return json(Status::TooManyRequests,
                    {{QStringLiteral("error"), tr("尝试次数过多，请一分钟后再试")}});
    if (pairing.result != StationRegistry::Pairing::Paired) return refused();
    QHttpServerResponse response = json(Status::Ok, {{QStringLiteral("name"), pairing.station.name},
                                                     {QStringLiteral("role"), roleName(pairing.station.role)},
                                                     {QStringLiteral("caption"), roleCaption(pairing.station.role)}});
    response.setHeader(QByteArrayLiteral("Set-Cookie"), stationaccess::setCookie(pairing.token));
    return response;
}

void LiveFeed::stationMessage(int id, QTcpSocket *tcp, const QByteArray &message) {
    const std::optional<Station> station = m_registry ? m_registry->station(id) : std::nullopt;
    if (!station) {
        closeStation(id);
        return;
    }
    m_registry->seen(id);
    const StationCommands::Source from{id, station->name};
    QByteArray reply;
    if (m_commands) {
        reply = runStationCommand(message, station->role, from, *m_commands);
    } else {
        reply = QJsonDocument(
                    QJsonObject{{QStringLiteral("reply"),
                                 QJsonObject{{QStringLiteral("ok"), false},
                                             {QStringLiteral("reason"), tr("程序暂不接受命令")}}}})
                    .toJson(QJsonDocument::Compact);
    }
    // What the command changed goes to everyone at once, then the sender hears how it went.
    publishIfChanged();
    if (tcp->state() != QAbstractSocket::ConnectedState) return;
    tcp->write(websocketframe::serverFrame(websocketframe::Text, reply));
    tcp->flush();
}

void LiveFeed::closeStation(int id) {
    for (const StationClient &station : m_stations) {
        if (station.station != id || !station.tcp) continue;
        // The closing frame, then the connection ends as soon as it has gone out.
        station.tcp->write(websocketframe::serverFrame(
            websocketframe::Close, websocketframe::closePayload(QWebSocketProtocol::CloseCodePolicyViolated)));
        station.tcp->disconnectFromHost();
    }
}
