/*
 * Paints a panel whose caption interrupts its top border. The setters store the caption or its
 * colour and schedule a repaint; paintEvent() derives the border's position from the font and its
 * shades from the palette.
 */
#include "captionframe.h"

#include "vb.h"

#include <QPainter>

CaptionFrame::CaptionFrame(const QString &caption, QWidget *parent)
    : QFrame(parent), m_caption(caption), m_color(vb::kBlack) {
    setAutoFillBackground(true);
    setFont(vb::font(QStringLiteral("宋体"), 9));
}

void CaptionFrame::setCaption(const QString &caption) {
    // A caption set again unchanged (a repaint of the console from the model) draws nothing.
    if (caption == m_caption) return;
    m_caption = caption;
    update();
}

void CaptionFrame::setCaptionColor(quint32 bgr) {
    m_color = bgr;
    update();
}

void CaptionFrame::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QFontMetrics fm(font());
    // The top edge runs through the caption's middle: a font 12 pixels high puts it at 6. Without
    // a caption it stays at 0.
    const int line = m_caption.isEmpty() ? 0 : fm.height() / 2;
    const QRect box = rect().adjusted(0, line, -1, -1);
    const QColor back = palette().color(QPalette::Window);
    p.setPen(back.darker(160));
    p.drawRect(box);
    p.setPen(back.lighter(130));
    p.drawRect(box.adjusted(1, 1, 1, 1));
    if (m_caption.isEmpty()) return;
    const QRect text(6, 0, fm.horizontalAdvance(m_caption) + 4, fm.height());
    // Covers the stretch of border behind the caption, so it comes after both rectangles and
    // before the text.
    p.fillRect(text, back);
    p.setPen(vb::color(m_color));
    p.setFont(font());
    p.drawText(text, Qt::AlignCenter, m_caption);
}
