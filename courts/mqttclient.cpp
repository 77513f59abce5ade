#include "mqttclient.h"

#include <QMetaObject>
#include <QPointer>
#include <algorithm>
#include <atomic>
#include <functional>
#include <condition_variable>
#include <mosquitto.h>
#include <mutex>
#include <thread>

struct MqttClient::Shared {
    // Guards `current` and `stopping`; the event thread publishes under it. The library's
    // callbacks never take it, so the two threads cannot wait for each other.
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    bool stopping = false;
    bool done = false;
    // The connection the event thread may publish on: set once the broker accepted it.
    mosquitto *current = nullptr;
    std::atomic<qint64> generation = 0;
    std::atomic<bool> accepted = false;
    // Where the news goes; cleared before the client goes away, so nothing is posted to it
    // afterwards.
    std::mutex postMutex;
    MqttClient *receiver = nullptr;
    Options options;

    template <typename F> void post(F &&f) {
        std::lock_guard lock(postMutex);
        if (receiver) QMetaObject::invokeMethod(receiver, std::bind(std::forward<F>(f), receiver), Qt::QueuedConnection);
    }
    void run();
    static Shared *of(void *userdata) { return static_cast<Shared *>(userdata); }
};

namespace {

void initLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}

} // namespace

void MqttClient::Shared::run() {
    int pause = kFirstRetryMs;
    const QByteArray id = options.clientId.toUtf8(), host = options.host.toUtf8(),
                     user = options.user.toUtf8(), password = options.password.toUtf8(),
                     will = options.willTopic.toUtf8(), caFile = options.caFile.toUtf8();
    for (;;) {
        {
            std::lock_guard lock(mutex);
            if (stopping) break;
        }
        mosquitto *m = mosquitto_new(id.isEmpty() ? nullptr : id.constData(), !options.keepSession || id.isEmpty(), this);
        if (!m) break;
        // The event thread publishes on it; the library guards its queues then.
        mosquitto_threaded_set(m, true);
        mosquitto_int_option(m, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
        mosquitto_int_option(m, MOSQ_OPT_TCP_NODELAY, 1);
        if (!user.isEmpty())
            mosquitto_username_pw_set(m, user.constData(), password.isEmpty() ? nullptr : password.constData());
        // Asked for, TLS is used or nothing is: never a plain connection in its place. Without
        // a CA file the system's certificates are trusted.
        int tls = MOSQ_ERR_SUCCESS;
        if (options.tls)
            tls = caFile.isEmpty() ? mosquitto_int_option(m, MOSQ_OPT_TLS_USE_OS_CERTS, 1)
                                   : mosquitto_tls_set(m, caFile.constData(), nullptr, nullptr, nullptr, nullptr);
        if (tls != MOSQ_ERR_SUCCESS) {
            const QString why = QStringLiteral("TLS: ") + QString::fromUtf8(mosquitto_strerror(tls));
            post([why](MqttClient *r) { emit r->refused(why); });
        }
        if (!will.isEmpty())
            mosquitto_will_set(m, will.constData(), int(options.willPayload.size()), options.willPayload.constData(), 1,
                               options.willRetain);
        accepted = false;
        mosquitto_connect_callback_set(m, [](mosquitto *m, void *userdata, int rc) {
            Shared *s = of(userdata);
            if (rc != 0) {
                const QString why = QString::fromUtf8(mosquitto_connack_string(rc));
                s->post([why](MqttClient *r) { emit r->refused(why); });
                mosquitto_disconnect(m);
                return;
            }
            for (const QString &topic : std::as_const(s->options.subscriptions))
                mosquitto_subscribe(m, nullptr, topic.toUtf8().constData(), 1);
            s->accepted = true;
        });
        mosquitto_publish_callback_set(m, [](mosquitto *, void *userdata, int mid) {
            Shared *s = of(userdata);
            const qint64 id = (s->generation.load() << 32) | quint32(mid);
            s->post([id](MqttClient *r) { emit r->acknowledged(id); });
        });
        mosquitto_message_callback_set(m, [](mosquitto *, void *userdata, const mosquitto_message *message) {
            const QString topic = QString::fromUtf8(message->topic);
            const QByteArray payload(static_cast<const char *>(message->payload), message->payloadlen);
            of(userdata)->post([topic, payload](MqttClient *r) { emit r->received(topic, payload); });
        });
        bool wasUp = false;
        if (tls == MOSQ_ERR_SUCCESS &&
            mosquitto_connect(m, host.constData(), options.port, options.keepAliveSeconds) == MOSQ_ERR_SUCCESS) {
            for (;;) {
                if (mosquitto_loop(m, 1000, 1) != MOSQ_ERR_SUCCESS) break;
                std::lock_guard lock(mutex);
                if (accepted && !wasUp && !stopping) {
                    // Open for publishing before anyone hears of it.
                    wasUp = true;
                    ++generation;
                    current = m;
                    post([](MqttClient *r) {
                        r->m_connected = true;
                        emit r->connectedChanged(true);
                    });
                }
                if (stopping && !wasUp) break;
            }
        }
        {
            std::lock_guard lock(mutex);
            current = nullptr;
        }
        if (wasUp) {
            post([](MqttClient *r) {
                if (!r->m_connected) return;
                r->m_connected = false;
                emit r->connectedChanged(false);
            });
            pause = kFirstRetryMs;
        }
        mosquitto_destroy(m);
        std::unique_lock lock(mutex);
        wake.wait_for(lock, std::chrono::milliseconds(pause), [this] { return stopping; });
        pause = std::min(pause * 2, kLongestRetryMs);
    }
    std::lock_guard lock(mutex);
    done = true;
    finished.notify_all();
}

MqttClient::MqttClient(QObject *parent) : QObject(parent) {
    initLibrary();
}

MqttClient::~MqttClient() {
    stop();
}

void MqttClient::start(const Options &options) {
    stop();
    m_shared = std::make_shared<Shared>();
    m_shared->options = options;
    m_shared->receiver = this;
    std::thread([shared = m_shared] { shared->run(); }).detach();
}

void MqttClient::stop() {
    if (!m_shared) return;
    std::shared_ptr<Shared> shared = std::move(m_shared);
    {
        std::lock_guard post(shared->postMutex);
        shared->receiver = nullptr;
    }
    std::unique_lock lock(shared->mutex);
    shared->stopping = true;
    if (shared->current) {
        // Wakes the connection's thread at once: the goodbye follows what was handed in.
        mosquitto_disconnect(shared->current);
        shared->current = nullptr;
    }
    shared->wake.notify_all();
    // A connection that is up says goodbye within a moment, waited for so that it goes out
    // before the program ends. Anything else (a connection still being made to a broker that
    // does not answer, a pause before the next try) ends on its own thread, which holds what
    // it uses: the event thread does not wait for it.
    if (m_connected)
        shared->finished.wait_for(lock, std::chrono::milliseconds(2000), [&] { return shared->done; });
    if (m_connected) {
        m_connected = false;
        emit connectedChanged(false);
    }
}

qint64 MqttClient::publish(const QString &topic, const QByteArray &payload, int qos, bool retain) {
    if (!m_shared) return -1;
    std::lock_guard lock(m_shared->mutex);
    if (!m_shared->current || m_shared->stopping) return -1;
    int mid = 0;
    if (mosquitto_publish(m_shared->current, &mid, topic.toUtf8().constData(), int(payload.size()),
                          payload.constData(), qos, retain) != MOSQ_ERR_SUCCESS)
        return -1;
    return (m_shared->generation.load() << 32) | quint32(mid);
}
