#include "yesnopanel.h"

#include <QEvent>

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

    // The form's own text; every question is set before the panel shows.
    questionText = new QLabel(QStringLiteral("是否清空所有数据？"), this);
    questionText->setObjectName(QStringLiteral("labtxt"));
    questionText->setFont(vb::font(kSong, 15.75, true));
    questionText->move(vb::px(540), vb::px(600));
    questionText->adjustSize();
    m_question = questionText->text();

    yesButton = new PushButton(QString(), this);
    yesButton->setObjectName(QStringLiteral("onok"));
    extra = new PushButton(QString(), this);
    extra->setObjectName(QStringLiteral("extra"));
    extra->hide();
    noButton = new PushButton(QString(), this);
    noButton->setObjectName(QStringLiteral("NOcommd"));
    retranslate();
}

void YesNoPanel::retranslate() {
    yesButton->setCaption(tr("确定"));
    noButton->setCaption(tr("取消"));
    placeButtons();
}

void YesNoPanel::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QFrame::changeEvent(event);
}

void YesNoPanel::setQuestion(const QString &question) {
    m_question = question;
    extra->hide();
    questionText->setWordWrap(false);
    questionText->setFont(vb::font(kSong, 15.75, true));
    questionText->move(vb::px(540), vb::px(600));
    questionText->setText(question);
    questionText->adjustSize();
    m_height = vb::px(kHeight);
    // A longer message (a failure with its reason, a file and its folder) is wrapped in a
    // smaller font above the buttons instead of running out of the panel.
    const int room = vb::px(kWidth) - 2 * questionText->x();
    if (questionText->width() > room) {
        questionText->setFont(vb::font(kSong, 10.5, true));
        questionText->setWordWrap(true);
        // A folder has no blanks to break at: it may break after each of its separators.
        QString shown = question;
        shown.replace(u'/', QStringLiteral("/\u200B")).replace(u'\\', QStringLiteral("\\\u200B"));
        questionText->setText(shown);
        const int width = vb::px(kWidth - 360);
        const int textHeight = qMax(vb::px(kButtonsTop - 150 - 60), questionText->heightForWidth(width));
        questionText->setGeometry(vb::px(180), vb::px(150), width, textHeight);
        questionText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_height = questionText->geometry().bottom() + 1 + vb::px(60) + vb::px(kHeight - kButtonsTop);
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
        yesButton->setGeometry(vb::px(960), top, vb::px(885), height);
        noButton->setGeometry(vb::px(2190), top, vb::px(885), height);
        return;
    }
    const int gap = vb::px(150);
    QList<PushButton *> row = {yesButton, extra, noButton};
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
