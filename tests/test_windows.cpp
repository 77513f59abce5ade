// The scoreboard's picture and the console window's own behaviour, on real widgets.
#include "support/appfixture.h"

#include "figureglyphs.h"
#include "fonts.h"
#include "keychart.h"
#include "vb.h"
#include "gameclock.h"
#include "operatoractions.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QtMath>

namespace {

bool isGreen(QRgb c) { return qGreen(c) > 200 && qRed(c) < 60 && qBlue(c) < 60; }
bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
bool isBlack(QRgb c) { return qRed(c) < 30 && qGreen(c) < 30 && qBlue(c) < 30; }

QImage boardImage(ScoreboardWindow &board) { return board.boardArea->grab().toImage(); }

void sendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Twelve players a side, so that every row of the board is in use.
QStringList fullRosters() {
    QStringList lines;
    for (int n = 1; n <= 12; ++n) {
        lines << QStringLiteral("A=%1|队员%1|0|0").arg(n);
        lines << QStringLiteral("B=%1|队员%1|0|0").arg(n);
    }
    return lines;
}

// The pixels of `container`'s picture that `label` lights: those that change when it is hidden.
QRect inkIn(QWidget *container, QWidget *label) {
    label->hide();
    const QImage without = container->grab().toImage();
    label->show();
    const QImage with = container->grab().toImage();
    QRect ink;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) ink |= QRect(x, y, 1, 1);
    return ink;
}

QString describe(const QRect &r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Title, side A's name and side B's name, typed into the set-up panel one character at a time
// as an input method hands them over.
void typeTexts(AppFixture &f, const QString &texts) {
    const QStringList parts = texts.split(u'|');
    ConsoleWindow &c = f.consoleWindow();
    QLineEdit *boxes[] = {c.titleBox, c.nameBoxes[4], c.nameBoxes[5]};
    for (int i = 0; i < 3; ++i) {
        boxes[i]->selectAll();
        for (QChar ch : parts[i]) {
            QInputMethodEvent commit;
            commit.setCommitString(QString(ch));
            QApplication::sendEvent(boxes[i], &commit);
        }
        QCOMPARE(boxes[i]->text(), parts[i]);
    }
}

// Where a label stands, its font size, the pixels it lights and what it shows.
QString placeOf(QWidget *container, AutoLabel *label) {
    return QStringLiteral("%1 at %2, %3 px, ink %4, shows %5")
        .arg(label->text(), describe(label->geometry()))
        .arg(label->font().pixelSize())
        .arg(describe(inkIn(container, label)), label->shownText());
}

// Where the title and both team names stand, their size, and what they show.
QStringList placesOf(ScoreboardWindow &board) {
    QStringList out;
    const std::pair<QWidget *, AutoLabel *> labels[] = {
        {board.boardArea, board.titleLabel}, {board.namesBand, board.teamNameLabels[0]}, {board.namesBand, board.teamNameLabels[1]}};
    for (const auto &[container, label] : labels)
        out << placeOf(container, label);
    return out;
}

} // namespace

class TestWindows : public QObject {
    Q_OBJECT
private slots:
    void scoreboardWindow() {
        AppFixture f;
        ScoreboardWindow &board = f.board();
        QCOMPARE(board.geometry(), QRect(337, 190, 613, 316));
        const Qt::WindowFlags flags = board.windowFlags();
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY((flags & Qt::Tool) == Qt::Tool); // no taskbar entry
        QCOMPARE(board.boardArea->size(), QSize(576, 288));
        QCOMPARE(board.dateLabel->text(),
                 QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
        QCOMPARE(board.windowTitle(), QStringLiteral("HooptallyLED标准版"));
        // Beyond the board the window is black.
        const QImage window = board.grab().toImage();
        QVERIFY(isBlack(window.pixel(600, 300)));
    }

    void boardFrameLinesAndMarks() {
        AppFixture f(fullRosters());
        ScoreboardWindow &board = f.board();
        QImage img = boardImage(board);
        // Outer frame, rule under the coaches, centre column edges: green.
        QVERIFY(isGreen(img.pixel(2, 150)));       // outerBox left edge
        QVERIFY(isGreen(img.pixel(573, 150)));     // outerBox right edge
        QVERIFY(isGreen(img.pixel(300, 286)));     // outerBox bottom edge
        QVERIFY(isGreen(img.pixel(205, 200)));     // L1(0)
        QVERIFY(isGreen(img.pixel(375, 200)));     // L1(1)
        int ruleGreen = 0;
        for (int x = 2; x < 574; ++x)
            ruleGreen += isGreen(img.pixel(x, 63)) ? 1 : 0;
        QVERIFY2(ruleGreen > 500, qPrintable(QString::number(ruleGreen))); // L2(1)
        // The team-name strip lies above the outer frame's top edge: no green shows there.
        const QRect strip = board.namesBand->geometry();
        for (int x = strip.left(); x <= strip.right(); ++x)
            QVERIFY(!isGreen(img.pixel(x, 46)));
        QVERIFY(isGreen(img.pixel(strip.left() - 10, 46)));

        // Five unlit marks on every row of both sides: green outline, black inside.
        for (const auto *side : {&board.marksA, &board.marksB}) {
            for (int r = 0; r < kRosterSlots; ++r) {
                for (int k = 0; k < 5; ++k) {
                    const QRect m = (*side)[r][k]->geometry();
                    QCOMPARE(m.size(), QSize(15, 15));
                    QVERIFY(isGreen(img.pixel(m.left(), m.center().y())));
                    QVERIFY(isBlack(img.pixel(m.center())));
                    if (k > 0)
                        QCOMPARE(m.left() - (*side)[r][k - 1]->geometry().left(), 16);
                }
            }
        }
        QCOMPARE(board.marksA[3][0]->geometry().topLeft(), QPoint(94, 124));
        QCOMPARE(board.marksB[11][4]->geometry().topLeft(), QPoint(528, 268));

        // A lit mark fills red inside its outline; the end of a period turns the lines red.
        board.marksA[2][1]->setLit(true);
        board.frameLinesRed();
        img = boardImage(board);
        const QRect lit = board.marksA[2][1]->geometry();
        QVERIFY(isRed(img.pixel(lit.center())));
        QVERIFY(isGreen(img.pixel(lit.left(), lit.center().y())));
        QVERIFY(isRed(img.pixel(2, 150)));
        QVERIFY(isRed(img.pixel(205, 200)));
        board.frameLinesNormal();
        QVERIFY(isGreen(boardImage(board).pixel(2, 150)));
    }

    void boardTextsAndCovers() {
        AppFixture f(fullRosters());
        ScoreboardWindow &board = f.board();
        QCOMPARE(board.clock->text(), QStringLiteral("12:00"));
        QCOMPARE(board.shotClock->text(), QStringLiteral("24"));
        QCOMPARE(board.nameLabelsA[11]->text(), QStringLiteral("队员12"));
        QCOMPARE(board.numberLabelsA[0]->text(), QStringLiteral("01"));
        // An auto label keeps its left and top and grows to the right.
        const QPoint keep = board.titleLabel->pos();
        board.titleLabel->setCaption(QStringLiteral("A much longer match title than the design"));
        QCOMPARE(board.titleLabel->pos(), keep);
        QCOMPARE(board.titleLabel->width(), board.titleLabel->sizeHint().width());

        // Show-roster off: both rosters covered, the centre column still in view.
        f.consoleWindow().showRostersBox->setChecked(false);
        QImage img = boardImage(board);
        const QRect mark = board.marksA[0][0]->geometry();
        QVERIFY(isBlack(img.pixel(mark.left(), mark.center().y())));
        QVERIFY(isBlack(img.pixel(board.marksB[0][0]->geometry().left(), mark.center().y())));
        QVERIFY(isGreen(img.pixel(205, 200)));
        QVERIFY(isGreen(img.pixel(375, 200)));
        f.consoleWindow().showRostersBox->setChecked(true);
        QVERIFY(isGreen(boardImage(board).pixel(mark.left(), mark.center().y())));
    }

    void clockColoursOnTheBoard() {
        AppFixture f;
        QTest::mouseClick(f.consoleWindow().startButton, Qt::LeftButton);
        const QImage img = f.board().clock->grab().toImage();
        int green = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                green += isGreen(img.pixel(x, y)) ? 1 : 0;
        QVERIFY2(green > 100, qPrintable(QString::number(green)));
        const QImage ok = f.consoleWindow().startButton->grab().toImage();
        QVERIFY(isGreen(ok.pixel(4, ok.height() / 2)));
    }

    void consoleLayoutAndTabs() {
        AppFixture f;
        ConsoleWindow &consoleWindow = f.consoleWindow();
        QCOMPARE(consoleWindow.size(), QSize(574, 328));
        QVERIFY(!(consoleWindow.windowFlags() & Qt::WindowMaximizeButtonHint));
        consoleWindow.resize(800, 600);
        QCOMPARE(consoleWindow.size(), QSize(574, 328));
        QCOMPARE(consoleWindow.tabs->count(), 4);
        QCOMPARE(consoleWindow.tabs->tabText(3), QStringLiteral("快捷键操作图"));
        QCOMPARE(consoleWindow.tabs->tabToolTip(1), QStringLiteral("比赛模式"));
        QCOMPARE(consoleWindow.matchPanel->geometry(), QRect(2, 22, 487, 259));
        QCOMPARE(consoleWindow.columnButtons[3]->caption(), QStringLiteral("退出系统"));
        QCOMPARE(consoleWindow.startButton->toolTip(), QStringLiteral("空格键为 开始/暂停 按钮"));
        QCOMPARE(consoleWindow.keyChartPanel->findChildren<KeyCap *>().size(), 24);

        const auto front = [&consoleWindow] { return consoleWindow.childAt(QPoint(250, 100)); };
        const auto inPanel = [&front](QWidget *panel) {
            for (QWidget *w = front(); w; w = w->parentWidget())
                if (w == panel)
                    return true;
            return false;
        };
        QVERIFY(inPanel(consoleWindow.setupPanel));
        QWidget *panels[] = {consoleWindow.setupPanel, consoleWindow.matchPanel, consoleWindow.aboutPanel, consoleWindow.keyChartPanel};
        for (int i : {1, 2, 3, 0}) {
            const QRect tab = consoleWindow.tabs->tabRect(i);
            QTest::mouseClick(consoleWindow.tabs, Qt::LeftButton, {}, tab.center());
            QVERIFY2(inPanel(panels[i]), qPrintable(QString::number(i)));
            QCOMPARE(consoleWindow.tabs->currentIndex(), i);
        }
    }

    // The console's small texts are drawn whole: every period text fits its list beside the
    // arrow, and the key hints J, K and L lie inside what their parents show, clear of the
    // clock, every pixel of their letters in the console's picture.
    void consoleTextsDrawnWhole() {
        AppFixture f;
        ConsoleWindow &c = f.consoleWindow();
        for (QComboBox *list : {c.periodList, c.setupPeriodList}) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            for (int i = 0; i < list->count(); ++i)
                QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(i)) <= field.width(),
                         qPrintable(QStringLiteral("%1 %2 in %3").arg(list->objectName(), list->itemText(i)).arg(field.width())));
        }
        QTest::mouseClick(c.tabs, Qt::LeftButton, {}, c.tabs->tabRect(1).center());
        const QImage console = c.grab().toImage();
        const QRect clock(c.clock->mapTo(&c, QPoint()), c.clock->size());
        for (QLabel *hint : c.arrowKeyHints) {
            const QWidget *parent = hint->parentWidget();
            const auto *frame = qobject_cast<const QFrame *>(parent);
            QVERIFY2((frame ? frame->contentsRect() : parent->rect()).contains(hint->geometry()), qPrintable(hint->text()));
            const QPoint at = hint->mapTo(&c, QPoint());
            QVERIFY(!QRect(at, hint->size()).intersects(clock));
            const QImage letter = hint->grab().toImage();
            int ink = 0;
            for (int y = 0; y < letter.height(); ++y)
                for (int x = 0; x < letter.width(); ++x) {
                    if (qGray(letter.pixel(x, y)) > 80) continue;
                    ++ink;
                    QVERIFY2(qGray(console.pixel(at + QPoint(x, y))) <= 80, qPrintable(hint->text()));
                }
            QVERIFY2(ink > 5, qPrintable(hint->text()));
        }
    }

    // Each cap of the key chart names its key and, beneath the name, what the key does; a key
    // of one of the console's buttons says what the button says, without the key hint.
    void keyChartSaysWhatEachKeyDoes() {
        AppFixture f;
        ConsoleWindow &consoleWindow = f.consoleWindow();
        const QList<KeyCap *> caps = consoleWindow.keyChartPanel->findChildren<KeyCap *>();
        QCOMPARE(caps.size(), 24);
        const auto cap = [&caps](const QString &name) -> KeyCap * {
            for (KeyCap *c : caps)
                if (c->objectName() == QStringLiteral("key_") + name)
                    return c;
            return nullptr;
        };
        const struct {
            const char *key;
            QAbstractButton *button;
        } buttons[] = {{"F5", consoleWindow.hornButtons[0]}, {"F6", consoleWindow.hornButtons[1]}, {"F7", consoleWindow.hornButtons[2]},
                       {"F9", consoleWindow.hornButtons[3]}, {"G", consoleWindow.timeoutButtons[0]}, {"H", consoleWindow.timeoutButtons[1]},
                       {"P", consoleWindow.switchEndsButton}, {"A", consoleWindow.shotClockButtons[0]}, {"D", consoleWindow.shotClockButtons[1]}};
        for (const auto &b : buttons) {
            KeyCap *c = cap(QString::fromLatin1(b.key));
            QVERIFY2(c, b.key);
            const QString action = b.button->text().remove(QString::fromLatin1(b.key)).trimmed();
            QVERIFY2(c->caption().remove(u'\n').contains(action), qPrintable(c->caption() + " / " + action));
        }
        // Every cap draws its caption inside its face: compared with the same cap without one,
        // the picture differs, and only within the face.
        for (KeyCap *c : caps) {
            QVERIFY2(!c->caption().isEmpty(), qPrintable(c->objectName()));
            const QImage with = c->grab().toImage();
            KeyCap bare(c->name(), QStringLiteral(" "), nullptr); // the name as drawn, no caption
            bare.resize(c->size());
            const QImage without = bare.grab().toImage();
            QRect changed;
            for (int y = 0; y < with.height(); ++y)
                for (int x = 0; x < with.width(); ++x)
                    if (with.pixel(x, y) != without.pixel(x, y))
                        changed |= QRect(x, y, 1, 1);
            QVERIFY2(!changed.isEmpty(), qPrintable(c->objectName()));
            QVERIFY2(QRect(3, 2, c->width() - 6, c->height() - 8).contains(changed),
                     qPrintable(c->objectName() + QStringLiteral(" %1,%2 %3x%4").arg(changed.x()).arg(changed.y()).arg(changed.width()).arg(changed.height())));
        }
    }

    void consoleDrag() {
        AppFixture f;
        ConsoleWindow &consoleWindow = f.consoleWindow();
        consoleWindow.move(100, 100);
        const QPoint start = consoleWindow.pos();
        for (QWidget *handle : {static_cast<QWidget *>(consoleWindow.statusBar), static_cast<QWidget *>(consoleWindow.commandColumn)}) {
            const QPoint before = consoleWindow.pos();
            sendMouse(handle, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
            sendMouse(handle, QEvent::MouseMove, {40, 30}, Qt::NoButton, Qt::LeftButton);
            sendMouse(handle, QEvent::MouseButtonRelease, {40, 30}, Qt::LeftButton, Qt::NoButton);
            QCOMPARE(consoleWindow.pos(), before + QPoint(30, 20));
        }
        // Right button, both buttons, or a press on a panel: nothing moves.
        const QPoint moved = consoleWindow.pos();
        QVERIFY(moved != start);
        sendMouse(consoleWindow.statusBar, QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
        sendMouse(consoleWindow.statusBar, QEvent::MouseMove, {40, 30}, Qt::NoButton, Qt::RightButton);
        sendMouse(consoleWindow.statusBar, QEvent::MouseMove, {60, 30}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
        QCOMPARE(consoleWindow.pos(), moved);
        QTest::mousePress(consoleWindow.setupPanel, Qt::LeftButton, {}, {300, 150});
        sendMouse(consoleWindow.setupPanel, QEvent::MouseMove, {340, 170}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(consoleWindow.pos(), moved);
    }

    void ownerDrawnButton() {
        PushButton button(QStringLiteral("Go"));
        button.resize(60, 24);
        button.setBackColor(vb::kYellow);
        button.setForeColor(vb::kRed);
        button.setHoverForeColor(vb::kGreen);
        QImage img = button.grab().toImage();
        QCOMPARE(img.pixel(3, 12), vb::color(vb::kYellow).rgb());
        int ink = 0;
        for (int x = 0; x < 60; ++x)
            for (int y = 0; y < 24; ++y)
                ink += isRed(img.pixel(x, y)) ? 1 : 0;
        QVERIFY(ink > 5);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&button, &enter);
        img = button.grab().toImage();
        int hover = 0;
        for (int x = 0; x < 60; ++x)
            for (int y = 0; y < 24; ++y)
                hover += isGreen(img.pixel(x, y)) ? 1 : 0;
        QVERIFY(hover > 5);
        int clicks = 0;
        connect(&button, &QAbstractButton::clicked, this, [&] { ++clicks; });
        button.setEnabled(false);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 0); // a person's click on a disabled button does nothing
        button.setEnabled(true);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
    }

    // The figures' ink stays inside each design box, a pixel clear of every frame line, and
    // the last-minute point is a dot of its own.
    void figuresStayClearOfTheFrameLines() {
        AppFixture f(fullRosters());
        ScoreboardWindow &board = f.board();
        board.totalLabels[0]->setCaption("188");
        board.totalLabels[1]->setCaption("100");
        struct Figure {
            AutoLabel *label;
            QRect design;
            QStringList texts;
        } figures[] = {
            {board.clock, vb::rect(3630, 1890, 1455, 690), {"12:00", "88:88", "59.9", "0.0"}},
            {board.totalLabels[0], vb::rect(3240, 1290, 1050, 660), {"188"}},
            {board.totalLabels[1], vb::rect(4500, 1290, 1050, 660), {"100"}},
            {board.shotClock, vb::rect(4170, 3540, 540, 495), {"24", "88"}},
            // The timeout counts sit just above the team-foul box.
            {board.boardTexts[2], vb::rect(3480, 2640, 315, 525), {"1", "8"}},
            {board.boardTexts[3], vb::rect(5070, 2640, 315, 525), {"1", "8"}},
            {board.boardTexts[4], vb::rect(3480, 3120, 315, 525), {"1", "8"}},
            {board.boardTexts[5], vb::rect(5070, 3120, 315, 525), {"1", "8"}},
        };
        for (Figure &fig : figures) {
            for (const QString &text : fig.texts) {
                fig.label->setCaption(text);
                fig.label->hide();
                const QImage without = boardImage(board);
                fig.label->show();
                const QImage with = boardImage(board);
                int ink = 0;
                for (int y = 0; y < with.height(); ++y) {
                    for (int x = 0; x < with.width(); ++x) {
                        if (with.pixel(x, y) == without.pixel(x, y))
                            continue;
                        ++ink;
                        const QString where = QStringLiteral("%1 at %2,%3").arg(text).arg(x).arg(y);
                        QVERIFY2(fig.design.contains(x, y), qPrintable(where));
                        for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(-1, 0),
                                               QPoint(0, 1), QPoint(0, -1)}) {
                            const QPoint n(x + d.x(), y + d.y());
                            if (without.rect().contains(n))
                                QVERIFY2(!isGreen(without.pixel(n)), qPrintable(where));
                        }
                    }
                }
                QVERIFY(ink > 30);
            }
        }
        // "0.0" is wider than "00" by a clear dot between the digits.
        board.clock->setCaption("0.0");
        const int withPoint = board.clock->width();
        const QFontMetrics fm(board.clock->font());
        QVERIFY(withPoint >= fm.horizontalAdvance("00") + 6);

        // Two-digit points and long names are drawn smaller, clear of the lines and the marks.
        const auto inkRight = [&](AutoLabel *label, const QString &text) {
            label->setCaption(text);
            label->hide();
            const QImage without = boardImage(board);
            label->show();
            const QImage with = boardImage(board);
            int right = -1;
            for (int y = 0; y < with.height(); ++y)
                for (int x = 0; x < with.width(); ++x)
                    if (with.pixel(x, y) != without.pixel(x, y))
                        right = qMax(right, x);
            return right;
        };
        QVERIFY(inkRight(board.pointsLabelsA[0], "88") < board.columnLines[0]->x() - 1);
        QVERIFY(inkRight(board.pointsLabelsB[11], "88") < board.outerBox->geometry().right() - 2);
        QVERIFY(inkRight(board.nameLabelsA[4], "欧阳娜娜") < board.marksA[4][0]->x() - 1);
        QVERIFY(inkRight(board.nameLabelsB[0], "Michaela") < board.marksB[0][0]->x() - 1);
        QCOMPARE(board.pointsLabelsA[1]->font().pixelSize(), vb::font("宋体", 18).pixelSize());
        // A name too long even at the smallest legible size keeps that size and is cut at a
        // character, still clear of the marks.
        for (const QString &name : {QStringLiteral("买买提·艾力"), QStringLiteral("阿不都热合曼·买买提")}) {
            QVERIFY(inkRight(board.nameLabelsA[2], name) < board.marksA[2][0]->x() - 1);
            QVERIFY2(board.nameLabelsA[2]->font().pixelSize() >= 12, qPrintable(name));
            QCOMPARE(board.nameLabelsA[2]->caption(), name);
        }

        // "VS" ends before side B's name begins.
        board.versusLabels[0]->hide();
        const QImage noVs = board.namesBand->grab().toImage();
        board.versusLabels[0]->show();
        const QImage vs = board.namesBand->grab().toImage();
        int right = -1;
        for (int y = 0; y < vs.height(); ++y)
            for (int x = 0; x < vs.width(); ++x)
                if (vs.pixel(x, y) != noVs.pixel(x, y))
                    right = qMax(right, x);
        QVERIFY(right >= 0);
        QVERIFY2(right < board.teamNameLabels[1]->x() - 1, qPrintable(QString::number(right)));

        // The console's shot clock shows its segments whole.
        ConsoleWindow &consoleWindow = f.consoleWindow();
        consoleWindow.shotClock->setText("88");
        const QImage shot = consoleWindow.shotClockFrame->grab().toImage();
        for (int x = 0; x < shot.width(); ++x) {
            QVERIFY(isBlack(shot.pixel(x, 0)));
            QVERIFY(isBlack(shot.pixel(x, shot.height() - 1)));
        }
    }

    // A tenth of the last minute repaints the clock alone: not the board beneath it, not the
    // frame lines around it. The shot clock likewise.
    void aNewTenthRepaintsTheClockAlone() {
        AppFixture f;
        ScoreboardWindow &board = f.board();
        struct Counter : QObject {
            QHash<QObject *, int> paints;
            bool eventFilter(QObject *watched, QEvent *event) override {
                if (event->type() == QEvent::Paint) ++paints[watched];
                return false;
            }
        } counter;
        QList<QWidget *> watched = {board.boardArea};
        for (QWidget *w : board.boardArea->findChildren<QWidget *>()) watched << w;
        // The console's clock and shot clock too, under the key hints that reach into them.
        ConsoleWindow &consoleWindow = f.consoleWindow();
        consoleWindow.tabClick(1);
        watched << consoleWindow.matchPanel;
        for (QWidget *w : consoleWindow.matchPanel->findChildren<QWidget *>()) watched << w;
        for (QWidget *w : watched) w->installEventFilter(&counter);
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QVERIFY(QTest::qWaitForWindowExposed(&consoleWindow));
        const auto show = [&](QLabel *figure, const QString &text) {
            if (auto *label = qobject_cast<AutoLabel *>(figure); label && figure->window() == &board)
                label->setCaption(text);
            else
                figure->setText(text);
        };
        for (QLabel *figure : {static_cast<QLabel *>(board.clock), static_cast<QLabel *>(board.shotClock),
                               consoleWindow.clock, consoleWindow.shotClock}) {
            const bool clock = figure == board.clock || figure == consoleWindow.clock;
            // The value before, as the last minute shows it a tenth earlier.
            show(figure, clock ? "59.9" : "18");
            QTest::qWait(20);
            QCoreApplication::processEvents();
            counter.paints.clear();
            show(figure, clock ? "59.8" : "17");
            QTRY_VERIFY(counter.paints.value(figure) > 0);
            QCoreApplication::processEvents();
            for (auto it = counter.paints.cbegin(); it != counter.paints.cend(); ++it)
                QVERIFY2(it.key() == figure, qPrintable(figure->objectName() + ": " + it.key()->objectName() + " " + it.key()->metaObject()->className()));
        }
    }

    // The clock face comes from the copy in the program's folder when it has one (a portable
    // folder), else from the file of fonts-dseg, which the installed program depends on.
    void clockFaceFromTheFolderOrFontsDseg_data() {
        QTest::addColumn<bool>("copyBeside");
        QTest::newRow("installed, from fonts-dseg") << false;
        QTest::newRow("portable folder with its copy") << true;
    }
    void clockFaceFromTheFolderOrFontsDseg() {
        QFETCH(bool, copyBeside);
        const QString fromFontsDseg = QStandardPaths::locate(
            QStandardPaths::GenericDataLocation, QStringLiteral("fonts/truetype/dseg/DSEG7Classic-Bold.ttf"));
        QVERIFY2(!fromFontsDseg.isEmpty(), "fonts-dseg is not installed");
        // What earlier starts in this process registered does not count.
        QFontDatabase::removeAllApplicationFonts();
        QFont::removeSubstitutions(QStringLiteral("DS-Digital"));
        AppFixture f({}, {}, false, [copyBeside](const QString &root) {
            if (copyBeside)
                QFile::copy(QStringLiteral(BUILT_PROGRAM_DIR "/DS-DIGIB.ttf"), root + "/DS-DIGIB.ttf");
        });
        const QString beside = f.path(QStringLiteral("DS-DIGIB.ttf"));
        QCOMPARE(fonts::clockFontFile(beside), copyBeside ? beside : fromFontsDseg);
        for (const QLabel *clock : QList<const QLabel *>{f.board().clock, f.consoleWindow().clock})
            QCOMPARE(QFontInfo(clock->font()).family(), QStringLiteral("DSEG7 Classic"));
    }

    // The clocks' figures are measured and drawn from each font's table of figures rather than
    // laid out whole at every tenth: the widths and the pixels are those of the full layout, in
    // the program's own clock face and in the CJK face of the scores and the shot clock.
    void figureTablesMatchTheFullLayout() {
        AppFixture f({}, {}, false, [](const QString &root) {
            QFile::copy(QStringLiteral(BUILT_PROGRAM_DIR "/DS-DIGIB.ttf"), root + "/DS-DIGIB.ttf");
        });
        ScoreboardWindow &board = f.board();
        const QList<QLabel *> labels = {board.clock, board.shotClock, board.totalLabels[0], f.consoleWindow().clock,
                                        f.consoleWindow().shotClock};
        QVERIFY(QFontInfo(board.clock->font()).family() != QFontInfo(board.shotClock->font()).family());
        for (QLabel *label : labels) {
            QFont font = label->font();
            font.setUnderline(false);
            const auto table = FigureGlyphs::of(font);
            const QFontMetrics fm(font);
            QVERIFY2(table->covers(u"88:88"), qPrintable(label->objectName() + " " + QFontInfo(font).family()));
            for (const QString text : {"12:00", "59.9", "0.0", "10:47", "24", "8", "100", "1:05", "-1", "9 "}) {
                QVERIFY(table->covers(text));
                QCOMPARE(table->width(text), fm.horizontalAdvance(text));
                QImage whole(160, 80, QImage::Format_RGB32), fromTable(160, 80, QImage::Format_RGB32);
                whole.fill(Qt::black);
                fromTable.fill(Qt::black);
                {
                    QPainter p(&whole);
                    p.setFont(font);
                    p.setPen(Qt::red);
                    p.drawText(3, 60, text);
                    QPainter q(&fromTable);
                    q.setPen(Qt::red);
                    table->draw(q, QPointF(3, 60), text);
                }
                QVERIFY2(whole == fromTable, qPrintable(label->objectName() + " " + text));
            }
            // Anything else is left to the full layout.
            for (const QString text : {"", "12:00a", "第1节", "1,5"}) QVERIFY(!table->covers(text));
        }
    }

    // Scaled to fit, every element sits at its place times the factor: the frame's corners and
    // rules, the marks' outlines, the clock's digits, the name cells; no pixel of background
    // lies inside a rule. At 1:1 the picture is today's to the byte.
    void boardScaledToFit_data() {
        QTest::addColumn<double>("factor");
        for (double f : {1.0, 1.5, 2.0, 3.333})
            QTest::newRow(qPrintable(QString::number(f))) << f;
    }
    void boardScaledToFit() {
        QFETCH(double, factor);
        AppFixture f(fullRosters());
        ScoreboardWindow &board = f.board();
        board.resize(576, 288);
        const QImage plain = board.boardArea->grab().toImage();
        board.marksA[0][0]->setLit(true);
        board.setScaleToFit(true);
        const QSize size(qRound(576 * factor), qRound(288 * factor));
        board.resize(size);
        QCOMPARE(board.scaleFactor(), size.width() / 576.0);
        const double k = board.scaleFactor();
        // A window system answers each size request in its own time: the answer to an earlier
        // one (the window's first showing, the resize to 576 x 288) can still come and give the
        // window that size for a moment. The picture counts once it has the size asked for.
        QImage img;
        QTRY_VERIFY((img = board.picture(), img.size() == size));
        img.save(QDir::temp().filePath(QStringLiteral("hooptally-scale-%1.png").arg(factor)));
        QCOMPARE(img.size(), board.size());
        const auto at = [&](QPointF p) { return img.pixel(qBound(0, int(p.x() * k), img.width() - 1), qBound(0, int(p.y() * k), img.height() - 1)); };
        // Inside every rule and box border: green, never the background.
        for (BoardShape *shape : {board.headerLine, board.outerBox, board.periodBox, board.arrowBox, board.columnLines[0], board.columnLines[1]}) {
            const QRect r = shape->geometry(); // right() and bottom(): the last pixel row and column
            const bool box = shape == board.outerBox || shape == board.periodBox || shape == board.arrowBox;
            // (The team-name strip covers the middle of the outer frame's top edge.)
            const QList<QPointF> samples = box ? QList<QPointF>{{r.left() + 1.5, r.center().y() + 0.5}, {r.left() + 20.5, r.top() + 1.5},
                                                                {r.right() + 0.5, r.center().y() + 0.5}, {r.center().x() + 0.5, r.bottom() + 0.5}}
                                               : QList<QPointF>{{r.center().x() + 0.5, r.center().y() + 0.5}};
            for (QPointF p : samples)
                QVERIFY2(isGreen(at(p)), qPrintable(QStringLiteral("%1 at %2,%3").arg(shape->objectName()).arg(p.x()).arg(p.y())));
        }
        // Every pixel of a rule's scaled band is lit.
        const QRect rule = board.headerLine->geometry();
        for (int y = qCeil(rule.top() * k); y < qFloor((rule.bottom() + 1) * k); ++y)
            for (int x = qCeil(rule.left() * k) + 2; x < qFloor((rule.right() + 1) * k) - 2; x += 7)
                QVERIFY2(isGreen(img.pixel(x, y)), qPrintable(QStringLiteral("rule at %1,%2").arg(x).arg(y)));
        // A lit mark: red inside its green outline.
        const QRect mark = board.marksA[0][0]->geometry();
        QVERIFY(isRed(at(QPointF(mark.center()) + QPointF(0.5, 0.5))));
        QVERIFY(isGreen(at({mark.left() + 0.5, mark.center().y() + 0.5})));
        // The clock's digits lit where they are; the name cells hold their names.
        int clockInk = 0, nameInk = 0;
        const QRect clock = board.clock->geometry(), name = board.nameLabelsA[0]->geometry();
        for (int y = int(clock.top() * k); y < int(clock.bottom() * k); ++y)
            for (int x = int(clock.left() * k); x < int(clock.right() * k); ++x)
                clockInk += qRed(img.pixel(x, y)) > 150 ? 1 : 0;
        for (int y = int(name.top() * k); y < int(name.bottom() * k); ++y)
            for (int x = int(name.left() * k); x < int(name.right() * k); ++x)
                nameInk += qRed(img.pixel(x, y)) > 150 && qGreen(img.pixel(x, y)) > 150 ? 1 : 0;
        QVERIFY2(clockInk > 150 * k * k, qPrintable(QString::number(clockInk)));
        QVERIFY2(nameInk > 20 * k * k, qPrintable(QString::number(nameInk)));
        // Back to 1:1: the very same picture as before.
        board.marksA[0][0]->setLit(false);
        board.setScaleToFit(false);
        board.resize(576, 288);
        QCOMPARE(board.boardArea->grab().toImage(), plain);
    }

    // The title and the team names land at the same places whatever was shown before: typed
    // over shorter or longer texts, loaded at the start, after a restart, after an undo.
    void namesAndTitleKeepTheirPlaces_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("texts");
        QTest::addColumn<QString>("route");
        const QString shortTexts = QStringLiteral("联赛|猛龙|飞鹰");
        const QString sevens = QStringLiteral("2024年全国男子篮球联赛总决赛第七场|广东宏远华南虎|辽宁本钢飞豹队");
        const QString elevens = QStringLiteral("全国男子篮球联赛|新疆伊力特雪莲山骏马队|浙江广厦控股篮球俱乐部");
        const QString tooLong = QStringLiteral(
            "第二十届全国大学生篮球联赛东南赛区男子组决赛暨颁奖典礼现场直播|中国人民解放军八一火箭男子篮球队|北京北汽篮球俱乐部男子一队");
        const QString latin = QStringLiteral("CBA Finals Game 7|GUANGZHOU LOONG LION|Shanghai Sharks");
        const struct {
            const char *name;
            QStringList before;
            QString texts;
        } histories[] = {
            {"short", {}, shortTexts},
            {"short after long", {sevens, elevens}, shortTexts},
            {"seven", {}, sevens},
            {"seven after eleven", {elevens}, sevens},
            {"eleven after short", {shortTexts}, elevens},
            {"latin after seven", {sevens}, latin},
            {"too long", {shortTexts}, tooLong},
        };
        for (const auto &h : histories)
            for (const char *route : {"typed", "restarted", "undone"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(h.name, route)))
                    << h.before << h.texts << QString::fromLatin1(route);
    }
    void namesAndTitleKeepTheirPlaces() {
        QFETCH(QStringList, before);
        QFETCH(QString, texts);
        QFETCH(QString, route);
        const QStringList parts = texts.split(u'|');
        // The texts loaded from the match file at the start, nothing shown before them.
        AppFixture loaded({"allname=" + parts[0], "ballname1=" + parts[1], "ballname2=" + parts[2]});
        ScoreboardWindow &fresh = loaded.board();
        const QStringList expected = placesOf(fresh);

        auto f = std::make_unique<AppFixture>();
        for (const QString &texts : before)
            typeTexts(*f, texts);
        typeTexts(*f, texts);
        if (route == "restarted") {
            f->time.advance(1000);
            const QStringList saved = f->lines("config/config.db");
            f.reset();
            f = std::make_unique<AppFixture>(saved);
        } else if (route == "undone") {
            f->consoleWindow().tabClick(1);
            f->game().actions->switchEnds();
            QCOMPARE(f->board().teamNameLabels[0]->text(), parts[2]);
            f->game().actions->undo();
        }
        QCOMPARE(placesOf(f->board()), expected);

        // Clear of "VS", of each other and of the board's edges.
        const QRect vs = fresh.versusLabels[0]->geometry();
        const QRect inkA = inkIn(fresh.namesBand, fresh.teamNameLabels[0]);
        const QRect inkB = inkIn(fresh.namesBand, fresh.teamNameLabels[1]);
        QVERIFY2(inkA.left() > 0 && inkA.right() < vs.left(), qPrintable(describe(inkA)));
        QVERIFY2(inkB.left() > vs.right() && inkB.right() < fresh.namesBand->width() - 1, qPrintable(describe(inkB)));
        QVERIFY(!fresh.teamNameLabels[0]->geometry().intersects(vs));
        QVERIFY(!fresh.teamNameLabels[1]->geometry().intersects(vs));
        const QRect title = inkIn(fresh.boardArea, fresh.titleLabel);
        QVERIFY2(title.left() > 0 && title.right() < fresh.boardArea->width() - 1, qPrintable(describe(title)));
        // A text that fits keeps the design's font, centred in its design box; a longer one
        // is drawn smaller, whole, and only cut when the smallest legible size is too wide.
        const std::pair<AutoLabel *, QRect> labels[] = {
            {fresh.titleLabel, title}, {fresh.teamNameLabels[0], inkA}, {fresh.teamNameLabels[1], inkB}};
        const double designPoints[] = {21.75, 18, 18};
        for (int i = 0; i < 3; ++i) {
            AutoLabel *label = labels[i].first;
            const int design = vb::font(QStringLiteral("黑体"), designPoints[i], true).pixelSize();
            const int size = label->font().pixelSize();
            QVERIFY2(size >= 12 && size <= design, qPrintable(label->text()));
            if (QByteArray(QTest::currentDataTag()).startsWith("too long")) {
                QCOMPARE(size, 12);
                QVERIFY2(label->shownText().size() < label->text().size(), qPrintable(label->text()));
                QVERIFY(label->text().startsWith(label->shownText()));
            } else {
                QCOMPARE(label->shownText(), label->text());
            }
            if (parts[0] == QStringLiteral("联赛")) {
                QCOMPARE(size, design);
                const int centre = labels[i].second.center().x() - label->geometry().center().x();
                QVERIFY2(qAbs(centre) <= 1, qPrintable(QString::number(centre)));
            }
        }
    }

    // No pixel of a team name lies in the columns of "VS", on the board as it is and scaled.
    void namesNeverReachVs_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<double>("factor");
        for (double factor : {1.0, 1.5, 2.0}) {
            QTest::newRow(qPrintable(QStringLiteral("seven, %1").arg(factor)))
                << QStringLiteral("广东宏远华南虎") << QStringLiteral("辽宁本钢飞豹队") << factor;
            QTest::newRow(qPrintable(QStringLiteral("eleven, %1").arg(factor)))
                << QStringLiteral("新疆伊力特雪莲山骏马队") << QStringLiteral("浙江广厦控股篮球俱乐部") << factor;
        }
    }
    void namesNeverReachVs() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(double, factor);
        AppFixture f;
        typeTexts(f, QStringLiteral("联赛|") + a + u'|' + b);
        ScoreboardWindow &board = f.board();
        if (factor != 1.0) {
            board.setScaleToFit(true);
            board.resize(qRound(576 * factor), qRound(288 * factor));
        }
        QTRY_VERIFY(!board.picture().isNull());
        QCoreApplication::processEvents();
        const QImage img = board.picture();
        const double k = board.scaleFactor();
        const QRect strip = board.namesBand->geometry();
        const QRect vs = board.versusLabels[0]->geometry().translated(strip.topLeft());
        int redA = 0, redB = 0;
        for (int y = int(strip.top() * k); y < int((strip.bottom() + 1) * k); ++y) {
            for (int x = int(strip.left() * k); x < int((strip.right() + 1) * k); ++x) {
                if (!isRed(img.pixel(x, y))) continue;
                QVERIFY2(x < vs.left() * k || x >= (vs.right() + 1) * k,
                         qPrintable(QStringLiteral("red at %1,%2").arg(x).arg(y)));
                ++(x < vs.left() * k ? redA : redB);
            }
        }
        QVERIFY2(redA > 100 * k * k && redB > 100 * k * k, qPrintable(QStringLiteral("%1 %2").arg(redA).arg(redB)));
        QCOMPARE(board.teamNameLabels[1]->shownText(), b);
    }

    // Long coaches' and referees' names keep to their rows: clear of the team-name strip, the
    // board's edge and the outer frame, smaller but legible, cut at a character at the last.
    void coachesAndRefereesKeepToTheirRows_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        const QString names[] = {QStringLiteral("欧阳建国"), QStringLiteral("阿不都热合曼·买买提")};
        for (int index = 0; index < 4; ++index)
            for (const QString &name : names)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(index).arg(name))) << index << name;
    }
    void coachesAndRefereesKeepToTheirRows() {
        QFETCH(int, index);
        QFETCH(QString, name);
        AppFixture f;
        ConsoleWindow &c = f.consoleWindow();
        if (index < 2) {
            c.nameBoxes[index]->setText(name);
        } else {
            QTest::mouseClick(c.saveSetupButton, Qt::LeftButton); // 编辑信息
            c.nameBoxes[index]->setText(name);
            QTest::mouseClick(c.saveSetupButton, Qt::LeftButton); // 保存信息
        }
        ScoreboardWindow &board = f.board();
        AutoLabel *label = board.officialLabels[index];
        QVERIFY(label->text().endsWith(name));
        const QRect ink = inkIn(board.boardArea, label);
        const int limit = index == 1 ? board.boardArea->width() - 1
                          : index == 3 ? board.outerBox->geometry().right() - 1
                                       : board.namesBand->x();
        QVERIFY2(ink.right() < limit, qPrintable(QStringLiteral("%1 < %2").arg(ink.right()).arg(limit)));
        QVERIFY(label->x() + label->width() <= limit);
        QVERIFY(label->font().pixelSize() >= 12);
        QVERIFY(label->text().startsWith(label->shownText()));
        QVERIFY(label->shownText().size() > 4);
    }

    // A label that sizes itself to its text has the same size and place for a text whatever
    // longer text it showed before.
    void autoLabelsForgetLongerTexts_data() {
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("longer");
        QTest::addColumn<QString>("text");
        QTest::newRow("points") << 0 << QStringLiteral("12") << QStringLiteral("8");
        QTest::newRow("team fouls") << 1 << QStringLiteral("10") << QStringLiteral("4");
        QTest::newRow("player") << 2 << QStringLiteral("欧阳娜娜") << QStringLiteral("王");
    }
    void autoLabelsForgetLongerTexts() {
        QFETCH(int, label);
        QFETCH(QString, longer);
        QFETCH(QString, text);
        const auto pick = [label](ScoreboardWindow &board) {
            return std::array{board.pointsLabelsA[0], board.boardTexts[4], board.nameLabelsA[0]}[label];
        };
        AppFixture fresh(fullRosters()), shown(fullRosters());
        pick(fresh.board())->setCaption(text);
        pick(shown.board())->setCaption(longer);
        pick(shown.board())->setCaption(text);
        QCOMPARE(placeOf(shown.board().boardArea, pick(shown.board())), placeOf(fresh.board().boardArea, pick(fresh.board())));
    }

    void playerNamesLightWholePixels() {
        AppFixture f(fullRosters());
        const QImage img = boardImage(f.board());
        for (AutoLabel *name : {f.board().nameLabelsA[0], f.board().nameLabelsA[7]}) {
            const QRgb full = vb::color(name->palette().color(QPalette::WindowText) ==
                                                vb::color(vb::kYellow)
                                            ? vb::kYellow
                                            : vb::kRed)
                                  .rgb();
            int lit = 0;
            const QRect r = name->geometry();
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    lit += img.pixel(x, y) == full ? 1 : 0;
            QVERIFY2(lit > 20, qPrintable(QString::number(lit)));
        }
    }
};

QTEST_MAIN(TestWindows)
#include "test_windows.moc"
