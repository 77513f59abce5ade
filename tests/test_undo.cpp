// Undo and redo of the operator's actions, and the match log.
#include "support/appfixture.h"

#include "boxscore.h"
#include "columncommands.h"
#include "gameclock.h"
#include "livedata.h"
#include "matchfile.h"
#include "matchlog.h"
#include "operatoractions.h"
#include "periods.h"
#include "reportexport.h"
#include "rosteredits.h"
#include "rosterwindow.h"
#include "savestatus.h"
#include "scoringwidgets.h"
#include "shortcuts.h"
#include "support/language.h"
#include "support/matchedit.h"
#include "timesetdialog.h"
#include "typingflag.h"
#include "vb.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMutex>
#include <QScopeGuard>
#include <QWaitCondition>
#include <QRadioButton>
#include <QTest>

namespace {

QStringList rosterMatch() {
    return {"ballname1=猛龙",  "ballname2=飞鹰",  "numa1=10",    "numb1=8",   "allfan1=1",
            "A=7|张三|1|4",    "A=11|李四|0|6",   "A=4|王五|4|0", "B=5|赵六|2|8", "B=12|钱七|0|0"};
}

void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

// The log's lines (UTF-8 after a byte-order mark) once the saver has written them.
QStringList logLines(AppFixture &f, const QString &name) {
    return QString::fromUtf8(f.read(name).mid(3)).split("\r\n", Qt::SkipEmptyParts);
}

// Everything the operator and the audience see of the match, and the record behind it.
QStringList view(AppFixture &f) {
    ConsoleWindow &c = f.consoleWindow();
    ScoreboardWindow &b = f.board();
    const Match &s = f.game().model.match();
    QStringList out;
    QStringList record = matchfile::lines(s);
    record.removeAt(2); // all but the clock
    out << record;
    out << QString::number(s.waitingPoints[0]) + "/" + QString::number(s.waitingPoints[1]);
    for (QLabel *l : {c.latestPointsLabels[0], c.latestPointsLabels[1], c.teamFoulCounts[0], c.teamFoulCounts[1], c.timeoutCounts[0], c.timeoutCounts[1], c.teamNameLabels[0], c.teamNameLabels[1]})
        out << l->text();
    for (QLineEdit *e : {c.totalBoxes[0], c.totalBoxes[1], c.nameBoxes[0], c.nameBoxes[1], c.nameBoxes[4], c.nameBoxes[5]})
        out << e->text();
    out << c.periodList->currentText() << QString::number(vb::backColor(c.arrowLabelA)) << QString::number(vb::backColor(c.arrowLabelB));
    for (AutoLabel *l : {b.totalLabels[0], b.totalLabels[1], b.boardTexts[2], b.boardTexts[3], b.boardTexts[4], b.boardTexts[5], b.boardTexts[6],
                         b.teamNameLabels[0], b.teamNameLabels[1], b.officialLabels[0], b.officialLabels[1], b.officialLabels[2]})
        out << l->text();
    out << QString::number(!b.versusLabels[1]->isHidden()) + QString::number(!b.versusLabels[2]->isHidden());
    // What a row shows: a hidden label shows nothing, whatever text it keeps.
    const auto shown = [](QLabel *l) { return l->isHidden() ? QStringLiteral("-") : l->text(); };
    for (int r = 0; r < 12; ++r) {
        QString row;
        for (QLabel *l : {b.numberLabelsA[r], b.nameLabelsA[r], b.pointsLabelsA[r], b.numberLabelsB[r], b.nameLabelsB[r], b.pointsLabelsB[r]})
            row += shown(l) + "|";
        for (int k = 0; k < 5; ++k)
            row += QString::number(!b.marksA[r][k]->isHidden() && b.marksA[r][k]->lit()) +
                   QString::number(!b.marksB[r][k]->isHidden() && b.marksB[r][k]->lit());
        out << row;
    }
    return out;
}

} // namespace

class TestUndo : public QObject {
    Q_OBJECT

    struct Match : AppFixture {
        Match() : AppFixture(rosterMatch()) { consoleWindow().tabClick(1); }
        ConsoleWindow &c() { return consoleWindow(); }
        OperatorActions &actions() { return *game().actions; }
        const ::Match &match() { return game().model.match(); }
        void pick(int side, int slot) { click(c().picker(side)->options[slot]); }
        // The second period's last second run out: the third is set up, the ends switched.
        void intoTheThirdPeriod() {
            game().periods->periodChosen(2);
            game().model.setGameClock(1);
            click(c().startButton);
            time.advance(6000);
        }
    };

private slots:
    void everyKindOfStepUndoneAndRedone_data() {
        QTest::addColumn<int>("kind");
        const char *names[] = {"+3",         "pick",          "correction",  "foul pick",
                               "team foul",  "timeout",       "take-back",   "switch of ends",
                               "arrow",      "roster save",   "set-up commit", "period chosen",
                               "match reset"};
        for (int i = 0; i < int(std::size(names)); ++i)
            QTest::newRow(names[i]) << i;
    }
    void everyKindOfStepUndoneAndRedone() {
        QFETCH(int, kind);
        Match m;
        ConsoleWindow &c = m.c();
        // A picker opened beforehand for the pick steps, a timeout to take back, setup in edit.
        if (kind == 1)
            click(c.pointButtons[1]);
        if (kind == 3)
            click(c.foulButtons[1]);
        if (kind == 6)
            click(c.timeoutButtons[0]);
        if (kind == 10) {
            click(c.saveSetupButton);
            c.nameBoxes[2]->setText("张裁判");
            c.periodLengthBoxes[0]->setText("10");
            c.setupPeriodList->setCurrentIndex(1);
        }
        if (kind == 12)
            m.game().commands->command(2);
        const QStringList before = view(m);
        const int steps = m.actions().stack().count();
        switch (kind) {
        case 0: click(c.pointButtons[2]); break;
        case 1: m.pick(0, 1); break;
        case 2: click(c.pointButtons[7]); break;
        case 3: m.pick(1, 0); break;
        case 4: click(c.correctionButtons[3]); break;
        case 5: click(c.timeoutButtons[1]); break;
        case 6: click(c.correctionButtons[4]); break;
        case 7: click(c.switchEndsButton); break;
        case 8: click(c.arrowLabelA); break;
        case 9: {
            click(c.rosterButtons[0]);
            auto *w = qobject_cast<RosterWindow *>(m.game().rosterEdits->window());
            click(w->onCourtBoxes[0]);
            w->teamNameBox->setText("雄狮");
            click(w->saveButton);
            break;
        }
        case 10: click(c.saveSetupButton); break;
        case 11:
            c.periodList->setCurrentIndex(2);
            emit c.periodList->activated(2);
            break;
        case 12: click(c.question->yesButton); break;
        }
        QCOMPARE(m.actions().stack().count(), steps + 1);
        const QStringList after = view(m);
        QVERIFY(after != before);
        QVERIFY(c.undoButton->isEnabled());
        click(c.undoButton);
        QCOMPARE(view(m), before);
        QVERIFY(c.redoButton->isEnabled());
        click(c.redoButton);
        QCOMPARE(view(m), after);
        QVERIFY(!c.redoButton->isEnabled());
    }

    void pointsWithAPickAreTwoSteps() {
        Match m;
        const QStringList start = view(m);
        click(m.c().pointButtons[1]);
        const QStringList pressed = view(m);
        m.pick(0, 2);
        QCOMPARE(m.match().team(Side::A).player(2).points, qint16(2));
        QCOMPARE(m.match().team(Side::A).total, qint16(12));
        m.actions().undo();
        QCOMPARE(m.match().team(Side::A).player(2).points, qint16(0));
        QCOMPARE(m.match().team(Side::A).total, qint16(12));
        QCOMPARE(view(m), pressed);
        // The status bar says for three seconds what was taken back.
        QCOMPARE(m.c().statusMessage->text(), QStringLiteral("撤销：猛龙 04 王五 +2"));
        QVERIFY(!m.c().statusMessage->isHidden());
        m.time.advance(3000);
        QVERIFY(m.c().statusMessage->isHidden());
        m.actions().undo();
        QCOMPARE(view(m), start);
        QCOMPARE(m.c().statusMessage->text(), QStringLiteral("撤销：猛龙 +2"));
        QVERIFY(!m.c().undoButton->isEnabled());
    }

    void undoClosesAnOpenPicker() {
        Match m;
        click(m.c().pointButtons[3]);
        click(m.c().pointButtons[1]);
        QVERIFY(m.c().picker(0)->isVisible() && m.c().picker(1)->isVisible());
        m.actions().undo();
        QVERIFY(m.c().picker(0)->isHidden() && m.c().picker(1)->isHidden());
        QCOMPARE(m.c().shotClockButtons[0]->y(), vb::px(90));
    }

    void matchResetUndone() {
        // With the clock standing: time and period come back.
        {
            Match m;
            m.game().periods->periodChosen(3);
            m.game().model.setGameClock(200);
            m.game().commands->command(2);
            click(m.c().question->yesButton);
            QCOMPARE(m.c().clock->text(), QStringLiteral("12:00"));
            QCOMPARE(m.match().team(Side::A).total, qint16(0));
            m.actions().undo();
            QCOMPARE(m.match().team(Side::A).total, qint16(10));
            QCOMPARE(m.match().team(Side::B).player(0).points, qint16(8));
            QCOMPARE(m.c().clock->text(), QStringLiteral("03:20"));
            QCOMPARE(m.match().period, qint16(3));
            QCOMPARE(m.board().boardTexts[6]->text(), QStringLiteral("[第三节]"));
        }
        // With the clock running: the clock is not touched.
        {
            Match m;
            m.game().periods->periodChosen(2);
            m.game().clock->startOrPause();
            m.time.advance(2000);
            m.game().commands->command(2);
            click(m.c().question->yesButton);
            m.time.advance(1000);
            m.actions().undo();
            QCOMPARE(m.match().team(Side::A).total, qint16(10));
            QCOMPARE(m.c().clock->text(), QStringLiteral("11:59"));
            QVERIFY(m.game().clock->running());
            QCOMPARE(m.match().period, qint16(1));
            m.time.advance(1000);
            QCOMPARE(m.c().clock->text(), QStringLiteral("11:58"));
        }
    }

    void twoHundredStepsAreKeptAndANewActionDropsTheRedo() {
        Match m;
        for (int i = 0; i < 201; ++i)
            click(m.c().pointButtons[8]);
        QCOMPARE(m.match().team(Side::A).total, qint16(211));
        while (m.actions().stack().canUndo())
            m.actions().undo();
        QCOMPARE(m.match().team(Side::A).total, qint16(11)); // the oldest step is gone
        m.actions().redo();
        m.actions().redo();
        QCOMPARE(m.match().team(Side::A).total, qint16(13));
        click(m.c().correctionButtons[0]);
        QVERIFY(!m.actions().stack().canRedo());
        QVERIFY(!m.c().redoButton->isEnabled());
        m.actions().undo();
        QCOMPARE(m.match().team(Side::A).teamFouls, qint16(1));
        QCOMPARE(m.match().team(Side::A).total, qint16(13));
    }

    void keysAndTypedNames() {
        Match m;
        ConsoleWindow &c = m.c();
        click(c.pointButtons[9]);
        QKeyEvent undo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(m.game().shortcuts->keyDown(&undo));
        QCOMPARE(m.match().team(Side::B).total, qint16(8));
        QKeyEvent redo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(m.game().shortcuts->keyDown(&redo));
        QCOMPARE(m.match().team(Side::B).total, qint16(9));
        QKeyEvent redoY(QEvent::KeyPress, Qt::Key_Y, Qt::ControlModifier);
        m.actions().undo();
        QVERIFY(m.game().shortcuts->keyDown(&redoY));
        QCOMPARE(m.match().team(Side::B).total, qint16(9));
        // In a set-up box Ctrl+Z is the box's own: the match is not touched.
        m.game().typing->set();
        QVERIFY(!m.game().shortcuts->keyDown(&undo));
        QCOMPARE(m.match().team(Side::B).total, qint16(9));
        // A name typed after a step is not taken back with it.
        m.game().typing->clear();
        click(c.pointButtons[8]);
        c.nameBoxes[4]->setText("雄狮");
        m.actions().undo();
        QCOMPARE(m.match().team(Side::A).total, qint16(10));
        QCOMPARE(m.match().team(Side::A).name, QStringLiteral("雄狮"));
        QCOMPARE(m.board().teamNameLabels[0]->text(), QStringLiteral("雄狮"));
    }

    // One log for the whole game: a team renamed and the ends switched (by hand, taken back and
    // done again) keep the file, and the total columns keep to their teams.
    void logOfAShortGame() {
        Match m;
        int second = 0;
        m.actions().now = [&second] { return QDateTime(QDate(2026, 5, 1), QTime(19, 30, second++)); };
        click(m.c().pointButtons[2]);
        m.pick(0, 0);
        click(m.c().foulButtons[1]);
        m.pick(1, 1);
        click(m.c().startButton);
        m.time.advance(1000);
        click(m.c().timeoutButtons[1]);
        click(m.c().switchEndsButton);
        click(m.c().undoButton);
        click(m.c().redoButton);
        click(m.c().pointButtons[7]); // side A is 飞鹰 now
        m.c().nameBoxes[5]->setText(QStringLiteral("猛龙队")); // renamed in play: the log goes on
        click(m.c().pointButtons[9]);
        const QString name = MatchLog::csvName("猛龙", "飞鹰", QDate(2026, 5, 1));
        QCOMPARE(name, QStringLiteral("data/猛龙VS飞鹰(2026-5-1).csv"));
        QCOMPARE(m.game().log.state().file, name);
        // The folder is looked at once the saver has written what it was handed.
        const QByteArray bytes = m.read(name);
        QCOMPARE(QDir(m.path("data")).entryList({"*.csv"}).size(), 1);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList expected = {
            "时间,节,比赛时间,方,球队,号码,姓名,动作,A方总分,B方总分,来源",
            "2026-05-01 19:30:00,[第一节],12:00,A,猛龙,,,+3,13,8,控制台",
            "2026-05-01 19:30:01,[第一节],12:00,A,猛龙,7,张三,+3,13,8,控制台",
            "2026-05-01 19:30:02,[第一节],12:00,B,飞鹰,12,钱七,犯规,13,8,控制台",
            "2026-05-01 19:30:03,[第一节],12:00,,,,,[第一节]开始,13,8,控制台",
            "2026-05-01 19:30:04,[第一节],11:59,B,飞鹰,,,暂停,13,8,控制台",
            "2026-05-01 19:30:05,[第一节],11:59,,,,,交换场地,13,8,控制台",
            "2026-05-01 19:30:06,[第一节],11:59,,,,,撤销 交换场地,13,8,控制台",
            "2026-05-01 19:30:07,[第一节],11:59,,,,,恢复 交换场地,13,8,控制台",
            "2026-05-01 19:30:08,[第一节],11:59,A,飞鹰,,,-1,13,7,控制台",
            "2026-05-01 19:30:09,[第一节],11:59,B,猛龙队,,,+1,14,7,控制台",
        };
        QCOMPARE(QString::fromUtf8(bytes.mid(3)).split("\r\n", Qt::SkipEmptyParts), expected);
    }

    // The log's actions are in the interface's language; its columns, the period column and
    // the figures are the same in every language.
    void logActionsInEitherLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("source");
        QTest::newRow("Chinese") << "zh"
                                 << QStringList{"+3",
                                                "+3",
                                                "犯规",
                                                "[第一节]开始",
                                                "暂停",
                                                "交换场地",
                                                "撤销 交换场地",
                                                "恢复 交换场地",
                                                "全队犯规 +1",
                                                "球权 清除",
                                                "修改比赛时间 11:59 → 10:00"}
                                 << "控制台";
        QTest::newRow("English") << "en"
                                 << QStringList{"+3",
                                                "+3",
                                                "Foul",
                                                "Start of Period 1",
                                                "Timeout",
                                                "Switch ends",
                                                "Undo Switch ends",
                                                "Redo Switch ends",
                                                "Team fouls +1",
                                                "Possession off",
                                                "Game clock set 11:59 → 10:00"}
                                 << "Console";
    }
    void logActionsInEitherLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, actions);
        QFETCH(QString, source);
        const TestLanguage shown(language);
        QVERIFY(shown.loaded());
        Match m;
        click(m.c().pointButtons[2]);
        m.pick(0, 0);
        click(m.c().foulButtons[1]);
        m.pick(1, 1);
        click(m.c().startButton);
        m.time.advance(1000);
        click(m.c().timeoutButtons[1]);
        click(m.c().switchEndsButton);
        click(m.c().undoButton);
        click(m.c().redoButton);
        m.actions().correctTeamFouls(Side::A, 1);
        m.actions().arrowOff();
        m.game().clock->startOrPause();
        m.game().clock->correct(600);
        const QStringList lines =
            logLines(m, MatchLog::csvName("猛龙", "飞鹰", QDate::currentDate()));
        QCOMPARE(lines.value(0),
                 QStringLiteral("时间,节,比赛时间,方,球队,号码,姓名,动作,A方总分,B方总分,来源"));
        QStringList logged;
        for (const QString &line : lines.mid(1)) {
            const QStringList fields = line.split(u',');
            QCOMPARE(fields.size(), 11);
            QCOMPARE(fields[1], QStringLiteral("[第一节]"));
            QCOMPARE(fields[10], source);
            logged << fields[7];
        }
        QCOMPARE(logged.join(u'|'), actions.join(u'|'));
    }

    // A match and its log begun in one language go on in the other: the same game, the same
    // file with its header, the earlier lines as they were.
    void matchCarriedIntoTheOtherLanguage_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("resumed");
        QTest::newRow("Chinese, then English") << "zh"
                                               << "en"
                                               << "Game resumed";
        QTest::newRow("English, then Chinese") << "en"
                                               << "zh"
                                               << "继续比赛";
    }
    void matchCarriedIntoTheOtherLanguage() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, resumed);
        QStringList record, logBefore;
        QHash<QString, QByteArray> files;
        const QString log = MatchLog::csvName("猛龙", "飞鹰", QDate::currentDate());
        {
            const TestLanguage first(before);
            QVERIFY(first.loaded());
            Match m;
            click(m.c().pointButtons[2]);
            m.pick(0, 0);
            click(m.c().foulButtons[1]);
            m.pick(1, 1);
            click(m.c().timeoutButtons[0]);
            m.actions().arrowTo(Side::B);
            m.game().periods->periodChosen(3);
            click(m.c().switchEndsButton);
            record = matchfile::lines(m.game().model.match());
            m.time.advance(1500); // the next autosave
            for (const QString &name :
                 {QStringLiteral("config/config.db"), QStringLiteral("config/log.db"), log})
                files[name] = m.read(name);
            logBefore = QString::fromUtf8(files[log].mid(3)).split("\r\n", Qt::SkipEmptyParts);
        }
        QVERIFY(logBefore.size() > 5);
        const TestLanguage second(after);
        QVERIFY(second.loaded());
        AppFixture f({}, {}, false, [&](const QString &root) {
            QDir(root).mkpath("config");
            QDir(root).mkpath("data");
            for (auto it = files.cbegin(); it != files.cend(); ++it) {
                QFile file(root + u'/' + it.key());
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(it.value());
            }
        });
        QVERIFY(f.started);
        QCOMPARE(matchfile::lines(f.game().model.match()), record);
        QCOMPARE(f.board().totalLabels[0]->text(),
                 QString::number(f.game().model.match().team(Side::A).total));
        const QStringList lines = logLines(f, log);
        QCOMPARE(lines.mid(0, logBefore.size()), logBefore);
        QCOMPARE(lines.size(), logBefore.size() + 1);
        QVERIFY2(lines.last().contains(u',' + resumed + u','), qPrintable(lines.last()));
    }

    // The switch before the third period keeps the columns too; a match reset begins a new log
    // beside the old one, and its undo goes back to the old one.
    void logAcrossTheThirdPeriodAndAReset() {
        Match m;
        m.actions().now = [] { return QDateTime(QDate(2026, 5, 1), QTime(20, 0)); };
        click(m.c().pointButtons[3]); // 飞鹰 +1
        m.pick(1, 0);
        m.intoTheThirdPeriod();
        QCOMPARE(m.match().team(Side::A).name, QStringLiteral("飞鹰"));
        click(m.c().pointButtons[8]); // 飞鹰 on side A now
        const QString first = MatchLog::csvName("猛龙", "飞鹰", QDate(2026, 5, 1));
        QStringList lines = logLines(m, first);
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines.last().endsWith(",A,飞鹰,,,+1,10,10,控制台"), qPrintable(lines.last()));
        m.game().commands->command(2);
        m.actions().matchReset();
        const QString second = "data/飞鹰VS猛龙(2026-5-1).csv";
        QCOMPARE(m.game().log.state().file, second);
        lines = logLines(m, second);
        QVERIFY(!lines.isEmpty());
        QVERIFY(lines.last().endsWith(",比赛复位,0,0,控制台"));
        click(m.c().undoButton);
        QCOMPARE(m.game().log.state().file, first);
        lines = logLines(m, first);
        QVERIFY(!lines.isEmpty());
        QVERIFY(lines.last().endsWith(",撤销 比赛复位,10,10,控制台"));
    }

    // A reset before any switch of ends keeps the team names in their places: the next match
    // of the same teams that day gets a log of its own, even while the first one's lines are
    // still on their way to the disk.
    void secondMatchOfTheDayGetsItsOwnLog_data() {
        QTest::addColumn<bool>("diskHeld");
        QTest::newRow("lines written") << false;
        QTest::newRow("lines still waiting") << true;
    }
    void secondMatchOfTheDayGetsItsOwnLog() {
        QFETCH(bool, diskHeld);
        Match m;
        m.actions().now = [] { return QDateTime(QDate(2026, 5, 1), QTime(20, 0)); };
        QMutex mutex;
        QWaitCondition opened;
        bool open = !diskHeld;
        const auto letGo = [&] {
            QMutexLocker lock(&mutex);
            open = true;
            opened.wakeAll();
        };
        const auto released = qScopeGuard(letGo);
        m.game().saver.submit(QStringLiteral("held"), [&] {
            QMutexLocker lock(&mutex);
            while (!open) opened.wait(&mutex);
            return BackgroundSaver::Outcome{};
        });
        click(m.c().pointButtons[8]); // 猛龙 +1
        if (!diskHeld)
            m.game().finishSaves();
        m.game().commands->command(2);
        m.actions().matchReset();
        click(m.c().pointButtons[8]); // 猛龙 +1 in the new match
        letGo();
        const QString first = MatchLog::csvName("猛龙", "飞鹰", QDate(2026, 5, 1));
        const QString second = "data/猛龙VS飞鹰(2026-5-1)-2.csv";
        QCOMPARE(m.game().log.state().file, second);
        const QStringList one = logLines(m, first), two = logLines(m, second);
        QCOMPARE(one.size(), 2);
        QVERIFY2(one.last().endsWith(",+1,11,8,控制台"), qPrintable(one.last()));
        QCOMPARE(two.size(), 3);
        QVERIFY2(two[1].endsWith(",比赛复位,0,0,控制台"), qPrintable(two[1]));
        QVERIFY2(two[2].endsWith(",+1,1,0,控制台"), qPrintable(two[2]));
    }

    // A new game time from the game-time dialog is a line with the time before and after it,
    // whether the clock stands or runs.
    void gameTimeCorrectionIsLogged() {
        Match m;
        m.actions().now = [] { return QDateTime(QDate(2026, 5, 1), QTime(20, 0)); };
        const auto correct = [&](const char *minutes, const char *seconds) {
            click(m.c().changeTimeButton);
            TimeSetDialog *dialog = m.game().timeSet->dialog();
            QVERIFY(dialog);
            dialog->timeBoxes[0]->setText(minutes);
            dialog->timeBoxes[1]->setText(seconds);
            click(dialog->okButton);
        };
        correct("10", "39");
        click(m.c().startButton);
        m.time.advance(600);
        correct("0", "49");
        m.time.advance(500);
        const QStringList lines = logLines(m, MatchLog::csvName("猛龙", "飞鹰", QDate(2026, 5, 1)));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[1], QStringLiteral("2026-05-01 20:00:00,[第一节],10:39,,,,,修改比赛时间 12:00 → 10:39,10,8,控制台"));
        QCOMPARE(lines[2], QStringLiteral("2026-05-01 20:00:00,[第一节],49.0,,,,,修改比赛时间 10:39 → 49.0,10,8,控制台"));
        QCOMPARE(m.c().clock->text(), QStringLiteral("48.5"));
    }

    // With data/ unwritable the game goes on, the status bar says so, and the lines wait; once
    // the folder can be written the lines reach the file in order and the message goes, at the
    // next line or at the once-a-second retry without one.
    void logThatCannotBeWrittenWaitsAndHeals_data() {
        QTest::addColumn<bool>("lineAfter");
        QTest::newRow("with a line after") << true;
        QTest::newRow("by the retry alone") << false;
    }
    void logThatCannotBeWrittenWaitsAndHeals() {
        QFETCH(bool, lineAfter);
        AppFixture f(rosterMatch(), {}, false, [](const QString &root) {
            QFile blocker(root + "/data"); // a file where the folder should be
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        });
        // The match loads as usual whatever happens to data/.
        QCOMPARE(f.game().model.match().team(Side::A).name, QStringLiteral("猛龙"));
        QCOMPARE(f.game().model.match().team(Side::A).total, qint16(10));
        f.consoleWindow().tabClick(1);
        f.game().actions->now = [] { return QDateTime(QDate(2026, 5, 1), QTime(20, 0)); };
        for (int i = 0; i < 3; ++i)
            click(f.consoleWindow().pointButtons[8]);
        f.game().finishSaves();
        QTRY_VERIFY(!f.consoleWindow().statusNotice->isHidden());
        const QString name = MatchLog::csvName("猛龙", "飞鹰", QDate(2026, 5, 1));
        QVERIFY2(f.consoleWindow().statusNotice->text().startsWith(QStringLiteral("比赛记录无法写入：") + name),
                 qPrintable(f.consoleWindow().statusNotice->text()));
        QCOMPARE(vb::foreColor(f.consoleWindow().statusNotice), vb::kRed);
        QCOMPARE(f.game().model.match().team(Side::A).total, qint16(13));
        QVERIFY(f.game().log.hasWaitingLines());

        QVERIFY(QFile::remove(f.path("data")));
        if (lineAfter)
            click(f.consoleWindow().pointButtons[7]);
        f.time.advance(1000);
        f.game().finishSaves();
        QTRY_VERIFY(f.consoleWindow().statusNotice->isHidden());
        QVERIFY(!f.game().log.hasWaitingLines());
        QStringList totals;
        for (const QString &line : logLines(f, name).mid(1))
            totals << line.section(',', 7);
        QStringList expected = {"+1,11,8,控制台", "+1,12,8,控制台", "+1,13,8,控制台"};
        if (lineAfter)
            expected << "-1,12,8,控制台";
        QCOMPARE(totals, expected);
    }

    // After a crash the match file may lack the last actions of the log: the resumed program's
    // first line says where the match goes on from.
    void resumedMatchIsNotedInItsLog() {
        const QString name = "data/猛龙VS飞鹰(2026-5-1).csv";
        AppFixture f(rosterMatch(), {}, false, [&](const QString &root) {
            QDir(root).mkpath("config");
            QDir(root).mkpath("data");
            QFile state(root + "/config/log.db");
            QVERIFY(state.open(QIODevice::WriteOnly));
            state.write(codepage::encodeLines({"file=" + name, "swapped=1"}));
        });
        const QStringList lines = logLines(f, name);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], MatchLog::header());
        // Swapped: the first total column is side B's team now.
        QVERIFY2(lines[1].endsWith(",继续比赛,8,10,控制台"), qPrintable(lines[1]));
        // A match without a log yet starts none.
        AppFixture fresh(rosterMatch());
        QVERIFY(!QFileInfo::exists(fresh.path("config/log.db")));
        QCOMPARE(QDir(fresh.path("data")).entryList(QDir::Files).size(), 0);
    }

    // A name in config/log.db is taken only as a plain CSV file in data/; any other starts a
    // new log, and the status bar says so.
    void namesFromLogDb_data() {
        QTest::addColumn<QByteArray>("stored"); // the file= value as bytes
        QTest::addColumn<QString>("folder");    // a folder made beforehand
        QTest::addColumn<bool>("kept");
        QTest::newRow("plain") << codepage::encode("data/猛龙VS飞鹰(2026-4-30).csv") << QString() << true;
        QTest::newRow("two dots inside") << QByteArray("data/A..BVSC(2026-4-30).csv") << QString() << true;
        QTest::newRow("5000 characters") << "data/" + QByteArray(5000, 'a') + ".csv" << QString() << false;
        QTest::newRow("a folder") << QByteArray("data/old.csv") << QStringLiteral("data/old.csv") << false;
        QTest::newRow("NUL and invalid bytes") << QByteArray("data/\0\xFF\xFE", 8) << QString() << false;
        QTest::newRow("NUL before .csv") << QByteArray("data/a\0.csv", 11) << QString() << false;
        QTest::newRow("not .csv") << QByteArray("data/report.txt") << QString() << false;
        QTest::newRow("a sub-folder") << QByteArray("data/sub/x.csv") << QStringLiteral("data/sub") << false;
        QTest::newRow("up and out") << QByteArray("data/../config/x.csv") << QString() << false;
        QTest::newRow("outside data") << QByteArray("config/config.db") << QString() << false;
        QTest::newRow("backslash") << QByteArray("data/..\\x.csv") << QString() << false;
        QTest::newRow("a device on Windows") << QByteArray("data/CON.csv") << QString() << false;
        QTest::newRow("a colon") << QByteArray("data/C:x.csv") << QString() << false;
    }
    void namesFromLogDb() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, folder);
        QFETCH(bool, kept);
        AppFixture f(rosterMatch(), {}, false, [&](const QString &root) {
            QDir(root).mkpath("config");
            QDir(root).mkpath("data");
            if (!folder.isEmpty())
                QDir(root).mkpath(folder);
            QFile state(root + "/config/log.db");
            QVERIFY(state.open(QIODevice::WriteOnly));
            state.write("file=" + stored + "\r\nswapped=1\r\n");
        });
        const QString ignored = QStringLiteral("log.db 中的比赛记录文件名无法使用");
        const QString said = f.game().saveStatus->text();
        QVERIFY2(said.contains(ignored) != kept, qPrintable(said));
        f.consoleWindow().tabClick(1);
        f.game().actions->now = [] { return QDateTime(QDate(2026, 5, 1), QTime(20, 0)); };
        click(f.consoleWindow().pointButtons[8]);
        const QString expected = kept ? codepage::decode(stored) : MatchLog::csvName("猛龙", "飞鹰", QDate(2026, 5, 1));
        QCOMPARE(f.game().log.state().file, expected);
        // Kept: the match goes on in the stored file, its columns as they were.
        const QStringList lines = logLines(f, expected);
        QCOMPARE(lines.size(), kept ? 3 : 2);
        QVERIFY2(lines.last().endsWith(kept ? ",+1,8,11,控制台" : ",+1,11,8,控制台"), qPrintable(lines.last()));
        QCOMPARE(QDir(f.path("data")).entryList(QDir::Files), QStringList{QFileInfo(expected).fileName()});
        // The notice goes with a click, as the other read notices do.
        if (!kept) {
            QTest::mouseClick(f.consoleWindow().statusNotice, Qt::LeftButton);
            QVERIFY(!f.game().saveStatus->text().contains(ignored));
        }
    }

    // The names the log gives itself are names it takes back after a restart, however long
    // the team names (a damaged match file holds up to a thousand characters each).
    void logNamesOfLongTeams() {
        const QString longName(1000, u'队');
        AppFixture f({"ballname1=" + longName, "ballname2=" + longName + "B"});
        f.consoleWindow().tabClick(1);
        click(f.consoleWindow().pointButtons[8]);
        const QString name = f.game().log.state().file;
        QVERIFY2(MatchLog::isLogName(name), qPrintable(name));
        QVERIFY(name.startsWith("data/" + QString(10, u'队')));
        QCOMPARE(logLines(f, name).size(), 2);
        QVERIFY(MatchLog(f.app->game().folder, nullptr).state().file == name);
    }

    void logCutByAKillGoesOnAfterARestart() {
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        MatchLog::Entry e;
        e.wallClock = QDateTime(QDate(2026, 5, 1), QTime(20, 0));
        const QString path = dir.filePath("data/AVSB(2026-5-1).csv");
        {
            MatchLog log(folder, nullptr);
            e.action = QStringLiteral("+2");
            log.add("A", "B", e);
            e.action = QStringLiteral("犯规");
            log.add("A", "B", e);
            log.endsSwitched();
            QVERIFY(log.flush().isEmpty());
        }
        // The kill came in the middle of a line, one longer than any buffer of a few kilobytes
        // (a long name cut by a crash does the same).
        for (const QByteArray &cut : {QByteArray("2026-05-01 20:00:00,[第一节],11:5"),
                                      "2026-05-01 20:00:00,[第一节],11:59,A," + QByteArray(9000, 'x')}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            file.write(cut);
            file.close();
            // Started again, with the sides switched meanwhile: the same file goes on, its
            // columns the same teams.
            MatchLog log(folder, nullptr);
            QCOMPARE(log.state().file, QStringLiteral("data/AVSB(2026-5-1).csv"));
            QVERIFY(log.state().swapped);
            e.action = QStringLiteral("暂停");
            e.totalA = 3;
            e.totalB = 5;
            log.add("B", "A", e);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll().mid(3)).split("\r\n");
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[0], MatchLog::header());
        QVERIFY(lines[1].endsWith(",+2,0,0,控制台"));
        QVERIFY(lines[2].endsWith(",犯规,0,0,控制台"));
        QVERIFY(lines[3].endsWith(",暂停,5,3,控制台"));
        QVERIFY(lines[4].endsWith(",暂停,5,3,控制台"));
        QCOMPARE(lines[5], QString());
    }

    // The box score of a scripted game: the period scores from the log's period ends, each
    // player's line, and a chart whose points are the log's leads over game time.
    void boxScoreOfAScriptedGame() {
        Match m;
        m.actions().now = [] { return QDateTime(QDate(2026, 5, 1), QTime(20, 0)); };
        editMatch(m.game(), [](::Match &x) { x.periodLength = 60; });
        m.game().model.setGameClock(60);
        click(m.c().startButton);
        m.time.advance(20000);
        click(m.c().pointButtons[1]); // 猛龙 +2 to 张三 at 0:40 left
        m.pick(0, 0);
        m.time.advance(40000 + 6000); // the first period ends; the second is set up
        QCOMPARE(m.match().period, qint16(2));
        click(m.c().startButton);
        m.time.advance(30000);
        click(m.c().pointButtons[5]); // 飞鹰 +3 to 赵六
        m.pick(1, 0);
        m.game().finishSaves();
        const QString name = m.game().log.state().file;
        const QList<boxscore::LogLine> log = boxscore::parseLog(m.read(name));
        const QList<boxscore::PeriodScore> periods = boxscore::periodScores(log);
        QCOMPARE(periods.size(), 2);
        // The first period holds what stood at its end (the fixture's match starts at 10:8).
        QCOMPARE(periods[0].first, 12);
        QCOMPARE(periods[0].second, 8);
        QVERIFY(periods[0].finished && !periods[1].finished);
        QCOMPARE(periods[1].first, 0);
        QCOMPARE(periods[1].second, 3);
        const QList<boxscore::FlowPoint> points = boxscore::flow(log, {60, 300});
        QCOMPARE(points.size(), log.size());
        QCOMPARE(points.last().seconds, 60.0 + 30.0);
        QCOMPARE(points.last().lead, m.match().team(Side::A).total - m.match().team(Side::B).total);
        const QString page = m.game().boxScore(QDate(2026, 5, 1));
        QVERIFY(page.contains(QStringLiteral("<td>7</td><td>张三</td><td>6</td>")));
        QVERIFY(page.contains(QStringLiteral("<td>5</td><td>赵六</td><td>11</td>")));
        QVERIFY(page.contains(QStringLiteral("<polyline id=\"lead\"")));
        QVERIFY(!page.contains("<script") && !page.contains("src=") && !page.contains("href="));
        // Every corner of the chart (a step chart) is at a moment of the log or the tip-off, and
        // stands at one of the log's leads.
        const QStringList corners = page.section("points=\"", 1).section('"', 0, 0).split(' ');
        const double xScale = corners.last().section(',', 0, 0).toDouble() / points.last().seconds;
        QSet<QString> moments = {QStringLiteral("0.0")};
        QSet<int> leads = {0};
        for (const boxscore::FlowPoint &p : points) {
            moments << QString::number(p.seconds * xScale, 'f', 1);
            leads << p.lead;
        }
        QSet<QString> heights;
        for (const QString &corner : corners) {
            QVERIFY2(moments.contains(corner.section(',', 0, 0)), qPrintable(corner));
            heights << corner.section(',', 1);
        }
        QCOMPARE(heights.size(), leads.size());
        // Texts from the match are escaped.
        m.game().model.setTeamName(Side::A, "<b>A&B</b>");
        QVERIFY(m.game().boxScore(QDate(2026, 5, 1)).contains("&lt;b&gt;A&amp;B&lt;/b&gt;"));
    }

    // The switch of ends before the third period: each team keeps its total, its players, its
    // fouls and timeouts and its period scores on the box score.
    void boxScoreAfterTheSwitchBeforeTheThirdPeriod() {
        Match m;
        m.actions().now = [] { return QDateTime(QDate(2026, 5, 1), QTime(20, 0)); };
        m.intoTheThirdPeriod();
        QCOMPARE(m.match().team(Side::A).name, QStringLiteral("飞鹰"));
        click(m.c().pointButtons[5]); // 猛龙, now side B, +3 to 张三
        m.pick(1, 0);
        click(m.c().foulButtons[0]); // a foul of 赵六, now side A
        m.pick(0, 0);
        click(m.c().timeoutButtons[1]); // a timeout of 猛龙
        m.game().finishSaves();
        const QString page = m.game().boxScore(QDate(2026, 5, 1));
        QVERIFY(page.contains(QStringLiteral("<div class=\"score\">猛龙 13 : 8 飞鹰</div>")));
        QVERIFY2(page.contains(QStringLiteral("<tr><td>猛龙</td><td>10</td><td>3</td><td><b>13</b></td></tr>")),
                 qPrintable(page.section("<table id=\"periods\">", 1).section("</table>", 0, 0)));
        QVERIFY(page.contains(QStringLiteral("<th>[第二节]</th><th>[第三节]*</th>")));
        QVERIFY(page.contains(QStringLiteral("<tr><td>飞鹰</td><td>8</td><td>0</td><td><b>8</b></td></tr>")));
        const QString lions = page.section(QStringLiteral("<th colspan=\"4\">猛龙</th>"), 1).section("</table>", 0, 0);
        const QString eagles = page.section(QStringLiteral("<th colspan=\"4\">飞鹰</th>"), 1).section("</table>", 0, 0);
        QVERIFY2(lions.contains(QStringLiteral("<td>7</td><td>张三</td><td>7</td><td>1</td>")), qPrintable(lions));
        QVERIFY(lions.contains(QStringLiteral("<td colspan=\"2\">0 / 1</td>")));
        QVERIFY(!lions.contains(QStringLiteral("赵六")));
        QVERIFY2(eagles.contains(QStringLiteral("<td>5</td><td>赵六</td><td>8</td><td>3</td>")), qPrintable(eagles));
        QVERIFY(eagles.contains(QStringLiteral("<td colspan=\"2\">1 / 0</td>")));
        QVERIFY(!eagles.contains(QStringLiteral("张三")));
        QVERIFY(page.indexOf(lions) < page.indexOf(eagles));
    }

    // A game into two overtimes: the log, the box score (a column for each overtime, the chart's
    // points in the overtimes' zones), the report and the feed count them as overtimes.
    void gameIntoOvertime() {
        Match m;
        m.actions().now = [] { return QDateTime(QDate(2026, 5, 1), QTime(20, 0)); };
        editMatch(m.game(), [](::Match &x) {
            x.periodLength = 60;
            x.overtimeLength = 30;
        });
        m.game().periods->periodChosen(4);
        m.game().model.setGameClock(60);
        const auto state = [&] { return QJsonDocument::fromJson(m.game().live->stateJson()).object(); };
        QCOMPARE(state()["period"].toInt(), 4);
        QCOMPARE(state()["overtime"].toBool(), false);
        click(m.c().startButton);
        m.time.advance(20000);
        click(m.c().pointButtons[4]); // 飞鹰 +2: 10 all
        m.pick(1, 0);
        m.time.advance(40000 + 6000);
        QCOMPARE(m.c().clock->text(), QStringLiteral("30.0"));
        QCOMPARE(state()["period"].toInt(), 5);
        QCOMPARE(state()["overtime"].toBool(), true);
        QCOMPARE(state()["periodText"].toString(), QStringLiteral("[加时]"));
        click(m.c().startButton);
        m.time.advance(10000);
        click(m.c().pointButtons[0]); // 猛龙 +1 ten seconds into the overtime
        m.pick(0, 0);
        m.time.advance(20000 + 6000);
        click(m.c().startButton);
        m.time.advance(5000);
        click(m.c().pointButtons[5]); // 飞鹰 +3
        m.pick(1, 1);
        QCOMPARE(state()["period"].toInt(), 6);
        QCOMPARE(state()["periodText"].toString(), QStringLiteral("[加时2]"));
        m.game().finishSaves();

        const QString name = m.game().log.state().file;
        QStringList actions;
        for (const QString &line : logLines(m, name).mid(1))
            actions << line.section(',', 1, 1) + " " + line.section(',', 7, 7) + " " + line.section(',', 8, 9);
        QCOMPARE(actions, (QStringList{"[第四节] [第四节]开始 10,8", "[第四节] +2 10,10", "[第四节] +2 10,10",
                                       "[第四节] [第四节]结束 10,10", "[加时] [加时]开始 10,10", "[加时] +1 11,10",
                                       "[加时] +1 11,10", "[加时] [加时]结束 11,10", "[加时2] [加时2]开始 11,10",
                                       "[加时2] +3 11,13", "[加时2] +3 11,13"}));

        const QString page = m.game().boxScore(QDate(2026, 5, 1));
        QVERIFY(page.contains(QStringLiteral("<th>[第四节]</th><th>[加时]</th><th>[加时2]*</th><th>总分</th>")));
        QVERIFY(page.contains(QStringLiteral("<tr><td>猛龙</td><td>10</td><td>1</td><td>0</td><td><b>11</b></td></tr>")));
        QVERIFY(page.contains(QStringLiteral("<tr><td>飞鹰</td><td>10</td><td>0</td><td>3</td><td><b>13</b></td></tr>")));
        // The chart's zones: four periods, then the overtimes at their length; the overtime's
        // point lies in its zone.
        QList<double> bounds;
        for (const QString &line : page.split('\n'))
            if (line.contains("stroke=\"#ccc\"")) bounds << line.section("x1=\"", 1).section('"', 0, 0).toDouble();
        QCOMPARE(bounds.size(), 7);
        QCOMPARE((bounds[5] - bounds[4]) * 2, bounds[1] - bounds[0]);
        QVERIFY(page.contains(QStringLiteral(">[加时]</text>")) && page.contains(QStringLiteral(">[加时2]</text>")));
        const QList<boxscore::FlowPoint> points = boxscore::flow(boxscore::parseLog(m.read(name)), {60, 30});
        QCOMPARE(points[5].seconds, 4 * 60 + 10.0);
        QCOMPARE(points[9].seconds, 4 * 60 + 30 + 5.0);
        const QString corners = page.section("<polyline id=\"lead\"", 1).section("points=\"", 1).section('"', 0, 0);
        int inFirstOvertime = 0;
        for (const QString &corner : corners.split(' ')) {
            const double x = corner.section(',', 0, 0).toDouble();
            if (x > bounds[4] && x < bounds[5]) ++inFirstOvertime;
        }
        QCOMPARE(inFirstOvertime, 2); // up to +1 there

        // The report: a row for each period after the last rule.
        m.game().reports->today = [] { return QDate(2026, 5, 1); };
        click(m.c().exportButton);
        const QStringList report = codepage::decodeLines(m.read(m.game().exitFlow.reportToOpen));
        const auto row = [](const QString &period, int a, int b) {
            QString text = " " + period;
            text += QString(26 - codepage::encode(text).size(), ' ') + QStringLiteral(" %1 ").arg(a);
            text += QString(57 - codepage::encode(text).size(), ' ') + QStringLiteral(" %1 ").arg(b);
            return text;
        };
        QCOMPARE(report.mid(22), (QStringList{row("[第四节]", 10, 10), row("[加时]", 1, 0), row("[加时2]*", 0, 3),
                                              QString(66, '-')}));
    }

    // A field with a comma or a quote is quoted, and the line keeps its eleven columns.
    void logQuotesFieldsWithCommas() {
        MatchLog::Entry e;
        e.team = QStringLiteral("Red, \"Bulls\"");
        e.player = QStringLiteral("O'Neal, Jr.");
        e.action = "+2";
        const QString line = MatchLog::csvLine(e);
        QVERIFY(line.contains(QStringLiteral(",\"Red, \"\"Bulls\"\"\",")));
        QVERIFY(line.contains(QStringLiteral(",\"O'Neal, Jr.\",")));
        // Read back as a spreadsheet does: outside quotes a comma ends a field.
        int fields = 1;
        bool quoted = false;
        for (QChar c : line) {
            if (c == u'"')
                quoted = !quoted;
            else if (c == u',' && !quoted)
                ++fields;
        }
        QCOMPARE(fields, 11);
    }
};

QTEST_MAIN(TestUndo)
#include "test_undo.moc"
