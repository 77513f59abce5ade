/*
 * Writes single CSV fields and reads a whole text back into records. The reader is one pass with
 * two states, inside quotes and outside: separators and line ends divide only outside, and a
 * doubled quote stands for one only inside.
 */
#include "csv.h"

#include <algorithm>

namespace csv {

QString field(const QString &text, const QString &alsoQuote) {
    static const QString special = QStringLiteral(",\"\r\n");
    const auto needsQuotes = [&](QChar c) { return special.contains(c) || alsoQuote.contains(c); };
    if (std::none_of(text.begin(), text.end(), needsQuotes)) return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QList<Record> records(const QString &text, QChar separator) {
    QList<Record> out;
    Record current{1, {}};
    QString value;
    bool quoted = false, any = false;
    int line = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    value += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n') ++line;
                value += c;
            }
            continue;
        }
        // A quote opens a quoted field only while the field is still empty; in ab"c it stays a
        // plain character. Setting any here makes a line of just "" a record with one empty field.
        if (c == u'"' && value.isEmpty()) {
            quoted = true;
            any = true;
        } else if (c == separator) {
            current.fields << value;
            value.clear();
            any = true;
        } else if (c == u'\r' || c == u'\n') {
            // \r\n is one line end, so the line number goes up once.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
            if (any || !value.isEmpty()) {
                current.fields << value;
                out << current;
            }
            ++line;
            current = {line, {}};
            value.clear();
            any = false;
        } else {
            value += c;
            any = true;
        }
    }
    // A last line without a line end still gives its record.
    if (any || !value.isEmpty()) {
        current.fields << value;
        current.unclosed = quoted;
        out << current;
    }
    return out;
}

} // namespace csv
