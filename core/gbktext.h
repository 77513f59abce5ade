#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's text files are GBK (code page 936) with CR LF line ends, so that they
// interchange with existing installations.
namespace gbk {

bool available();
QByteArray encode(const QString &text);
QString decode(const QByteArray &bytes);

// Joins lines with CR LF after every line (the last one included) and encodes them.
QByteArray encodeLines(const QStringList &lines);

// Decodes and splits at CR LF, CR or LF; a final line end does not start an empty line.
QStringList decodeLines(const QByteArray &bytes);

} // namespace gbk
