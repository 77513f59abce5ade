#pragma once

#include "rostercsv.h"

#include <QObject>
#include <QStringList>
#include <functional>

struct GameContext;
class RosterEdits;
class RosterWindow;

// The roster window's files: a roster imported from a spreadsheet's CSV file into the window's
// rows (as if typed; nothing reaches the record before "保存"), the window's rows exported as
// CSV, and the team library, one CSV file per team in teams/ beside the reports.
class RosterFiles : public QObject {
    Q_OBJECT
public:
    RosterFiles(GameContext &game, RosterEdits &edits);

    void importClick();
    void exportClick();
    void toLibraryClick();
    void fromLibraryClick();

    // Fills the open window from a file; false (and a notice) when nothing could be read.
    bool importFile(const QString &path);
    QString exportFile(const QString &path); // empty on success, else the reason
    QString libraryFolder() const;
    QStringList libraryTeams() const;
    bool chooseTeam(const QString &team);

    // Where the file dialogs and the library's list come from; tests replace them.
    std::function<QString()> chooseFileToRead;
    std::function<QString(const QString &suggested)> chooseFileToWrite;
    std::function<QString(const QStringList &teams)> chooseFromList;

private:
    void fill(const QList<rostercsv::Player> &players);
    QList<rostercsv::Player> rows() const;
    RosterWindow *window() const;

    GameContext &m_game;
    RosterEdits &m_edits;
};
