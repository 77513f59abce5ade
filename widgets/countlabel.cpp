#include "countlabel.h"

#include <QFontInfo>
#include <QPainter>

CountLabel::CountLabel(QWidget *parent) : QLabel(QStringLiteral("0"), parent) {}

void CountLabel::paintEvent(QPaintEvent *event) {
    QFont f = font();
    const int room = contentsRect().width();
    const int wide = QFontMetrics(f).horizontalAdvance(text());
    if (wide <= room || room <= 0) {
        QLabel::paintEvent(event);
        return;
    }
    // Wider than the label: a smaller font of the same face, so that both digits stay whole.
    f.setPixelSize(qMax(6, QFontInfo(f).pixelSize() * room / wide));
    QPainter p(this);
    p.setFont(f);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(contentsRect(), int(alignment()), text());
}
