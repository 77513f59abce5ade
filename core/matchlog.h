#pragma once

#include "core/programfolder.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// The play-by-play log of a match: one CSV line for every operator action, undo and redo,
// and for every period's start and end, in data/ under the report's name with ".csv". The
// file is UTF-8 with a byte-order mark, so that spreadsheets on Chinese systems read it as it
// is. Each line is written and flushed at once: a crash loses at most the line being written.
class MatchLog {
public:
    struct Entry {
        QDateTime wallClock;
        QString period;  // "[第一节]" …
        QString clock;   // the game clock as shown
        QString side;    // "A", "B" or empty
        QString team;
        QString number;  // shirt number of the player involved, if any
        QString player;
        QString action;  // "+2", "犯规", "暂停", "撤销 +3" …
        int totalA = 0, totalB = 0;
    };

    explicit MatchLog(ProgramFolder folder);

    // The log's place for these teams on this day. A log begun with the sides the other way
    // round (before a switch of ends) is the same match and goes on.
    QString fileFor(const QString &ballname1, const QString &ballname2, QDate day) const;

    // Appends one line; returns an empty string on success, otherwise the reason.
    QString append(const QString &ballname1, const QString &ballname2, const Entry &entry);

    static QString csvLine(const Entry &entry);
    static QString header();

private:
    ProgramFolder m_folder;
};
