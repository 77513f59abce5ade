#include "periods.h"

#include "consolewindow.h"
#include "gamecontext.h"
#include "periodtext.h"
#include "scoreboardwindow.h"

#include <QSignalBlocker>

Periods::Periods(GameContext &game) : QObject(game.consoleWindow), m_game(game) {
    periodEndTimer = game.time.createTimer(this, 5000, true);
    connect(periodEndTimer, &Timer::timeout, this, [this] {
        periodEndTimer->setEnabled(false);
        m_game.model.nextPeriod();
    });
    connect(&game.model, &MatchModel::periodEnded, this, [this] { periodEndTimer->setEnabled(true); });
    connect(&game.model, &MatchModel::nextPeriodSet, this, &Periods::nextPeriodSet);
    connect(&game.model, &MatchModel::changed, this, [this](Aspects changed) {
        if (changed & Aspect::Period) paint();
    });
}

QString Periods::periodText(int period) {
    return periodtext::text(period);
}

QString Periods::currentText() const {
    return periodtext::currentText(m_game.model.match());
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
    m_game.model.choosePeriod(period);
    m_game.focusStartButton();
}

// The next overtime can always be chosen. A period no list holds (a damaged file's) leaves the
// lists and the board's text as they are.
void Periods::paint() {
    const Match &m = m_game.model.match();
    offerOvertimes(m.overtime + 1);
    const QString text = currentText();
    for (QComboBox *list : {m_game.consoleWindow->periodList, m_game.consoleWindow->setupPeriodList}) {
        const int index = list->findText(text);
        if (index < 0) continue;
        const QSignalBlocker block(list);
        list->setCurrentIndex(index);
    }
    if (!text.isEmpty() && m_game.board) m_game.board->boardTexts[6]->setCaption(text);
}

void Periods::fillLengthBoxes() {
    const auto fill = [](const std::array<QLineEdit *, 2> &boxes, qint16 length) {
        if (length >= 60) {
            boxes[0]->setText(QString::number(length / 60));
            boxes[1]->setText(QString::number(length % 60));
        } else {
            boxes[0]->setText(QStringLiteral("0"));
            boxes[1]->setText(QString::number(qMax<qint16>(0, length)));
        }
    };
    const Match &m = m_game.model.match();
    fill(m_game.consoleWindow->periodLengthBoxes, m.periodLength);
    fill(m_game.consoleWindow->overtimeLengthBoxes, m.overtimeLength);
}
