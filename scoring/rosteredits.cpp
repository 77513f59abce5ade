#include "rosteredits.h"

#include "gamecontext.h"
#include "timesource.h"

#include <utility>

RosterEdits::RosterEdits(GameContext &game, QObject &owner, Window hooks)
    : QObject(&owner), m_game(game), m_windowHooks(std::move(hooks)) {}

void RosterEdits::openRoster(Side side) {
    open(side);
    m_game.focusStartButton();
}

void RosterEdits::openSubstitution(Side side) {
    m_substituting = true;
    openRoster(side);
}

// The window edits the match's roster of one side in its own boxes until the save. While it is
// open the console keeps the start/pause button, the horn buttons and their keys (the clock
// and its timers go on), and holds back everything else that could change the match beneath
// the window's edits, another opening of the window among it.
void RosterEdits::open(Side side) {
    if (m_window) m_window->close();
    m_side = side;
    m_window = m_windowHooks.open(m_game.model.match().team(side), m_substituting);
    connect(m_window, &QDialog::finished, this, [this] {
        m_substituting = false;
        m_windowHooks.holdConsole(false);
        m_game.focusStartButton();
    });
    m_windowHooks.holdConsole(true);
    emit opened(m_window);
    m_window->show();
}

void RosterEdits::followEnds() {
    if (!m_window || !m_side) return;
    m_side = other(*m_side);
}

void RosterEdits::save() {
    if (!m_window || !m_side) return;
    const Saved saved = m_windowHooks.read(*m_window);
    m_game.model.saveRoster(*m_side, saved.teamName, saved.coach, saved.rows);
    emit rosterSaved(*m_side);
    m_game.focusTimer->setEnabled(true);
    m_window->accept();
}
