#pragma once

#include "boardwidgets.h"
#include "match.h"

#include <QWidget>
#include <array>
#include <optional>

class TimeSource;
class Timer;

// The scoreboard: a borderless, always-on-top window without a taskbar entry that
// shows one fixed board of 576 x 288 pixels, and never takes the keyboard focus. It holds no match data; the console writes every
// value into its named elements.
class ScoreboardWindow : public QWidget {
    Q_OBJECT
public:
    explicit ScoreboardWindow(TimeSource &time, QWidget *parent = nullptr);

    // The largest width or height the window takes, in pixels.
    static constexpr int kMaxBoardSide = 16384;

    // Position and size of the window in twips.
    float leftTwips() const;
    float topTwips() const;
    float widthTwips() const;
    float heightTwips() const;
    void setLeftTwips(float twips);
    void setTopTwips(float twips);
    void setWidthTwips(float twips);
    void setHeightTwips(float twips);
    QString sizeStatusText() const; // "宽=613 高=316" in the interface's language

    // The board's own size in pixels.
    static constexpr int kBoardWidth = 576, kBoardHeight = 288;
    // The whole board scaled to fill the window, keeping its 2:1 shape, centred on black; or
    // (the default) drawn at its own pixels. Scaled, every text is drawn at its scaled size and
    // only what changes is repainted, as at 1:1.
    void setScaleToFit(bool fit);
    bool scaledToFit() const { return m_view != nullptr; }
    double scaleFactor() const;
    // What the audience sees: the window's picture.
    QImage picture();

    // Places the window in the always-on-top band again without moving or sizing it.
    void bringOnTop();
    // Frame lines red at the end of a period, green again at the reset.
    // Without the rosters, black panels cover both of them and leave the centre column in view.
    void setRostersShown(bool shown);
    void setRefereesShown(bool shown);
    void frameLinesRed();
    void frameLinesNormal();
    void refreshDate();

    // Paints what the match decides for the aspects given. With Aspect::Roster, a side whose
    // players changed since they were last painted has its roster repainted (all sides when
    // none changed); with Aspect::Names alone, a coach changed is written with "主教练：" (the
    // captions in the interface's language).
    void showMatch(const Match &match, Aspects changed);
    // Repaints a side's roster whatever changed: its title, team name, coach ("主教练:"), and
    // the filled slots packed into the rows from the top, with numbers, names, points and marks.
    void showRoster(const Match &match, Side side);

    // The board's named elements.
    QWidget *boardArea = nullptr;
    QWidget *namesBand = nullptr;
    std::array<QWidget *, 2> rosterCovers{};
    AutoLabel *titleLabel = nullptr;
    std::array<AutoLabel *, 4> officialLabels{};
    std::array<AutoLabel *, 2> teamNameLabels{};
    std::array<AutoLabel *, 3> versusLabels{};
    std::array<AutoLabel *, 7> boardTexts{};
    std::array<AutoLabel *, 2> totalLabels{};
    AutoLabel *clock = nullptr;
    AutoLabel *shotClock = nullptr;
    AutoLabel *dateLabel = nullptr;
    BoardShape *outerBox = nullptr, *periodBox = nullptr, *arrowBox = nullptr, *countsDivider = nullptr, *totalsLine = nullptr;
    BoardShape *headerLine = nullptr;
    std::array<BoardShape *, 2> columnLines{};
    std::array<AutoLabel *, kRosterSlots> numberLabelsA{}, numberLabelsB{}, nameLabelsA{}, nameLabelsB{}, pointsLabelsA{}, pointsLabelsB{};
    // marksA[r][k] is mark k of the array a(r+1); marksB likewise for b(r+1).
    std::array<std::array<FoulMark *, 5>, kRosterSlots> marksA{}, marksB{};
    Timer *dateTimer = nullptr;

    QPoint lastPress() const { return m_press; }

signals:
    // A mouse release over the board or a size change: the display settings are to be saved.
    void settingsChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The fixed captions in the interface's language; the captions joined with a name or a
    // period are written again with what they show.
    void retranslate();
    // Coach or referee `index` (as officialLabels) as `form` (a source text with %1) of `name`.
    void showOfficial(int index, const char *form, const QString &name);
    void showPeriod(int number);
    void buildBoard();
    void layOutBoard();
    void fitFigures();
    std::array<BoardShape *, 8> frameLines() const;
    void noteSize(QSize size);

    void fitView();
    void showRows(const Match &match, Side side);

    // What the board last painted of each side, to tell which side a change is about.
    std::array<std::optional<std::array<Player, kPlayerSlots>>, 2> m_shownPlayers;
    std::array<std::optional<QString>, 2> m_shownCoaches;
    struct Official {
        const char *form;
        QString name;
    };
    std::array<Official, 4> m_officials{};
    int m_shownPeriod = 0; // none yet: the design's text

    QPoint m_press;
    QSize m_notedSize;
    class QGraphicsView *m_view = nullptr;
    class QGraphicsScene *m_scene = nullptr;
    class QGraphicsProxyWidget *m_proxy = nullptr;
};
