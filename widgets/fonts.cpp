/*
 * Registers substitutes for the font families that the windows name, so that a QFont asking for
 * one resolves to a face that is present. install() maps the text families first and loads the
 * clock font last; when that fails it returns an empty string, and the earlier mappings stay. It
 * needs the application object, as QFontDatabase does.
 */
#include "fonts.h"

#include <QFont>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStandardPaths>
#include <QStringList>

namespace fonts {
namespace {

void mapFamily(const QString &name, const QStringList &candidates) {
    const QStringList installed = QFontDatabase::families();
    QStringList present;
    for (const QString &candidate : candidates) {
        if (installed.contains(candidate)) present << candidate;
    }
    // The order of the candidates is their preference: with only SimSun and WenQuanYi Zen Hei
    // installed, "宋体" tries SimSun first. With none installed, no substitution is added.
    if (!present.isEmpty()) QFont::insertSubstitutions(name, present);
}

} // namespace

QString clockFontFile(const QString &besideProgram) {
    if (QFileInfo(besideProgram).isFile()) return besideProgram;
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                  QStringLiteral("fonts/truetype/dseg/DSEG7Classic-Bold.ttf"));
}

QString install(const QString &besideProgram) {
    mapFamily(QStringLiteral("黑体"),
              {QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("WenQuanYi Micro Hei"),
               QStringLiteral("Noto Sans CJK SC"), QStringLiteral("SimHei")});
    mapFamily(QStringLiteral("宋体"),
              {QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL SungtiL GB"),
               QStringLiteral("Noto Serif CJK SC"), QStringLiteral("SimSun"),
               QStringLiteral("WenQuanYi Zen Hei")});
    mapFamily(QStringLiteral("Tahoma"),
              {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
               QStringLiteral("Arial")});

    const QString file = clockFontFile(besideProgram);
    if (file.isEmpty()) return {};
    const int id = QFontDatabase::addApplicationFont(file);
    if (id < 0) return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) return {};
    // The family name comes from the loaded file, so a differently named font beside the program
    // works too.
    QFont::insertSubstitution(QStringLiteral("DS-Digital"), families.first());
    return families.first();
}

} // namespace fonts
