#pragma once

#include <QString>

// Makes the fonts the windows name available: the seven-segment clock font (for the family
// "DS-Digital"), and installed CJK and sans fonts for "黑体", "宋体" and "Tahoma". Nothing is
// written outside the program.
namespace fonts {

// The clock font's file: the copy beside the program when there is one (a portable folder
// carries its own), else DSEG7 Classic Bold as Debian's fonts-dseg installs it in the system's
// data folders; empty when neither exists.
QString clockFontFile(const QString &besideProgram);

// Returns the family registered for "DS-Digital" from clockFontFile(besideProgram), empty when
// no file could be used.
QString install(const QString &besideProgram);

} // namespace fonts
