/*
 * Lays out a match as text from top to bottom, from the title to the period rows. Each piece goes
 * through one Lines object, which appends encoded bytes and tracks the column, so the order of
 * calls in render is the layout. Widths are measured with the same encoding that writes the text,
 * which keeps padding in step. The file name helpers only build strings.
 */
#include "report.h"

#include "codepage.h"
#include "periodtext.h"

#include <QCoreApplication>

namespace report {
namespace {

constexpr int kWidth = 66;

int width(const QString &text) {
    return int(codepage::encode(text).size());
}

// numerator / 2 to the nearest whole number, a half to the even neighbour.
int halfToEven(int numerator) {
    // Rounds down below zero too, where C++ division rounds towards zero: 5 gives 2 and stays, 7
    // gives 3 and becomes 4, -5 gives -3 and becomes -2.
    const int floorHalf = numerator >= 0 ? numerator / 2 : -((-numerator + 1) / 2);
    if (numerator % 2 == 0) return floorHalf;
    return floorHalf % 2 == 0 ? floorHalf : floorHalf + 1;
}

// Writes one report line after another, keeping the column that the next byte goes to.
class Lines {
public:
    void text(const QString &s) {
        const QByteArray bytes = codepage::encode(s);
        m_out += bytes;
        // The text must hold no line break of its own: only end and padTo set the column back to
        // 1.
        m_column += int(bytes.size());
    }
    // A number as a number: its sign (a blank for 0 and more), the digits, a blank.
    void number(int value) {
        text((value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) +
             QString::number(qAbs(value)) + QStringLiteral(" "));
    }
    // Blanks up to column n; past it, a new line with blanks up to column n.
    void padTo(int n) {
        // A title wider than the page gives a target below 1, which would leave m_column wrong for
        // later padding.
        n = qMax(1, n);
        if (m_column > n) {
            m_out += "\r\n";
            m_column = 1;
        }
        m_out += QByteArray(n - m_column, ' ');
        m_column = n;
    }
    void end() {
        m_out += "\r\n";
        m_column = 1;
    }
    void rule() {
        m_out += QByteArray(kWidth, '-');
        end();
    }
    QByteArray bytes() const { return m_out; }

private:
    QByteArray m_out;
    int m_column = 1;
};

} // namespace

QByteArray render(const Match &m, const QList<PeriodRow> &periods) {
    const Team &a = m.team(Side::A), &b = m.team(Side::B);
    Lines out;
    out.padTo(halfToEven(kWidth - width(m.title)));
    out.text(m.title);
    out.end();
    out.rule();

    out.padTo(6);
    out.text(a.name);
    // Two names of 10 bytes put the second at column 40; two of 20 aim at column 20, already
    // passed, so the second moves to the next line.
    out.padTo(kWidth - width(a.name) - width(b.name) - 6);
    out.text(b.name);
    out.end();

    const QString coachA = QCoreApplication::translate("Report", "教练=") + a.coach;
    // Also places the second referee below, whatever the length of the first referee's name.
    const int c = width(coachA);
    out.text(coachA);
    out.padTo(c + 10);
    const QString total = QCoreApplication::translate("Report", "总分:");
    out.text(total + QString::number(a.total));
    out.padTo(kWidth - c - 32);
    out.text(total + QString::number(b.total));
    out.text(QStringLiteral("         ") + QCoreApplication::translate("Report", "教练=") +
             b.coach);
    out.end();
    out.rule();

    // Each heading where its column begins, for both sides.
    for (const int side : {0, 34}) {
        out.padTo(side + 1);
        out.text(QCoreApplication::translate("Report", "号 码"));
        out.padTo(side + 8);
        out.text(QCoreApplication::translate("Report", "姓   名"));
        out.padTo(side + 22);
        out.text(QCoreApplication::translate("Report", "犯规"));
        out.padTo(side + 29);
        out.text(QCoreApplication::translate("Report", "得分"));
    }
    out.text(QStringLiteral(" "));
    out.end();
    out.rule();

    for (int slot = 0; slot < kPlayerSlots; ++slot) {
        const Player &pa = a.player(slot), &pb = b.player(slot);
        out.text(QStringLiteral(" ") + QString::number(pa.number));
        out.padTo(9);
        out.text(pa.name);
        // A name of 11 bytes just reaches column 20; a longer one sends the rest of the row to the
        // next line.
        out.padTo(20);
        out.number(pa.fouls);
        out.padTo(27);
        out.number(pa.points);
        out.padTo(33);
        out.number(pb.number);
        out.padTo(41);
        out.text(pb.name);
        out.padTo(52);
        out.number(pb.fouls);
        out.padTo(58);
        out.number(pb.points);
        out.end();
    }
    out.rule();

    out.text(QCoreApplication::translate("Report", "主裁判=") + m.referees[0]);
    out.padTo(kWidth - c - 10);
    out.text(QCoreApplication::translate("Report", "副裁判=") + m.referees[1]);
    out.end();
    out.rule();

    // A period still under way is marked as in the box score.
    for (const PeriodRow &p : periods) {
        out.text(QStringLiteral(" ") + periodtext::shown(p.period) +
                 (p.finished ? QString() : QStringLiteral("*")));
        out.padTo(27);
        out.number(p.sideA);
        out.padTo(58);
        out.number(p.sideB);
        out.end();
    }
    // Without periods the rule under the referees already closes the report.
    if (!periods.isEmpty()) out.rule();
    return out.bytes();
}

// The length stays the same, but different names can become equal: A/B and A:B both give A_B.
QString safeName(QString name) {
    static const QString unsafe = QStringLiteral("/\\:*?\"<>|");
    for (QChar &ch : name) {
        if (unsafe.contains(ch) || ch.unicode() < 0x20 || ch.unicode() == 0x7F) ch = u'_';
    }
    return name;
}

QString fileName(const QString &teamNameA, const QString &teamNameB, QDate day) {
    // The folder's slash is added after the replacing, which would turn it into "_". Team names
    // stay outside arg, so a "%1" in one is kept.
    return QStringLiteral("data/") +
           safeName(teamNameA + QStringLiteral("VS") + teamNameB +
                    QStringLiteral("(%1-%2-%3).txt").arg(day.year()).arg(day.month()).arg(day.day()));
}

} // namespace report
