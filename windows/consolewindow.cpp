/*
 * Builds the operator's console and handles its window behaviour: tabs, focus, dragging, tooltips,
 * resizing and closing. The constructor creates the widgets in a fixed order, since later steps
 * fill, alias or connect what earlier ones made. Fixed texts are registered with the Captions
 * object, while texts that depend on state are set again from stored members in retranslate().
 * Four panels share one area, and a tab click raises one of them. An event filter returns the
 * keyboard focus to the start button and moves the window when it is dragged by its handles.
 * Closing is only requested by signal.
 */
#include "consolewindow.h"

#include "boardwidgets.h"
#include "captions.h"
#include "hooptallyversion.h"
#include "keychart.h"
#include "periodtext.h"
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

// Positions and sizes in these helpers are design units that vb::rect converts to pixels, and they
// are relative to the parent passed in.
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
    // The main panels are stacked on one another and chosen by raising, so a panel has to paint
    // its whole background or the one below would show through.
    f->setAutoFillBackground(true);
    return f;
}

QLineEdit *entry(QWidget *parent, const QString &name, const QString &text, int l, int t, int w,
                 int h, int maxLength) {
    auto *e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setGeometry(vb::rect(l, t, w, h));
    e->setAlignment(Qt::AlignCenter);
    // A maxLength of 0 means no typing limit, as for the title.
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
    // The widest item decides, not the current one, so the list keeps its width when the selection
    // changes.
    int text = 0;
    for (int i = 0; i < list->count(); ++i)
        text = qMax(text, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    // Trying an arrow width applies it: the style sheet is set on the list itself, and then the
    // style is asked how much room is left for the text.
    const auto field = [list](int arrow) {
        list->setStyleSheet(QStringLiteral("QComboBox { padding: 0px 0px 0px 1px; }"
                                           "QComboBox::drop-down { width: %1px; }").arg(arrow));
        QStyleOptionComboBox option;
        option.initFrom(list);
        return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
    };
    // Narrows the arrow a pixel at a time while the text does not fit, stopping at 9.
    int arrow = 13;
    while (arrow > 9 && field(arrow) < text) --arrow;
    // This call is needed for more than its result: when the loop ends by reaching 9, that width
    // has not been applied yet, and calling field() again sets it.
    const int missing = text - field(arrow);
    if (missing > 0) {
        const QRect g = list->geometry();
        // The list grows by what is missing, half of it to each side: with 5 pixels missing the
        // left edge moves 3 to the left and the right edge 2 to the right.
        list->setGeometry(g.x() - (missing + 1) / 2, g.y(), g.width() + missing, g.height());
    }
}

// Holds back the mouse from the console's controls while its input is held, whatever window
// the console is in front of.
class InputGate : public QObject {
public:
    // Installed on the application, the filter sees events before the widgets they are meant for.
    // It works from creation to deletion, so the object's lifetime is the time the input is held.
    explicit InputGate(ConsoleWindow *console) : QObject(console), m_console(console) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // Presses, releases, double clicks, the wheel and context menus are looked at further.
        // Other events, among them keys, painting and timers, pass untouched.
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
        // Mouse events are also delivered to objects that are not widgets, such as the native
        // window; those pass here and are judged when they reach the widget.
        auto *widget = qobject_cast<QWidget *>(watched);
        // Returning true swallows the event. Widgets in other windows, dialogs included, stay
        // usable, and so do the console's controls that takesHeldInput() names.
        return widget && widget->window() == m_console && !m_console->takesHeldInput(widget);
    }

private:
    ConsoleWindow *m_console;
};

} // namespace

ConsoleWindow::ConsoleWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Fr1"));
    // Created before the build steps, which all register their texts through it.
    m_captions = new Captions(this, "ConsoleWindow");
    m_captions->windowTitle(this, QT_TR_NOOP("Hooptally ZVK版"));
    setWindowIcon(QIcon(programIcon(32)));
    setFixedSize(vb::px(8610), vb::px(4920));

    tabs = new QTabBar(this);
    tabs->setObjectName(QStringLiteral("Tab1"));
    tabs->setFocusPolicy(Qt::NoFocus);
    tabs->setExpanding(false);
    tabs->setDrawBase(false);
    // The visible tab texts change with the language, so tabClick() goes by the untranslated key
    // stored as the tab's data. Both arrays must stay in the same order.
    const char *captions[] = {QT_TR_NOOP("设置"), QT_TR_NOOP("比赛模式"), QT_TR_NOOP("关于"),
                              QT_TR_NOOP("快捷键操作图")};
    const char *keys[] = {"set", "ball", "help", "keyset"};
    for (int i = 0; i < 4; ++i) {
        tabs->addTab(QString());
        tabs->setTabData(i, QString::fromLatin1(keys[i]));
        m_captions->add(tabs, captions[i], [this, i](const QString &text) {
            tabs->setTabText(i, text);
            // The fourth tab gets no tooltip.
            if (i < 3) tabs->setTabToolTip(i, text);
        });
    }
    tabs->setGeometry(0, 0, vb::px(7335), vb::px(330));
    // tabBarClicked fires for the tab already selected too, so clicking it again brings its panel
    // forward and runs the hooks once more.
    connect(tabs, &QTabBar::tabBarClicked, this, &ConsoleWindow::tabClick);

    buildPanels();
    buildCommandColumn();
    buildHornRow();
    buildStatusBar();
    // The connections use the widget pointers directly, so they have to follow the build steps
    // that set them.
    connectIntents();
    connectSetupIntents();
    question = new YesNoPanel(this);
    question->hide();

    // A press on one of these can drag the window. The list below names the places where a press
    // gives the focus back to the start button; the two lists overlap.
    m_dragHandles = {this, commandColumn, tabs, statusBar};
    m_focusReturners = {this, setupPanel, matchPanel, aboutPanel, shotClockButtonFrame, commandColumn};
    // The window and the command column are in both lists. Installing the same filter twice on an
    // object does not make it run twice, as Qt moves the existing entry.
    for (QWidget *w : m_dragHandles + m_focusReturners)
        w->installEventFilter(this);
    // The key chart is in neither list: its presses and moves are stopped by the filter, but they
    // do not move the focus.
    keyChartPanel->installEventFilter(this);
    bringToFront(setupPanel);
    // Sets the captions that depend on state for the first time and fits the lists to their texts,
    // which needs the period lists to be filled.
    retranslate();
}

void ConsoleWindow::changeEvent(QEvent *event) {
    // The fixed captions are already in the new language (Captions); the rest follows here.
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

// Sets again what Captions cannot, by calling the normal display methods with the states they
// stored. The match is not needed for it.
void ConsoleWindow::retranslate() {
    showStateCaptions();
    showBoardHidden(m_boardHidden);
    showSetupEditing(m_setupEditing);
    // Each item's text is made again from the period number in its data. The items themselves
    // stay, so the selection and the overtimes added so far are kept.
    for (QComboBox *list : {periodList, setupPeriodList})
        for (int i = 0; i < list->count(); ++i)
            list->setItemText(i, periodtext::listed(list->itemData(i).toInt()));
    showFolders(m_configFolder, m_reportFolder);
    // Comes last because the widths depend on the new texts.
    fitCaptions();
}

void ConsoleWindow::fitCaptions() {
    // fitPeriodList() widens the list from its present geometry. Going back to the design's place
    // first keeps the widening for one language from adding to that for the next.
    periodList->setGeometry(m_periodListPlace);
    fitPeriodList(periodList);
    setupPeriodList->setGeometry(m_setupPeriodListPlace);
    fitPeriodList(setupPeriodList);
    // The design's 13 pixels are less than the indicator: the box grows around its centre line,
    // as wide as its caption.
    const int refereesBoxHeight = qMax(showRefereesBox->height(), showRefereesBox->sizeHint().height());
    // The top moves up by half the growth: from 13 to 19 pixels high, it rises by 3. On a later
    // call the height already fits, so the box does not creep upwards.
    showRefereesBox->setGeometry(showRefereesBox->x(), showRefereesBox->y() - (refereesBoxHeight - showRefereesBox->height()) / 2,
                                 showRefereesBox->sizeHint().width(), refereesBoxHeight);
}

void ConsoleWindow::showFolders(const QString &config, const QString &reports) {
    // The folders are kept so that retranslate() can build the tooltip again in the new language.
    m_configFolder = config;
    m_reportFolder = reports;
    // Both folders go into one arg() call, which fills the two places in a single pass. Chained
    // calls would also replace a "%1" or "%2" that happened to be part of the first folder's path.
    statusPanels[0]->setToolTip(config.isEmpty() ? tr("版本")
                                                 : tr("版本\n比赛数据：%1\n报告与比赛记录：%2").arg(config, reports));
}

void ConsoleWindow::buildPanels() {
    // The four panels lie over the same area, and the one raised last is the one seen.
    setupPanel = panel(this, QStringLiteral("F1"), 30, 330, 7290, 2745, true);
    matchPanel = panel(this, QStringLiteral("F2"), 30, 330, 7305, 3885, true);
    aboutPanel = panel(this, QStringLiteral("F3"), 30, 330, 7290, 2745, false);
    keyChartPanel = panel(this, QStringLiteral("F7"), 30, 330, 7290, 2745, true);
    // Must come before buildMatchPanel(), which fills the set-up panel's period list together with
    // its own.
    buildSetupPanel();
    buildMatchPanel();
    buildAboutPanel();
    buildKeyChart(keyChartPanel);
}

void ConsoleWindow::buildSetupPanel() {
    titleBox =
        entry(setupPanel, QStringLiteral("Text1"), QStringLiteral("2015Scorewick"), 90, 150, 7125, 315, 0);
    titleBox->setFont(vb::font(kSong, 12, true));
    vb::setBackColor(titleBox, vb::kDarkGrey);
    vb::setForeColor(titleBox, vb::kYellow);
    auto *rule = new QFrame(setupPanel);
    rule->setGeometry(vb::px(30), vb::px(510), vb::px(7260 - 30), 1);
    vb::setBackColor(rule, vb::kDarkGrey);

    struct Box {
        int left, top, width, maxLength;
        const char16_t *text;
    };
    // The order is relied on elsewhere: 0 and 1 are the coaches, 2 and 3 the referees, 4 and 5 the
    // team names, with the first of each pair belonging to the left side. Positions 2 and 3 are
    // relative to the locked frame, the others to the panel.
    const Box boxes[6] = {{870, 1200, 1365, 10, u""},
                          {5670, 1200, 1365, 10, u""},
                          {960, 150, 1215, 10, u""},
                          {960, 420, 1215, 10, u""},
                          {150, 570, 2865, 20, u"篮球社团A队"},
                          {4260, 570, 2865, 20, u"篮球社团B队"}};
    // Holds the referees, the current period and the period length, which are edited together
    // after the save button has been pressed for editing.
    auto *locked = panel(setupPanel, QStringLiteral("Frame1"), 2490, 870, 2385, 1425, true);
    for (int i = 0; i < 6; ++i) {
        QWidget *parent = (i == 2 || i == 3) ? static_cast<QWidget *>(locked) : setupPanel;
        nameBoxes[i] = entry(parent, QStringLiteral("t1_%1").arg(i), QString::fromUtf16(boxes[i].text),
                      boxes[i].left, boxes[i].top, boxes[i].width, 285, boxes[i].maxLength);
        if (i >= 4) {
            vb::setBackColor(nameBoxes[i], vb::kDarkGrey);
            vb::setForeColor(nameBoxes[i], vb::kGreen);
        } else {
            vb::setBackColor(nameBoxes[i], 0x00C0C0C0);
            nameBoxes[i]->setFont(vb::font(kSong, 10.5, i >= 2));
        }
    }
    // The referee, period and length controls start out disabled. showSetupEditing() enables and
    // disables them together.
    nameBoxes[2]->setEnabled(false);
    nameBoxes[3]->setEnabled(false);
    // Locked, the referees still read: dark grey on the boxes' light grey.
    for (QLineEdit *referee : {nameBoxes[2], nameBoxes[3]}) {
        QPalette p = referee->palette();
        p.setColor(QPalette::Disabled, QPalette::Text, vb::color(0x00505050));
        referee->setPalette(p);
    }

    // Each team's colour for the stream pages, beside the heading under its name.
    for (int i = 0; i < 2; ++i) {
        colourButtons[i] = PushButton::placed(setupPanel, QStringLiteral("colourcommd_%1").arg(i), QString(),
                                            i == 0 ? 2100 : 6300, 900, 315, 210);
        m_captions->toolTip(colourButtons[i], QT_TR_NOOP("球队颜色（直播画面）"));
    }
    auto *vs = label(setupPanel, QStringLiteral("VS"), 3420, 480, 510, 495);
    vs->setFont(vb::font(kHei, 24, true));
    vb::setForeColor(vs, vb::kRed);
    // The substitute face is wider than the design's: the label grows about its centre, in the
    // gap between the two team-name boxes, instead of cutting the "S".
    if (vs->sizeHint().width() > vs->width()) {
        // The design rectangle is read before the label changes, since its centre is needed for
        // the new left edge: with the centre at 250 and a wanted width of 44, the label starts at
        // 228.
        const QRect design = vs->geometry();
        vs->setGeometry(design.center().x() - vs->sizeHint().width() / 2, design.y(),
                        vs->sizeHint().width(), design.height());
    }
    vs->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (int left : {1110, 5400}) {
        auto *heading = m_captions->text(label(setupPanel, QString(), left, 900, 800, 195), QT_TR_NOOP("球队名称"));
        vb::setForeColor(heading, vb::kRed);
    }
    for (int left : {180, 4980}) {
        auto *coach = m_captions->text(label(setupPanel, QString(), left, 1260, 795, 195), QT_TR_NOOP("主教练："));
        vb::setForeColor(coach, vb::kRed);
    }
    m_captions->text(label(locked, QString(), 270, 180, 795, 195), QT_TR_NOOP("主裁判："));
    m_captions->text(label(locked, QString(), 270, 450, 795, 195), QT_TR_NOOP("副裁判："));
    m_captions->text(label(locked, QString(), 90, 780, 900, 195), QT_TR_NOOP("比赛当局："));
    m_captions->text(label(locked, QString(), 90, 1140, 2070, 195), QT_TR_NOOP("每节时间：    分     秒"));
    // The list stays empty here. Its periods are added in buildMatchPanel().
    setupPeriodList = new QComboBox(locked);
    setupPeriodList->setObjectName(QStringLiteral("Co1"));
    setupPeriodList->setGeometry(vb::rect(960, 720, 1215, 300));
    setupPeriodList->setEnabled(false);
    setupPeriodList->setFont(vb::font(kSong, 9));
    // The unwidened place, from which fitCaptions() starts each time.
    m_setupPeriodListPlace = setupPeriodList->geometry();
    for (int i = 0; i < 2; ++i) {
        // The first box holds minutes and the second seconds, the order in which enteredSetup()
        // and showLengths() use them. The starting length is 12:00.
        periodLengthBoxes[i] = entry(locked, QStringLiteral("settxt_%1").arg(i),
                          i == 0 ? QStringLiteral("12") : QStringLiteral("0"), i == 0 ? 960 : 1560,
                          1110, 375, 270, 2);
        periodLengthBoxes[i]->setFont(vb::font(kSong, 9));
        periodLengthBoxes[i]->setEnabled(false);
        textboxes::digitsOnly(periodLengthBoxes[i]);
    }
    // An overtime's length, beside the period length and locked with it; in the corner under
    // side B's roster button, as the display switches are under side A's.
    overtimeLabel = m_captions->text(label(setupPanel, QString(), 5010, 2430, 2070, 195), QT_TR_NOOP("加时时间：    分     秒"));
    for (int i = 0; i < 2; ++i) {
        // Minutes and seconds as for the period, starting at 5:00.
        overtimeLengthBoxes[i] = entry(setupPanel, QStringLiteral("ottxt_%1").arg(i), i == 0 ? QStringLiteral("5") : QStringLiteral("0"),
                         i == 0 ? 5880 : 6480, 2400, 375, 270, 2);
        overtimeLengthBoxes[i]->setFont(vb::font(kSong, 9));
        overtimeLengthBoxes[i]->setEnabled(false);
        textboxes::digitsOnly(overtimeLengthBoxes[i]);
    }
    // Gets no caption here because it changes between editing and saving; showSetupEditing() sets
    // it.
    saveSetupButton = PushButton::placed(setupPanel, QStringLiteral("save"), QString(), 2490, 2340, 2385, 345);
    rosterButtonA = m_captions->text(PushButton::placed(setupPanel, QStringLiteral("commd1"), QString(), 390, 1710,
                                1755, 465), QT_TR_NOOP("球员信息"));
    rosterButtonB = m_captions->text(PushButton::placed(setupPanel, QStringLiteral("commd2"), QString(), 5250,
                                1680, 1755, 465), QT_TR_NOOP("球员信息"));
    showRostersBox = m_captions->text(checkBox(setupPanel, QStringLiteral("chst1"), QString(), 390, 2190, 1485, 285), QT_TR_NOOP("显示名单"));
    showRefereesBox = m_captions->text(checkBox(setupPanel, QStringLiteral("chst2"), QString(), 390, 2460, 1065, 195), QT_TR_NOOP("显示裁判"));
    showRostersBox->setChecked(true);
    showRefereesBox->setChecked(true);

    // The interface's language, in the gap above the overtime's length.
    languageLabel = m_captions->text(label(setupPanel, QString(), 5010, 2190, 840, 195), QT_TR_NOOP("语言："));
    languageList = new QComboBox(setupPanel);
    languageList->setObjectName(QStringLiteral("langlist"));
    languageList->setGeometry(vb::rect(5880, 2160, 1200, 240));
    languageList->setFont(vb::font(kSong, 9));
    // Takes the focus by mouse click but not by the Tab key.
    languageList->setFocusPolicy(Qt::ClickFocus);
    // activated reports the operator's choice alone; selecting an entry from the program, as
    // offerLanguages() does, sends nothing.
    connect(languageList, &QComboBox::activated, this, [this](int at) {
        const QString code = languageList->itemData(at).toString();
        // Stored before the signal goes out, so that whatever answers it finds the new choice
        // already in place.
        m_chosenLanguage = code;
        emit languageChosen(code);
    });
}

void ConsoleWindow::offerLanguages(const QStringList &codes, const QString &current) {
    // Clearing and refilling the list changes its current entry several times; none of that is to
    // leave the list as a signal.
    const QSignalBlocker block(languageList);
    languageList->clear();
    for (const QString &code : codes) {
        // Each language is named in its own words, so that an operator who reads only one of
        // them finds it.
        const QString name = code == QLatin1String("zh") ? QStringLiteral("中文")
                             : code == QLatin1String("en") ? QStringLiteral("English")
                                                           : QLocale(code).nativeLanguageName();
        // A code for which Qt has no native name is listed as the code itself, so the entry is not
        // blank. The code is also the item's data and is what languageChosen reports.
        languageList->addItem(name.isEmpty() ? code : name, code);
    }
    // A current language that is not among the codes gives -1 from findData, and the first entry
    // is selected instead.
    languageList->setCurrentIndex(qMax(0, languageList->findData(current)));
}

void ConsoleWindow::buildMatchPanel() {
    for (int i = 0; i < 2; ++i) {
        teamNameLabels[i] = label(matchPanel, i == 0 ? QStringLiteral("篮球社团A队") : QStringLiteral("篮球社团B队"),
                         i == 0 ? 90 : 4380, 120, 2820, 330);
        teamNameLabels[i]->setObjectName(QStringLiteral("labaa_%1").arg(i));
        teamNameLabels[i]->setFont(vb::font(kHei, 14.25, true));
        teamNameLabels[i]->setAlignment(Qt::AlignCenter);
        vb::setForeColor(teamNameLabels[i], vb::kRed);
    }

    // The game clock frame.
    clockFrame = panel(matchPanel, QStringLiteral("F6"), 2040, 870, 3225, 930, true);
    // The local pointer keeps the AutoLabel type for the calls that a plain label does not have,
    // while `clock` is what the painting code uses.
    auto *clockFigures = new AutoLabel(QStringLiteral("12:00"), clockFrame, false);
    clock = clockFigures;
    clock->setObjectName(QStringLiteral("timelab"));
    clock->setGeometry(vb::rect(1215, 45, 1155, 600));
    clock->setAlignment(Qt::AlignCenter);
    clock->setFont(vb::font(QStringLiteral("DS-Digital"), 21.75, true));
    // The seven-segment face stays whole inside the black box, and the last minute's point
    // shows as a dot of its own.
    clockFigures->fitGlyphs(QRect(2, 3, clock->width() - 4, clock->height() - 6),
                     QStringLiteral("88:88"));
    clockFigures->setBigPoint(true);
    clockFigures->setOpaqueBackground(vb::kBlack);
    // Held at its size: a new tenth asks for no new layout.
    clock->setFixedSize(clock->size());
    vb::setForeColor(clock, vb::kYellow);
    changeTimeButton =
        m_captions->text(PushButton::placed(clockFrame, QStringLiteral("com2"), QString(), 1320, 660, 945, 285), QT_TR_NOOP("修改"));

    periodList = new QComboBox(matchPanel);
    periodList->setObjectName(QStringLiteral("numlab"));
    periodList->setGeometry(vb::rect(3150, 1800, 945, 300));
    // Taken before the list has been fitted to its texts, for fitCaptions() to return to.
    m_periodListPlace = periodList->geometry();
    // The four periods, each with its number; the overtimes follow as they come.
    for (QComboBox *list : {periodList, setupPeriodList})
        for (int number = 1; number <= periodtext::kPeriods; ++number)
            list->addItem(periodtext::listed(number), number);
    // Keeps Tab from landing on the list; it takes the focus when it is clicked.
    periodList->setFocusPolicy(Qt::ClickFocus);
    periodList->setFont(vb::font(kSong, 9));

    // The shot clock: its display, its switch and its six buttons.
    shotClockButtonFrame = panel(matchPanel, QStringLiteral("F8"), 2340, 2280, 2595, 885, true);
    struct Shot {
        const char *caption;
        quint32 back;
        bool whiteText;
        int l, t, w, h;
    };
    // The index is the button's meaning: connectIntents() passes it to controlmeaning::shotButton,
    // and showPicker() moves buttons 0 and 1. Entries 2 and 5, start and pause, cover nearly the
    // same place and are shown in turn by showShotClock(). "+w" and "-X" are not marked for
    // translation.
    const Shot shots[6] = {
        {QT_TR_NOOP("14秒 A"), vb::kGreen, false, 0, 90, 825, 345},
        {QT_TR_NOOP("24秒 D"), vb::kRed, true, 1740, 90, 825, 345},
        {QT_TR_NOOP("开始 S"), vb::kRed, true, 1005, 480, 645, 405},
        {"+w", vb::kYellow, false, 630, 570, 405, 285},
        {"-X", vb::kYellow, false, 1590, 570, 405, 285},
        {QT_TR_NOOP("暂停 S"), vb::kGreen, false, 1000, 510, 645, 375},
    };
    for (int i = 0; i < 6; ++i) {
        shotClockButtons[i] = PushButton::placed(shotClockButtonFrame, QStringLiteral("in14_%1").arg(i),
                                     QString(), shots[i].l, shots[i].t, shots[i].w, shots[i].h);
        m_captions->text(shotClockButtons[i], shots[i].caption);
        shotClockButtons[i]->setBackColor(shots[i].back);
        if (shots[i].whiteText) shotClockButtons[i]->setForeColor(vb::kWhite);
    }
    shotClockFrame = panel(matchPanel, QStringLiteral("Frame5"), 2985, 3180, 1335, 690, false);
    vb::setBackColor(shotClockFrame, vb::kBlack);
    auto *shotFigures = new AutoLabel(QStringLiteral("24"), shotClockFrame, false);
    shotClock = shotFigures;
    shotClock->setObjectName(QStringLiteral("lab24"));
    shotClock->setGeometry(shotClockFrame->rect());
    shotClock->setAlignment(Qt::AlignCenter);
    shotClock->setFont(vb::font(QStringLiteral("DS-Digital"), 38.25, true));
    vb::setForeColor(shotClock, vb::kRed);
    shotFigures->fitGlyphs(QRect(2, 3, shotClock->width() - 4, shotClock->height() - 6),
                         QStringLiteral("88"));
    shotFigures->setOpaqueBackground(vb::kBlack);
    shotClock->setFixedSize(shotClock->size());
    shotClockSwitch =
        m_captions->text(checkBox(matchPanel, QStringLiteral("Ch24"), QString(), 5040, 2460, 1800, 255), QT_TR_NOOP("启用24秒功能"));

    startButton =
        PushButton::placed(matchPanel, QStringLiteral("OK"), QString(), 1170, 2370, 1110, 360);
    startButton->setBackColor(vb::kRed);
    startButton->setForeColor(vb::kWhite);
    startButton->setFont(vb::font(kTahoma, 14.25, true));
    m_captions->toolTip(startButton, QT_TR_NOOP("空格键为 开始/暂停 按钮"));

    // The scoring panels and pickers must exist before the raising below, which settles what lies
    // over what among the match panel's children.
    buildScoringPanels();
    for (QWidget *w : {static_cast<QWidget *>(shotClockFrame), static_cast<QWidget *>(shotClockButtonFrame)})
        w->raise();
    // The scoring panels reach under the shot clock's frame by its empty corners; above it,
    // the latest-points labels stay in view.
    scorePanelA->raise();
    // Raised after the shot clock's frames and before the pickers: the later raise wins, so an
    // open picker still covers the scoring panels.
    scorePanelB->raise();
    // The pickers open over everything else of the panel.
    pickerA->raise();
    pickerB->raise();
}

// Creates the widgets for both sides and gathers their buttons into flat arrays. The index in an
// array is what connectIntents() translates into a side and a value, so the order here and the
// controlmeaning tables have to change together.
void ConsoleWindow::buildScoringPanels() {
    scorePanelA = new ScorePanel(0, matchPanel);
    scorePanelB = new ScorePanel(1, matchPanel);
    // 0 to 2 are the large buttons of side 0 and 3 to 5 those of side 1. The lockout in
    // setLockoutTimer() releases exactly these six.
    for (int i = 0; i < 3; ++i) {
        pointButtons[i] = scorePanelA->plus[i];
        pointButtons[3 + i] = scorePanelB->plus[i];
    }
    // The small correction buttons follow in the order minus of B, minus of A, plus of A, plus of
    // B, and not side by side as the large ones do.
    pointButtons[6] = scorePanelB->smallMinus;
    pointButtons[7] = scorePanelA->smallMinus;
    pointButtons[8] = scorePanelA->smallPlus;
    pointButtons[9] = scorePanelB->smallPlus;
    for (int i = 0; i < 10; ++i)
        pointButtons[i]->setObjectName(QStringLiteral("addcomd1_%1").arg(i));
    for (int side = 0; side < 2; ++side) {
        ScorePanel *score = side == 0 ? scorePanelA : scorePanelB;
        scoreByNumber[side] = score->scoreByNumber;
        latestPointsLabels[side] = score->latestPointsLabels;
        auto *total = new QLineEdit(QStringLiteral("0"), matchPanel);
        total->setObjectName(QStringLiteral("txtdata_%1").arg(side));
        total->setGeometry(vb::rect(side == 0 ? 2550 : 4020, 480, 675, 405));
        total->setFrame(false);
        total->setAlignment(Qt::AlignCenter);
        // The total is for reading only; corrections go through the small buttons.
        total->setReadOnly(true);
        total->setFont(vb::font(kHei, 18, true));
        vb::setBackColor(total, 0x00FFFF00);
        totalBoxes[side] = total;
        // Lets eventFilter() see the box gain the focus and hand it on to the start button.
        total->installEventFilter(this);
    }

    foulPanelA = new FoulPanel(0, matchPanel);
    foulPanelB = new FoulPanel(1, matchPanel);
    timeoutPanelA = new TimeoutPanel(0, matchPanel);
    timeoutPanelB = new TimeoutPanel(1, matchPanel);
    foulButtons = {foulPanelA->foulButton, foulPanelB->foulButton};
    teamFoulCounts = {foulPanelA->teamFoulCounts, foulPanelB->teamFoulCounts};
    // The order is not the same for both sides: plus then minus for A, minus then plus for B, and
    // last the two that take back a timeout.
    correctionButtons = {foulPanelA->plus, foulPanelA->minus, foulPanelB->minus, foulPanelB->plus, timeoutPanelA->minus, timeoutPanelB->minus};
    timeoutButtons = {timeoutPanelA->timeoutButtons, timeoutPanelB->timeoutButtons};
    timeoutCounts = {timeoutPanelA->timeoutCounts, timeoutPanelB->timeoutCounts};
    for (int i = 0; i < 2; ++i) {
        foulButtons[i]->setObjectName(QStringLiteral("a2_%1").arg(i));
        teamFoulCounts[i]->setObjectName(QStringLiteral("flab1_%1").arg(i));
        timeoutButtons[i]->setObjectName(QStringLiteral("puascommd_%1").arg(i));
        timeoutCounts[i]->setObjectName(QStringLiteral("plab_%1").arg(i));
    }
    for (int i = 0; i < 6; ++i)
        correctionButtons[i]->setObjectName(QStringLiteral("set00_%1").arg(i));

    switchEndsButton = m_captions->text(PushButton::placed(matchPanel, QStringLiteral("ballxaohuncommd"), QString(), 2970, 90, 1335, 375), QT_TR_NOOP("交换场地  P"));
    // The helper is a local object; the labels it made go on being used through the member
    // pointers copied from it.
    const ArrowLabels arrows(clockFrame);
    arrowLabelA = arrows.arrowLabelA;
    arrowLabelB = arrows.arrowLabelB;
    arrowKeyHints = arrows.arrowKeyHints;
    // The K hint's design place is above the clock frame's top edge, where the frame would cut
    // it and the clock cover the rest: it sits on the panel, over the clock frame's middle, so
    // that a new tenth still repaints the clock alone.
    QLabel *k = arrowKeyHints[1];
    // A change of parent hides a widget and leaves its position to be read in the new parent's
    // coordinates, hence the move and the show() below.
    k->setParent(matchPanel);
    // The clock's position is relative to its frame and has to be mapped to the match panel, where
    // the hint now lives.
    const QRect clockOnPanel(clockFrame->mapTo(matchPanel, clock->pos()), clock->size());
    // Centred over the clock, with its lower edge at the top of the clock's frame.
    k->move(clockOnPanel.center().x() - k->width() / 2, clockFrame->y() - k->height());
    k->show();
    // J and L stay inside the clock frame's border, which would cut L's foot.
    const QRect inside = clockFrame->contentsRect();
    // Moves a hint sideways only as far as needed. With the inside running from 1 to 213 and a
    // hint 10 wide, the largest left edge is 213 + 1 - 10 = 204.
    for (QLabel *hint : {arrowKeyHints[0], arrowKeyHints[2]})
        hint->move(qBound(inside.left(), hint->x(), inside.right() + 1 - hint->width()), hint->y());

    for (int side = 0; side < 2; ++side)
        rosterButtons[side] =
            m_captions->text(PushButton::placed(matchPanel, QStringLiteral("setballcommda_%1").arg(side), QString(),
                                                side == 0 ? 990 : 5310, 510, 945, 315),
                             QT_TR_NOOP("球员信息"));
    substitutionPanelA = new SubstitutionPanel(0, matchPanel);
    substitutionPanelB = new SubstitutionPanel(1, matchPanel);
    substituteButtons = {substitutionPanelA->substituteButton, substitutionPanelB->substituteButton};

    pickerA = new PickerFrame(0, matchPanel);
    pickerB = new PickerFrame(1, matchPanel);
    // These arrays point to the pickers' own options and create nothing new.
    for (int i = 0; i < kRosterSlots; ++i) {
        pickerOptionsA[i] = pickerA->options[i];
        pickerOptionsB[i] = pickerB->options[i];
    }
    pickerCancelButtons = {pickerA->cancel, pickerB->cancel};
}

void ConsoleWindow::buildAboutPanel() {
    auto *inner = panel(aboutPanel, QStringLiteral("aboutframe"), 1170, 210, 5145, 2355, true);
    auto *heading = m_captions->text(label(inner, QString(), 1950, 240, 1400, 330), QT_TR_NOOP("软件简介"));
    heading->setFont(vb::font(kSong, 15, true));
    auto *iconBox = new QLabel(inner);
    iconBox->setGeometry(vb::rect(420, 1230, 480, 480));
    iconBox->setAlignment(Qt::AlignCenter);
    iconBox->setPixmap(programIcon(32));
    // The version is filled in after the translation, so that one text serves every build.
    m_captions->text(label(inner, QString(), 1320, 900, 3600, 240), QT_TR_NOOP("软件名称：Hooptally ZVK版"));
    QLabel *version = label(inner, QString(), 1320, 1140, 3600, 240);
    // The setter runs again at each change of language, so the version number is put into each new
    // translation.
    m_captions->add(version, QT_TR_NOOP("软件版本：V%1"),
                    [version](const QString &t) { version->setText(t.arg(QStringLiteral(HOOPTALLY_VERSION))); });
    m_captions->text(label(inner, QString(), 1320, 1605, 3600, 240), QT_TR_NOOP("出品日期：2015年1月1日"));
}

void ConsoleWindow::buildCommandColumn() {
    commandColumn = panel(this, QStringLiteral("rightframe"), 7320, -90, 1320, 4755, true);
    const char *captions[] = {QT_TR_NOOP("关闭显示屏"), QT_TR_NOOP("屏幕调整"), QT_TR_NOOP("比赛复位"), QT_TR_NOOP("退出系统")};
    // The tops leave a gap between 1125 and 2100, where the export button is placed at 1605.
    const int tops[] = {150, 630, 1125, 2100};
    for (int i = 0; i < 4; ++i) {
        // The index matters: showBoardHidden() writes the caption of 0, and showClock() disables 1
        // to 3 while a pause is offered.
        columnButtons[i] = PushButton::placed(commandColumn, QStringLiteral("comd2_%1").arg(i), QString(), 30,
                                              tops[i], 1245, 435);
        // The board switch's caption follows the board (showBoardHidden).
        if (i > 0) m_captions->text(columnButtons[i], captions[i]);
    }
    exportButton = m_captions->text(PushButton::placed(commandColumn, QStringLiteral("outdatacommd"), QString(), 30, 1605, 1245, 435), QT_TR_NOOP("导出数据"));
    undoButton = m_captions->text(PushButton::placed(commandColumn, QStringLiteral("undocommd"), QString(), 30, 2580, 1245, 435), QT_TR_NOOP("撤销 Ctrl+Z"));
    redoButton = m_captions->text(PushButton::placed(commandColumn, QStringLiteral("redocommd"), QString(), 30, 3060, 1245, 435), QT_TR_NOOP("恢复 Ctrl+Y"));
    liveButton = m_captions->text(PushButton::placed(commandColumn, QStringLiteral("livecommd"), QString(), 30, 3540, 1245, 435), QT_TR_NOOP("直播数据"));
}

void ConsoleWindow::buildHornRow() {
    // The first three are the horns that showHornPlayed() colours. The fourth is the bell, which
    // showClock() disables while a pause is offered, and it stands apart so that the space key's
    // picture fits between.
    const char *captions[] = {QT_TR_NOOP("进攻号F5"), QT_TR_NOOP("防守号F6"), QT_TR_NOOP("全场号F7"), QT_TR_NOOP("响铃F9")};
    const int lefts[] = {30, 960, 1890, 4590};
    const int widths[] = {945, 945, 915, 1335};
    for (int i = 0; i < 4; ++i) {
        hornButtons[i] =
            m_captions->text(PushButton::placed(this, QStringLiteral("offsound_%1").arg(i), QString(), lefts[i], 4230,
                                                widths[i], 345),
                             captions[i]);
        if (i == 0) hornButtons[i]->setFont(vb::font(kTahoma, 9));
    }
    spaceKeyHint = new QLabel(this);
    spaceKeyHint->setObjectName(QStringLiteral("Imk"));
    spaceKeyHint->setGeometry(vb::rect(2790, 4230, 1800, 360));
    auto *spaceCap = new KeyCap(QString(), spaceKeyHint);
    spaceCap->setObjectName(QStringLiteral("key_spacehint"));
    // The key cap takes its text through setName(), so it needs a setter of its own instead of the
    // common text one.
    m_captions->add(spaceCap, QT_TR_NOOP("空格键"), [spaceCap](const QString &text) { spaceCap->setName(text); });
    spaceCap->setGeometry(spaceKeyHint->rect());
}

void ConsoleWindow::buildStatusBar() {
    statusBar = new QFrame(this);
    statusBar->setObjectName(QStringLiteral("St1"));
    statusBar->setGeometry(vb::rect(0, 4605, 8610, 315));
    for (int i = 0; i < 2; ++i) {
        statusPanels[i] = new QLabel(statusBar);
        auto *frame = static_cast<QLabel *>(statusPanels[i]);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setFont(vb::font(kSong, 9));
        // These rectangles are in pixels, not design units: the first panel is 150 wide and the
        // second fills the rest of the bar.
        frame->setGeometry(i == 0 ? QRect(1, 1, 150, statusBar->height() - 2)
                                  : QRect(153, 1, statusBar->width() - 154, statusBar->height() - 2));
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_captions->add(statusPanels[0], QT_TR_NOOP("版本 V%1"), [this](const QString &t) {
        statusPanels[0]->setText(t.arg(QStringLiteral(HOOPTALLY_VERSION_SHORT)));
    });
    // The panels let the mouse through to the status bar, which drags the window; the bar shows
    // the first panel's tooltip for it.
    showFolders(QString(), QString());
    statusNotice = new QLabel(statusBar);
    statusNotice->setObjectName(QStringLiteral("St1Notice"));
    // The notice and the message below cover the same second panel. When both are shown,
    // announce() raises the notice above the message.
    statusNotice->setGeometry(statusPanels[1]->geometry());
    statusNotice->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusNotice->setFont(vb::font(kSong, 9, true));
    vb::setBackColor(statusNotice, vb::kButtonFace);
    vb::setForeColor(statusNotice, vb::kRed);
    statusNotice->hide();
    statusMessage = new QLabel(statusBar);
    statusMessage->setObjectName(QStringLiteral("St1Message"));
    statusMessage->setGeometry(statusPanels[1]->geometry());
    statusMessage->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusMessage->setFont(vb::font(kSong, 9, true));
    vb::setBackColor(statusMessage, vb::kButtonFace);
    // The mouse passes through a message to the status bar, so the window can still be dragged
    // there while it is shown.
    statusMessage->setAttribute(Qt::WA_TransparentForMouseEvents);
    statusMessage->hide();
}

void ConsoleWindow::focusStartButton() {
    // Does nothing while the button is disabled or the console is not visible, so callers need no
    // check of their own.
    if (startButton->isEnabled() && isVisible()) startButton->setFocus(Qt::OtherFocusReason);
}

void ConsoleWindow::holdInput(bool held) {
    // Holding twice or releasing twice has no effect, so a second gate is not created over the
    // first.
    if (held == inputHeld()) return;
    if (held) {
        m_inputGate = new InputGate(this);
    } else {
        // Destroying the gate also takes it off the application's event filters, and the mouse
        // works again from then on.
        delete m_inputGate;
        m_inputGate = nullptr;
    }
}

bool ConsoleWindow::takesHeldInput(const QWidget *widget) const {
    // Climbs from the widget towards the console, so a child of a permitted control counts as that
    // control. The start button, the tabs and the horn buttons are permitted.
    for (const QWidget *w = widget; w && w != this; w = w->parentWidget())
        if (w == startButton || w == tabs || std::find(hornButtons.begin(), hornButtons.end(), w) != hornButtons.end()) return true;
    return false;
}

void ConsoleWindow::bringToFront(QWidget *panelWidget) {
    panelWidget->raise();
    // The command column, the horn row, the status bar and the yes/no panel stay above.
    if (question && question->isVisible()) question->raise();
}

void ConsoleWindow::selectTab(int index) {
    // Moves the mark on the tab bar without a currentChanged signal. The panel is not switched
    // here; tabClick() does that.
    const QSignalBlocker block(tabs);
    tabs->setCurrentIndex(index);
}

void ConsoleWindow::tabClick(int index) {
    // A click on the empty part of the tab bar arrives with index -1.
    if (index < 0) return;
    selectTab(index);
    const QString key = tabs->tabData(index).toString();
    if (key == QLatin1String("set")) {
        bringToFront(setupPanel);
    } else if (key == QLatin1String("ball")) {
        focusStartButton();
        bringToFront(matchPanel);
        // This hook runs only on the match tab and only while no pause is offered. It may be
        // unset, and it comes before the general tab hook.
        if (!m_pauseOffered && onMatchTabWhileStopped)
            onMatchTabWhileStopped();
    } else if (key == QLatin1String("help")) {
        bringToFront(aboutPanel);
    } else if (key == QLatin1String("keyset")) {
        bringToFront(keyChartPanel);
    }
    if (onTabClick) onTabClick();
    // Done after the hooks, so the start button gets the focus even if one of them moved it or has
    // just enabled the button.
    focusStartButton();
}

void ConsoleWindow::noteFixedSize() {
    // Records the present size in design units as the one to hold. Until this has been called the
    // stored size is empty and resizeEvent() enforces nothing.
    m_fixedSize.setWidth(vb::twips(width()));
    m_fixedSize.setHeight(vb::twips(height()));
}

void ConsoleWindow::closeEvent(QCloseEvent *event) {
    // The window does not close by itself: the event is refused, and whoever listens to
    // closeRequested decides what follows.
    event->ignore();
    emit closeRequested();
}

void ConsoleWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // A minimised window is left alone, as its size then says nothing about the size to be
    // restored.
    if (m_fixedSize.width() <= 0 || isMinimized()) return;
    // Calling resize() here leads to another resize event, but the comparison comes first, so it
    // ends once the size matches. Width and height are corrected one after the other.
    if (width() != vb::px(float(m_fixedSize.width()))) resize(vb::px(float(m_fixedSize.width())), height());
    if (height() != vb::px(float(m_fixedSize.height()))) resize(width(), vb::px(float(m_fixedSize.height())));
}

void ConsoleWindow::moveWithinScreens(QPoint topLeft) {
    // Passes the frame's size, title bar and borders included, because move() places the frame and
    // not the inner area.
    move(vb::onScreen(topLeft, frameGeometry().size(), screen()));
}

// Serves the drag handles, the focus returners, the panels and the two total boxes. Returning true
// ends the event here, false lets the widget handle it as usual, and the order of the checks
// decides which rule applies to a widget found in several groups.
bool ConsoleWindow::eventFilter(QObject *watched, QEvent *event) {
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget) return false;
    // The bar answers for its first panel, which does not receive the mouse itself. Elsewhere on
    // the bar an open tooltip is closed.
    if (widget == statusBar && event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (statusPanels[0]->geometry().contains(help->pos()))
            QToolTip::showText(help->globalPos(), statusPanels[0]->toolTip(), statusBar);
        else
            QToolTip::hideText();
        return true;
    }
    const bool panel = widget == setupPanel || widget == matchPanel || widget == aboutPanel || widget == keyChartPanel || widget == shotClockButtonFrame;
    // The team totals never keep the focus.
    if (event->type() == QEvent::FocusIn && (widget == totalBoxes[0] || widget == totalBoxes[1])) {
        // The box still receives its focus event, since false is returned; the start button then
        // takes the focus from it.
        focusStartButton();
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_dragHandles.contains(widget)) {
            // The point is in the coordinates of the handle that was pressed. The moves that
            // follow come from the same widget, so the two can be subtracted.
            m_dragFrom.setX(mouse->position().x());
            m_dragFrom.setY(mouse->position().y());
        }
        // Must stand before the returns below, because the set-up, match and about panels are
        // focus returners too and their presses end at the next test.
        if (m_focusReturners.contains(widget)) focusStartButton();
        // A press ends at the control it was made on: one on a panel cannot reach the window
        // and start a drag, one on a handle is not seen again by the window.
        if (panel) return true;
        // The tab bar is the exception among the handles: it must still get the press, or its tabs
        // could not be clicked.
        if (m_dragHandles.contains(widget) && widget != tabs) return true;
    } else if (event->type() == QEvent::MouseMove && m_dragHandles.contains(widget)) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Moves the window while the left button alone is held; together with another button it
        // stays put.
        if (mouse->buttons() == Qt::LeftButton) {
            const QPointF p = mouse->position();
            // Adds the mouse's distance from the pressed point to the window's position: with x =
            // 100, a press at 20 and the mouse now at 35, the window goes to 115. The handle moves
            // along, so the next distance is again measured from the same point.
            moveWithinScreens(QPoint(x() - qRound(m_dragFrom.x()) + qRound(p.x()),
                                     y() - qRound(m_dragFrom.y()) + qRound(p.y())));
        }
        // The tab bar sees the move as well, while for the other handles it ends here.
        return widget != tabs;
    } else if (event->type() == QEvent::MouseMove && panel) {
        // A move over a panel is stopped like the press, or it would go up to the window, which is
        // a handle, and be taken for a drag.
        return true;
    }
    return false;
}
