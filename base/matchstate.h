#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <utility>

inline constexpr int kRosterSlots = 12;
// What the roster window's name box takes; a file's longer name is cut there.
inline constexpr int kLongestPlayerName = 32;

// The one record of the game in progress. Every window reads and writes it directly on the
// event thread; it sends no notifications, the repaint routines copy values to the windows.
struct MatchState {
    // Texts found in the display settings file while it is read; nothing uses them afterwards.
    QString scrleft, scrtop, scrwidth, scrheight;

    qint16 shotTime = 0;
    QString title;
    bool rosterOpenA = false;
    bool rosterOpenB = false;
    qint16 gameTime = 0;
    qint16 periodLength = 0;
    qint16 overtimeLength = 0; // an overtime's length in seconds; kept with the display settings
    QString teamNameA, teamNameB;
    QString chiefReferee, umpire;
    QString coachA, coachB;
    qint16 totalA = 0, totalB = 0;
    qint16 timeoutsA = 0, timeoutsB = 0;
    qint16 teamFoulsA = 0, teamFoulsB = 0;

    std::array<qint16, kRosterSlots> numbersA{};
    std::array<QString, kRosterSlots> namesA{};
    std::array<qint16, kRosterSlots> foulsA{};
    std::array<qint16, kRosterSlots> pointsA{};
    std::array<qint16, kRosterSlots> numbersB{};
    std::array<QString, kRosterSlots> namesB{};
    std::array<qint16, kRosterSlots> foulsB{};
    std::array<qint16, kRosterSlots> pointsB{};

    bool substitutingA = false;
    bool substitutingB = false;

    bool operator==(const MatchState &) const = default;
};

// A switch of ends: every per-side value of the record changes sides. Each roster slot keeps
// its index on its new side, so the five on court stay in 0 to 4.
inline void switchSides(MatchState &s) {
    std::swap(s.numbersA, s.numbersB);
    std::swap(s.namesA, s.namesB);
    std::swap(s.foulsA, s.foulsB);
    std::swap(s.pointsA, s.pointsB);
    std::swap(s.totalA, s.totalB);
    std::swap(s.coachA, s.coachB);
    std::swap(s.teamNameA, s.teamNameB);
    std::swap(s.timeoutsA, s.timeoutsB);
    std::swap(s.teamFoulsA, s.teamFoulsB);
}

// The record without what belongs to the clocks, to open windows and to the display settings
// file's reading: what the match itself is.
inline MatchState matchPart(MatchState s) {
    s.gameTime = 0;
    s.shotTime = 0;
    s.rosterOpenA = s.rosterOpenB = false;
    s.substitutingA = s.substitutingB = false;
    s.scrleft.clear();
    s.scrtop.clear();
    s.scrwidth.clear();
    s.scrheight.clear();
    return s;
}

// Match values that live on the console rather than in the record.
struct ConsoleFields {
    qint16 period = 0;   // current period, 1 to 4; it stays 4 through the overtimes
    qint16 overtime = 0; // the overtime in play once the fourth period has run out (1, 2 …), else 0
    qint16 tenth = 0; // shown tenths digit in the last minute, 10 above it
    qint16 waitingPointsA = 0, waitingPointsB = 0;
    // The points of each side's latest +1/+2/+3 press, shown beside its buttons: 0 before any,
    // after a period's end and after a match reset. They change sides with the teams.
    qint16 latestPointsA = 0, latestPointsB = 0;
    bool shotOutOfPlay = false; // shot clock out of play for the rest of the play
    // Which recording of the offence, defence and full-court horns plays next (0 to 2).
    qint16 offenceHornTake = 0, defenceHornTake = 0, fullCourtHornTake = 0;
    bool exitAsked = false;
    QString reportToOpen;
    float dragx = 0, dragy = 0;
    float fixwidth = 0, fixheight = 0;
};
