#include "yesnopanel.h"

#include "vb.h"

YesNoPanel::YesNoPanel(QWidget *parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Fer6"));
    setFrameStyle(QFrame::Box | QFrame::Raised);
    vb::setBackColor(this, 0x00DAF3A5);
    setGeometry(vb::rect(1800, 1170, 3735, 1875));

    labtxt = new QLabel(QStringLiteral("是否清空所有数据？"), this);
    labtxt->setObjectName(QStringLiteral("labtxt"));
    labtxt->setFont(vb::font(QStringLiteral("宋体"), 15.75, true));
    labtxt->move(vb::px(540), vb::px(600));
    labtxt->adjustSize();

    onok = new PushButton(QStringLiteral("确定"), this);
    onok->setObjectName(QStringLiteral("onok"));
    onok->setGeometry(vb::rect(960, 1350, 885, 345));
    NOcommd = new PushButton(QStringLiteral("取消"), this);
    NOcommd->setObjectName(QStringLiteral("NOcommd"));
    NOcommd->setGeometry(vb::rect(2190, 1350, 885, 345));
}

void YesNoPanel::setQuestion(const QString &question) {
    labtxt->setWordWrap(false);
    labtxt->setFont(vb::font(QStringLiteral("宋体"), 15.75, true));
    labtxt->move(vb::px(540), vb::px(600));
    labtxt->setText(question);
    labtxt->adjustSize();
    // A longer message (a failure with its reason) is wrapped in a smaller font above the
    // buttons instead of running out of the panel.
    const int room = vb::px(3735) - 2 * labtxt->x();
    if (labtxt->width() > room) {
        labtxt->setFont(vb::font(QStringLiteral("宋体"), 10.5, true));
        labtxt->setWordWrap(true);
        labtxt->setGeometry(vb::px(180), vb::px(150), vb::px(3735 - 360), vb::px(1350 - 150 - 60));
        labtxt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void YesNoPanel::fer6show() {
    setGeometry(vb::rect(1800, 1170, 3735, 1875));
    show();
    raise();
}
