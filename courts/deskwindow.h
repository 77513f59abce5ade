#pragma once

#include "courtdesk.h"
#include "livefeed.h"
#include "programfolder.h"
#include "timesource.h"

#include <QLabel>
#include <QTableWidget>
#include <QWidget>
#include <memory>

// The results desk's window: one row per court (court, teams, score, period, the clock
// counting down, status, last event), "离线" in red with the time since a court went.
class DeskWindow : public QWidget {
    Q_OBJECT
public:
    enum Column { CourtColumn, TeamsColumn, ScoreColumn, PeriodColumn, ClockColumn, StatusColumn, EventColumn, Columns };

    DeskWindow(CourtDesk &desk, TimeSource &time, QWidget *parent = nullptr);

    QLabel *connection = nullptr;
    QLabel *pages = nullptr;
    QTableWidget *table = nullptr;

    void refresh();
    // Where the desk's pages are served, or why they are not (`error`).
    void showPages(const QString &address, quint16 port, const QString &error);

signals:
    // The interface's language changed and the window's texts with it.
    void retranslated();

protected:
    void changeEvent(QEvent *event) override;

private:
    // The window's captions in the interface's language.
    void retranslate();

    CourtDesk &m_desk;
    struct {
        QString address, error;
        quint16 port = 0;
        bool shown = false;
    } m_pages;
};

// The desk mode of the program: the courts of the event in config/courts.db, in a window and
// as pages (/courts, /courts.json; the same JSON on /state.json and the WebSocket /live) on the
// desk's own port.
class Desk : public QObject {
    Q_OBJECT
public:
    Desk(const ProgramFolder &folder, TimeSource &time, QObject *parent = nullptr);
    ~Desk() override;

    // Starts the pages; returns an empty string, or why they do not run.
    QString start();

    CourtDesk &courts() { return *m_courts; }
    LiveFeed &feed() { return *m_feed; }
    DeskWindow &window() { return *m_window; }
    static QByteArray page();

private:
    std::unique_ptr<CourtDesk> m_courts;
    std::unique_ptr<LiveFeed> m_feed;
    std::unique_ptr<DeskWindow> m_window;
    Timer *m_tick = nullptr;
};
