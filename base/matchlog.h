#pragma once

#include "backgroundsaver.h"
#include "programfolder.h"

#include <QDate>
#include <QDateTime>
#include <QMutex>
#include <QSet>
#include <QString>
#include <atomic>
#include <deque>
#include <functional>

// The play-by-play log of a match: one CSV line for every operator action, undo and redo, and
// for every period's start and end, in data/ under the report's name with ".csv". The file is
// UTF-8 with a byte-order mark, so that spreadsheets on Chinese systems read it as it is.
//
// A match keeps one log from its first line to the next match reset: the file keeps the name
// it got at its first line, whatever the team names become, and its two total columns follow
// the teams, the first always being the team that was side A at the first line. Which file and
// which way round the teams now stand is kept in config/log.db, so a restarted program goes on
// in the same file.
//
// Lines are written and flushed to the device on the saver's thread, in order. A line that
// cannot be written (data/ unwritable, the file held open by a spreadsheet) is kept and written
// before the next one, at the next chance.
class MatchLog {
public:
    struct Entry {
        QDateTime wallClock;
        QString period; // "[第一节]" …
        QString clock;  // the game clock as shown
        QString side;   // "A", "B" or empty
        QString team;
        QString number; // shirt number of the player involved, if any
        QString player;
        QString action;             // "+2", "犯规", "暂停", "撤销 +3" …
        int totalA = 0, totalB = 0; // the totals of side A and side B as they stand now
        // Who did it: the console (consoleSource()) or a station's name. The last column,
        // after those older versions wrote.
        QString source = consoleSource();
    };

    // The log of the match in progress: its file (relative to the program folder, empty until
    // its first line) and whether the ends are switched against the first line.
    struct State {
        QString file;
        bool swapped = false;
        bool operator==(const State &) const = default;
    };

    // Reads the state kept in config/log.db; a file it names that the log cannot take is
    // ignored (ignoredStoredName()), and the next line begins a new log. Without a saver,
    // lines are written at once on the calling thread (tests of the file format).
    MatchLog(ProgramFolder folder, BackgroundSaver *saver);
    // Waits for the saver: its jobs write through this log.
    ~MatchLog();
    MatchLog(const MatchLog &) = delete;
    MatchLog &operator=(const MatchLog &) = delete;

    const State &state() const { return m_state; }
    // config/log.db named a file that is no plain CSV file in data/ (or not a file at all).
    bool ignoredStoredName() const { return m_ignoredStoredName; }
    // Sets the state (an undo brings an earlier log back) and keeps it.
    void setState(const State &state);
    // The ends were switched: the total columns keep to their teams.
    void endsSwitched();
    // A match reset: the next line begins a new log.
    void startNew();

    // Adds one line; the first line of a log chooses its file from the team names and day.
    void add(const QString &teamNameA, const QString &teamNameB, const Entry &entry);
    // Told of each line as it is written (totals in the log's order), with its file.
    std::function<void(const QString &file, const Entry &line)> onLine;

    // Writes every line still waiting, in order. Returns an empty string when all are on disk,
    // otherwise the file and the reason; the lines that failed stay waiting. Runs on the saver's
    // thread (or the caller's without a saver).
    QString flush();
    bool hasWaitingLines() const;
    // How many lines have reached the disk since the start: it grows with each one written.
    quint64 linesWritten() const { return m_linesWritten; }
    // Hands a write of the waiting lines to the saver (a retry after a failure).
    void retry();

    static const QString kSaverKey;      // the key of the log's writes in the saver
    static const QString kStateSaverKey; // and of config/log.db's

    // config/log.db's content, and what it says; the file name as it stands, unchecked.
    static QByteArray stateBytes(const State &state);
    static State parseState(const QByteArray &bytes);
    // Whether `file` is "data/" and a name a log can have on any system: no folder, no
    // character a file name cannot hold, ".csv" at its end, not longer than kLongestName bytes.
    static bool isLogName(const QString &file);
    static constexpr int kLongestName = 255; // the longest file name Linux and Windows hold

    static QString csvLine(const Entry &entry);
    // The column names: a file format, the same in every language.
    static QString header();

    // The source of the console's lines, "控制台" in the design's words.
    static QString consoleSource();
    // A period's start and end as a line's action, in the interface's language; `period` 1 to 4,
    // 5 and above the overtimes.
    static QString periodStartAction(int period);
    static QString periodEndAction(int period);
    // Whether a line's action ends the period of its period column: in the design's words, in
    // the interface's language or in the English translation's, so that a log continued in
    // another language still reads.
    static bool endsPeriod(const QString &action, const QString &periodText);
    // The name a log of these teams on this day takes, "data/AVSB(2026-5-1).csv".
    static QString csvName(const QString &teamNameA, const QString &teamNameB, QDate day);

private:
    QString newFileName(const QString &teamNameA, const QString &teamNameB, QDate day) const;
    void keepState();

    struct Waiting {
        QString file;
        QByteArray line;
    };

    ProgramFolder m_folder;
    BackgroundSaver *m_saver;
    State m_state;
    bool m_ignoredStoredName = false;
    // The names this log has begun; one of them may not be on the disk yet.
    QSet<QString> m_begun;
    mutable QMutex m_mutex; // guards m_waiting, shared with the saver's thread
    std::deque<Waiting> m_waiting;
    std::atomic<quint64> m_linesWritten = 0;
};
