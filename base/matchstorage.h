#pragma once

#include "displaysettings.h"
#include "matchfile.h"
#include "programfolder.h"

#include <QDate>
#include <atomic>
#include <functional>

// Reads and writes the match file and the display settings file of one program folder.
class MatchStorage {
public:
    explicit MatchStorage(ProgramFolder folder);

    const ProgramFolder &folder() const { return m_folder; }

    // First half of the loader: folders, the default file when there is none, then the match
    // file into the match. Returns whether the whole file was read.
    bool loadMatch(Match &match, const std::function<void(int)> &selectPeriod, QDate today);

    // Second half: the display settings file. While it runs, saveDisplaySettings() is refused,
    // so the changes the loader makes cannot overwrite what is still to be read. A file that
    // cannot be read gives an empty result: the design values stay.
    displaysettings::Read loadDisplaySettings(displaysettings::Target &target);

    // The autosave. Returns an empty string on success, otherwise the reason. Both may run on
    // a thread other than the loader's, one save at a time.
    QString saveMatch(const Match &match);
    QString saveDisplaySettings(const displaysettings::Values &values);

    // How a file's new content reaches the disk; tests put a slow or failing disk here.
    using Writer = std::function<QString(const QString &path, const QByteArray &content)>;
    void setWriter(Writer writer) { m_writer = std::move(writer); }

    // Removes the temporary copies that saves interrupted by a kill left in the config folder.
    // Returns how many were removed.
    int removeLeftoverSaves();

    bool loadingSettings() const { return m_loadingSettings; }
    // The copy kept of a match file whose load ended early, once the autosave replaced it.
    QString unreadCopy() const { return m_unreadCopy; }
    // Whether the match file held a text too long for any box, cut at the load.
    bool heldOverlongText() const { return m_overlong; }

private:
    void keepUnreadCopy();

    ProgramFolder m_folder;
    Writer m_writer;
    std::atomic<bool> m_loadingSettings = false;
    bool m_unreadPending = false;
    bool m_overlong = false;
    QByteArray m_lastSettings; // the last display settings written, used on the saver's thread
    QString m_unreadCopy;
};
