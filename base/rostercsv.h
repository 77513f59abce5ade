#pragma once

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
    QStringList problems;  // each names the file and the line
    QString colour;        // the team's colour ("#rrggbb") from a 颜色/colour column, if any
};

inline constexpr int kMostPlayers = 12;

// `fileName` is only used in the messages.
Read parse(const QByteArray &bytes, const QString &fileName);

// UTF-8 with a byte-order mark and CR LF, so that a spreadsheet opens it as it is; fields that
// hold a separator, a quote or a line break are quoted.
// With a colour, a third column 颜色 holds it on every row (the team library keeps the team's
// colour so).
QByteArray write(const QList<Player> &players, const QString &colour = {});

// The text of a file: UTF-8 when it has a byte-order mark or is valid UTF-8, else GB18030.
QString decode(const QByteArray &bytes);

} // namespace rostercsv
