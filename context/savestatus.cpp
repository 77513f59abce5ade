/*
 * Keeps the current problems as state and builds one status label from them. Each reporting method
 * stores what happened and calls refresh, which composes the whole text anew, so the order of
 * reports does not matter and a language change needs only another refresh. Save errors sit in one
 * slot per file, with an empty string meaning the file writes; failures also go to standard error.
 */
#include "savestatus.h"

#include "languagewatch.h"
#include "matchfile.h"
#include "vb.h"

#include <QEvent>
#include <cstdio>

namespace {

// The name each file's failure is told with; the log's own error names its file already.
QString nameOf(SaveStatus::File file) {
    switch (file) {
    case SaveStatus::File::Match: return QStringLiteral("config.db");
    case SaveStatus::File::Settings: return QStringLiteral("system.db");
    case SaveStatus::File::LiveSettings: return QStringLiteral("live.db");
    case SaveStatus::File::LogState: return QStringLiteral("log.db");
    // Falls through to the empty name, which callers take as the sign to show the error text
    // alone.
    case SaveStatus::File::Log: break;
    }
    return {};
}

bool isLog(SaveStatus::File file) { return file == SaveStatus::File::Log || file == SaveStatus::File::LogState; }

} // namespace

SaveStatus::SaveStatus(QLabel *notice, QObject *parent) : QObject(parent), m_notice(notice) {
    m_notice->installEventFilter(this);
    // The notices are kept as what happened, so that they can be told again in a new language.
    new LanguageWatch([this] { refresh(); }, this);
    refresh();
}

void SaveStatus::saved(File file, const QString &error) {
    QString &slot = m_errors[size_t(file)];
    // A repeated result stops here, so a file that keeps failing in the same way neither prints
    // nor rebuilds the label.
    if (error == slot) return;
    slot = error;
    const QString name = nameOf(file);
    QSet<QString> &printed = m_printed[size_t(file)];
    // The slot remembers only the latest error, the set all since the last good write: errors A,
    // B, A print A and B once each, although the slot changes three times.
    if (!error.isEmpty() && !printed.contains(error)) {
        printed.insert(error);
        std::fprintf(stderr, "hooptally: cannot %s %s\n", isLog(file) ? "write the match log" : "save",
                     qPrintable(name.isEmpty() ? error : name + QStringLiteral(": ") + error));
        std::fflush(stderr);
    }
    // A failure that comes back after a good write of its file is printed again.
    if (error.isEmpty()) printed.clear();
    refresh();
}

void SaveStatus::matchReadEarlyEnd(const QString &copy) {
    // An empty copy name still sets the optional, so the notice shows without a file name; only a
    // reset removes it.
    m_readEarlyEnd = copy;
    if (!copy.isEmpty()) {
        std::fprintf(stderr, "hooptally: the match file could not be read to its end; kept as %s\n",
                     qPrintable(copy));
        std::fflush(stderr);
    }
    refresh();
}

void SaveStatus::matchHeldOverlongText() {
    m_overlong = true;
    refresh();
}

void SaveStatus::logNameIgnored() {
    m_logNameIgnored = true;
    refresh();
    std::fprintf(stderr, "hooptally: config/log.db names no file the match log can take; the log starts a new one\n");
    std::fflush(stderr);
}

void SaveStatus::setPlaceNotice(const QString &text) {
    m_placeNotice = text;
    refresh();
}

void SaveStatus::setFeedNotice(const QString &text) {
    m_feedNotice = text;
    refresh();
}

void SaveStatus::dismissReadNotice() {
    m_readEarlyEnd.reset();
    m_overlong = false;
    m_logNameIgnored = false;
    refresh();
}

bool SaveStatus::failing(File file) const { return !m_errors[size_t(file)].isEmpty(); }

QString SaveStatus::text() const {
    // isHidden tells whether the label itself was hidden, so the text is returned even while the
    // window around it is not yet shown.
    return m_notice->isHidden() ? QString() : m_notice->text();
}

bool SaveStatus::eventFilter(QObject *watched, QEvent *event) {
    // A click on the notice puts away the read notice; save failures stay until a good write.
    if (watched == m_notice && event->type() == QEvent::MouseButtonPress) dismissReadNotice();
    // The event is not consumed: the label still gets the click.
    return false;
}

void SaveStatus::refresh() {
    QStringList saves, logs;
    // The index doubles as the File value, so kFiles must match the number of enumerators and
    // their values must run from 0 without gaps.
    for (size_t i = 0; i < kFiles; ++i) {
        const QString &error = m_errors[i];
        if (error.isEmpty()) continue;
        const QString name = nameOf(File(i));
        (isLog(File(i)) ? logs : saves) << (name.isEmpty() ? error : tr("%1：%2").arg(name, error));
    }
    const QString separator = tr("；");
    QStringList parts;
    if (!saves.isEmpty()) parts << tr("比赛数据无法保存：%1").arg(saves.join(separator));
    if (!logs.isEmpty()) parts << tr("比赛记录无法写入：%1").arg(logs.join(separator));
    // Read notices give way to save failures: with a failed settings write and an overlong text,
    // only the failure shows, and the text notice appears once that write succeeds.
    if (parts.isEmpty()) {
        QStringList read;
        if (m_readEarlyEnd)
            read << (m_readEarlyEnd->isEmpty() ? tr("比赛数据文件未能读到末尾")
                                               : tr("比赛数据文件未能读到末尾，原文件已保存为 %1").arg(*m_readEarlyEnd));
        if (m_overlong) read << tr("比赛数据文件中有过长的内容，已截断为 %1 个字符").arg(matchfile::kMaxTextLength);
        if (!read.isEmpty()) parts << read.join(separator);
        if (m_logNameIgnored) parts << tr("log.db 中的比赛记录文件名无法使用，比赛记录另起新文件");
    }
    if (!m_placeNotice.isEmpty()) parts << m_placeNotice;
    if (!m_feedNotice.isEmpty()) parts << m_feedNotice;
    const QString text = parts.join(QStringLiteral("  "));
    m_notice->setText(text);
    m_notice->setToolTip(text);
    m_notice->setVisible(!text.isEmpty());
    if (!text.isEmpty()) m_notice->raise();
}
