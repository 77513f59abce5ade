#pragma once

#include "livefeed.h"
#include "livesettings.h"
#include "stationregistry.h"

#include <QObject>
#include <QColor>
#include <QPointer>
#include <functional>
#include <optional>

class QTimer;

struct GameContext;
class GameClockControl;
class ShotClockControl;
#include "livepanel.h"

// The live data of the match for streams: the feed with its settings file, the state it
// serves, and the panel "直播数据" that shows and switches it.
class LiveData : public QObject {
    Q_OBJECT
public:
    // The colour dialog and the panel open over `windowParent`.
    LiveData(GameContext &game, GameClockControl &clock, ShotClockControl &shot, QWidget *windowParent);

    // The whole match as the feed serves it, its clocks given at the feed's time now.
    QByteArray stateJson() const;
    // The same, with what tells the feed whether it changed.
    LiveFeed::State feedState() const;

    // Starts or stops the feed as the settings say; a taken port is told in the panel.
    void apply();
    void setOn(bool on);
    void setLocalNetwork(bool open);
    // A new port (0: any free one), kept in the settings; the feed starts again on it.
    void setPort(quint16 port);

    LiveFeed &feed() { return m_feed; }
    // The paired stations (config/stations.db) and the pairing of new ones.
    StationRegistry &stations() { return m_stations; }
    const livesettings::Values &settings() const { return m_settings; }
    // Why the feed does not run although it is switched on; empty while it runs or is off.
    QString problem() const;
    QString pageAddress(const QString &path) const;
    static QString hallAddress();

    void liveClick(); // a click on the command column's "直播数据"
    // Where the board stands on the desktop (empty while it is hidden): the panel opens clear of
    // it, since the board stays on top of every other window.
    std::function<QRect()> boardPlace;
    // Run once as the panel is made, before it first opens: other parts add their sections.
    std::function<void(LivePanel &)> panelMade;
    LivePanel *panel() const { return m_panel; }

    // The colour of the team playing at a side (0 A, 1 B), and the choice of a new one.
    QString teamColour(int side) const;
    void setTeamColour(int side, const QString &colour);
    // The colour kept for a team by its name (empty when it has none of its own), and a new one.
    QString colourOfTeam(const QString &team) const { return m_settings.colours.value(team); }
    void setColourOfTeam(const QString &team, const QString &colour);
    void colourClick(int side);
    // Tells the colours of the teams at both sides (coloursChanged).
    void showColours();
    // Where a new colour comes from; tests replace it. An invalid colour changes nothing.
    std::function<QColor(const QColor &current)> chooseColour;

    // Something the feed shows may have changed: the next pass builds the state again.
    void markChanged();
    // How often the state was built for the feed.
    int stateBuilds() const { return m_builds; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void changed();
    // The colours of the teams at side A and side B, as "#rrggbb".
    void coloursChanged(const QString &a, const QString &b);

private:
    void saveSettings();
    void publish();
    QString failureReason() const;
    // The status bar's notice of the problem, or none.
    void tellProblem();
    // Without `steady` the whole message; with it, the message without what a counting clock
    // changes by itself.
    QByteArray stateJson(bool steady) const;
    bool gameClockCounting() const;
    bool shotClockCounting() const;
    // Whether each clock counts, and the figure of one that does not.
    struct ClockLooks {
        bool gameCounting = false;
        bool shotCounting = false;
        QString game;
        QString shot;
        bool operator==(const ClockLooks &) const = default;
    };
    ClockLooks clockLooks() const;
    // The clocks changed since the state was last built only as counting clocks change by
    // themselves.
    bool onlyTicked() const;

    GameContext &m_game;
    QWidget *m_windowParent;
    GameClockControl &m_clock;
    ShotClockControl &m_shot;
    LiveFeed m_feed;
    StationRegistry m_stations;
    livesettings::Values m_settings;
    // The feed's last start that failed, until it runs or is switched off.
    struct StartFailure {
        quint16 port;
        bool taken; // by another program
        QString error;
    };
    std::optional<StartFailure> m_startFailure;
    QString m_printedProblem; // what standard error was last told, so that it is told once
    QPointer<LivePanel> m_panel;
    QTimer *m_fallback = nullptr;
    bool m_dirty = true;
    int m_builds = 0;
    mutable ClockLooks m_builtLooks; // as the state was last built
    // The autosave's second: a counting clock's reference goes again, unless one went since.
    std::optional<qint64> m_referenceDueAt;
};
