/*
 * Turns remaining milliseconds into clock readings and tells how long each reading stands.
 * Readings round up, so zero shows only once no time is left. The msUntil functions repeat that
 * rounding and must change along with it.
 */
#include "clocktext.h"

#include <QLocale>

namespace clocktext {
namespace {

// Division truncates toward zero, so only a positive quotient needs the step up: 59901 by 100
// gives 600, but -50 by 100 stays 0.
qint64 ceilDiv(qint64 a, qint64 b) {
    qint64 q = a / b;
    if ((a % b != 0) && ((a > 0) == (b > 0))) ++q;
    return q;
}

QString twoDigits(qint64 n) {
    return n < 10 ? QStringLiteral("0%1").arg(n) : QString::number(n);
}

} // namespace

QString sstime(int seconds) {
    const int minutes = seconds / 60;
    const int rest = seconds - minutes * 60;
    return twoDigits(minutes) + u':' + twoDigits(rest);
}

QString mstime(int seconds, int tenth) {
    return QString::number(seconds) + u'.' + QString::number(tenth);
}

Reading gameReading(qint64 remainingMs) {
    const qint64 tenths = ceilDiv(remainingMs, 100);
    // Tested on the rounded tenths: 59901 ms already reads as 60 whole seconds, 59900 ms as 59.9.
    if (tenths >= 600)
        return {static_cast<qint16>(qMin<qint64>(ceilDiv(remainingMs, 1000), 32767)), 10};
    return {static_cast<qint16>(tenths / 10), static_cast<qint16>(tenths % 10)};
}

QString gameText(const Reading &r) {
    return r.tenth == 10 ? sstime(r.gameTime) : mstime(r.gameTime, r.tenth);
}

qint64 msUntilGameChange(qint64 remainingMs) {
    if (remainingMs <= 0) return 0;
    qint64 boundary;
    // Exactly 60000 ms belongs to the tenths branch, since 59.9 follows 100 ms later.
    if (remainingMs > 60000)
        boundary = (ceilDiv(remainingMs, 1000) - 1) * 1000;
    else
        boundary = (ceilDiv(remainingMs, 100) - 1) * 100;
    return qMax<qint64>(1, remainingMs - boundary);
}

qint16 shotSeconds(qint64 remainingMs) {
    return static_cast<qint16>(qBound(qint64(-32768), ceilDiv(remainingMs, 1000), qint64(32767)));
}

qint64 msUntilShotChange(qint64 remainingMs) {
    if (remainingMs <= 0) return 0;
    const qint64 boundary = (ceilDiv(remainingMs, 1000) - 1) * 1000;
    return qMax<qint64>(1, remainingMs - boundary);
}

QString dateText(QDate day) {
    return QLocale::system().toString(day, QLocale::ShortFormat);
}

} // namespace clocktext
