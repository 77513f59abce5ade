/*
 * Lets the roster editing and the roster files work on a RosterWindow while they see only a
 * QDialog. Two functions return tables of lambdas, one for each part, and each lambda that is
 * handed a dialog casts it back. The editing makes the window through open; connectRosterWindow
 * then ties that window's buttons to both parts.
 */
#include "rosterwindowhooks.h"

#include "consolewindow.h"
#include "rosterwindow.h"

namespace {
// Every dialog the roster parts are handed was made by rosterEditsWindow.
RosterWindow &roster(QDialog &window) { return static_cast<RosterWindow &>(window); }
} // namespace

// The lambdas keep a reference to the console, so it must outlive the returned table.
RosterEdits::Window rosterEditsWindow(ConsoleWindow &console) {
    RosterEdits::Window w;
    w.open = [&console](const Team &team, bool substituting) -> QDialog * {
        auto *window = new RosterWindow(&console);
        window->showTeam(team, substituting);
        return window;
    };
    w.read = [](QDialog &window) {
        RosterWindow &r = roster(window);
        const QList<MatchModel::RosterRow> rows = r.savedRows();
        return RosterEdits::Saved{r.teamNameBox->text(), r.coachBox->text(), rows};
    };
    w.holdConsole = [&console](bool held) { console.holdInput(held); };
    return w;
}

// Nothing is captured here: the dialog comes with each call, so one table serves every roster
// window.
RosterFiles::Window rosterFilesWindow() {
    RosterFiles::Window w;
    w.tell = [](QDialog &window, const QString &text) { roster(window).tell(text); };
    w.teamName = [](QDialog &window) { return roster(window).teamNameBox->text(); };
    w.setTeamName = [](QDialog &window, const QString &name) { roster(window).teamNameBox->setText(name); };
    w.players = [](QDialog &window) { return roster(window).players(); };
    w.fill = [](QDialog &window, const QList<rostercsv::Player> &players) { roster(window).fillPlayers(players); };
    return w;
}

// Call it once for each new window; a second call would run every slot twice per click.
void connectRosterWindow(QDialog &window, RosterEdits &edits, RosterFiles &files) {
    RosterWindow &r = roster(window);
    QObject::connect(r.saveButton, &QAbstractButton::clicked, &edits, &RosterEdits::saveClicked);
    QObject::connect(r.importButton, &QAbstractButton::clicked, &files, &RosterFiles::importClick);
    QObject::connect(r.exportButton, &QAbstractButton::clicked, &files, &RosterFiles::exportClick);
    QObject::connect(r.toLibraryButton, &QAbstractButton::clicked, &files, &RosterFiles::toLibraryClick);
    QObject::connect(r.fromLibraryButton, &QAbstractButton::clicked, &files, &RosterFiles::fromLibraryClick);
}
