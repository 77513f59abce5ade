/*
 * Holds the match value's own rules: which slots can be picked, how the game time is set, how one
 * undo step is merged in, and what differs between two matches. For a merge, withStep copies the
 * match, undoPart lines up the same fields of three matches, and the take overloads walk them down
 * through arrays, teams and players to single values. sameForUndo compares through the same
 * undoPart, so a field added there counts for both; period and overtime are handled beside it. The
 * functions only change or compare values and drive no timer.
 */
#include "match.h"

#include <tuple>

Match::Match() {
    teams[0].name = QStringLiteral("篮球社团A队");
    teams[1].name = QStringLiteral("篮球社团B队");
}

int Team::filledCount() const {
    int count = 0;
    for (const Player &p : players)
        count += p.filled() ? 1 : 0;
    return count;
}

// The board packs the filled slots into its rows from the top, and the picker offers the slot
// of every row the board shows.
bool Match::pickable(Side side, int slot) const {
    // Relies on the filled slots coming first: with seven filled, slots 0 to 6 pass and 7 does
    // not.
    return slot >= 0 && slot < team(side).filledCount();
}

void Match::setGameTime(int seconds) {
    gameClock.tenths = seconds * 10;
    gameClock.runOut = false;
    gameClock.ranSinceSet = gameClock.running; // a running clock has a fraction at once
    ShotClock &shot = shotClock;
    if (gameClock.seconds() < 60 && shot.enabled && !shot.inPlay)
        shot.consoleShowsGameTime = gameClock.tenths;
}

namespace {

// What undo keeps of a match, apart from the period, which it takes back only on a condition.
template <typename M> auto undoPart(M &m) {
    // A tuple of references, const or not as M is, so the one field list serves both for comparing
    // and for writing.
    return std::tie(m.title, m.referees, m.teams, m.periodLength, m.overtimeLength, m.arrow,
                    m.waitingPoints);
}

// Assigns the step's end value rather than applying a difference: if the step led from 12 to 10
// and the value is now 15, it becomes 10. A value the step left alone keeps whatever it has now.
template <typename T> void take(T &current, const T &from, const T &to) {
    if (from != to) current = to;
}
// Declared ahead for the Team overload, whose call on the players would otherwise pick the plain
// template and replace the whole array when a single player differs.
template <typename T, std::size_t N>
void take(std::array<T, N> &current, const std::array<T, N> &from, const std::array<T, N> &to);

void take(Player &current, const Player &from, const Player &to) {
    take(current.number, from.number, to.number);
    take(current.name, from.name, to.name);
    take(current.fouls, from.fouls, to.fouls);
    take(current.points, from.points, to.points);
}

void take(Team &current, const Team &from, const Team &to) {
    take(current.name, from.name, to.name);
    take(current.coach, from.coach, to.coach);
    take(current.colour, from.colour, to.colour);
    take(current.players, from.players, to.players);
    take(current.total, from.total, to.total);
    take(current.timeouts, from.timeouts, to.timeouts);
    take(current.teamFouls, from.teamFouls, to.teamFouls);
    take(current.latestPoints, from.latestPoints, to.latestPoints);
}

template <typename T, std::size_t N>
void take(std::array<T, N> &current, const std::array<T, N> &from, const std::array<T, N> &to) {
    for (std::size_t i = 0; i < N; ++i)
        take(current[i], from[i], to[i]);
}

// The tuple is copied, but its references still point into the result, so the writes land there.
template <typename Current, typename Given, std::size_t... I>
void takeEach(Current current, const Given &from, const Given &to, std::index_sequence<I...>) {
    (take(std::get<I>(current), std::get<I>(from), std::get<I>(to)), ...);
}

} // namespace

bool Match::sameForUndo(const Match &o) const {
    return undoPart(*this) == undoPart(o) && period == o.period && overtime == o.overtime;
}

Match Match::withStep(const Match &from, const Match &to, bool clockToo) const {
    Match result = *this;
    const auto fields = undoPart(result);
    takeEach(fields, undoPart(from), undoPart(to),
             std::make_index_sequence<std::tuple_size_v<decltype(fields)>>{});
    // Read from this match, not from either end of the step: a reset taken back while the clock
    // runs changes neither time nor period.
    const bool clockStands = !gameClock.running;
    if ((from.period != to.period || from.overtime != to.overtime) && (!clockToo || clockStands)) {
        result.period = to.period;
        result.overtime = to.overtime;
    }
    // Only whole seconds are carried over: 437 tenths come back as 430.
    if (clockToo && clockStands) result.setGameTime(to.gameClock.seconds());
    // A picker listed the players as they were.
    result.pickers.fill(Picker::Closed);
    return result;
}

Aspects differences(const Match &a, const Match &b) {
    Aspects d;
    const auto differ = [&d](bool different, Aspect aspect) {
        if (different) d |= aspect;
    };
    differ(a.title != b.title, Aspect::Title);
    differ(a.referees != b.referees, Aspect::Names);
    for (std::size_t s = 0; s < 2; ++s) {
        const Team &x = a.teams[s], &y = b.teams[s];
        differ(x.name != y.name || x.coach != y.coach, Aspect::Names);
        differ(x.colour != y.colour, Aspect::Colours);
        differ(x.total != y.total || x.latestPoints != y.latestPoints, Aspect::Score);
        differ(x.timeouts != y.timeouts, Aspect::Timeouts);
        differ(x.teamFouls != y.teamFouls, Aspect::Fouls);
        // Covers empty slots too, so a changed number without a name still reports the roster.
        for (int i = 0; i < kPlayerSlots; ++i) {
            const Player &p = x.player(i), &q = y.player(i);
            differ(p.number != q.number || p.name != q.name, Aspect::Roster);
            differ(p.points != q.points, Aspect::Score);
            differ(p.fouls != q.fouls, Aspect::Fouls);
        }
    }
    differ(a.period != b.period || a.overtime != b.overtime || a.periodLength != b.periodLength ||
               a.overtimeLength != b.overtimeLength,
           Aspect::Period);
    differ(a.arrow != b.arrow, Aspect::Arrow);
    differ(a.pickers != b.pickers || a.waitingPoints != b.waitingPoints ||
               a.scoreByNumber != b.scoreByNumber,
           Aspect::Picker);
    // Compares the whole clock, so a change of running state or look reports it even when the time
    // is equal.
    differ(a.gameClock != b.gameClock, Aspect::Clock);
    differ(a.shotClock != b.shotClock, Aspect::ShotClock);
    return d;
}
