#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QScreen;

// Units of the window designs: places and sizes in twips (15 to a pixel), colours as
// &H00BBGGRR, fonts by family and point size.
namespace vb {

inline constexpr double kTwipsPerPixel = 15.0;

// The largest pixel value a window place or size can take.
inline constexpr int kMaxPixels = (1 << 24) - 1;
// Twips to pixels, limited to what a window can take; a value read from a file may be huge.
inline int px(double twips) {
    const double pixels = twips / kTwipsPerPixel;
    if (!(pixels == pixels)) // not a number
        return 0;
    return qRound(qBound(-double(kMaxPixels), pixels, double(kMaxPixels)));
}
inline QRect rect(double left, double top, double width, double height) {
    return {px(left), px(top), px(width), px(height)};
}
inline double twips(int pixels) {
    return pixels * kTwipsPerPixel;
}

inline QColor color(quint32 bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
inline constexpr quint32 kRed = 0x000000FF;
inline constexpr quint32 kGreen = 0x0000FF00;
inline constexpr quint32 kYellow = 0x0000FFFF;
inline constexpr quint32 kBlack = 0x00000000;
inline constexpr quint32 kWhite = 0x00FFFFFF;
inline constexpr quint32 kDarkGrey = 0x00404040;
inline constexpr quint32 kButtonFace = 0x00E7EBEC;
inline constexpr quint32 kLightGrey = 0x00E0E0E0;

inline constexpr int kClockStretch = 62;

// A font of the designs, sized in pixels at 96 dots per inch so that it does not depend on
// the screen's reported resolution.
QFont font(const QString &family, double points, bool bold = false, bool underline = false);

// Sets a widget's text colour (and, when given, its back colour) through its palette.
void setForeColor(class QWidget *widget, quint32 bgr);
void setBackColor(class QWidget *widget, quint32 bgr);
quint32 foreColor(const class QWidget *widget);
quint32 backColor(const class QWidget *widget);
quint32 toBgr(const QColor &color);

// A rule of the designs: a line two pixels wide from x1,y1 to x2,y2 (twips), across or down.
class QWidget *rule(class QWidget *parent, int x1, int y1, int x2, int y2, quint32 bgr);

// Where a window of `size` wanted at `topLeft` may go so that it lies wholly within `area` (as
// far as it fits), or wholly on a screen: the screen under its centre, else `fallback`, else the
// primary one. A dialog never opens off-screen.
QPoint within(QPoint topLeft, QSize size, const QRect &area);
QPoint onScreen(QPoint topLeft, QSize size, const QScreen *fallback = nullptr);

} // namespace vb
