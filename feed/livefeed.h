#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QHttpServer;
class QWebSocket;
class QTcpServer;
class QTcpSocket;
class QWebSocketServer;
class TimeSource;

// The live feed: an HTTP server with fixed paths only (/state.json, /overlay, /board and the
// WebSocket /live), serving the match as JSON and the two pages the program carries. It only
// reads: nothing a client sends can change the match, and no file is served from disk. Clients
// are limited in number; one that does not read what it is sent is dropped.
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

    // `state` gives the whole match as JSON at this moment; `time` gives the clock and timers of
    // the connections' deadlines.
    LiveFeed(std::function<QByteArray()> state, TimeSource &time, QObject *parent = nullptr);
    ~LiveFeed() override;

    // Returns an empty string when listening, otherwise the reason; startError() then tells
    // what kind of reason it is (AddressInUseError for a port that is taken).
    QString start(const QHostAddress &address, quint16 port);
    QAbstractSocket::SocketError startError() const { return m_startError; }
    void stop();
    bool running() const;
    quint16 port() const { return m_port; }
    int clientCount() const;
    // Open TCP connections of every kind, and those turned away at the bound: refused, or
    // closed to make room for a new one.
    int connectionCount() const;
    int refusedCount() const;

    // A page made by the program at each request (an HTML text unless another type is given),
    // served from the next start.
    void addPage(const QString &path, std::function<QByteArray()> page,
                 const QByteArray &type = QByteArrayLiteral("text/html; charset=utf-8"));

    // Sends the state to every client if it changed since the last message.
    void publishIfChanged();

signals:
    void clientsChanged(int count);

private:
    void acceptWebSockets();
    void dropClosed();

    std::function<QByteArray()> m_state;
    TimeSource &m_time;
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
    QByteArray m_last;
    quint16 m_port = 0;
    QAbstractSocket::SocketError m_startError = QAbstractSocket::UnknownSocketError;
};
