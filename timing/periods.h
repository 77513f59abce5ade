#pragma once

#include <QObject>

struct GameContext;
class Timer;

// The period in play on the console's two period lists (the clock's and the set-up panel's) and
// the scoreboard's period text, and the period-end reset five seconds after the game clock
// reached zero.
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
    // Paints the lists and the board's period text from the model.
    void paint();
    // The length boxes of the set-up panel from the model.
    void fillLengthBoxes();

    Timer *periodEndTimer = nullptr;

signals:
    // The period-end reset has set up the next period.
    void nextPeriodSet();

private:
    void offerOvertimes(int count);

    GameContext &m_game;
};
