#include "operatoractions.h"

#include "columncommands.h"
#include "counts.h"
#include "exitcommands.h"
#include "fouls.h"
#include "gameclock.h"
#include "gamecontext.h"
#include "matchlog.h"
#include "periods.h"
#include "periodtext.h"
#include "points.h"
#include "rosteredits.h"
#include "setuppanel.h"
#include "timeouts.h"
#include "typingflag.h"

#include <QUndoCommand>

bool OperatorActions::Snapshot::sameMatch(const Snapshot &o) const {
    return match.sameForUndo(o.match) && log == o.log;
}

// One step: the match before and after it. Pushing it does not run it again.
class MatchStep : public QUndoCommand {
public:
    MatchStep(OperatorActions &actions, const OperatorActions::Step &step, const QString &text,
              OperatorActions::Snapshot before, OperatorActions::Snapshot after)
        : QUndoCommand(text), step(step), before(std::move(before)), m_actions(actions),
          m_after(std::move(after)) {}

    void undo() override { m_actions.restore(m_after, before, step.reset); }
    void redo() override {
        if (m_done) m_actions.restore(before, m_after, step.reset);
        m_done = true;
    }

    const OperatorActions::Step step;
    const OperatorActions::Snapshot before; // also names the player involved

private:
    OperatorActions &m_actions;
    OperatorActions::Snapshot m_after;
    bool m_done = false;
};

OperatorActions::OperatorActions(GameContext &game, TypingFlag &typing, Handlers handlers,
                                 std::function<void()> repaint)
    : QObject(&game.model), m_game(game), m_typing(typing), m_handlers(handlers),
      m_repaint(std::move(repaint)), m_stack(this) {
    now = [] { return QDateTime::currentDateTime(); };
    m_stack.setUndoLimit(200);
    connect(&handlers.rosterEdits, &RosterEdits::saveClicked, this, &OperatorActions::rosterSave);
    handlers.exits.matchReset = [this] { matchReset(); };
    // What changes the match by itself goes into the log too.
    connect(&game.model, &MatchModel::endsSwitched, this, &OperatorActions::endsSwitched);
    connect(&handlers.clock, &GameClockControl::periodStarted, this, [this] {
        logEvent(MatchLog::periodStartAction(periodtext::number(m_handlers.periods.currentText())));
    });
    connect(&handlers.periods, &Periods::nextPeriodSet, this, &OperatorActions::forgetSteps);
    connect(&handlers.clock, &GameClockControl::corrected, this,
            [this](const QString &before, const QString &after) {
                logEvent(tr("修改比赛时间 %1 → %2").arg(before, after));
            });
    connect(&handlers.clock, &GameClockControl::periodEnded, this, [this] {
        logEvent(MatchLog::periodEndAction(periodtext::number(m_handlers.periods.currentText())));
    });
}

OperatorActions::Snapshot OperatorActions::snapshot() const {
    return {m_game.model.match(), m_game.log.state()};
}

void OperatorActions::run(const Step &step, const std::function<void()> &handler) {
    if (m_restoring) {
        handler();
        return;
    }
    const Snapshot before = snapshot();
    handler();
    emit matchChanged();
    const Snapshot after = snapshot();
    if (after.sameMatch(before)) return;
    Step taken = step;
    taken.station = m_station;
    // The player of a step is named as the slot held him before the step.
    const QString text = describe(step, before.match);
    m_stack.push(new MatchStep(*this, taken, text, before, after));
    log(step, step.action, before.match);
    if (m_station) emit announced(tr("%1：%2").arg(m_stationName, text));
}

void OperatorActions::setSource(int station, const QString &name) {
    m_station = station;
    m_stationName = station ? name : QString();
}

bool OperatorActions::undoOwn(int station) {
    if (!m_stack.canUndo()) return false;
    const auto *step = static_cast<const MatchStep *>(m_stack.command(m_stack.index() - 1));
    if (station == 0 || step->step.station != station) return false;
    undo();
    return true;
}

OperatorActions::Who OperatorActions::who(const Step &step, const Match &players) {
    Who w;
    if (!step.side) return w;
    const Team &team = players.team(*step.side);
    w.team = team.name;
    if (step.slot >= 0) {
        w.player = true;
        w.number = team.player(step.slot).number;
        w.name = team.player(step.slot).name;
    }
    return w;
}

QString OperatorActions::describe(const Step &step, const Match &players) const {
    const Who w = who(step, players);
    QString text;
    if (step.side) text = w.team + u' ';
    if (w.player) text += counts::shirt(w.number) + u' ' + w.name + u' ';
    return text + step.action;
}

void OperatorActions::log(const Step &step, const QString &action, const Match &players) {
    const Match &m = m_game.model.match();
    const Who w = who(step, players);
    MatchLog::Entry e;
    e.wallClock = now();
    e.period = m_handlers.periods.currentText();
    e.clock = m_handlers.clock.shown();
    if (step.side) e.side = *step.side == Side::A ? QStringLiteral("A") : QStringLiteral("B");
    e.team = w.team;
    if (w.player) {
        e.number = QString::number(w.number);
        e.player = w.name;
    }
    e.action = action;
    e.totalA = m.team(Side::A).total;
    e.totalB = m.team(Side::B).total;
    if (m_station) e.source = m_stationName;
    m_game.log.add(m.team(Side::A).name, m.team(Side::B).name, e);
}

void OperatorActions::logEvent(const QString &action) {
    log({QString(), std::nullopt}, action, m_game.model.match());
}

void OperatorActions::forgetSteps() {
    m_stack.clear();
}

void OperatorActions::endsSwitched() {
    if (!m_restoring) m_game.log.endsSwitched();
}

void OperatorActions::matchResumed() {
    // After a crash the log may hold up to a second of actions the match file missed: the line
    // says where the match goes on from, with its totals.
    if (!m_game.log.state().file.isEmpty()) logEvent(tr("继续比赛"));
}

void OperatorActions::undo() {
    if (!m_stack.canUndo()) return;
    const auto *step = static_cast<const MatchStep *>(m_stack.command(m_stack.index() - 1));
    const QString text = step->text();
    m_stack.undo();
    emit announced(tr("撤销：%1").arg(text));
    log(step->step, tr("撤销 %1").arg(step->step.action), step->before.match);
    m_game.focusStartButton();
}

void OperatorActions::redo() {
    if (!m_stack.canRedo()) return;
    const auto *step = static_cast<const MatchStep *>(m_stack.command(m_stack.index()));
    const QString text = step->text();
    m_stack.redo();
    emit announced(tr("恢复：%1").arg(text));
    log(step->step, tr("恢复 %1").arg(step->step.action), step->before.match);
    m_game.focusStartButton();
}

// Only what the step changed is set to its other side, so that what changed otherwise since (a
// name typed into the set-up panel) stays; the clocks keep their time, except that a match
// reset taken back while the clock stands gives its time and period back.
void OperatorActions::restore(const Snapshot &from, const Snapshot &to, bool clockToo) {
    m_restoring = true;
    const bool typing = m_typing.isSet();
    const qint16 overtimeBefore = m_game.model.match().overtimeLength;
    m_game.model.restore(m_game.model.match().withStep(from.match, to.match, clockToo));
    m_game.log.setState(to.log);
    // The overtime's length is kept with the display settings.
    if (m_game.model.match().overtimeLength != overtimeBefore) m_game.saveDisplaySettings();
    // Both windows from the match.
    if (m_repaint) m_repaint();
    typing ? m_typing.set() : m_typing.clear();
    m_restoring = false;
    emit matchChanged();
}

// The actions. Each names its side and the player involved, so that the step and its log
// line can say who.

// A +1/+2/+3 press adds to the total at once; while the side scores by number, the player
// picker waits for the player to credit.
void OperatorActions::addPoints(Side side, int points) {
    run({QString::asprintf("%+d", points), side}, [this, side, points] {
        m_game.model.addPoints(side, points);
        if (points == 1) m_game.sounds.onePoint();
        m_game.focusStartButton();
    });
}

void OperatorActions::correctTotal(Side side, int delta) {
    run({QString::asprintf("%+d", delta), side}, [this, side, delta] {
        m_game.model.correctTotal(side, delta);
        m_game.focusStartButton();
    });
}

void OperatorActions::pick(Side side, int slot) {
    const Match &m = m_game.model.match();
    QString action = tr("犯规");
    if (m.picker(side) == Picker::Points) action = QStringLiteral("+%1").arg(m.waitingPoints[index(side)]);
    run({action, side, slot}, [this, side, slot] { m_handlers.points.pick(side, slot); });
}

void OperatorActions::correctTeamFouls(Side side, int delta) {
    run({tr("全队犯规 %1").arg(QString::asprintf("%+d", delta)), side},
        [this, side, delta] { m_handlers.fouls.correctTeamFouls(side, delta); });
}

void OperatorActions::takeBackTimeout(Side side) {
    run({tr("暂停 -1"), side}, [this, side] { m_handlers.fouls.takeBackTimeout(side); });
}

void OperatorActions::timeout(Side side) {
    run({tr("暂停"), side}, [this, side] { m_handlers.timeouts.call(side); });
}

void OperatorActions::switchEnds() {
    run({tr("交换场地"), std::nullopt}, [this] {
        m_game.model.switchEnds();
        m_game.focusStartButton();
    });
}

void OperatorActions::arrowTo(Side side) {
    run({side == Side::A ? tr("球权 <<") : tr("球权 >>"), side}, [this, side] {
        m_game.model.setArrow(side);
        m_game.focusStartButton();
    });
}

void OperatorActions::arrowOff() {
    run({tr("球权 清除"), std::nullopt}, [this] {
        m_game.model.clearArrow();
        m_game.focusStartButton();
    });
}

void OperatorActions::rosterSave() {
    const RosterEdits &edits = m_handlers.rosterEdits;
    run({edits.substituting() ? tr("换人") : tr("名单"), edits.editedSide().value_or(Side::B)},
        [this] { m_handlers.rosterEdits.save(); });
}

void OperatorActions::setupSave() {
    run({tr("比赛设置"), std::nullopt}, [this] { m_handlers.setup.saveClick(); });
}

void OperatorActions::periodChosen(int period) {
    run({tr("选择节次"), std::nullopt},
        [this, period] { m_handlers.periods.periodChosen(period); });
}

void OperatorActions::matchReset() {
    Step step{tr("比赛复位"), std::nullopt};
    step.reset = true;
    // The reset begins the new match's log; an undo of it brings the old log back.
    run(step, [this] {
        m_handlers.commands.matchReset();
        m_game.log.startNew();
    });
}
