// The scoreboard's fixed captions in both languages: each fits the room its frame lines and
// neighbours leave it, at its place, at the board's own size and scaled; and a change of
// language re-captions the board at once.
#include "support/appfixture.h"

#include "vb.h"

#include <QScopeGuard>
#include <QTest>

namespace {

bool isGreen(QRgb c) { return qGreen(c) > 200 && qRed(c) < 60 && qBlue(c) < 60; }

QString describe(const QRect &r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QStringList folders() { return translationFolders(ProgramFolder(QStringLiteral(BUILT_PROGRAM_DIR))); }

// Installs a language for the test and leaves the design's texts installed after it.
[[nodiscard]] auto useLanguage(const QString &language) {
    if (!installLanguage(language, folders())) qFatal("no translation %s", qPrintable(language));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return qScopeGuard([] {
        installLanguage(QStringLiteral("zh"), {});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    });
}

void switchTo(const QString &language) {
    QVERIFY(installLanguage(language, folders()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// A match with officials' names short enough that their captions are never cut.
QStringList matchFile(int overtime) {
    QStringList lines{"allname=联赛", "ballname1=猛龙", "ballname2=飞鹰", "ballxao1=王强", "ballxao2=Smith",
                      "ballzai1=李明", "ballzai2=Jones", "A=4|张三|0|0", "B=5|Green|0|0"};
    if (overtime > 0) lines << "sun=4" << QStringLiteral("overtime=%1").arg(overtime);
    return lines;
}

// A fixed caption of the board: the room it may light (free of the frame lines and of its
// neighbours' boxes), the box the design gives it, and whether it is centred on that box (else
// it starts at the box's left edge, as a label that sizes itself to its text does).
struct Caption {
    const char *name;
    AutoLabel *label;
    QRect room;
    QRect design;
    bool centred;
    bool withName = false; // joined with a coach's or a referee's name
};

// In the board's pixels, from the design's boxes and the frame lines as drawn.
std::vector<Caption> captionsOf(ScoreboardWindow &b) {
    const QRect strip = b.namesBand->geometry();
    const QRect outer = b.outerBox->geometry(), periodBox = b.periodBox->geometry(), arrowBox = b.arrowBox->geometry();
    const QRect title = vb::rect(1590, 0, 5475, 435);
    const QRect clock = vb::rect(3630, 1890, 1455, 690), shot = vb::rect(4170, 3540, 540, 495);
    const QRect timeoutsA = vb::rect(3480, 2640, 315, 525), timeoutsB = vb::rect(5070, 2640, 315, 525);
    const QRect foulsA = vb::rect(3480, 3120, 315, 525), foulsB = vb::rect(5070, 3120, 315, 525);
    const QRect nameA = b.teamNameLabels[0]->geometry().translated(strip.topLeft());
    const QRect nameB = b.teamNameLabels[1]->geometry().translated(strip.topLeft());
    const auto span = [](int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right, bottom)); };
    const int coachesTop = title.bottom() + 1, coachesBottom = outer.top() - 1;
    const int refereesTop = outer.top() + 2, refereesBottom = b.headerLine->geometry().top() - 1;
    return {
        {"timeouts", b.boardTexts[0], span(timeoutsA.right() + 1, clock.bottom() + 1, timeoutsB.left() - 1, arrowBox.top() - 1),
         vb::rect(4080, 2730, 765, 360), true},
        {"fouls", b.boardTexts[1], span(foulsA.right() + 1, arrowBox.top() + 2, foulsB.left() - 1, shot.top() - 1),
         vb::rect(4110, 3210, 675, 315), true},
        {"period", b.boardTexts[6],
         span(periodBox.left() + 2, periodBox.top() + 2, periodBox.right() - 2, b.totalsLine->geometry().top() - 1),
         vb::rect(3720, 1020, 1305, 240), false},
        {"coach A", b.officialLabels[0], span(0, coachesTop, strip.left() - 1, coachesBottom), vb::rect(240, 450, 825, 210), false, true},
        {"coach B", b.officialLabels[1], span(strip.right() + 1, coachesTop, b.boardArea->width() - 1, coachesBottom),
         vb::rect(6870, 450, 825, 210), false, true},
        {"chief referee", b.officialLabels[2], span(outer.left() + 2, refereesTop, strip.left() - 1, refereesBottom),
         vb::rect(120, 720, 795, 210), false, true},
        {"umpire", b.officialLabels[3], span(strip.right() + 1, refereesTop, outer.right() - 2, refereesBottom),
         vb::rect(6990, 720, 795, 210), false, true},
        {"VS", b.versusLabels[0], span(nameA.right() + 1, strip.top(), nameB.left() - 1, strip.bottom()),
         vb::rect(2100, -30, 540, 495).translated(strip.topLeft()), true},
    };
}

// The label's place in the board's pixels.
QRect onBoard(ScoreboardWindow &board, AutoLabel *label) {
    return QRect(label->mapTo(board.boardArea, QPoint(0, 0)), label->size());
}

// The board at its own size, or scaled by `factor` to fill a window of exactly that many times
// its size.
void showAt(ScoreboardWindow &board, double factor) {
    if (factor != 1.0) board.setScaleToFit(true);
    const QSize size(qRound(576 * factor), qRound(288 * factor));
    board.resize(size);
    QTRY_COMPARE(board.picture().size(), size);
}

// The window's pixels that `label` lights: those that change when it is hidden, with the picture
// without it.
std::pair<QRect, QImage> inkOf(ScoreboardWindow &board, AutoLabel *label, QList<QPoint> *pixels) {
    label->hide();
    const QImage without = board.picture();
    label->show();
    const QImage with = board.picture();
    QRect ink;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                ink |= QRect(x, y, 1, 1);
                pixels->append(QPoint(x, y));
            }
    return {ink, without};
}

} // namespace

class TestBoardLanguage : public QObject {
    Q_OBJECT
private slots:
    // Each fixed caption fits its room by its font's measure and by the pixels it lights, a
    // pixel clear of every frame line, at its design place: at 576 x 288 and scaled, in the
    // period and in the longest overtime text.
    void captionsFitTheirRooms_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("overtime");
        for (const char *language : {"zh", "en"})
            for (double factor : {1.0, 2.0})
                for (int overtime : {0, 2})
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2x %3").arg(language).arg(factor).arg(overtime ? "overtime" : "period")))
                        << QString::fromLatin1(language) << factor << overtime;
    }
    void captionsFitTheirRooms() {
        QFETCH(QString, language);
        QFETCH(double, factor);
        QFETCH(int, overtime);
        // The fonts of the design's texts, to tell which captions fit at them.
        QHash<QString, QFont> designFonts;
        {
            AppFixture chinese(matchFile(overtime));
            for (const Caption &c : captionsOf(chinese.board()))
                designFonts[QLatin1String(c.name)] = c.label->font();
        }
        const auto restore = useLanguage(language);
        AppFixture f(matchFile(overtime));
        ScoreboardWindow &board = f.board();
        const bool english = language == "en";
        QCOMPARE(board.boardTexts[0]->text(), english ? QStringLiteral("Timeouts") : QStringLiteral("暂停"));
        QCOMPARE(board.boardTexts[6]->text(), english ? (overtime ? QStringLiteral("Overtime 2") : QStringLiteral("Period 1"))
                                                      : (overtime ? QStringLiteral("[加时2]") : QStringLiteral("[第一节]")));
        showAt(board, factor);
        const double k = board.scaleFactor();
        QCOMPARE(k, factor);
        for (const Caption &c : captionsOf(board)) {
            AutoLabel *label = c.label;
            const QString what = QStringLiteral("%1 \"%2\"").arg(QLatin1String(c.name), label->text());
            // By the measure of the font it is drawn with: whole, and inside the room.
            const QRect at = onBoard(board, label);
            const int width = QFontMetrics(label->font()).horizontalAdvance(label->shownText());
            QVERIFY2(label->shownText() == label->text(), qPrintable(what + " cut to " + label->shownText()));
            QVERIFY2(width <= c.room.width(), qPrintable(QStringLiteral("%1 %2 > %3").arg(what).arg(width).arg(c.room.width())));
            QVERIFY2(at.left() >= c.room.left() && at.right() <= c.room.right(),
                     qPrintable(what + " at " + describe(at) + " outside " + describe(c.room)));
            QVERIFY2(label->font().pixelSize() >= 8, qPrintable(what));
            // The design's font where the caption fits at it (with a few pixels to spare for
            // the room's margins), a smaller one only where it does not. The coaches' and
            // referees' captions are fitted with their names.
            if (!c.withName) {
                const QFont design = designFonts.value(QLatin1String(c.name));
                const int wide = QFontMetrics(design).horizontalAdvance(label->text());
                if (wide <= c.room.width() - 6)
                    QVERIFY2(label->font().pixelSize() == design.pixelSize(), qPrintable(what + " drawn smaller"));
                if (wide > c.room.width())
                    QVERIFY2(label->font().pixelSize() < design.pixelSize(), qPrintable(what + " not drawn smaller"));
            }

            // By its pixels: inside the room (scaled, to the pixel the scaling rounds to), never
            // on a pixel of a frame line.
            QList<QPoint> pixels;
            const auto [ink, without] = inkOf(board, label, &pixels);
            QVERIFY2(pixels.size() > 20, qPrintable(what));
            const QRectF room(c.room.left() * k - (k > 1 ? 1 : 0), c.room.top() * k - (k > 1 ? 1 : 0),
                              c.room.width() * k + (k > 1 ? 2 : 0), c.room.height() * k + (k > 1 ? 2 : 0));
            for (const QPoint p : pixels) {
                const QString where = QStringLiteral("%1 at %2,%3").arg(what).arg(p.x()).arg(p.y());
                QVERIFY2(room.contains(QPointF(p) + QPointF(0.5, 0.5)), qPrintable(where + " outside " + describe(room.toRect())));
                QVERIFY2(!isGreen(without.pixel(p)), qPrintable(where + " on a frame line"));
            }
            // At its place: its middle line within the design's box, its middle (centred) or
            // its left edge where the design puts them.
            const QRectF inkOnBoard(ink.left() / k, ink.top() / k, ink.width() / k, ink.height() / k);
            QVERIFY2(inkOnBoard.center().y() >= c.design.top() && inkOnBoard.center().y() <= c.design.bottom() + 1,
                     qPrintable(what + " ink " + describe(ink) + " off " + describe(c.design)));
            const double off = c.centred ? inkOnBoard.center().x() - (c.design.left() + c.design.width() / 2.0)
                                         : inkOnBoard.left() - c.design.left();
            QVERIFY2(c.centred ? qAbs(off) <= 4 : off >= 0 && off <= 3,
                     qPrintable(QStringLiteral("%1 ink %2 is %3 off %4").arg(what, describe(ink)).arg(off).arg(describe(c.design))));
        }
    }

    // A caption that the room cannot hold even at the smallest legible size keeps that size
    // and is cut with an ellipsis, still inside its room.
    void overlongCaptionsShrinkThenCut_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("smallest");
        QTest::newRow("letters") << QStringLiteral("Personal and team fouls of both teams") << 8;
        QTest::newRow("characters") << QStringLiteral("全队犯规次数统计") << 12;
    }
    void overlongCaptionsShrinkThenCut() {
        QFETCH(QString, caption);
        QFETCH(int, smallest);
        AppFixture f;
        ScoreboardWindow &board = f.board();
        showAt(board, 1.0);
        const Caption fouls = captionsOf(board)[1];
        fouls.label->setCaption(caption);
        QCOMPARE(fouls.label->font().pixelSize(), smallest);
        QVERIFY(fouls.label->shownText().endsWith(u'…'));
        QVERIFY(QFontMetrics(fouls.label->font()).horizontalAdvance(fouls.label->shownText()) <= fouls.room.width());
        QList<QPoint> pixels;
        const QRect ink = inkOf(board, fouls.label, &pixels).first;
        QVERIFY2(fouls.room.contains(ink), qPrintable(describe(ink)));
        // The design's text again: its font and box as before.
        fouls.label->setCaption(QStringLiteral("犯规"));
        QCOMPARE(fouls.label->geometry(), fouls.design);
        QCOMPARE(fouls.label->font().pixelSize(), vb::font(QStringLiteral("宋体"), 15.75).pixelSize());
    }

    // A change of language re-captions the board at once, the coaches' and referees' captions
    // with the names they show and in the colon they were written with; nothing else moves, and
    // back in Chinese the board is the same picture as before.
    void languageSwitchedAtRunTime_data() {
        QTest::addColumn<double>("factor");
        QTest::newRow("576x288") << 1.0;
        QTest::newRow("scaled 1.5x") << 1.5;
    }
    void languageSwitchedAtRunTime() {
        QFETCH(double, factor);
        AppFixture f(matchFile(0));
        ScoreboardWindow &board = f.board();
        // Side A's coach typed during the game (a full-width colon), side B's as loaded.
        f.consoleWindow().nameBoxes[0]->setText(QStringLiteral("刘备"));
        QCOMPARE(board.officialLabels[0]->text(), QStringLiteral("主教练：刘备"));
        QCOMPARE(board.officialLabels[1]->text(), QStringLiteral("主教练:Smith"));
        showAt(board, factor);
        const QImage chinese = board.picture();
        const auto fixedCaptions = [&] {
            QSet<QWidget *> fixed;
            for (const Caption &c : captionsOf(board))
                fixed << c.label;
            return fixed;
        }();
        const auto others = [&] {
            QStringList out;
            for (AutoLabel *l : board.findChildren<AutoLabel *>())
                if (!fixedCaptions.contains(l))
                    out << QStringLiteral("%1 %2 %3").arg(l->text(), describe(l->geometry())).arg(l->isVisible());
            return out;
        };
        const QStringList before = others();

        const auto restore = useLanguage(QStringLiteral("en"));
        QCOMPARE(board.windowTitle(), QStringLiteral("Hooptally LED Standard"));
        QCOMPARE(board.boardTexts[0]->text(), QStringLiteral("Timeouts"));
        QCOMPARE(board.boardTexts[1]->text(), QStringLiteral("Fouls"));
        QCOMPARE(board.boardTexts[6]->text(), QStringLiteral("Period 1"));
        QCOMPARE(board.versusLabels[0]->text(), QStringLiteral("VS"));
        QCOMPARE(board.officialLabels[0]->text(), QStringLiteral("Coach: 刘备"));
        QCOMPARE(board.officialLabels[1]->text(), QStringLiteral("Coach: Smith"));
        QCOMPARE(board.officialLabels[2]->text(), QStringLiteral("Referee: 李明"));
        QCOMPARE(board.officialLabels[3]->text(), QStringLiteral("Umpire: Jones"));
        QCOMPARE(others(), before);
        QVERIFY(board.picture() != chinese);
        // What the match shows next is shown in the language in use.
        QCOMPARE(board.sizeStatusText(), QStringLiteral("W=%1 H=%2").arg(qRound(576 * factor)).arg(qRound(288 * factor)));
        f.consoleWindow().nameBoxes[0]->setText(QStringLiteral("关羽"));
        QCOMPARE(board.officialLabels[0]->text(), QStringLiteral("Coach: 关羽"));
        f.consoleWindow().nameBoxes[0]->setText(QStringLiteral("刘备"));

        switchTo(QStringLiteral("zh"));
        QCOMPARE(board.windowTitle(), QStringLiteral("HooptallyLED标准版"));
        QCOMPARE(board.boardTexts[6]->text(), QStringLiteral("[第一节]"));
        QCOMPARE(board.officialLabels[0]->text(), QStringLiteral("主教练：刘备"));
        QCOMPARE(board.officialLabels[1]->text(), QStringLiteral("主教练:Smith"));
        QCOMPARE(board.officialLabels[3]->text(), QStringLiteral("副裁判：Jones"));
        QCOMPARE(others(), before);
        QCOMPARE(board.sizeStatusText(), QStringLiteral("宽=%1 高=%2").arg(qRound(576 * factor)).arg(qRound(288 * factor)));
        QCOMPARE(board.picture(), chinese);
    }
};

QTEST_MAIN(TestBoardLanguage)
#include "test_boardlanguage.moc"
