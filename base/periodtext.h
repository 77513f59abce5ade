#pragma once

#include "match.h"

#include <QString>

// The periods of a game by number: 1 to 4 the four periods, 5 the first overtime, 6 the
// second and so on. The match keeps the fourth period in `period` all through the overtimes
// (so the match file reads as before) and counts the overtime in play beside it.
namespace periodtext {

inline constexpr int kPeriods = 4;
// More overtimes than any game plays; a larger count from a file is not taken.
inline constexpr int kMostOvertimes = ::kMostOvertimes;

// "[第一节]" … "[第四节]", "[加时]", "[加时2]" …; empty below 1. What files keep (the log's
// period column), in every language.
QString text(int number);
// The same period as a person reads it, in the interface's language (the design's texts when
// no translation is installed); empty below 1.
QString shown(int number);
// The same in the console's narrow period lists: an overtime by its short name in a language
// whose word is long ("OT 2"), the design's texts otherwise.
QString listed(int number);
// The number of a period text, 0 for any other text.
int number(const QString &text);

// The period in play: the overtime's number once the fourth period has run out, else `period`.
inline int current(const Match &match) { return match.periodNumber(); }
bool inOvertime(const Match &match);
// Its text: empty for a `period` outside 1 to 4 (a damaged file), which no list holds.
QString currentText(const Match &match);

} // namespace periodtext
