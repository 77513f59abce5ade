/*
 * Paints a push button from its stored colours and its current state, while QAbstractButton
 * handles clicks, keys and focus. The colour setters and the enter and leave events change a
 * member and call update(); paintEvent() then picks the shades for pressed, disabled, focused and
 * hovered.
 */
#include "pushbutton.h"

#include "vb.h"

#include <QPainter>

PushButton::PushButton(const QString &caption, QWidget *parent)
    : QAbstractButton(parent), m_back(vb::kButtonFace), m_hoverFore(0x00C00000) {
    setText(caption);
    setFont(vb::font(QStringLiteral("Tahoma"), 8.25));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

PushButton *PushButton::placed(QWidget *parent, const QString &name, const QString &caption, int l,
                               int t, int w, int h) {
    auto *b = new PushButton(caption, parent);
    b->setObjectName(name);
    // The numbers are twips, 15 to a pixel: a width of 1500 gives 100 pixels.
    b->setGeometry(vb::rect(l, t, w, h));
    return b;
}

void PushButton::setBackColor(quint32 bgr) {
    m_back = bgr;
    update();
}

void PushButton::setForeColor(quint32 bgr) {
    m_fore = bgr;
    update();
}

void PushButton::setHoverForeColor(quint32 bgr) {
    m_hoverFore = bgr;
    update();
}

QSize PushButton::sizeHint() const {
    const QFontMetrics fm(font());
    return fm.size(Qt::TextSingleLine, text()) + QSize(12, 8);
}

void PushButton::enterEvent(QEnterEvent *event) {
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PushButton::leaveEvent(QEvent *event) {
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PushButton::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QRect r = rect();
    QColor face = vb::color(m_back);
    if (isDown()) face = face.darker(115);
    p.fillRect(r, face);
    p.setPen(face.darker(isEnabled() ? 160 : 120));
    // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's width and
    // height, so it is shrunk to keep the right and bottom edges visible.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        QPen dotted(face.darker(250));
        dotted.setStyle(Qt::DotLine);
        p.setPen(dotted);
        p.drawRect(r.adjusted(2, 2, -3, -3));
    }
    QColor ink = vb::color(m_hover && isEnabled() ? m_hoverFore : m_fore);
    // Replaces both fore colours while disabled; the shade follows the face.
    if (!isEnabled()) ink = face.darker(170);
    p.setPen(ink);
    p.setFont(font());
    // The caption moves one pixel right and down while pressed, with the darker face.
    const QRect textRect = isDown() ? r.translated(1, 1) : r;
    p.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, text());
}
