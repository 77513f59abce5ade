#include "figureglyphs.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QVarLengthArray>

std::shared_ptr<const FigureGlyphs> FigureGlyphs::of(const QFont &font) {
    // Labels of one font share its table. The labels own it: the table, and the font engine it
    // holds, goes with the last of them, before the application ends.
    static QHash<QString, std::weak_ptr<const FigureGlyphs>> tables;
    QFont plain = font;
    plain.setUnderline(false);
    plain.setStrikeOut(false);
    const QString key = plain.key();
    if (auto shared = tables.value(key).lock()) return shared;
    std::shared_ptr<const FigureGlyphs> table(new FigureGlyphs(plain));
    tables.insert(key, table);
    return table;
}

FigureGlyphs::FigureGlyphs(const QFont &font) : m_raw(QRawFont::fromFont(font)) {
    if (!m_raw.isValid()) return;
    const QFontMetricsF fm(font);
    for (qsizetype i = 0; i < kFigures.size(); ++i) {
        const QString one(kFigures[i]);
        const QList<quint32> glyphs = m_raw.glyphIndexesForString(one);
        // A figure the font lacks is drawn by a fallback font: left to the full layout.
        if (glyphs.size() != 1 || glyphs[0] == 0) return;
        m_glyph[size_t(i)] = glyphs[0];
        m_advance[size_t(i)] = fm.horizontalAdvance(one);
    }
    // Advances are multiples of 1/64 of a pixel, so their sums are exact: any difference is
    // kerning or a ligature between two figures.
    for (qsizetype i = 0; i < kFigures.size(); ++i) {
        for (qsizetype j = 0; j < kFigures.size(); ++j) {
            const QString pair = QString(kFigures[i]) + kFigures[j];
            if (fm.horizontalAdvance(pair) != m_advance[size_t(i)] + m_advance[size_t(j)]) return;
        }
    }
    m_usable = true;
    for (const QStringView sample : {u"88:88", u"12:00", u"59.9", u"100", u"-1"}) {
        if (fm.horizontalAdvance(sample.toString()) != advance(sample)) {
            m_usable = false;
            return;
        }
    }
}

int FigureGlyphs::slot(QChar c) {
    return int(kFigures.indexOf(c));
}

bool FigureGlyphs::onlyFigures(QStringView text) {
    if (text.isEmpty()) return false;
    for (const QChar c : text)
        if (slot(c) < 0) return false;
    return true;
}

qreal FigureGlyphs::advance(QStringView text) const {
    qreal sum = 0;
    for (const QChar c : text) sum += m_advance[size_t(slot(c))];
    return sum;
}

void FigureGlyphs::draw(QPainter &painter, QPointF origin, QStringView text) const {
    QVarLengthArray<quint32, 8> glyphs;
    QVarLengthArray<QPointF, 8> positions;
    qreal x = 0;
    for (const QChar c : text) {
        const size_t i = size_t(slot(c));
        glyphs.append(m_glyph[i]);
        positions.append(QPointF(x, 0));
        x += m_advance[i];
    }
    QGlyphRun run;
    run.setRawFont(m_raw);
    run.setRawData(glyphs.constData(), positions.constData(), int(glyphs.size()));
    painter.drawGlyphRun(origin, run);
}
