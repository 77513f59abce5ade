/*
 * Carries out the stations' commands by driving the parts and buttons the console's operator uses.
 * A command that cannot run returns a translated reason, taken from the match state or from the
 * enabled state of the matching console button; an empty string means it went through. While a
 * handler runs under an Acting object, the shared OperatorActions holds the station as its source.
 * The clock and horn commands end in tell(), which adds the log line and the console's notice.
 */
#include "stationwiring.h"

#include "consolewindow.h"
#include "controlmeaning.h"
#include "gameclock.h"
#include "horns.h"
#include "operatoractions.h"
#include "points.h"
#include "shotclock.h"
#include "startup.h"

#include <QCoreApplication>

namespace {

// The station is the source of the actions for the length of one command.
class Acting {
public:
    // Needs a named local: a temporary would clear the source again at the end of its own
    // statement.
    Acting(OperatorActions &actions, const StationCommands::Source &from) : m_actions(actions) {
        actions.setSource(from.station, from.name);
    }
    // Goes back to station 0 with no name, not to the source before it, so an inner Acting also
    // ends the outer one's effect.
    ~Acting() { m_actions.setSource(0, {}); }

private:
    OperatorActions &m_actions;
};

// In the language of the moment it is said.
QString unavailable() {
    return QCoreApplication::translate("StationWiring", "控制台上此操作现在不可用");
}

} // namespace

void StationWiring::tell(const Source &from, const QString &action) {
    Acting acting(*m_game.actions, from);
    m_game.actions->logEvent(action);
    // Both texts go into one arg() call, so a "%2" inside a station's name stays as it is instead
    // of being filled in.
    m_game.consoleWindow->announce(
        QCoreApplication::translate("StationWiring", "%1：%2").arg(from.name, action));
}

// Common path of the shot clock commands. The index is the one press() takes: 0 resets to 14, 1 to
// 24, 2 starts, 3 and 4 move up and down, 5 pauses. The first check that fails gives the reason.
QString StationWiring::shotPress(const Source &from, int index, const QString &action) {
    const Match &m = m_game.model.match();
    if (!m.shotClock.enabled) return QCoreApplication::translate("StationWiring", "24秒功能未启用");
    if (m_game.consoleWindow->inputHeld())
        return QCoreApplication::translate("StationWiring", "控制台正在编辑名单");
    if (!m.shotClock.inPlay || m.gameClock.seconds() == 0) return unavailable();
    m_game.shot->press(index);
    tell(from, action);
    return {};
}

QString StationWiring::shot24(const Source &from) {
    return shotPress(from, 1, QCoreApplication::translate("StationWiring", "24秒 复位24"));
}

QString StationWiring::shot14(const Source &from) {
    return shotPress(from, 0, QCoreApplication::translate("StationWiring", "24秒 复位14"));
}

// Asking for the state the clock is already in is refused, so a command sent twice cannot flip it
// back.
QString StationWiring::runShotClock(const Source &from, bool run) {
    const Match &m = m_game.model.match();
    if (run == m.shotClock.running)
        return run ? QCoreApplication::translate("StationWiring", "24秒已在运行")
                   : QCoreApplication::translate("StationWiring", "24秒已暂停");
    // The console starts the shot clock only while the game clock is started.
    if (run && !m.gameClock.pauseOffered)
        return QCoreApplication::translate("StationWiring", "比赛时钟未启动");
    // A pause gets here without the game clock test above, but shotPress() still applies its own
    // checks to both.
    return shotPress(from, run ? 2 : 5,
                     run ? QCoreApplication::translate("StationWiring", "24秒 启动")
                         : QCoreApplication::translate("StationWiring", "24秒 暂停"));
}

// Only the sign counts: 5 presses the same +1 as 1 does, and zero goes with the negatives.
QString StationWiring::moveShotClock(const Source &from, int seconds) {
    return seconds > 0
               ? shotPress(from, 3, QCoreApplication::translate("StationWiring", "24秒 +1"))
               : shotPress(from, 4, QCoreApplication::translate("StationWiring", "24秒 -1"));
}

QString StationWiring::runClock(const Source &from, bool run) {
    const GameClock &clock = m_game.model.match().gameClock;
    // startOrPause() is a toggle, so this comparison must come first: without it, a start sent to
    // a running clock would stop it.
    if (run == clock.pauseOffered)
        return run ? QCoreApplication::translate("StationWiring", "比赛时钟已在运行")
                   : QCoreApplication::translate("StationWiring", "比赛时钟已暂停");
    if (clock.runOut || !m_game.consoleWindow->startButton->isEnabled()) return unavailable();
    // What the console's start/pause button runs (the space bar too); the shot clock follows.
    Acting acting(*m_game.actions, from);
    m_game.clock->startOrPause();
    // Comes last because tell() has its own Acting, which clears the source when it ends.
    tell(from, run ? QCoreApplication::translate("StationWiring", "比赛时钟 开始")
                   : QCoreApplication::translate("StationWiring", "比赛时钟 暂停"));
    return {};
}

// Holds back scoring, picks, fouls, timeouts and undo while the console's input is held. An empty
// result lets the caller go on.
QString StationWiring::scorerCheck() const {
    if (m_game.consoleWindow->inputHeld())
        return QCoreApplication::translate("StationWiring", "控制台正在编辑名单");
    return {};
}

// Finds the console button that gives this side this many points, so that its enabled state
// decides for the station too. An amount without such a button falls through to the refusal at the
// end.
QString StationWiring::points(const Source &from, Side side, int points) {
    if (const QString why = scorerCheck(); !why.isEmpty()) return why;
    for (int i = 0; i < controlmeaning::kPointButtons; ++i) {
        const controlmeaning::PointButton button = controlmeaning::pointButton(i);
        // Correction buttons are passed over even when their side and points match. The index i
        // must mean the same button here and in pointButtons.
        if (button.correction || button.side != side || button.points != points) continue;
        // The console's rest of three seconds after a press holds for the stations too.
        if (!m_game.consoleWindow->pointButtons[size_t(i)]->isEnabled())
            return QCoreApplication::translate("StationWiring", "得分按钮锁定中");
        Acting acting(*m_game.actions, from);
        m_game.actions->addPoints(side, points);
        return {};
    }
    return unavailable();
}

QString StationWiring::pick(const Source &from, Side side, int slot) {
    if (const QString why = scorerCheck(); !why.isEmpty()) return why;
    const Match &m = m_game.model.match();
    // A list opened for something else, such as a foul, is refused here, so the station's pick
    // cannot land on it.
    if (m.picker(side) != Picker::Points)
        return QCoreApplication::translate("StationWiring", "没有等待记给球员的得分");
    if (!m.pickable(side, slot))
        return QCoreApplication::translate("StationWiring", "没有这名球员");
    Acting acting(*m_game.actions, from);
    m_game.actions->pick(side, slot);
    return {};
}

QString StationWiring::cancelPick(const Source &from, Side side) {
    Q_UNUSED(from);
    if (const QString why = scorerCheck(); !why.isEmpty()) return why;
    // Unlike pick(), this accepts a list opened for any purpose.
    if (m_game.model.match().picker(side) == Picker::Closed)
        return QCoreApplication::translate("StationWiring", "没有打开的球员列表");
    m_game.points->cancel(side);
    return {};
}

QString StationWiring::foul(const Source &from, Side side, int slot) {
    if (const QString why = scorerCheck(); !why.isEmpty()) return why;
    if (!m_game.consoleWindow->foulButtons[index(side)]->isEnabled()) return unavailable();
    // Tested before the picker opens, so a wrong slot leaves no open list behind on the console.
    if (!m_game.model.match().pickable(side, slot))
        return QCoreApplication::translate("StationWiring", "没有这名球员");
    // "④犯规" and then the player, as on the console.
    Acting acting(*m_game.actions, from);
    m_game.points->openFoulPicker(side);
    m_game.actions->pick(side, slot);
    return {};
}

QString StationWiring::timeout(const Source &from, Side side) {
    if (const QString why = scorerCheck(); !why.isEmpty()) return why;
    if (!m_game.consoleWindow->timeoutButtons[index(side)]->isEnabled()) return unavailable();
    Acting acting(*m_game.actions, from);
    m_game.actions->timeout(side);
    return {};
}

// Has no check of its own, so it goes through even while the console's input is held.
QString StationWiring::arrow(const Source &from, Side side) {
    Acting acting(*m_game.actions, from);
    m_game.actions->arrowTo(side);
    return {};
}

QString StationWiring::horn(const Source &from, Horn which) {
    switch (which) {
    case Horn::ShotClock:
        // The sound of the shot clock's expiry.
        m_game.sounds.pauseSignal();
        tell(from, QCoreApplication::translate("StationWiring", "鸣笛 24秒"));
        return {};
    case Horn::Bell:
        // The bell is the one horn that depends on its button; the others sound whatever the state
        // of theirs.
        if (!m_game.consoleWindow->hornButtons[3]->isEnabled())
            return QCoreApplication::translate("StationWiring", "计时中不能响铃");
        m_game.horns->hornPressed(3);
        tell(from, QCoreApplication::translate("StationWiring", "鸣笛 铃"));
        return {};
    case Horn::Offence:
    case Horn::Defence:
    case Horn::FullCourt: {
        const int index = which == Horn::Offence ? 0 : which == Horn::Defence ? 1 : 2;
        // The macro only marks the texts for the translators. The lookup happens at each call
        // below, so a change of language takes effect although the array is static.
        static const char *const names[3] = {QT_TRANSLATE_NOOP("StationWiring", "鸣笛 进攻号"),
                                             QT_TRANSLATE_NOOP("StationWiring", "鸣笛 防守号"),
                                             QT_TRANSLATE_NOOP("StationWiring", "鸣笛 全场号")};
        m_game.horns->hornPressed(index);
        tell(from, QCoreApplication::translate("StationWiring", names[index]));
        return {};
    }
    }
    return unavailable();
}

QString StationWiring::undoOwn(const Source &from) {
    if (const QString why = scorerCheck(); !why.isEmpty()) return why;
    Acting acting(*m_game.actions, from);
    // The station's number is passed on so that the undo is limited to that station's own step;
    // false becomes the refusal text.
    if (!m_game.actions->undoOwn(from.station))
        return QCoreApplication::translate("StationWiring",
                                           "没有可撤销的本机操作（之后已有其他操作，或已撤销）");
    return {};
}
