/*
 * Builds one side's controls at a time, each group as child widgets of its own frame, with
 * positions and sizes given in twips. Small helpers give buttons, counts and frames a shared look,
 * and the constructors then replace the font or colour where a control differs. Translatable texts
 * are registered with one Captions object per frame, while figures, arrows and key hints are
 * written directly. The player picker starts hidden, and the possession arrows are added to a
 * frame supplied from outside.
 */
#include "scoringwidgets.h"

#include "captions.h"
#include "vb.h"

#include <QBitmap>
#include <QFontInfo>
#include <QPainter>

namespace {

const QString kHei = QStringLiteral("黑体");
const QString kSong = QStringLiteral("宋体");
const QString kTahoma = QStringLiteral("Tahoma");
// Colours are written 0x00BBGGRR, with red in the lowest byte: 0x000080FF is red 255, green 128,
// blue 0. Read as RGB it would be a blue.
constexpr quint32 kOrange = 0x000080FF;
constexpr quint32 kCyan = 0x00FFFF00;
constexpr quint32 kRuleGrey = 0x00808080;

// Leaves the object name blank; callers that need one set it on the returned button. Black text is
// not set here either, so a caller wanting another text colour calls setForeColor itself.
PushButton *button(QWidget *parent, const QString &caption, int l, int t, int w, int h,
                   quint32 back, double points = 8.25, bool bold = false) {
    auto *b = PushButton::placed(parent, QString(), caption, l, t, w, h);
    b->setBackColor(back);
    b->setFont(vb::font(kTahoma, points, bold));
    return b;
}

QLabel *countLabel(QWidget *parent, int l, int t, int w, int h) {
    auto *label = new CountLabel(parent);
    label->setGeometry(vb::rect(l, t, w, h));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(vb::font(kHei, 18, true));
    vb::setForeColor(label, vb::kRed);
    // Presses pass through the count to whatever lies beneath it, which matters where a count
    // overlaps a button.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

void placeFrame(CaptionFrame *frame, int l, int t, int w, int h, quint32 captionColor) {
    frame->setGeometry(vb::rect(l, t, w, h));
    frame->setCaptionColor(captionColor);
}

// The frame's own caption among its captions.
Captions *frameCaptions(CaptionFrame *frame, const char *context, const char *caption) {
    // The context has to be the class whose constructor marks the texts with QT_TR_NOOP, because
    // that macro files them under the enclosing class.
    auto *captions = new Captions(frame, context);
    // Without a caption the object is still returned, so that the frame's buttons can register
    // their texts with it.
    if (caption) captions->add(frame, caption, [frame](const QString &text) { frame->setCaption(text); });
    return captions;
}

} // namespace

ScorePanel::ScorePanel(int side, QWidget *parent) : CaptionFrame(QString(), parent) {
    Captions *captions = frameCaptions(this, "ScorePanel", QT_TR_NOOP("--------------------得分"));
    placeFrame(this, side == 0 ? 0 : 4350, 2880, 2955, 1005, vb::kRed);
    setObjectName(side == 0 ? QStringLiteral("aF3") : QStringLiteral("Frame2"));
    // +1, +2, +3 from the inner edge outwards; the small pair on the inner edge.
    const int plusLefts[2][3] = {{1350, 660, 0}, {870, 1560, 2220}};
    const quint32 backs[3] = {vb::kButtonFace, vb::kGreen, vb::kYellow};
    const QString figures[3] = {QStringLiteral("+1"), QStringLiteral("+2"),
                                 side == 0 ? QStringLiteral(" +3") : QStringLiteral("+3")};
    // Neighbours overlap by a sliver: on side 0, +2 starts at 660 and is 705 wide, so it ends at
    // 1365, past the 1350 where +1 starts. The button created later lies on top there.
    for (int i = 0; i < 3; ++i)
        plus[i] = button(this, figures[i], plusLefts[side][i], 420, 705, 555, backs[i], 12, true);
    // On side 0 the pair spans 2040 to 2925, to the right of +1; on side 1 it spans 0 to 885, to
    // its left.
    const int smallLeft = side == 0 ? 2040 : 0;
    smallPlus = captions->text(button(this, QString(), smallLeft, 420, 885, 285, side == 0 ? vb::kWhite : vb::kButtonFace),
                               side == 0 ? QT_TR_NOOP("+   (1)键") : QT_TR_NOOP("+   (2)键"));
    smallMinus = captions->text(button(this, QString(), smallLeft, 690, 885, 285, vb::kButtonFace),
                                side == 0 ? QT_TR_NOOP("－(F1)键") : QT_TR_NOOP("－(F2)键"));
    captions->toolTip(smallMinus, QT_TR_NOOP("减分"));

    scoreByNumber = captions->text(new QCheckBox(this), QT_TR_NOOP("启用号码打分"));
    scoreByNumber->setObjectName(QStringLiteral("haomach1_%1").arg(side));
    scoreByNumber->setGeometry(vb::rect(side == 0 ? 30 : 1500, 210, 1395, 195));
    scoreByNumber->setFont(vb::font(kSong, 9));
    scoreByNumber->setChecked(true);
    // As wide as its caption.
    const auto fit = [box = scoreByNumber] { box->resize(box->sizeHint().width(), box->height()); };
    // Runs after setFont because the size hint depends on the font. It runs again after each
    // caption change, as a translated caption has another width; the height stays as placed.
    fit();
    captions->afterwards(fit);

    latestPointsLabels = new QLabel(QStringLiteral("0"), this);
    latestPointsLabels->setObjectName(QStringLiteral("denumlab_%1").arg(side));
    latestPointsLabels->setGeometry(side == 0 ? vb::rect(2400, 120, 525, 285) : vb::rect(0, 120, 495, 285));
    latestPointsLabels->setAlignment(Qt::AlignCenter);
    latestPointsLabels->setFont(vb::font(kSong, 14.25, true));
    vb::setBackColor(latestPointsLabels, vb::kDarkGrey);
    vb::setForeColor(latestPointsLabels, vb::kYellow);
}

FoulPanel::FoulPanel(int side, QWidget *parent) : CaptionFrame(QString(), parent) {
    Captions *captions =
        frameCaptions(this, "FoulPanel", side == 0 ? QT_TR_NOOP("--------犯规") : QT_TR_NOOP("---------犯规"));
    setObjectName(side == 0 ? QStringLiteral("aF4") : QStringLiteral("bF4"));
    if (side == 0)
        placeFrame(this, 0, 1680, 1785, 675, vb::kRed);
    else
        placeFrame(this, 5430, 1680, 1875, 675, vb::kRed);
    foulButton = side == 0 ? button(this, QString(), 30, 210, 915, 405, vb::kRed)
                           : button(this, QString(), 870, 210, 945, 405, vb::kRed);
    captions->text(foulButton, QT_TR_NOOP("④犯规"));
    // Replaces the Tahoma font that button() has just set.
    foulButton->setFont(vb::font(kHei, 11.25, true));
    foulButton->setForeColor(vb::kYellow);
    // The count sits between the foul button and the correction pair. On side 0 the button ends at
    // 945, the count takes 990 to 1215 and the pair starts at 1260; on side 1 the order is
    // reversed.
    teamFoulCounts = countLabel(this, side == 0 ? 990 : 600, 210, 225, 360);
    const int left = side == 0 ? 1260 : 30;
    plus = captions->text(button(this, QString(), left, 120, 495, 255, vb::kGreen),
                          side == 0 ? QT_TR_NOOP("＋T") : QT_TR_NOOP("＋U"));
    minus = captions->text(button(this, QString(), left, 390, 495, 255, vb::kButtonFace),
                           side == 0 ? QT_TR_NOOP("－R") : QT_TR_NOOP("－I"));
}

TimeoutPanel::TimeoutPanel(int side, QWidget *parent) : CaptionFrame(QString(), parent) {
    setObjectName(side == 0 ? QStringLiteral("aF6") : QStringLiteral("Frame4"));
    if (side == 0)
        placeFrame(this, 1770, 1680, 1365, 675, kOrange);
    else
        placeFrame(this, 4110, 1680, 1335, 675, kOrange);
    setFont(vb::font(kSong, 9, true));
    Captions *captions = frameCaptions(this, "TimeoutPanel", nullptr);
    timeoutButtons = captions->text(button(this, QString(), side == 0 ? 0 : 360, 120, 945, 525, kOrange, 10.5, true),
                                    side == 0 ? QT_TR_NOOP("暂停G") : QT_TR_NOOP("暂停H"));
    minus = captions->text(button(this, QString(), side == 0 ? 960 : 0, 420, 375, 225, vb::kButtonFace), QT_TR_NOOP("－"));
    // Reaches from 90 down to 450, while the minus button starts at 420, so the two overlap. The
    // count is created later and lies on top; being transparent to the mouse, it leaves the
    // button's upper edge clickable.
    timeoutCounts = side == 0 ? countLabel(this, 1050, 90, 225, 360) : countLabel(this, 90, 90, 210, 360);
}

SubstitutionPanel::SubstitutionPanel(int side, QWidget *parent) : CaptionFrame(QString(), parent) {
    Captions *captions = frameCaptions(this, "SubstitutionPanel", QT_TR_NOOP("换人"));
    setObjectName(side == 0 ? QStringLiteral("aF5") : QStringLiteral("bF5"));
    if (side == 0)
        placeFrame(this, 180, 840, 1275, 735, 0x00004040);
    else
        placeFrame(this, 5790, 840, 1335, 735, 0x00004040);
    substituteButton = captions->text(button(this, QString(), side == 0 ? 180 : 210, 210, 945, 435, vb::kYellow),
                                      QT_TR_NOOP("⑤换人"));
    substituteButton->setObjectName(QStringLiteral("a1_%1").arg(side));
    substituteButton->setFont(vb::font(kHei, 11.25, true));
    substituteButton->setForeColor(vb::kRed);
}

PickerFrame::PickerFrame(int side, QWidget *parent) : CaptionFrame(QString(), parent) {
    // The frame's caption is the picker's mode, which the console sets; the cancel button's is fixed.
    Captions *captions = frameCaptions(this, "PickerFrame", nullptr);
    setObjectName(side == 0 ? QStringLiteral("Fanframe") : QStringLiteral("Fanframe1"));
    placeFrame(this, side == 0 ? 0 : 4110, 480, 3165, 2025, vb::kRed);
    const int leftTops[6] = {180, 420, 660, 900, 1140, 1380};
    const int rightTopsA[6] = {150, 396, 642, 888, 1134, 1380};
    const int rightTopsB[6] = {150, 390, 630, 870, 1110, 1350};
    // Slots 0 to 5 fill the left column and 6 to 11 the right one. Slot 7 on side 0 takes
    // rightTopsA[1], so it lands at left 1650, top 396. Each table has six rows, so more than
    // twelve slots would need longer tables.
    for (int i = 0; i < kRosterSlots; ++i) {
        const bool right = i >= 6;
        const int left = right ? (side == 0 ? 1650 : 1710) : 60;
        const int top = right ? (side == 0 ? rightTopsA : rightTopsB)[i - 6] : leftTops[i];
        auto *option = new QRadioButton(this);
        option->setObjectName(QStringLiteral("%1_%2").arg(side == 0 ? "OA1" : "OA2").arg(i));
        option->setGeometry(vb::rect(left, top, 1425, 240));
        option->setFont(vb::font(kSong, 10.5, true));
        if (i < 5) vb::setForeColor(option, vb::kRed);
        option->setCursor(pickCursor());
        // Picking a player with the mouse leaves the keyboard focus where it was.
        option->setFocusPolicy(Qt::NoFocus);
        // An explicitly hidden child stays hidden when its frame is shown, so each option in use
        // has to be shown on its own.
        option->hide();
        options[i] = option;
    }
    cancel = captions->text(button(this, QString(), 1170, 1680, 825, 285, vb::kButtonFace), QT_TR_NOOP("取消"));
    cancel->setObjectName(QStringLiteral("fancommdw_%1").arg(side));
    vb::rule(this, 0, 1650, 3120, 1650, kRuleGrey);
    if (side == 0)
        vb::rule(this, 1560, 90, 1560, 1620, kRuleGrey);
    else
        vb::rule(this, 1590, 90, 1590, 1650, kRuleGrey);
    hide();
}

// The slot must be a valid index into options, 0 to 11; it is not checked here.
void PickerFrame::deselect(int slot) {
    QRadioButton *option = options[size_t(slot)];
    // Keeps toggled from reaching any listener while the option is cleared; the option still
    // repaints.
    const QSignalBlocker block(option);
    // An auto-exclusive radio button refuses to be unchecked while it is the checked one of its
    // group, so exclusivity is lifted for the change and restored after it.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

// The labels belong to clockFrame, which deletes them; this struct only points to them and must
// not be used for them once the frame is gone.
ArrowLabels::ArrowLabels(QWidget *clockFrame) {
    const struct {
        const char *text;
        int l, t, w, h;
    } arrows[2] = {{"<<", 510, 270, 705, 465}, {">>", 2370, 270, 735, 465}};
    for (int i = 0; i < 2; ++i) {
        auto *label = new ClickLabel(QString::fromLatin1(arrows[i].text), clockFrame);
        label->setObjectName(i == 0 ? QStringLiteral("leftlab") : QStringLiteral("rightlab"));
        label->setGeometry(vb::rect(arrows[i].l, arrows[i].t, arrows[i].w, arrows[i].h));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(vb::font(kHei, 24, true));
        vb::setBackColor(label, vb::kWhite);
        vb::setForeColor(label, vb::kBlack);
        label->setCursor(pickCursor());
        (i == 0 ? arrowLabelA : arrowLabelB) = label;
    }
    const struct {
        const char *text;
        int l, t;
    } hints[3] = {{"J", 90, 390}, {"K", 1590, -30}, {"L", 3120, 360}};
    for (int i = 0; i < 3; ++i) {
        auto *hint = new QLabel(QString::fromLatin1(hints[i].text), clockFrame);
        hint->setObjectName(QStringLiteral("Label7_%1").arg(i));
        hint->setFont(vb::font(kHei, 9, true));
        // The size follows the text and font, so the table gives only a position. The K hint's top
        // of -30 puts it slightly above the frame's edge, where the frame clips it.
        hint->adjustSize();
        hint->move(vb::px(hints[i].l), vb::px(hints[i].t));
        hint->setAttribute(Qt::WA_TransparentForMouseEvents);
        arrowKeyHints[i] = hint;
    }
}

// Draws the picture anew on each call. It needs a running QGuiApplication, since a QPixmap cannot
// be made before one exists.
QCursor pickCursor() {
    // A small hand drawn here: a pointing finger over a dot, so that a pick looks like a tap.
    const QCursor cursor = [] {
        QPixmap picture(24, 24);
        // A new pixmap's content is undefined until it is filled.
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(255, 140, 0));
        p.drawEllipse(QRect(1, 1, 9, 9));
        p.setBrush(Qt::white);
        const QPoint finger[] = {{5, 5},   {8, 5},   {8, 12}, {15, 12}, {18, 14},
                                 {18, 21}, {15, 23}, {8, 23}, {5, 18}};
        p.drawPolygon(finger, int(std::size(finger)));
        // The painter has to finish before the picture is handed to the cursor.
        p.end();
        // The hot spot (5, 5) is the centre of the dot, whose rectangle covers pixels 1 to 9 both
        // ways, and also the finger's first corner.
        return QCursor(picture, 5, 5);
    }();
    return cursor;
}
