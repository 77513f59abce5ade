// The board and the console on the screens: the first start on one, a small and two screens
// (the same cases run under three screen set-ups of the offscreen platform), a stored place on
// a missing screen, screens coming and going, and the position dialog's screen buttons.
#include "support/appfixture.h"

#include "boardplacement.h"
#include "columncommands.h"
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
        const QRect console = f.fr1().frameGeometry();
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
        QCOMPARE(f.board().geometry(), QRect(shown.geometry.topLeft(), QSize(600, 300)));
        QVERIFY2(f.game().saveStatus->text().contains(QStringLiteral("显示屏位置不在当前屏幕上，已临时显示在")),
                 qPrintable(f.game().saveStatus->text()));
        // A write of the settings keeps the stored place.
        f.fr1().chst1->setChecked(false);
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
        QCOMPARE(f.board().geometry(), QRect(shown.geometry.topLeft(), QSize(600, 300)));
        f.fr1().chst1->setChecked(true);
        saved = f.lines("config/system.db");
        QCOMPARE(saved.mid(0, 4), (QStringList{"left=90000", "top=1500", "width=9000", "height=4500"}));
        // The operator saves a new place: that is the stored place from now on.
        click(f.fr1().comd2[1]);
        PositionDialog *d = f.game().commands->positionDialog();
        click(d->savccommd);
        QVERIFY(!f.game().storedBoardPlace);
        QVERIFY(f.lines("config/system.db").first() != QStringLiteral("left=90000"));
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
        click(f.fr1().comd2[1]);
        PositionDialog *d = f.game().commands->positionDialog();
        QCOMPARE(d->screenList->count(), two.size());
        QCOMPARE(d->screenList->itemText(0), QStringLiteral("屏幕1 %1×%2 主屏幕").arg(two[0].geometry.width()).arg(two[0].geometry.height()));
        QCOMPARE(d->screenList->currentIndex(), 1); // the second screen first
        QCOMPARE(d->pixels[2]->text(), QStringLiteral("%1 像素").arg(f.board().width()));
        const QRect second = two[1].geometry;
        click(d->toScreen);
        const auto boxes = [d] {
            return d->T1[0]->text() + "," + d->T1[1]->text() + "," + d->T1[2]->text() + "," + d->T1[3]->text();
        };
        QCOMPARE(boxes(), QStringLiteral("%1,%2,%3,%4").arg(second.x() * 15).arg(second.y() * 15)
                              .arg(f.board().width() * 15).arg(f.board().height() * 15));
        QCOMPARE(d->pixels[0]->text(), QStringLiteral("%1 像素").arg(second.x()));
        QCOMPARE(f.board().pos(), start); // nothing moves before Test
        click(d->fillScreen);
        QCOMPARE(boxes(), QStringLiteral("%1,%2,%3,%4").arg(second.x() * 15).arg(second.y() * 15)
                              .arg(second.width() * 15).arg(second.height() * 15));
        click(d->shicommd);
        QTRY_COMPARE(f.board().geometry(), second);
        click(d->outcommd);
        QTRY_COMPARE(f.board().pos(), start);
        // Moved to the screen and saved: the settings hold it.
        click(f.fr1().comd2[1]);
        d = f.game().commands->positionDialog();
        d->screenList->setCurrentIndex(1);
        click(d->toScreen);
        click(d->savccommd);
        QTRY_COMPARE(f.board().pos(), second.topLeft());
        QCOMPARE(f.lines("config/system.db").first(), QStringLiteral("left=%1").arg(second.x() * 15));
    }

    // A console at the screen's far corner still opens its dialogs wholly on the screen.
    void dialogsOpenOnTheScreen() {
        AppFixture f;
        ConsoleWindow &c = f.fr1();
        const QRect screen = area(c.screen());
        c.moveWithinScreens(QPoint(screen.right(), screen.bottom()));
        click(c.com2);
        QWidget *timeDialog = f.game().timeSet->dialog();
        QVERIFY(timeDialog && screen.contains(timeDialog->geometry()));
        timeDialog->close();
        click(c.setballcommda[0]);
        QWidget *roster = f.game().rosterEdits->window();
        QVERIFY(roster && screen.contains(roster->geometry()));
        roster->close();
        click(c.comd2[1]);
        QWidget *position = f.game().commands->positionDialog();
        QVERIFY(position && screen.contains(position->geometry()));
    }

    // The scale is chosen beside the screen buttons: tried with Test, kept with Save (in the
    // display settings, after the keys other installations know), put back with Cancel; with
    // "铺满该屏幕" it makes a full-screen board.
    void positionDialogScale() {
        AppFixture f;
        ScoreboardWindow &board = f.board();
        click(f.fr1().comd2[1]);
        PositionDialog *d = f.game().commands->positionDialog();
        QVERIFY(d->scaleOne->isChecked() && !board.scaledToFit());
        d->screenList->setCurrentIndex(0);
        click(d->fillScreen);
        d->scaleFit->setChecked(true);
        click(d->shicommd);
        QTRY_VERIFY(board.scaledToFit());
        const QRect screen = f.game().screens->list().first().geometry;
        QTRY_COMPARE(board.geometry(), screen);
        QCOMPARE(board.scaleFactor(), qMin(screen.width() / 576.0, screen.height() / 288.0));
        click(d->outcommd);
        QTRY_VERIFY(!board.scaledToFit());
        click(f.fr1().comd2[1]);
        d = f.game().commands->positionDialog();
        d->scaleFit->setChecked(true);
        click(d->savccommd);
        QVERIFY(board.scaledToFit());
        QCOMPARE(f.lines("config/system.db").last(), QStringLiteral("scale=fit"));
        // Read again at the next start; a file without the key is 1:1.
        AppFixture again({}, {"left=0", "top=0", "width=28800", "height=14400", "scale=fit"}, true);
        QVERIFY(again.board().scaledToFit());
        AppFixture old({}, {"left=0", "top=0", "width=8640", "height=4320"}, true);
        QVERIFY(!old.board().scaledToFit());
    }

    // The console dragged off its screen stays on a present one.
    void consoleDragStaysOnAScreen() {
        AppFixture f;
        ConsoleWindow &c = f.fr1();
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
