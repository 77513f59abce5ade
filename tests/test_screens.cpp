// The board and the console on the screens: the first start on one, a small and two screens
// (the same cases run under three screen set-ups of the offscreen platform), a stored place on
// a missing screen, screens coming and going, and the position dialog's screen buttons.
#include "support/appfixture.h"

#include "boardplacement.h"
#include "columncommands.h"
#include "livedata.h"
#include "positiondialog.h"
#include "savestatus.h"
#include "scoreboardwindow.h"
#include "rosteredits.h"
#include "screens.h"
#include "timesetdialog.h"

#include <QComboBox>
#include <QRadioButton>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

QRect area(const QScreen *screen) { return screen->availableGeometry(); }

QString text(const QRect &r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The console lies wholly on a screen and the board covers no part of it.
bool consoleWhole(AppFixture &f) {
    const QRect console = f.consoleWindow().frameGeometry(), board = f.board().frameGeometry();
    bool onAScreen = false;
    for (const QScreen *screen : QGuiApplication::screens())
        onAScreen = onAScreen || area(screen).contains(console);
    if (onAScreen && !board.intersects(console)) return true;
    qWarning("console %s, board %s", qPrintable(text(console)), qPrintable(text(board)));
    return false;
}

// A board shown away from its stored place: at its design size on `screen`, at the screen's
// top left corner when the console is elsewhere, and clear of the console.
bool shownAwayClearOfTheConsole(AppFixture &f, const Screens::Screen &screen) {
    const QRect board = f.board().geometry();
    const bool cornerIfFree = screen.available.intersects(f.consoleWindow().frameGeometry()) || board.topLeft() == screen.available.topLeft();
    if (board.size() == QSize(576, 288) && screen.available.contains(board) && cornerIfFree && consoleWhole(f)) return true;
    qWarning("board %s on %s", qPrintable(text(board)), qPrintable(text(screen.available)));
    return false;
}

// Ends the program through the exit question; returns the display settings the exit wrote.
QStringList settingsAtExit(AppFixture &f) {
    f.consoleWindow().close();
    QTest::mouseClick(f.consoleWindow().question->yesButton, Qt::LeftButton);
    return f.lines("config/system.db");
}

} // namespace

class TestScreens : public QObject {
    Q_OBJECT
private slots:
    // No stored place: with two screens the board opens on the second at its design size; with
    // one, the board keeps its design place if the console fits beside it, and both windows
    // are wholly on the screen and apart.
    void firstStart() {
        AppFixture f;
        const QList<QScreen *> screens = QGuiApplication::screens();
        const QRect board = f.board().frameGeometry();
        const QRect console = f.consoleWindow().frameGeometry();
        if (screens.size() > 1) {
            QCOMPARE(f.board().geometry(), QRect(screens[1]->geometry().topLeft(), QSize(576, 288)));
            QVERIFY(area(screens[0]).contains(console));
            return;
        }
        const QRect screen = area(screens[0]);
        QVERIFY2(screen.contains(board), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(board.x()).arg(board.y()).arg(board.width()).arg(board.height())));
        QVERIFY(screen.contains(console));
        QVERIFY(!board.intersects(console));
        if (screen.width() >= 1920) QCOMPARE(f.board().pos(), QPoint(337, 190));
        QVERIFY(!f.game().storedBoardPlace);
    }

    // A stored place on no present screen shows the board on a present one and says so; the
    // settings keep the stored place; the screen coming back brings the board back, and going
    // again sends it away again.
    void storedPlaceOnAMissingScreen() {
        AppFixture f({}, {"left=90000", "top=1500", "width=9000", "height=4500"}, true);
        Screens &screens = *f.game().screens;
        const QList<Screens::Screen> present = screens.list();
        const QRect stored(6000, 100, 600, 300);
        QCOMPARE(f.game().storedBoardPlace, std::optional<QRect>(stored));
        const Screens::Screen shown = screens.secondary().value_or(screens.primary());
        QVERIFY(shownAwayClearOfTheConsole(f, shown));
        QVERIFY2(f.game().saveStatus->text().contains(QStringLiteral("显示屏位置不在当前屏幕上，已临时显示在")),
                 qPrintable(f.game().saveStatus->text()));
        // A write of the settings keeps the stored place.
        f.consoleWindow().showRostersBox->setChecked(false);
        QStringList saved = f.lines("config/system.db");
        QCOMPARE(saved.mid(0, 4), (QStringList{"left=90000", "top=1500", "width=9000", "height=4500"}));

        // The screen is plugged in: the board goes back to its place.
        QList<Screens::Screen> more = present;
        more.append({"LED", QRect(5500, 0, 1920, 1080), QRect(5500, 0, 1920, 1080), false});
        screens.setForTesting(more);
        QCOMPARE(f.board().geometry(), stored);
        QVERIFY(!f.game().storedBoardPlace);
        QVERIFY(!f.game().saveStatus->text().contains(QStringLiteral("临时")));
        // And unplugged while the game runs: shown on a present screen again, place kept.
        screens.setForTesting(present);
        QCOMPARE(f.game().storedBoardPlace, std::optional<QRect>(stored));
        QVERIFY(shownAwayClearOfTheConsole(f, shown));
        f.consoleWindow().showRostersBox->setChecked(true);
        saved = f.lines("config/system.db");
        QCOMPARE(saved.mid(0, 4), (QStringList{"left=90000", "top=1500", "width=9000", "height=4500"}));
        // The operator saves a new place: that is the stored place from now on.
        click(f.consoleWindow().columnButtons[1]);
        PositionDialog *d = f.game().commands->positionDialog();
        click(d->saveButton);
        QVERIFY(!f.game().storedBoardPlace);
        QVERIFY(f.lines("config/system.db").first() != QStringLiteral("left=90000"));
    }

    // The console's place is kept with the display settings, its move noticed by the autosave
    // (a window manager's title bar moves it without a word), and three restarts in a row put
    // it back there, the board where it was and never over it.
    void restartsKeepTheConsolesPlace() {
        AppFixture first;
        const QRect board = first.board().geometry();
        const QRect screen = area(QGuiApplication::primaryScreen());
        const QSize size = first.consoleWindow().frameGeometry().size() + QSize(8, 32);
        std::optional<QPoint> place;
        for (QPoint corner : {screen.bottomLeft() + QPoint(40, -size.height() - 40),
                              screen.topRight() + QPoint(-size.width() - 40, 40),
                              screen.bottomRight() - QPoint(size.width() + 40, size.height() + 40)})
            if (!place && !QRect(corner, size).intersects(board)) place = corner;
        QVERIFY(place);
        first.consoleWindow().move(*place);
        first.time.advance(1000);
        QStringList settings = first.lines("config/system.db");
        QCOMPARE(settings.mid(10, 2), (QStringList{QStringLiteral("consoleleft=%1").arg(place->x() * 15),
                                                   QStringLiteral("consoletop=%1").arg(place->y() * 15)}));
        QCOMPARE(settings.at(12), QStringLiteral("consolescreen=") + QGuiApplication::primaryScreen()->name());
        for (int restart = 1; restart <= 3; ++restart) {
            AppFixture again({}, settings, true);
            QCOMPARE(again.consoleWindow().pos(), *place);
            QCOMPARE(again.board().geometry(), board);
            QVERIFY(consoleWhole(again));
            settings = settingsAtExit(again);
        }
    }

    // Whatever the settings say, the board never covers the console at a start: the console
    // moves beside or below the board, onto a present screen; a board that would leave it no
    // room anywhere is shown at its design size for this run, its stored place kept.
    // The live panel opens where the board, which stays on top, leaves it whole, whenever the
    // console's screen has the room: beside the console, not beneath the board.
    void livePanelOpensClearOfTheBoard_data() {
        QTest::addColumn<QStringList>("settings");
        QTest::newRow("first start") << QStringList();
        QTest::newRow("design at 0,0") << QStringList{"left=0", "top=0", "width=8640", "height=4320"};
    }
    void livePanelOpensClearOfTheBoard() {
        QFETCH(QStringList, settings);
        AppFixture f({}, settings, true);
        f.consoleWindow().liveButton->click();
        QWidget *panel = f.game().live->panel();
        QVERIFY(panel && panel->isVisible());
        const QRect placed(panel->pos(), panel->size());
        const QRect screen = area(f.consoleWindow().screen());
        const QRect board = f.board().frameGeometry();
        // Some place on the console's screen keeps the whole panel off the board.
        bool room = false;
        for (int x = screen.left(); x + placed.width() <= screen.right() + 1 && !room; x += 8)
            for (int y = screen.top(); y + placed.height() <= screen.bottom() + 1 && !room; y += 8)
                room = !QRect(QPoint(x, y), placed.size()).intersects(board);
        if (!room) QSKIP("this screen has no place for the panel beside the board");
        QVERIFY2(!placed.intersects(board), qPrintable(text(placed) + QStringLiteral(" under the board at ") + text(board)));
        QVERIFY2(screen.contains(placed), qPrintable(text(placed) + QStringLiteral(" off the screen ") + text(screen)));
    }

    void boardNeverCoversTheConsoleAtAStart_data() {
        QTest::addColumn<QString>("board");   // "first start", "design at 0,0" or "fills the primary"
        QTest::addColumn<QString>("console"); // "under the board" or "off the screens"
        for (const char *board : {"first start", "design at 0,0", "fills the primary"})
            for (const char *console : {"under the board", "off the screens"})
                QTest::newRow(qPrintable(QStringLiteral("%1, console %2").arg(board, console))) << QString(board) << QString(console);
    }
    void boardNeverCoversTheConsoleAtAStart() {
        QFETCH(QString, board);
        QFETCH(QString, console);
        const QRect primary = QGuiApplication::primaryScreen()->geometry();
        QStringList settings;
        if (board == "design at 0,0") settings = {"left=0", "top=0", "width=8640", "height=4320"};
        if (board == "fills the primary")
            settings = {QStringLiteral("left=%1").arg(primary.x() * 15), QStringLiteral("top=%1").arg(primary.y() * 15),
                        QStringLiteral("width=%1").arg(primary.width() * 15), QStringLiteral("height=%1").arg(primary.height() * 15)};
        QRect boardAt;
        {
            AppFixture where({}, settings, true);
            boardAt = where.game().storedBoardPlace.value_or(where.board().geometry());
        }
        const QPoint at = console == "under the board" ? boardAt.topLeft() : QPoint(-20000, -20000);
        settings << QStringLiteral("consoleleft=%1").arg(at.x() * 15) << QStringLiteral("consoletop=%1").arg(at.y() * 15);
        AppFixture f({}, settings, true);
        QVERIFY(consoleWhole(f));
        const bool room = QGuiApplication::screens().size() > 1 || board != "fills the primary";
        QCOMPARE(f.game().storedBoardPlace.has_value(), !room);
        if (room) {
            QCOMPARE(f.board().geometry(), boardAt);
        } else {
            QCOMPARE(*f.game().storedBoardPlace, primary);
            QCOMPARE(f.board().size(), QSize(576, 288));
            QVERIFY2(f.game().saveStatus->text().contains(QStringLiteral("显示屏位置会遮住控制台")),
                     qPrintable(f.game().saveStatus->text()));
            // The settings keep the stored place.
            QCOMPARE(settingsAtExit(f).mid(0, 4), settings.mid(0, 4));
        }
    }

    // A board filled and scaled over a screen that is not there (it was unplugged, or the
    // program starts without it) opens at its design size where the console stays whole, and
    // the status bar's notice is readable; the settings keep the filled place.
    void filledBoardOnAMissingScreen() {
        const QStringList filled = {"left=48000", "top=0", "width=28800", "height=16200", "chst1=1", "chst2=1",
                                    "haomach0=1", "haomach1=1", "ch24=0", "scale=fit"};
        AppFixture f({}, filled, true);
        QCOMPARE(f.game().storedBoardPlace, std::optional<QRect>(QRect(3200, 0, 1920, 1080)));
        QVERIFY(f.board().scaledToFit());
        Screens &screens = *f.game().screens;
        QVERIFY(shownAwayClearOfTheConsole(f, screens.secondary().value_or(screens.primary())));
        QCOMPARE(f.consoleWindow().statusPanels[1]->text(), QStringLiteral("宽=576 高=288"));
        QLabel *notice = f.consoleWindow().statusNotice;
        QVERIFY(notice->isVisible());
        QVERIFY2(notice->text().startsWith(QStringLiteral("显示屏位置不在当前屏幕上，已临时显示在屏幕")), qPrintable(notice->text()));
        QVERIFY2(notice->fontMetrics().horizontalAdvance(notice->text()) <= notice->contentsRect().width(),
                 qPrintable(QString::number(notice->fontMetrics().horizontalAdvance(notice->text()))));
        QCOMPARE(settingsAtExit(f).mid(0, 10), filled);
    }

    // The position dialog lists the screens; its two buttons fill the boxes for the chosen one,
    // and Test, Save and Cancel work on them as on typed values. Each box shows its pixels.
    void positionDialogScreenButtons() {
        AppFixture f;
        Screens &screens = *f.game().screens;
        QList<Screens::Screen> two = {
            {"Monitor", QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), true},
            {"Projector", QRect(1920, 0, 1280, 720), QRect(1920, 0, 1280, 720), false}};
        if (QGuiApplication::screens().size() == 1) screens.setForTesting(two);
        two = screens.list();
        const QPoint start = f.board().pos();
        click(f.consoleWindow().columnButtons[1]);
        PositionDialog *d = f.game().commands->positionDialog();
        QCOMPARE(d->screenList->count(), two.size());
        QCOMPARE(d->screenList->itemText(0), QStringLiteral("屏幕1 %1×%2 主屏幕").arg(two[0].geometry.width()).arg(two[0].geometry.height()));
        QCOMPARE(d->screenList->currentIndex(), 1); // the second screen first
        QCOMPARE(d->pixels[2]->text(), QStringLiteral("%1 像素").arg(f.board().width()));
        const QRect second = two[1].geometry;
        click(d->toScreen);
        const auto boxes = [d] {
            return d->placeBoxes[0]->text() + "," + d->placeBoxes[1]->text() + "," + d->placeBoxes[2]->text() + "," + d->placeBoxes[3]->text();
        };
        QCOMPARE(boxes(), QStringLiteral("%1,%2,%3,%4").arg(second.x() * 15).arg(second.y() * 15)
                              .arg(f.board().width() * 15).arg(f.board().height() * 15));
        QCOMPARE(d->pixels[0]->text(), QStringLiteral("%1 像素").arg(second.x()));
        QCOMPARE(f.board().pos(), start); // nothing moves before Test
        click(d->fillScreen);
        QCOMPARE(boxes(), QStringLiteral("%1,%2,%3,%4").arg(second.x() * 15).arg(second.y() * 15)
                              .arg(second.width() * 15).arg(second.height() * 15));
        click(d->tryOutButton);
        QTRY_COMPARE(f.board().geometry(), second);
        click(d->cancelButton);
        QTRY_COMPARE(f.board().pos(), start);
        // Moved to the screen and saved: the settings hold it.
        click(f.consoleWindow().columnButtons[1]);
        d = f.game().commands->positionDialog();
        d->screenList->setCurrentIndex(1);
        click(d->toScreen);
        click(d->saveButton);
        QTRY_COMPARE(f.board().pos(), second.topLeft());
        QCOMPARE(f.lines("config/system.db").first(), QStringLiteral("left=%1").arg(second.x() * 15));
    }

    // A console at the screen's far corner still opens its dialogs wholly on the screen.
    void dialogsOpenOnTheScreen() {
        AppFixture f;
        ConsoleWindow &c = f.consoleWindow();
        const QRect screen = area(c.screen());
        c.moveWithinScreens(QPoint(screen.right(), screen.bottom()));
        click(c.changeTimeButton);
        QWidget *timeDialog = f.game().timeSet->dialog();
        QVERIFY(timeDialog && screen.contains(timeDialog->geometry()));
        timeDialog->close();
        click(c.rosterButtons[0]);
        QWidget *roster = f.game().rosterEdits->window();
        QVERIFY(roster && screen.contains(roster->geometry()));
        roster->close();
        click(c.columnButtons[1]);
        QWidget *position = f.game().commands->positionDialog();
        QVERIFY(position && screen.contains(position->geometry()));
    }

    // The scale is chosen beside the screen buttons: tried with Test, kept with Save (in the
    // display settings, after the keys other installations know), put back with Cancel; with
    // "铺满该屏幕" it makes a full-screen board.
    void positionDialogScale() {
        AppFixture f;
        ScoreboardWindow &board = f.board();
        click(f.consoleWindow().columnButtons[1]);
        PositionDialog *d = f.game().commands->positionDialog();
        QVERIFY(d->scaleOne->isChecked() && !board.scaledToFit());
        d->screenList->setCurrentIndex(0);
        click(d->fillScreen);
        d->scaleFit->setChecked(true);
        click(d->tryOutButton);
        QTRY_VERIFY(board.scaledToFit());
        const QRect screen = f.game().screens->list().first().geometry;
        QTRY_COMPARE(board.geometry(), screen);
        QCOMPARE(board.scaleFactor(), qMin(screen.width() / 576.0, screen.height() / 288.0));
        click(d->cancelButton);
        QTRY_VERIFY(!board.scaledToFit());
        click(f.consoleWindow().columnButtons[1]);
        d = f.game().commands->positionDialog();
        d->scaleFit->setChecked(true);
        click(d->saveButton);
        QVERIFY(board.scaledToFit());
        QCOMPARE(f.lines("config/system.db").at(9), QStringLiteral("scale=fit"));
        // Read again at the next start; a file without the key is 1:1.
        AppFixture again({}, {"left=0", "top=0", "width=28800", "height=14400", "scale=fit"}, true);
        QVERIFY(again.board().scaledToFit());
        AppFixture old({}, {"left=0", "top=0", "width=8640", "height=4320"}, true);
        QVERIFY(!old.board().scaledToFit());
    }

    // The exit unloads the board before the program ends: a screen that comes or goes after it
    // finds no board to place, and the console stays where it was.
    void screensChangingAfterTheExit() {
        AppFixture f({}, {"left=90000", "top=1500", "width=9000", "height=4500"}, true);
        Screens &screens = *f.game().screens;
        const QList<Screens::Screen> present = screens.list();
        QVERIFY(f.game().storedBoardPlace);
        settingsAtExit(f);
        QCOMPARE(f.quits, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f.game().board);
        const QPoint console = f.consoleWindow().pos();
        QList<Screens::Screen> more = present;
        more.append({"LED", QRect(5500, 0, 1920, 1080), QRect(5500, 0, 1920, 1080), false});
        screens.setForTesting(more);
        screens.setForTesting(present);
        QCOMPARE(f.consoleWindow().pos(), console);
    }

    // The console dragged off its screen stays on a present one.
    void consoleDragStaysOnAScreen() {
        AppFixture f;
        ConsoleWindow &c = f.consoleWindow();
        const QRect screen = area(c.screen());
        c.moveWithinScreens(QPoint(screen.right() + 500, screen.bottom() + 500));
        QVERIFY(screen.contains(c.frameGeometry()) ||
                QGuiApplication::screenAt(c.frameGeometry().center()) != nullptr);
        c.moveWithinScreens(QPoint(-5000, -5000));
        QCOMPARE(c.frameGeometry().topLeft(), screen.topLeft());
    }
};

QTEST_MAIN(TestScreens)
#include "test_screens.moc"
