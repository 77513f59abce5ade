#include "programfolder.h"

#include <QDir>

ProgramFolder::ProgramFolder(QString root) : m_root(QDir::cleanPath(std::move(root))) {}

QString ProgramFolder::path(const QString &relative) const {
    return m_root + QLatin1Char('/') + relative;
}
