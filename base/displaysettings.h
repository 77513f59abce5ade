#pragma once

#include <QString>
#include <array>

#include <QStringList>

// The display settings file: where the scoreboard sits, how large it is, five console check
// boxes, the scale, and where the console sits.
namespace displaysettings {

enum class Check { ShowRosters, ShowReferees, ScoreByNumberA, ScoreByNumberB, ShotClock };

inline constexpr int kOvertimeLength = 300; // five minutes

struct Values {
    float left = 5055, top = 2850, width = 9195, height = 4740; // twips
    bool showRosters = true, showReferees = true, scoreByNumberA = true, scoreByNumberB = true, shotClockOn = false;
    // "scale=": the board at its pixels, 1:1 (an LED wall's sender card copies them), or the
    // whole layout scaled to fill the window (a television or a projector). Written after the
    // keys other installations know, which ignore it.
    bool fit = false;
    // The console's place (its frame's top left, twips) and the name of the screen it is on,
    // after the scale: a restart puts the console back where the operator left it.
    float consoleLeft = 0, consoleTop = 0;
    QString consoleScreen;
    // "delovertime=": an overtime's length in seconds, set beside the period length. After the
    // keys older installations know, like "scale=".
    int overtime = kOvertimeLength;
    // "lang=": the interface's language chosen on the set-up tab ("zh", "en"); empty while the
    // command line or the system decide. The last key, which older installations skip.
    QString language;

    bool operator==(const Values &) const = default;
};

// What the loader sets, one value at a time, as it reads.
class Target {
public:
    virtual ~Target() = default;
    virtual void setScoreboardLeft(float twips) = 0;
    virtual void setScoreboardTop(float twips) = 0;
    virtual void setScoreboardWidth(float twips) = 0;
    virtual void setScoreboardHeight(float twips) = 0;
    virtual void setChecked(Check box, bool checked) = 0;
    virtual void setScaleToFit(bool) {}
    // Once the file is read, if it held both of the console's edges.
    virtual void setConsolePlace(float /*left*/, float /*top*/, const QString & /*screen*/) {}
    virtual void setOvertimeLength(int) {}
    virtual void setLanguage(const QString &) {}
};

// What the loader found.
struct Read {
    // The file gave the board's left or top edge: the board is not placed as at a first start.
    bool boardPlace = false;
    // A value could not be used (not a number, or beyond what any desktop holds). The line is
    // skipped and the rest of the file applies; an unusable window value puts all four window
    // values back to their defaults.
    bool unusable = false;
    // The board's left, top, width and height as the file wrote them.
    std::array<QString, 4> placeTexts;
};

// A window edge lies within this many twips of the desktop's origin, and a side is from one
// pixel up to the board's largest side (16384 pixels), at 15 twips to a pixel.
inline constexpr float kMaxEdgeTwips = 32768.0f * 15;
inline constexpr float kMinSideTwips = 15.0f;
inline constexpr float kMaxSideTwips = 16384.0f * 15;

// Decimal with at most seven significant digits; whole values have no decimal point.
QString formatTwips(float value);

QStringList lines(const Values &values);

// Applies the lines in order.
Read apply(const QStringList &lines, Target &target);

} // namespace displaysettings
