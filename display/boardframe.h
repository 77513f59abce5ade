#pragma once

#include <QRect>

class QWidget;

// The scoreboard window as the placement and the position dialog handle it: a window with a
// place and size in twips, a scale, and the board's own area inside it. The start-up hands in
// the real window.
class BoardFrame {
public:
    virtual ~BoardFrame() = default;

    virtual QWidget *window() const = 0;
    virtual float leftTwips() const = 0;
    virtual float topTwips() const = 0;
    virtual float widthTwips() const = 0;
    virtual float heightTwips() const = 0;
    virtual void setLeftTwips(float twips) = 0;
    virtual void setTopTwips(float twips) = 0;
    virtual void setWidthTwips(float twips) = 0;
    virtual void setHeightTwips(float twips) = 0;
    virtual bool scaledToFit() const = 0;
    virtual void setScaleToFit(bool fit) = 0;
    // Where the board's own 576 x 288 pixels lie in the window.
    virtual QRect boardArea() const = 0;
    // Back into the always-on-top band, not moved or sized.
    virtual void bringOnTop() = 0;
};
