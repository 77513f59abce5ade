#pragma once

#include <QLabel>
#include <QWidget>
#include <memory>

class FigureGlyphs;

// A label of the window designs. It draws transparently on its container; an auto label sizes
// itself to its text whenever the text changes, keeping its left and top edges, and holds that
// size until its next text.
class QPainter;

class AutoLabel : public QLabel {
    Q_OBJECT
public:
    AutoLabel(const QString &text, QWidget *parent, bool autoSize);
    QString caption() const { return text(); }
    void setCaption(const QString &caption);

    // Keeps the ink of the text inside `inkBox` (in the label's own coordinates): the font is
    // made smaller until `sample` fits, and the text is drawn with its ink centred in the box's
    // height. A substitute face with other proportions than the design's then still stays clear
    // of the frame lines around the label.
    void fitGlyphs(const QRect &inkBox, const QString &sample);
    // Keeps a text within `pixels` of width by drawing a longer one smaller, down to the
    // smallest size at which its characters stay whole; what is still too wide then is cut at a
    // character. Shorter texts keep the font.
    void setWidthBudget(int pixels);
    // Holds the label at `place` (its container's pixels) whatever its text, which is drawn
    // in the middle of the place's height, aligned as the label is, and kept within its width
    // as setWidthBudget does: a text lands at the same place whatever was shown before it.
    void keepPlace(const QRect &place);
    // Makes the label a fixed caption of the board, in the interface's language, that stays in
    // `room` (its container's pixels). A caption stands as the design's text does (in the
    // label's box as it is now, or from its top left corner when the label sizes itself) where
    // it fits; else it keeps the box's middle (or left edge) and middle line, inside the room,
    // drawn smaller if need be down to the smallest legible size (12 pixels for Chinese
    // characters, 8 for letters), and only then cut with an ellipsis.
    void setRoom(const QRect &room);
    // Draws a decimal point as a square dot of a size that reads from afar.
    void setBigPoint(bool big);
    // The label fills itself with `bgr` in its own paint and hides what lies beneath it: a new
    // text repaints the label alone, and with one painter.
    void setOpaqueBackground(quint32 bgr);

    // The text as far as it is drawn: cut where it does not fit the width budget.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Fits the font to the budget, sets the text and the size: at every new text, and again
    // with the same text when the font, the budget or the point change.
    void applyCaption(const QString &caption);
    void placeInRoom(const QString &caption);
    int contentWidth() const;
    // A text in the label's font: figures from the font's figure table, anything else laid out.
    int textWidth(const QString &text) const;
    void drawText(QPainter &p, int x, int baseline, const QString &text) const;
    // The font's figure table where it covers the text, else null. It is made the first time
    // a text of figures only is measured or drawn, so labels of names never make one.
    const FigureGlyphs *figuresFor(const QString &text) const;
    // What the label's font gives, taken again only when the font changes.
    struct Measures {
        bool valid = false;
        int digitHeight = 0;
        int ascent = 0; // of the font without its underline
        QRect sampleInk;
        std::shared_ptr<const FigureGlyphs> figures;
    };
    const Measures &measured() const;
    mutable Measures m_measures;
    int pointSize() const;

    bool m_autoSize;
    bool m_captionApplied = false; // the text has been fitted and sized at least once
    QRect m_inkBox;
    QRect m_place;
    QString m_sample;
    bool m_bigPoint = false;
    int m_widthBudget = 0;
    QFont m_designFont;
    QRect m_room;
    QRect m_designRect;
};

// A green frame line or box outline. Its border colour is switched between green and red at
// the end of a period; it lets the mouse through to the board beneath.
class BoardShape : public QWidget {
    Q_OBJECT
public:
    enum Kind { HorizontalLine, VerticalLine, Box };
    BoardShape(Kind kind, int borderWidth, QWidget *parent);
    quint32 borderColor() const { return m_color; }
    void setBorderColor(quint32 bgr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    int m_width;
    quint32 m_color;
};

// One square foul mark: a green outline, filled red when lit.
class FoulMark : public QWidget {
    Q_OBJECT
public:
    explicit FoulMark(QWidget *parent);
    bool lit() const { return m_lit; }
    void setLit(bool lit);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_lit = false;
};
