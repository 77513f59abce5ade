#pragma once

#include "match.h"

#include <QStringList>
#include <functional>
#include <optional>

// The match file: key=value lines followed by roster rows "A=" / "B=".
namespace matchfile {

// All sixteen entries and the roster rows of the filled slots, in the autosave's order; in an
// overtime one entry more at the end, "overtime=" and its number, which older readers skip
// ("sun=" stays 4 through the overtimes).
QStringList lines(const Match &match);


// The file written when none exists: title, period length, time, names, coaches, fouls,
// timeouts; no roster rows.
QStringList defaultLines(int year);

// A value read as a decimal number, rounded down and kept to 16 bits; nothing when the text
// is not a number or falls outside -32768..32767.
std::optional<qint16> readWholeNumber(const QString &value);
// The same for roster fields, where a fraction goes to the nearest whole number, a half to
// the even one.
std::optional<qint16> readRosterNumber(const QString &value);

// A text longer than this (far beyond what any box takes) is cut at the load, so that a damaged
// or hostile file cannot make the start slow or take the memory.
inline constexpr int kMaxTextLength = 1000;

struct LoadResult {
    bool complete = true;
    int failedLine = 0;    // 1-based line whose statement failed, when not complete
    bool overlong = false; // a text was cut to kMaxTextLength
};

// Applies the lines to the match in order. A statement that fails ends the load there; what
// was applied before it stays. `selectPeriod` runs for "sun=" values 1 to 4, and with the
// overtime's period number (5 and above) for an "overtime=" after a fourth period.
LoadResult apply(const QStringList &lines, Match &match,
                 const std::function<void(int)> &selectPeriod);


} // namespace matchfile
