#include "scoreboardwindow.h"
#include "clocktext.h"
#include "periodtext.h"

#include "timesource.h"
#include "vb.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>

#include <QDate>
#include <QLocale>
#include <QMouseEvent>
#include <QResizeEvent>

namespace {

const QString kHei = QStringLiteral("黑体");
const QString kSong = QStringLiteral("宋体");
const QString kDigital = QStringLiteral("DS-Digital");

// The forms of the coaches' and referees' captions: the design's own with an ASCII colon, and
// those the names are written with during the game.
const char *const kCoachDesign = QT_TRANSLATE_NOOP("ScoreboardWindow", "主教练:%1");
const char *const kChiefDesign = QT_TRANSLATE_NOOP("ScoreboardWindow", "主裁判:%1");
const char *const kUmpireDesign = QT_TRANSLATE_NOOP("ScoreboardWindow", "副裁判:%1");

// A panel drawn above the labels and shapes it covers; it keeps the mouse to itself.
class CoverPanel : public QWidget {
public:
    explicit CoverPanel(QWidget *parent) : QWidget(parent) { vb::setBackColor(this, vb::kBlack); }

protected:
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override { e->accept(); }
};

struct LabelSpec {
    const char16_t *text;
    quint32 color;
    const QString *family;
    double points;
    bool bold;
    int left, top, width, height;
    bool centred;
    bool underline = false;
};

AutoLabel *makeLabel(QWidget *parent, const LabelSpec &s, bool autoSize = true) {
    auto *label = new AutoLabel(QString::fromUtf16(s.text), parent, autoSize);
    label->setObjectName(QString::fromUtf16(s.text));
    QFont font = vb::font(*s.family, s.points, s.bold, s.underline);
    // Each pixel of an LED wall is a lamp: strokes light whole pixels in full colour rather
    // than dim smoothed edges.
    font.setStyleStrategy(QFont::NoAntialias);
    label->setFont(font);
    vb::setForeColor(label, s.color);
    label->setAlignment((s.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setGeometry(vb::rect(s.left, s.top, s.width, s.height));
    return label;
}

BoardShape *makeBox(QWidget *parent, int left, int top, int width, int height, int border = 2) {
    auto *box = new BoardShape(BoardShape::Box, border, parent);
    box->setGeometry(vb::rect(left, top, width, height));
    return box;
}

// A line of border width 2 pixels centred on its coordinate.
BoardShape *makeLine(QWidget *parent, int x1, int y1, int x2, int y2) {
    if (y1 == y2) {
        auto *line = new BoardShape(BoardShape::HorizontalLine, 2, parent);
        line->setGeometry(vb::px(x1), vb::px(y1) - 1, vb::px(x2) - vb::px(x1), 2);
        return line;
    }
    auto *line = new BoardShape(BoardShape::VerticalLine, 2, parent);
    line->setGeometry(vb::px(x1) - 1, vb::px(y1), 2, vb::px(y2) - vb::px(y1));
    return line;
}

struct RowSpec {
    int numberTop, nameTop, marksTopA, marksTopB, pointsTopA, pointsTopB;
};
const RowSpec kRows[kRosterSlots] = {
    {960, 1020, 1020, 1020, 930, 930},    {1236, 1290, 1290, 1290, 1230, 1200},
    {1512, 1560, 1560, 1560, 1500, 1470}, {1788, 1830, 1860, 1830, 1770, 1755},
    {2064, 2115, 2130, 2115, 2040, 2025}, {2340, 2385, 2400, 2385, 2310, 2295},
    {2616, 2655, 2670, 2655, 2580, 2565}, {2892, 2925, 2940, 2925, 2850, 2835},
    {3168, 3195, 3210, 3195, 3120, 3120}, {3444, 3465, 3480, 3465, 3390, 3390},
    {3720, 3735, 3750, 3735, 3660, 3660}, {3990, 4020, 4020, 4020, 3930, 3930},
};

} // namespace

ScoreboardWindow::ScoreboardWindow(TimeSource &time, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                          Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("main"));
    // The board is for the audience: a click on it leaves the keyboard with the console.
    setAttribute(Qt::WA_ShowWithoutActivating);
    vb::setBackColor(this, vb::kBlack);
    setGeometry(vb::rect(5055, 2850, 9195, 4740));
    m_notedSize = size();

    buildBoard();
    // Creation: the board takes the window's black, the foul marks are made, the date is shown.
    vb::setBackColor(boardArea, vb::backColor(this));
    // The clock and the shot clock paint their own background, the board's: clear of every
    // frame line, a new value repaints the figure alone and nothing beneath it.
    for (AutoLabel *figure : {clock, shotClock}) figure->setOpaqueBackground(vb::backColor(boardArea));
    layOutBoard();
    m_officials = {Official{kCoachDesign, {}}, Official{kCoachDesign, {}}, Official{kChiefDesign, {}},
                   Official{kUmpireDesign, {}}};
    retranslate();
    refreshDate();

    dateTimer = time.createTimer(this, 1000);
    connect(dateTimer, &Timer::timeout, this, &ScoreboardWindow::refreshDate);
    dateTimer->setEnabled(true);
}

void ScoreboardWindow::buildBoard() {
    boardArea = new QWidget(this);
    boardArea->setObjectName(QStringLiteral("F22"));
    boardArea->setGeometry(vb::rect(0, 0, 8640, 4320));
    vb::setBackColor(boardArea, vb::kDarkGrey);

    // Frame lines and boxes lie beneath the labels.
    outerBox = makeBox(boardArea, 30, 690, 8595, 3615);
    headerLine = makeLine(boardArea, 30, 960, 8610, 960);
    columnLines[0] = makeLine(boardArea, 3090, 960, 3090, 4290);
    columnLines[1] = makeLine(boardArea, 5640, 960, 5640, 4290);
    periodBox = makeBox(boardArea, 3090, 960, 2565, 975);
    totalsLine = makeBox(boardArea, 3090, 1290, 2535, 30, 1);
    countsDivider = makeBox(boardArea, 4410, 1290, 15, 645);
    arrowBox = makeBox(boardArea, 3090, 3150, 2565, 855);

    using namespace vb;
    titleLabel = makeLabel(
        boardArea, {u"2015Scorewick", kYellow, &kHei, 21.75, true, 1590, 0, 5475, 435, true, true});
    officialLabels[0] =
        makeLabel(boardArea, {u"主教练:", kGreen, &kSong, 10.5, true, 240, 450, 825, 210, false});
    officialLabels[1] =
        makeLabel(boardArea, {u"主教练:", kGreen, &kSong, 10.5, true, 6870, 450, 825, 210, false});
    officialLabels[2] =
        makeLabel(boardArea, {u"主裁判:", kYellow, &kSong, 10.5, true, 120, 720, 795, 210, false});
    officialLabels[3] =
        makeLabel(boardArea, {u"副裁判:", kYellow, &kSong, 10.5, true, 6990, 720, 795, 210, false});

    boardTexts[6] = makeLabel(boardArea, {u"【第一节】", kGreen, &kHei, 12, true, 3720, 1020, 1305, 240, true});
    totalLabels[0] = makeLabel(boardArea, {u"100", kRed, &kHei, 33, true, 3240, 1290, 1050, 660, true});
    totalLabels[1] = makeLabel(boardArea, {u"100", kRed, &kHei, 33, true, 4500, 1290, 1050, 660, true});
    clock = makeLabel(boardArea, {u"12:00", kRed, &kDigital, 35.25, true, 3630, 1890, 1455, 690, true});
    boardTexts[2] = makeLabel(boardArea, {u"0", kGreen, &kHei, 26.25, true, 3480, 2640, 315, 525, true});
    // The two headings are drawn in their design boxes rather than sized to their texts.
    boardTexts[0] = makeLabel(boardArea, {u"暂停", kGreen, &kSong, 18, true, 4080, 2730, 765, 360, true}, false);
    boardTexts[3] = makeLabel(boardArea, {u"0", kGreen, &kHei, 26.25, true, 5070, 2640, 315, 525, true});
    boardTexts[4] = makeLabel(boardArea, {u"0", kRed, &kHei, 26.25, true, 3480, 3120, 315, 525, true});
    boardTexts[1] = makeLabel(boardArea, {u"犯规", kRed, &kSong, 15.75, true, 4110, 3210, 675, 315, true}, false);
    boardTexts[5] = makeLabel(boardArea, {u"0", kRed, &kHei, 26.25, true, 5070, 3120, 315, 525, true});
    shotClock = makeLabel(boardArea, {u"24", kRed, &kHei, 24.75, true, 4170, 3540, 540, 495, true});
    versusLabels[1] = makeLabel(boardArea, {u"<<", kYellow, &kHei, 15.75, true, 3510, 3630, 360, 315, true});
    versusLabels[2] = makeLabel(boardArea, {u">>", kYellow, &kHei, 15.75, true, 4980, 3630, 360, 315, true});
    versusLabels[1]->hide();
    versusLabels[2]->hide();
    dateLabel =
        makeLabel(boardArea, {u"20150101", kGreen, &kSong, 12, true, 3840, 4020, 1095, 240, true});

    for (int r = 0; r < kRosterSlots; ++r) {
        const RowSpec &row = kRows[r];
        const bool onCourt = r < 5;
        const quint32 numberColor = onCourt ? kRed : kGreen;
        const quint32 nameColor = onCourt ? kYellow : kRed;
        const quint32 pointsColor = onCourt ? kRed : kYellow;
        const QString number = QStringLiteral("%1").arg(r + 1, 2, 10, QLatin1Char('0'));
        const QString name = QStringLiteral("队员%1").arg(r + 1);
        const int nameWidth = r < 9 ? 600 : 720;
        for (int side = 0; side < 2; ++side) {
            const int base = side == 0 ? 0 : 5580; // B column lefts are 5580 twips further right
            auto *num = makeLabel(boardArea, {u"", numberColor, &kSong, 15, true, 120 + base,
                                        row.numberTop, 330, 300, true});
            num->setText(number);
            auto *nam = makeLabel(boardArea, {u"", nameColor, &kSong, 12, false, 570 + base, row.nameTop,
                                        nameWidth, 240, false});
            nam->setText(name);
            const int pointsLeft = side == 0 ? 2775 : 8310;
            const int pointsTop = side == 0 ? row.pointsTopA : row.pointsTopB;
            auto *pts = makeLabel(
                boardArea, {u"0", pointsColor, &kSong, 18, true, pointsLeft, pointsTop, 210, 360, true});
            auto &marks = side == 0 ? marksA[r] : marksB[r];
            const int marksLeft = side == 0 ? 1410 : 6960;
            const int marksTop = side == 0 ? row.marksTopA : row.marksTopB;
            // Rows 1 have all five marks in the design; the other rows only mark 0.
            const int designed = r == 0 ? 5 : 1;
            for (int k = 0; k < designed; ++k) {
                marks[k] = new FoulMark(boardArea);
                marks[k]->setGeometry(vb::rect(marksLeft + 240 * k, marksTop, 225, 225));
            }
            (side == 0 ? numberLabelsA : numberLabelsB)[r] = num;
            (side == 0 ? nameLabelsA : nameLabelsB)[r] = nam;
            (side == 0 ? pointsLabelsA : pointsLabelsB)[r] = pts;
        }
    }

    // The black strip behind the team names, and the two cover panels, lie above everything.
    namesBand = new CoverPanel(boardArea);
    namesBand->setObjectName(QStringLiteral("Frame1"));
    namesBand->setGeometry(vb::rect(1920, 480, 4725, 435));
    teamNameLabels[0] =
        makeLabel(namesBand, {u"篮球社团A队", kRed, &kHei, 18, true, 15, 30, 2070, 360, true});
    versusLabels[0] = makeLabel(namesBand, {u"VS", kYellow, &kHei, 24.75, true, 2100, -30, 540, 495, true});
    teamNameLabels[1] =
        makeLabel(namesBand, {u"篮球社团B队", kRed, &kHei, 18, true, 2640, 30, 2070, 360, true});
    rosterCovers[0] = new CoverPanel(boardArea);
    rosterCovers[0]->setGeometry(vb::rect(240, 60, 345, 285));
    rosterCovers[1] = new CoverPanel(boardArea);
    rosterCovers[1]->setGeometry(vb::rect(8220, 90, 375, 315));
    for (QWidget *cover : {namesBand, rosterCovers[0], rosterCovers[1]})
        cover->raise();
    fitFigures();
    rosterCovers[0]->hide();
    rosterCovers[1]->hide();
}

// The substitute faces are taller or wider than the design's: each figure is fitted to the
// space its frame lines leave it, with a pixel of black to spare on every side.
void ScoreboardWindow::fitFigures() {
    // top, bottom and right are the last free rows and column, in the container's pixels; the
    // ink also stays within the design width.
    const auto inkBox = [](AutoLabel *label, int designWidth, int top, int bottom, int right) {
        const QPoint at = label->pos();
        right = qMin(right, at.x() + vb::px(designWidth) - 1);
        return QRect(0, top - at.y(), right - at.x() + 1, bottom - top + 1);
    };
    const int periodBoxBottom = periodBox->geometry().bottom() - 1; // first row of its bottom border
    // The clock changes ten times a second in the last minute: it starts below the frame line
    // above it, so that it can paint its own background (see the constructor).
    const int clockBottom = clock->y() + vb::px(690) - 1;
    clock->move(clock->x(), periodBox->geometry().bottom() + 1);
    clock->fitGlyphs(inkBox(clock, 1455, periodBox->geometry().bottom() + 2, clockBottom, columnLines[1]->x() - 2),
                       QStringLiteral("88:88"));
    clock->setBigPoint(true);
    const int scoresTop = totalsLine->geometry().bottom() + 2;
    totalLabels[0]->fitGlyphs(inkBox(totalLabels[0], 1050, scoresTop, periodBoxBottom - 2, countsDivider->x() - 2),
                          QStringLiteral("000"));
    totalLabels[1]->fitGlyphs(inkBox(totalLabels[1], 1050, scoresTop, periodBoxBottom - 2, columnLines[1]->x() - 2),
                          QStringLiteral("000"));
    const int arrowBoxBottom = arrowBox->geometry().bottom() - 1;
    shotClock->fitGlyphs(inkBox(shotClock, 540, shotClock->y() + 1, arrowBoxBottom - 2, versusLabels[2]->x() - 2),
                     QStringLiteral("88"));
    // The timeout counts end a pixel above the team-foul box.
    for (AutoLabel *count : {boardTexts[2], boardTexts[3]})
        count->fitGlyphs(inkBox(count, 315, count->y(), arrowBox->y() - 2, boardArea->width()),
                         QStringLiteral("8"));
    // Coaches above the outer frame's top edge, referees between it and the rule below.
    const QString cjk = QStringLiteral("主裁判：国");
    for (int side = 0; side < 2; ++side) {
        AutoLabel *coach = officialLabels[side];
        coach->fitGlyphs(inkBox(coach, 8640, coach->y(), outerBox->y() - 2, boardArea->width()), cjk);
        AutoLabel *referee = officialLabels[2 + side];
        referee->fitGlyphs(inkBox(referee, 8640, outerBox->y() + 3, headerLine->y() - 2, boardArea->width()), cjk);
    }
    // Long names and two-digit points are drawn smaller rather than over the marks and lines.
    const int rightEdgeA = columnLines[0]->x() - 2;
    const int rightEdgeB = outerBox->geometry().right() - 3;
    for (int r = 0; r < kRosterSlots; ++r) {
        nameLabelsA[r]->setWidthBudget(marksA[r][0]->x() - 2 - nameLabelsA[r]->x());
        nameLabelsB[r]->setWidthBudget(marksB[r][0]->x() - 2 - nameLabelsB[r]->x());
        pointsLabelsA[r]->setWidthBudget(rightEdgeA - pointsLabelsA[r]->x() + 1);
        pointsLabelsB[r]->setWidthBudget(rightEdgeB - pointsLabelsB[r]->x() + 1);
    }
    // "VS" ends before the side B name begins.
    versusLabels[0]->fitGlyphs(inkBox(versusLabels[0], 540, 2, namesBand->height() - 1, teamNameLabels[1]->x() - 2),
                        QStringLiteral("VS"));
    // The title and the team names stay centred in their design boxes, which lie clear of "VS",
    // of each other and of the board's edges, whatever their length and whatever was shown
    // before; a longer text is drawn smaller.
    for (AutoLabel *label : {titleLabel, teamNameLabels[0], teamNameLabels[1]}) {
        QRect place = label->geometry();
        place.setHeight(QFontMetrics(label->font()).height());
        label->keepPlace(place);
    }
    // The headings between the counts keep two pixels clear of the counts' boxes, so that a
    // longer caption does not run into the figures: the timeouts' under the clock, above the
    // team-foul box; the fouls' in that box, above the shot clock. The period stays inside its
    // box, above the rule beneath it.
    const int countsLeft = boardTexts[2]->x() + vb::px(315) + 2;
    const int countsRight = boardTexts[3]->x() - 3;
    boardTexts[0]->setRoom(QRect(QPoint(countsLeft, clockBottom + 2), QPoint(countsRight, arrowBox->y() - 2)));
    boardTexts[1]->setRoom(QRect(QPoint(countsLeft, arrowBox->y() + 3), QPoint(countsRight, shotClock->y() - 1)));
    const QRect period = periodBox->geometry();
    boardTexts[6]->setRoom(QRect(QPoint(period.left() + 3, period.top() + 3), QPoint(period.right() - 3, totalsLine->y() - 2)));
    // Coaches and referees grow to the right up to the team-name strip, the board's edge or
    // the outer frame, and are drawn smaller beyond.
    const int stripLeft = namesBand->x() - 2;
    officialLabels[0]->setWidthBudget(stripLeft - officialLabels[0]->x());
    officialLabels[2]->setWidthBudget(stripLeft - officialLabels[2]->x());
    officialLabels[1]->setWidthBudget(boardArea->width() - 1 - officialLabels[1]->x());
    officialLabels[3]->setWidthBudget(outerBox->geometry().right() - 2 - officialLabels[3]->x());
}

void ScoreboardWindow::retranslate() {
    setWindowTitle(tr("HooptallyLED标准版"));
    versusLabels[0]->setCaption(tr("VS"));
    boardTexts[0]->setCaption(tr("暂停"));
    boardTexts[1]->setCaption(tr("犯规"));
    for (int i = 0; i < 4; ++i)
        showOfficial(i, m_officials[std::size_t(i)].form, m_officials[std::size_t(i)].name);
    if (m_shownPeriod > 0)
        showPeriod(m_shownPeriod);
    else
        boardTexts[6]->setCaption(tr("【第一节】"));
}

void ScoreboardWindow::showOfficial(int index, const char *form, const QString &name) {
    m_officials[std::size_t(index)] = {form, name};
    officialLabels[std::size_t(index)]->setCaption(tr(form).arg(name));
}

void ScoreboardWindow::showPeriod(int number) {
    const QString text = periodtext::shown(number);
    if (text.isEmpty()) return;
    m_shownPeriod = number;
    boardTexts[6]->setCaption(text);
}

void ScoreboardWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void ScoreboardWindow::layOutBoard() {
    for (auto *rows : {&marksA, &marksB}) {
        for (int r = 1; r < kRosterSlots; ++r) {
            auto &marks = (*rows)[r];
            for (int n = 1; n < 5; ++n) {
                const QRect prev = marks[n - 1]->geometry();
                marks[n] = new FoulMark(boardArea);
                // Left of the previous mark plus its width plus 15 twips (one pixel).
                marks[n]->setGeometry(prev.left() + prev.width() + 1, prev.top(), prev.width(),
                                      prev.height());
                marks[n]->stackUnder(namesBand);
                marks[n]->show();
            }
        }
    }
}

std::array<BoardShape *, 8> ScoreboardWindow::frameLines() const {
    return {headerLine, outerBox, periodBox, arrowBox, countsDivider, totalsLine, columnLines[0], columnLines[1]};
}

void ScoreboardWindow::frameLinesRed() {
    for (BoardShape *s : frameLines())
        s->setBorderColor(vb::kRed);
}

void ScoreboardWindow::frameLinesNormal() {
    for (BoardShape *s : frameLines())
        s->setBorderColor(vb::kGreen);
}

void ScoreboardWindow::refreshDate() {
    dateLabel->setCaption(clocktext::dateText(QDate::currentDate()));
}

void ScoreboardWindow::bringOnTop() {
    // Changing the flags of a shown window re-creates it; the flag is normally set already.
    if (!(windowFlags() & Qt::WindowStaysOnTopHint)) setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (isVisible()) raise();
}

void ScoreboardWindow::setRostersShown(bool shown) {
    if (shown) {
        rosterCovers[0]->hide();
        rosterCovers[1]->hide();
        return;
    }
    // From the rule under the coaches down to the bottom of the outer frame, outside the centre
    // column (the rule at 960, the column edges at 3090 and 5640, the frame 690 + 3615 twips).
    const int top = 960 + 15, width = 3090 - 10, height = 690 + 3615;
    rosterCovers[0]->setGeometry(vb::rect(0, top, width, height));
    rosterCovers[0]->show();
    rosterCovers[1]->setGeometry(vb::rect(5640 + 10, top, width, height));
    rosterCovers[1]->show();
    rosterCovers[0]->raise();
    rosterCovers[1]->raise();
}

void ScoreboardWindow::setRefereesShown(bool shown) {
    officialLabels[2]->setVisible(shown);
    officialLabels[3]->setVisible(shown);
}

float ScoreboardWindow::leftTwips() const {
    return float(vb::twips(x()));
}
float ScoreboardWindow::topTwips() const {
    return float(vb::twips(y()));
}
float ScoreboardWindow::widthTwips() const {
    return float(vb::twips(width()));
}
float ScoreboardWindow::heightTwips() const {
    return float(vb::twips(height()));
}
void ScoreboardWindow::setLeftTwips(float t) {
    move(vb::px(t), y());
}
void ScoreboardWindow::setTopTwips(float t) {
    move(x(), vb::px(t));
}
// A window beyond a few LED walls' size would only exhaust memory for its picture.
static int boardSide(float twips) {
    return qBound(1, vb::px(twips), ScoreboardWindow::kMaxBoardSide);
}
void ScoreboardWindow::setWidthTwips(float t) {
    resize(boardSide(t), height());
    noteSize(size());
}
void ScoreboardWindow::setHeightTwips(float t) {
    resize(width(), boardSide(t));
    noteSize(size());
}

// A hidden window gets its resize event only when shown; the size change counts when it is
// made, so that the writes it asks for happen (or are dropped) at that moment.
void ScoreboardWindow::noteSize(QSize size) {
    if (size == m_notedSize) return;
    m_notedSize = size;
    emit settingsChanged();
}

QString ScoreboardWindow::sizeStatusText() const {
    return tr("宽=%1 高=%2")
        .arg(QString::number(widthTwips() / vb::kTwipsPerPixel, 'g', 10),
             QString::number(heightTwips() / vb::kTwipsPerPixel, 'g', 10));
}

void ScoreboardWindow::mousePressEvent(QMouseEvent *event) {
    m_press = event->position().toPoint();
    event->accept();
}

void ScoreboardWindow::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
    emit settingsChanged();
}

void ScoreboardWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    noteSize(event->size());
    if (m_view) fitView();
}

double ScoreboardWindow::scaleFactor() const {
    if (!m_view) return 1.0;
    return qMin(width() / double(kBoardWidth), height() / double(kBoardHeight));
}

// The board goes into a scene drawn by a view with the factor as its transform: the labels and
// shapes paint themselves through the scaled painter, so text is drawn at its new size, and the
// proxy passes on only the regions that changed.
void ScoreboardWindow::setScaleToFit(bool fit) {
    if (fit == scaledToFit()) return;
    if (fit) {
        m_scene = new QGraphicsScene(this);
        m_scene->setBackgroundBrush(vb::color(vb::kBlack));
        boardArea->setParent(nullptr);
        m_proxy = m_scene->addWidget(boardArea);
        m_view = new QGraphicsView(m_scene, this);
        m_view->setFrameShape(QFrame::NoFrame);
        m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view->setBackgroundBrush(vb::color(vb::kBlack));
        m_view->setAlignment(Qt::AlignCenter);
        m_view->setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
        // Nothing of the scene draws anti-aliased or changes the painter between items.
        m_view->setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
        m_view->setCacheMode(QGraphicsView::CacheBackground);
        m_view->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_view->setFocusPolicy(Qt::NoFocus);
        m_view->viewport()->setFocusPolicy(Qt::NoFocus);
        m_view->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
        fitView();
        m_view->show();
    } else {
        m_proxy->setWidget(nullptr);
        delete m_view;
        delete m_scene;
        m_view = nullptr;
        m_scene = nullptr;
        m_proxy = nullptr;
        boardArea->setParent(this);
        boardArea->move(0, 0);
        boardArea->show();
    }
}

void ScoreboardWindow::fitView() {
    m_view->setGeometry(rect());
    const double f = scaleFactor();
    m_view->setTransform(QTransform::fromScale(f, f));
    m_scene->setSceneRect(QRectF(0, 0, kBoardWidth, kBoardHeight));
    m_view->centerOn(kBoardWidth / 2.0, kBoardHeight / 2.0);
}

QImage ScoreboardWindow::picture() { return grab().toImage(); }
