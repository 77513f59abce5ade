#include "courtlink.h"

#include "codepage.h"
#include "savefile.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <algorithm>
#include <cstdlib>

namespace {

QByteArray compact(const QJsonObject &o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// The state without the shown texts of clocks that run: those change by themselves, and
// subscribers count them from the values sent.
QJsonObject withoutRunningTexts(QJsonObject state) {
    for (const char *name : {"clock", "shotClock"}) {
        const QString key = QString::fromLatin1(name);
        QJsonObject clock = state.value(key).toObject();
        if (clock.value(QLatin1String("running")).toBool()) {
            clock.remove(QLatin1String("shown"));
            state.insert(key, clock);
        }
    }
    return state;
}

QByteArray statusMessage(const QString &status, const QString &version) {
    QJsonObject o{{QStringLiteral("status"), status}};
    if (!version.isEmpty()) o.insert(QStringLiteral("version"), version);
    return compact(o);
}

} // namespace

CourtLink::CourtLink(ProgramFolder folder, BackgroundSaver &saver, TimeSource &time, Inputs inputs,
                     QString version, QObject *parent)
    : QObject(parent), m_folder(std::move(folder)), m_saver(saver), m_time(time),
      m_inputs(std::move(inputs)), m_version(std::move(version)) {
    // The wall clock as it stood at the start, carried on by the program's own clock: the
    // values sent keep step with the clocks they describe.
    if (!m_inputs.wallClock)
        m_inputs.wallClock = [&time, base = QDateTime::currentMSecsSinceEpoch() - time.clock().nowMs()] {
            return base + time.clock().nowMs();
        };
    QFile file(m_folder.path(courtsettings::kFile));
    if (file.open(QIODevice::ReadOnly)) m_settings = courtsettings::parse(codepage::decodeLines(file.readAll()));
    QFile journal(m_folder.path(kJournalFile));
    if (journal.open(QIODevice::ReadOnly)) m_journal = EventJournal::parse(journal.readAll());
    m_onDisk = m_journal.nextSeq() - 1;
    // An event goes out once it is on disk, so that no number anyone has seen can be handed out
    // again after the program was killed. A disk that cannot be written holds nothing back.
    connect(&m_saver, &BackgroundSaver::finished, this, [this](const QString &key, const BackgroundSaver::Outcome &outcome) {
        if (key != kJournalSaverKey) return;
        m_onDisk = std::max(m_onDisk, outcome.note.toLongLong());
        sendWaiting();
    });
    m_stateTimer = time.createTimer(this, kStateIntervalMs, true);
    connect(m_stateTimer, &Timer::timeout, this, &CourtLink::publishState);
    connect(&m_client, &MqttClient::connectedChanged, this, &CourtLink::onConnected);
    connect(&m_client, &MqttClient::acknowledged, this, &CourtLink::onAcknowledged);
    connect(&m_client, &MqttClient::received, this, &CourtLink::onReceived);
    connect(&m_client, &MqttClient::refused, this, [this](const QString &why) {
        m_problem = why;
        emit statusChanged();
    });
    start();
}

CourtLink::~CourtLink() {
    if (m_client.connected()) m_client.publish(topic(QStringLiteral("status")), statusMessage(QStringLiteral("offline"), {}), 1, true);
    m_client.stop();
}

QString CourtLink::topic(const QString &leaf) const {
    return courtsettings::topic(m_settings.event, m_settings.court, leaf);
}

void CourtLink::start() {
    m_client.stop();
    m_inFlight.clear();
    m_problem.clear();
    if (!active()) {
        emit statusChanged();
        return;
    }
    MqttClient::Options o;
    o.host = m_settings.host;
    o.port = m_settings.port;
    o.clientId = QStringLiteral("hooptally-%1-%2").arg(m_settings.event, m_settings.court);
    o.user = m_settings.user;
    o.password = m_settings.password;
    o.tls = m_settings.tls;
    o.caFile = m_settings.caFile;
    o.willTopic = topic(QStringLiteral("status"));
    o.willPayload = statusMessage(QStringLiteral("offline"), {});
    o.willRetain = true;
    o.subscriptions = {topic(QStringLiteral("cmd"))};
    m_client.start(o);
    emit statusChanged();
}

void CourtLink::applySettings(const courtsettings::Values &values) {
    if (m_client.connected()) m_client.publish(topic(QStringLiteral("status")), statusMessage(QStringLiteral("offline"), {}), 1, true);
    m_settings = values;
    const QString path = m_folder.path(courtsettings::kFile);
    const QByteArray bytes = codepage::encodeLines(courtsettings::lines(values));
    m_saver.submit(courtsettings::kSaverKey, [path, bytes] {
        return BackgroundSaver::Outcome{saveFileAtomically(path, bytes), {}};
    });
    m_forceState = true;
    start();
}

QString CourtLink::statusText() const {
    if (!active()) return tr("赛场网络：未设置");
    if (connected()) return tr("赛场网络：已连接");
    return tr("赛场网络：未连接，%1 条待发").arg(waiting());
}

void CourtLink::noteChange() {
    if (!active() || m_stateTimer->isEnabled()) return;
    // At most one message a tenth of a second; the first change after a quiet spell goes out
    // at the next turn.
    const qint64 since = m_time.clock().nowMs() - m_lastStateMs;
    m_stateTimer->start(int(qBound(qint64(0), qint64(kStateIntervalMs) - since, qint64(kStateIntervalMs))));
}

QJsonObject CourtLink::stateMessage() const {
    QJsonObject state = QJsonDocument::fromJson(m_inputs.state ? m_inputs.state() : QByteArray()).object();
    const qint64 now = m_inputs.wallClock();
    auto addValue = [&](const char *name, const std::function<qint64()> &remaining) {
        const QString key = QString::fromLatin1(name);
        QJsonObject clock = state.value(key).toObject();
        if (remaining) clock.insert(QStringLiteral("remainingMs"), double(remaining()));
        clock.insert(QStringLiteral("at"), double(now));
        state.insert(key, clock);
    };
    addValue("clock", m_inputs.clockRemainingMs);
    addValue("shotClock", m_inputs.shotRemainingMs);
    state.insert(QStringLiteral("event"), m_settings.event);
    state.insert(QStringLiteral("court"), m_settings.court);
    state.insert(QStringLiteral("lastSeq"), double(m_onDisk));
    state.insert(QStringLiteral("firstSeq"), double(m_journal.firstSeq()));
    return state;
}

void CourtLink::publishState() {
    if (!m_client.connected()) return;
    const QJsonObject message = stateMessage();
    QJsonObject compared = withoutRunningTexts(message);
    // The moments and values are compared apart: only a drift from what was sent counts.
    const qint64 now = m_inputs.wallClock();
    const qint64 clockMs = qint64(message[QLatin1String("clock")][QLatin1String("remainingMs")].toDouble());
    const qint64 shotMs = qint64(message[QLatin1String("shotClock")][QLatin1String("remainingMs")].toDouble());
    for (const char *name : {"clock", "shotClock"}) {
        QJsonObject clock = compared.value(QLatin1String(name)).toObject();
        clock.remove(QLatin1String("at"));
        clock.remove(QLatin1String("remainingMs"));
        compared.insert(QLatin1String(name), clock);
    }
    auto drifted = [&](const char *name, qint64 sent, qint64 value) {
        const bool running = message[QLatin1String(name)][QLatin1String("running")].toBool();
        const qint64 expected = running ? sent - (now - m_sentAt) : sent;
        return std::llabs(expected - value) > (running ? kClockDriftMs : 0);
    };
    if (!m_forceState && compared == m_sentState && !drifted("clock", m_sentClockMs, clockMs) &&
        !drifted("shotClock", m_sentShotMs, shotMs))
        return;
    if (m_client.publish(topic(QStringLiteral("state")), compact(message), 1, true) < 0) return;
    m_forceState = false;
    m_sentState = compared;
    m_sentClockMs = clockMs;
    m_sentShotMs = shotMs;
    m_sentAt = now;
    m_lastStateMs = m_time.clock().nowMs();
    ++m_statesSent;
}

void CourtLink::addLogLine(const QString &logFile, const MatchLog::Entry &line) {
    if (!active()) return;
    const qint64 seq = m_journal.take();
    QJsonObject o{{QStringLiteral("seq"), double(seq)},
                  {QStringLiteral("time"), line.wallClock.toString(Qt::ISODate)},
                  {QStringLiteral("period"), line.period},
                  {QStringLiteral("clock"), line.clock},
                  {QStringLiteral("side"), line.side},
                  {QStringLiteral("team"), line.team},
                  {QStringLiteral("number"), line.number},
                  {QStringLiteral("player"), line.player},
                  {QStringLiteral("action"), line.action},
                  {QStringLiteral("totalA"), line.totalA},
                  {QStringLiteral("totalB"), line.totalB},
                  {QStringLiteral("log"), logFile}};
    m_journal.add(seq, compact(o));
    saveJournal();
    emit statusChanged();
}

void CourtLink::sendWaiting() {
    if (!m_client.connected()) return;
    const qint64 before = m_sentUpTo;
    // In order, each once per connection, and none before it is on disk.
    for (const EventJournal::Event &e : m_journal.events()) {
        if (e.seq <= m_sentUpTo || e.seq > m_onDisk) continue;
        if (!e.acknowledged) {
            const qint64 id = m_client.publish(topic(QStringLiteral("events")), e.json, 1, false);
            if (id < 0) break;
            m_inFlight.insert(id, e.seq);
        }
        m_sentUpTo = e.seq;
    }
    // The state names the last number, so a subscriber sees a gap even without a later event.
    if (m_sentUpTo != before) {
        m_forceState = true;
        noteChange();
    }
}

void CourtLink::onConnected(bool up) {
    m_inFlight.clear();
    m_sentUpTo = 0;
    if (up) {
        m_problem.clear();
        m_client.publish(topic(QStringLiteral("status")), statusMessage(QStringLiteral("online"), m_version), 1, true);
        // What the broker has not acknowledged goes again, in order, before anything new.
        sendWaiting();
        m_forceState = true;
        publishState();
    }
    emit statusChanged();
}

void CourtLink::onAcknowledged(qint64 id) {
    const auto it = m_inFlight.find(id);
    if (it == m_inFlight.end()) return;
    const qint64 seq = it.value();
    m_inFlight.erase(it);
    if (m_journal.acknowledge(seq)) {
        saveJournal();
        emit statusChanged();
    }
}

void CourtLink::onReceived(const QString &topic, const QByteArray &payload) {
    if (topic != this->topic(QStringLiteral("cmd"))) return;
    const QJsonValue from = QJsonDocument::fromJson(payload).object().value(QLatin1String("resend_from"));
    if (!from.isDouble()) return;
    const qint64 first = qint64(from.toDouble());
    // Answered from the court's own log; unacknowledged events are on their way already.
    // At most a batch per ask: a subscriber asks again for the rest once it has these.
    int sent = 0;
    for (const EventJournal::Event &e : m_journal.events()) {
        if (sent >= kResendBatch) break;
        if (e.seq >= first && e.acknowledged && e.seq <= m_onDisk) {
            m_client.publish(this->topic(QStringLiteral("events")), e.json, 1, false);
            ++sent;
        }
    }
}

void CourtLink::saveJournal() {
    const QString path = m_folder.path(kJournalFile);
    const qint64 next = m_journal.nextSeq();
    // The copy shares the events' bytes; they are encoded and written on the saver's thread. The
    // note names the last event the file now holds.
    m_saver.submit(kJournalSaverKey, [path, next, events = m_journal.snapshot()] {
        return BackgroundSaver::Outcome{saveFileAtomically(path, EventJournal::bytes(next, events)), QString::number(next - 1)};
    });
}
