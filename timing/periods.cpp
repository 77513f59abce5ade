#include "periods.h"

#include "consolewindow.h"
#include "gameclock.h"
#include "gamecontext.h"
#include "periodtext.h"
#include "scoreboardwindow.h"
#include "vb.h"

Periods::Periods(GameContext &game, GameClockControl &clock)
    : QObject(game.consoleWindow), m_game(game), m_clock(clock) {
    periodEndTimer = game.time.createTimer(this, 5000, true);
    connect(periodEndTimer, &Timer::timeout, this, &Periods::periodEndReset);
    connect(&clock, &GameClockControl::resetDue, this, [this] { periodEndTimer->setEnabled(true); });
}

QString Periods::periodText(int period) {
    return periodtext::text(period);
}

QString Periods::currentText() const {
    return periodtext::currentText(m_game.console);
}

void Periods::offerOvertimes(int count) {
    count = qMin(count, periodtext::kMostOvertimes);
    for (QComboBox *list : {m_game.consoleWindow->periodList, m_game.consoleWindow->setupPeriodList}) {
        for (int overtime = 1; overtime <= count; ++overtime) {
            const QString text = periodText(periodtext::kPeriods + overtime);
            if (list->findText(text) < 0) list->addItem(text);
        }
    }
}

void Periods::periodChosen(int period) {
    ConsoleFields &c = m_game.console;
    if (period > periodtext::kPeriods) {
        c.period = qint16(periodtext::kPeriods);
        c.overtime = qint16(period - periodtext::kPeriods);
    } else if (period > 0) {
        c.period = qint16(period);
        c.overtime = 0;
    }
    // The next overtime can always be chosen.
    offerOvertimes(c.overtime + 1);
    selectSetupPeriod(period);
    showPeriod();
    m_game.focusStartButton();
}

void Periods::selectClockPeriod(int period) {
    offerOvertimes(period - periodtext::kPeriods);
    QComboBox *list = m_game.consoleWindow->periodList;
    const int index = list->findText(periodText(period));
    if (index < 0) return;
    {
        const QSignalBlocker block(list);
        list->setCurrentIndex(index);
    }
    periodChosen(period);
}

void Periods::selectSetupPeriod(int period) {
    offerOvertimes(period - periodtext::kPeriods);
    QComboBox *list = m_game.consoleWindow->setupPeriodList;
    const int index = list->findText(periodText(period));
    if (index >= 0) list->setCurrentIndex(index);
}

void Periods::showPeriod() {
    const QString text = currentText();
    if (!text.isEmpty() && m_game.board) m_game.board->boardTexts[6]->setCaption(text);
}

void Periods::fillLengthBoxes() {
    auto *consoleWindow = m_game.consoleWindow;
    const auto fill = [](const std::array<QLineEdit *, 2> &boxes, qint16 length) {
        if (length >= 60) {
            boxes[0]->setText(QString::number(length / 60));
            boxes[1]->setText(QString::number(length % 60));
        } else {
            boxes[0]->setText(QStringLiteral("0"));
            boxes[1]->setText(QString::number(qMax<qint16>(0, length)));
        }
    };
    fill(consoleWindow->periodLengthBoxes, m_game.state.periodLength);
    fill(consoleWindow->overtimeLengthBoxes, m_game.state.overtimeLength);
}

void Periods::periodEndReset() {
    ConsoleFields &c = m_game.console;
    MatchState &s = m_game.state;
    auto *consoleWindow = m_game.consoleWindow;
    // The fourth period is followed by overtimes, one after another.
    if (c.period < periodtext::kPeriods)
        ++c.period;
    else if (c.period == periodtext::kPeriods && c.overtime < periodtext::kMostOvertimes)
        ++c.overtime;
    if (c.period == 3 && switchEnds) switchEnds();
    offerOvertimes(c.overtime + 1);
    selectSetupPeriod(periodtext::current(c));
    selectClockPeriod(periodtext::current(c));
    m_clock.setGameTime(periodtext::length(s, c));
    m_clock.offerStart();
    consoleWindow->startButton->setBackColor(vb::kRed);
    vb::setForeColor(consoleWindow->clock, vb::kYellow);
    if (m_game.board) vb::setForeColor(m_game.board->clock, vb::kRed);
    s.teamFoulsA = 0;
    s.teamFoulsB = 0;
    if (clearLastBaskets) clearLastBaskets();
    showPeriod();
    if (showTeamFouls) showTeamFouls();
    m_clock.repaintClocks();
    if (m_game.board) m_game.board->frameLinesNormal();
    if (clearArrow) clearArrow();
    m_clock.unlockAfterPlay();
    periodEndTimer->setEnabled(false);
    emit nextPeriodSet();
}
