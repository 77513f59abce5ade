/*
 * Keeps published events in number order with a count of those still unacknowledged, and turns
 * them into the file's bytes and back. add, acknowledge and parse all end in trim, which bounds
 * the list without losing a waiting event.
 */
#include "eventjournal.h"

#include "codepage.h"

#include <algorithm>

void EventJournal::add(qint64 seq, const QByteArray &json) {
    m_next = std::max(m_next, seq + 1);
    m_events.push_back({seq, json, false});
    ++m_waiting;
    trim();
}

bool EventJournal::acknowledge(qint64 seq) {
    // The binary search relies on ascending numbers, so add must be called in the order the
    // numbers were taken.
    const auto it = std::lower_bound(m_events.begin(), m_events.end(), seq,
                                     [](const Event &e, qint64 s) { return e.seq < s; });
    if (it == m_events.end() || it->seq != seq || it->acknowledged) return false;
    it->acknowledged = true;
    --m_waiting;
    trim();
    return true;
}

void EventJournal::trim() {
    // The oldest acknowledged events go; one still waiting stays wherever it stands.
    auto it = m_events.begin();
    // The second condition guarantees that an acknowledged event lies ahead, so the inner loop
    // stops before the end. With 2003 events, 2001 of them waiting, two go and 2001 stay.
    while (int(m_events.size()) > kKeptEvents && int(m_events.size()) > m_waiting) {
        while (!it->acknowledged) ++it;
        it = m_events.erase(it);
    }
}

QByteArray EventJournal::bytes(qint64 next, const std::vector<Event> &events) {
    QStringList lines;
    lines.reserve(qsizetype(events.size()) + 1);
    lines << QStringLiteral("next=%1").arg(next);
    for (const Event &e : events)
        lines << QStringLiteral("%1|%2|").arg(e.seq).arg(e.acknowledged ? 1 : 0) + QString::fromUtf8(e.json);
    return codepage::encodeLines(lines);
}

QByteArray EventJournal::bytes() const {
    return bytes(m_next, snapshot());
}

EventJournal EventJournal::parse(const QByteArray &bytes) {
    EventJournal j;
    for (const QString &line : codepage::decodeLines(bytes)) {
        bool ok = false;
        if (line.startsWith(QLatin1String("next="))) {
            const qint64 next = line.mid(5).toLongLong(&ok);
            // The larger value wins: next=50 after event 41 stays 50, so dropped numbers are not
            // handed out again.
            if (ok && next > 0) j.m_next = std::max(j.m_next, next);
            continue;
        }
        const qsizetype bar = line.indexOf(u'|');
        if (bar <= 0 || line.size() < bar + 3 || line.at(bar + 2) != u'|') continue;
        const qint64 seq = line.left(bar).toLongLong(&ok);
        // In order, each number once.
        if (!ok || seq <= 0 || (!j.m_events.empty() && seq <= j.m_events.back().seq)) continue;
        // Anything but '1' counts as waiting. The JSON starts after the second bar and may contain
        // bars itself.
        const bool acknowledged = line.at(bar + 1) == u'1';
        j.m_events.push_back({seq, line.mid(bar + 3).toUtf8(), acknowledged});
        j.m_next = std::max(j.m_next, seq + 1);
        if (!acknowledged) ++j.m_waiting;
    }
    j.trim();
    return j;
}
