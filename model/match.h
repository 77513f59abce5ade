#pragma once

#include <QFlags>
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <optional>

// Side A plays from the left of the board, side B from the right. A switch of ends moves the
// teams, not the sides.
enum class Side { A, B };

constexpr Side other(Side side) { return side == Side::A ? Side::B : Side::A; }
constexpr std::size_t index(Side side) { return side == Side::A ? 0 : 1; }
inline constexpr std::array<Side, 2> kSides{Side::A, Side::B};

inline constexpr int kPlayerSlots = 12;
inline constexpr int kRosterSlots = kPlayerSlots;
// What the roster window's name box takes; a file's longer name is cut there.
inline constexpr int kLongestPlayerName = 32;
inline constexpr int kPlayersOnCourt = 5;
inline constexpr int kFoulMarks = 5;
// More overtimes than any game plays; the period-end reset counts no further.
inline constexpr int kMostOvertimes = 20;

struct Player {
    qint16 number = 0;
    QString name; // an empty name is an empty slot
    qint16 fouls = 0;
    qint16 points = 0;

    bool filled() const { return !name.trimmed().isEmpty(); }
    // The lit marks of the player's row on the board.
    int foulMarks() const { return qBound(0, int(fouls), kFoulMarks); }
    bool operator==(const Player &) const = default;
};

struct Team {
    QString name;
    QString coach;
    QString colour; // "#rrggbb" on the stream pages; empty while the team has none of its own
    // Filled slots come first; the first five are the players on court.
    std::array<Player, kPlayerSlots> players{};
    qint16 total = 0; // a count of its own: nothing adds it up from the players' points
    qint16 timeouts = 0;
    qint16 teamFouls = 0; // in the current period
    // The points of the latest +1/+2/+3 press, shown beside the buttons; 0 before any.
    qint16 latestPoints = 0;

    Player &player(int slot) { return players[std::size_t(slot)]; }
    const Player &player(int slot) const { return players[std::size_t(slot)]; }
    int filledCount() const;
    bool onCourt(int slot) const { return slot < kPlayersOnCourt && player(slot).filled(); }
    bool operator==(const Team &) const = default;
};

enum class Arrow { None, TowardA, TowardB };
constexpr Arrow arrowToward(Side side) { return side == Side::A ? Arrow::TowardA : Arrow::TowardB; }

// What a pick in a side's player picker does, or that the picker is closed.
enum class Picker { Closed, Points, Foul };

// How a clock's figures look: set up for a new period (the console's game clock in yellow, red
// elsewhere), running (green) or stopped (red).
enum class ClockLook { SetUp, Running, Stopped };

struct GameClock {
    // The time shown, in tenths of a second: whole seconds (rounded up) from a minute up, so
    // always a multiple of ten there.
    qint32 tenths = 7200;
    bool running = false; // time counts
    // Started and not paused since: the start/pause control offers a pause, and the controls
    // that must not be used during play stay locked. It stays set when the clock reaches zero.
    bool pauseOffered = false;
    // Reached zero: nothing starts or pauses the clock until its time is set again.
    bool runOut = false;
    // Reached zero and the next period is not set up yet: the board's frame lines are red.
    bool periodOver = false;
    // Has run since its time was last set, so that the time may hold a fraction of a tenth.
    bool ranSinceSet = false;
    ClockLook consoleLook = ClockLook::SetUp;
    ClockLook boardLook = ClockLook::Stopped;

    // The whole-second part of the time, and the tenths digit (10 while whole seconds are shown).
    qint16 seconds() const { return qint16(tenths / 10); }
    qint16 tenthDigit() const { return tenths >= 600 ? qint16(10) : qint16(tenths % 10); }
    bool operator==(const GameClock &) const = default;
};

// Which of the shot clock's start and pause controls shows. Both show until the first of them is
// used; while pause shows, the switch that enables the shot clock is locked.
enum class ShotControl { Both, Start, Pause };

struct ShotClock {
    qint16 seconds = 24;
    bool enabled = false; // "启用24秒功能"
    bool running = false; // time counts while it is also in play
    // Out of play while the game clock holds less time than the shot clock would.
    bool inPlay = true;
    ShotControl offered = ShotControl::Both;
    ClockLook look = ClockLook::Stopped;
    // The figures the console and the board show while in play; they lag the count where the
    // design says so (a correction shows on the console only, the second after expiry shows 0).
    qint16 consoleShows = 24;
    qint16 boardShows = 24;
    // Out of play, a repaint of the game clock in its last minute copies the game time (tenths)
    // onto the console's shot clock; it stays until the shot clock's figure is written again.
    std::optional<qint32> consoleShowsGameTime;

    bool counting() const { return running && inPlay; }
    bool operator==(const ShotClock &) const = default;
};

// The whole match as a value: copied for undo, compared to see whether anything changed.
struct Match {
    QString title = QStringLiteral("2015Scorewick");
    std::array<QString, 2> referees{}; // chief referee, umpire: they do not change ends
    std::array<Team, 2> teams{};
    qint16 period = 1;          // 1 to 4; stays 4 in overtime
    qint16 overtime = 0;        // 0 in regular time, then 1, 2, … after the fourth period
    qint16 periodLength = 720;  // seconds
    qint16 overtimeLength = 300;
    Arrow arrow = Arrow::None;
    // Per end, not per team: what a pick in points mode credits (the latest press's points).
    std::array<qint16, 2> waitingPoints{1, 1};

    // Undo never takes these back.
    GameClock gameClock;
    ShotClock shotClock;
    std::array<Picker, 2> pickers{};
    std::array<bool, 2> scoreByNumber{true, true}; // per end: "启用号码打分"

    Match();

    Team &team(Side side) { return teams[index(side)]; }
    const Team &team(Side side) const { return teams[index(side)]; }
    Picker &picker(Side side) { return pickers[index(side)]; }
    Picker picker(Side side) const { return pickers[index(side)]; }

    // 1 to 4, then 5, 6, … for the overtimes.
    int periodNumber() const { return overtime > 0 ? 4 + overtime : period; }
    // The time a period starts with: the period length, or the overtime length in overtime.
    qint16 fullLength() const { return overtime > 0 ? overtimeLength : periodLength; }
    // A slot the side's picker offers: one of the board's filled rows.
    bool pickable(Side side, int slot) const;

    // Sets the game clock to whole seconds, without a fraction, as a repaint of the clock does.
    void setGameTime(int seconds);

    // What undo takes back is the same in both.
    bool sameForUndo(const Match &other) const;
    // This match with what a step from `from` to `to` changed taken over: field by field, so
    // that what changed since by other means (a name typed) stays. The clocks stay, except that
    // a match reset (`clockToo`) taken back or done again while the clock stands also brings its
    // time and period.
    Match withStep(const Match &from, const Match &to, bool clockToo) const;

    bool operator==(const Match &) const = default;
};

// The parts of the match a view shows separately, for change notices.
enum class Aspect : unsigned {
    Title = 1u << 0,
    Names = 1u << 1,  // team names, coaches, referees
    Colours = 1u << 2,
    Roster = 1u << 3, // players' numbers and names, who is on court
    Score = 1u << 4,  // totals, players' points, latest points
    Fouls = 1u << 5,  // team fouls, personal fouls and their marks
    Timeouts = 1u << 6,
    Clock = 1u << 7,
    ShotClock = 1u << 8,
    Period = 1u << 9, // period, overtime and their lengths
    Arrow = 1u << 10,
    Picker = 1u << 11, // the pickers, the waiting points, score by number
};
Q_DECLARE_FLAGS(Aspects, Aspect)
Q_DECLARE_OPERATORS_FOR_FLAGS(Aspects)

// What differs between two matches.
Aspects differences(const Match &a, const Match &b);
