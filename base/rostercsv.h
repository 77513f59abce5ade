#pragma once

#include "match.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Rosters as spreadsheets keep them: CSV files with a header row naming the shirt number and
// the name columns (号码/number, 姓名/name, in any order, other columns ignored), separated by
// commas, semicolons or tabs, in UTF-8 (with or without a byte-order mark) or GB18030.
namespace rostercsv {

struct Player {
    QString number; // 0 to 99, as the roster window shows it
    QString name;
    bool operator==(const Player &) const = default;
};

struct Read {
    QList<Player> players; // at most twelve, in the file's order
    // What the operator is told, each naming the file: at most kShownProblems lines' problems,
    // then how many more there were, then the players left out.
    QStringList problems;
    QString colour;       // the team's colour ("#rrggbb") from a 颜色/colour column, if any
    bool refused = false; // the file is no roster: nothing of it was taken
};

inline constexpr int kMostPlayers = 12;
// Twelve players take a few hundred bytes; a file larger than this is no roster.
inline constexpr qint64 kMostBytes = 1024 * 1024;
inline constexpr int kShownProblems = 10;

// `fileName` is only used in the messages; names longer than `longestName` are cut. The work
// grows with the file's size alone, and the messages stay a few lines whatever the file holds.
Read parse(const QByteArray &bytes, const QString &fileName, int longestName = kLongestPlayerName);
// The verdict on a file of `size` bytes, larger than kMostBytes, without reading it.
Read tooLarge(qint64 size, const QString &fileName);

// UTF-8 with a byte-order mark and CR LF, so that a spreadsheet opens it as it is; fields that
// hold a separator, a quote or a line break are quoted.
// With a colour, a third column 颜色 holds it on every row (the team library keeps the team's
// colour so).
QByteArray write(const QList<Player> &players, const QString &colour = {});

// The text of a file: UTF-8 when it has a byte-order mark, else whichever of UTF-8 and GB18030
// reads it with fewer bytes that fit neither (UTF-8 when both read it alike). `faults`, if
// given, receives how many byte sequences fit the chosen encoding not.
QString decode(const QByteArray &bytes, int *faults = nullptr);

} // namespace rostercsv
