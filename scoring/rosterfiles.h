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
    // A team's own colour for the stream pages, if it has one; the files keep it.
    std::function<QString(const QString &team)> colourOf;

signals:
    // A file held a colour for the window's team (the team library keeps it so).
    void colourRead(const QString &team, const QString &colour);

private:
    void fill(const QList<rostercsv::Player> &players);
    QList<rostercsv::Player> rows() const;
    RosterWindow *window() const;

    GameContext &m_game;
    RosterEdits &m_edits;
    QString m_readColour; // of the file read last
};
