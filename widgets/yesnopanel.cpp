#include "yesnopanel.h"

#include "vb.h"

namespace {
constexpr int kLeft = 1800, kTop = 1170, kWidth = 3735, kHeight = 1875; // twips
constexpr int kButtonsTop = 1350, kButtonHeight = 345;
const QString kSong = QStringLiteral("宋体");
} // namespace

YesNoPanel::YesNoPanel(QWidget *parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Fer6"));
    setFrameStyle(QFrame::Box | QFrame::Raised);
    vb::setBackColor(this, 0x00DAF3A5);
    setGeometry(vb::rect(kLeft, kTop, kWidth, kHeight));
    m_height = height();

    labtxt = new QLabel(QStringLiteral("是否清空所有数据？"), this);
    labtxt->setObjectName(QStringLiteral("labtxt"));
    labtxt->setFont(vb::font(kSong, 15.75, true));
    labtxt->move(vb::px(540), vb::px(600));
    labtxt->adjustSize();
    m_question = labtxt->text();

    onok = new PushButton(QStringLiteral("确定"), this);
    onok->setObjectName(QStringLiteral("onok"));
    extra = new PushButton(QString(), this);
    extra->setObjectName(QStringLiteral("extra"));
    extra->hide();
    NOcommd = new PushButton(QStringLiteral("取消"), this);
    NOcommd->setObjectName(QStringLiteral("NOcommd"));
    placeButtons();
}

void YesNoPanel::setQuestion(const QString &question) {
    m_question = question;
    extra->hide();
    labtxt->setWordWrap(false);
    labtxt->setFont(vb::font(kSong, 15.75, true));
    labtxt->move(vb::px(540), vb::px(600));
    labtxt->setText(question);
    labtxt->adjustSize();
    m_height = vb::px(kHeight);
    // A longer message (a failure with its reason, a file and its folder) is wrapped in a
    // smaller font above the buttons instead of running out of the panel.
    const int room = vb::px(kWidth) - 2 * labtxt->x();
    if (labtxt->width() > room) {
        labtxt->setFont(vb::font(kSong, 10.5, true));
        labtxt->setWordWrap(true);
        // A folder has no blanks to break at: it may break after each of its separators.
        QString shown = question;
        shown.replace(u'/', QStringLiteral("/\u200B")).replace(u'\\', QStringLiteral("\\\u200B"));
        labtxt->setText(shown);
        const int width = vb::px(kWidth - 360);
        const int textHeight = qMax(vb::px(kButtonsTop - 150 - 60), labtxt->heightForWidth(width));
        labtxt->setGeometry(vb::px(180), vb::px(150), width, textHeight);
        labtxt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_height = labtxt->geometry().bottom() + 1 + vb::px(60) + vb::px(kHeight - kButtonsTop);
    }
    placeButtons();
    if (isVisible()) showQuestion();
}

void YesNoPanel::offer(const QString &caption) {
    extra->setCaption(caption);
    extra->show();
    placeButtons();
}

// Two buttons at their design places; three in a row across the panel, each as wide as its
// caption needs.
void YesNoPanel::placeButtons() {
    const int top = m_height - vb::px(kHeight - kButtonsTop);
    const int height = vb::px(kButtonHeight);
    if (extra->isHidden()) {
        onok->setGeometry(vb::px(960), top, vb::px(885), height);
        NOcommd->setGeometry(vb::px(2190), top, vb::px(885), height);
        return;
    }
    const int gap = vb::px(150);
    QList<PushButton *> row = {onok, extra, NOcommd};
    QList<int> widths;
    int total = 0;
    for (PushButton *b : row) {
        widths << qMax(vb::px(885), b->sizeHint().width());
        total += widths.last();
    }
    int x = (vb::px(kWidth) - total - 2 * gap) / 2;
    for (int i = 0; i < row.size(); ++i) {
        row[i]->setGeometry(x, top, widths[i], height);
        x += widths[i] + gap;
    }
}

void YesNoPanel::showQuestion() {
    setGeometry(vb::px(kLeft), vb::px(kTop), vb::px(kWidth), m_height);
    show();
    raise();
}
