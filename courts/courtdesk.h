#pragma once

#include "courtsettings.h"
#include "mqttclient.h"

#include <QJsonObject>
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>

// The results desk's view of every court of an event: it follows each court's state, status
// and events on the broker, keeps the events by their numbers, and asks a court to send again
// what it missed (a gap in the numbers, or numbers its state names that never came).
class CourtDesk : public QObject {
    Q_OBJECT
public:
    struct Court {
        QString name;
        QJsonObject state;
        bool online = false;
        bool heard = false; // a status was received
        QString version;
        qint64 offlineSince = 0; // ms since the epoch, when it was seen to go
        std::map<qint64, QJsonObject> events;
        qint64 complete = 0; // every event up to this number is here
        qint64 askedAt = -1'000'000;
        qint64 askedFrom = 0;
        qint64 lastEventAt = -1'000'000;
    };
    // A court is asked again after this long, and only once its events have stopped coming
    // for a while.
    static constexpr int kAskAgainMs = 2000;
    static constexpr int kQuietMs = 500;

    // `wallClock` gives ms since the epoch (tests set it).
    explicit CourtDesk(courtsettings::Values settings, std::function<qint64()> wallClock = {},
                       QObject *parent = nullptr);

    const courtsettings::Values &settings() const { return m_settings; }
    bool connected() const { return m_client.connected(); }
    const std::map<QString, Court> &courts() const { return m_courts; }

    // A court's game clock at this moment, counted from the value it sent.
    static qint64 clockRemainingMs(const Court &court, qint64 now);
    static QString clockText(const Court &court, qint64 now);
    // "离线 1:05" (the time since), or "在线".
    static QString statusText(const Court &court, qint64 now);
    static QString lastEventText(const Court &court);

    // Every court as JSON (the desk's /courts.json), by name.
    QByteArray courtsJson() const;
    qint64 now() const { return m_wallClock(); }

    // Takes one message as the broker delivered it.
    void take(const QString &topic, const QByteArray &payload);

signals:
    void changed();

private:
    void askForMissing(Court &court, qint64 lastNamed);
    void checkAll();

    courtsettings::Values m_settings;
    std::function<qint64()> m_wallClock;
    MqttClient m_client;
    std::map<QString, Court> m_courts;
    QTimer m_check;
};
