#pragma once

#include "backgroundsaver.h"
#include "courtsettings.h"
#include "eventjournal.h"
#include "matchlog.h"
#include "mqttclient.h"
#include "programfolder.h"
#include "timesource.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <functional>

// The court's link to the tournament's broker (config/courts.db): the match's state, retained,
// at most ten times a second and only when it changed (a running clock is sent with its value
// and the moment of that value, so that subscribers count it down themselves); each line of
// the match log as a numbered event, sent once it is on disk, kept there until the broker has
// acknowledged it and sent again after every reconnect; "online" and, as the last will, "offline". The game never
// waits for it: without a broker the court plays on and the events wait.
class CourtLink : public QObject {
    Q_OBJECT
public:
    struct Inputs {
        std::function<QByteArray()> state; // the match as JSON, as the live feed serves it
        std::function<qint64()> clockRemainingMs;
        std::function<qint64()> shotRemainingMs;
        // The wall clock (ms since the epoch) subscribers count the clocks against.
        std::function<qint64()> wallClock;
    };
    static constexpr int kStateIntervalMs = 100;
    // Events sent again for one ask on "cmd", at most.
    static constexpr int kResendBatch = 200;
    // A running clock whose value drifts this far from what subscribers count is sent again
    // (the time was set while it ran).
    static constexpr int kClockDriftMs = 250;
    static inline const QString kJournalFile = QStringLiteral("config/courts.log");
    static inline const QString kJournalSaverKey = QStringLiteral("courts-log");

    CourtLink(ProgramFolder folder, BackgroundSaver &saver, TimeSource &time, Inputs inputs,
              QString version, QObject *parent = nullptr);
    // Says "offline" and goes.
    ~CourtLink() override;

    const courtsettings::Values &settings() const { return m_settings; }
    // New settings, kept in the file; the link starts again with them.
    void applySettings(const courtsettings::Values &values);

    // Something the state shows may have changed.
    void noteChange();
    // One line of the match log, as written to its file.
    void addLogLine(const QString &logFile, const MatchLog::Entry &line);

    bool active() const { return m_settings.usable(); }
    bool connected() const { return m_client.connected(); }
    int waiting() const { return m_journal.waiting(); }
    const EventJournal &journal() const { return m_journal; }
    // Why the broker turned the link down, until it takes it.
    QString problem() const { return m_problem; }
    // "赛场网络：已连接", or the events still to send.
    QString statusText() const;
    bool statusIsBad() const { return active() && !connected(); }
    QString topic(const QString &leaf) const;

    // The state as it would be published now.
    QJsonObject stateMessage() const;
    // How many state messages were handed to the broker.
    int statesSent() const { return m_statesSent; }

signals:
    void statusChanged();

private:
    void start();
    void publishState();
    void sendWaiting();
    void onConnected(bool up);
    void onAcknowledged(qint64 id);
    void onReceived(const QString &topic, const QByteArray &payload);
    void saveJournal();

    ProgramFolder m_folder;
    BackgroundSaver &m_saver;
    TimeSource &m_time;
    Inputs m_inputs;
    QString m_version;
    courtsettings::Values m_settings;
    EventJournal m_journal;
    MqttClient m_client;
    Timer *m_stateTimer = nullptr;
    qint64 m_lastStateMs = -1'000'000;
    // What was last published, without what a running clock changes by itself.
    QJsonObject m_sentState;
    qint64 m_sentClockMs = 0, m_sentShotMs = 0, m_sentAt = 0;
    bool m_forceState = true;
    QHash<qint64, qint64> m_inFlight; // message id to event number
    qint64 m_onDisk = 0;   // every event up to this number is in the file
    qint64 m_sentUpTo = 0; // every event up to this number went out on this connection
    QString m_problem;
    int m_statesSent = 0;
};
