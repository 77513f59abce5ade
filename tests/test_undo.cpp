// Undo and redo of the operator's actions, and the match log.
#include "support/appfixture.h"

#include "console/columncommands.h"
#include "console/shortcuts.h"
#include "console/typingflag.h"
#include "core/matchfile.h"
#include "core/matchlog.h"
#include "display/vb.h"
#include "core/operatoractions.h"
#include "scoring/rosteredits.h"
#include "scoring/rosterwindow.h"
#include "scoring/scoringwidgets.h"
#include "timing/gameclock.h"
#include "timing/periods.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTest>

namespace {

QStringList rosterMatch() {
    return {"ballname1=猛龙",  "ballname2=飞鹰",  "numa1=10",    "numb1=8",   "allfan1=1",
            "A=7|张三|1|4",    "A=11|李四|0|6",   "A=4|王五|4|0", "B=5|赵六|2|8", "B=12|钱七|0|0"};
}

void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

// Everything the operator and the audience see of the match, and the record behind it.
QStringList view(AppFixture &f) {
    ConsoleWindow &c = f.fr1();
    ScoreboardWindow &b = f.board();
    const MatchState &s = f.game().state;
    QStringList out;
    QStringList record = matchfile::lines(s, f.game().console.sun);
    record.removeAt(2); // all but the clock
    out << record;
    out << QString::number(f.game().console.adda) + "/" + QString::number(f.game().console.addb);
    for (QLabel *l : {c.denumlab[0], c.denumlab[1], c.flab1[0], c.flab1[1], c.plab[0], c.plab[1], c.labaa[0], c.labaa[1]})
        out << l->text();
    for (QLineEdit *e : {c.txtdata[0], c.txtdata[1], c.t1[0], c.t1[1], c.t1[4], c.t1[5]})
        out << e->text();
    out << c.numlab->currentText() << QString::number(vb::backColor(c.leftlab)) << QString::number(vb::backColor(c.rightlab));
    for (AutoLabel *l : {b.datalab[0], b.datalab[1], b.lab[2], b.lab[3], b.lab[4], b.lab[5], b.lab[6],
                         b.ballnamelab[0], b.ballnamelab[1], b.dlabname[0], b.dlabname[1], b.dlabname[2]})
        out << l->text();
    out << QString::number(!b.vslab[1]->isHidden()) + QString::number(!b.vslab[2]->isHidden());
    // What a row shows: a hidden label shows nothing, whatever text it keeps.
    const auto shown = [](QLabel *l) { return l->isHidden() ? QStringLiteral("-") : l->text(); };
    for (int r = 0; r < 12; ++r) {
        QString row;
        for (QLabel *l : {b.alab[r], b.na[r], b.nlaba[r], b.blab[r], b.nb[r], b.nlabb[r]})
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
        Match() : AppFixture(rosterMatch()) { fr1().tabClick(1); }
        ConsoleWindow &c() { return fr1(); }
        OperatorActions &actions() { return *game().actions; }
        void pick(int side, int slot) { click(c().picker(side)->options[slot]); }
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
            click(c.addcomd1[1]);
        if (kind == 3)
            click(c.a2[1]);
        if (kind == 6)
            click(c.puascommd[0]);
        if (kind == 10) {
            click(c.save);
            c.t1[2]->setText("张裁判");
            c.settxt[0]->setText("10");
            c.Co1->setCurrentIndex(1);
        }
        if (kind == 12)
            m.game().commands->comd2Click(2);
        const QStringList before = view(m);
        const int steps = m.actions().stack().count();
        switch (kind) {
        case 0: click(c.addcomd1[2]); break;
        case 1: m.pick(0, 1); break;
        case 2: click(c.addcomd1[7]); break;
        case 3: m.pick(1, 0); break;
        case 4: click(c.set00[3]); break;
        case 5: click(c.puascommd[1]); break;
        case 6: click(c.set00[4]); break;
        case 7: click(c.ballxaohuncommd); break;
        case 8: click(c.leftlab); break;
        case 9: {
            click(c.setballcommda[0]);
            RosterWindow *w = m.game().rosterEdits->window();
            click(w->Ch1[0]);
            w->T1->setText("雄狮");
            click(w->asavecommd);
            break;
        }
        case 10: click(c.save); break;
        case 11:
            c.numlab->setCurrentIndex(2);
            emit c.numlab->activated(2);
            break;
        case 12: click(c.Fer6->onok); break;
        }
        QCOMPARE(m.actions().stack().count(), steps + 1);
        const QStringList after = view(m);
        QVERIFY(after != before);
        QVERIFY(c.undocommd->isEnabled());
        click(c.undocommd);
        QCOMPARE(view(m), before);
        QVERIFY(c.redocommd->isEnabled());
        click(c.redocommd);
        QCOMPARE(view(m), after);
        QVERIFY(!c.redocommd->isEnabled());
    }

    void pointsWithAPickAreTwoSteps() {
        Match m;
        const QStringList start = view(m);
        click(m.c().addcomd1[1]);
        const QStringList pressed = view(m);
        m.pick(0, 2);
        QCOMPARE(m.game().state.scorea[2], qint16(2));
        QCOMPARE(m.game().state.numa1, qint16(12));
        m.actions().undo();
        QCOMPARE(m.game().state.scorea[2], qint16(0));
        QCOMPARE(m.game().state.numa1, qint16(12));
        QCOMPARE(view(m), pressed);
        // The status bar says for three seconds what was taken back.
        QCOMPARE(m.c().St1Message->text(), QStringLiteral("撤销：猛龙 04 王五 +2"));
        QVERIFY(!m.c().St1Message->isHidden());
        m.time.advance(3000);
        QVERIFY(m.c().St1Message->isHidden());
        m.actions().undo();
        QCOMPARE(view(m), start);
        QCOMPARE(m.c().St1Message->text(), QStringLiteral("撤销：猛龙 +2"));
        QVERIFY(!m.c().undocommd->isEnabled());
    }

    void undoClosesAnOpenPicker() {
        Match m;
        click(m.c().addcomd1[3]);
        click(m.c().addcomd1[1]);
        QVERIFY(m.c().picker(0)->isVisible() && m.c().picker(1)->isVisible());
        m.actions().undo();
        QVERIFY(m.c().picker(0)->isHidden() && m.c().picker(1)->isHidden());
        QCOMPARE(m.c().in14[0]->y(), vb::px(90));
    }

    void matchResetUndone() {
        // With the clock standing: time and period come back.
        {
            Match m;
            m.game().periods->selectNumlab(Periods::periodText(3));
            m.game().clock->setAlltime(200);
            m.game().clock->btime();
            m.game().commands->comd2Click(2);
            click(m.c().Fer6->onok);
            QCOMPARE(m.c().timelab->text(), QStringLiteral("12:00"));
            QCOMPARE(m.game().state.numa1, qint16(0));
            m.actions().undo();
            QCOMPARE(m.game().state.numa1, qint16(10));
            QCOMPARE(m.game().state.scoreb[0], qint16(8));
            QCOMPARE(m.c().timelab->text(), QStringLiteral("03:20"));
            QCOMPARE(m.game().console.sun, qint16(3));
            QCOMPARE(m.board().lab[6]->text(), QStringLiteral("[第三节]"));
        }
        // With the clock running: the clock is not touched.
        {
            Match m;
            m.game().periods->selectNumlab(Periods::periodText(2));
            m.game().clock->okClick();
            m.time.advance(2000);
            m.game().commands->comd2Click(2);
            click(m.c().Fer6->onok);
            m.time.advance(1000);
            m.actions().undo();
            QCOMPARE(m.game().state.numa1, qint16(10));
            QCOMPARE(m.c().timelab->text(), QStringLiteral("11:59"));
            QVERIFY(m.game().clock->running());
            QCOMPARE(m.game().console.sun, qint16(1));
            m.time.advance(1000);
            QCOMPARE(m.c().timelab->text(), QStringLiteral("11:58"));
        }
    }

    void twoHundredStepsAreKeptAndANewActionDropsTheRedo() {
        Match m;
        for (int i = 0; i < 201; ++i)
            click(m.c().addcomd1[8]);
        QCOMPARE(m.game().state.numa1, qint16(211));
        while (m.actions().stack().canUndo())
            m.actions().undo();
        QCOMPARE(m.game().state.numa1, qint16(11)); // the oldest step is gone
        m.actions().redo();
        m.actions().redo();
        QCOMPARE(m.game().state.numa1, qint16(13));
        click(m.c().set00[0]);
        QVERIFY(!m.actions().stack().canRedo());
        QVERIFY(!m.c().redocommd->isEnabled());
        m.actions().undo();
        QCOMPARE(m.game().state.allfan1, qint16(1));
        QCOMPARE(m.game().state.numa1, qint16(13));
    }

    void keysAndTypedNames() {
        Match m;
        ConsoleWindow &c = m.c();
        click(c.addcomd1[9]);
        QKeyEvent undo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(m.game().shortcuts->keyDown(&undo));
        QCOMPARE(m.game().state.numb1, qint16(8));
        QKeyEvent redo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(m.game().shortcuts->keyDown(&redo));
        QCOMPARE(m.game().state.numb1, qint16(9));
        QKeyEvent redoY(QEvent::KeyPress, Qt::Key_Y, Qt::ControlModifier);
        m.actions().undo();
        QVERIFY(m.game().shortcuts->keyDown(&redoY));
        QCOMPARE(m.game().state.numb1, qint16(9));
        // In a set-up box Ctrl+Z is the box's own: the match is not touched.
        m.game().typing->set();
        QVERIFY(!m.game().shortcuts->keyDown(&undo));
        QCOMPARE(m.game().state.numb1, qint16(9));
        // A name typed after a step is not taken back with it.
        m.game().typing->clear();
        click(c.addcomd1[8]);
        c.t1[4]->setText("雄狮");
        m.actions().undo();
        QCOMPARE(m.game().state.numa1, qint16(10));
        QCOMPARE(m.game().state.ballname1, QStringLiteral("雄狮"));
        QCOMPARE(m.board().ballnamelab[0]->text(), QStringLiteral("雄狮"));
    }

    void logOfAShortGame() {
        Match m;
        int second = 0;
        m.actions().now = [&second] { return QDateTime(QDate(2026, 5, 1), QTime(19, 30, second++)); };
        click(m.c().addcomd1[2]);
        m.pick(0, 0);
        click(m.c().a2[1]);
        m.pick(1, 1);
        click(m.c().OK);
        m.time.advance(1000);
        click(m.c().puascommd[1]);
        click(m.c().ballxaohuncommd);
        click(m.c().undocommd);
        click(m.c().redocommd);
        click(m.c().addcomd1[7]); // side A is 飞鹰 now
        // The game's day is today; the wall clock in the lines is the test's.
        const QString name = MatchLog(ProgramFolder(m.dir.path()))
                                 .fileFor("飞鹰", "猛龙", QDateTime(QDate(2026, 5, 1), QTime()).date());
        QCOMPARE(name, QStringLiteral("data/猛龙VS飞鹰(2026-5-1).csv"));
        const QByteArray bytes = m.read(name);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList expected = {
            "时间,节,比赛时间,方,球队,号码,姓名,动作,A方总分,B方总分",
            "2026-05-01 19:30:00,[第一节],12:00,A,猛龙,,,+3,13,8",
            "2026-05-01 19:30:01,[第一节],12:00,A,猛龙,7,张三,+3,13,8",
            "2026-05-01 19:30:02,[第一节],12:00,B,飞鹰,12,钱七,犯规,13,8",
            "2026-05-01 19:30:03,[第一节],12:00,,,,,[第一节]开始,13,8",
            "2026-05-01 19:30:04,[第一节],11:59,B,飞鹰,,,暂停,13,8",
            "2026-05-01 19:30:05,[第一节],11:59,,,,,交换场地,8,13",
            "2026-05-01 19:30:06,[第一节],11:59,,,,,撤销 交换场地,13,8",
            "2026-05-01 19:30:07,[第一节],11:59,,,,,恢复 交换场地,8,13",
            "2026-05-01 19:30:08,[第一节],11:59,A,飞鹰,,,-1,7,13",
        };
        QCOMPARE(QString::fromUtf8(bytes.mid(3)).split("\r\n", Qt::SkipEmptyParts), expected);
    }

    void logCutByAKillGoesOnAfterARestart() {
        QTemporaryDir dir;
        MatchLog log{ProgramFolder(dir.path())};
        MatchLog::Entry e;
        e.wallClock = QDateTime(QDate(2026, 5, 1), QTime(20, 0));
        e.action = QStringLiteral("+2");
        QVERIFY(log.append("A", "B", e).isEmpty());
        e.action = QStringLiteral("犯规");
        QVERIFY(log.append("A", "B", e).isEmpty());
        const QString path = dir.filePath("data/AVSB(2026-5-1).csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("2026-05-01 20:00:00,[第一节],11:5"); // the kill came here
        file.close();
        // Started again, with the sides switched meanwhile: the same file goes on.
        e.action = QStringLiteral("暂停");
        QVERIFY(log.append("B", "A", e).isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll().mid(3)).split("\r\n");
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], MatchLog::header());
        QVERIFY(lines[1].endsWith(",+2,0,0"));
        QVERIFY(lines[2].endsWith(",犯规,0,0"));
        QVERIFY(lines[3].endsWith(",暂停,0,0"));
        QCOMPARE(lines[4], QString());
        // A field with a comma or a quote is quoted.
        e.team = QStringLiteral("Red, \"Bulls\"");
        QVERIFY(MatchLog::csvLine(e).contains(QStringLiteral("\"Red, \"\"Bulls\"\"\"")));
    }
};

QTEST_MAIN(TestUndo)
#include "test_undo.moc"
