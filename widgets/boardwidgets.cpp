#include "boardwidgets.h"

#include "figureglyphs.h"
#include "vb.h"

#include <QPaintEvent>
#include <QPainter>

namespace {
// Below this pixel size the board's Chinese characters lose strokes and run together (looked
// at on the 576x288 board); a text that is still too wide at it is cut instead.
constexpr int kSmallestWholeText = 12;
// A fixed caption of letters goes down to 8 pixels: a sans face's capitals are then six pixels
// tall, as the letters of an LED sign's 5x7 characters.
constexpr int kSmallestLetters = 8;

bool hasIdeographs(const QString &text) {
    for (const QChar c : text)
        if (c.script() == QChar::Script_Han || c.script() == QChar::Script_Hiragana ||
            c.script() == QChar::Script_Katakana || c.script() == QChar::Script_Hangul)
            return true;
    return false;
}

// The size of a line of text as a label lays it out.
QSize textSize(const QFont &font, const QString &text) {
    return QFontMetrics(font).boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft | Qt::AlignTop, text).size();
}
} // namespace

AutoLabel::AutoLabel(const QString &text, QWidget *parent, bool autoSize)
    : QLabel(text, parent), m_autoSize(autoSize) {
    setMargin(0);
    setIndent(0);
    // The board's texts are names and figures, never markup.
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A desktop window has no safe area; without the attribute a new text does not look for one.
    setAttribute(Qt::WA_ContentsMarginsRespectsSafeArea, false);
}

void AutoLabel::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange) m_measures.valid = false;
    QLabel::changeEvent(event);
}

void AutoLabel::setCaption(const QString &caption) {
    // The same text again (the date at every second) is already fitted and shown.
    if (m_captionApplied && caption == text()) return;
    applyCaption(caption);
}

void AutoLabel::setRoom(const QRect &room) {
    m_room = room;
    m_designFont = font();
    m_designRect = geometry();
    applyCaption(text());
}

void AutoLabel::placeInRoom(const QString &caption) {
    QFont f = m_designFont;
    const QFontMetrics design(f);
    // A caption that fits stands as the design's text does: in the design's box, or (sizing
    // itself) from the box's top left corner.
    const QRect asDesigned = m_autoSize ? QRect(m_designRect.topLeft(), textSize(f, caption)) : m_designRect;
    const bool fits = asDesigned.left() >= m_room.left() && asDesigned.right() <= m_room.right() &&
                      design.horizontalAdvance(caption) <= asDesigned.width();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (fits) {
        if (f != font()) setFont(f);
        setText(caption);
        setGeometry(m_autoSize ? QRect(m_designRect.topLeft(), sizeHint()) : m_designRect);
        return;
    }
    // Else it keeps the box's middle (the left edge of a label that sizes itself, or of one
    // aligned left) and its middle line, inside the room.
    const bool centred = !m_autoSize && (alignment() & Qt::AlignHCenter);
    const int smallest = hasIdeographs(caption) ? kSmallestWholeText : kSmallestLetters;
    for (int size = f.pixelSize(); size > smallest && QFontMetrics(f).horizontalAdvance(caption) > m_room.width();)
        f.setPixelSize(--size);
    if (f != font()) setFont(f);
    setText(caption);
    QSize size = textSize(f, caption);
    size.setWidth(qMin(size.width(), m_room.width()));
    int x = centred ? m_designRect.left() + (m_designRect.width() - size.width()) / 2 : m_designRect.left();
    x = qBound(m_room.left(), x, m_room.right() + 1 - size.width());
    const int y = m_designRect.top() + (design.height() - QFontMetrics(f).height()) / 2;
    setGeometry(QRect(QPoint(x, y), size));
}

void AutoLabel::applyCaption(const QString &caption) {
    m_captionApplied = true;
    if (!m_room.isNull()) {
        placeInRoom(caption);
        return;
    }
    if (m_widthBudget > 0) {
        QFont f = m_designFont;
        const int designSize = f.pixelSize();
        for (int size = designSize; size >= qMin(designSize, kSmallestWholeText); --size) {
            f.setPixelSize(size);
            if (QFontMetrics(f).horizontalAdvance(caption) <= m_widthBudget) break;
        }
        if (f != font()) setFont(f);
    }
    setText(caption);
    if (m_autoSize) {
        // Held at its size, the label does not ask its container to lay out again at every
        // new text (a fixed size changes nothing when it stays the same). The fixed size of the
        // text before is also a minimum size, which QLabel's hint never goes below: it is
        // lifted first, or a shorter text would keep the longer one's width.
        const QPoint keep = pos();
        setMinimumSize(0, 0);
        QSize size = sizeHint();
        if (m_widthBudget > 0) size.setWidth(qMin(size.width(), m_widthBudget));
        setFixedSize(size);
        move(keep);
    }
}

void AutoLabel::keepPlace(const QRect &place) {
    m_autoSize = false;
    m_place = place;
    setAlignment((alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    setFixedSize(place.size());
    move(place.topLeft());
    setWidthBudget(place.width());
}

void AutoLabel::fitGlyphs(const QRect &inkBox, const QString &sample) {
    m_inkBox = inkBox;
    m_sample = sample;
    m_measures.valid = false;
    QFont f = font();
    int size = f.pixelSize() > 0 ? f.pixelSize() : QFontMetrics(f).height();
    for (; size > 4; --size) {
        f.setPixelSize(size);
        const QRect ink = QFontMetrics(f).tightBoundingRect(sample);
        if (ink.height() <= inkBox.height() && ink.width() <= inkBox.width()) break;
    }
    f.setPixelSize(size);
    setFont(f);
    applyCaption(text());
}

void AutoLabel::setWidthBudget(int pixels) {
    m_designFont = font();
    m_widthBudget = pixels;
    applyCaption(text());
}

void AutoLabel::setBigPoint(bool big) {
    m_bigPoint = big;
    applyCaption(text());
}

void AutoLabel::setOpaqueBackground(quint32 bgr) {
    vb::setBackColor(this, bgr);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The glyph measures depend only on the font and the sample: taken once for each font, not at
// every caption and paint.
const AutoLabel::Measures &AutoLabel::measured() const {
    if (!m_measures.valid) {
        const QFontMetrics fm(font());
        m_measures.digitHeight = fm.tightBoundingRect(QStringLiteral("0")).height();
        QFont plain = font();
        plain.setUnderline(false);
        const QFontMetrics plainMetrics(plain);
        m_measures.ascent = plainMetrics.ascent();
        m_measures.sampleInk = m_sample.isEmpty() ? QRect() : plainMetrics.tightBoundingRect(m_sample);
        m_measures.figures.reset();
        m_measures.valid = true;
    }
    return m_measures;
}

int AutoLabel::pointSize() const {
    const int digitHeight = measured().digitHeight;
    return qMax(3, qRound(digitHeight * 0.15));
}

const FigureGlyphs *AutoLabel::figuresFor(const QString &text) const {
    if (!FigureGlyphs::onlyFigures(text)) return nullptr;
    measured();
    if (!m_measures.figures) m_measures.figures = FigureGlyphs::of(font());
    return m_measures.figures->usable() ? m_measures.figures.get() : nullptr;
}

int AutoLabel::textWidth(const QString &text) const {
    const FigureGlyphs *glyphs = figuresFor(text);
    return glyphs ? glyphs->width(text) : QFontMetrics(font()).horizontalAdvance(text);
}

void AutoLabel::drawText(QPainter &p, int x, int baseline, const QString &text) const {
    if (const FigureGlyphs *glyphs = figuresFor(text))
        glyphs->draw(p, QPointF(x, baseline), text);
    else
        p.drawText(x, baseline, text);
}

int AutoLabel::contentWidth() const {
    if (!m_bigPoint || !text().contains(u'.')) return textWidth(text());
    const qsizetype dot = text().indexOf(u'.');
    const int gap = qMax(1, pointSize() / 2);
    return textWidth(text().left(dot)) + pointSize() + 2 * gap + textWidth(text().mid(dot + 1));
}

QSize AutoLabel::sizeHint() const {
    if (!m_place.isNull()) return m_place.size();
    if (m_inkBox.isNull() && !m_bigPoint) return QLabel::sizeHint();
    const int height = m_inkBox.isNull() ? QFontMetrics(font()).height() : m_inkBox.bottom() + 1;
    return {contentWidth(), height};
}

QString AutoLabel::shownText() const {
    const QString full = text();
    if (!m_room.isNull()) {
        const QFontMetrics fm(font());
        return fm.horizontalAdvance(full) <= m_room.width() ? full : fm.elidedText(full, Qt::ElideRight, m_room.width());
    }
    if (m_widthBudget <= 0) return full;
    const QFontMetrics fm(font());
    if (fm.horizontalAdvance(full) <= m_widthBudget) return full;
    // Whole characters only: a surrogate pair is never split.
    QString cut = full;
    while (!cut.isEmpty() && fm.horizontalAdvance(cut) > m_widthBudget) {
        cut.chop(1);
        if (!cut.isEmpty() && cut.back().isHighSurrogate()) cut.chop(1);
    }
    return cut;
}

// Fitted labels and the big point are drawn here; so is an underline, just below the
// baseline, so that it stays clear of what lies beneath the label (the title's underline
// would otherwise fall under the team-name strip).
void AutoLabel::paintEvent(QPaintEvent *event) {
    const QString shown = shownText();
    const bool cut = shown != text();
    const bool opaque = testAttribute(Qt::WA_OpaquePaintEvent);
    if (m_inkBox.isNull() && m_place.isNull() && !m_bigPoint && !font().underline() && !cut) {
        if (opaque) QPainter(this).fillRect(event->rect(), palette().window());
        QLabel::paintEvent(event);
        return;
    }
    QFont plain = font();
    plain.setUnderline(false);
    QPainter p(this);
    if (opaque) p.fillRect(event->rect(), palette().window());
    p.setFont(plain);
    const QColor ink = palette().color(QPalette::WindowText);
    p.setPen(ink);

    const Measures &measures = measured();
    int baseline = measures.ascent;
    if (!m_inkBox.isNull()) {
        const QRect sampleInk = measures.sampleInk;
        baseline = m_inkBox.top() + (m_inkBox.height() - sampleInk.height()) / 2 - sampleInk.top();
    } else if (alignment() & Qt::AlignVCenter) {
        baseline = (height() - QFontMetrics(plain).height()) / 2 + measures.ascent;
    }
    int x = 0;
    const int width = contentWidth();
    if (alignment() & Qt::AlignHCenter)
        x = (this->width() - width) / 2;
    else if (alignment() & Qt::AlignRight)
        x = this->width() - width;

    if (cut) x = 0; // a cut text starts at the label's left edge, whatever its alignment
    if (m_bigPoint && shown.contains(u'.')) {
        const qsizetype dot = shown.indexOf(u'.');
        const QString left = shown.left(dot);
        const int size = pointSize();
        const int gap = qMax(1, size / 2);
        drawText(p, x, baseline, left);
        x += textWidth(left) + gap;
        p.fillRect(QRect(x, baseline - size, size, size), ink);
        x += size + gap;
        drawText(p, x, baseline, shown.mid(dot + 1));
    } else {
        drawText(p, x, baseline, shown);
    }
    if (font().underline()) {
        const QFontMetrics fm(plain);
        const int y = baseline + qMax(1, fm.descent() / 4);
        p.fillRect(QRect(x, y, fm.horizontalAdvance(shown), qMax(1, fm.lineWidth())), ink);
    }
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
        p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), c);
        p.fillRect(QRect(r.left(), r.top(), w, r.height()), c);
        p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), c);
    } else {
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
    if (m_lit) p.fillRect(r, vb::color(vb::kRed));
    const QColor green = vb::color(vb::kGreen);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 2), green);
    p.fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), green);
    p.fillRect(QRect(r.left(), r.top(), 2, r.height()), green);
    p.fillRect(QRect(r.right() - 1, r.top(), 2, r.height()), green);
}
