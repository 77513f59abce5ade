#pragma once

#include <QObject>
#include <QPointer>

struct Game;
#include "scoring/rosterwindow.h"

// Opens the roster window for a side, normally or for a substitution, fills it from the
// record, and stores its save back: ticked players first, in the window's order, then the
// other complete rows; the first five slots are the players on court.
class RosterEdits : public QObject {
    Q_OBJECT
public:
    explicit RosterEdits(Game &game);

    void commd1Click(); // side A
    void commd2Click(); // side B
    void setballcommdaClick(int side);
    void a1Click(int side); // substitution
    void save();

    RosterWindow *window() const { return m_window; }

private:
    void open();
    void load();

    Game &m_game;
    QPointer<RosterWindow> m_window;
};
