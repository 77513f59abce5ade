/*
 * Paints the board's labels, frame shapes and foul marks, which leave mouse events to the widget
 * beneath them. The shapes' and marks' setters only store the new state and request a repaint; the
 * paint handlers read that state when Qt next paints, so several changes in a row can share one
 * paint.
 */
#include "display/boardwidgets.h"

#include "display/vb.h"

#include <QPainter>

// The size is not fitted here: an auto label first takes its text's size at the next setCaption.
AutoLabel::AutoLabel(const QString &text, QWidget *parent, bool autoSize)
    : QLabel(text, parent), m_autoSize(autoSize) {
    setMargin(0);
    setIndent(0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AutoLabel::setCaption(const QString &caption) {
    setText(caption);
    if (m_autoSize) {
        const QPoint keep = pos();
        resize(sizeHint());
        move(keep);
    }
}

// An underline is drawn just below the baseline, so that it stays clear of what lies beneath
// the label (the title's underline would otherwise fall under the team-name strip).
void AutoLabel::paintEvent(QPaintEvent *event) {
    if (!font().underline()) {
        QLabel::paintEvent(event);
        return;
    }
    // Drawing with a copy of the font without its underline keeps Qt from adding its own line as
    // well.
    QFont plain = font();
    plain.setUnderline(false);
    const QFontMetrics fm(plain);
    QPainter p(this);
    p.setFont(plain);
    p.setPen(palette().color(QPalette::WindowText));
    const QRect textRect = fm.boundingRect(rect(), int(alignment()), text());
    p.drawText(rect(), int(alignment()), text());
    // Counted from the widget's top edge: ascent 20 and descent 8 give y 22.
    const int y = fm.ascent() + qMax(1, fm.descent() / 4);
    p.fillRect(QRect(textRect.left(), y, fm.horizontalAdvance(text()), qMax(1, fm.lineWidth())),
               palette().color(QPalette::WindowText));
}

BoardShape::BoardShape(Kind kind, int borderWidth, QWidget *parent)
    : QWidget(parent), m_kind(kind), m_width(borderWidth), m_color(vb::kGreen) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BoardShape::setBorderColor(quint32 bgr) {
    m_color = bgr;
    update();
}

void BoardShape::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QColor c = vb::color(m_color);
    const QRect r = rect();
    if (m_kind == Box) {
        // The border lies inside the shape's bounds.
        const int w = qMin(m_width, qMax(1, qMin(r.width(), r.height())));
        p.fillRect(QRect(r.left(), r.top(), r.width(), w), c);
        // QRect::bottom() is the last row inside, hence the + 1: with height 10 and w 2 the strip
        // starts at 8 and covers rows 8 and 9.
        p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), c);
        p.fillRect(QRect(r.left(), r.top(), w, r.height()), c);
        p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), c);
    } else {
        // Both line kinds fill the whole widget, so their thickness is the widget's size and the
        // border width is ignored.
        p.fillRect(r, c);
    }
}

FoulMark::FoulMark(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FoulMark::setLit(bool lit) {
    m_lit = lit;
    update();
}

void FoulMark::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QRect r = rect();
    // The red goes first so that the outline stays visible over it; an unlit mark leaves its
    // middle unpainted.
    if (m_lit)
        p.fillRect(r, vb::color(vb::kRed));
    const QColor green = vb::color(vb::kGreen);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 2), green);
    p.fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), green);
    p.fillRect(QRect(r.left(), r.top(), 2, r.height()), green);
    p.fillRect(QRect(r.right() - 1, r.top(), 2, r.height()), green);
}
