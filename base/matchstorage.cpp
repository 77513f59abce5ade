#include "matchstorage.h"

#include "codepage.h"
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool readFile(const QString &path, QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    bytes = file.readAll();
    return true;
}

} // namespace

MatchStorage::MatchStorage(ProgramFolder folder)
    : m_folder(std::move(folder)), m_writer(saveFileAtomically) {}

int MatchStorage::removeLeftoverSaves() {
    QDir config(m_folder.configDir());
    int removed = 0;
    const QStringList names = config.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if ((isLeftoverOfSave(name, QStringLiteral("config.db")) ||
             isLeftoverOfSave(name, QStringLiteral("system.db"))) &&
            config.remove(name))
            ++removed;
    }
    return removed;
}

bool MatchStorage::loadMatch(Match &match, const std::function<void(int)> &selectPeriod, QDate today) {
    // The folders are made where they are missing. One that cannot be made does not stop the
    // load: without config/ the default match is used and the autosave says it cannot save;
    // data/ only matters when a report or a log line is written, and is made then.
    QStringList folders = {m_folder.configDir(), m_folder.dataDir()};
    if (m_folder.portable()) folders.prepend(m_folder.soundDir());
    for (const QString &folder : folders)
        if (!QDir(folder).exists()) QDir().mkpath(folder);
    const QString path = m_folder.matchFile();
    QByteArray bytes;
    if (!QFileInfo::exists(path)) {
        bytes = codepage::encodeLines(matchfile::defaultLines(today.year()));
        // A default file that cannot be written (a full disk) still gives the default match;
        // the autosave then reports that nothing can be saved.
        if (!saveFileAtomically(path, bytes).isEmpty()) {
            matchfile::apply(codepage::decodeLines(bytes), match, selectPeriod);
            return true;
        }
    }
    if (!readFile(path, bytes)) return false;
    const auto result =
        matchfile::apply(codepage::decodeLines(bytes), match, selectPeriod);
    m_unreadPending = !result.complete;
    m_overlong = result.overlong;
    return result.complete;
}

displaysettings::Read MatchStorage::loadDisplaySettings(displaysettings::Target &target) {
    const QString path = m_folder.settingsFile();
    if (!QFileInfo::exists(path)) {
        QFile create(path);
        if (create.open(QIODevice::WriteOnly)) create.close();
    }
    if (!QFileInfo::exists(path)) return {};
    QByteArray bytes;
    if (!readFile(path, bytes)) return {};
    m_loadingSettings = true;
    const displaysettings::Read read = displaysettings::apply(codepage::decodeLines(bytes), target);
    m_loadingSettings = false;
    return read;
}

void MatchStorage::keepUnreadCopy() {
    const QString source = m_folder.matchFile();
    QString target = source + QStringLiteral(".unread");
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = source + QStringLiteral(".unread.%1").arg(n);
    if (QFile::copy(source, target)) {
        m_unreadCopy = target;
        m_unreadPending = false;
    }
}

QString MatchStorage::saveMatch(const Match &match) {
    if (!QDir(m_folder.configDir()).exists()) QDir().mkpath(m_folder.configDir());
    if (m_unreadPending && QFileInfo::exists(m_folder.matchFile())) {
        keepUnreadCopy();
        if (m_unreadPending)
            return QStringLiteral("could not keep a copy of the unread match file");
    }
    m_unreadPending = false;
    return m_writer(m_folder.matchFile(),
                    codepage::encodeLines(matchfile::lines(match)));
}

QString MatchStorage::saveDisplaySettings(const displaysettings::Values &values) {
    if (m_loadingSettings) return QStringLiteral("the display settings are being read");
    if (!QDir(m_folder.configDir()).exists()) return QStringLiteral("no config folder");
    // Unchanged settings are not written again; after a failure the next write goes through.
    const QByteArray bytes = codepage::encodeLines(displaysettings::lines(values));
    if (bytes == m_lastSettings) return {};
    const QString error = m_writer(m_folder.settingsFile(), bytes);
    m_lastSettings = error.isEmpty() ? bytes : QByteArray();
    return error;
}
