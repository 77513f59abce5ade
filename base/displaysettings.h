#pragma once

#include "matchstate.h"

#include <QStringList>

// The display settings file: where the scoreboard sits, how large it is, and five console
// check boxes.
namespace displaysettings {

enum class Check { Chst1, Chst2, Haomach0, Haomach1, Ch24 };

struct Values {
    float left = 5055, top = 2850, width = 9195, height = 4740; // twips
    bool chst1 = true, chst2 = true, haomach0 = true, haomach1 = true, ch24 = false;
    // "scale=": the board at its pixels, 1:1 (an LED wall's sender card copies them), or the
    // whole layout scaled to fill the window (a television or a projector). Written after the
    // keys other installations know, which ignore it.
    bool fit = false;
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
};

// Decimal with at most seven significant digits; whole values have no decimal point.
QString formatTwips(float value);

QStringList lines(const Values &values);

// Applies the lines in order; a value that is not a number ends the load at that line.
// Returns whether every line was read.
bool apply(const QStringList &lines, MatchState &state, Target &target);

} // namespace displaysettings
