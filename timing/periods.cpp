#include "periods.h"

#include "consolewindow.h"
#include "gameclock.h"
#include "gamecontext.h"
#include "scoreboardwindow.h"
#include "vb.h"

Periods::Periods(GameContext &game, GameClock &clock)
    : QObject(game.fr1), m_game(game), m_clock(clock) {
    Timer4 = game.time.createTimer(this, 5000, true);
    connect(Timer4, &Timer::timeout, this, &Periods::periodEndReset);
    connect(&clock, &GameClock::resetDue, this, [this] { Timer4->setEnabled(true); });
}

QString Periods::periodText(int period) {
    switch (period) {
    case 1:
        return QStringLiteral("[第一节]");
    case 2:
        return QStringLiteral("[第二节]");
    case 3:
        return QStringLiteral("[第三节]");
    case 4:
        return QStringLiteral("[第四节]");
    default:
        return {};
    }
}

void Periods::numlabClick() {
    const QString text = m_game.fr1->numlab->currentText();
    for (int period = 1; period <= 4; ++period) {
        if (text == periodText(period)) m_game.console.sun = qint16(period);
    }
    selectCo1(text);
    shownum();
    m_game.focusOK();
}

void Periods::selectNumlab(const QString &text) {
    QComboBox *list = m_game.fr1->numlab;
    const int index = list->findText(text);
    if (index < 0) return;
    {
        const QSignalBlocker block(list);
        list->setCurrentIndex(index);
    }
    numlabClick();
}

void Periods::selectCo1(const QString &text) {
    QComboBox *list = m_game.fr1->Co1;
    const int index = list->findText(text);
    if (index >= 0) list->setCurrentIndex(index);
}

void Periods::shownum() {
    const QString text = periodText(m_game.console.sun);
    if (!text.isEmpty() && m_game.board) m_game.board->lab[6]->setCaption(text);
}

void Periods::detime() {
    const qint16 length = m_game.state.delalltime;
    auto *fr1 = m_game.fr1;
    if (length >= 60) {
        fr1->settxt[0]->setText(QString::number(length / 60));
        fr1->settxt[1]->setText(QString::number(length % 60));
    } else {
        fr1->settxt[0]->setText(QStringLiteral("0"));
        fr1->settxt[1]->setText(QString::number(qMax<qint16>(0, length)));
    }
}

void Periods::periodEndReset() {
    ConsoleFields &c = m_game.console;
    MatchState &s = m_game.state;
    auto *fr1 = m_game.fr1;
    if (c.sun < 4) ++c.sun;
    if (c.sun == 3 && switchEnds) switchEnds();
    selectCo1(periodText(c.sun));
    selectNumlab(fr1->Co1->currentText());
    m_clock.setAlltime(s.delalltime);
    fr1->OK->setCaption(QStringLiteral("开始"));
    fr1->OK->setBackColor(vb::kRed);
    vb::setForeColor(fr1->timelab, vb::kYellow);
    if (m_game.board) vb::setForeColor(m_game.board->timelab, vb::kRed);
    s.allfan1 = 0;
    s.allfan2 = 0;
    if (clearLastBaskets) clearLastBaskets();
    shownum();
    if (showfan) showfan();
    m_clock.btime();
    if (m_game.board) m_game.board->l2setwr();
    if (visblelab) visblelab();
    m_clock.commdshow();
    Timer4->setEnabled(false);
    emit nextPeriodSet();
}
