/*
 * Moves rosters between the open roster window and CSV files, chosen in a dialog or kept in the
 * team library. The window's contents are reached only through the hooks. Imports go through
 * importFile, which leaves the file's colour in m_readColour for its callers to announce once the
 * team is known. Exports go through exportFile, which returns an error text and leaves the notice
 * to its caller.
 */
#include "rosterfiles.h"

#include "gamecontext.h"
#include "report.h"
#include "rosteredits.h"
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <utility>

RosterFiles::RosterFiles(GameContext &game, RosterEdits &edits, Window hooks)
    : QObject(&edits), m_game(game), m_edits(edits), m_windowHooks(std::move(hooks)) {
    // Default choosers, which can be replaced after construction. An empty string from one means
    // nothing was chosen, and the callers then stop.
    chooseFileToRead = [this] {
        return QFileDialog::getOpenFileName(window(), tr("导入名单"), QDir::homePath(),
                                            tr("名单 (*.csv *.txt);;所有文件 (*)"));
    };
    chooseFileToWrite = [this](const QString &suggested) {
        return QFileDialog::getSaveFileName(window(), tr("导出名单"), suggested,
                                            tr("名单 (*.csv)"));
    };
    // getItem gives back a text even when the dialog is cancelled, so ok decides.
    chooseFromList = [this](const QStringList &teams) {
        bool ok = false;
        const QString team =
            QInputDialog::getItem(window(), tr("从球队库选择"), tr("球队："), teams, 0, false, &ok);
        return ok ? team : QString();
    };
}

QDialog *RosterFiles::window() const { return m_edits.window(); }

QString RosterFiles::libraryFolder() const { return m_game.folder.dataDir() + QStringLiteral("/teams"); }

bool RosterFiles::importFile(const QString &path) {
    QDialog *w = window();
    if (!w) return false;
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly)) {
        m_windowHooks.tell(*w, tr("%1 无法读取：%2").arg(name, file.errorString()));
        return false;
    }
    // A file far too large for a roster is not read at all; of one that only claims a small
    // size (a device, a pipe) no more is read than a roster can hold.
    const rostercsv::Read read = file.size() > rostercsv::kMostBytes
                                     ? rostercsv::tooLarge(file.size(), name)
                                     : rostercsv::parse(file.read(rostercsv::kMostBytes + 1), name);
    // With no players read, the window's rows stay as they are. Problems are told even beside a
    // successful fill, so a notice does not mean that false is returned.
    if (!read.players.isEmpty()) m_windowHooks.fill(*w, read.players);
    // Replaced even by an empty colour, so that one from an earlier file does not linger. The
    // early returns above leave the old value, which is why callers look at it only after true.
    m_readColour = read.colour;
    if (!read.problems.isEmpty()) m_windowHooks.tell(*w, read.problems.join(u'\n'));
    return !read.players.isEmpty();
}

QString RosterFiles::exportFile(const QString &path) {
    QDialog *w = window();
    const QString team = w ? m_windowHooks.teamName(*w).trimmed() : QString();
    // The colour is looked up by team name, so a window without a name exports none.
    const QString colour = colourOf && !team.isEmpty() ? colourOf(team) : QString();
    return saveFileAtomically(path, rostercsv::write(w ? m_windowHooks.players(*w) : QList<rostercsv::Player>(), colour));
}

void RosterFiles::importClick() {
    const QString path = chooseFileToRead ? chooseFileToRead() : QString();
    if (path.isEmpty() || !importFile(path)) return;
    // A true result from importFile means it found a window. The colour is announced for the name
    // now in that window, and dropped if the name is blank.
    const QString team = m_windowHooks.teamName(*window()).trimmed();
    if (!m_readColour.isEmpty() && !team.isEmpty()) emit colourRead(team, m_readColour);
}

void RosterFiles::exportClick() {
    QDialog *w = window();
    if (!w) return;
    const QString suggested = QDir(QDir::homePath()).filePath(report::safeName(m_windowHooks.teamName(*w).trimmed()) + QStringLiteral(".csv"));
    const QString path = chooseFileToWrite ? chooseFileToWrite(suggested) : QString();
    if (path.isEmpty()) return;
    const QString error = exportFile(path);
    if (!error.isEmpty())
        m_windowHooks.tell(*w, tr("%1 无法写入：%2").arg(QFileInfo(path).fileName(), error));
}

void RosterFiles::toLibraryClick() {
    QDialog *w = window();
    if (!w) return;
    const QString team = m_windowHooks.teamName(*w).trimmed();
    if (team.isEmpty()) {
        m_windowHooks.tell(*w, tr("请先填写球队名称"));
        return;
    }
    // Creates the folder with its parents on first use; an existing one is no error.
    QDir().mkpath(libraryFolder());
    const QString path = libraryFolder() + u'/' + report::safeName(team) + QStringLiteral(".csv");
    const QString error = exportFile(path);
    m_windowHooks.tell(*w, error.isEmpty() ? tr("已存入球队库：%1").arg(team)
                                           : tr("无法存入球队库：%1").arg(error));
}

QStringList RosterFiles::libraryTeams() const {
    QStringList teams;
    // A missing folder gives an empty list. Only the last suffix is cut, so "A.B.csv" lists as
    // "A.B", from which chooseTeam builds the same path again.
    for (const QFileInfo &f : QDir(libraryFolder()).entryInfoList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name))
        teams << f.completeBaseName();
    return teams;
}

bool RosterFiles::chooseTeam(const QString &team) {
    QDialog *w = window();
    if (!w || !importFile(libraryFolder() + u'/' + team + QStringLiteral(".csv"))) return false;
    // Set only after the import succeeded, so a file that cannot be read leaves the window's team
    // name alone.
    m_windowHooks.setTeamName(*w, team);
    if (!m_readColour.isEmpty()) emit colourRead(team, m_readColour);
    return true;
}

void RosterFiles::fromLibraryClick() {
    QDialog *w = window();
    if (!w) return;
    const QStringList teams = libraryTeams();
    if (teams.isEmpty()) {
        m_windowHooks.tell(
            *w, tr("球队库中还没有球队（%1）").arg(QDir::toNativeSeparators(libraryFolder())));
        return;
    }
    const QString team = chooseFromList ? chooseFromList(teams) : QString();
    if (!team.isEmpty()) chooseTeam(team);
}
