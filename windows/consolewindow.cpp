#include "consolewindow.h"

#include "boardwidgets.h"
#include "keychart.h"
#include "scoringwidgets.h"
#include "textboxes.h"
#include "vb.h"
#include "yesnopanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolTip>
#include <algorithm>

namespace {

const QString kHei = QStringLiteral("黑体");
const QString kSong = QStringLiteral("宋体");
const QString kTahoma = QStringLiteral("Tahoma");

QLabel *label(QWidget *parent, const QString &text, int l, int t, int w, int h) {
    auto *lab = new QLabel(text, parent);
    lab->setGeometry(vb::rect(l, t, w, h));
    lab->setFont(vb::font(kSong, 9));
    return lab;
}

QFrame *panel(QWidget *parent, const QString &name, int l, int t, int w, int h, bool border) {
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(vb::rect(l, t, w, h));
    if (border) f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    f->setAutoFillBackground(true);
    return f;
}

QLineEdit *entry(QWidget *parent, const QString &name, const QString &text, int l, int t, int w,
                 int h, int maxLength) {
    auto *e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setGeometry(vb::rect(l, t, w, h));
    e->setAlignment(Qt::AlignCenter);
    if (maxLength > 0) textboxes::limitTyping(e, maxLength);
    e->setFont(vb::font(kSong, 10.5, true));
    return e;
}

QCheckBox *checkBox(QWidget *parent, const QString &name, const QString &caption, int l, int t,
                    int w, int h) {
    auto *c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    c->setGeometry(vb::rect(l, t, w, h));
    c->setFont(vb::font(kSong, 9));
    return c;
}

// The period list is narrow: its longest text keeps its whole width and the arrow takes what is
// left (13 pixels at most, 9 at least); a face too wide even for that widens the list about its
// centre.
void fitPeriodList(QComboBox *list) {
    int text = 0;
    for (int i = 0; i < list->count(); ++i)
        text = qMax(text, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    const auto field = [list](int arrow) {
        list->setStyleSheet(QStringLiteral("QComboBox { padding: 0px 0px 0px 1px; }"
                                           "QComboBox::drop-down { width: %1px; }").arg(arrow));
        QStyleOptionComboBox option;
        option.initFrom(list);
        return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
    };
    int arrow = 13;
    while (arrow > 9 && field(arrow) < text) --arrow;
    const int missing = text - field(arrow);
    if (missing > 0) {
        const QRect g = list->geometry();
        list->setGeometry(g.x() - (missing + 1) / 2, g.y(), g.width() + missing, g.height());
    }
}

// Holds back the mouse from the console's controls while its input is held, whatever window
// the console is in front of.
class InputGate : public QObject {
public:
    explicit InputGate(ConsoleWindow *console) : QObject(console), m_console(console) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            break;
        default:
            return false;
        }
        auto *widget = qobject_cast<QWidget *>(watched);
        return widget && widget->window() == m_console && !m_console->takesHeldInput(widget);
    }

private:
    ConsoleWindow *m_console;
};

} // namespace

ConsoleWindow::ConsoleWindow(ConsoleFields &fields, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_fields(fields) {
    setObjectName(QStringLiteral("Fr1"));
    setWindowTitle(QStringLiteral("Hooptally ZVK版"));
    setWindowIcon(QIcon(programIcon(32)));
    setFixedSize(vb::px(8610), vb::px(4920));

    Tab1 = new QTabBar(this);
    Tab1->setObjectName(QStringLiteral("Tab1"));
    Tab1->setFocusPolicy(Qt::NoFocus);
    Tab1->setExpanding(false);
    Tab1->setDrawBase(false);
    const char16_t *tabs[] = {u"设置", u"比赛模式", u"关于", u"快捷键操作图"};
    const char *keys[] = {"set", "ball", "help", "keyset"};
    for (int i = 0; i < 4; ++i) {
        Tab1->addTab(QString::fromUtf16(tabs[i]));
        Tab1->setTabData(i, QString::fromLatin1(keys[i]));
        if (i < 3) Tab1->setTabToolTip(i, QString::fromUtf16(tabs[i]));
    }
    Tab1->setGeometry(0, 0, vb::px(7335), vb::px(330));
    connect(Tab1, &QTabBar::tabBarClicked, this, &ConsoleWindow::tabClick);

    buildPanels();
    buildCommandColumn();
    buildHornRow();
    buildStatusBar();
    Fer6 = new YesNoPanel(this);
    Fer6->hide();

    m_dragHandles = {this, rightframe, Tab1, St1};
    m_focusReturners = {this, F1, F2, F3, F8, rightframe};
    for (QWidget *w : m_dragHandles + m_focusReturners)
        w->installEventFilter(this);
    F7->installEventFilter(this);
    bringToFront(F1);
}

void ConsoleWindow::buildPanels() {
    F1 = panel(this, QStringLiteral("F1"), 30, 330, 7290, 2745, true);
    F2 = panel(this, QStringLiteral("F2"), 30, 330, 7305, 3885, true);
    F3 = panel(this, QStringLiteral("F3"), 30, 330, 7290, 2745, false);
    F7 = panel(this, QStringLiteral("F7"), 30, 330, 7290, 2745, true);
    buildSetupPanel();
    buildMatchPanel();
    buildAboutPanel();
    buildKeyChart(F7);
}

void ConsoleWindow::buildSetupPanel() {
    Text1 =
        entry(F1, QStringLiteral("Text1"), QStringLiteral("2015Scorewick"), 90, 150, 7125, 315, 0);
    Text1->setFont(vb::font(kSong, 12, true));
    vb::setBackColor(Text1, vb::kDarkGrey);
    vb::setForeColor(Text1, vb::kYellow);
    auto *rule = new QFrame(F1);
    rule->setGeometry(vb::px(30), vb::px(510), vb::px(7260 - 30), 1);
    vb::setBackColor(rule, vb::kDarkGrey);

    struct Box {
        int left, top, width, maxLength;
        const char16_t *text;
    };
    const Box boxes[6] = {{870, 1200, 1365, 10, u""},
                          {5670, 1200, 1365, 10, u""},
                          {960, 150, 1215, 10, u""},
                          {960, 420, 1215, 10, u""},
                          {150, 570, 2865, 20, u"篮球社团A队"},
                          {4260, 570, 2865, 20, u"篮球社团B队"}};
    auto *locked = panel(F1, QStringLiteral("Frame1"), 2490, 870, 2385, 1425, true);
    for (int i = 0; i < 6; ++i) {
        QWidget *parent = (i == 2 || i == 3) ? static_cast<QWidget *>(locked) : F1;
        t1[i] = entry(parent, QStringLiteral("t1_%1").arg(i), QString::fromUtf16(boxes[i].text),
                      boxes[i].left, boxes[i].top, boxes[i].width, 285, boxes[i].maxLength);
        if (i >= 4) {
            vb::setBackColor(t1[i], vb::kDarkGrey);
            vb::setForeColor(t1[i], vb::kGreen);
        } else {
            vb::setBackColor(t1[i], 0x00C0C0C0);
            t1[i]->setFont(vb::font(kSong, 10.5, i >= 2));
        }
    }
    t1[2]->setEnabled(false);
    t1[3]->setEnabled(false);
    // Locked, the referees still read: dark grey on the boxes' light grey.
    for (QLineEdit *referee : {t1[2], t1[3]}) {
        QPalette p = referee->palette();
        p.setColor(QPalette::Disabled, QPalette::Text, vb::color(0x00505050));
        referee->setPalette(p);
    }

    // Each team's colour for the stream pages, beside the heading under its name.
    for (int i = 0; i < 2; ++i) {
        colourcommd[i] = PushButton::placed(F1, QStringLiteral("colourcommd_%1").arg(i), QString(),
                                            i == 0 ? 2100 : 6300, 900, 315, 210);
        colourcommd[i]->setTooltipTitle(QStringLiteral("球队颜色（直播画面）"));
    }
    auto *vs = label(F1, QStringLiteral("VS"), 3420, 480, 510, 495);
    vs->setFont(vb::font(kHei, 24, true));
    vb::setForeColor(vs, vb::kRed);
    // The substitute face is wider than the design's: the label grows about its centre, in the
    // gap between the two team-name boxes, instead of cutting the "S".
    if (vs->sizeHint().width() > vs->width()) {
        const QRect design = vs->geometry();
        vs->setGeometry(design.center().x() - vs->sizeHint().width() / 2, design.y(),
                        vs->sizeHint().width(), design.height());
    }
    vs->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (int left : {1110, 5400}) {
        auto *heading = label(F1, QStringLiteral("球队名称"), left, 900, 800, 195);
        vb::setForeColor(heading, vb::kRed);
    }
    for (int left : {180, 4980}) {
        auto *coach = label(F1, QStringLiteral("主教练："), left, 1260, 795, 195);
        vb::setForeColor(coach, vb::kRed);
    }
    label(locked, QStringLiteral("主裁判："), 270, 180, 795, 195);
    label(locked, QStringLiteral("副裁判："), 270, 450, 795, 195);
    label(locked, QStringLiteral("比赛当局："), 90, 780, 900, 195);
    label(locked, QStringLiteral("每节时间：    分     秒"), 90, 1140, 2070, 195);
    Co1 = new QComboBox(locked);
    Co1->setObjectName(QStringLiteral("Co1"));
    Co1->setGeometry(vb::rect(960, 720, 1215, 300));
    Co1->setEnabled(false);
    Co1->setFont(vb::font(kSong, 9));
    for (int i = 0; i < 2; ++i) {
        settxt[i] = entry(locked, QStringLiteral("settxt_%1").arg(i),
                          i == 0 ? QStringLiteral("12") : QStringLiteral("0"), i == 0 ? 960 : 1560,
                          1110, 375, 270, 2);
        settxt[i]->setFont(vb::font(kSong, 9));
        settxt[i]->setEnabled(false);
        textboxes::digitsOnly(settxt[i]);
    }
    // An overtime's length, beside the period length and locked with it; in the corner under
    // side B's roster button, as the display switches are under side A's.
    overtimeLabel = label(F1, QStringLiteral("加时时间：    分     秒"), 5010, 2430, 2070, 195);
    for (int i = 0; i < 2; ++i) {
        ottxt[i] = entry(F1, QStringLiteral("ottxt_%1").arg(i), i == 0 ? QStringLiteral("5") : QStringLiteral("0"),
                         i == 0 ? 5880 : 6480, 2400, 375, 270, 2);
        ottxt[i]->setFont(vb::font(kSong, 9));
        ottxt[i]->setEnabled(false);
        textboxes::digitsOnly(ottxt[i]);
    }
    save = PushButton::placed(F1, QStringLiteral("save"), QStringLiteral("编辑信息"), 2490, 2340,
                              2385, 345);
    commd1 = PushButton::placed(F1, QStringLiteral("commd1"), QStringLiteral("球员信息"), 390, 1710,
                                1755, 465);
    commd2 = PushButton::placed(F1, QStringLiteral("commd2"), QStringLiteral("球员信息"), 5250,
                                1680, 1755, 465);
    chst1 = checkBox(F1, QStringLiteral("chst1"), QStringLiteral("显示名单"), 390, 2190, 1485, 285);
    chst2 = checkBox(F1, QStringLiteral("chst2"), QStringLiteral("显示裁判"), 390, 2460, 1065, 195);
    // The design's 13 pixels are less than the indicator: the box grows around its centre line.
    const int chst2Height = qMax(chst2->height(), chst2->sizeHint().height());
    chst2->setGeometry(chst2->x(), chst2->y() - (chst2Height - chst2->height()) / 2,
                       chst2->sizeHint().width(), chst2Height);
    chst1->setChecked(true);
    chst2->setChecked(true);
}

void ConsoleWindow::buildMatchPanel() {
    for (int i = 0; i < 2; ++i) {
        labaa[i] = label(F2, i == 0 ? QStringLiteral("篮球社团A队") : QStringLiteral("篮球社团B队"),
                         i == 0 ? 90 : 4380, 120, 2820, 330);
        labaa[i]->setObjectName(QStringLiteral("labaa_%1").arg(i));
        labaa[i]->setFont(vb::font(kHei, 14.25, true));
        labaa[i]->setAlignment(Qt::AlignCenter);
        vb::setForeColor(labaa[i], vb::kRed);
    }

    // The game clock frame.
    F6 = panel(F2, QStringLiteral("F6"), 2040, 870, 3225, 930, true);
    auto *clock = new AutoLabel(QStringLiteral("12:00"), F6, false);
    timelab = clock;
    timelab->setObjectName(QStringLiteral("timelab"));
    timelab->setGeometry(vb::rect(1215, 45, 1155, 600));
    timelab->setAlignment(Qt::AlignCenter);
    timelab->setFont(vb::font(QStringLiteral("DS-Digital"), 21.75, true));
    // The seven-segment face stays whole inside the black box, and the last minute's point
    // shows as a dot of its own.
    clock->fitGlyphs(QRect(2, 3, timelab->width() - 4, timelab->height() - 6),
                     QStringLiteral("88:88"));
    clock->setBigPoint(true);
    clock->setOpaqueBackground(vb::kBlack);
    // Held at its size: a new tenth asks for no new layout.
    timelab->setFixedSize(timelab->size());
    vb::setForeColor(timelab, vb::kYellow);
    com2 =
        PushButton::placed(F6, QStringLiteral("com2"), QStringLiteral("修改"), 1320, 660, 945, 285);

    numlab = new QComboBox(F2);
    numlab->setObjectName(QStringLiteral("numlab"));
    numlab->setGeometry(vb::rect(3150, 1800, 945, 300));
    // The four periods; the periods part adds the overtimes.
    numlab->addItems({QStringLiteral("[第一节]"), QStringLiteral("[第二节]"),
                      QStringLiteral("[第三节]"), QStringLiteral("[第四节]")});
    numlab->setFocusPolicy(Qt::ClickFocus);
    numlab->setFont(vb::font(kSong, 9));
    fitPeriodList(numlab);

    // The shot clock: its display, its switch and its six buttons.
    F8 = panel(F2, QStringLiteral("F8"), 2340, 2280, 2595, 885, true);
    struct Shot {
        const char16_t *caption;
        quint32 back;
        bool whiteText;
        int l, t, w, h;
    };
    const Shot shots[6] = {
        {u"14秒 A", vb::kGreen, false, 0, 90, 825, 345},
        {u"24秒 D", vb::kRed, true, 1740, 90, 825, 345},
        {u"开始 S", vb::kRed, true, 1005, 480, 645, 405},
        {u"+w", vb::kYellow, false, 630, 570, 405, 285},
        {u"-X", vb::kYellow, false, 1590, 570, 405, 285},
        {u"暂停 S", vb::kGreen, false, 1000, 510, 645, 375},
    };
    for (int i = 0; i < 6; ++i) {
        in14[i] = PushButton::placed(F8, QStringLiteral("in14_%1").arg(i),
                                     QString::fromUtf16(shots[i].caption), shots[i].l, shots[i].t,
                                     shots[i].w, shots[i].h);
        in14[i]->setBackColor(shots[i].back);
        if (shots[i].whiteText) in14[i]->setForeColor(vb::kWhite);
    }
    Frame5 = panel(F2, QStringLiteral("Frame5"), 2985, 3180, 1335, 690, false);
    vb::setBackColor(Frame5, vb::kBlack);
    auto *shotClock = new AutoLabel(QStringLiteral("24"), Frame5, false);
    lab24 = shotClock;
    lab24->setObjectName(QStringLiteral("lab24"));
    lab24->setGeometry(Frame5->rect());
    lab24->setAlignment(Qt::AlignCenter);
    lab24->setFont(vb::font(QStringLiteral("DS-Digital"), 38.25, true));
    vb::setForeColor(lab24, vb::kRed);
    shotClock->fitGlyphs(QRect(2, 3, lab24->width() - 4, lab24->height() - 6),
                         QStringLiteral("88"));
    shotClock->setOpaqueBackground(vb::kBlack);
    lab24->setFixedSize(lab24->size());
    Ch24 =
        checkBox(F2, QStringLiteral("Ch24"), QStringLiteral("启用24秒功能"), 5040, 2460, 1800, 255);

    OK =
        PushButton::placed(F2, QStringLiteral("OK"), QStringLiteral("开始"), 1170, 2370, 1110, 360);
    OK->setBackColor(vb::kRed);
    OK->setForeColor(vb::kWhite);
    OK->setFont(vb::font(kTahoma, 14.25, true));
    OK->setTooltipTitle(QStringLiteral("空格键为 开始/暂停 按钮"));

    buildScoringPanels();
    for (QWidget *w : {static_cast<QWidget *>(Frame5), static_cast<QWidget *>(F8)})
        w->raise();
    // The scoring panels reach under the shot clock's frame by its empty corners; above it,
    // the latest-points labels stay in view.
    aF3->raise();
    Frame2->raise();
    // The pickers open over everything else of the panel.
    Fanframe->raise();
    Fanframe1->raise();
}

void ConsoleWindow::buildScoringPanels() {
    aF3 = new ScorePanel(0, F2);
    Frame2 = new ScorePanel(1, F2);
    for (int i = 0; i < 3; ++i) {
        addcomd1[i] = aF3->plus[i];
        addcomd1[3 + i] = Frame2->plus[i];
    }
    addcomd1[6] = Frame2->smallMinus;
    addcomd1[7] = aF3->smallMinus;
    addcomd1[8] = aF3->smallPlus;
    addcomd1[9] = Frame2->smallPlus;
    for (int i = 0; i < 10; ++i)
        addcomd1[i]->setObjectName(QStringLiteral("addcomd1_%1").arg(i));
    for (int side = 0; side < 2; ++side) {
        ScorePanel *score = side == 0 ? aF3 : Frame2;
        haomach1[side] = score->haomach1;
        denumlab[side] = score->denumlab;
        auto *total = new QLineEdit(QStringLiteral("0"), F2);
        total->setObjectName(QStringLiteral("txtdata_%1").arg(side));
        total->setGeometry(vb::rect(side == 0 ? 2550 : 4020, 480, 675, 405));
        total->setFrame(false);
        total->setAlignment(Qt::AlignCenter);
        total->setReadOnly(true);
        total->setFont(vb::font(kHei, 18, true));
        vb::setBackColor(total, 0x00FFFF00);
        txtdata[side] = total;
    }

    aF4 = new FoulPanel(0, F2);
    bF4 = new FoulPanel(1, F2);
    aF6 = new TimeoutPanel(0, F2);
    Frame4 = new TimeoutPanel(1, F2);
    a2 = {aF4->a2, bF4->a2};
    flab1 = {aF4->flab1, bF4->flab1};
    set00 = {aF4->plus, aF4->minus, bF4->minus, bF4->plus, aF6->minus, Frame4->minus};
    puascommd = {aF6->puascommd, Frame4->puascommd};
    plab = {aF6->plab, Frame4->plab};
    for (int i = 0; i < 2; ++i) {
        a2[i]->setObjectName(QStringLiteral("a2_%1").arg(i));
        flab1[i]->setObjectName(QStringLiteral("flab1_%1").arg(i));
        puascommd[i]->setObjectName(QStringLiteral("puascommd_%1").arg(i));
        plab[i]->setObjectName(QStringLiteral("plab_%1").arg(i));
    }
    for (int i = 0; i < 6; ++i)
        set00[i]->setObjectName(QStringLiteral("set00_%1").arg(i));

    ballxaohuncommd = PushButton::placed(F2, QStringLiteral("ballxaohuncommd"),
                                         QStringLiteral("交换场地  P"), 2970, 90, 1335, 375);
    const ArrowLabels arrows(F6);
    leftlab = arrows.leftlab;
    rightlab = arrows.rightlab;
    Label7 = arrows.Label7;
    // The K hint's design place is above the clock frame's top edge, where the frame would cut
    // it and the clock cover the rest: it sits on the panel, over the clock frame's middle, so
    // that a new tenth still repaints the clock alone.
    QLabel *k = Label7[1];
    k->setParent(F2);
    const QRect clockOnPanel(F6->mapTo(F2, timelab->pos()), timelab->size());
    k->move(clockOnPanel.center().x() - k->width() / 2, F6->y() - k->height());
    k->show();
    // J and L stay inside the clock frame's border, which would cut L's foot.
    const QRect inside = F6->contentsRect();
    for (QLabel *hint : {Label7[0], Label7[2]})
        hint->move(qBound(inside.left(), hint->x(), inside.right() + 1 - hint->width()), hint->y());

    for (int side = 0; side < 2; ++side)
        setballcommda[side] =
            PushButton::placed(F2, QStringLiteral("setballcommda_%1").arg(side),
                               QStringLiteral("球员信息"), side == 0 ? 990 : 5310, 510, 945, 315);
    aF5 = new SubstitutionPanel(0, F2);
    bF5 = new SubstitutionPanel(1, F2);
    a1 = {aF5->a1, bF5->a1};

    Fanframe = new PickerFrame(0, F2);
    Fanframe1 = new PickerFrame(1, F2);
    for (int i = 0; i < kRosterSlots; ++i) {
        OA1[i] = Fanframe->options[i];
        OA2[i] = Fanframe1->options[i];
    }
    fancommdw = {Fanframe->cancel, Fanframe1->cancel};
}

void ConsoleWindow::buildAboutPanel() {
    auto *inner = panel(F3, QStringLiteral("aboutframe"), 1170, 210, 5145, 2355, true);
    auto *heading = label(inner, QStringLiteral("软件简介"), 1950, 240, 1400, 330);
    heading->setFont(vb::font(kSong, 15, true));
    auto *iconBox = new QLabel(inner);
    iconBox->setGeometry(vb::rect(420, 1230, 480, 480));
    iconBox->setAlignment(Qt::AlignCenter);
    iconBox->setPixmap(programIcon(32));
    const struct {
        const char16_t *text;
        int top;
    } lines[] = {{u"软件名称：Hooptally ZVK版", 900},
                 {u"软件版本：V1.0", 1140},
                 {u"出品日期：2015年1月1日", 1605}};
    for (const auto &line : lines)
        label(inner, QString::fromUtf16(line.text), 1320, line.top, 3600, 240);
}

void ConsoleWindow::buildCommandColumn() {
    rightframe = panel(this, QStringLiteral("rightframe"), 7320, -90, 1320, 4755, true);
    const char16_t *captions[] = {u"关闭显示屏", u"屏幕调整", u"比赛复位", u"退出系统"};
    const int tops[] = {150, 630, 1125, 2100};
    for (int i = 0; i < 4; ++i)
        comd2[i] = PushButton::placed(rightframe, QStringLiteral("comd2_%1").arg(i),
                                      QString::fromUtf16(captions[i]), 30, tops[i], 1245, 435);
    outdatacommd = PushButton::placed(rightframe, QStringLiteral("outdatacommd"),
                                      QStringLiteral("导出数据"), 30, 1605, 1245, 435);
    undocommd = PushButton::placed(rightframe, QStringLiteral("undocommd"),
                                   QStringLiteral("撤销 Ctrl+Z"), 30, 2580, 1245, 435);
    redocommd = PushButton::placed(rightframe, QStringLiteral("redocommd"),
                                   QStringLiteral("恢复 Ctrl+Y"), 30, 3060, 1245, 435);
    livecommd = PushButton::placed(rightframe, QStringLiteral("livecommd"),
                                   QStringLiteral("直播数据"), 30, 3540, 1245, 435);
}

void ConsoleWindow::buildHornRow() {
    const char16_t *captions[] = {u"进攻号F5", u"防守号F6", u"全场号F7", u"响铃F9"};
    const int lefts[] = {30, 960, 1890, 4590};
    const int widths[] = {945, 945, 915, 1335};
    for (int i = 0; i < 4; ++i) {
        offsound[i] =
            PushButton::placed(this, QStringLiteral("offsound_%1").arg(i),
                               QString::fromUtf16(captions[i]), lefts[i], 4230, widths[i], 345);
        if (i == 0) offsound[i]->setFont(vb::font(kTahoma, 9));
    }
    Imk = new QLabel(this);
    Imk->setObjectName(QStringLiteral("Imk"));
    Imk->setGeometry(vb::rect(2790, 4230, 1800, 360));
    auto *spaceCap = new KeyCap(QStringLiteral("空格键"), Imk);
    spaceCap->setGeometry(Imk->rect());
}

void ConsoleWindow::buildStatusBar() {
    St1 = new QFrame(this);
    St1->setObjectName(QStringLiteral("St1"));
    St1->setGeometry(vb::rect(0, 4605, 8610, 315));
    for (int i = 0; i < 2; ++i) {
        St1Panel[i] = new QLabel(St1);
        auto *frame = static_cast<QLabel *>(St1Panel[i]);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setFont(vb::font(kSong, 9));
        frame->setGeometry(i == 0 ? QRect(1, 1, 150, St1->height() - 2)
                                  : QRect(153, 1, St1->width() - 154, St1->height() - 2));
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The panels let the mouse through to the status bar, which drags the window; the bar shows
    // the first panel's tooltip for it.
    St1Panel[0]->setToolTip(QStringLiteral("版本"));
    St1Notice = new QLabel(St1);
    St1Notice->setObjectName(QStringLiteral("St1Notice"));
    St1Notice->setGeometry(St1Panel[1]->geometry());
    St1Notice->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    St1Notice->setFont(vb::font(kSong, 9, true));
    vb::setBackColor(St1Notice, vb::kButtonFace);
    vb::setForeColor(St1Notice, vb::kRed);
    St1Notice->hide();
    St1Message = new QLabel(St1);
    St1Message->setObjectName(QStringLiteral("St1Message"));
    St1Message->setGeometry(St1Panel[1]->geometry());
    St1Message->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    St1Message->setFont(vb::font(kSong, 9, true));
    vb::setBackColor(St1Message, vb::kButtonFace);
    St1Message->setAttribute(Qt::WA_TransparentForMouseEvents);
    St1Message->hide();
}

void ConsoleWindow::focusStartButton() {
    if (OK->isEnabled() && isVisible()) OK->setFocus(Qt::OtherFocusReason);
}

void ConsoleWindow::holdInput(bool held) {
    if (held == inputHeld()) return;
    if (held) {
        m_inputGate = new InputGate(this);
    } else {
        delete m_inputGate;
        m_inputGate = nullptr;
    }
}

bool ConsoleWindow::takesHeldInput(const QWidget *widget) const {
    for (const QWidget *w = widget; w && w != this; w = w->parentWidget())
        if (w == OK || w == Tab1 || std::find(offsound.begin(), offsound.end(), w) != offsound.end()) return true;
    return false;
}

void ConsoleWindow::bringToFront(QWidget *panelWidget) {
    panelWidget->raise();
    // The command column, the horn row, the status bar and the yes/no panel stay above.
    if (Fer6 && Fer6->isVisible()) Fer6->raise();
}

void ConsoleWindow::selectTab(int index) {
    const QSignalBlocker block(Tab1);
    Tab1->setCurrentIndex(index);
}

void ConsoleWindow::tabClick(int index) {
    if (index < 0) return;
    selectTab(index);
    const QString key = Tab1->tabData(index).toString();
    if (key == QLatin1String("set")) {
        bringToFront(F1);
    } else if (key == QLatin1String("ball")) {
        focusStartButton();
        bringToFront(F2);
        if (OK->caption() == QStringLiteral("开始") && onMatchTabWhileStopped)
            onMatchTabWhileStopped();
    } else if (key == QLatin1String("help")) {
        bringToFront(F3);
    } else if (key == QLatin1String("keyset")) {
        bringToFront(F7);
    }
    if (onTabClick) onTabClick();
    focusStartButton();
}

void ConsoleWindow::noteFixedSize() {
    m_fields.fixwidth = float(vb::twips(width()));
    m_fields.fixheight = float(vb::twips(height()));
}

void ConsoleWindow::closeEvent(QCloseEvent *event) {
    event->ignore();
    emit closeRequested();
}

void ConsoleWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (m_fields.fixwidth <= 0 || isMinimized()) return;
    if (width() != vb::px(m_fields.fixwidth)) resize(vb::px(m_fields.fixwidth), height());
    if (height() != vb::px(m_fields.fixheight)) resize(width(), vb::px(m_fields.fixheight));
}

void ConsoleWindow::moveWithinScreens(QPoint topLeft) {
    move(vb::onScreen(topLeft, frameGeometry().size(), screen()));
}

bool ConsoleWindow::eventFilter(QObject *watched, QEvent *event) {
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget) return false;
    if (widget == St1 && event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (St1Panel[0]->geometry().contains(help->pos()))
            QToolTip::showText(help->globalPos(), St1Panel[0]->toolTip(), St1);
        else
            QToolTip::hideText();
        return true;
    }
    const bool panel = widget == F1 || widget == F2 || widget == F3 || widget == F7 || widget == F8;
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_dragHandles.contains(widget)) {
            m_fields.dragx = float(mouse->position().x());
            m_fields.dragy = float(mouse->position().y());
        }
        if (m_focusReturners.contains(widget)) focusStartButton();
        // A press ends at the control it was made on: one on a panel cannot reach the window
        // and start a drag, one on a handle is not seen again by the window.
        if (panel) return true;
        if (m_dragHandles.contains(widget) && widget != Tab1) return true;
    } else if (event->type() == QEvent::MouseMove && m_dragHandles.contains(widget)) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->buttons() == Qt::LeftButton) {
            const QPointF p = mouse->position();
            moveWithinScreens(QPoint(x() - qRound(m_fields.dragx) + qRound(p.x()),
                                     y() - qRound(m_fields.dragy) + qRound(p.y())));
        }
        return widget != Tab1;
    } else if (event->type() == QEvent::MouseMove && panel) {
        return true;
    }
    return false;
}
