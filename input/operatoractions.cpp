#include "operatoractions.h"

#include "boardnames.h"
#include "clicklabel.h"
#include "columncommands.h"
#include "consolewindow.h"
#include "controlmeaning.h"
#include "counts.h"
#include "exitcommands.h"
#include "figures.h"
#include "fouls.h"
#include "gameclock.h"
#include "gamecontext.h"
#include "periods.h"
#include "periodtext.h"
#include "points.h"
#include "rosteredits.h"
#include "rosters.h"
#include "scoringwidgets.h"
#include "setuppanel.h"
#include "textboxes.h"
#include "timeouts.h"
#include "typingflag.h"

#include <QUndoCommand>

namespace {

bool sameRecord(const MatchState &a, const MatchState &b) {
    return matchPart(a) == matchPart(b);
}

} // namespace

bool OperatorActions::Snapshot::sameMatch(const Snapshot &o) const {
    return sameRecord(record, o.record) && period == o.period && overtime == o.overtime && waitingPointsA == o.waitingPointsA && waitingPointsB == o.waitingPointsB &&
           latestPointsA == o.latestPointsA && latestPointsB == o.latestPointsB && arrow == o.arrow && log == o.log;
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

OperatorActions::OperatorActions(GameContext &game, TypingFlag &typing, BoardNames &names,
                                 Rosters &rosters, Figures &figures, GameClockControl &clock,
                                 Periods &periods, Ends &ends, Points &points, Fouls &fouls,
                                 Timeouts &timeouts, RosterEdits &rosterEdits, SetupPanel &setup,
                                 ColumnCommands &commands, ExitCommands &exits)
    : QObject(game.consoleWindow), m_game(game), m_typing(typing), m_names(names), m_rosters(rosters),
      m_figures(figures), m_clock(clock), m_periods(periods), m_ends(ends), m_points(points),
      m_fouls(fouls), m_timeouts(timeouts), m_rosterEdits(rosterEdits), m_setup(setup),
      m_commands(commands), m_stack(this) {
    now = [] { return QDateTime::currentDateTime(); };
    m_stack.setUndoLimit(200);
    m_messageTimer = game.time.createTimer(this, 3000, true);
    connect(m_messageTimer, &Timer::timeout, this, [this] { m_game.consoleWindow->statusMessage->hide(); });
    // The command column's buttons, enabled while there is something to take back or redo.
    auto *consoleWindow = game.consoleWindow;
    connect(consoleWindow->undoButton, &QAbstractButton::clicked, this, &OperatorActions::undo);
    connect(consoleWindow->redoButton, &QAbstractButton::clicked, this, &OperatorActions::redo);
    consoleWindow->undoButton->setEnabled(false);
    consoleWindow->redoButton->setEnabled(false);
    connect(&m_stack, &QUndoStack::canUndoChanged, consoleWindow->undoButton, &QWidget::setEnabled);
    connect(&m_stack, &QUndoStack::canRedoChanged, consoleWindow->redoButton, &QWidget::setEnabled);

    // Every control that starts an operator action reaches it here.
    for (int i = 0; i < 10; ++i)
        connect(consoleWindow->pointButtons[i], &QAbstractButton::clicked, this, [this, i] { scoringPress(i); });
    for (int side = 0; side < 2; ++side) {
        PickerFrame *picker = consoleWindow->picker(side);
        for (int slot = 0; slot < kRosterSlots; ++slot)
            connect(picker->options[slot], &QAbstractButton::clicked, this,
                    [this, side, slot] { pick(side, slot); });
        connect(consoleWindow->timeoutButtons[side], &QAbstractButton::clicked, this,
                [this, side] { timeout(side); });
    }
    for (int i = 0; i < 6; ++i)
        connect(consoleWindow->correctionButtons[i], &QAbstractButton::clicked, this,
                [this, i] { teamFoulOrTimeoutMinus(i); });
    connect(consoleWindow->switchEndsButton, &QAbstractButton::clicked, this, &OperatorActions::switchEnds);
    connect(consoleWindow->arrowLabelA, &ClickLabel::clicked, this, &OperatorActions::arrowToA);
    connect(consoleWindow->arrowLabelB, &ClickLabel::clicked, this, &OperatorActions::arrowToB);
    connect(consoleWindow->periodList, &QComboBox::activated, this, &OperatorActions::periodChosen);
    connect(consoleWindow->saveSetupButton, &QAbstractButton::clicked, this, &OperatorActions::setupSave);
    connect(&rosterEdits, &RosterEdits::saveClicked, this, &OperatorActions::rosterSave);
    exits.matchReset = [this] { matchReset(); };

    // What changes the match by itself goes into the log too.
    connect(&ends, &Ends::switched, this, &OperatorActions::endsSwitched);
    connect(&clock, &GameClockControl::periodStarted, this,
            [this] { logEvent(m_periods.currentText() + QStringLiteral("开始")); });
    connect(&periods, &Periods::nextPeriodSet, this, &OperatorActions::forgetSteps);
    connect(&clock, &GameClockControl::corrected, this, [this](const QString &before, const QString &after) {
        logEvent(QStringLiteral("修改比赛时间 ") + before + QStringLiteral(" → ") + after);
    });
    connect(&clock, &GameClockControl::periodEnded, this,
            [this] { logEvent(m_periods.currentText() + QStringLiteral("结束")); });
}

OperatorActions::Snapshot OperatorActions::snapshot() const {
    Snapshot s;
    s.record = m_game.state;
    s.period = m_game.console.period;
    s.overtime = m_game.console.overtime;
    s.waitingPointsA = m_game.console.waitingPointsA;
    s.waitingPointsB = m_game.console.waitingPointsB;
    s.latestPointsA = m_game.console.latestPointsA;
    s.latestPointsB = m_game.console.latestPointsB;
    s.arrow = m_ends.arrow();
    s.log = m_game.log.state();
    return s;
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
    // The player of a step is named as the slot held him before the step.
    m_stack.push(new MatchStep(*this, step, describe(step, before.record), before, after));
    log(step, step.action, before.record);
}

OperatorActions::Who OperatorActions::who(const Step &step, const MatchState &players) {
    Who w;
    if (step.side < 0) return w;
    const bool a = step.side == 0;
    w.team = a ? players.teamNameA : players.teamNameB;
    if (step.slot >= 0) {
        w.player = true;
        w.number = (a ? players.numbersA : players.numbersB)[size_t(step.slot)];
        w.name = (a ? players.namesA : players.namesB)[size_t(step.slot)];
    }
    return w;
}

QString OperatorActions::describe(const Step &step, const MatchState &players) const {
    const Who w = who(step, players);
    QString text;
    if (step.side >= 0) text = w.team + u' ';
    if (w.player) text += counts::shirt(w.number) + u' ' + w.name + u' ';
    return text + step.action;
}

void OperatorActions::log(const Step &step, const QString &action, const MatchState &players) {
    const MatchState &s = m_game.state;
    const Who w = who(step, players);
    MatchLog::Entry e;
    e.wallClock = now();
    e.period = m_periods.currentText();
    e.clock = m_clock.shown();
    if (step.side >= 0) e.side = step.side == 0 ? QStringLiteral("A") : QStringLiteral("B");
    e.team = w.team;
    if (w.player) {
        e.number = QString::number(w.number);
        e.player = w.name;
    }
    e.action = action;
    e.totalA = s.totalA;
    e.totalB = s.totalB;
    m_game.log.add(s.teamNameA, s.teamNameB, e);
}

void OperatorActions::logEvent(const QString &action) {
    log({}, action, m_game.state);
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
    if (!m_game.log.state().file.isEmpty()) logEvent(QStringLiteral("继续比赛"));
}

void OperatorActions::say(const QString &text) {
    QLabel *message = m_game.consoleWindow->statusMessage;
    message->setText(text);
    message->show();
    message->raise();
    if (!m_game.consoleWindow->statusNotice->isHidden())
        m_game.consoleWindow->statusNotice->raise(); // a save failure stays in front
    m_messageTimer->start(3000);
}

void OperatorActions::undo() {
    if (!m_stack.canUndo()) return;
    const auto *step = static_cast<const MatchStep *>(m_stack.command(m_stack.index() - 1));
    const QString text = step->text();
    m_stack.undo();
    say(QStringLiteral("撤销：") + text);
    log(step->step, QStringLiteral("撤销 ") + step->step.action, step->before.record);
    m_game.focusStartButton();
}

void OperatorActions::redo() {
    if (!m_stack.canRedo()) return;
    const auto *step = static_cast<const MatchStep *>(m_stack.command(m_stack.index()));
    const QString text = step->text();
    m_stack.redo();
    say(QStringLiteral("恢复：") + text);
    log(step->step, QStringLiteral("恢复 ") + step->step.action, step->before.record);
    m_game.focusStartButton();
}

namespace {

// Sets a field to the step's other side only where the step changed it, so that what changed
// otherwise since (a name typed into the set-up panel) stays.
template <typename T> void take(T &current, const T &from, const T &to) {
    if (from != to) current = to;
}
template <typename T, size_t N>
void take(std::array<T, N> &current, const std::array<T, N> &from, const std::array<T, N> &to) {
    for (size_t i = 0; i < N; ++i)
        take(current[i], from[i], to[i]);
}

} // namespace

void OperatorActions::restore(const Snapshot &from, const Snapshot &to, bool clockToo) {
    m_restoring = true;
    auto *consoleWindow = m_game.consoleWindow;
    MatchState &s = m_game.state;
    const MatchState &a = from.record, &b = to.record;
    const bool typing = m_typing.isSet();
    take(s.title, a.title, b.title);
    take(s.periodLength, a.periodLength, b.periodLength);
    take(s.overtimeLength, a.overtimeLength, b.overtimeLength);
    take(s.teamNameA, a.teamNameA, b.teamNameA);
    take(s.teamNameB, a.teamNameB, b.teamNameB);
    take(s.chiefReferee, a.chiefReferee, b.chiefReferee);
    take(s.umpire, a.umpire, b.umpire);
    take(s.coachA, a.coachA, b.coachA);
    take(s.coachB, a.coachB, b.coachB);
    take(s.totalA, a.totalA, b.totalA);
    take(s.totalB, a.totalB, b.totalB);
    take(s.timeoutsA, a.timeoutsA, b.timeoutsA);
    take(s.timeoutsB, a.timeoutsB, b.timeoutsB);
    take(s.teamFoulsA, a.teamFoulsA, b.teamFoulsA);
    take(s.teamFoulsB, a.teamFoulsB, b.teamFoulsB);
    take(s.numbersA, a.numbersA, b.numbersA);
    take(s.namesA, a.namesA, b.namesA);
    take(s.foulsA, a.foulsA, b.foulsA);
    take(s.pointsA, a.pointsA, b.pointsA);
    take(s.numbersB, a.numbersB, b.numbersB);
    take(s.namesB, a.namesB, b.namesB);
    take(s.foulsB, a.foulsB, b.foulsB);
    take(s.pointsB, a.pointsB, b.pointsB);
    take(m_game.console.waitingPointsA, from.waitingPointsA, to.waitingPointsA);
    take(m_game.console.waitingPointsB, from.waitingPointsB, to.waitingPointsB);
    take(m_game.console.latestPointsA, from.latestPointsA, to.latestPointsA);
    take(m_game.console.latestPointsB, from.latestPointsB, to.latestPointsB);
    m_figures.showLatestPoints();

    // The clocks keep their time; only a match reset taken back while the clock stands gives
    // its time and period back.
    const bool clockStands = !m_clock.running();
    if ((from.period != to.period || from.overtime != to.overtime) && (!clockToo || clockStands)) {
        ConsoleFields target = m_game.console;
        target.period = to.period;
        target.overtime = to.overtime;
        // A period before the first has no entry on the lists: it is only kept.
        if (periodtext::currentText(target).isEmpty()) {
            m_game.console.period = to.period;
            m_game.console.overtime = to.overtime;
        } else {
            m_periods.selectSetupPeriod(periodtext::current(target));
            m_periods.selectClockPeriod(periodtext::current(target));
        }
    }
    if (clockToo && clockStands) {
        m_clock.setGameTime(b.gameTime);
        m_clock.repaintClocks();
    }
    if (from.arrow != to.arrow) {
        switch (to.arrow) {
        case Ends::Arrow::TowardA:
            m_ends.arrowTowardA();
            break;
        case Ends::Arrow::TowardB:
            m_ends.arrowTowardB();
            break;
        case Ends::Arrow::None:
            m_ends.clearArrow();
            break;
        }
    }
    m_game.log.setState(to.log);
    // The overtime's length is kept with the display settings.
    if (a.overtimeLength != b.overtimeLength) m_game.saveDisplaySettings();
    m_points.closePicker(0);
    m_points.closePicker(1);
    // Both windows from the record, through the routines that paint them.
    m_names.showTitle();
    m_names.showNames();
    m_figures.showScores();
    m_figures.showTimeouts();
    m_figures.showTeamFouls();
    m_rosters.repaintBoth();
    m_periods.fillLengthBoxes();
    m_periods.showPeriod();
    textboxes::writeWhole(consoleWindow->nameBoxes[2], s.chiefReferee);
    textboxes::writeWhole(consoleWindow->nameBoxes[3], s.umpire);
    typing ? m_typing.set() : m_typing.clear();
    m_restoring = false;
    emit matchChanged();
}

// The actions. Each names its side and the player involved, so that the step and its log
// line can say who.

void OperatorActions::scoringPress(int index) {
    const controlmeaning::PointButton button = controlmeaning::pointButton(index);
    run({QString::asprintf("%+d", button.points), button.side == Side::A ? 0 : 1},
        [this, index] { m_points.press(index); });
}

void OperatorActions::pick(int side, int slot) {
    QString action = QStringLiteral("犯规");
    if (m_points.pickerMode(side) == Picker::Points)
        action = QStringLiteral("+%1").arg(side == 0 ? m_game.console.waitingPointsA : m_game.console.waitingPointsB);
    run({action, side, slot}, [this, side, slot] { m_points.pick(side, slot); });
}

void OperatorActions::teamFoulOrTimeoutMinus(int index) {
    const controlmeaning::CorrectionButton button = controlmeaning::correctionButton(index);
    const QString what = button.timeout ? QStringLiteral("暂停") : QStringLiteral("全队犯规");
    run({what + QString::asprintf(" %+d", button.delta), button.side == Side::A ? 0 : 1},
        [this, index] { m_fouls.correctTeamFouls(index); });
}

void OperatorActions::timeout(int side) {
    run({QStringLiteral("暂停"), side}, [this, side] { m_timeouts.call(side); });
}

void OperatorActions::switchEnds() {
    run({QStringLiteral("交换场地")}, [this] { m_ends.switchEnds(); });
}

void OperatorActions::arrowToA() {
    run({QStringLiteral("球权 <<"), 0}, [this] {
        m_ends.arrowTowardA();
        m_game.focusStartButton();
    });
}

void OperatorActions::arrowToB() {
    run({QStringLiteral("球权 >>"), 1}, [this] {
        m_ends.arrowTowardB();
        m_game.focusStartButton();
    });
}

void OperatorActions::arrowOff() {
    run({QStringLiteral("球权 清除")}, [this] {
        m_ends.clearArrow();
        m_game.focusStartButton();
    });
}

void OperatorActions::rosterSave() {
    const MatchState &s = m_game.state;
    const int side = s.rosterOpenA ? 0 : 1;
    const bool substitution = s.substitutingA || s.substitutingB;
    run({substitution ? QStringLiteral("换人") : QStringLiteral("名单"), side},
        [this] { m_rosterEdits.save(); });
}

void OperatorActions::setupSave() {
    run({QStringLiteral("比赛设置")}, [this] { m_setup.saveClick(); });
}

void OperatorActions::periodChosen(int index) {
    const int period = Periods::periodAt(index);
    run({QStringLiteral("选择节次")}, [this, period] { m_periods.periodChosen(period); });
}

void OperatorActions::matchReset() {
    Step step{QStringLiteral("比赛复位")};
    step.reset = true;
    // The reset begins the new match's log; an undo of it brings the old log back.
    run(step, [this] {
        m_commands.matchReset();
        m_game.log.startNew();
    });
}
