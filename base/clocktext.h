#pragma once

#include <QString>
#include <QtGlobal>

#include <QDate>

namespace clocktext {

// The day as the board shows it: the system's short date.
QString dateText(QDate day);

// Whole-minute text: minutes and seconds, each with a leading zero below 10 ("12:00", "01:00").
QString sstime(int seconds);
// Last-minute text: seconds, a point and the tenths digit, unpadded ("59.9", "0.0").
QString mstime(int seconds, int tenth);

// What the game clock shows for a remaining time: the time rounded up, to whole seconds at a
// minute and above, to tenths below. `tenth` is 10 while whole seconds are shown.
struct Reading {
    qint16 gameTime = 0;
    qint16 tenth = 10;
    bool operator==(const Reading &) const = default;
};
Reading gameReading(qint64 remainingMs);
QString gameText(const Reading &reading);
// Milliseconds of running until the shown game time changes (at least 1 while time remains).
qint64 msUntilGameChange(qint64 remainingMs);

// The shot clock shows whole seconds rounded up.
qint16 shotSeconds(qint64 remainingMs);
qint64 msUntilShotChange(qint64 remainingMs);

} // namespace clocktext
