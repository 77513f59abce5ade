#include "reportexport.h"

#include "exitcommands.h"
#include "gamecontext.h"
#include "matchfile.h"
#include "report.h"
#include "savefile.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

ReportExport::ReportExport(GameContext &game, ExitCommands &exits, QObject *parent)
    : QObject(parent), m_game(game), m_exits(exits) {
    open = [](const QString &path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    today = [] { return QDate::currentDate(); };
    exits.openReport = [this] { openReport(); };
    exits.openBoxScore = [this] { openBoxScore(); };
}

void ReportExport::exportReport() {
    const Match &m = m_game.model.match();
    const QString name = report::fileName(m.team(Side::A).name, m.team(Side::B).name, today());
    m_game.finishSaves(); // the log's last lines on disk first
    // The points of each period from the log, by the sides as they stand now.
    const bool swapped = m_game.log.state().swapped;
    QList<report::PeriodRow> periods;
    for (const boxscore::PeriodScore &p : boxscore::periodScores(m_game.logLines()))
        periods.append({p.period, swapped ? p.second : p.first, swapped ? p.first : p.second, p.finished});
    QString error;
    if (!QDir().mkpath(m_game.folder.dataDir()))
        error = tr("无法建立文件夹 data");
    else
        error = saveFileAtomically(m_game.folder.path(name), report::render(m_game.model.match(), periods));
    // The box score beside it, under the same name.
    if (error.isEmpty())
        error = saveFileAtomically(m_game.folder.path(boxScoreName(name)), m_game.boxScorePage(today()));
    if (!error.isEmpty()) {
        m_exits.showNotice([error] { return tr("导出失败：%1").arg(error); });
        return;
    }
    m_exits.clearNotice();
    m_game.exitFlow.asked = false;
    m_game.exitFlow.reportToOpen = name;
    // Which file, and where: the operator may want it on a stick or in a mail afterwards.
    const QFileInfo file(m_game.folder.path(name));
    m_game.focusStartButton();
    m_exits.ask(
        [name = file.fileName(), folder = QDir::toNativeSeparators(file.absolutePath())] {
            return tr("是否要打开文件呢？\n%1\n文件夹：%2").arg(name, folder);
        },
        [] { return tr("打开比赛统计"); });
}

QString ReportExport::boxScoreName(const QString &report) {
    return report.left(report.size() - 4) + QStringLiteral(".html");
}

void ReportExport::openBoxScore() {
    if (open) open(m_game.folder.path(boxScoreName(m_game.exitFlow.reportToOpen)));
}

void ReportExport::openReport() {
    if (open) open(m_game.folder.path(m_game.exitFlow.reportToOpen));
}
