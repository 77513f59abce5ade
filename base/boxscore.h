#pragma once

#include "match.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// The box score of a match: title, teams, date, final score, the score of each period, each
// player's points and fouls, team fouls and timeouts, and a game-flow chart (the lead over
// game time, drawn as inline SVG). One self-contained HTML page (no outside files, no scripts)
// that prints on one A4 page; every text taken from the match is escaped.
namespace boxscore {

// One line of the match log, as far as the box score needs it.
struct LogLine {
    QString period; // "[第一节]" … "[第四节]", "[加时]", "[加时2]" …
    QString clock;  // "12:00", "34.9"
    QString action;
    int first = 0, second = 0; // the totals of the log's first and second team
};

// The lines of a match log file (UTF-8 CSV with its header).
QList<LogLine> parseLog(const QByteArray &csv);

struct PeriodScore {
    int period = 0; // 1 to 4, 5 and above the overtimes
    int first = 0, second = 0;
    bool finished = false;
};
// Each period's points from the log's period ends; a period under way counts to the last line.
QList<PeriodScore> periodScores(const QList<LogLine> &log);

// How long a period and an overtime are, in seconds.
struct Lengths {
    int period = 720;
    int overtime = 300;
};

struct FlowPoint {
    double seconds = 0; // game time from the first period's start
    int lead = 0;       // first team's total less the second's
    int period = 0;
};
QList<FlowPoint> flow(const QList<LogLine> &log, Lengths lengths);

// `swapped`: the ends are switched against the log's first line, so that the match's side B
// is the log's first team.
QString html(const Match &match, const QList<LogLine> &log, bool swapped, Lengths lengths, QDate day);

} // namespace boxscore
