/*
 * Converts the designs' fonts, colours and places into Qt's. Widget colours are kept in the
 * palette alone: the setters write several roles, and the getters read back one of them. The
 * placement functions only compute a position; the caller moves the window.
 */
#include "vb.h"

#include <QGuiApplication>
#include <QScreen>

#include <QPalette>
#include <QWidget>

namespace vb {

QFont font(const QString &family, double points, bool bold, bool underline) {
    QFont f(family);
    // 9 points become 12 pixels, 8.25 become 11. The minimum of 1 is there because Qt refuses a
    // pixel size of zero or less.
    f.setPixelSize(qMax(1, qRound(points * 96.0 / 72.0)));
    f.setBold(bold);
    f.setUnderline(underline);
    // The seven-segment face installed for "DS-Digital" is wider than the narrow face the
    // designs were laid out with; condensing it keeps the clock texts inside their places.
    if (family == QLatin1String("DS-Digital")) f.setStretch(kClockStretch);
    return f;
}

// Red goes in the lowest byte, so pure red gives 0x000000FF; alpha is dropped.
quint32 toBgr(const QColor &c) {
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

void setForeColor(QWidget *widget, quint32 bgr) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, color(bgr));
    p.setColor(QPalette::ButtonText, color(bgr));
    p.setColor(QPalette::Text, color(bgr));
    widget->setPalette(p);
}

void setBackColor(QWidget *widget, quint32 bgr) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, color(bgr));
    p.setColor(QPalette::Button, color(bgr));
    p.setColor(QPalette::Base, color(bgr));
    widget->setPalette(p);
    // A plain child widget does not paint its palette's background unless this is set.
    widget->setAutoFillBackground(true);
}

QWidget *rule(QWidget *parent, int x1, int y1, int x2, int y2, quint32 bgr) {
    auto *line = new QWidget(parent);
    // Equal y values mean a line across, anything else one down. The two pixels straddle the
    // coordinate: y 1500 is pixel 100, so rows 99 and 100 are filled.
    if (y1 == y2)
        line->setGeometry(px(x1), px(y1) - 1, px(x2) - px(x1), 2);
    else
        line->setGeometry(px(x1) - 1, px(y1), 2, px(y2) - px(y1));
    setBackColor(line, bgr);
    return line;
}

quint32 foreColor(const QWidget *widget) {
    return toBgr(widget->palette().color(QPalette::WindowText));
}

quint32 backColor(const QWidget *widget) {
    return toBgr(widget->palette().color(QPalette::Window));
}

// The inner qMax keeps the upper bound from falling below the lower. A window 1000 wide in an area
// from 0 to 799 would get -200 as its limit; it gets 0 and overhangs on the right.
QPoint within(QPoint topLeft, QSize size, const QRect &area) {
    return {qBound(area.left(), topLeft.x(), qMax(area.left(), area.right() - size.width() + 1)),
            qBound(area.top(), topLeft.y(), qMax(area.top(), area.bottom() - size.height() + 1))};
}

QPoint onScreen(QPoint topLeft, QSize size, const QScreen *fallback) {
    // Null when the centre lies on no screen, for instance after a monitor was unplugged.
    const QScreen *screen = QGuiApplication::screenAt(QRect(topLeft, size).center());
    if (!screen) screen = fallback ? fallback : QGuiApplication::primaryScreen();
    return screen ? within(topLeft, size, screen->availableGeometry()) : topLeft;
}

} // namespace vb
