#pragma once

#include "match.h"

#include <QObject>
#include <QPointer>
#include <optional>

struct GameContext;

#include "rosterwindow.h"

// Opens the roster window for a side, normally or for a substitution, fills it from the
// match, and stores its save back: ticked players first, in the window's order, then the
// other complete rows; the first five slots are the players on court.
class RosterEdits : public QObject {
    Q_OBJECT
public:
    explicit RosterEdits(GameContext &game);

    void openRoster(Side side);
    void openSubstitution(Side side);
    void save();
    // The ends were switched: an open window goes on editing its team, now on the other side.
    void followEnds();
    RosterWindow *window() const { return m_window; }
    // The side the open window edits, and whether for a substitution.
    std::optional<Side> editedSide() const { return m_side; }
    bool substituting() const { return m_substituting; }

signals:
    // The open window's save button was clicked; the save itself is an operator action.
    void saveClicked();
    // A side's roster was saved from the window.
    void rosterSaved(Side side);
    // A window was opened (its buttons are there to connect).
    void opened(RosterWindow *window);

private:
    void open(Side side);
    void load();

    GameContext &m_game;
    QPointer<RosterWindow> m_window;
    std::optional<Side> m_side;
    bool m_substituting = false;
};
