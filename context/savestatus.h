#pragma once

#include <QLabel>
#include <QObject>
#include <QSet>
#include <array>
#include <optional>
#include <QString>

// Tells the operator on the console's status bar when a file the program keeps (the match file,
// the display and live settings, the match log and config/log.db) cannot be written, and when
// the match file could not be read to its end. A failure is also printed once to standard
// error; the first good write of the file clears its message.
class SaveStatus : public QObject {
    Q_OBJECT
public:
    enum class File { Match, Settings, LiveSettings, Log, LogState };

    SaveStatus(QLabel *notice, QObject *parent);

    void saved(File file, const QString &error);
    // The loader stopped before the end of the match file; `copy` is where the unread file was
    // kept, empty while it has not been copied yet.
    void matchReadEarlyEnd(const QString &copy);
    void dismissReadNotice();
    // The match file held a text longer than any box, cut at the load.
    void matchHeldOverlongText();
    // config/log.db named a file the log cannot take: the log starts a new one.
    void logNameIgnored();
    // Where the board is shown instead of its stored place; empty when it is at its place.
    void setPlaceNotice(const QString &text);
    // Why the live feed does not run although it is switched on; empty while it runs.
    void setFeedNotice(const QString &text);

    bool failing(File file) const;
    QString text() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();

    static constexpr size_t kFiles = 5;

    QLabel *m_notice;
    std::array<QString, kFiles> m_errors; // why each file failed, empty while it writes
    // Where the match file that could not be read to its end was kept: set (empty before the
    // copy is made) while that is told.
    std::optional<QString> m_readEarlyEnd;
    bool m_overlong = false;       // a text of the match file was cut at the load
    bool m_logNameIgnored = false; // config/log.db's file name was not taken
    QString m_placeNotice;
    QString m_feedNotice;
    std::array<QSet<QString>, kFiles> m_printed; // what was printed of each file's failures
};
