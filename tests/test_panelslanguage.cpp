// The console's panels, the position dialog, the questions and the status bar's notices in both
// languages: every caption whole in its box, and each told again when the language changes.
#include "support/appfixture.h"
#include "support/broker.h"

#include "columncommands.h"
#include "courtlink.h"
#include "courtspanel.h"
#include "courtswiring.h"
#include "livedata.h"
#include "matchfile.h"
#include "positiondialog.h"
#include "reportexport.h"
#include "savestatus.h"
#include "screens.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTableWidget>
#include <QTcpServer>
#include <QTest>

namespace {

constexpr int kWaitMs = 30000; // a court link retries after at most ten seconds

QStringList folders() { return translationFolders(ProgramFolder(QStringLiteral(BUILT_PROGRAM_DIR))); }

// The language for the widgets made from now on and, through their change events, for those
// already shown.
bool switchTo(const QString &language) {
    const bool done = installLanguage(language, folders());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // The layouts take the new captions' sizes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return done;
}

// Where a label's first line is drawn, in its parent's coordinates.
QRect inkOf(const QLabel *l) {
    const QString line = l->text().section(u'\n', 0, 0).trimmed();
    const QSize ink(l->fontMetrics().horizontalAdvance(line), l->contentsRect().height());
    return QStyle::alignedRect(l->layoutDirection(), l->alignment(), ink, l->contentsRect()).translated(l->pos());
}

// Each caption under `root` that does not fit its box: a label's text wider than its contents
// or drawn under a box beside it, a button's, a group's title or a table's column heading wider
// than its place, and what the parent cuts off at its right edge.
QStringList clippedCaptions(QWidget *root) {
    QStringList clipped;
    const auto check = [&](QWidget *w, const QString &text, int room) {
        if (w != root && w->parentWidget()) room -= qMax(0, w->geometry().right() - w->parentWidget()->rect().right());
        const QString line = text.section(u'\n', 0, 0).trimmed();
        const int width = w->fontMetrics().horizontalAdvance(line);
        if (!line.isEmpty() && width > room)
            clipped << QStringLiteral("%1 \"%2\" (%3 > %4)").arg(w->objectName(), line).arg(width).arg(room);
    };
    for (QLabel *l : root->findChildren<QLabel *>()) {
        if (!l->isVisibleTo(root) || l->wordWrap()) continue;
        check(l, l->text(), l->contentsRect().width());
        for (QObject *sibling : l->parentWidget()->children()) {
            auto *box = qobject_cast<QWidget *>(sibling);
            if (box && box != l && box->isVisibleTo(root) && (qobject_cast<QLineEdit *>(box) || qobject_cast<QComboBox *>(box)) &&
                box->geometry().intersects(inkOf(l)))
                clipped << QStringLiteral("\"%1\" under %2").arg(l->text(), box->objectName());
        }
    }
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(root) || qobject_cast<QHeaderView *>(b->parentWidget())) continue;
        const bool indicator = qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b);
        check(b, b->text(), b->width() - (indicator ? 18 : 2));
    }
    for (QGroupBox *g : root->findChildren<QGroupBox *>())
        if (g->isVisibleTo(root)) check(g, g->title(), g->width() - 16);
    for (QTableWidget *t : root->findChildren<QTableWidget *>()) {
        for (int c = 0; c < t->columnCount(); ++c)
            if (QTableWidgetItem *head = t->horizontalHeaderItem(c))
                check(t->horizontalHeader(), head->text(), t->horizontalHeader()->sectionSize(c) - 8);
    }
    return clipped;
}

QJsonObject state(AppFixture &f) { return QJsonDocument::fromJson(f.game().live->stateJson()).object(); }

} // namespace

class TestPanelsLanguage : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { installLanguage(QStringLiteral("zh"), {}); }

    // In either language the live panel (with its stations and courts sections) and the
    // position dialog show every caption whole.
    void panelsFit_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("Chinese") << "zh";
        QTest::newRow("English") << "en";
    }
    void panelsFit() {
        QFETCH(QString, language);
        QVERIFY(switchTo(language));
        AppFixture f;
        f.game().live->liveClick();
        LivePanel *panel = f.game().live->panel();
        QVERIFY(panel && panel->isVisible());
        QVERIFY(panel->findChild<CourtsPanel *>());
        QStringList clipped = clippedCaptions(panel);
        f.consoleWindow().tabClick(1);
        QTest::mouseClick(f.consoleWindow().columnButtons[1], Qt::LeftButton);
        PositionDialog *dialog = f.game().commands->positionDialog();
        QVERIFY(dialog && dialog->isVisible());
        for (int box = 0; box < 4; ++box) QVERIFY(!dialog->pixels[box]->text().isEmpty());
        clipped << clippedCaptions(dialog);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
        // The screens' list shows each screen's name whole.
        const int room = dialog->screenList->width() - 30;
        for (int i = 0; i < dialog->screenList->count(); ++i)
            QVERIFY2(dialog->screenList->fontMetrics().horizontalAdvance(dialog->screenList->itemText(i)) <= room,
                     qPrintable(dialog->screenList->itemText(i)));
    }

    // The panels already open take the new language at once, and the design's texts come back;
    // the period's name on the pages follows it too.
    void panelsRecaptionAtRunTime_data() {
        QTest::addColumn<QStringList>("languages"); // switched to in turn, the last one checked
        QTest::addColumn<QStringList>("texts");
        const QStringList chinese = {"直播数据", "直播数据运行中", "叠加层：", "复制", "启用直播数据",
                                     "工作台设备", "名称", "撤销", "台一", "赛场网络", "服务器：", "赛场网络：未设置",
                                     "测试效果", "保存", "原始像素 1:1", "%1 像素", "屏幕1 ", "[第一节]"};
        QTest::newRow("to English") << QStringList{"en"}
                                    << QStringList{"Live feed", "Live feed running", "Overlay:", "Copy",
                                                   "Live feed on", "Table devices", "Name", "Revoke", "台一", "Courts network",
                                                   "Broker:", "Courts network: not set up", "Try", "Save",
                                                   "Own pixels 1:1", "%1 px", "Screen 1 ", "Period 1"};
        QTest::newRow("back to Chinese") << QStringList{"en", "zh"} << chinese;
    }
    void panelsRecaptionAtRunTime() {
        QFETCH(QStringList, languages);
        QFETCH(QStringList, texts);
        AppFixture f;
        f.game().live->liveClick();
        LivePanel *panel = f.game().live->panel();
        auto *courts = panel->findChild<CourtsPanel *>();
        f.consoleWindow().tabClick(1);
        QTest::mouseClick(f.consoleWindow().columnButtons[1], Qt::LeftButton);
        PositionDialog *dialog = f.game().commands->positionDialog();
        QVERIFY(dialog);
        // A paired station: its name stays as it is, its button is told anew.
        StationRegistry &stations = f.game().live->stations();
        QCOMPARE(stations.pair(QStringLiteral("127.0.0.1"), stations.newCode(), QStringLiteral("台一")).result,
                 StationRegistry::Pairing::Paired);
        for (const QString &language : languages) QVERIFY(switchTo(language));
        const QString pixels = texts[15].arg(qRound(dialog->placeBoxes[2]->text().toDouble() / 15));
        const QStringList shown = {panel->windowTitle(),
                                   panel->status->text(),
                                   panel->addressCaptions[0]->text(),
                                   panel->copy[0]->text(),
                                   panel->enabled->text(),
                                   panel->stationsBox->title(),
                                   panel->stationList->horizontalHeaderItem(0)->text(),
                                   qobject_cast<QPushButton *>(panel->stationList->cellWidget(0, 3))->text(),
                                   panel->stationList->item(0, 0)->text(),
                                   courts->title(),
                                   courts->rowCaptions[0]->text(),
                                   courts->status->text(),
                                   dialog->tryOutButton->text(),
                                   dialog->saveButton->text(),
                                   dialog->scaleOne->text(),
                                   dialog->pixels[2]->text(),
                                   dialog->screenList->itemText(0).left(texts[16].size()),
                                   state(f)["periodText"].toString()};
        QStringList expected = texts;
        expected[15] = pixels;
        QCOMPARE(shown, expected);
        QVERIFY2(clippedCaptions(panel).isEmpty(), qPrintable(clippedCaptions(panel).join("; ")));
        QVERIFY2(clippedCaptions(dialog).isEmpty(), qPrintable(clippedCaptions(dialog).join("; ")));
    }

    // The questions of the yes/no panel are asked in the language in use, and one on show is
    // asked again in a new language, with its third choice.
    void questionsFollowTheLanguage_data() {
        QTest::addColumn<int>("command"); // 0 the exit, 1 the match reset, 2 the report
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("extra"); // the third button in English
        QTest::newRow("exit") << 0 << "是否真的要退出？" << "Exit Hooptally?" << "";
        QTest::newRow("match reset") << 1 << "是否清空所有数据？" << "Clear all the game's data?" << "";
        QTest::newRow("report") << 2 << "是否要打开文件呢？\n" << "Open the report?\n" << "Open box score";
    }
    void questionsFollowTheLanguage() {
        QFETCH(int, command);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        QFETCH(QString, extra);
        AppFixture f;
        ConsoleWindow &c = f.consoleWindow();
        c.tabClick(1);
        f.game().reports->today = [] { return QDate(2025, 3, 7); };
        f.game().reports->open = [](const QString &) {};
        PushButton *button = command == 0 ? c.columnButtons[3] : command == 1 ? c.columnButtons[2] : c.exportButton;
        const auto ask = [&] {
            f.game().exits->dismiss();
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(c.question->isVisible());
        };
        ask();
        QVERIFY2(c.question->questionText->text().startsWith(chinese), qPrintable(c.question->questionText->text()));
        QCOMPARE(c.question->yesButton->text(), QStringLiteral("确定"));
        QCOMPARE(c.question->noButton->text(), QStringLiteral("取消"));
        QVERIFY(switchTo("en"));
        QVERIFY2(c.question->questionText->text().startsWith(english), qPrintable(c.question->questionText->text()));
        // The answers too, on the panel already shown.
        QCOMPARE(c.question->yesButton->text(), QStringLiteral("OK"));
        QCOMPARE(c.question->noButton->text(), QStringLiteral("Cancel"));
        QCOMPARE(c.question->extra->isVisible(), !extra.isEmpty());
        if (!extra.isEmpty()) QCOMPARE(c.question->extra->text(), extra);
        if (command == 2) {
            // The file and its folder stay as they are.
            QVERIFY(c.question->question().contains(QStringLiteral("(2025-3-7).txt\nFolder: ") +
                                                    QDir::toNativeSeparators(f.path("data"))));
        }
        // Asked anew in English, the same.
        ask();
        QVERIFY(c.question->questionText->text().startsWith(english));
        const QStringList clipped = clippedCaptions(c.question);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
        // The question a click answers is the one asked, whatever its language.
        QTest::mouseClick(c.question->yesButton, Qt::LeftButton);
        QCOMPARE(f.quits, command == 0 ? 1 : 0);
    }

    // A question put into the panel by another part since is not replaced by a switch.
    void anotherQuestionStays() {
        AppFixture f;
        ConsoleWindow &c = f.consoleWindow();
        c.tabClick(1);
        QTest::mouseClick(c.columnButtons[3], Qt::LeftButton);
        c.question->setQuestion(QStringLiteral("另一个问题？"));
        QVERIFY(switchTo("en"));
        QCOMPARE(c.question->question(), QStringLiteral("另一个问题？"));
    }

    // The status bar's notices are kept as what happened and told in the language in use,
    // again when it changes.
    void noticesFollowTheLanguage_data() {
        QTest::addColumn<int>("what"); // 0 a failed write, 1 an unread end, 2 the board away, 3 a taken port
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        QTest::newRow("failed write") << 0 << "比赛数据无法保存：system.db：磁盘已满"
                                      << "Game data cannot be saved: system.db: 磁盘已满";
        QTest::newRow("match file read early end")
            << 1 << "比赛数据文件未能读到末尾，原文件已保存为 config/x.db；比赛数据文件中有过长的内容，已截断为 {max} 个字符"
            << "Match file not read to its end; kept as config/x.db; "
               "Overlong match file texts cut to {max} characters";
        QTest::newRow("board away") << 2 << "显示屏位置不在当前屏幕上，已临时显示在屏幕1"
                                    << "Board place not on any screen; shown on screen 1 for now";
        QTest::newRow("live feed port taken") << 3 << "直播数据未启动：端口 {port} 已被占用" << "Live feed not running: port {port} is taken";
    }
    void noticesFollowTheLanguage() {
        QFETCH(int, what);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        QTcpServer squatter;
        QVERIFY(squatter.listen(QHostAddress::LocalHost, 0));
        const QString port = QString::number(squatter.serverPort());
        AppFixture f({}, {"left=48000", "top=0", "width=8640", "height=4320"}, what == 2, [&](const QString &root) {
            QDir(root).mkpath("config");
            QFile live(root + "/config/live.db");
            if (live.open(QIODevice::WriteOnly)) live.write(("port=" + (what == 3 ? port : QStringLiteral("0"))).toLatin1());
        });
        SaveStatus &status = *f.game().saveStatus;
        const auto filled = [&](QString text) {
            return text.replace("{port}", port).replace("{max}", QString::number(matchfile::kMaxTextLength));
        };
        if (what == 0) status.saved(SaveStatus::File::Settings, QStringLiteral("磁盘已满"));
        if (what == 1) {
            status.matchReadEarlyEnd(QStringLiteral("config/x.db"));
            status.matchHeldOverlongText();
        }
        QCOMPARE(status.text(), filled(chinese));
        QVERIFY(switchTo("en"));
        QCOMPARE(status.text(), filled(english));
        // Where the design's notice fits the status bar, the English one does too.
        QLabel *notice = f.consoleWindow().statusNotice;
        const int room = notice->contentsRect().width();
        if (notice->fontMetrics().horizontalAdvance(filled(chinese)) <= room)
            QVERIFY2(notice->fontMetrics().horizontalAdvance(notice->text()) <= room, qPrintable(notice->text()));
        if (what == 3) {
            f.game().live->liveClick();
            QVERIFY2(f.game().live->panel()->status->text().startsWith("The live feed is not running: port " + port),
                     qPrintable(f.game().live->panel()->status->text()));
        }
        QVERIFY(switchTo("zh"));
        QCOMPARE(status.text(), filled(chinese));
    }

    // The status bar's notice on its own is told again in a new language.
    void noticeAloneFollowsTheLanguage() {
        QLabel notice;
        SaveStatus status(&notice, nullptr);
        status.saved(SaveStatus::File::LiveSettings, QStringLiteral("只读"));
        QCOMPARE(notice.text(), QStringLiteral("比赛数据无法保存：live.db：只读"));
        QVERIFY(switchTo("en"));
        QCOMPARE(notice.text(), QStringLiteral("Game data cannot be saved: live.db: 只读"));
        status.logNameIgnored();
        status.saved(SaveStatus::File::LiveSettings, QString());
        QCOMPARE(notice.text(), QStringLiteral("log.db names an unusable log file; a new one is started"));
        QVERIFY(switchTo("zh"));
        QCOMPARE(notice.text(), QStringLiteral("log.db 中的比赛记录文件名无法使用，比赛记录另起新文件"));
    }

    // The courts section's status line follows the link (not set up, connected, events waiting
    // while the broker is away) in either language, and a switch tells the current one anew.
    void courtsStatusLine_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Chinese") << "zh"
                                 << QStringList{"赛场网络：已连接", "赛场网络：未连接，1 条待发",
                                                "赛场网络：未连接，2 条待发"};
        QTest::newRow("English") << "en"
                                 << QStringList{"Courts network: connected",
                                                "Courts network: not connected, 1 event waiting",
                                                "Courts network: not connected, 2 events waiting"};
    }
    void courtsStatusLine() {
        QFETCH(QString, language);
        QFETCH(QStringList, lines);
        if (Broker::executable().isEmpty()) QSKIP("mosquitto is not installed");
        Broker broker;
        QVERIFY(broker.start());
        AppFixture f({}, {}, false, [&](const QString &root) {
            QDir(root).mkpath("config");
            QFile courts(root + "/config/courts.db");
            if (courts.open(QIODevice::WriteOnly))
                courts.write(codepage::encodeLines({"broker=" + broker.address(), "event=cup", "court=c1"}));
        });
        f.consoleWindow().tabClick(1);
        f.game().live->liveClick();
        auto *panel = f.game().live->panel()->findChild<CourtsPanel *>();
        QVERIFY(panel);
        QTRY_VERIFY_WITH_TIMEOUT(f.game().courts->link().connected(), kWaitMs);
        // Told in the chosen language as the state changes, and again as the language changes.
        const QString other = language == "en" ? "zh" : "en";
        QVERIFY(switchTo(other));
        QVERIFY(switchTo(language));
        QCOMPARE(panel->status->text(), lines[0]);
        broker.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!f.game().courts->link().connected(), kWaitMs);
        QTest::mouseClick(f.consoleWindow().pointButtons[8], Qt::LeftButton);
        QCOMPARE(panel->status->text(), lines[1]);
        QVERIFY(switchTo(other));
        QVERIFY(panel->status->text() != lines[1]);
        QTest::mouseClick(f.consoleWindow().pointButtons[8], Qt::LeftButton);
        QVERIFY(switchTo(language));
        QCOMPARE(panel->status->text(), lines[2]);
        const QStringList clipped = clippedCaptions(f.game().live->panel());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
    }
};

QTEST_MAIN(TestPanelsLanguage)
#include "test_panelslanguage.moc"
