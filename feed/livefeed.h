#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;
class StationCommands;
class StationRegistry;
class QWebSocket;
class QTcpServer;
class QTcpSocket;
class QWebSocketServer;
class TimeSource;

// The live feed: an HTTP server with fixed paths only (/state.json, /overlay, /board and the
// WebSocket /live), serving the match as JSON and the two pages the program carries. These only
// read: nothing their clients send can change the match, and no file is served from disk.
// Clients are limited in number; one that does not read what it is sent is dropped.
//
// With stations served, paired devices also send commands: /pair exchanges a pairing code for a
// token in a cookie, /station is their page and /station/ws their WebSocket, let in only with a
// token that is still paired, from a page of this host, under a Host that is no borrowed name.
// Stations get the same state as /live, at the same moment.
class LiveFeed : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxClients = 64;
    // A client holding more unsent bytes than this is dropped.
    static constexpr qint64 kMaxPendingBytes = 1 << 20;
    // A request larger than this closes its connection.
    static constexpr qint64 kMaxRequestBytes = 16 * 1024;
    // A connection that waits this long for the first byte of a request (after its accept or
    // after an answer), or this long since that first byte for its answer, is closed.
    static constexpr int kIdleMs = 10000;
    // Open connections of every kind are at most this many.
    static constexpr int kMaxConnections = 256;
    // A message from a WebSocket client longer than this closes its connection.
    static constexpr int kMaxClientMessageBytes = 1024;
    // Station connections open at once, of every station together.
    static constexpr int kMaxStationConnections = 16;

    // A running clock's reference is sent again at least this often, so that a page that
    // missed a message or whose own clock drifts is put right within this time.
    static constexpr qint64 kReferenceMs = 1000;
    // A counting clock whose time left differs from its last reference by more than this
    // (set, corrected, reset while it runs) is sent at once.
    static constexpr qint64 kReferenceSlackMs = 5;

    // What the feed sends at a moment: the whole match as JSON, and what tells whether it
    // changed. A counting clock's figures change by themselves: the pages count them down from
    // the clock's time left at the message's moment, so `steady` leaves out whatever a
    // counting clock changes (its shown text, its time left, the moment), and the clocks'
    // times left are compared with what the last message lets a page count.
    struct State {
        struct Clock {
            qint64 remainingMs = 0;
            bool counting = false;
        };
        QByteArray message;
        QByteArray steady;
        QList<Clock> clocks;
    };

    // `state` gives the state at this moment (its clocks' moment being now()); `time` gives
    // the clock and timers of the connections' deadlines.
    LiveFeed(std::function<State()> state, TimeSource &time, QObject *parent = nullptr);
    // A feed whose message has no clocks of its own to count: it is sent when it changes.
    LiveFeed(const std::function<QByteArray()> &message, TimeSource &time, QObject *parent = nullptr)
        : LiveFeed([message] { return State{message(), {}, {}}; }, time, parent) {}
    ~LiveFeed() override;

    // Returns an empty string when listening, otherwise the reason; startError() then tells
    // what kind of reason it is (AddressInUseError for a port that is taken).
    QString start(const QHostAddress &address, quint16 port);
    QAbstractSocket::SocketError startError() const { return m_startError; }
    void stop();
    bool running() const;
    quint16 port() const { return m_port; }
    // WebSocket clients, stations among them.
    int clientCount() const;
    int stationConnectionCount() const { return int(m_stations.size()); }
    // What the WebSocket clients' connections have not taken yet, in bytes: it is held here
    // and goes out in order once they take more.
    qint64 unsentBytes() const;
    // Open TCP connections of every kind, and those turned away at the bound: refused, or
    // closed to make room for a new one.
    int connectionCount() const;
    int refusedCount() const;

    // A page made by the program at each request (an HTML text unless another type is given),
    // served from the next start.
    void addPage(const QString &path, std::function<QByteArray()> page,
                 const QByteArray &type = QByteArrayLiteral("text/html; charset=utf-8"));

    // Sends the state to every client if it changed since the last message, or if a clock
    // counts and its last reference is a second old.
    void publishIfChanged();
    // The same, and a counting clock's reference again unless one went since `dueAt` (the
    // feed's time): called once a second, so that a page never goes longer without one.
    void publishReference(qint64 dueAt);

    // The feed's time, which the messages' clocks are given in: milliseconds since the epoch
    // on the wall clock as it stood when the feed was made, carried on by the monotonic clock,
    // so that it never jumps with a change of the system's time.
    qint64 now() const;

    // Serves the stations of `registry` from the next start; their commands go to `commands`
    // (none yet: each is refused).
    void serveStations(StationRegistry &registry);
    void setStationCommands(StationCommands *commands) { m_commands = commands; }

signals:
    void clientsChanged(int count);

private:
    void acceptWebSockets();
    void dropClosed();
    // The station a WebSocket handshake to /station/ws may open for, or none.
    std::optional<int> admitStation(const QByteArray &host, const QByteArray &origin,
                                    const QByteArray &cookies) const;
    QHttpServerResponse pairAnswer(const QHttpServerRequest &request);
    void stationMessage(int station, QTcpSocket *tcp, const QByteArray &message);
    void closeStation(int station);

    // Whether `state` holds anything a page could not have counted from the last message.
    // `referenceDueAt`: the moment since which a counting clock's reference is due; without
    // it, a second after the last.
    bool differsFromSent(const State &state, qint64 at, std::optional<qint64> referenceDueAt) const;
    void publish(std::optional<qint64> referenceDueAt);
    void send(const QByteArray &message);

    std::function<State()> m_state;
    TimeSource &m_time;
    qint64 m_wallBase = 0;
    std::unique_ptr<QWebSocketServer> m_webSockets;
    std::unique_ptr<QHttpServer> m_server;
    struct Page {
        QString path;
        std::function<QByteArray()> make;
        QByteArray type;
    };
    QList<Page> m_pages;
    struct Client {
        std::unique_ptr<QWebSocket> socket;
        // Its connection, where the feed writes the state's frames; null if not found.
        QPointer<QTcpSocket> tcp;
    };
    QPointer<QTcpServer> m_tcp; // the connections' server, held by the HTTP server
    std::vector<Client> m_clients;
    struct StationClient {
        std::unique_ptr<QWebSocket> socket;
        QPointer<QTcpSocket> tcp;
        int station = 0;
    };
    std::vector<StationClient> m_stations;
    QPointer<StationRegistry> m_registry;
    StationCommands *m_commands = nullptr;
    QString m_address; // as listened on, for the stations' Host check
    QByteArray m_last;        // the last message sent
    QByteArray m_lastSteady;  // and what it was compared by
    QList<State::Clock> m_sentClocks;
    qint64 m_sentAt = 0;      // the feed's time of the last message
    quint16 m_port = 0;
    QAbstractSocket::SocketError m_startError = QAbstractSocket::UnknownSocketError;
};
