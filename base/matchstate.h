#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

inline constexpr int kRosterSlots = 12;
// What the roster window's name box takes; a file's longer name is cut there.
inline constexpr int kLongestPlayerName = 32;

// The one record of the game in progress. Every window reads and writes it directly on the
// event thread; it sends no notifications, the repaint routines copy values to the windows.
struct MatchState {
    // Texts found in the display settings file while it is read; nothing uses them afterwards.
    QString scrleft, scrtop, scrwidth, scrheight;

    qint16 time24 = 0;
    QString allname;
    bool rostera = false;
    bool rosterb = false;
    qint16 alltime = 0;
    qint16 delalltime = 0;
    qint16 delovertime = 0; // an overtime's length in seconds; kept with the display settings
    QString ballname1, ballname2;
    QString ballzai1, ballzai2;
    QString ballxao1, ballxao2;
    qint16 numa1 = 0, numb1 = 0;
    qint16 puasea = 0, puaseb = 0;
    qint16 allfan1 = 0, allfan2 = 0;

    std::array<qint16, kRosterSlots> numbera{};
    std::array<QString, kRosterSlots> namea{};
    std::array<qint16, kRosterSlots> fana{};
    std::array<qint16, kRosterSlots> scorea{};
    std::array<qint16, kRosterSlots> numberb{};
    std::array<QString, kRosterSlots> nameb{};
    std::array<qint16, kRosterSlots> fanb{};
    std::array<qint16, kRosterSlots> scoreb{};

    bool changea = false;
    bool changeb = false;

    bool operator==(const MatchState &) const = default;
};

// The record without what belongs to the clocks, to open windows and to the display settings
// file's reading: what the match itself is.
inline MatchState matchPart(MatchState s) {
    s.alltime = 0;
    s.time24 = 0;
    s.rostera = s.rosterb = false;
    s.changea = s.changeb = false;
    s.scrleft.clear();
    s.scrtop.clear();
    s.scrwidth.clear();
    s.scrheight.clear();
    return s;
}

// Match values that live on the console rather than in the record.
struct ConsoleFields {
    qint16 sun = 0;      // current period, 1 to 4; it stays 4 through the overtimes
    qint16 overtime = 0; // the overtime in play once the fourth period has run out (1, 2 …), else 0
    qint16 tenth = 0; // shown tenths digit in the last minute, 10 above it
    qint16 adda = 0, addb = 0;
    bool run24 = false; // shot clock out of play for the rest of the play
    qint16 jinnum = 0, fannum = 0, allnum = 0;
    bool askmode = false;
    QString outfile;
    float dragx = 0, dragy = 0;
    float fixwidth = 0, fixheight = 0;
};
