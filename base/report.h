#pragma once

#include "match.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// The match report: a fixed-layout text for a fixed-width viewer, 66 columns wide, where
// columns count the bytes of the file's code page (a Chinese character takes two).
namespace report {

// The points of each side in one period (1 to 4, 5 and above the overtimes).
struct PeriodRow {
    int period = 0;
    int sideA = 0, sideB = 0;
    bool finished = true;
};

// The whole report, lines ended by CR LF, in the files' code page. With periods, a row for each
// after the report's last rule, its points under each side's points, and a rule.
QByteArray render(const Match &match, const QList<PeriodRow> &periods = {});

// The report's place below the program folder: "data/" + both team names + the date, with
// every character that a file name cannot hold (or that would lead out of data/) replaced
// by "_".
QString fileName(const QString &teamNameA, const QString &teamNameB, QDate day);
// A name as a file name may hold it: every character a file system refuses becomes "_".
QString safeName(QString name);

} // namespace report
