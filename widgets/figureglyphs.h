#pragma once

#include <QFont>
#include <QPointF>
#include <QRawFont>
#include <QStringView>
#include <array>
#include <memory>

class QPainter;

// The figures of one font (digits, colon, point, space and minus) measured and drawn from each
// character's own advance and glyph, taken once for the font, in place of laying the whole text
// out again at every tenth of the clock. A font is used this way only when its figures' advances
// add up exactly to what the full layout gives (no kerning, no ligatures among them) and it has
// a glyph of its own for each; otherwise `covers` is false for every text, and so it is for a
// text with any other character. Where it covers a text, the width and the pixels are those of
// QFontMetrics::horizontalAdvance and QPainter::drawText.
class FigureGlyphs {
public:
    // The table of a font (family, size, weight, style), shared by the labels that hold it.
    static std::shared_ptr<const FigureGlyphs> of(const QFont &font);

    // Whether the text has figures and nothing else: a table could cover it.
    static bool onlyFigures(QStringView text);
    // Whether the font's figures can be drawn from the table at all.
    bool usable() const { return m_usable; }
    bool covers(QStringView text) const { return m_usable && onlyFigures(text); }
    // The text's advance; `width` is it rounded as QFontMetrics rounds it.
    qreal advance(QStringView text) const;
    int width(QStringView text) const { return qRound(advance(text)); }
    // Draws the text with the painter's pen, its baseline starting at `origin`.
    void draw(QPainter &painter, QPointF origin, QStringView text) const;

    static constexpr QStringView kFigures = u"0123456789:. -";

private:
    explicit FigureGlyphs(const QFont &font);
    static int slot(QChar c);

    bool m_usable = false;
    QRawFont m_raw;
    std::array<qreal, kFigures.size()> m_advance{};
    std::array<quint32, kFigures.size()> m_glyph{};
};
