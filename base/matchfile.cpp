/*
 * Turns a Match into key=value lines and applies such lines to a Match. The table kEntries drives
 * both directions, so the two agree on its keys and fields; the period, the overtime and the
 * roster rows are handled beside it, as they need more than a store into one field. apply() writes
 * straight into the caller's match and stops at the first statement that fails. Order matters: an
 * overtime is checked against the period in force when its line is met, and roster rows fill the
 * slots in the order they come.
 */
#include "matchfile.h"

#include "periodtext.h"

#include <cmath>

namespace matchfile {
namespace {

// Texts are stored without quoting; a line end inside one would split the entry.
QString oneLine(const QString &text) {
    // Each character is replaced on its own, so \r\n becomes two blanks.
    QString copy = text;
    copy.replace(QLatin1Char('\r'), QLatin1Char(' '));
    copy.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return copy;
}

// A | inside the name is written as it is; readRosterRow() can still tell the fields apart because
// the other three are numbers.
QString rosterRow(const char *key, qint16 number, const QString &name, qint16 fouls,
                  qint16 points) {
    return QString::fromLatin1(key) + QString::number(number) + u'|' + oneLine(name.trimmed()) +
           u'|' + QString::number(fouls) + u'|' + QString::number(points);
}

// "nan" and "inf" parse as numbers but are refused here, since a NaN would pass the range check in
// to16().
std::optional<double> readDecimal(const QString &value) {
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number)) return std::nullopt;
    return number;
}

// The check has to come before the cast: converting a double that does not fit the integer type is
// undefined. Callers round first.
std::optional<qint16> to16(double whole) {
    if (whole < -32768.0 || whole > 32767.0) return std::nullopt;
    return static_cast<qint16>(whole);
}

// How one entry of the file is read and written.
enum class Kind {
    Text,        // as it stands
    TrimmedText, // without blanks around it
    Number,      // a whole number, kept to 16 bits
    GameTime,    // the game clock's whole seconds
};

// The kind decides which accessor is set: the two text kinds have text, Number has number, and
// GameTime has neither and goes through the game clock. A new kind needs its own case in lines()
// and in apply(), or a null pointer would be called.
struct Entry {
    const char *key;
    Kind kind;
    QString *(*text)(Match &);
    qint16 *(*number)(Match &);
};

constexpr Entry text(const char *key, Kind kind, QString *(*field)(Match &)) {
    return {key, kind, field, nullptr};
}
constexpr Entry number(const char *key, qint16 *(*field)(Match &)) {
    return {key, Kind::Number, nullptr, field};
}

// The file's keys and the match fields they hold, in the file's order. The period ("sun=")
// follows them, then the roster rows, then the overtime in play.
constexpr Entry kEntries[] = {
    text("allname=", Kind::Text, [](Match &m) { return &m.title; }),
    number("delalltime=", [](Match &m) { return &m.periodLength; }),
    {"alltime=", Kind::GameTime, nullptr, nullptr},
    text("ballname1=", Kind::TrimmedText, [](Match &m) { return &m.team(Side::A).name; }),
    text("ballname2=", Kind::TrimmedText, [](Match &m) { return &m.team(Side::B).name; }),
    text("ballxao1=", Kind::TrimmedText, [](Match &m) { return &m.team(Side::A).coach; }),
    text("ballxao2=", Kind::TrimmedText, [](Match &m) { return &m.team(Side::B).coach; }),
    text("ballzai1=", Kind::TrimmedText, [](Match &m) { return &m.referees[0]; }),
    text("ballzai2=", Kind::TrimmedText, [](Match &m) { return &m.referees[1]; }),
    number("allfan1=", [](Match &m) { return &m.team(Side::A).teamFouls; }),
    number("allfan2=", [](Match &m) { return &m.team(Side::B).teamFouls; }),
    number("puasea=", [](Match &m) { return &m.team(Side::A).timeouts; }),
    number("puaseb=", [](Match &m) { return &m.team(Side::B).timeouts; }),
    number("numa1=", [](Match &m) { return &m.team(Side::A).total; }),
    number("numb1=", [](Match &m) { return &m.team(Side::B).total; }),
};
// Each key here and in the table ends in its only =, so none is the beginning of another and the
// order in which apply() tries them does not change the result.
constexpr const char *kPeriodKey = "sun=";
constexpr const char *kOvertimeKey = "overtime=";
constexpr std::array<const char *, 2> kRosterKeys{"A=", "B="};

// A row holds number|name|fouls|points. A name that itself holds "|" keeps it: the name is
// everything between the first separator and the last two.
std::optional<Player> readRosterRow(const QString &value) {
    const QStringList fields = value.split(QLatin1Char('|'));
    // Three numbers and at least one piece of name. An empty name still counts, as 7||2|15 splits
    // into four fields.
    if (fields.size() < 4) return std::nullopt;
    const auto number = readRosterNumber(fields.first());
    const auto fouls = readRosterNumber(fields.at(fields.size() - 2));
    const auto points = readRosterNumber(fields.last());
    if (!number || !fouls || !points) return std::nullopt;
    Player player;
    player.number = *number;
    // 7|X|Y|2|15 gives five fields; the two from index 1 are X and Y, and the join restores X|Y.
    player.name = fields.mid(1, fields.size() - 3).join(QLatin1Char('|'));
    player.fouls = *fouls;
    player.points = *points;
    return player;
}

} // namespace

// Rounding goes down, not towards zero: 7.9 gives 7 and -0.5 gives -1. The range is checked
// afterwards, so 32767.9 is still accepted as 32767.
std::optional<qint16> readWholeNumber(const QString &value) {
    const auto number = readDecimal(value);
    if (!number) return std::nullopt;
    return to16(std::floor(*number));
}

// 2.5 gives 2 and 3.5 gives 4. 32767.5 rounds up to 32768 and is refused, where readWholeNumber()
// would take it.
std::optional<qint16> readRosterNumber(const QString &value) {
    const auto number = readDecimal(value);
    if (!number) return std::nullopt;
    return to16(std::nearbyint(*number)); // default rounding: half to even
}

QStringList lines(const Match &m) {
    Match match = m; // the table reaches its fields through a match it may change
    QStringList out;
    for (const Entry &entry : kEntries) {
        const QString key = QString::fromLatin1(entry.key);
        switch (entry.kind) {
        case Kind::Text:
        case Kind::TrimmedText: out << key + oneLine(*entry.text(match)); break;
        case Kind::Number: out << key + QString::number(*entry.number(match)); break;
        case Kind::GameTime: out << key + QString::number(m.gameClock.seconds()); break;
        }
    }
    out << QString::fromLatin1(kPeriodKey) + QString::number(m.period);
    // Both sides' rows for one slot come before the next slot. A row does not carry its slot, so a
    // gap closes on reading: players in slots 0 and 2 come back in slots 0 and 1.
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
        for (const Side side : kSides) {
            const Player &player = m.team(side).player(slot);
            if (player.filled())
                out << rosterRow(kRosterKeys[index(side)], player.number, player.name,
                                 player.fouls, player.points);
        }
    }
    // Has to follow the period's line, which sets the overtime back to 0 when it is read.
    if (m.overtime > 0) out << QString::fromLatin1(kOvertimeKey) + QString::number(m.overtime);
    return out;
}

// Referees, totals and the period have no line here, so apply() leaves those fields of the match
// as they are.
QStringList defaultLines(int year) {
    // The year is padded with zeros to four digits: 987 is written as 0987.
    return {QStringLiteral("allname=%1Scorewick").arg(year, 4, 10, QLatin1Char('0')),
            QStringLiteral("delalltime=720"),
            QStringLiteral("alltime=720"),
            QStringLiteral("ballname1=篮球社团A队"),
            QStringLiteral("ballname2=篮球社团B队"),
            QStringLiteral("ballxao1="),
            QStringLiteral("ballxao2="),
            QStringLiteral("allfan1=0"),
            QStringLiteral("allfan2=0"),
            QStringLiteral("puasea=0"),
            QStringLiteral("puaseb=0")};
}

// Lines with an unknown key are counted for failedLine but otherwise passed over, so they do not
// end the load.
LoadResult apply(const QStringList &lines, Match &m,
                 const std::function<void(int)> &selectPeriod) {
    // Rows are stored from slot 0 on each side, over what the match holds there. Slots beyond the
    // last row keep their player.
    std::array<int, 2> nextSlot{0, 0};
    int lineNo = 0;
    bool overlong = false;
    const auto cut = [&overlong](QString text) {
        if (text.size() > kMaxTextLength) {
            text.truncate(kMaxTextLength);
            // If the cut falls inside a surrogate pair, its first half goes too, which leaves 999
            // units instead of a broken character.
            if (text.back().isHighSurrogate()) text.chop(1);
            overlong = true;
        }
        return text;
    };
    const auto valueOf = [](const QString &line, const char *key) -> std::optional<QString> {
        const QLatin1String prefix(key);
        if (!line.startsWith(prefix)) return std::nullopt;
        return line.mid(prefix.size());
    };
    for (const QString &line : lines) {
        ++lineNo;
        // Captures by reference, so the result names the line being read and tells whether a text
        // up to then was cut.
        const auto fail = [&] { return LoadResult{false, lineNo, overlong}; };
        const Entry *entry = nullptr;
        for (const Entry &e : kEntries) {
            if (line.startsWith(QLatin1String(e.key))) {
                entry = &e;
                break;
            }
        }
        if (entry) {
            const QString value = line.mid(int(qstrlen(entry->key)));
            if (entry->kind == Kind::Text || entry->kind == Kind::TrimmedText) {
                *entry->text(m) = cut(entry->kind == Kind::TrimmedText ? value.trimmed() : value);
                continue;
            }
            const auto number = readWholeNumber(value);
            if (!number) return fail();
            // The clock field counts tenths: 720 seconds become 7200. The product is made in 32
            // bits, as 32767 seconds give 327670.
            if (entry->kind == Kind::GameTime)
                m.gameClock.tenths = qint32(*number) * 10;
            else
                *entry->number(m) = *number;
        } else if (const auto value = valueOf(line, kPeriodKey)) {
            const auto number = readWholeNumber(*value);
            if (!number) return fail();
            m.period = *number;
            m.overtime = 0;
            // The period is stored whatever its number, but the callback runs only within the
            // range: sun=7 sets the field and selects nothing. An empty selectPeriod is allowed,
            // and calling it untested would throw.
            if (*number >= 1 && *number <= periodtext::kPeriods && selectPeriod)
                selectPeriod(*number);
        } else if (const auto value = valueOf(line, kOvertimeKey)) {
            // A key of its own, so a value that cannot be used is passed over, not a failure.
            const auto number = readWholeNumber(*value);
            // The period must already be the last regular one, so an overtime= line that comes
            // before its sun= line has no lasting effect.
            if (number && *number >= 1 && *number <= periodtext::kMostOvertimes &&
                m.period == periodtext::kPeriods) {
                m.overtime = *number;
                // This call comes on top of the one for the period's line: sun=4 and then
                // overtime=1 select 4 and then 5.
                if (selectPeriod) selectPeriod(m.periodNumber());
            }
        } else {
            for (const Side side : kSides) {
                const auto value = valueOf(line, kRosterKeys[index(side)]);
                if (!value) continue;
                int &slot = nextSlot[index(side)];
                // One row more than a side has slots ends the load, even if the row itself is well
                // formed.
                if (slot >= kPlayerSlots) return fail();
                auto player = readRosterRow(*value);
                if (!player) return fail();
                player->name = cut(player->name);
                // The slot moves on only here, once the row has been read whole; a row that fails
                // leaves the roster untouched.
                m.team(side).player(slot++) = *player;
                break;
            }
        }
    }
    return {true, 0, overlong};
}

} // namespace matchfile
