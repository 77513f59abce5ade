#pragma once

#include <QString>

// The program's own folder, where the executable, its font and the folders config/, sound/
// and data/ live. It is handed in from main() so that tests can run in a temporary folder.
class ProgramFolder {
public:
    explicit ProgramFolder(QString root);

    QString root() const { return m_root; }
    QString path(const QString &relative) const; // relative uses '/'
    QString configDir() const { return path(QStringLiteral("config")); }
    QString soundDir() const { return path(QStringLiteral("sound")); }
    QString dataDir() const { return path(QStringLiteral("data")); }
    QString matchFile() const { return path(QStringLiteral("config/config.db")); }
    QString settingsFile() const { return path(QStringLiteral("config/system.db")); }
    QString fontFile() const { return path(QStringLiteral("DS-DIGIB.ttf")); }
    QString lockFile() const { return path(QStringLiteral("hooptally.lock")); }

private:
    QString m_root;
};
