/*
 * Draws keyboard keys as widgets, lays them out as a chart of the shortcuts, and paints the
 * program's icon, with no image files. A cap keeps a name and a caption, and its paint routine
 * picks one of two layouts by whether the caption is empty. The chart builder creates its caps
 * without captions and registers a setter for each with a Captions object, so the texts arrive
 * through that setter and a repaint follows. The chart's places are given in twips.
 */
#include "keychart.h"

#include "captions.h"
#include "vb.h"

#include <QPainter>
#include <QPainterPath>

KeyCap::KeyCap(const QString &name, QWidget *parent) : KeyCap(name, QString(), parent) {}

KeyCap::KeyCap(const QString &name, const QString &caption, QWidget *parent)
    : QWidget(parent), m_name(name), m_caption(caption) {
    // The object name is taken from the name given here, and a later setName() leaves it as it is.
    setObjectName(QStringLiteral("key_") + name);
}

void KeyCap::setName(const QString &name) {
    m_name = name;
    update();
}

void KeyCap::setCaption(const QString &caption) {
    m_caption = caption;
    update();
}

namespace {

// The largest font of `family`, from `points` down to a legible floor, in which every line of
// `text` fits `room`.
QFont fitted(const QString &family, double points, bool bold, const QStringList &lines, QSizeF room) {
    // The result when no size fits is the last one tried. From 8.25 points the loop goes 8.25, 8.0
    // and so on to 6.5, and a text still too large at 6.5 is drawn at that size. A start below 6.5
    // skips the loop and is returned unchanged.
    QFont f = vb::font(family, points, bold);
    for (double size = points; size >= 6.5; size -= 0.25) {
        f.setPointSizeF(size);
        const QFontMetricsF fm(f);
        bool fits = fm.height() * lines.size() <= room.height();
        for (const QString &line : lines)
            fits = fits && fm.horizontalAdvance(line) <= room.width();
        if (fits) break;
    }
    return f;
}

} // namespace

void KeyCap::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half pixel on each side keeps the one-pixel outline inside the widget, where it would
    // otherwise be cut at the edges.
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = qMin(width(), height()) * 0.16;
    p.setPen(QColor(70, 70, 70));
    p.setBrush(QColor(120, 120, 120));
    p.drawRoundedRect(outer, radius, radius);
    // The face leaves 6 pixels of the darker body below it but 2 above, which makes the key look
    // raised.
    const QRectF top = outer.adjusted(3, 2, -3, -6);
    QLinearGradient face(top.topLeft(), top.bottomLeft());
    face.setColorAt(0, QColor(252, 252, 252));
    face.setColorAt(1, QColor(214, 216, 220));
    p.setPen(QColor(150, 150, 150));
    p.setBrush(face);
    p.drawRoundedRect(top, radius * 0.8, radius * 0.8);
    p.setPen(QColor(30, 30, 30));
    // Without a caption the name has the whole face: up to two characters, such as F5, at 12
    // points, and longer names at 9.
    if (m_caption.isEmpty()) {
        p.setFont(vb::font(QStringLiteral("Tahoma"), m_name.size() > 2 ? 9 : 12, true));
        p.drawText(top, Qt::AlignCenter, m_name);
        return;
    }
    // The key's name at the top, what it does beneath: dark blue, as printed on a chart.
    const QRectF text = top.adjusted(2, 1, -2, -1);
    QRectF nameBox = text;
    if (!m_name.isEmpty()) {
        p.setFont(vb::font(QStringLiteral("Tahoma"), m_name.size() > 1 ? 8.25 : 9.75, true));
        // The box shrinks to one line of the name's font, because its bottom edge is where the
        // caption's room begins.
        nameBox.setHeight(QFontMetricsF(p.font()).height());
        p.drawText(nameBox, Qt::AlignHCenter | Qt::AlignTop, m_name);
    } else {
        // A cap without a name, such as the space bar, gives the caption the full height of the
        // face.
        nameBox.setHeight(0);
    }
    const QStringList lines = m_caption.split(u'\n');
    const QRectF captionBox(text.left(), nameBox.bottom(), text.width(), text.bottom() - nameBox.bottom());
    p.setFont(fitted(QStringLiteral("宋体"), 8.25, false, lines, captionBox.size()));
    p.setPen(QColor(20, 40, 130));
    p.drawText(captionBox, Qt::AlignCenter, m_caption);
}

void buildKeyChart(QWidget *panel) {
    // Each key with what it does, in the words of its console button; "A" and "B" are the
    // console's sides, left and right.
    struct Cap {
        const char16_t *name;
        int left, top;
        const char *caption;
    };
    // Caps are 750 twips wide, so F1 covers 60 to 810 and F2 starts at 750: where neighbours
    // overlap, the one listed later lies on top. The macro marks each caption for translation
    // under "KeyChart", the same context the Captions object is given, and the two must stay
    // equal.
    const Cap caps[] = {
        {u"F1", 60, 120, QT_TRANSLATE_NOOP("KeyChart", "A方-1")}, {u"F2", 750, 120, QT_TRANSLATE_NOOP("KeyChart", "B方-1")},
        {u"F5", 1920, 150, QT_TRANSLATE_NOOP("KeyChart", "进攻号")}, {u"F6", 2650, 150, QT_TRANSLATE_NOOP("KeyChart", "防守号")},
        {u"F7", 3380, 150, QT_TRANSLATE_NOOP("KeyChart", "全场号")}, {u"F9", 4290, 150, QT_TRANSLATE_NOOP("KeyChart", "响铃")},
        {u"1", 60, 690, QT_TRANSLATE_NOOP("KeyChart", "A方+1")}, {u"2", 750, 690, QT_TRANSLATE_NOOP("KeyChart", "B方+1")},
        {u"W", 1500, 900, QT_TRANSLATE_NOOP("KeyChart", "24秒+1")}, {u"R", 2310, 750, QT_TRANSLATE_NOOP("KeyChart", "A犯规-1")},
        {u"T", 3053, 750, QT_TRANSLATE_NOOP("KeyChart", "A犯规+1")}, {u"U", 3796, 750, QT_TRANSLATE_NOOP("KeyChart", "B犯规+1")},
        {u"I", 4539, 750, QT_TRANSLATE_NOOP("KeyChart", "B犯规-1")}, {u"P", 5280, 750, QT_TRANSLATE_NOOP("KeyChart", "交换场地")},
        {u"A", 780, 1470, QT_TRANSLATE_NOOP("KeyChart", "14秒")}, {u"S", 1500, 1470, QT_TRANSLATE_NOOP("KeyChart", "24秒启停")},
        {u"D", 2220, 1470, QT_TRANSLATE_NOOP("KeyChart", "24秒")}, {u"G", 3090, 1380, QT_TRANSLATE_NOOP("KeyChart", "A方暂停")},
        {u"H", 3810, 1380, QT_TRANSLATE_NOOP("KeyChart", "B方暂停")}, {u"J", 4530, 1380, QT_TRANSLATE_NOOP("KeyChart", "球权A方")},
        {u"K", 5250, 1380, QT_TRANSLATE_NOOP("KeyChart", "球权清除")}, {u"L", 5970, 1380, QT_TRANSLATE_NOOP("KeyChart", "球权B方")},
        {u"X", 1470, 2010, QT_TRANSLATE_NOOP("KeyChart", "24秒-1")},
    };
    auto *captions = new Captions(panel, "KeyChart");
    const auto caption = [captions](KeyCap *cap, const char *source) {
        captions->add(cap, source, [cap](const QString &text) { cap->setCaption(text); });
    };
    for (const Cap &c : caps) {
        auto *cap = new KeyCap(QString::fromUtf16(c.name), QString(), panel);
        caption(cap, c.caption);
        cap->setGeometry(vb::rect(c.left, c.top, 750, 615));
    }
    auto *space = new KeyCap(QString(), QString(), panel);
    caption(space, QT_TRANSLATE_NOOP("KeyChart", "比赛计时 开始/暂停"));
    // The constructor made the name "key_" from the empty key name, so the space bar gets a
    // distinct one here.
    space->setObjectName(QStringLiteral("key_space"));
    space->setGeometry(vb::rect(2700, 2040, 2730, 600));
}

// Everything is scaled from the size, so one routine serves every icon size. The ball keeps a
// one-pixel margin, which means a size of 2 or less leaves no ball to draw.
QPixmap programIcon(int size) {
    QPixmap pix(size, size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ball(1, 1, size - 2, size - 2);
    QRadialGradient shade(ball.center() - QPointF(size * 0.15, size * 0.15), size * 0.6);
    shade.setColorAt(0, QColor(255, 160, 60));
    shade.setColorAt(1, QColor(205, 90, 20));
    // The outline is a 24th of the size but at least one pixel: 2 pixels at 48, 1 pixel at 16.
    p.setPen(QPen(QColor(60, 30, 10), qMax(1.0, size / 24.0)));
    p.setBrush(shade);
    p.drawEllipse(ball);
    p.setBrush(Qt::NoBrush);
    const QPointF c = ball.center();
    const qreal r = ball.width() / 2;
    p.drawLine(QPointF(c.x(), ball.top()), QPointF(c.x(), ball.bottom()));
    p.drawLine(QPointF(ball.left(), c.y()), QPointF(ball.right(), c.y()));
    // Arc angles are in sixteenths of a degree. The left seam's ellipse is centred on the ball's
    // left edge and drawn from -60 to 60 degrees, so it bulges towards the middle; the right seam
    // mirrors it from 120 to 240.
    p.drawArc(QRectF(c.x() - r * 1.7, c.y() - r, r * 1.4, r * 2), -60 * 16, 120 * 16);
    p.drawArc(QRectF(c.x() + r * 0.3, c.y() - r, r * 1.4, r * 2), 120 * 16, 120 * 16);
    return pix;
}
