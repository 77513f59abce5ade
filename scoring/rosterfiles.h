#pragma once

#include "rostercsv.h"

#include <QObject>
#include <QStringList>
#include <functional>

struct GameContext;
class QDialog;
class RosterEdits;

// The roster window's files: a roster imported from a spreadsheet's CSV file into the window's
// rows (as if typed; nothing reaches the record before "保存"), the window's rows exported as
// CSV, and the team library, one CSV file per team in teams/ beside the reports.
class RosterFiles : public QObject {
    Q_OBJECT
public:
    // What the files do with the open roster window, as the start-up gives it: a notice, the
    // team name read and written, the rows that hold a number or a name read, the rows filled
    // from a file as if typed.
    struct Window {
        std::function<void(QDialog &window, const QString &text)> tell;
        std::function<QString(QDialog &window)> teamName;
        std::function<void(QDialog &window, const QString &name)> setTeamName;
        std::function<QList<rostercsv::Player>(QDialog &window)> players;
        std::function<void(QDialog &window, const QList<rostercsv::Player> &players)> fill;
    };
    RosterFiles(GameContext &game, RosterEdits &edits, Window hooks);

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
    QDialog *window() const;

    GameContext &m_game;
    RosterEdits &m_edits;
    Window m_windowHooks;
    QString m_readColour; // of the file read last
};
