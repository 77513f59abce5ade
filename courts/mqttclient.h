#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

// One client of an MQTT broker, on a thread of its own (libmosquitto): name lookup, connecting,
// reading and writing happen there, so the event thread never waits for the network. A
// connection that drops, or never comes, is tried again after a pause that doubles from one
// second up to ten. Unless asked to keep its session, each connection is a new one: what the
// broker did not acknowledge before a drop is the owner's to send again (it hears of every
// acknowledgement).
class MqttClient : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString host;
        quint16 port = 1883;
        QString clientId;
        QString user, password;
        bool tls = false;
        QString caFile;
        // Sent by the broker when the connection ends without a goodbye.
        QString willTopic;
        QByteArray willPayload;
        bool willRetain = false;
        // Subscribed with QoS 1 on every connection.
        QStringList subscriptions;
        int keepAliveSeconds = 5;
        // A session the broker keeps while the client is away (it holds QoS 1 messages for
        // it); needs a client id.
        bool keepSession = false;
    };
    static constexpr int kFirstRetryMs = 1000;
    static constexpr int kLongestRetryMs = 10000;

    explicit MqttClient(QObject *parent = nullptr);
    // Stops, waiting a moment for a goodbye to go out.
    ~MqttClient() override;

    void start(const Options &options);
    // Ends the connection with a goodbye (after what was handed in before) and the thread.
    void stop();
    bool connected() const { return m_connected; }

    // Hands a message to the connection. Returns its id, which `acknowledged` names once the
    // broker has it (QoS 1) or it has been written (QoS 0), or -1 while not connected.
    qint64 publish(const QString &topic, const QByteArray &payload, int qos, bool retain);

signals:
    void connectedChanged(bool connected);
    // The broker turned the connection down (a wrong password, a client not allowed).
    void refused(const QString &why);
    void acknowledged(qint64 id);
    void received(const QString &topic, const QByteArray &payload);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    bool m_connected = false;
};
