#pragma once

#include "livefeed.h"
#include "livesettings.h"

#include <QObject>
#include <QPointer>

struct GameContext;
class Ends;
class GameClock;
class ShotClock;
#include "livepanel.h"

// The live data of the match for streams: the feed with its settings file, the state it
// serves, and the panel "直播数据" that shows and switches it.
class LiveData : public QObject {
    Q_OBJECT
public:
    LiveData(GameContext &game, Ends &ends, GameClock &clock, ShotClock &shot);

    // The whole match as the feed serves it.
    QByteArray stateJson() const;

    // Starts or stops the feed as the settings say; a taken port is told in the panel.
    void apply();
    void setOn(bool on);
    void setLocalNetwork(bool open);

    LiveFeed &feed() { return m_feed; }
    const livesettings::Values &settings() const { return m_settings; }
    QString problem() const { return m_problem; }
    QString pageAddress(const QString &path) const;

    void liveClick(); // the Click of the command column's "直播数据"
    LivePanel *panel() const { return m_panel; }

signals:
    void changed();

private:
    void saveSettings();

    GameContext &m_game;
    Ends &m_ends;
    GameClock &m_clock;
    ShotClock &m_shot;
    LiveFeed m_feed;
    livesettings::Values m_settings;
    QString m_problem;
    QPointer<LivePanel> m_panel;
};
