#pragma once

#include <QObject>
#include <functional>

struct GameContext;
class GameClockControl;
class Timer;

// The current period on the console's two period lists and the scoreboard's period text,
// and the period-end reset five seconds after the game clock reached zero.
class Periods : public QObject {
    Q_OBJECT
public:
    Periods(GameContext &game, GameClockControl &clock);

    // "[第一节]" … "[第四节]", then the overtimes "[加时]", "[加时2]" …; empty below 1.
    static QString periodText(int period);
    // The period in play as the lists show it (empty for a period no list holds).
    QString currentText() const;
    // Both lists offer the overtimes up to this one.
    void offerOvertimes(int count);

    // Both lists hold the periods in order, the first at the top: the period an entry stands for.
    static int periodAt(int index) { return index + 1; }
    // The period chosen under the clock (1 to 4, or an overtime's number) is now in play.
    void periodChosen(int period);
    // Selects this period's entry on `periodList`, which takes it into play; on `setupPeriodList` only shows it.
    void selectClockPeriod(int period);
    void selectSetupPeriod(int period);
    void showPeriod();
    void fillLengthBoxes();
    // The tick of `periodEndTimer`.
    void periodEndReset();

    Timer *periodEndTimer = nullptr;

signals:
    // The period-end reset has set up the next period.
    void nextPeriodSet();

public:
    // Steps the reset shares with routines of the scoring side; each is run when set.
    std::function<void()> switchEnds;       // before the third period
    std::function<void()> clearLastBaskets; // the latest-points labels back to "0"
    std::function<void()> showTeamFouls;          // team fouls on both windows
    std::function<void()> clearArrow;        // clear the possession arrow

private:
    GameContext &m_game;
    GameClockControl &m_clock;
};
