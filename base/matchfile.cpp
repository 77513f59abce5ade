#include "matchfile.h"

#include "periodtext.h"

#include <cmath>

namespace matchfile {
namespace {

// Texts are stored without quoting; a line end inside one would split the entry.
QString oneLine(const QString &text) {
    QString copy = text;
    copy.replace(QLatin1Char('\r'), QLatin1Char(' '));
    copy.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return copy;
}

QString rosterRow(const char *key, qint16 number, const QString &name, qint16 fouls,
                  qint16 points) {
    return QString::fromLatin1(key) + QString::number(number) + u'|' + oneLine(name.trimmed()) +
           u'|' + QString::number(fouls) + u'|' + QString::number(points);
}

std::optional<double> readDecimal(const QString &value) {
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<qint16> to16(double whole) {
    if (whole < -32768.0 || whole > 32767.0) return std::nullopt;
    return static_cast<qint16>(whole);
}

struct Roster {
    std::array<qint16, kRosterSlots> &numbers;
    std::array<QString, kRosterSlots> &names;
    std::array<qint16, kRosterSlots> &fouls;
    std::array<qint16, kRosterSlots> &points;
    int next = 0;
};

// A row holds number|name|fouls|points. A name that itself holds "|" keeps it: the name is
// everything between the first separator and the last two.
bool applyRosterRow(const QString &value, Roster &roster) {
    if (roster.next >= kRosterSlots) return false;
    const QStringList fields = value.split(QLatin1Char('|'));
    if (fields.size() < 4) return false;
    const auto number = readRosterNumber(fields.first());
    const auto fouls = readRosterNumber(fields.at(fields.size() - 2));
    const auto points = readRosterNumber(fields.last());
    if (!number || !fouls || !points) return false;
    const int slot = roster.next++;
    roster.numbers[slot] = *number;
    roster.names[slot] = fields.mid(1, fields.size() - 3).join(QLatin1Char('|'));
    roster.fouls[slot] = *fouls;
    roster.points[slot] = *points;
    return true;
}

} // namespace

std::optional<qint16> readWholeNumber(const QString &value) {
    const auto number = readDecimal(value);
    if (!number) return std::nullopt;
    return to16(std::floor(*number));
}

std::optional<qint16> readRosterNumber(const QString &value) {
    const auto number = readDecimal(value);
    if (!number) return std::nullopt;
    return to16(std::nearbyint(*number)); // default rounding: half to even
}

QStringList lines(const MatchState &s, qint16 sun, qint16 overtime) {
    QStringList out;
    out << QStringLiteral("allname=") + oneLine(s.allname)
        << QStringLiteral("delalltime=") + QString::number(s.delalltime)
        << QStringLiteral("alltime=") + QString::number(s.alltime)
        << QStringLiteral("ballname1=") + oneLine(s.ballname1)
        << QStringLiteral("ballname2=") + oneLine(s.ballname2)
        << QStringLiteral("ballxao1=") + oneLine(s.ballxao1)
        << QStringLiteral("ballxao2=") + oneLine(s.ballxao2)
        << QStringLiteral("ballzai1=") + oneLine(s.ballzai1)
        << QStringLiteral("ballzai2=") + oneLine(s.ballzai2)
        << QStringLiteral("allfan1=") + QString::number(s.allfan1)
        << QStringLiteral("allfan2=") + QString::number(s.allfan2)
        << QStringLiteral("puasea=") + QString::number(s.puasea)
        << QStringLiteral("puaseb=") + QString::number(s.puaseb)
        << QStringLiteral("numa1=") + QString::number(s.numa1)
        << QStringLiteral("numb1=") + QString::number(s.numb1)
        << QStringLiteral("sun=") + QString::number(sun);
    for (int i = 0; i < kRosterSlots; ++i) {
        if (!s.namea[i].trimmed().isEmpty())
            out << rosterRow("A=", s.numbera[i], s.namea[i], s.fana[i], s.scorea[i]);
        if (!s.nameb[i].trimmed().isEmpty())
            out << rosterRow("B=", s.numberb[i], s.nameb[i], s.fanb[i], s.scoreb[i]);
    }
    if (overtime > 0) out << QStringLiteral("overtime=") + QString::number(overtime);
    return out;
}

QStringList defaultLines(int year) {
    return {QStringLiteral("allname=%1Scorewick").arg(year, 4, 10, QLatin1Char('0')),
            QStringLiteral("delalltime=720"),
            QStringLiteral("alltime=720"),
            QStringLiteral("ballname1=篮球社团A队"),
            QStringLiteral("ballname2=篮球社团B队"),
            QStringLiteral("ballxao1="),
            QStringLiteral("ballxao2="),
            QStringLiteral("allfan1=0"),
            QStringLiteral("allfan2=0"),
            QStringLiteral("puasea=0"),
            QStringLiteral("puaseb=0")};
}

LoadResult apply(const QStringList &lines, MatchState &s, ConsoleFields &console,
                 const std::function<void(int)> &selectPeriod) {
    struct TextKey {
        QString key;
        QString *field;
        bool trim;
    };
    const TextKey textKeys[] = {
        {QStringLiteral("allname="), &s.allname, false},
        {QStringLiteral("ballname1="), &s.ballname1, true},
        {QStringLiteral("ballname2="), &s.ballname2, true},
        {QStringLiteral("ballxao1="), &s.ballxao1, true},
        {QStringLiteral("ballxao2="), &s.ballxao2, true},
        {QStringLiteral("ballzai1="), &s.ballzai1, true},
        {QStringLiteral("ballzai2="), &s.ballzai2, true},
    };
    struct NumberKey {
        QString key;
        qint16 *field;
    };
    const NumberKey numberKeys[] = {
        {QStringLiteral("delalltime="), &s.delalltime}, {QStringLiteral("alltime="), &s.alltime},
        {QStringLiteral("allfan1="), &s.allfan1},       {QStringLiteral("allfan2="), &s.allfan2},
        {QStringLiteral("puasea="), &s.puasea},         {QStringLiteral("puaseb="), &s.puaseb},
        {QStringLiteral("numa1="), &s.numa1},           {QStringLiteral("numb1="), &s.numb1},
    };
    Roster sideA{s.numbera, s.namea, s.fana, s.scorea};
    Roster sideB{s.numberb, s.nameb, s.fanb, s.scoreb};

    int lineNo = 0;
    bool overlong = false;
    const auto cut = [&overlong](QString text) {
        if (text.size() > kMaxTextLength) {
            text.truncate(kMaxTextLength);
            if (text.back().isHighSurrogate()) text.chop(1);
            overlong = true;
        }
        return text;
    };
    for (const QString &line : lines) {
        ++lineNo;
        const auto fail = [&] { return LoadResult{false, lineNo, overlong}; };
        bool matched = false;
        for (const TextKey &k : textKeys) {
            if (line.startsWith(k.key)) {
                const QString value = line.mid(k.key.size());
                *k.field = cut(k.trim ? value.trimmed() : value);
                matched = true;
                break;
            }
        }
        if (matched) continue;
        for (const NumberKey &k : numberKeys) {
            if (line.startsWith(k.key)) {
                const auto number = readWholeNumber(line.mid(k.key.size()));
                if (!number) return fail();
                *k.field = *number;
                matched = true;
                break;
            }
        }
        if (matched) continue;
        if (line.startsWith(QLatin1String("sun="))) {
            const auto number = readWholeNumber(line.mid(4));
            if (!number) return fail();
            console.sun = *number;
            console.overtime = 0;
            if (*number >= 1 && *number <= 4 && selectPeriod) selectPeriod(*number);
        } else if (line.startsWith(QLatin1String("overtime="))) {
            // A key of its own, so a value that cannot be used is passed over, not a failure.
            const auto number = readWholeNumber(line.mid(9));
            if (number && *number >= 1 && *number <= periodtext::kMostOvertimes &&
                console.sun == periodtext::kPeriods) {
                console.overtime = *number;
                if (selectPeriod) selectPeriod(periodtext::current(console));
            }
        } else if (line.startsWith(QLatin1String("A="))) {
            if (!applyRosterRow(line.mid(2), sideA)) return fail();
            s.namea[sideA.next - 1] = cut(s.namea[sideA.next - 1]);
        } else if (line.startsWith(QLatin1String("B="))) {
            if (!applyRosterRow(line.mid(2), sideB)) return fail();
            s.nameb[sideB.next - 1] = cut(s.nameb[sideB.next - 1]);
        }
    }
    return {true, 0, overlong};
}

} // namespace matchfile
