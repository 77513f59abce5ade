/*
 * Maps names relative to the program onto three roots: assets, state and documents.
 * forExecutable() picks the layout: one folder holding all three, or separate places for each.
 * path() then chooses the root by how the name begins, so callers use the same names in both
 * layouts.
 */
#include "programfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

ProgramFolder::ProgramFolder(QString root)
    : m_assets(QDir::cleanPath(root)), m_state(m_assets), m_documents(m_assets + QStringLiteral("/data")) {}

ProgramFolder::ProgramFolder(QString assets, QString appData, QString documents)
    : m_assets(QDir::cleanPath(assets)), m_state(QDir::cleanPath(appData)),
      m_documents(QDir::cleanPath(documents)), m_portable(false) {}

ProgramFolder ProgramFolder::forExecutable(const QString &executableDir) {
    const QDir here(executableDir);
    const QString shared = QDir::cleanPath(here.filePath(QStringLiteral("../share/Hooptally")));
    // A sound folder beside the executable wins even if the shared one exists; with neither, the
    // executable's folder is still used.
    if (here.exists(QStringLiteral("sound")) || !QFileInfo::exists(shared + QStringLiteral("/sound")))
        return ProgramFolder(executableDir);
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return ProgramFolder(shared, appData, documents + QStringLiteral("/Hooptally"));
}

QString ProgramFolder::path(const QString &relative) const {
    if (relative == QLatin1String("data"))
        return m_documents;
    // mid(4) keeps the slash: "data/a.csv" becomes the documents root plus "/a.csv".
    if (relative.startsWith(QLatin1String("data/")))
        return m_documents + relative.mid(4);
    if (relative == QLatin1String("sound") || relative.startsWith(QLatin1String("sound/")) ||
        relative == QLatin1String("DS-DIGIB.ttf"))
        return m_assets + QLatin1Char('/') + relative;
    return m_state + QLatin1Char('/') + relative;
}
