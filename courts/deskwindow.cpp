/*
 * Shows the courts of an event in a table and serves the same data as web pages. Desk reads the
 * settings, then builds one CourtDesk with a LiveFeed and a DeskWindow on top of it; the window
 * pulls from it in refresh, the feed through courtsJson. The CourtDesk's changed signal drives
 * both, and timers cover what changes with time alone. Desk's start comes after construction: it
 * starts the feed and tells the window what to show about it.
 */
#include "deskwindow.h"

#include "codepage.h"
#include "periodtext.h"

#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QVBoxLayout>

namespace {

// A file that cannot be opened gives the defaults, whose host is empty, so usable is false for
// them.
courtsettings::Values readSettings(const ProgramFolder &folder) {
    QFile file(folder.path(courtsettings::kFile));
    return file.open(QIODevice::ReadOnly) ? courtsettings::parse(codepage::decodeLines(file.readAll()))
                                          : courtsettings::Values{};
}

// The period of a court's state as a person reads it, in the desk's language whatever the
// court's; none where the court shows none.
QString periodName(const QJsonObject &state) {
    const QString text = state.value(QLatin1String("periodText")).toString();
    if (text.isEmpty()) return {};
    // The period's number is put into the desk's language; where periodtext has nothing for it,
    // the court's own wording is shown.
    const QString shown = periodtext::shown(state.value(QLatin1String("period")).toInt());
    return shown.isEmpty() ? text : shown;
}

} // namespace

DeskWindow::DeskWindow(CourtDesk &desk, TimeSource &time, QWidget *parent) : QWidget(parent), m_desk(desk) {
    setObjectName(QStringLiteral("desk"));
    auto *layout = new QVBoxLayout(this);
    connection = new QLabel(this);
    pages = new QLabel(this);
    pages->setTextInteractionFlags(Qt::TextSelectableByMouse);
    table = new QTableWidget(0, Columns, this);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    // Each column as wide as its texts (whole team names), the last event taking the rest.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    QFont big = font();
    big.setPointSize(14);
    table->setFont(big);
    layout->addWidget(connection);
    layout->addWidget(table, 1);
    layout->addWidget(pages);
    resize(1100, 420);
    connect(&desk, &CourtDesk::changed, this, &DeskWindow::refresh);
    // The clocks count down and the time since a court went grows between messages.
    Timer *tick = time.createTimer(this, 100);
    connect(tick, &Timer::timeout, this, &DeskWindow::refresh);
    tick->setEnabled(true);
    // Comes last because it writes to the widgets made above and fills the table for the first
    // time.
    retranslate();
}

void DeskWindow::retranslate() {
    setWindowTitle(tr("赛场总览 %1").arg(m_desk.settings().event));
    table->setHorizontalHeaderLabels(
        {tr("赛场"), tr("球队"), tr("比分"), tr("节次"), tr("时间"), tr("状态"), tr("最新事件")});
    // Until showPages has run there is no address or error to translate, so the label stays empty.
    if (m_pages.shown) showPages(m_pages.address, m_pages.port, m_pages.error);
    refresh();
}

void DeskWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        // Texts first, then the signal, so that listeners find the window already in the new
        // language.
        retranslate();
        emit retranslated();
    }
    QWidget::changeEvent(event);
}

void DeskWindow::showPages(const QString &address, quint16 port, const QString &error) {
    // retranslate passes the strings of m_pages itself by reference. The braces build a complete
    // new value before the assignment, so they are not overwritten while being read.
    m_pages = {address, error, port, true};
    pages->setText(error.isEmpty() ? tr("页面：http://%1:%2/courts").arg(address).arg(port)
                                   : tr("页面未启动：%1").arg(error));
}

void DeskWindow::refresh() {
    connection->setText(m_desk.connected() ? tr("赛场网络：已连接") : tr("赛场网络：未连接"));
    connection->setStyleSheet(m_desk.connected() ? QString() : QStringLiteral("color: #c00000"));
    // Taken once per pass, so that the clocks and statuses of all rows are reckoned from the same
    // moment.
    const qint64 now = m_desk.now();
    const auto &courts = m_desk.courts();
    // Rows are matched to courts by position, not by name: a row may show another court than on
    // the last pass, so every cell is written again below.
    table->setRowCount(int(courts.size()));
    int row = 0;
    for (const auto &[name, court] : courts) {
        const QJsonArray sides = court.state.value(QLatin1String("sides")).toArray();
        // Called only when there are two sides. A missing total then reads as 0 and a missing team
        // as an empty text.
        auto side = [&](int i, const char *key) { return sides.at(i).toObject().value(QLatin1String(key)); };
        const QString texts[Columns] = {name,
                                        sides.size() == 2
                                            ? side(0, "team").toString() + QStringLiteral(" — ") +
                                                  side(1, "team").toString()
                                            : QString(),
                                        sides.size() == 2 ? QStringLiteral("%1 : %2")
                                                                .arg(side(0, "total").toInt())
                                                                .arg(side(1, "total").toInt())
                                                          : QString(),
                                        periodName(court.state),
                                        CourtDesk::clockText(court, now),
                                        CourtDesk::statusText(court, now),
                                        CourtDesk::lastEventText(court)};
        for (int c = 0; c < Columns; ++c) {
            QTableWidgetItem *item = table->item(row, c);
            // A new row has no items yet; the table owns each one once it is set, and later passes
            // reuse it.
            if (!item) table->setItem(row, c, item = new QTableWidgetItem);
            item->setText(texts[c]); // an unchanged text costs nothing: the item compares it
        }
        // A court that has not been heard from keeps the normal colour. The colour is set on each
        // pass, so the red goes when the court is back online.
        table->item(row, StatusColumn)->setForeground(court.heard && !court.online ? QColor(0xc0, 0, 0) : palette().text().color());
        ++row;
    }
}

Desk::Desk(const ProgramFolder &folder, TimeSource &time, QObject *parent) : QObject(parent) {
    const courtsettings::Values settings = readSettings(folder);
    m_courts = std::make_unique<CourtDesk>(settings);
    // The feed's functions capture this and read m_courts when they are called, so the CourtDesk
    // has to exist before the feed and outlive it.
    m_feed = std::make_unique<LiveFeed>([this] { return m_courts->courtsJson(); }, time);
    m_feed->addPage(QStringLiteral("/courts"), [] { return page(); });
    m_feed->addPage(QStringLiteral("/courts.json"), [this] { return m_courts->courtsJson(); },
                    QByteArrayLiteral("application/json"));
    m_window = std::make_unique<DeskWindow>(*m_courts, time);
    // The pages learn of a new language from the next state, sent at once.
    connect(m_window.get(), &DeskWindow::retranslated, m_feed.get(), &LiveFeed::publishIfChanged);
    connect(m_courts.get(), &CourtDesk::changed, m_feed.get(), &LiveFeed::publishIfChanged);
    // The time since a court went, for the page's clients, once a second.
    m_tick = time.createTimer(this, 1000);
    connect(m_tick, &Timer::timeout, m_feed.get(), &LiveFeed::publishIfChanged);
    m_tick->setEnabled(true);
}

// Members are destroyed in reverse order of declaration: the window and the feed go before the
// CourtDesk they use. Reordering them in the class would break this.
Desk::~Desk() = default;

QString Desk::start() {
    const courtsettings::Values &s = m_courts->settings();
    const QString error = m_feed->start(QHostAddress(s.deskAddress), s.deskPort);
    // Runs after the feed's start, so that the port shown is the one the feed reports, not the one
    // in the settings.
    m_window->showPages(s.deskAddress, m_feed->port(), error);
    return error;
}

QByteArray Desk::page() {
    // Read from the program's resources on each call; the result is empty if the page cannot be
    // opened.
    QFile file(QStringLiteral(":/courts/courts.html"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
