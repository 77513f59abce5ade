// Start-up, autosave, display settings and the exit, on a temporary program folder.
#include "support/appfixture.h"
#include "support/buildversion.h"

#include "savestatus.h"
#include "displaysettings.h"
#include "periodtext.h"
#include "programfolder.h"
#include "vb.h"
#include "gameclock.h"
#include "support/matchedit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>

#include <QDate>
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QScopeGuard>
#include <QComboBox>
#include <QDialog>
#include <QProcess>
#include <QTabBar>
#include <QTest>
#include "keychart.h"
#include "scoringwidgets.h"
#include "rosterwindow.h"
#include "timesetdialog.h"

namespace {

QStringList savedMatch() {
    return {"allname=Final", "delalltime=600", "alltime=437", "ballname1=  Red  ",
            "ballname2=Blue", "ballxao1=Coach R", "ballxao2=", "ballzai1=Ref", "ballzai2=Ump",
            "allfan1=2", "allfan2=1", "puasea=1", "puaseb=0", "numa1=40", "numb1=38", "sun=3",
            "A=4|Ann|1|10", "B=5|Bea|0|2", "A=6|Cat|2|0"};
}

// The display settings' last three lines: where the console is.
QStringList consoleLines(AppFixture &f) {
    const QPoint at = f.consoleWindow().pos();
    return {QStringLiteral("consoleleft=%1").arg(at.x() * 15), QStringLiteral("consoletop=%1").arg(at.y() * 15),
            QStringLiteral("consolescreen=") + QGuiApplication::screenAt(f.consoleWindow().frameGeometry().center())->name()};
}

// What the display settings hold after the scale: the console's place, the overtime's length.
QStringList linesAfterTheScale(AppFixture &f) {
    return consoleLines(f) << QStringLiteral("delovertime=300");
}

const QString kBuiltTranslations = QStringLiteral(BUILT_PROGRAM_DIR "/translations");

// A program folder with the built translations where the build puts them.
void withTranslations(const QString &root) {
    QDir(root).mkpath(QStringLiteral("translations"));
    QFile::copy(kBuiltTranslations + QStringLiteral("/hooptally_en.qm"), root + QStringLiteral("/translations/hooptally_en.qm"));
}

// Chooses a language on the set-up tab as the operator does: the list's keys move to it.
void chooseOnSetupTab(ConsoleWindow &c, const QString &code) {
    c.tabClick(0);
    const int at = c.languageList->findData(code);
    QVERIFY2(at >= 0, qPrintable(code));
    while (c.languageList->currentIndex() != at)
        QTest::keyClick(c.languageList, c.languageList->currentIndex() < at ? Qt::Key_Down : Qt::Key_Up);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// Every text of the window's labels, buttons and check boxes that does not fit its box.
QStringList clippedCaptions(QWidget *window) {
    QStringList clipped;
    const auto check = [&](QWidget *w, const QString &text, int room) {
        // What the parent cuts off at its right edge is not room either.
        room -= qMax(0, w->geometry().right() - w->parentWidget()->rect().right());
        const QString line = text.section(u'\n', 0, 0);
        if (!line.isEmpty() && w->fontMetrics().horizontalAdvance(line.trimmed()) > room)
            clipped << QStringLiteral("%1 \"%2\" (%3 > %4)").arg(w->objectName(), line)
                           .arg(w->fontMetrics().horizontalAdvance(line.trimmed())).arg(room);
    };
    for (QLabel *l : window->findChildren<QLabel *>())
        if (!l->wordWrap()) check(l, l->text(), l->contentsRect().width());
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        const int box = qobject_cast<QCheckBox *>(b) ? 18 : 2;
        check(b, b->text(), b->width() - box);
    }
    return clipped;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // The language asked for on the command line wins; without one the system's first
    // preferred language that is Chinese or has a translation decides, else the design's texts.
    void languageChoice_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("English asked on a Chinese system") << "en" << QStringList{"zh-CN"} << "en";
        QTest::newRow("Chinese asked on an English system") << "zh" << QStringList{"en-US"} << "zh";
        QTest::newRow("a region and another spelling") << "EN_gb" << QStringList{"zh-CN"} << "en";
        QTest::newRow("no translation for what is asked") << "fr" << QStringList{"en-US"} << "";
        QTest::newRow("an English system") << "" << QStringList{"en-US", "en"} << "en";
        QTest::newRow("a Chinese system") << "" << QStringList{"zh-Hant-TW", "en-US"} << "zh";
        QTest::newRow("the first preferred with a translation")
            << "" << QStringList{"fr-FR", "en-GB", "zh-CN"} << "en";
        QTest::newRow("none with a translation") << "" << QStringList{"fr-FR", "de"} << "zh";
        QTest::newRow("no preference") << "" << QStringList{} << "zh";
    }
    void languageChoice() {
        QFETCH(QString, asked);
        QFETCH(QStringList, system);
        QFETCH(QString, chosen);
        QCOMPARE(chooseLanguage(asked, system, {QStringLiteral(BUILT_PROGRAM_DIR "/translations")}), chosen);
    }

    // The program folder's English translation is in place before the windows are built, so
    // the console opens with English captions; the design's texts come back with "zh".
    void englishTranslationLoads() {
        const QStringList folders = translationFolders(ProgramFolder(QStringLiteral(BUILT_PROGRAM_DIR)));
        QVERIFY(installLanguage(chooseLanguage("en", {}, folders), folders));
        const auto restore = qScopeGuard([] { installLanguage("zh", {}); });
        {
            AppFixture f;
            QCOMPARE(f.consoleWindow().tabs->tabText(0), QStringLiteral("Setup"));
            QCOMPARE(f.consoleWindow().tabs->tabText(1), QStringLiteral("Game"));
            // The about panel's version is filled into the translated line.
            QStringList versions;
            for (const QLabel *line : f.consoleWindow().aboutPanel->findChildren<QLabel *>())
                if (line->text().startsWith(QStringLiteral("Version: V"))) versions << line->text().mid(10);
            QCOMPARE(versions.size(), 1);
            const QString fault = versionFault(versions.first());
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        QVERIFY(installLanguage("zh", folders));
        AppFixture f;
        QCOMPARE(f.consoleWindow().tabs->tabText(0), QStringLiteral("设置"));
    }

    // In either language each caption of the console fits the width of its label, button or
    // check box on every tab, in each state of the captions that follow the game, and so do
    // the captions of the roster window (for a roster and for a substitution), of the
    // game-time dialog and of the position dialog.
    void consoleCaptionsFit_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("Chinese") << "zh";
        QTest::newRow("English") << "en";
    }
    void consoleCaptionsFit() {
        QFETCH(QString, language);
        const QStringList folders = translationFolders(ProgramFolder(QStringLiteral(BUILT_PROGRAM_DIR)));
        QVERIFY(installLanguage(language, folders));
        const auto restore = qScopeGuard([] { installLanguage("zh", {}); });
        AppFixture f(savedMatch());
        ConsoleWindow &c = f.consoleWindow();
        QStringList clipped = clippedCaptions(&c);
        // The other state of each: the clock running, the board hidden, the set-up open, a
        // picker open.
        c.startButton->click();
        c.columnButtons[0]->click();
        c.saveSetupButton->click();
        c.foulButtons[0]->click();
        QVERIFY(c.pickerA->isVisible());
        clipped << clippedCaptions(&c);
        c.startButton->click();
        for (QAbstractButton *opens : {static_cast<QAbstractButton *>(c.rosterButtons[0]),
                                       static_cast<QAbstractButton *>(c.substituteButtons[0]),
                                       static_cast<QAbstractButton *>(c.changeTimeButton),
                                       static_cast<QAbstractButton *>(c.columnButtons[1])}) {
            c.pickerCancelButtons[0]->click();
            opens->click();
            QWidget *dialog = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w != &c && w != &f.board() && w->isWindow() && w->windowType() != Qt::Desktop)
                    dialog = w;
            QVERIFY2(dialog, qPrintable(opens->objectName()));
            clipped << clippedCaptions(dialog);
            dialog->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    }

    // At the start --lang wins, then the language chosen on the set-up tab while it has a
    // translation, then the system's.
    void languageAtTheStart_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("--lang over the stored choice") << "zh" << "en" << QStringList{"en-US"} << "zh";
        QTest::newRow("--lang English over a stored Chinese") << "en" << "zh" << QStringList{"zh-CN"} << "en";
        QTest::newRow("--lang without a translation") << "fr" << "en" << QStringList{"en-US"} << "";
        QTest::newRow("the stored choice over the system") << "" << "en" << QStringList{"zh-CN"} << "en";
        QTest::newRow("stored Chinese on an English system") << "" << "zh" << QStringList{"en-US"} << "zh";
        QTest::newRow("a stored choice without a translation") << "" << "fr" << QStringList{"en-US"} << "en";
        QTest::newRow("nothing stored") << "" << "" << QStringList{"en-GB"} << "en";
        QTest::newRow("nothing at all") << "" << "" << QStringList{} << "zh";
    }
    void languageAtTheStart() {
        QFETCH(QString, asked);
        QFETCH(QString, stored);
        QFETCH(QStringList, system);
        QFETCH(QString, chosen);
        QCOMPARE(startLanguage(asked, stored, system, {kBuiltTranslations}), chosen);
    }

    // The set-up tab's choice is kept as the last line of the display settings, after every key
    // of older installations, which pass over it; main() reads it back before the windows exist.
    void storedLanguageEntry_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("line"); // "" for none
        QTest::newRow("none chosen") << "" << "";
        QTest::newRow("English") << "en" << "lang=en";
        QTest::newRow("Chinese") << "zh" << "lang=zh";
    }
    void storedLanguageEntry() {
        QFETCH(QString, language);
        QFETCH(QString, line);
        displaysettings::Values v;
        v.language = language;
        v.showReferees = false;
        QStringList lines = displaysettings::lines(v);
        QCOMPARE(lines.size(), line.isEmpty() ? 14 : 15);
        QCOMPARE(lines.at(13), QStringLiteral("delovertime=300"));
        if (!line.isEmpty()) QCOMPARE(lines.last(), line);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("config");
        QFile file(dir.filePath("config/system.db"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(codepage::encodeLines(lines));
        file.close();
        QCOMPARE(storedLanguage(ProgramFolder(dir.path())), language);
        // A reader that knows no language reads every other value as before, and finds nothing
        // to complain of.
        struct Older : displaysettings::Target {
            QStringList calls;
            void setScoreboardLeft(float) override {}
            void setScoreboardTop(float) override {}
            void setScoreboardWidth(float) override {}
            void setScoreboardHeight(float) override {}
            void setChecked(displaysettings::Check box, bool on) override { calls << QStringLiteral("%1 %2").arg(int(box)).arg(on); }
            void setOvertimeLength(int seconds) override { calls << QString::number(seconds); }
        } older;
        QVERIFY(!displaysettings::apply(lines, older).unusable);
        QCOMPARE(older.calls, (QStringList{"0 1", "1 0", "2 1", "3 1", "4 0", "300"}));
    }

    // A stored language that is not a language's code is no choice; the rest of the file applies.
    void storedLanguageNotACode_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("read");
        QTest::addColumn<bool>("unusable");
        QTest::newRow("with a region") << "lang=en_GB" << "en_GB" << false;
        QTest::newRow("spaces around") << "lang= en " << "en" << false;
        QTest::newRow("empty") << "lang=" << "" << false;
        QTest::newRow("a path") << "lang=../../etc/x" << "" << true;
        QTest::newRow("a sentence") << "lang=English please" << "" << true;
    }
    void storedLanguageNotACode() {
        QFETCH(QString, line);
        QFETCH(QString, read);
        QFETCH(bool, unusable);
        struct Recorder : displaysettings::Target {
            QString language;
            bool shotClock = false;
            void setScoreboardLeft(float) override {}
            void setScoreboardTop(float) override {}
            void setScoreboardWidth(float) override {}
            void setScoreboardHeight(float) override {}
            void setChecked(displaysettings::Check box, bool on) override {
                if (box == displaysettings::Check::ShotClock) shotClock = on;
            }
            void setLanguage(const QString &code) override { language = code; }
        } target;
        QCOMPARE(displaysettings::apply({line, "ch24=1"}, target).unusable, unusable);
        QCOMPARE(target.language, read);
        QVERIFY(target.shotClock);
    }

    // A translator's file comes before the built-in one, in a folder the build and the
    // installation never write, even where the settings and the program's files share a
    // folder (a portable folder, an installation for the user).
    void overrideTranslationFirst_data() {
        QTest::addColumn<bool>("portable");
        QTest::addColumn<bool>("sameFolder"); // the user's data beside the installed files
        QTest::newRow("portable folder") << true << true;
        QTest::newRow("installed for the user") << false << true;
        QTest::newRow("installed for the system") << false << false;
    }
    void overrideTranslationFirst() {
        QFETCH(bool, portable);
        QFETCH(bool, sameFolder);
        QTemporaryDir dir;
        const QString assets = dir.filePath("share/Hooptally");
        const QString data = sameFolder ? assets : dir.filePath("home/.local/share/Hooptally");
        const ProgramFolder folder = portable ? ProgramFolder(assets) : ProgramFolder(assets, data, dir.filePath("docs"));
        const QStringList folders = translationFolders(folder);
        QCOMPARE(folders, (QStringList{data + "/translations/override", assets + "/translations"}));
        // The built file where the build puts it, and a translator's other text for one caption
        // in the override folder.
        QVERIFY(QDir().mkpath(folders[0]) && QDir().mkpath(folders[1]));
        QVERIFY(QFile::copy(kBuiltTranslations + "/hooptally_en.qm", folders[1] + "/hooptally_en.qm"));
        QFile ts(dir.filePath("override.ts"));
        QVERIFY(ts.open(QIODevice::WriteOnly));
        ts.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"en\">\n"
                 "<context><name>ConsoleWindow</name><message><source>设置</source>"
                 "<translation>Preparation</translation></message></context>\n</TS>\n");
        ts.close();
        const auto restore = qScopeGuard([] { installLanguage("zh", {}); });
        QCOMPARE(offeredLanguages(folders), (QStringList{"zh", "en"}));
        QVERIFY(installLanguage("en", folders));
        QCOMPARE(QCoreApplication::translate("ConsoleWindow", "设置"), QStringLiteral("Setup"));
        QCOMPARE(QProcess::execute(QStringLiteral(LRELEASE),
                                   {"-silent", ts.fileName(), "-qm", folders[0] + "/hooptally_en.qm"}), 0);
        QCOMPARE(offeredLanguages(folders), (QStringList{"zh", "en"}));
        QVERIFY(installLanguage("en", folders));
        QCOMPARE(QCoreApplication::translate("ConsoleWindow", "设置"), QStringLiteral("Preparation"));
    }

    // --help speaks the interface's language: --lang, else the stored choice, else the
    // system's; Qt's own words of the usage stay as Qt has them.
    void helpFollowsTheLanguage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("stored"); // the settings' lang= entry, "" for none
        QTest::addColumn<QString>("system"); // LC_ALL
        QTest::addColumn<QString>("shown");
        QTest::newRow("--lang en") << QStringList{"--lang", "en", "--help"} << "" << "zh_CN.UTF-8" << "Displays this help";
        QTest::newRow("--lang zh") << QStringList{"--help", "--lang=zh"} << "en" << "en_US.UTF-8" << "显示本帮助";
        QTest::newRow("stored English") << QStringList{"--help"} << "en" << "zh_CN.UTF-8" << "Displays this help";
        QTest::newRow("stored Chinese") << QStringList{"--help"} << "zh" << "en_US.UTF-8" << "显示本帮助";
        QTest::newRow("an English system") << QStringList{"--help"} << "" << "en_GB.UTF-8" << "Displays this help";
        QTest::newRow("a Chinese system") << QStringList{"--help"} << "" << "zh_TW.UTF-8" << "显示本帮助";
        QTest::newRow("an unknown option") << QStringList{"--lang=en", "--no-such-option"} << "" << "zh_CN.UTF-8"
                                           << "Displays this help";
    }
    void helpFollowsTheLanguage() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, stored);
        QFETCH(QString, system);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        const QDir built(QStringLiteral(BUILT_PROGRAM_DIR));
        QVERIFY(QFile::copy(built.filePath("hooptally"), dir.filePath("hooptally")));
        withTranslations(dir.path());
        if (!stored.isEmpty()) {
            QDir(dir.path()).mkpath("config");
            QFile settings(dir.filePath("config/system.db"));
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write("ch24=0\r\nlang=" + stored.toLatin1() + "\r\n");
        }
        QProcess p;
        p.setProgram(dir.filePath("hooptally"));
        p.setArguments(arguments);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANGUAGE", "LC_MESSAGES", "LANG", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        env.insert("LC_ALL", system);
        env.insert("QT_QPA_PLATFORM", "xcb"); // a platform that cannot start here: --help needs none
        p.setProcessEnvironment(env);
        p.start();
        QVERIFY(p.waitForFinished(10000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        QVERIFY2(out.startsWith("Usage: hooptally") || out.contains("\nUsage: hooptally"), qPrintable(out));
        QVERIFY2(out.contains(shown), qPrintable(out));
        QVERIFY2(out.contains("--lang <language>"), qPrintable(out));
    }

    // The set-up tab's choice applies at once: every caption of the console, the key chart,
    // an open roster window and the period lists change to the language chosen and back, and
    // the captions that follow the game stay right for its state. The choice is kept.
    void languageSwitchAtRunTime_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("english"); // start button, board switch, set-up button
        QTest::addColumn<QStringList>("chinese");
        QTest::newRow("as it starts") << "" << QStringList{"Start", "Board off", "Edit"}
                                      << QStringList{"开始", "关闭显示屏", "编辑信息"};
        QTest::newRow("clock running") << "running" << QStringList{"Pause", "Board off", "Edit"}
                                       << QStringList{"暂停", "关闭显示屏", "编辑信息"};
        QTest::newRow("board hidden") << "hidden" << QStringList{"Start", "Board on", "Edit"}
                                      << QStringList{"开始", "打开显示屏", "编辑信息"};
        QTest::newRow("set-up open") << "editing" << QStringList{"Start", "Board off", "Save"}
                                     << QStringList{"开始", "关闭显示屏", "保存信息"};
    }
    void languageSwitchAtRunTime() {
        QFETCH(QString, state);
        QFETCH(QStringList, english);
        QFETCH(QStringList, chinese);
        const auto restore = qScopeGuard([] { installLanguage("zh", {}); });
        AppFixture f(savedMatch(), {}, false, withTranslations);
        ConsoleWindow &c = f.consoleWindow();
        QCOMPARE(c.languageList->count(), 2);
        QCOMPARE(c.languageList->currentData().toString(), QStringLiteral("zh"));
        if (state == "running") c.startButton->click();
        if (state == "hidden") c.columnButtons[0]->click();
        if (state == "editing") c.saveSetupButton->click();
        c.foulButtons[0]->click();
        c.changeTimeButton->click();
        auto *gameTime = c.findChild<TimeSetDialog *>();
        QVERIFY(gameTime && gameTime->isVisible());
        c.rosterButtons[1]->click();
        RosterWindow *roster = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *r = qobject_cast<RosterWindow *>(w); r && r->isVisible()) roster = r;
        QVERIFY(roster);
        KeyCap *foulKey = c.keyChartPanel->findChild<KeyCap *>(QStringLiteral("key_T"));
        QVERIFY(foulKey);
        struct Shown {
            QString tab, start, board, setup, period, picker, key, roster, title, language, apply;
        };
        const auto shown = [&] {
            return Shown{c.tabs->tabText(0), c.startButton->caption(), c.columnButtons[0]->caption(),
                         c.saveSetupButton->caption(), c.periodList->currentText(), c.pickerA->caption(),
                         foulKey->caption(), roster->saveButton->caption(), c.windowTitle(), c.languageLabel->text(),
                         gameTime->okButton->caption()};
        };
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("zh"), QStringLiteral("en")}) {
            chooseOnSetupTab(c, language);
            const Shown now = shown();
            const bool en = language == "en";
            QCOMPARE(now.tab, en ? QStringLiteral("Setup") : QStringLiteral("设置"));
            QCOMPARE(now.start, (en ? english : chinese)[0]);
            QCOMPARE(now.board, (en ? english : chinese)[1]);
            QCOMPARE(now.setup, (en ? english : chinese)[2]);
            QCOMPARE(now.period, en ? QStringLiteral("Period 3") : QStringLiteral("[第三节]"));
            QCOMPARE(c.setupPeriodList->currentText(), now.period);
            QCOMPARE(now.picker, en ? QStringLiteral("No. - foul") : QStringLiteral("号码-犯规"));
            QCOMPARE(now.key, en ? QStringLiteral("A team\nfouls +1") : QStringLiteral("A犯规+1"));
            QCOMPARE(now.roster, en ? QStringLiteral("Save") : QStringLiteral("保存"));
            QCOMPARE(now.title, en ? QStringLiteral("Hooptally ZVK") : QStringLiteral("Hooptally ZVK版"));
            QCOMPARE(now.language, en ? QStringLiteral("Language:") : QStringLiteral("语言："));
            QCOMPARE(now.apply, en ? QStringLiteral("Apply") : QStringLiteral("应用"));
            QCOMPARE(gameTime->windowTitle(), en ? QStringLiteral("Set the game clock") : QStringLiteral("修改比赛时间"));
            // The board's size in the status bar, written before the switch, is told again.
            QCOMPARE(c.statusPanels[1]->text(), en ? QStringLiteral("W=613 H=316") : QStringLiteral("宽=613 高=316"));
            QCOMPARE(c.languageList->currentData().toString(), language);
            QVERIFY2(clippedCaptions(&c).isEmpty(), qPrintable(clippedCaptions(&c).join("; ")));
            f.time.advance(1000);
            QCOMPARE(f.lines("config/system.db").last(), "lang=" + language);
        }
        QCOMPARE(f.lines("config/system.db").size(), 15);
        QCOMPARE(storedLanguage(ProgramFolder(f.dir.path())), QStringLiteral("en"));
    }

    // The period lists carry each period's number: a period chosen from a list in English is
    // the one the operator picked, overtimes included.
    void periodChosenByItsNumber_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("Chinese") << "zh";
        QTest::newRow("English") << "en";
    }
    void periodChosenByItsNumber() {
        QFETCH(QString, language);
        QVERIFY(installLanguage(language, {kBuiltTranslations}));
        const auto restore = qScopeGuard([] { installLanguage("zh", {}); });
        QStringList match = savedMatch();
        match.replace(15, "sun=4");
        AppFixture f(match);
        ConsoleWindow &c = f.consoleWindow();
        QCOMPARE(c.periodList->count(), 5);
        QCOMPARE(c.periodList->itemText(4), periodtext::listed(5));
        c.tabClick(1);
        const int second = c.periodList->findData(2);
        c.periodList->setCurrentIndex(second);
        emit c.periodList->activated(second);
        QCOMPARE(f.game().model.match().periodNumber(), 2);
        QCOMPARE(c.setupPeriodList->currentText(), periodtext::listed(2));
        // The set-up list's choice goes with its save.
        c.tabClick(0);
        c.saveSetupButton->click();
        c.setupPeriodList->setCurrentIndex(c.setupPeriodList->findData(4));
        c.saveSetupButton->click();
        QCOMPARE(f.game().model.match().periodNumber(), 4);
        QCOMPARE(c.periodList->currentText(), periodtext::listed(4));
    }

    // A check box of the display settings changed during the game is on disk by the next
    // autosave, so that a program that dies instead of closing starts again with it.
    void settingsChangedInPlayOutliveACrash_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("line");
        QTest::newRow("shot clock on") << "Ch24" << "ch24=1";
        QTest::newRow("names off") << "chst1" << "chst1=0";
        QTest::newRow("side B scores by number off") << "haomach1" << "haomach1=0";
    }
    void settingsChangedInPlayOutliveACrash() {
        QFETCH(QString, box);
        QFETCH(QString, line);
        QStringList settings;
        {
            AppFixture first;
            ConsoleWindow &c = first.consoleWindow();
            QCheckBox *check = box == "Ch24" ? c.shotClockSwitch : box == "chst1" ? c.showRostersBox : c.scoreByNumber[1];
            check->click();
            first.time.advance(1000);
            first.game().finishSaves();
            settings = first.lines("config/system.db");
            QVERIFY2(settings.contains(line), qPrintable(settings.join(' ')));
            // The program dies here: no exit, no last write.
        }
        AppFixture again({}, settings, true);
        ConsoleWindow &c = again.consoleWindow();
        QCheckBox *check = box == "Ch24" ? c.shotClockSwitch : box == "chst1" ? c.showRostersBox : c.scoreByNumber[1];
        QCOMPARE(check->isChecked(), line.endsWith('1'));
    }

    // What the window system is told before the application starts: plain images on X11,
    // unless the user asked otherwise.
    void windowSystemChoiceKeepsTheUsers_data() {
        QTest::addColumn<QByteArray>("given"); // "-" for unset
        QTest::addColumn<QByteArray>("result");
        QTest::newRow("unset") << QByteArray("-") << QByteArray("1");
        QTest::newRow("off") << QByteArray("1") << QByteArray("1");
        QTest::newRow("other value") << QByteArray("yes") << QByteArray("yes");
        QTest::newRow("shared memory asked for") << QByteArray("0") << QByteArray("-");
    }
    void windowSystemChoiceKeepsTheUsers() {
        QFETCH(QByteArray, given);
        QFETCH(QByteArray, result);
        const QByteArray before = qgetenv("QT_XCB_NO_MITSHM");
        const bool wasSet = qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
        if (given == "-")
            qunsetenv("QT_XCB_NO_MITSHM");
        else
            qputenv("QT_XCB_NO_MITSHM", given);
        prepareWindowSystem();
        const QByteArray now = qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM") ? qgetenv("QT_XCB_NO_MITSHM") : "-";
        if (wasSet)
            qputenv("QT_XCB_NO_MITSHM", before);
        else
            qunsetenv("QT_XCB_NO_MITSHM");
        QCOMPARE(now, result);
    }

    void firstStartInEmptyFolder() {
        AppFixture f;
        QVERIFY(f.started);
        for (const char *sub : {"sound", "config", "data"})
            QVERIFY(QFileInfo(f.path(sub)).isDir());
        const QString year = QString::number(QDate::currentDate().year());
        // The default file was written and read back.
        QCOMPARE(f.lines("config/config.db").size(), 11);
        const Match &m = f.game().model.match();
        QCOMPARE(m.title, year + "Scorewick");
        QCOMPARE(m.team(Side::A).name, QStringLiteral("篮球社团A队"));
        QCOMPARE(m.shotClock.seconds, qint16(24));
        QCOMPARE(m.period, qint16(1));
        QCOMPARE(f.read("config/system.db"), QByteArray()); // empty until the first write
        QVERIFY(QFileInfo::exists(f.path("config/system.db")));
        QCOMPARE(f.consoleWindow().windowTitle(), QStringLiteral("Hooptally ZVK版"));
        QCOMPARE(f.consoleWindow().statusPanels[0]->text(), QStringLiteral("版本 V") + builtMajorMinor());
        // The about panel names the whole version and the commit it was built from.
        QStringList about;
        for (const QLabel *line : f.consoleWindow().aboutPanel->findChildren<QLabel *>()) {
            if (!line->text().startsWith(QStringLiteral("软件版本："))) continue;
            about << line->text();
            QVERIFY2(line->fontMetrics().horizontalAdvance(line->text()) <= line->contentsRect().width(),
                     qPrintable(line->text()));
        }
        QCOMPARE(about.size(), 1);
        const QString fault = versionFault(about.first().mid(QStringLiteral("软件版本：V").size()));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(f.consoleWindow().statusPanels[1]->text(), QStringLiteral("宽=613 高=316"));
        QCOMPARE(f.consoleWindow().clock->text(), QStringLiteral("12:00"));
        QCOMPARE(f.board().boardTexts[6]->text(), QStringLiteral("[第一节]"));
        QCOMPARE(f.board().titleLabel->text(), year + "Scorewick");
        QCOMPARE(f.board().teamNameLabels[0]->text(), QStringLiteral("篮球社团A队"));
        QCOMPARE(f.board().teamNameLabels[1]->text(), QStringLiteral("篮球社团B队"));
        QCOMPARE(f.board().totalLabels[0]->text(), QStringLiteral("0"));
        QCOMPARE(f.board().clock->text(), QStringLiteral("12:00"));
        QCOMPARE(f.consoleWindow().periodLengthBoxes[0]->text(), QStringLiteral("12"));
        QVERIFY(f.consoleWindow().isVisible() && f.board().isVisible());

        // Within a second the autosave writes all sixteen entries, in GB18030 with CR LF.
        f.time.advance(1000);
        const QByteArray bytes = f.read("config/config.db");
        QVERIFY(bytes.endsWith("sun=1\r\n"));
        QCOMPARE(bytes.count("\r\n"), 16);
        QCOMPARE(bytes.count('\n'), 16);
        QVERIFY(bytes.contains("ballname1=\xC0\xBA\xC7\xF2\xC9\xE7\xCD\xC5" "A\xB6\xD3\r\n"));
        QCOMPARE(f.lines("config/config.db").first(), "allname=" + year + "Scorewick");
        QCOMPARE(f.read("config/system.db"), QByteArray());
    }

    void restartResumesTheMatch() {
        AppFixture f(savedMatch());
        const Match &s = f.game().model.match();
        QCOMPARE(s.gameClock.seconds(), qint16(437));
        QCOMPARE(f.consoleWindow().clock->text(), QStringLiteral("07:17"));
        QCOMPARE(s.team(Side::A).name, QStringLiteral("Red"));
        QCOMPARE(s.period, qint16(3));
        QCOMPARE(f.consoleWindow().periodList->currentText(), QStringLiteral("[第三节]"));
        QCOMPARE(f.consoleWindow().setupPeriodList->currentText(), QStringLiteral("[第三节]"));
        QCOMPARE(f.board().boardTexts[6]->text(), QStringLiteral("[第三节]"));
        QCOMPARE(s.team(Side::A).player(1).name, QStringLiteral("Cat"));
        QCOMPARE(f.consoleWindow().nameBoxes[2]->text(), QStringLiteral("Ref"));
        QCOMPARE(f.board().totalLabels[0]->text(), QStringLiteral("40"));
        QCOMPARE(f.board().boardTexts[4]->text(), QStringLiteral("2"));
        QCOMPARE(f.board().boardTexts[2]->text(), QStringLiteral("1"));
        QCOMPARE(f.board().pointsLabelsA[0]->text(), QStringLiteral("10"));
        QCOMPARE(f.board().officialLabels[2]->text(), QStringLiteral("主裁判：Ref"));
        QCOMPARE(f.board().teamNameLabels[0]->text(), QStringLiteral("Red"));
        QCOMPARE(f.consoleWindow().periodLengthBoxes[0]->text(), QStringLiteral("10"));
        QCOMPARE(f.consoleWindow().startButton->caption(), QStringLiteral("开始")); // the clock stands
        f.time.advance(1000);
        QCOMPARE(f.lines("config/config.db").mid(0, 16), (QStringList{
            "allname=Final", "delalltime=600", "alltime=437", "ballname1=Red", "ballname2=Blue",
            "ballxao1=Coach R", "ballxao2=", "ballzai1=Ref", "ballzai2=Ump", "allfan1=2",
            "allfan2=1", "puasea=1", "puaseb=0", "numa1=40", "numb1=38", "sun=3"}));
    }

    // One tick a second wakes the program for what it does once a second (the autosave, the
    // board's date), whether the clock stands or runs; and the match file is rewritten at every
    // second in which something in it changed.
    void oneTickASecondRewritesWhatChanged_data() {
        QTest::addColumn<bool>("running");
        QTest::newRow("clock standing") << false;
        QTest::newRow("clock running") << true;
    }
    void oneTickASecondRewritesWhatChanged() {
        QFETCH(bool, running);
        AppFixture f(savedMatch());
        f.consoleWindow().tabClick(1);
        if (running) f.game().clock->startOrPause();
        QCOMPARE(f.time.repeatingTimers(1000), 1);
        for (int second = 1; second <= 3; ++second) {
            QTest::mouseClick(f.consoleWindow().pointButtons[8], Qt::LeftButton);
            f.time.advance(1000);
            const QStringList saved = f.lines("config/config.db");
            QVERIFY2(saved.contains(QStringLiteral("numa1=%1").arg(40 + second)), qPrintable(saved.join(u' ')));
        }
        // A running clock is a change too.
        QCOMPARE(f.lines("config/config.db").contains(QStringLiteral("alltime=437")), !running);
        QCOMPARE(f.time.repeatingTimers(1000), 1);
    }

    // A restart goes on in the period it stopped in, the overtimes included; the match file
    // keeps "sun=" as older programs read it (4 in an overtime), and the overtime after the
    // rows.
    void restartResumesThePeriod_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("next"); // what the period-end reset then sets up
        QTest::newRow("first") << QStringList{"sun=1"} << "[第一节]" << "[第二节]";
        QTest::newRow("second") << QStringList{"sun=2"} << "[第二节]" << "[第三节]";
        QTest::newRow("third") << QStringList{"sun=3"} << "[第三节]" << "[第四节]";
        QTest::newRow("fourth") << QStringList{"sun=4"} << "[第四节]" << "[加时]";
        QTest::newRow("overtime") << QStringList{"sun=4", "overtime=1"} << "[加时]" << "[加时2]";
        QTest::newRow("third overtime") << QStringList{"sun=4", "overtime=3"} << "[加时3]" << "[加时4]";
        QTest::newRow("overtime without the fourth") << QStringList{"sun=2", "overtime=3"} << "[第二节]" << "[第三节]";
        QTest::newRow("overtime not a number") << QStringList{"sun=4", "overtime=x"} << "[第四节]" << "[加时]";
        QTest::newRow("overtime beyond any game") << QStringList{"sun=4", "overtime=30000"} << "[第四节]" << "[加时]";
    }
    void restartResumesThePeriod() {
        QFETCH(QStringList, entries);
        QFETCH(QString, shown);
        QFETCH(QString, next);
        QStringList lines = savedMatch();
        lines.removeAt(15);
        lines.insert(15, entries.takeFirst());
        lines << entries;
        AppFixture f(lines, {"delovertime=240"}, true);
        QVERIFY(f.game().storage.unreadCopy().isEmpty());
        QCOMPARE(f.consoleWindow().periodList->currentText(), shown);
        QCOMPARE(f.consoleWindow().setupPeriodList->currentText(), shown);
        QCOMPARE(f.board().boardTexts[6]->text(), shown);
        QCOMPARE(f.consoleWindow().clock->text(), QStringLiteral("07:17"));
        editMatch(f.game(), [](Match &m) { m.team(Side::A).total = 41; }); // a change for the autosave
        f.time.advance(1000);
        const QStringList saved = f.lines("config/config.db");
        QCOMPARE(saved.mid(0, 16), lines.mid(0, 16).replaceInStrings("numa1=40", "numa1=41").replaceInStrings("  Red  ", "Red"));
        QCOMPARE(saved.last(), shown.startsWith(QStringLiteral("[加时")) ? lines.last() : QStringLiteral("A=6|Cat|2|0"));
        // The period-end reset goes on from there; an overtime is filled with the overtime's
        // length.
        f.game().model.setGameClock(1);
        QTest::mouseClick(f.consoleWindow().startButton, Qt::LeftButton);
        f.time.advance(6000);
        QCOMPARE(f.board().boardTexts[6]->text(), next);
        QCOMPARE(f.consoleWindow().clock->text(), next.startsWith(QStringLiteral("[加时")) ? QStringLiteral("04:00") : QStringLiteral("10:00"));
    }

    void periodOutsideTheListsLeavesThemAlone() {
        QStringList lines = savedMatch();
        lines[15] = "sun=7";
        AppFixture f(lines);
        QCOMPARE(f.game().model.match().period, qint16(7));
        QCOMPARE(f.consoleWindow().periodList->currentText(), QStringLiteral("[第一节]"));
        QCOMPARE(f.consoleWindow().setupPeriodList->currentText(), QStringLiteral("[第一节]"));
        f.time.advance(1000);
        QVERIFY(f.lines("config/config.db").contains("sun=7"));
    }

    void brokenMatchFileSkipsTheSettingsAndIsKept() {
        const QStringList lines = {"numa1=12", "alltime=twelve", "numb1=9"};
        AppFixture f(lines, {"chst2=0", "width=12000"}, true);
        const Match &m = f.game().model.match();
        QCOMPARE(m.team(Side::A).total, qint16(12));
        QCOMPARE(m.team(Side::B).total, qint16(0));
        QCOMPARE(m.gameClock.seconds(), qint16(720));
        QVERIFY(f.consoleWindow().showRefereesBox->isChecked()); // the display settings were not read
        QCOMPARE(f.board().width(), 613);
        QVERIFY(f.game().saveStatus->text().startsWith(QStringLiteral("比赛数据文件未能读到末尾")));
        f.time.advance(1000);
        QCOMPARE(f.lines("config/config.db.unread"), lines);
        QVERIFY(f.lines("config/config.db").contains("numa1=12"));
        // The operator is told where the unread file was kept.
        QCoreApplication::processEvents();
        QVERIFY(f.game().saveStatus->text().endsWith(QStringLiteral("config/config.db.unread")));
        QTest::mouseClick(f.consoleWindow().statusNotice, Qt::LeftButton);
        QCOMPARE(f.game().saveStatus->text(), QString());
    }

    // A text far longer than any box (a damaged or hostile file) is cut at the load; the
    // operator is told, and the rest of the file is read as usual.
    void overlongTextsAreCutAtTheLoad() {
        const QString huge(2'000'000, u'名');
        const QString longer(3000, u'长');
        AppFixture f({"ballname1=" + huge, "allname=" + huge, "numa1=12", "A=7|" + huge + "|1|2", "A=8|乙|0|0",
                      "ballname2=" + longer, "ballxao1=" + longer, "ballxao2=" + longer, "ballzai1=" + longer,
                      "ballzai2=" + longer, "B=4|" + longer + "|0|0", "B=5|丙|0|0"});
        const Match &s = f.game().model.match();
        const Team &a = s.team(Side::A), &b = s.team(Side::B);
        QCOMPARE(a.name, QString(1000, u'名'));
        QCOMPARE(s.title.size(), 1000);
        QCOMPARE(a.player(0).name.size(), 1000);
        QCOMPARE(a.player(1).name, QStringLiteral("乙"));
        QCOMPARE(a.total, qint16(12));
        // Every other text of the file, side B's names too.
        for (const QString *text : {&b.name, &a.coach, &b.coach, &s.referees[0], &s.referees[1], &b.player(0).name})
            QCOMPARE(*text, QString(1000, u'长'));
        QCOMPARE(b.player(1).name, QStringLiteral("丙"));
        QVERIFY2(f.game().saveStatus->text().contains(QStringLiteral("过长")), qPrintable(f.game().saveStatus->text()));
        QCOMPARE(f.consoleWindow().nameBoxes[4]->text().size(), 1000);
        // Ordinary files say nothing.
        AppFixture plain({"ballname1=猛龙"});
        QCOMPARE(plain.game().saveStatus->text(), QString());
    }

    void storedSettingsApplyWithoutWriting() {
        const QStringList settings = {"width=12000", "height=2000", "chst1=0", "ch24=5"};
        AppFixture f({}, settings, true);
        QCOMPARE(f.board().pos(), QPoint(337, 190));
        QCOMPARE(f.board().size(), QSize(800, 133));
        QVERIFY(!f.consoleWindow().showRostersBox->isChecked());
        QVERIFY(f.board().rosterCovers[0]->isVisible()); // the rosters are covered
        QVERIFY(f.consoleWindow().shotClockSwitch->isChecked());
        QCOMPARE(f.lines("config/system.db"), settings); // not rewritten while read
        f.time.advance(3000);
        QCOMPARE(f.lines("config/system.db"), settings);

        // The next write stores all nine entries, with 1 for the shot clock box, and the
        // console's place after them.
        QTest::mouseRelease(&f.board(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(f.lines("config/system.db"),
                 (QStringList{"left=5055", "top=2850", "width=12000", "height=1995", "chst1=0",
                              "chst2=1", "haomach0=1", "haomach1=1", "ch24=1", "scale=1:1"}) + linesAfterTheScale(f));
    }

    void settingsWrittenByTheirCallers() {
        AppFixture f;
        // Unchecking the referees writes nothing by itself.
        f.consoleWindow().showRefereesBox->setChecked(false);
        QVERIFY(!f.board().officialLabels[2]->isVisible());
        QCOMPARE(f.read("config/system.db"), QByteArray());
        // A size change of the scoreboard writes.
        f.board().resize(700, 300);
        QCOMPARE(f.lines("config/system.db").mid(2, 4),
                 (QStringList{"width=10500", "height=4500", "chst1=1", "chst2=0"}));
        f.consoleWindow().showRostersBox->setChecked(false);
        QVERIFY(f.lines("config/system.db").contains("chst1=0"));
    }

    void exitQuestion() {
        AppFixture f;
        f.consoleWindow().showRefereesBox->setChecked(false);
        QVERIFY(!f.consoleWindow().close()); // the close request is refused...
        QVERIFY(f.consoleWindow().isVisible());
        QVERIFY(f.consoleWindow().question->isVisible()); // ...and asks
        QCOMPARE(f.consoleWindow().question->question(), QStringLiteral("是否真的要退出？"));
        QVERIFY(f.game().exitFlow.asked);
        QTest::mouseClick(f.consoleWindow().question->noButton, Qt::LeftButton);
        QVERIFY(!f.consoleWindow().question->isVisible());
        QVERIFY(!f.game().exitFlow.asked);
        QCOMPARE(f.quits, 0);

        // Exit through the button while the clock runs: the close request still asks.
        QTest::mouseClick(f.consoleWindow().startButton, Qt::LeftButton);
        QVERIFY(!f.consoleWindow().columnButtons[3]->isEnabled());
        f.consoleWindow().close();
        QVERIFY(f.consoleWindow().question->isVisible());
        f.board().move(100, 50);
        QTest::mouseClick(f.consoleWindow().question->yesButton, Qt::LeftButton);
        QCOMPARE(f.quits, 1);
        QVERIFY(f.game().board == nullptr);
        QCOMPARE(f.lines("config/system.db"),
                 (QStringList{"left=1500", "top=750", "width=9195", "height=4740", "chst1=1",
                              "chst2=0", "haomach0=1", "haomach1=1", "ch24=0", "scale=1:1"}) + linesAfterTheScale(f));
    }

    void secondCopyBringsTheFirstForwardAndEnds() {
        AppFixture first;
        first.time.advance(1000);
        const QByteArray before = first.read("config/config.db");
        QSignalSpy raised(&first.app->instance(), &SingleInstance::raiseRequested);
        FakeTimeSource time;
        RecordingPlayer player;
        Hooptally second(ProgramFolder(first.dir.path()), time, &player);
        QCOMPARE(second.load(), Hooptally::Start::AlreadyRunning);
        // Nothing was built: no window, no part, no sound loader's thread.
        QVERIFY(!second.built());
        // Without a player of its own the refused copy loads no sounds either.
        Hooptally third(ProgramFolder(first.dir.path()), time);
        QCOMPARE(third.load(), Hooptally::Start::AlreadyRunning);
        QVERIFY(!third.built() && !third.soundsLoaded());
        QTRY_COMPARE(raised.count(), 2);
        QCOMPARE(first.read("config/config.db"), before);
    }

    void folderWithoutALockFileStillRunsOneCopy() {
        // A folder in the lock file's place: no lock can be made there.
        AppFixture first({}, {}, false, [](const QString &root) {
            QDir(root).mkpath("hooptally.lock/inside");
        });
        QVERIFY(first.started);
        QVERIFY(!first.app->instance().lockFileHeld());
        FakeTimeSource time;
        RecordingPlayer player;
        Hooptally second(ProgramFolder(first.dir.path()), time, &player);
        QCOMPARE(second.load(), Hooptally::Start::AlreadyRunning);
    }

    void leftoversOfInterruptedSavesAreRemoved() {
        const QStringList kept = {"config.db", "config.db.unread", "config.db.unread.2",
                                  "system.db", "notes.txt", "config.db.toolong1"};
        AppFixture f({}, {}, false, [&](const QString &root) {
            QDir(root).mkpath("config");
            for (const QString &name : kept + QStringList{"config.db.a1B2c3", "system.db.ZZZZZZ"}) {
                QFile file(root + "/config/" + name);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("allname=x\r\n");
            }
        });
        QStringList names = QDir(f.path("config")).entryList(QDir::Files);
        names.sort();
        QStringList expected = kept;
        expected << "live.db"; // the fixture's feed settings
        expected.sort();
        QCOMPARE(names, expected);
    }

    // Window values no desktop can show are not used: the board opens where it does at a first
    // start (on the second screen, or with the console beside it), the status bar says so, the
    // rest of the file still applies, and the file is written again with what replaced them.
    void unusableGeometryGivesTheFirstStartPlaces_data() {
        QTest::addColumn<QStringList>("settings");
        QTest::newRow("huge") << QStringList{"left=1e30", "top=3e38", "width=1e30", "height=9e37"};
        QTest::newRow("negative") << QStringList{"left=-1e30", "top=-45", "width=-1e30", "height=-0"};
        QTest::newRow("not finite") << QStringList{"left=inf", "top=nan", "width=nan", "height=-inf"};
        QTest::newRow("negative width") << QStringList{"left=0", "top=0", "width=-5", "height=4320"};
        QTest::newRow("wider than any board") << QStringList{"left=0", "top=0", "width=99999999", "height=4320"};
        QTest::newRow("left NaN") << QStringList{"left=NaN", "top=0", "width=8640", "height=4320"};
    }
    void unusableGeometryGivesTheFirstStartPlaces() {
        QFETCH(QStringList, settings);
        AppFixture f({}, settings + QStringList{"chst2=0", "ch24=1"}, true);
        AppFixture first;
        QVERIFY(f.started);
        QCOMPARE(f.board().geometry(), first.board().geometry());
        QCOMPARE(f.consoleWindow().pos(), first.consoleWindow().pos());
        QVERIFY(!f.game().storedBoardPlace);
        QVERIFY(!f.board().frameGeometry().intersects(f.consoleWindow().frameGeometry()));
        QVERIFY2(f.game().saveStatus->text().contains(QStringLiteral("显示设置中有无法使用的值")),
                 qPrintable(f.game().saveStatus->text()));
        QVERIFY(!f.consoleWindow().showRefereesBox->isChecked() && f.consoleWindow().shotClockSwitch->isChecked());
        const QRect board = first.board().geometry();
        QCOMPARE(f.lines("config/system.db"),
                 (QStringList{QStringLiteral("left=%1").arg(board.x() * 15), QStringLiteral("top=%1").arg(board.y() * 15),
                              QStringLiteral("width=%1").arg(board.width() * 15),
                              QStringLiteral("height=%1").arg(board.height() * 15), "chst1=1", "chst2=0",
                              "haomach0=1", "haomach1=1", "ch24=1", "scale=1:1"}) + linesAfterTheScale(f));
        QCOMPARE(f.consoleWindow().statusPanels[1]->text(), QStringLiteral("宽=%1 高=%2").arg(board.width()).arg(board.height()));
        // Usable settings say nothing.
        AppFixture good({}, {"left=0", "top=0", "width=8640", "height=4320"}, true);
        QCOMPARE(good.game().saveStatus->text(), QString());
    }

    // The status bar's size panel shows the board's size as it is: the stored one after a
    // restart, and every later change.
    void sizePanelShowsTheBoardsSize() {
        AppFixture f({}, {"left=0", "top=0", "width=9000", "height=4500"}, true);
        QCOMPARE(f.board().size(), QSize(600, 300));
        QCOMPARE(f.consoleWindow().statusPanels[1]->text(), QStringLiteral("宽=600 高=300"));
        f.board().resize(700, 350);
        QCOMPARE(f.consoleWindow().statusPanels[1]->text(), QStringLiteral("宽=700 高=350"));
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
