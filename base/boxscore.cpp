#include "boxscore.h"

#include "csv.h"
#include "matchlog.h"
#include "periodtext.h"

#include <QCoreApplication>
#include <QStringList>

namespace boxscore {
namespace {

int periodNumber(const QString &text) {
    return periodtext::number(text);
}

// Where a period begins, in seconds of game time: four periods, then the overtimes.
double periodStart(int period, const Lengths &lengths) {
    const int regular = qMin(period - 1, periodtext::kPeriods);
    return regular * double(lengths.period) + qMax(0, period - 1 - periodtext::kPeriods) * double(lengths.overtime);
}
int lengthOf(int period, const Lengths &lengths) {
    return period > periodtext::kPeriods ? lengths.overtime : lengths.period;
}

// "12:00" or "34.9": the seconds left in the period.
double secondsLeft(const QString &clock) {
    if (clock.contains(u':')) return clock.section(u':', 0, 0).toInt() * 60 + clock.section(u':', 1).toInt();
    return clock.toDouble();
}

QString esc(const QString &text) { return text.toHtmlEscaped(); }

} // namespace

QList<LogLine> parseLog(const QByteArray &csv) {
    QList<LogLine> out;
    const QString text = QString::fromUtf8(csv.startsWith("\xEF\xBB\xBF") ? csv.mid(3) : csv);
    const QList<csv::Record> records = csv::records(text);
    for (qsizetype i = 1; i < records.size(); ++i) { // after the header
        const QStringList &f = records[i].fields;
        if (f.size() < 10) continue;
        out.append({f[1], f[2], f[7], f[8].toInt(), f[9].toInt()});
    }
    return out;
}

QList<PeriodScore> periodScores(const QList<LogLine> &log) {
    QList<PeriodScore> out;
    int endFirst = 0, endSecond = 0;
    const LogLine *last = nullptr;
    for (const LogLine &line : log) {
        last = &line;
        const int period = periodNumber(line.period);
        if (period > 0 && MatchLog::endsPeriod(line.action, line.period)) {
            // A period played again (an overtime of an older log, filed as the fourth) adds
            // to its row.
            PeriodScore score{period, line.first - endFirst, line.second - endSecond, true};
            if (!out.isEmpty() && out.last().period == period) {
                out.last().first += score.first;
                out.last().second += score.second;
            } else {
                out.append(score);
            }
            endFirst = line.first;
            endSecond = line.second;
        }
    }
    if (!last) return out;
    // The period of the last line is under way once it is later than the last one ended, with
    // or without points yet (its start, a foul); points after an end count all the same.
    const int period = qMax(1, periodNumber(last->period));
    const bool begun = out.isEmpty() || period > out.last().period;
    if (begun || last->first != endFirst || last->second != endSecond) {
        if (!out.isEmpty() && out.last().period == period && out.last().finished) {
            out.last().first += last->first - endFirst;
            out.last().second += last->second - endSecond;
        } else {
            out.append({period, last->first - endFirst, last->second - endSecond, false});
        }
    }
    return out;
}

QList<FlowPoint> flow(const QList<LogLine> &log, Lengths lengths) {
    lengths.period = qMax(1, lengths.period);
    lengths.overtime = qMax(1, lengths.overtime);
    QList<FlowPoint> out;
    for (const LogLine &line : log) {
        const int period = periodNumber(line.period);
        if (period == 0) continue;
        const int length = lengthOf(period, lengths);
        const double into = qBound(0.0, length - secondsLeft(line.clock), double(length));
        out.append({periodStart(period, lengths) + into, line.first - line.second, period});
    }
    return out;
}

QString html(const Match &m, const QList<LogLine> &log, bool swapped, Lengths lengths, QDate day) {
    // Texts from the match are joined to the markup, never put through arg(): a "%1" in a
    // name must stay a "%1" and leave the figures where they are.
    const auto n = [](double value) { return QString::number(value); };
    // The log's first team is side A at its first line: side B of the match once swapped.
    const Side firstSide = swapped ? Side::B : Side::A;
    const std::array<Side, 2> teamSides{firstSide, other(firstSide)};
    const QString firstTeam = esc(m.team(firstSide).name);
    const QString secondTeam = esc(m.team(other(firstSide)).name);
    const int firstTotal = m.team(firstSide).total;
    const int secondTotal = m.team(other(firstSide)).total;
    const QString title = esc(m.title);
    QString out;
    // The page names its language: the translation gives its own tag.
    out += QStringLiteral("<!DOCTYPE html>\n<html lang=\"") +
           QCoreApplication::translate("BoxScore", "zh", "the language tag of the page") +
           QStringLiteral("\"><head><meta charset=\"utf-8\"><title>") + title +
           QStringLiteral("</title>\n");
    out += QStringLiteral(
        "<style>@page{size:A4;margin:15mm}body{font-family:\"WenQuanYi Zen Hei\",\"Noto Sans CJK "
        "SC\",SimHei,sans-serif;"
        "max-width:180mm;margin:0 auto;color:#111}h1{font-size:20px;text-align:center;margin:4px 0}"
        ".score{text-align:center;font-size:28px;font-weight:bold;margin:6px "
        "0}.date{text-align:center;color:#555}"
        "table{border-collapse:collapse;width:100%;margin:8px 0;font-size:13px;table-layout:fixed}"
        "th,td{border:1px solid #999;padding:2px "
        "4px;text-align:center;overflow:hidden;overflow-wrap:anywhere}"
        "th{background:#eee}.sides{display:flex;gap:8px}.sides>div{flex:1;min-width:0}"
        "svg{width:100%;height:auto;display:block}</style></head><body>\n");
    out += QStringLiteral("<h1>") + title + QStringLiteral("</h1>\n<div class=\"date\">") + day.toString(Qt::ISODate) +
           QStringLiteral("</div>\n");
    out += QStringLiteral("<div class=\"score\">") + firstTeam + u' ' + n(firstTotal) + QStringLiteral(" : ") +
           n(secondTotal) + u' ' + secondTeam + QStringLiteral("</div>\n");

    // The score by period.
    const QList<PeriodScore> periods = periodScores(log);
    out += QStringLiteral("<table id=\"periods\"><tr><th>") +
           esc(QCoreApplication::translate("BoxScore", "球队")) + QStringLiteral("</th>");
    for (const PeriodScore &p : periods)
        out += QStringLiteral("<th>") + esc(periodtext::shown(p.period)) +
               (p.finished ? QString() : QStringLiteral("*")) + QStringLiteral("</th>");
    out += QStringLiteral("<th>") + esc(QCoreApplication::translate("BoxScore", "总分")) +
           QStringLiteral("</th></tr>\n");
    for (int team = 0; team < 2; ++team) {
        out += QStringLiteral("<tr><td>") + (team == 0 ? firstTeam : secondTeam) + QStringLiteral("</td>");
        for (const PeriodScore &p : periods)
            out += QStringLiteral("<td>") + n(team == 0 ? p.first : p.second) + QStringLiteral("</td>");
        out += QStringLiteral("<td><b>") + n(team == 0 ? firstTotal : secondTotal) + QStringLiteral("</b></td></tr>\n");
    }
    out += QStringLiteral("</table>\n");

    // The players, team fouls and timeouts of each team.
    out += QStringLiteral("<div class=\"sides\">\n");
    for (const Side side : teamSides) {
        const Team &team = m.team(side);
        out += QStringLiteral("<div><table class=\"players\"><tr><th colspan=\"4\">") +
               esc(team.name) + QStringLiteral("</th></tr><tr><th>") +
               esc(QCoreApplication::translate("BoxScore", "号码")) + QStringLiteral("</th><th>") +
               esc(QCoreApplication::translate("BoxScore", "姓名")) + QStringLiteral("</th><th>") +
               esc(QCoreApplication::translate("BoxScore", "得分")) + QStringLiteral("</th><th>") +
               esc(QCoreApplication::translate("BoxScore", "犯规")) +
               QStringLiteral("</th></tr>\n");
        for (const Player &player : team.players) {
            if (!player.filled()) continue;
            out += QStringLiteral("<tr><td>") + n(player.number) + QStringLiteral("</td><td>") + esc(player.name) +
                   QStringLiteral("</td><td>") + n(player.points) + QStringLiteral("</td><td>") + n(player.fouls) +
                   QStringLiteral("</td></tr>\n");
        }
        out += QStringLiteral("<tr><td colspan=\"2\">") +
               esc(QCoreApplication::translate("BoxScore", "全队犯规（本节）/ 暂停")) +
               QStringLiteral("</td><td colspan=\"2\">") + n(team.teamFouls) +
               QStringLiteral(" / ") + n(team.timeouts) +
               QStringLiteral("</td></tr></table></div>\n");
    }
    out += QStringLiteral("</div>\n");

    // The game flow: the first team's lead over game time, the periods marked.
    const QList<FlowPoint> points = flow(log, lengths);
    lengths.period = qMax(1, lengths.period);
    lengths.overtime = qMax(1, lengths.overtime);
    int periodsShown = periodtext::kPeriods;
    for (const FlowPoint &p : points) periodsShown = qMax(periodsShown, p.period);
    int most = 5;
    for (const FlowPoint &p : points) most = qMax(most, qAbs(p.lead));
    const double width = 640, height = 220, top = 20, mid = top + (height - 40) / 2;
    const double xScale = width / periodStart(periodsShown + 1, lengths), yScale = (height - 40) / 2 / most;
    // The team's name goes in by replace(), not arg(): see above.
    out += QStringLiteral("<h2 style=\"font-size:15px;margin:6px 0\">") +
           esc(QCoreApplication::translate("BoxScore", "比赛走势（%1 领先为正）"))
               .replace(QStringLiteral("%1"), firstTeam) +
           QStringLiteral("</h2>\n");
    out += QStringLiteral("<svg id=\"flow\" viewBox=\"0 0 %1 %2\" xmlns=\"http://www.w3.org/2000/svg\">\n")
               .arg(n(width), n(height));
    out += QStringLiteral("<line x1=\"0\" y1=\"%1\" x2=\"%2\" y2=\"%1\" stroke=\"#888\"/>\n").arg(n(mid), n(width));
    // Each period's zone, an overtime's as wide as its length.
    for (int p = 1; p <= periodsShown + 1; ++p) {
        const double x = periodStart(p, lengths) * xScale;
        out += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%1\" y2=\"%3\" stroke=\"#ccc\"/>\n")
                   .arg(n(x), n(top), n(height - 20));
        if (p <= periodsShown)
            out +=
                QStringLiteral(
                    "<text x=\"%1\" y=\"%2\" font-size=\"12\" text-anchor=\"middle\">%3</text>\n")
                    .arg(n(x + lengthOf(p, lengths) * xScale / 2), n(height - 5),
                         esc(periodtext::shown(p)));
    }
    out += QStringLiteral("<text x=\"2\" y=\"14\" font-size=\"11\">+%1</text><text x=\"2\" y=\"%2\" font-size=\"11\">-%1</text>\n")
               .arg(n(most), n(height - 24));
    // A step chart: the lead stands until the moment of the next points and changes there.
    const auto corner = [&](double seconds, int lead) {
        return QString::number(seconds * xScale, 'f', 1) + u',' + QString::number(mid - lead * yScale, 'f', 1);
    };
    // It starts level at the tip-off, or, for a log begun later (a match carried on from an
    // older installation), where the log begins.
    int lead = 0;
    double at = 0;
    if (!points.isEmpty() && points.first().period > 1) {
        lead = points.first().lead;
        at = points.first().seconds;
    }
    QStringList corners{corner(at, lead)};
    for (const FlowPoint &p : points) {
        if (p.lead == lead) continue;
        corners << corner(p.seconds, lead) << corner(p.seconds, p.lead);
        lead = p.lead;
        at = p.seconds;
    }
    // On to the log's last moment.
    if (!points.isEmpty() && points.last().seconds > at) corners << corner(points.last().seconds, lead);
    out += QStringLiteral("<polyline id=\"lead\" fill=\"none\" stroke=\"#c00\" stroke-width=\"2\" points=\"") +
           corners.join(u' ') + QStringLiteral("\"/>\n");
    out += QStringLiteral("</svg>\n</body></html>\n");
    return out;
}

} // namespace boxscore
