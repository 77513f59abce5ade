#pragma once

#include <QObject>

struct GameContext;
class Timer;

// The periods: the operator's choice of one, the texts of the period in play, and the period-end
// reset five seconds after the game clock reached zero.
class Periods : public QObject {
    Q_OBJECT
public:
    explicit Periods(GameContext &game);

    // "[第一节]" … "[第四节]", then the overtimes "[加时]", "[加时2]" …; empty below 1.
    static QString periodText(int period);
    // The period in play as the lists show it (empty for a period no list holds).
    QString currentText() const;
    // Both lists hold the periods in order, the first at the top: the period an entry stands for.
    static int periodAt(int index) { return index + 1; }
    // The operator chose a period under the clock (1 to 4, or an overtime's number).
    void periodChosen(int period);

    Timer *periodEndTimer = nullptr;

signals:
    // The period-end reset has set up the next period.
    void nextPeriodSet();

private:
    GameContext &m_game;
};
