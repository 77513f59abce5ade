#pragma once

#include <QString>
#include <QtGlobal>

namespace counts {

// Counts are 16-bit: a plus that would pass 32767 leaves the value as it is.
inline void plus(qint16 &value, int amount) {
    if (int(value) + amount <= 32767) value = qint16(value + amount);
}
// A minus stops at 0.
inline void minusOne(qint16 &value) {
    if (value > 0) --value;
}
// A shirt number as the board and the picker show it: 0 to 9 with a leading zero.
inline QString shirt(qint16 number) {
    return number >= 0 && number < 10 ? QStringLiteral("0%1").arg(number) : QString::number(number);
}

} // namespace counts
