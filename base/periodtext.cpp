/*
 * Converts between period numbers and their texts. text() builds the fixed form and number()
 * accepts exactly that form, so a number from 1 up survives the round trip. shown() and listed()
 * look the same periods up as translations, which number() need not recognise.
 */
#include "periodtext.h"

#include <QCoreApplication>

namespace periodtext {
namespace {
const QString kOvertime = QStringLiteral("[加时");
} // namespace

QString text(int number) {
    switch (number) {
    case 1: return QStringLiteral("[第一节]");
    case 2: return QStringLiteral("[第二节]");
    case 3: return QStringLiteral("[第三节]");
    case 4: return QStringLiteral("[第四节]");
    default: break;
    }
    if (number <= kPeriods) return {};
    const int overtime = number - kPeriods;
    return kOvertime + (overtime == 1 ? QString() : QString::number(overtime)) + u']';
}

QString shown(int number) {
    // The macro only marks the literals for translation; the lookup happens on each call, so it
    // follows the language installed at that moment.
    static const char *const periods[kPeriods] = {
        QT_TRANSLATE_NOOP("Periods", "[第一节]"), QT_TRANSLATE_NOOP("Periods", "[第二节]"),
        QT_TRANSLATE_NOOP("Periods", "[第三节]"), QT_TRANSLATE_NOOP("Periods", "[第四节]")};
    if (number < 1) return {};
    if (number <= kPeriods) return QCoreApplication::translate("Periods", periods[number - 1]);
    const int overtime = number - kPeriods;
    if (overtime == 1) return QCoreApplication::translate("Periods", "[加时]");
    return QCoreApplication::translate("Periods", "[加时%1]").arg(overtime);
}

QString listed(int number) {
    // The separate "PeriodLists" context lets a translation give overtimes a shorter word here
    // than in shown().
    if (number <= kPeriods) return shown(number);
    const int overtime = number - kPeriods;
    if (overtime == 1) return QCoreApplication::translate("PeriodLists", "[加时]");
    return QCoreApplication::translate("PeriodLists", "[加时%1]").arg(overtime);
}

int number(const QString &text) {
    for (int n = 1; n <= kPeriods; ++n)
        if (text == periodtext::text(n)) return n;
    if (!text.startsWith(kOvertime) || !text.endsWith(u']')) return 0;
    // Cuts off the prefix and the closing bracket: "[加时2]" leaves "2" and gives 6, while "[加时]"
    // leaves nothing and gives 5.
    const QString count = text.mid(kOvertime.size(), text.size() - kOvertime.size() - 1);
    if (count.isEmpty()) return kPeriods + 1;
    bool ok = false;
    const int overtime = count.toInt(&ok);
    // Only the form text() writes: "[加时2]", not "[加时02]" or "[加时1]".
    if (!ok || overtime < 2 || count != QString::number(overtime)) return 0;
    return kPeriods + overtime;
}

bool inOvertime(const Match &m) {
    return m.period == kPeriods && m.overtime > 0;
}

QString currentText(const Match &m) {
    if (!inOvertime(m) && (m.period < 1 || m.period > kPeriods)) return {};
    return text(current(m));
}

} // namespace periodtext
