#pragma once

#include <QObject>

struct GameContext;
class QCheckBox;

// The set-up panel's switches "显示名单" (show the rosters) and "显示裁判" (show the referees):
// each tells the board what to show, hands the focus back to the start/pause button, and the
// rosters' switch is kept with the display settings.
class DisplaySwitches : public QObject {
    Q_OBJECT
public:
    DisplaySwitches(GameContext &game, QCheckBox *showRosters, QCheckBox *showReferees, QObject *parent);

signals:
    void rostersShown(bool shown);
    void refereesShown(bool shown);

private:
    void showRostersToggled(bool shown);
    void showRefereesToggled(bool shown);

    GameContext &m_game;
};
