#include "livepanel.h"

#include "livedata.h"
#include "vb.h"

#include <QFormLayout>
#include <QVBoxLayout>

LivePanel::LivePanel(LiveData &live, QWidget *console)
    : QWidget(console, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_live(live) {
    setObjectName(QStringLiteral("livepanel"));
    setWindowTitle(QStringLiteral("直播数据"));
    setFont(vb::font(QStringLiteral("宋体"), 9));
    auto *layout = new QVBoxLayout(this);
    status = new QLabel(this);
    status->setWordWrap(true);
    status->setFont(vb::font(QStringLiteral("宋体"), 9, true));
    layout->addWidget(status);
    auto *form = new QFormLayout;
    overlayAddress = new QLineEdit(this);
    boardAddress = new QLineEdit(this);
    for (QLineEdit *address : {overlayAddress, boardAddress}) {
        address->setReadOnly(true); // copyable, not editable
        address->setMinimumWidth(260);
    }
    clients = new QLabel(this);
    form->addRow(QStringLiteral("叠加层："), overlayAddress);
    form->addRow(QStringLiteral("记分牌："), boardAddress);
    form->addRow(QStringLiteral("连接数："), clients);
    layout->addLayout(form);
    enabled = new QCheckBox(QStringLiteral("启用直播数据"), this);
    localNetwork = new QCheckBox(QStringLiteral("允许局域网访问"), this);
    layout->addWidget(enabled);
    layout->addWidget(localNetwork);
    connect(enabled, &QCheckBox::clicked, this, [this](bool on) { m_live.setOn(on); });
    connect(localNetwork, &QCheckBox::clicked, this,
            [this](bool open) { m_live.setLocalNetwork(open); });
    connect(&live, &LiveData::changed, this, &LivePanel::refresh);
    refresh();
    adjustSize();
}

void LivePanel::refresh() {
    const bool running = m_live.feed().running();
    if (!m_live.problem().isEmpty()) {
        status->setText(m_live.problem());
        vb::setForeColor(status, vb::kRed);
    } else {
        status->setText(running ? QStringLiteral("直播数据运行中")
                                : QStringLiteral("直播数据已关闭"));
        vb::setForeColor(status, running ? 0x00008000 : vb::kBlack);
    }
    overlayAddress->setText(m_live.pageAddress(QStringLiteral("/overlay")));
    boardAddress->setText(m_live.pageAddress(QStringLiteral("/board")));
    clients->setText(QString::number(m_live.feed().clientCount()));
    enabled->setChecked(m_live.settings().on);
    localNetwork->setChecked(m_live.settings().address != QLatin1String("127.0.0.1"));
}
