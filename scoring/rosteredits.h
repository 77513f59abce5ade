#pragma once

#include <QObject>
#include <QPointer>

struct GameContext;
class Rosters;
class Points;
#include "rosterwindow.h"

// Opens the roster window for a side, normally or for a substitution, fills it from the
// record, and stores its save back: ticked players first, in the window's order, then the
// other complete rows; the first five slots are the players on court.
class RosterEdits : public QObject {
    Q_OBJECT
public:
    RosterEdits(GameContext &game, Rosters &rosters, Points &points);

    void openRosterA();
    void openRosterB();
    void openRoster(int side);
    void openSubstitution(int side);
    void save();
    // The ends were switched: an open window goes on editing its team, now on the other side.
    void followEnds();

    RosterWindow *window() const { return m_window; }

signals:
    // The open window's save button was clicked; the save itself is an operator action.
    void saveClicked();
    // A window was opened (its buttons are there to connect).
    void opened(RosterWindow *window);

private:
    void open();
    void load();

    GameContext &m_game;
    Rosters &m_rosters;
    Points &m_points;
    QPointer<RosterWindow> m_window;
};
