#pragma once

#include <QString>

// Makes the fonts the windows name available: the seven-segment clock font from the file
// beside the program (for the family "DS-Digital"), and installed CJK and sans fonts for
// "黑体", "宋体" and "Tahoma". Nothing is written outside the program.
namespace fonts {

// Returns the family registered for "DS-Digital", empty when the file could not be used.
QString install(const QString &clockFontFile);

} // namespace fonts
