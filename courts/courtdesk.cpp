/*
 * Gathers what the courts of one event publish and finds the events that did not arrive. Messages
 * enter through take(), which updates the court's entry in m_courts and moves its complete number
 * forward. askForMissing() compares that number with the highest one known and publishes a resend
 * request; the timer repeats the check through checkAll(). The static functions and courtsJson()
 * turn the stored entries into texts and JSON, counting running clocks and offline times on from
 * the moment passed in.
 */
#include "courtdesk.h"

#include "clocktext.h"
#include "pagetexts.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>
#include <algorithm>

CourtDesk::CourtDesk(courtsettings::Values settings, std::function<qint64()> wallClock, QObject *parent)
    : QObject(parent), m_settings(std::move(settings)), m_wallClock(std::move(wallClock)) {
    if (!m_wallClock) m_wallClock = [] { return QDateTime::currentMSecsSinceEpoch(); };
    // What is still missing is asked for again while nothing arrives.
    m_check.setInterval(kQuietMs);
    connect(&m_check, &QTimer::timeout, this, &CourtDesk::checkAll);
    m_check.start();
    connect(&m_client, &MqttClient::received, this, &CourtDesk::take);
    connect(&m_client, &MqttClient::connectedChanged, this, [this](bool up) {
        // After a reconnect, whatever came meanwhile is asked for again.
        if (up)
            for (auto &[name, court] : m_courts) court.askedAt = -1'000'000;
        emit changed();
    });
    // Without a host or a usable event name the client is never started; the desk then stays
    // unconnected and askForMissing() sends nothing.
    if (!m_settings.host.isEmpty() && courtsettings::isTopicLevel(m_settings.event)) {
        MqttClient::Options o;
        o.host = m_settings.host;
        o.port = m_settings.port;
        // An MQTT broker disconnects a client when another joins with the same id, so the random
        // part lets several desks follow one event.
        o.clientId = QStringLiteral("hooptally-desk-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        o.user = m_settings.user;
        o.password = m_settings.password;
        o.tls = m_settings.tls;
        o.caFile = m_settings.caFile;
        // The + wildcard stands for one topic level, here the court, so new courts appear without
        // being configured.
        for (const char *leaf : {"state", "events", "status"})
            o.subscriptions << courtsettings::topic(m_settings.event, QStringLiteral("+"), QString::fromLatin1(leaf));
        m_client.start(o);
    }
}

void CourtDesk::take(const QString &topic, const QByteArray &payload) {
    const QStringList levels = topic.split(u'/');
    if (levels.size() != 4 || levels[0] != QLatin1String("hooptally") || levels[1] != m_settings.event) return;
    const QString &name = levels[2];
    const QString &leaf = levels[3];
    if (leaf != QLatin1String("state") && leaf != QLatin1String("events") && leaf != QLatin1String("status")) return;
    const QJsonObject o = QJsonDocument::fromJson(payload).object();
    // Broken JSON and anything but an object end up empty here, before m_courts[name] could create
    // a court for them.
    if (o.isEmpty()) return;
    Court &court = m_courts[name];
    court.name = name;
    if (leaf == QLatin1String("status")) {
        const bool online = o.value(QLatin1String("status")).toString() == QLatin1String("online");
        // Set only when the court goes from online to offline, or when the first status heard is
        // already offline. A repeated offline message does not restart the count.
        if (!online && (court.online || !court.heard)) court.offlineSince = now();
        court.online = online;
        court.heard = true;
        // Offline messages carry no version, so the last known one is kept.
        if (online) court.version = o.value(QLatin1String("version")).toString();
    } else if (leaf == QLatin1String("state")) {
        court.state = o;
        // Events older than the court still keeps are not asked for.
        const qint64 first = qint64(o.value(QLatin1String("firstSeq")).toDouble());
        // With complete at 10 and firstSeq 41, events 11 to 40 can no longer be had; complete
        // becomes 40 and the next ask starts at 41.
        if (first > court.complete + 1) court.complete = first - 1;
        askForMissing(court, qint64(o.value(QLatin1String("lastSeq")).toDouble()));
    } else {
        const qint64 seq = qint64(o.value(QLatin1String("seq")).toDouble());
        // A missing number reads as 0 and is refused. Repeats are normal, since an answer to a
        // resend request can include events already held, and they return without emitting
        // changed().
        if (seq <= 0 || seq <= court.complete || court.events.count(seq)) return; // known already
        court.events.emplace(seq, o);
        // Starts the quiet time again, so a gap noticed on this arrival is normally asked for
        // later, from checkAll().
        court.lastEventAt = now();
        while (court.events.count(court.complete + 1)) ++court.complete;
        askForMissing(court, court.events.rbegin()->first);
    }
    emit changed();
}

// lastNamed is the highest event number known to exist for the court; nothing is missing when
// complete has reached it.
void CourtDesk::askForMissing(Court &court, qint64 lastNamed) {
    if (lastNamed <= court.complete || !m_client.connected()) return;
    const qint64 t = now();
    // One ask at a time, and none while the court's events still arrive: a court that comes
    // back sends what waited, and an answer takes a moment. Asked too soon, the same events
    // would come again and again.
    if (t - court.askedAt < kAskAgainMs || t - court.lastEventAt < kQuietMs) return;
    court.askedAt = t;
    // The ask starts at the first gap: with 1, 2 and 5 held, complete is 2 and the court is asked
    // from 3. Event 5 may come again and is then ignored by take().
    court.askedFrom = court.complete + 1;
    const QJsonObject ask{{QStringLiteral("resend_from"), double(court.askedFrom)}};
    m_client.publish(courtsettings::topic(m_settings.event, court.name, QStringLiteral("cmd")),
                     QJsonDocument(ask).toJson(QJsonDocument::Compact), 1, false);
}

// Takes the larger of the number the state names and the highest event held, because either may
// arrive first. It also repeats an ask that was lost or only partly answered.
void CourtDesk::checkAll() {
    for (auto &[name, court] : m_courts) {
        qint64 last = qint64(court.state.value(QLatin1String("lastSeq")).toDouble());
        if (!court.events.empty()) last = std::max(last, court.events.rbegin()->first);
        askForMissing(court, last);
    }
}

// A running clock is counted down from the moment it was sent: 60000 ms sent at 1000000 gives
// 57500 at 1002500. If the court's wall clock is ahead of the desk's, the negative time passed
// counts as 0, so the clock never shows more than was sent; the result does not fall below 0
// either.
qint64 CourtDesk::clockRemainingMs(const Court &court, qint64 now) {
    const QJsonObject clock = court.state.value(QLatin1String("clock")).toObject();
    const qint64 value = qint64(clock.value(QLatin1String("remainingMs")).toDouble());
    if (!clock.value(QLatin1String("running")).toBool()) return value;
    const qint64 at = qint64(clock.value(QLatin1String("at")).toDouble());
    return qMax<qint64>(0, value - qMax<qint64>(0, now - at));
}

// A stopped clock, or one sent without a value, shows the court's own text. The text of a running
// clock goes stale between messages, so it is worked out from the value instead.
QString CourtDesk::clockText(const Court &court, qint64 now) {
    const QJsonObject clock = court.state.value(QLatin1String("clock")).toObject();
    if (!clock.contains(QLatin1String("remainingMs"))) return clock.value(QLatin1String("shown")).toString();
    if (!clock.value(QLatin1String("running")).toBool()) return clock.value(QLatin1String("shown")).toString();
    return clocktext::gameText(clocktext::gameReading(clockRemainingMs(court, now)));
}

// Empty until a first status is heard. Minutes are not carried into hours: 65 seconds give 1:05
// and 3700 seconds give 61:40.
QString CourtDesk::statusText(const Court &court, qint64 now) {
    if (court.online) return tr("在线");
    if (!court.heard) return QString();
    const qint64 seconds = qMax<qint64>(0, now - court.offlineSince) / 1000;
    return tr("离线 %1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The last event is the one with the highest number, not the latest to arrive, so a resent older
// event does not replace it. Empty fields are left out.
QString CourtDesk::lastEventText(const Court &court) {
    if (court.events.empty()) return {};
    const QJsonObject e = court.events.rbegin()->second;
    QStringList parts;
    for (const char *key : {"clock", "team", "number", "player", "action"}) {
        const QString v = e.value(QLatin1String(key)).toString();
        if (!v.isEmpty()) parts << v;
    }
    return parts.join(u' ');
}

QByteArray CourtDesk::courtsJson() const {
    // One moment serves the whole answer, so the offline times of all courts agree with the "now"
    // sent along.
    const qint64 t = now();
    QJsonArray list;
    for (const auto &[name, court] : m_courts) {
        // "events" is how many are held and "complete" the number reached without a gap, so the
        // two can differ.
        QJsonObject o{{QStringLiteral("court"), name},
                      {QStringLiteral("online"), court.online},
                      {QStringLiteral("status"), statusText(court, t)},
                      {QStringLiteral("offlineSince"), court.online ? QJsonValue() : QJsonValue(double(court.offlineSince))},
                      {QStringLiteral("version"), court.version},
                      {QStringLiteral("events"), double(court.events.size())},
                      {QStringLiteral("complete"), double(court.complete)},
                      {QStringLiteral("lastEvent"), court.events.empty() ? QJsonValue() : QJsonValue(court.events.rbegin()->second)},
                      {QStringLiteral("lastEventText"), lastEventText(court)},
                      {QStringLiteral("state"), court.state}};
        list.append(o);
    }
    return QJsonDocument(
               QJsonObject{{QStringLiteral("event"), m_settings.event},
                           {QStringLiteral("lang"), QString::fromUtf8(pagetexts::language())},
                           {QStringLiteral("now"), double(t)},
                           {QStringLiteral("courts"), list}})
        .toJson(QJsonDocument::Compact);
}
