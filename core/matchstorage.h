#pragma once

#include "core/displaysettings.h"
#include "core/matchfile.h"
#include "core/programfolder.h"

#include <QDate>
#include <functional>

// Reads and writes the match file and the display settings file of one program folder.
class MatchStorage {
public:
    explicit MatchStorage(ProgramFolder folder);

    const ProgramFolder &folder() const { return m_folder; }

    // First half of the loader: folders, the default file when there is none, then the match
    // file into the record. Returns whether the whole file was read.
    bool loadMatch(MatchState &state, ConsoleFields &console,
                   const std::function<void(int)> &selectPeriod, QDate today);

    // Second half: the display settings file. While it runs, saveDisplaySettings() is refused,
    // so the changes the loader makes cannot overwrite what is still to be read.
    bool loadDisplaySettings(MatchState &state, displaysettings::Target &target);

    // The autosave. Returns an empty string on success, otherwise the reason.
    QString saveMatch(const MatchState &state, const ConsoleFields &console);
    QString saveDisplaySettings(const displaysettings::Values &values);

    bool loadingSettings() const { return m_loadingSettings; }
    // The copy kept of a match file whose load ended early, once the autosave replaced it.
    QString unreadCopy() const { return m_unreadCopy; }

private:
    void keepUnreadCopy();

    ProgramFolder m_folder;
    bool m_loadingSettings = false;
    bool m_unreadPending = false;
    QString m_unreadCopy;
};
