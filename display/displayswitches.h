#pragma once

#include <QObject>

struct GameContext;

// The set-up panel's switches "显示名单" (show the rosters) and "显示裁判" (show the referees).
class DisplaySwitches : public QObject {
    Q_OBJECT
public:
    explicit DisplaySwitches(GameContext &game);

    void showRostersToggled();
    void showRefereesToggled();
    // Covers both rosters with the black panels, leaving the centre column in view.
    void coverRosters();

private:
    GameContext &m_game;
};
