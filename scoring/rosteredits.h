#pragma once

#include "match.h"
#include "matchmodel.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

struct GameContext;

// Opens the roster window for a side, normally or for a substitution, fills it from the
// match, and stores its save back: ticked players first, in the window's order, then the
// other complete rows; the first five slots are the players on court.
class RosterEdits : public QObject {
    Q_OBJECT
public:
    // What a save takes from the window.
    struct Saved {
        QString teamName, coach;
        QList<MatchModel::RosterRow> rows;
    };
    // The roster window as the start-up makes it: a new one over the console showing a team
    // (for a substitution only its ticks can change), what a save reads from it, and the hold
    // on the console's other buttons and keys while it is open.
    struct Window {
        std::function<QDialog *(const Team &team, bool substituting)> open;
        std::function<Saved(QDialog &window)> read;
        std::function<void(bool held)> holdConsole;
    };
    RosterEdits(GameContext &game, QObject &owner, Window hooks);

    // The set-up tab's buttons open the window; the match tab's also give the focus back.
    void open(Side side);
    void openRoster(Side side);
    void openSubstitution(Side side);
    void save();
    // The ends were switched: an open window goes on editing its team, now on the other side.
    void followEnds();
    QDialog *window() const { return m_window; }
    // The side the open window edits, and whether for a substitution.
    std::optional<Side> editedSide() const { return m_side; }
    bool substituting() const { return m_substituting; }

signals:
    // The open window's save button was clicked; the save itself is an operator action.
    void saveClicked();
    // A side's roster was saved from the window.
    void rosterSaved(Side side);
    // A window was opened (its buttons are there to connect).
    void opened(QDialog *window);

private:
    GameContext &m_game;
    Window m_windowHooks;
    QPointer<QDialog> m_window;
    std::optional<Side> m_side;
    bool m_substituting = false;
};
