// The scoreboard painted from the match.
#include "scoreboardwindow.h"

#include "clocktext.h"
#include "counts.h"
#include "periodtext.h"
#include "vb.h"

namespace {

// The board's clocks show a clock set up for a new period in red, as a stopped one.
quint32 lookColour(ClockLook look) {
    // The two board clocks have no colour of their own for a set-up clock, so testing for Running
    // is enough here. The console tells the three looks apart with its own lookColour.
    return look == ClockLook::Running ? vb::kGreen : vb::kRed;
}

// The players as far as the rows show who they are: numbers and names.
bool sameRoster(const std::array<Player, kPlayerSlots> &a, const std::array<Player, kPlayerSlots> &b) {
    // Points and fouls are left out of the comparison: a basket or a foul keeps two rosters equal,
    // and showMatch then repaints the rows without touching the coach line or the stored roster.
    for (int i = 0; i < kPlayerSlots; ++i)
        if (a[std::size_t(i)].number != b[std::size_t(i)].number || a[std::size_t(i)].name != b[std::size_t(i)].name)
            return false;
    return true;
}

} // namespace

// The sides that need a whole repaint are worked out first, because the later steps depend on
// them: showRoster writes the coach and the rows of such a side, so the Names step and the row
// loop skip that work for it.
void ScoreboardWindow::showMatch(const Match &match, Aspects changed) {
    std::array<bool, 2> rosterSides{false, false};
    if (changed & Aspect::Roster) {
        for (Side side : kSides) {
            const auto &shown = m_shownPlayers[index(side)];
            // The comparison is with the roster last painted by showRoster. Before a side's first
            // painting there is none, and that counts as a change.
            rosterSides[index(side)] = !shown || !sameRoster(*shown, match.team(side).players);
        }
        // Told of a roster change that the board does not see: both sides are repainted.
        if (!rosterSides[0] && !rosterSides[1]) rosterSides = {true, true};
    }
    if (changed & Aspect::Title) titleLabel->setCaption(match.title);
    if (changed & Aspect::Names) {
        showOfficial(2, QT_TR_NOOP("主裁判：%1"), match.referees[0]);
        showOfficial(3, QT_TR_NOOP("副裁判：%1"), match.referees[1]);
        for (Side side : kSides) {
            const std::size_t s = index(side);
            const Team &team = match.team(side);
            teamNameLabels[s]->setCaption(team.name);
            // The coach line is rewritten only when it differs from the one on the board. A side
            // due for showRoster is passed over, since showRoster writes the line and the stored
            // name itself.
            if (!rosterSides[s] && m_shownCoaches[s] != team.coach) {
                showOfficial(int(s), QT_TR_NOOP("主教练：%1"), team.coach);
                m_shownCoaches[s] = team.coach;
            }
        }
    }
    for (Side side : kSides) {
        const std::size_t s = index(side);
        if (rosterSides[s]) {
            showRoster(match, side);
            continue;
        }
        // Score and fouls both live in the player rows, so either one repaints the side's rows. A
        // side that went through showRoster has had its rows painted already.
        if (changed & (Aspect::Score | Aspect::Fouls)) showRows(match, side);
    }
    for (Side side : kSides) {
        const Team &team = match.team(side);
        const int s = int(index(side));
        if (changed & Aspect::Score) totalLabels[s]->setCaption(QString::number(team.total));
        // With s being 0 or 1, boardTexts 2 and 3 hold the timeouts and 4 and 5 the team fouls of
        // the two sides.
        if (changed & Aspect::Timeouts) boardTexts[2 + s]->setCaption(QString::number(team.timeouts));
        if (changed & Aspect::Fouls) boardTexts[4 + s]->setCaption(QString::number(team.teamFouls));
    }
    if (changed & Aspect::Arrow) {
        // The two arrows are set independently, so both are hidden when the match's arrow points
        // to neither side.
        versusLabels[1]->setVisible(match.arrow == Arrow::TowardA);
        versusLabels[2]->setVisible(match.arrow == Arrow::TowardB);
    }
    if (changed & Aspect::Clock) {
        const GameClock &g = match.gameClock;
        clock->setCaption(clocktext::gameText({g.seconds(), g.tenthDigit()}));
        vb::setForeColor(clock, lookColour(g.boardLook));
        const quint32 lines = g.periodOver ? vb::kRed : vb::kGreen;
        // The colour now on the header line tells which state the frame lines are in. They are
        // redrawn when the period ends or a new one is set up, not at each clock change.
        if (headerLine->borderColor() != lines) {
            if (g.periodOver)
                frameLinesRed();
            else
                frameLinesNormal();
        }
    }
    if (changed & Aspect::ShotClock) {
        const ShotClock &shot = match.shotClock;
        // Out of play the board shows no shot clock.
        shotClock->setCaption(shot.inPlay ? QString::number(shot.boardShows) : QString());
        vb::setForeColor(shotClock, lookColour(shot.look));
    }
    if (changed & Aspect::Period) {
        showPeriod(match.periodNumber());
    }
}

// Paints one side from scratch and records what was painted. m_shownCoaches and m_shownPlayers
// must be stored here, or the next showMatch would compare against an older board.
void ScoreboardWindow::showRoster(const Match &match, Side side) {
    const std::size_t s = index(side);
    const Team &team = match.team(side);
    titleLabel->setCaption(match.title);
    teamNameLabels[s]->setCaption(team.name);
    showOfficial(int(s), QT_TR_NOOP("主教练:%1"), team.coach);
    m_shownCoaches[s] = team.coach;
    m_shownPlayers[s] = team.players;
    showRows(match, side);
}

// The filled slots from the top row down; the rows below them stay hidden, their marks dark.
void ScoreboardWindow::showRows(const Match &match, Side side) {
    const bool a = side == Side::A;
    const Team &team = match.team(side);
    auto &numberLabels = a ? numberLabelsA : numberLabelsB;
    auto &nameLabels = a ? nameLabelsA : nameLabelsB;
    auto &pointLabels = a ? pointsLabelsA : pointsLabelsB;
    auto &marks = a ? marksA : marksB;
    // Counts painted rows, not slots: empty slots leave no gap. With slots 0 and 2 filled, their
    // players land in rows 0 and 1.
    std::size_t row = 0;
    for (const Player &p : team.players) {
        if (!p.filled()) continue;
        numberLabels[row]->setCaption(counts::shirt(p.number));
        nameLabels[row]->setCaption(p.name);
        pointLabels[row]->setCaption(QString::number(p.points));
        // The marks light from the first one on: with 3 foul marks, k = 0, 1 and 2 are lit and the
        // rest go dark.
        for (int k = 0; k < kFoulMarks; ++k)
            marks[row][std::size_t(k)]->setLit(k < p.foulMarks());
        for (QWidget *w : {static_cast<QWidget *>(numberLabels[row]), static_cast<QWidget *>(nameLabels[row]),
                           static_cast<QWidget *>(pointLabels[row])})
            w->show();
        for (FoulMark *mark : marks[row])
            mark->show();
        ++row;
    }
    // Continues at the first row without a player. The rows are cleared as well as hidden, so a
    // row that is used again starts without the former player's name, points or lit marks.
    for (; row < std::size_t(kRosterSlots); ++row) {
        numberLabels[row]->hide();
        nameLabels[row]->setCaption(QString());
        nameLabels[row]->hide();
        pointLabels[row]->setCaption(QStringLiteral("0"));
        pointLabels[row]->hide();
        for (FoulMark *mark : marks[row]) {
            mark->hide();
            mark->setLit(false);
        }
    }
}
