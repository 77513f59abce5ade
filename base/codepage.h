#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's text files are GB18030 with CR LF line ends. GB18030 writes every character of
// GBK (code page 936) with GBK's bytes, so files interchange with existing installations, and
// it holds every other character too: a rare character in a player's name survives.
namespace codepage {

// Whether the GB18030 codec is there; the program refuses to start without it.
bool available();
QString codecName();
QByteArray encode(const QString &text);
QString decode(const QByteArray &bytes);

// Joins lines with CR LF after every line (the last one included) and encodes them.
QByteArray encodeLines(const QStringList &lines);

// Decodes and splits at CR LF, CR or LF; a final line end does not start an empty line.
QStringList decodeLines(const QByteArray &bytes);

} // namespace codepage
