#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class QHttpServer;
class QWebSocket;
class QTcpServer;
class QWebSocketServer;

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

    // `state` gives the whole match as JSON at this moment.
    explicit LiveFeed(std::function<QByteArray()> state, QObject *parent = nullptr);
    ~LiveFeed() override;

    // Returns an empty string when listening, otherwise the reason.
    QString start(const QHostAddress &address, quint16 port);
    void stop();
    bool running() const;
    quint16 port() const { return m_port; }
    int clientCount() const;

    // Sends the state to every client if it changed since the last message.
    void publishIfChanged();

signals:
    void clientsChanged(int count);

private:
    void acceptWebSockets();
    void dropClosed();

    std::function<QByteArray()> m_state;
    std::unique_ptr<QWebSocketServer> m_webSockets;
    std::unique_ptr<QHttpServer> m_server;
    std::vector<std::unique_ptr<QWebSocket>> m_clients;
    QByteArray m_last;
    quint16 m_port = 0;
};
