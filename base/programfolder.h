#pragma once

#include <QString>

// Where the program finds its assets and keeps its files. A portable folder (the build tree, or
// a folder copied to a game-day laptop) holds everything beside the program: sound/, the clock
// font, config/, the lock file and data/. An installed program reads its assets from the
// install prefix's share/ folder and keeps the match, the settings and the lock in the user's
// application-data folder, and the reports and match logs in a folder under the user's
// documents. Paths are asked for as the portable folder names them ("config/config.db",
// "data/x.csv", "sound/2.wav"); the folder answers where they really are. It is handed in
// from main() so that tests can run in a temporary folder.
class ProgramFolder {
public:
    // A portable folder.
    explicit ProgramFolder(QString root);
    // An installed program: assets, the application-data folder and the documents folder.
    ProgramFolder(QString assets, QString appData, QString documents);

    // Portable when the program's own folder holds its sounds; installed when they lie in
    // ../share/Hooptally beside the folder of the executable. That is the data folder's own name,
    // so that a user's installation under ~/.local keeps one folder, not two that differ in case.
    static ProgramFolder forExecutable(const QString &executableDir);

    bool portable() const { return m_portable; }
    // The folder that holds config/ and the lock file (the program folder when portable).
    QString root() const { return m_state; }
    QString path(const QString &relative) const; // relative uses '/'
    QString configDir() const { return path(QStringLiteral("config")); }
    QString soundDir() const { return path(QStringLiteral("sound")); }
    QString dataDir() const { return path(QStringLiteral("data")); }
    QString matchFile() const { return path(QStringLiteral("config/config.db")); }
    QString settingsFile() const { return path(QStringLiteral("config/system.db")); }
    QString fontFile() const { return path(QStringLiteral("DS-DIGIB.ttf")); }
    QString lockFile() const { return path(QStringLiteral("hooptally.lock")); }

private:
    QString m_assets, m_state, m_documents;
    bool m_portable = true;
};
