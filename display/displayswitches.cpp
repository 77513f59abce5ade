/*
 * Turns each change of the two check boxes into a signal and returns the focus; toggled also fires
 * when code changes a box, not just on a click.
 */
#include "displayswitches.h"

#include "gamecontext.h"

#include <QCheckBox>

DisplaySwitches::DisplaySwitches(GameContext &game, QCheckBox *showRosters, QCheckBox *showReferees,
                                 QObject *parent)
    : QObject(parent), m_game(game) {
    connect(showRosters, &QCheckBox::toggled, this, &DisplaySwitches::showRostersToggled);
    connect(showReferees, &QCheckBox::toggled, this, &DisplaySwitches::showRefereesToggled);
}

void DisplaySwitches::showRostersToggled(bool shown) {
    emit rostersShown(shown);
    m_game.focusStartButton();
    // Saved last, after directly connected receivers have handled the signal.
    m_game.saveDisplaySettings();
}

void DisplaySwitches::showRefereesToggled(bool shown) {
    emit refereesShown(shown);
    m_game.focusStartButton();
}
