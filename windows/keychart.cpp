#include "keychart.h"

#include "vb.h"

#include <QPainter>
#include <QPainterPath>

KeyCap::KeyCap(const QString &name, QWidget *parent) : QWidget(parent), m_name(name) {
    setObjectName(QStringLiteral("key_") + name);
}

void KeyCap::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = qMin(width(), height()) * 0.16;
    p.setPen(QColor(70, 70, 70));
    p.setBrush(QColor(120, 120, 120));
    p.drawRoundedRect(outer, radius, radius);
    const QRectF top = outer.adjusted(3, 2, -3, -6);
    QLinearGradient face(top.topLeft(), top.bottomLeft());
    face.setColorAt(0, QColor(252, 252, 252));
    face.setColorAt(1, QColor(214, 216, 220));
    p.setPen(QColor(150, 150, 150));
    p.setBrush(face);
    p.drawRoundedRect(top, radius * 0.8, radius * 0.8);
    p.setPen(QColor(30, 30, 30));
    QFont f = vb::font(QStringLiteral("Tahoma"), m_name.size() > 2 ? 9 : 12, true);
    p.setFont(f);
    p.drawText(top, Qt::AlignCenter, m_name);
}

void buildKeyChart(QWidget *panel) {
    struct Cap {
        const char16_t *name;
        int left, top;
    };
    const Cap caps[] = {
        {u"F1", 60, 120},   {u"F2", 750, 120},  {u"F5", 1920, 150}, {u"F6", 2650, 150},
        {u"F7", 3380, 150}, {u"F9", 4290, 150}, {u"1", 60, 690},    {u"2", 750, 690},
        {u"W", 1500, 900},  {u"R", 2310, 750},  {u"T", 3053, 750},  {u"U", 3796, 750},
        {u"I", 4539, 750},  {u"P", 5280, 750},  {u"A", 780, 1470},  {u"S", 1500, 1470},
        {u"D", 2220, 1470}, {u"G", 3090, 1380}, {u"H", 3810, 1380}, {u"J", 4530, 1380},
        {u"K", 5250, 1380}, {u"L", 5970, 1380}, {u"X", 1470, 2010},
    };
    for (const Cap &c : caps) {
        auto *cap = new KeyCap(QString::fromUtf16(c.name), panel);
        cap->setGeometry(vb::rect(c.left, c.top, 750, 615));
    }
    auto *space = new KeyCap(QString(), panel);
    space->setObjectName(QStringLiteral("key_space"));
    space->setGeometry(vb::rect(2700, 2040, 2730, 600));
}

QPixmap programIcon(int size) {
    QPixmap pix(size, size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ball(1, 1, size - 2, size - 2);
    QRadialGradient shade(ball.center() - QPointF(size * 0.15, size * 0.15), size * 0.6);
    shade.setColorAt(0, QColor(255, 160, 60));
    shade.setColorAt(1, QColor(205, 90, 20));
    p.setPen(QPen(QColor(60, 30, 10), qMax(1.0, size / 24.0)));
    p.setBrush(shade);
    p.drawEllipse(ball);
    p.setBrush(Qt::NoBrush);
    const QPointF c = ball.center();
    const qreal r = ball.width() / 2;
    p.drawLine(QPointF(c.x(), ball.top()), QPointF(c.x(), ball.bottom()));
    p.drawLine(QPointF(ball.left(), c.y()), QPointF(ball.right(), c.y()));
    p.drawArc(QRectF(c.x() - r * 1.7, c.y() - r, r * 1.4, r * 2), -60 * 16, 120 * 16);
    p.drawArc(QRectF(c.x() + r * 0.3, c.y() - r, r * 1.4, r * 2), 120 * 16, 120 * 16);
    return pix;
}
