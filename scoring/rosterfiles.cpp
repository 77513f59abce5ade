#include "rosterfiles.h"

#include "consolewindow.h"
#include "gamecontext.h"
#include "report.h"
#include "rosteredits.h"
#include "rosterwindow.h"
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>

RosterFiles::RosterFiles(GameContext &game, RosterEdits &edits) : QObject(game.consoleWindow), m_game(game), m_edits(edits) {
    chooseFileToRead = [this] {
        return QFileDialog::getOpenFileName(window(), QStringLiteral("导入名单"), QDir::homePath(),
                                            QStringLiteral("名单 (*.csv *.txt);;所有文件 (*)"));
    };
    chooseFileToWrite = [this](const QString &suggested) {
        return QFileDialog::getSaveFileName(window(), QStringLiteral("导出名单"), suggested,
                                            QStringLiteral("名单 (*.csv)"));
    };
    chooseFromList = [this](const QStringList &teams) {
        bool ok = false;
        const QString team = QInputDialog::getItem(window(), QStringLiteral("从球队库选择"),
                                                   QStringLiteral("球队："), teams, 0, false, &ok);
        return ok ? team : QString();
    };
    connect(&edits, &RosterEdits::opened, this, [this](RosterWindow *w) {
        connect(w->importcommd, &QAbstractButton::clicked, this, &RosterFiles::importClick);
        connect(w->exportcommd, &QAbstractButton::clicked, this, &RosterFiles::exportClick);
        connect(w->tolibrarycommd, &QAbstractButton::clicked, this, &RosterFiles::toLibraryClick);
        connect(w->fromlibrarycommd, &QAbstractButton::clicked, this, &RosterFiles::fromLibraryClick);
    });
}

RosterWindow *RosterFiles::window() const { return m_edits.window(); }

QString RosterFiles::libraryFolder() const { return m_game.folder.dataDir() + QStringLiteral("/teams"); }

QList<rostercsv::Player> RosterFiles::rows() const {
    QList<rostercsv::Player> out;
    if (RosterWindow *w = window())
        for (int r = 0; r < kRosterSlots; ++r) {
            const RosterWindow::Row row = w->row(r);
            if (!row.name.trimmed().isEmpty() || !row.number.trimmed().isEmpty())
                out.append({row.number.trimmed(), row.name.trimmed()});
        }
    return out;
}

// The rows as if typed: numbers and names, points and fouls at 0, the first five ticked.
void RosterFiles::fill(const QList<rostercsv::Player> &players) {
    RosterWindow *w = window();
    for (int r = 0; r < kRosterSlots; ++r) {
        const bool filled = r < players.size();
        w->setRow(r, {filled ? players[r].number : QString(), filled ? players[r].name : QString(),
                      QStringLiteral("0"), QStringLiteral("0"), filled && r < 5});
    }
}

bool RosterFiles::importFile(const QString &path) {
    RosterWindow *w = window();
    if (!w) return false;
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly)) {
        w->tell(QStringLiteral("%1 无法读取：%2").arg(name, file.errorString()));
        return false;
    }
    // A file far too large for a roster is not read at all; of one that only claims a small
    // size (a device, a pipe) no more is read than a roster can hold.
    const rostercsv::Read read = file.size() > rostercsv::kMostBytes
                                     ? rostercsv::tooLarge(file.size(), name)
                                     : rostercsv::parse(file.read(rostercsv::kMostBytes + 1), name);
    if (!read.players.isEmpty()) fill(read.players);
    m_readColour = read.colour;
    if (!read.problems.isEmpty()) w->tell(read.problems.join(u'\n'));
    return !read.players.isEmpty();
}

QString RosterFiles::exportFile(const QString &path) {
    const QString team = window() ? window()->teamNameBox->text().trimmed() : QString();
    const QString colour = colourOf && !team.isEmpty() ? colourOf(team) : QString();
    return saveFileAtomically(path, rostercsv::write(rows(), colour));
}

void RosterFiles::importClick() {
    const QString path = chooseFileToRead ? chooseFileToRead() : QString();
    if (path.isEmpty() || !importFile(path)) return;
    const QString team = window()->teamNameBox->text().trimmed();
    if (!m_readColour.isEmpty() && !team.isEmpty()) emit colourRead(team, m_readColour);
}

void RosterFiles::exportClick() {
    RosterWindow *w = window();
    if (!w) return;
    const QString suggested = QDir(QDir::homePath()).filePath(report::safeName(w->teamNameBox->text().trimmed()) + QStringLiteral(".csv"));
    const QString path = chooseFileToWrite ? chooseFileToWrite(suggested) : QString();
    if (path.isEmpty()) return;
    const QString error = exportFile(path);
    if (!error.isEmpty()) w->tell(QStringLiteral("%1 无法写入：%2").arg(QFileInfo(path).fileName(), error));
}

void RosterFiles::toLibraryClick() {
    RosterWindow *w = window();
    if (!w) return;
    const QString team = w->teamNameBox->text().trimmed();
    if (team.isEmpty()) {
        w->tell(QStringLiteral("请先填写球队名称"));
        return;
    }
    QDir().mkpath(libraryFolder());
    const QString path = libraryFolder() + u'/' + report::safeName(team) + QStringLiteral(".csv");
    const QString error = exportFile(path);
    w->tell(error.isEmpty() ? QStringLiteral("已存入球队库：%1").arg(team)
                            : QStringLiteral("无法存入球队库：%1").arg(error));
}

QStringList RosterFiles::libraryTeams() const {
    QStringList teams;
    for (const QFileInfo &f : QDir(libraryFolder()).entryInfoList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name))
        teams << f.completeBaseName();
    return teams;
}

bool RosterFiles::chooseTeam(const QString &team) {
    RosterWindow *w = window();
    if (!w || !importFile(libraryFolder() + u'/' + team + QStringLiteral(".csv"))) return false;
    w->teamNameBox->setText(team);
    if (!m_readColour.isEmpty()) emit colourRead(team, m_readColour);
    return true;
}

void RosterFiles::fromLibraryClick() {
    RosterWindow *w = window();
    if (!w) return;
    const QStringList teams = libraryTeams();
    if (teams.isEmpty()) {
        w->tell(QStringLiteral("球队库中还没有球队（%1）").arg(QDir::toNativeSeparators(libraryFolder())));
        return;
    }
    const QString team = chooseFromList ? chooseFromList(teams) : QString();
    if (!team.isEmpty()) chooseTeam(team);
}
