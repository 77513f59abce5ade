#include "livedata.h"

#include "clockkeeper.h"
#include "clocktext.h"

#include "codepage.h"
#include "gameclock.h"
#include "gamecontext.h"
#include "jsontext.h"
#include "livepanel.h"
#include "matchfile.h"
#include "pagetexts.h"
#include "periodtext.h"
#include "savefile.h"
#include "savestatus.h"
#include "shotclock.h"
#include "vb.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QColorDialog>
#include <QScreen>
#include <QGuiApplication>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <utility>

LiveData::LiveData(GameContext &game, GameClockControl &clock, ShotClockControl &shot, QWidget *windowParent)
    : QObject(&game.model), m_game(game), m_windowParent(windowParent), m_clock(clock), m_shot(shot),
      m_feed(
          [this] {
              ++m_builds;
              return feedState();
          },
          game.time),
      m_stations(game.time, game.folder.path(QStringLiteral("config/stations.db")), &game.saver) {
    m_feed.serveStations(m_stations);
    QFile file(game.folder.path(QStringLiteral("config/live.db")));
    if (file.open(QIODevice::ReadOnly))
        m_settings = livesettings::parse(codepage::decodeLines(file.readAll()));
    // The teams' colours: their buttons on the set-up panel show them, and follow the names.
    chooseColour = [this](const QColor &current) {
        return QColorDialog::getColor(current, m_windowParent, tr("球队颜色"));
    };
    // The colour buttons show the colour of the team each side has now.
    connect(&game.model, &MatchModel::changed, this, [this](Aspects changed) {
        if (changed & Aspect::Names) showColours();
    });
    showColours();
    // The box score of the game in progress.
    m_feed.addPage(QStringLiteral("/boxscore"), [this] { return m_game.boxScorePage(QDate::currentDate()); });
    // The state is built only after something it shows may have changed: an input event (every
    // operator action and typed text starts as one), a tick of the clocks or of the period-end
    // reset, and once a second the autosave's tick (the date and anything that changes without
    // the operator). Whatever changed in one turn of the event loop goes out as one message when
    // the loop is about to wait; a loop that does not wait gets a fallback tenth of a second
    // after the change. Nothing wakes while nothing changes.
    m_fallback = new QTimer(this);
    m_fallback->setSingleShot(true);
    m_fallback->setInterval(100);
    connect(m_fallback, &QTimer::timeout, this, &LiveData::publish);
    if (auto *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &LiveData::publish);
    qApp->installEventFilter(this);
    // Every change of the match; a tick that changes nothing shown needs no new state. The
    // autosave's second brings the board's date.
    // A counting clock's tick is no change for the feed: the pages count it themselves, and the
    // autosave's second brings its reference again.
    connect(&game.model, &MatchModel::changed, this, [this](Aspects changed) {
        if (!(changed & ~Aspects(Aspect::Clock | Aspect::ShotClock)) && onlyTicked()) return;
        markChanged();
    });
    connect(game.autosaveTimer, &Timer::timeout, this, [this] {
        if (!m_referenceDueAt) m_referenceDueAt = m_feed.now();
        markChanged();
    });
    connect(&m_feed, &LiveFeed::clientsChanged, this, [this](int) {
        markChanged();
        emit changed();
    });
}

QString LiveData::teamColour(int side) const {
    const QString team = m_game.model.match().team(side == 0 ? Side::A : Side::B).name;
    return m_settings.colours.value(team, livesettings::kDefaultColours[side == 0 ? 0 : 1]);
}

void LiveData::setTeamColour(int side, const QString &colour) {
    setColourOfTeam(m_game.model.match().team(side == 0 ? Side::A : Side::B).name, colour);
}

void LiveData::setColourOfTeam(const QString &team, const QString &colour) {
    if (team.isEmpty() || !QColor(colour).isValid()) return;
    m_settings.colours.insert(team, QColor(colour).name());
    saveSettings();
    showColours();
    markChanged();
}

void LiveData::colourClick(int side) {
    const QColor chosen = chooseColour ? chooseColour(QColor(teamColour(side))) : QColor();
    if (chosen.isValid()) setTeamColour(side, chosen.name());
    m_game.focusStartButton();
}

void LiveData::showColours() {
    emit coloursChanged(teamColour(0), teamColour(1));
}

void LiveData::markChanged() {
    m_dirty = true;
    if (m_feed.clientCount() > 0 && !m_fallback->isActive()) m_fallback->start();
}

void LiveData::publish() {
    if (!m_dirty || m_feed.clientCount() == 0) return;
    m_dirty = false;
    m_fallback->stop();
    if (const std::optional<qint64> due = std::exchange(m_referenceDueAt, std::nullopt))
        m_feed.publishReference(*due);
    else
        m_feed.publishIfChanged();
}

bool LiveData::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::Wheel:
        if (!m_dirty) markChanged();
        break;
    case QEvent::LanguageChange:
        // The pages show the period's name in the interface's language; the problem is told anew.
        if (watched == QCoreApplication::instance()) {
            markChanged();
            tellProblem();
            emit changed();
            // At once: the pages learn the new language from the next state.
            publish();
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void LiveData::apply() {
    m_startFailure.reset();
    QString printed;
    if (!m_settings.on) {
        m_feed.stop();
    } else if (!m_feed.running()) {
        const QString error = m_feed.start(QHostAddress(m_settings.address), m_settings.port);
        if (!error.isEmpty()) {
            const QString port = QString::number(m_settings.port);
            const bool taken = m_feed.startError() == QAbstractSocket::AddressInUseError;
            m_startFailure = StartFailure{m_settings.port, taken, error};
            printed = QStringLiteral("hooptally: the live feed is not running: port %1 %2 (%3)")
                          .arg(port, taken ? QStringLiteral("is taken") : QStringLiteral("cannot be used"), error);
        }
    }
    tellProblem();
    if (printed != m_printedProblem) {
        m_printedProblem = printed;
        if (!printed.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(printed));
            std::fflush(stderr);
        }
    }
    emit changed();
}

QString LiveData::failureReason() const {
    if (!m_startFailure) return {};
    const StartFailure &f = *m_startFailure;
    return f.taken ? tr("端口 %1 已被占用").arg(f.port) : tr("端口 %1 无法使用（%2）").arg(QString::number(f.port), f.error);
}

QString LiveData::problem() const {
    if (!m_startFailure) return {};
    return tr("%1，直播数据未启动；比赛照常进行。可在下面换一个端口。").arg(failureReason());
}

void LiveData::tellProblem() {
    if (m_game.saveStatus)
        m_game.saveStatus->setFeedNotice(m_startFailure ? tr("直播数据未启动：%1").arg(failureReason()) : QString());
}

void LiveData::setOn(bool on) {
    m_settings.on = on;
    saveSettings();
    apply();
}

void LiveData::setPort(quint16 port) {
    m_settings.port = port;
    saveSettings();
    m_feed.stop();
    apply();
}

void LiveData::setLocalNetwork(bool open) {
    m_settings.address = open ? QStringLiteral("0.0.0.0") : QStringLiteral("127.0.0.1");
    saveSettings();
    m_feed.stop();
    apply();
}

void LiveData::saveSettings() {
    const QString path = m_game.folder.path(QStringLiteral("config/live.db"));
    const QByteArray bytes = codepage::encodeLines(livesettings::lines(m_settings));
    m_game.saver.submit(livesettings::kSaverKey, [path, bytes] {
        return BackgroundSaver::Outcome{saveFileAtomically(path, bytes), {}};
    });
}

// Open to the local network, the pages are shown with the address other computers reach: this
// computer's first IPv4 address on an interface that is up, or the loopback one without any.
QString LiveData::hallAddress() {
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.isLoopback() && !ip.isLinkLocal())
                return ip.toString();
        }
    }
    return QStringLiteral("127.0.0.1");
}

QString LiveData::pageAddress(const QString &path) const {
    QString host = m_settings.address;
    if (host == QLatin1String("0.0.0.0")) host = hallAddress();
    const quint16 port = m_feed.running() ? m_feed.port() : m_settings.port;
    return QStringLiteral("http://%1:%2%3").arg(host).arg(port).arg(path);
}

namespace {

// The first of these places that keeps the panel whole on the console's screen and off the
// board: over the console, then beside it to the right and to the left, then above it.
QPoint panelPlace(const QRect &console, QSize panel, const QRect &board, const QRect &screen) {
    const QPoint candidates[] = {console.topLeft(), QPoint(console.right() + 1, console.top()),
                                 QPoint(console.left() - panel.width(), console.top()),
                                 QPoint(console.left(), console.top() - panel.height())};
    const auto inside = [&](QPoint at) {
        return QPoint(qBound(screen.left(), at.x(), qMax(screen.left(), screen.right() + 1 - panel.width())),
                      qBound(screen.top(), at.y(), qMax(screen.top(), screen.bottom() + 1 - panel.height())));
    };
    for (const QPoint &candidate : candidates) {
        const QPoint at = inside(candidate);
        if (board.isEmpty() || !QRect(at, panel).intersects(board)) return at;
    }
    return inside(console.topLeft());
}

} // namespace

void LiveData::liveClick() {
    if (!m_panel) {
        m_panel = new LivePanel(*this, m_windowParent);
        if (panelMade) panelMade(*m_panel);
    }
    const bool opening = !m_panel->isVisible();
    m_panel->show();
    if (opening && m_windowParent) {
        // Placed as it opens, once it is shown and its size is known; its frame is not known yet
        // either: the title bar's allowance is taken from the console's own.
        QCoreApplication::sendPostedEvents(m_panel, QEvent::LayoutRequest);
        const QRect console = m_windowParent->frameGeometry();
        const QScreen *screen = m_windowParent->screen();
        const QSize size = m_panel->size().expandedTo(m_panel->sizeHint());
        const QSize frame = size + (console.size() - m_windowParent->size());
        if (screen) m_panel->move(panelPlace(console, frame, boardPlace ? boardPlace() : QRect(), screen->availableGeometry()));
    }
    m_panel->raise();
    m_panel->activateWindow();
}

QByteArray LiveData::stateJson() const {
    return stateJson(false);
}

bool LiveData::gameClockCounting() const {
    return m_clock.keeper().gameClockRunning();
}

// The shot clock counts down on the board while it runs in play and is switched on; switched
// off, its figure stands.
bool LiveData::shotClockCounting() const {
    const ShotClock &shot = m_game.model.match().shotClock;
    return shot.enabled && shot.counting();
}

LiveData::ClockLooks LiveData::clockLooks() const {
    const bool game = gameClockCounting();
    const bool shot = shotClockCounting();
    return {game, shot, game ? QString() : m_clock.shown(),
            shot ? QString() : (m_game.board ? m_shot.boardShown() : m_shot.consoleShown())};
}

bool LiveData::onlyTicked() const {
    const ClockLooks now = clockLooks();
    return (now.gameCounting || now.shotCounting) && now == m_builtLooks;
}

LiveFeed::State LiveData::feedState() const {
    m_builtLooks = clockLooks();
    LiveFeed::State state;
    state.message = stateJson(false);
    state.steady = stateJson(true);
    state.clocks = {{m_clock.keeper().gameRemainingMs(), gameClockCounting()},
                    {m_clock.keeper().shotRemainingMs(), shotClockCounting()}};
    return state;
}

// Built at every tick of a clock while clients watch, so written straight into bytes. The
// members stay in alphabetical order, as the feed has always sent them. Each clock carries its
// time left at the feed's time `at`, from which the pages count a running clock down.
QByteArray LiveData::stateJson(bool steady) const {
    const Match &match = m_game.model.match();
    QStringView arrow;
    switch (match.arrow) {
    case Arrow::TowardA: arrow = u"A"; break;
    case Arrow::TowardB: arrow = u"B"; break;
    case Arrow::None: break;
    }
    const bool shotInPlay = match.shotClock.enabled && match.shotClock.inPlay;
    JsonText j;
    j.beginObject();
    j.key(u"arrow").value(arrow);
    const qint64 at = m_feed.now();
    const bool gameCounting = gameClockCounting();
    const bool shotCounting = shotClockCounting();
    j.key(u"clock").beginObject();
    if (!steady) j.key(u"at").value(at);
    if (!steady) j.key(u"remainingMs").value(qMax<qint64>(0, m_clock.keeper().gameRemainingMs()));
    j.key(u"running").value(m_clock.running());
    if (!steady || !gameCounting) j.key(u"shown").value(m_clock.shown());
    j.endObject();
    // The date as the board shows it, so that the board page shows the same.
    j.key(u"date").value(m_game.board ? clocktext::dateText(QDate::currentDate()) : QString());
    // The interface's language: a page fetches its texts again when it changes.
    j.key(u"lang").value(QString::fromUtf8(pagetexts::language()));
    j.key(u"overtime").value(periodtext::inOvertime(match));
    // The overtimes go on counting: 5 is the first.
    j.key(u"period").value(periodtext::current(match));
    // As the board shows it, in the interface's language.
    j.key(u"periodText").value(periodtext::currentText(match).isEmpty() ? QString()
                                                                         : periodtext::shown(periodtext::current(match)));
    j.key(u"referees").beginArray().value(match.referees[0]).value(match.referees[1]).endArray();
    j.key(u"shotClock").beginObject();
    if (!steady) j.key(u"at").value(at);
    j.key(u"inPlay").value(shotInPlay);
    if (!steady) j.key(u"remainingMs").value(qMax<qint64>(0, m_clock.keeper().shotRemainingMs()));
    j.key(u"running").value(m_shot.running());
    if (!steady || !shotCounting)
        j.key(u"shown").value(m_game.board ? m_shot.boardShown() : m_shot.consoleShown());
    j.endObject();
    j.key(u"sides").beginArray();
    for (const Side side : kSides) {
        const Team &team = match.team(side);
        j.beginObject();
        j.key(u"coach").value(team.coach);
        j.key(u"colour").value(teamColour(int(index(side))));
        j.key(u"players").beginArray();
        for (int slot = 0; slot < kPlayerSlots; ++slot) {
            const Player &player = team.player(slot);
            if (!player.filled()) continue;
            j.beginObject();
            j.key(u"fouls").value(int(player.fouls));
            j.key(u"name").value(player.name);
            j.key(u"number").value(int(player.number));
            j.key(u"onCourt").value(slot < kPlayersOnCourt);
            j.key(u"points").value(int(player.points));
            j.endObject();
        }
        j.endArray();
        j.key(u"side").value(side == Side::A ? u"A" : u"B");
        j.key(u"team").value(team.name);
        j.key(u"teamFouls").value(int(team.teamFouls));
        j.key(u"timeouts").value(int(team.timeouts));
        j.key(u"total").value(int(team.total));
        j.endObject();
    }
    j.endArray();
    j.key(u"title").value(match.title);
    j.endObject();
    return j.bytes();
}
