#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// RFC 4180 text: a field that holds a comma, a quote or a line break is written in double
// quotes with its quotes doubled, and read back whole.
namespace csv {

// `alsoQuote`: further characters that put a field in quotes (a file read back with semicolons
// or tabs as separators).
QString field(const QString &text, const QString &alsoQuote = {});

struct Record {
    int line = 0; // the text's line where the record starts, from 1
    QStringList fields;
    // The text ended inside a quoted field that began in this record: its last field holds the
    // rest of the text.
    bool unclosed = false;
};
// The records of a text; a quoted field may hold separators, doubled quotes and line breaks.
// Empty lines give no record.
QList<Record> records(const QString &text, QChar separator = u',');

} // namespace csv
