#include "positiondialog.h"

#include "gamecontext.h"
#include "textboxes.h"
#include "vb.h"

#include "boardplacement.h"
#include "screens.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace {

constexpr quint32 kRuleGrey = 0x00808080;
constexpr int kScreenStrip = 80; // pixels added beneath the design for the screens and the scale
constexpr int kLeftCaptionLeft = 990, kLeftCaptionTop = 1230; // twips

QLabel *label(QWidget *parent, int l, int t) {
    auto *lab = new QLabel(parent);
    lab->setFont(vb::font(QStringLiteral("宋体"), 9));
    lab->move(vb::px(l), vb::px(t));
    return lab;
}

} // namespace

PositionDialog::PositionDialog(GameContext &game, Screens &screens, BoardPlacement &placement)
    : QWidget(placement.console(), Qt::Tool | Qt::FramelessWindowHint), m_game(game), m_screens(screens),
      m_placement(placement) {
    setObjectName(QStringLiteral("frset"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(vb::px(kDesignWidth), vb::px(kDesignHeight) + kScreenStrip);

    captions[0] = new QLabel(this);
    captions[0]->setGeometry(vb::rect(390, 240, 1170, 180));
    captions[0]->setAlignment(Qt::AlignCenter);
    captions[0]->setFont(vb::font(QStringLiteral("宋体"), 9));
    vb::rule(this, 180, 510, 1680, 510, kRuleGrey);
    captions[2] = label(this, 2400, 420);
    captions[1] = label(this, kLeftCaptionLeft, kLeftCaptionTop);
    captions[3] = label(this, 3840, 1200);
    captions[4] = label(this, 2430, 1950);
    const int places[4][2] = {{1230, 1140}, {2130, 660}, {3000, 1140}, {2130, 1560}};
    for (int i = 0; i < 4; ++i) {
        auto *box = new QLineEdit(QStringLiteral("0"), this);
        box->setObjectName(QStringLiteral("T1_%1").arg(i));
        box->setGeometry(vb::rect(places[i][0], places[i][1], 765, 315));
        box->setAlignment(Qt::AlignCenter);
        box->setFont(vb::font(QStringLiteral("宋体"), 10.5, true));
        textboxes::digitsOnly(box);
        textboxes::limitTyping(box, 6);
        placeBoxes[i] = box;
    }
    tryOutButton = PushButton::placed(this, QStringLiteral("shicommd"), QString(),
                                  2010, 990, 975, 555);
    vb::rule(this, 30, 2280, 4320, 2280, kRuleGrey);
    designSizeButton = PushButton::placed(this, QStringLiteral("ononecommd"), QString(),
                                    720, 2370, 975, 405);
    saveButton = PushButton::placed(this, QStringLiteral("savccommd"), QString(), 1740,
                                   2370, 975, 405);
    cancelButton = PushButton::placed(this, QStringLiteral("outcommd"), QString(), 2760,
                                  2370, 975, 405);
    connect(designSizeButton, &QAbstractButton::clicked, this, &PositionDialog::fillBoardSize);
    connect(tryOutButton, &QAbstractButton::clicked, this, &PositionDialog::tryOut);
    connect(saveButton, &QAbstractButton::clicked, this, &PositionDialog::save);
    connect(cancelButton, &QAbstractButton::clicked, this, &PositionDialog::cancel);

    // Each box's value in pixels, small and grey beneath it, so that the unit is plain.
    for (int i = 0; i < 4; ++i) {
        pixels[i] = new QLabel(this);
        pixels[i]->setObjectName(QStringLiteral("pixels_%1").arg(i));
        pixels[i]->setFont(vb::font(QStringLiteral("宋体"), 7.5));
        vb::setForeColor(pixels[i], kRuleGrey);
        pixels[i]->setAlignment(Qt::AlignCenter);
        // Beside the box where the cross leaves room: under the left and right boxes, right of
        // the top and bottom ones.
        const QRect box = placeBoxes[i]->geometry();
        if (i == 0 || i == 2)
            pixels[i]->setGeometry(box.x(), box.bottom() + 1, box.width(), 12);
        else
            pixels[i]->setGeometry(box.right() + 3, box.y() + (box.height() - 12) / 2, 54, 12);
        if (i == 1 || i == 3) pixels[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        connect(placeBoxes[i], &QLineEdit::textChanged, this, [this, i] { showPixels(i); });
    }
    const int stripTop = vb::px(kDesignHeight);
    vb::rule(this, 30, kDesignHeight - 30, 4320, kDesignHeight - 30, kRuleGrey);
    screenList = new QComboBox(this);
    screenList->setObjectName(QStringLiteral("screenList"));
    screenList->setFont(vb::font(QStringLiteral("宋体"), 9));
    screenList->setGeometry(8, stripTop + 2, width() - 16, 22);
    toScreen = PushButton::placed(this, QStringLiteral("toScreen"), QString(), 0, 0, 1, 1);
    fillScreen = PushButton::placed(this, QStringLiteral("fillScreen"), QString(), 0, 0, 1, 1);
    const int half = (width() - 24) / 2;
    toScreen->setGeometry(8, stripTop + 28, half, 24);
    fillScreen->setGeometry(16 + half, stripTop + 28, half, 24);
    // The scale: the board's own pixels (an LED wall) or the window filled (a television).
    scaleOne = new QRadioButton(this);
    scaleFit = new QRadioButton(this);
    scaleOne->setObjectName(QStringLiteral("scaleOne"));
    scaleFit->setObjectName(QStringLiteral("scaleFit"));
    for (QRadioButton *choice : {scaleOne, scaleFit}) choice->setFont(vb::font(QStringLiteral("宋体"), 9));
    scaleOne->setGeometry(8, stripTop + 56, half, 20);
    scaleFit->setGeometry(16 + half, stripTop + 56, half, 20);
    connect(toScreen, &QAbstractButton::clicked, this, &PositionDialog::toScreenClick);
    connect(fillScreen, &QAbstractButton::clicked, this, &PositionDialog::fillScreenClick);
    connect(&screens, &Screens::changed, this, &PositionDialog::listScreens);
    retranslate();
    // Made when it is first shown, destroyed by Save or Cancel: the opening belongs here.
    opening();
}

void PositionDialog::retranslate() {
    setWindowTitle(tr("显示屏调整"));
    captions[0]->setText(tr("窗体位置大小 "));
    // The design names the boxes by their places in the cross; they hold left, top, width, height.
    const char *const sides[5] = {nullptr, QT_TR_NOOP("左 "), QT_TR_NOOP("上 "), QT_TR_NOOP("右"), QT_TR_NOOP("下")};
    for (int i = 1; i < 5; ++i) {
        captions[i]->setText(tr(sides[i]));
        captions[i]->adjustSize();
    }
    // A left caption longer than the design's is moved left, so that it ends before its box.
    const int ink = captions[1]->fontMetrics().horizontalAdvance(captions[1]->text().trimmed());
    captions[1]->move(qMin(vb::px(kLeftCaptionLeft), placeBoxes[0]->x() - 2 - ink), captions[1]->y());
    tryOutButton->setText(tr("测试效果"));
    designSizeButton->setText(tr("初始参数"));
    saveButton->setText(tr("保存"));
    cancelButton->setText(tr("取消"));
    toScreen->setText(tr("移到该屏幕"));
    fillScreen->setText(tr("铺满该屏幕"));
    scaleOne->setText(tr("原始像素 1:1"));
    scaleFit->setText(tr("按窗口缩放"));
    for (int i = 0; i < 4; ++i) showPixels(i);
    listScreens();
}

void PositionDialog::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void PositionDialog::listScreens() {
    const int keep = screenList->currentIndex();
    screenList->clear();
    const QList<Screens::Screen> screens = m_screens.list();
    for (int i = 0; i < screens.size(); ++i)
        screenList->addItem(Screens::describe(i, screens[i]));
    // The second screen is the board's usual one.
    int choose = keep;
    if (choose < 0 || choose >= screens.size()) {
        choose = 0;
        for (int i = 0; i < screens.size(); ++i)
            if (!screens[i].primary) {
                choose = i;
                break;
            }
    }
    screenList->setCurrentIndex(choose);
}

void PositionDialog::showPixels(int box) {
    bool ok = false;
    const double value = placeBoxes[box]->text().trimmed().toDouble(&ok);
    pixels[box]->setText(ok ? tr("%1 像素").arg(qRound(value / vb::kTwipsPerPixel)) : QString());
}

// Both buttons fill the boxes only: Test, Save and Cancel work on them as on typed values.
void PositionDialog::fillBoxes(const QRect &pixels) {
    const int values[4] = {pixels.x(), pixels.y(), pixels.width(), pixels.height()};
    for (int b = 0; b < 4; ++b)
        textboxes::writeWhole(placeBoxes[b], QString::number(qRound(vb::twips(values[b]))));
}

std::optional<QRect> PositionDialog::chosenScreen() const {
    const QList<Screens::Screen> screens = m_screens.list();
    const int i = screenList->currentIndex();
    if (i < 0 || i >= screens.size()) return std::nullopt;
    return screens[i].geometry;
}

void PositionDialog::toScreenClick() {
    const auto area = chosenScreen();
    if (!area) return;
    // The board keeps its size, within the screen.
    BoardFrame *board = m_placement.board();
    const QSize size = board ? board->window()->size().boundedTo(area->size()) : area->size();
    fillBoxes(QRect(area->topLeft(), size));
}

void PositionDialog::fillScreenClick() {
    if (const auto area = chosenScreen()) fillBoxes(*area);
}

void PositionDialog::showForward() {
    show();
    raise();
    activateWindow();
}

void PositionDialog::opening() {
    BoardFrame *board = m_placement.board();
    if (board) {
        m_left = qint32(std::lround(board->leftTwips()));
        m_width = qint32(std::lround(board->widthTwips()));
        m_top = qint32(std::lround(board->topTwips()));
        m_height = qint32(std::lround(board->heightTwips()));
    }
    const qint32 values[4] = {m_left, m_top, m_width, m_height};
    for (int i = 0; i < 4; ++i)
        textboxes::writeWhole(placeBoxes[i], QString::number(values[i]));
    m_fit = board && board->scaledToFit();
    (m_fit ? scaleFit : scaleOne)->setChecked(true);
    // Not centred: right of the console's middle, and above its top by the dialog's excess of
    // width over height.
    const QRect console = m_placement.console()->frameGeometry();
    const int designWidth = vb::px(kDesignWidth), designHeight = vb::px(kDesignHeight);
    QPoint place(console.x() + (console.width() + designWidth) / 2, console.y() + designHeight - designWidth);
    // A console near the top of its screen would put the dialog partly above it: it is kept on
    // the screen, and otherwise where the formula puts it.
    if (const QScreen *screen = m_placement.console()->screen()) place = vb::within(place, size(), screen->availableGeometry());
    move(place);
}

void PositionDialog::paintEvent(QPaintEvent *) {
    // The outline Sh1 of the borderless dialog, at 15,15 up to the far edges.
    QPainter p(this);
    p.setPen(QPen(vb::color(vb::kDarkGrey), 2));
    p.drawRect(QRect(1, 1, width() - 2, height() - 2));
}

void PositionDialog::mousePressEvent(QMouseEvent *event) {
    m_press = event->position().toPoint();
}

void PositionDialog::mouseMoveEvent(QMouseEvent *event) {
    if (event->buttons() == Qt::LeftButton) move(pos() - m_press + event->position().toPoint());
}

void PositionDialog::fillBoardSize() {
    const BoardFrame *frame = m_placement.board();
    const QRect board = frame ? frame->boardArea() : QRect(0, 0, 576, 288);
    const double left = vb::twips(board.x()), top = vb::twips(board.y());
    placeBoxes[0]->setText(QString::number(-left));
    placeBoxes[1]->setText(QString::number(-top));
    placeBoxes[2]->setText(QString::number(left + vb::twips(board.width()) + left));
    placeBoxes[3]->setText(QString::number(top + vb::twips(board.height()) + top));
}

// Each box that holds a number sets its property, in the order left, top, width, height.
void PositionDialog::applyBoxes() {
    BoardFrame *board = m_placement.board();
    if (!board) return;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const double value = placeBoxes[i]->text().trimmed().toDouble(&ok);
        if (!ok) continue;
        const float twips = float(std::trunc(value));
        switch (i) {
        case 0:
            board->setLeftTwips(twips);
            break;
        case 1:
            board->setTopTwips(twips);
            break;
        case 2:
            board->setWidthTwips(twips);
            break;
        case 3:
            board->setHeightTwips(twips);
            break;
        }
    }
    board->setScaleToFit(scaleFit->isChecked());
}

void PositionDialog::tryOut() {
    applyBoxes();
}

void PositionDialog::save() {
    applyBoxes();
    m_placement.operatorChose(); // a place saved by the operator is the stored place now
    m_game.saveDisplaySettings();
    close();
}

void PositionDialog::cancel() {
    if (BoardFrame *board = m_placement.board()) {
        board->setLeftTwips(float(m_left));
        board->setWidthTwips(float(m_width));
        board->setTopTwips(float(m_top));
        board->setHeightTwips(float(m_height));
        board->setScaleToFit(m_fit);
        board->bringOnTop();
    }
    close();
}
