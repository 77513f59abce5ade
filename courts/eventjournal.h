#pragma once

#include <QByteArray>
#include <QStringList>
#include <deque>
#include <vector>

// The court's own log of the events it publishes, kept in config/courts.log so that what the
// broker has not acknowledged survives a restart of the program, and so that a subscriber that
// missed events can have them again. Each event has a sequence number that never repeats: the
// next number is kept in the file, even once old events have been dropped.
class EventJournal {
public:
    struct Event {
        qint64 seq = 0;
        QByteArray json; // the message as published (UTF-8 JSON, its number in it)
        bool acknowledged = false;
    };
    // Acknowledged events beyond this many are dropped, the oldest first; those the broker has
    // not acknowledged are always kept.
    static constexpr int kKeptEvents = 2000;

    // Hands out the next number.
    qint64 take() { return m_next++; }
    void add(qint64 seq, const QByteArray &json);
    // Returns whether the event was waiting.
    bool acknowledge(qint64 seq);

    qint64 nextSeq() const { return m_next; }
    // The oldest number still kept (the next one when none is).
    qint64 firstSeq() const { return m_events.empty() ? m_next : m_events.front().seq; }
    int waiting() const { return m_waiting; }
    const std::deque<Event> &events() const { return m_events; }

    // The file's content (GB18030, CR LF): "next=N", then one "seq|acknowledged|json" per event.
    static QByteArray bytes(qint64 next, const std::vector<Event> &events);
    QByteArray bytes() const;
    std::vector<Event> snapshot() const { return {m_events.begin(), m_events.end()}; }
    // Lines that cannot be read are passed over.
    static EventJournal parse(const QByteArray &bytes);

private:
    void trim();

    std::deque<Event> m_events; // by number
    qint64 m_next = 1;
    int m_waiting = 0;
};
