#include "savestatus.h"

#include "matchfile.h"
#include "vb.h"

#include <QEvent>
#include <cstdio>

SaveStatus::SaveStatus(QLabel *notice, QObject *parent) : QObject(parent), m_notice(notice) {
    m_notice->installEventFilter(this);
    refresh();
}

void SaveStatus::saved(File file, const QString &error) {
    QString &slot = file == File::Match      ? m_matchError
                    : file == File::Settings ? m_settingsError
                                             : m_logError;
    // The log's error names its file already.
    const QString name = file == File::Match      ? QStringLiteral("config.db")
                         : file == File::Settings ? QStringLiteral("system.db")
                                                  : QString();
    const QString reason = error.isEmpty()  ? QString()
                           : name.isEmpty() ? error
                                            : name + QStringLiteral("：") + error;
    if (reason == slot) return;
    slot = reason;
    QSet<QString> &printed = m_printed[size_t(file)];
    if (!reason.isEmpty() && !printed.contains(reason)) {
        printed.insert(reason);
        std::fprintf(stderr, "hooptally: cannot %s %s\n",
                     file == File::Log ? "write the match log" : "save",
                     qPrintable(name.isEmpty() ? error : name + QStringLiteral(": ") + error));
        std::fflush(stderr);
    }
    // A failure that comes back after a good write of its file is printed again.
    if (reason.isEmpty()) printed.clear();
    refresh();
}

void SaveStatus::matchReadEarlyEnd(const QString &copy) {
    m_readNotice = copy.isEmpty()
                       ? QStringLiteral("比赛数据文件未能读到末尾")
                       : QStringLiteral("比赛数据文件未能读到末尾，原文件已保存为 ") + copy;
    if (!copy.isEmpty()) {
        std::fprintf(stderr, "hooptally: the match file could not be read to its end; kept as %s\n",
                     qPrintable(copy));
        std::fflush(stderr);
    }
    refresh();
}

void SaveStatus::matchHeldOverlongText() {
    const QString note = QStringLiteral("比赛数据文件中有过长的内容，已截断为 %1 个字符")
                             .arg(matchfile::kMaxTextLength);
    m_readNotice = m_readNotice.isEmpty() ? note : m_readNotice + QStringLiteral("；") + note;
    refresh();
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
    m_readNotice.clear();
    refresh();
}

bool SaveStatus::failing(File file) const {
    return !(file == File::Match      ? m_matchError
             : file == File::Settings ? m_settingsError
                                      : m_logError)
                .isEmpty();
}

QString SaveStatus::text() const {
    return m_notice->isHidden() ? QString() : m_notice->text();
}

bool SaveStatus::eventFilter(QObject *watched, QEvent *event) {
    // A click on the notice puts away the read notice; save failures stay until a good write.
    if (watched == m_notice && event->type() == QEvent::MouseButtonPress) dismissReadNotice();
    return false;
}

void SaveStatus::refresh() {
    QStringList reasons;
    for (const QString &r : {m_matchError, m_settingsError})
        if (!r.isEmpty()) reasons << r;
    QStringList parts;
    if (!reasons.isEmpty())
        parts << QStringLiteral("比赛数据无法保存：") + reasons.join(QStringLiteral("；"));
    if (!m_logError.isEmpty()) parts << QStringLiteral("比赛记录无法写入：") + m_logError;
    if (parts.isEmpty() && !m_readNotice.isEmpty()) parts << m_readNotice;
    if (!m_placeNotice.isEmpty()) parts << m_placeNotice;
    if (!m_feedNotice.isEmpty()) parts << m_feedNotice;
    const QString text = parts.join(QStringLiteral("  "));
    m_notice->setText(text);
    m_notice->setToolTip(text);
    m_notice->setVisible(!text.isEmpty());
    if (!text.isEmpty()) m_notice->raise();
}
