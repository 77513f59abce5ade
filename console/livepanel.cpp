#include "livepanel.h"

#include "livedata.h"
#include "vb.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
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
    auto *grid = new QGridLayout;
    const char16_t *captions[4] = {u"叠加层：", u"记分牌：", u"JSON 数据：", u"比赛统计："};
    overlayAddress = new QLineEdit(this);
    boardAddress = new QLineEdit(this);
    stateAddress = new QLineEdit(this);
    boxScoreAddress = new QLineEdit(this);
    for (int i = 0; i < 4; ++i) {
        QLineEdit *address = addresses()[i];
        address->setReadOnly(true); // selectable and copyable, not editable
        address->setMinimumWidth(280);
        copy[i] = new QPushButton(QStringLiteral("复制"), this);
        connect(copy[i], &QPushButton::clicked, this,
                [address] { QApplication::clipboard()->setText(address->text()); });
        grid->addWidget(new QLabel(QString::fromUtf16(captions[i]), this), i, 0);
        grid->addWidget(address, i, 1);
        grid->addWidget(copy[i], i, 2);
    }
    port = new QSpinBox(this);
    port->setRange(0, 65535);
    port->setSpecialValueText(QStringLiteral("自动"));
    applyPort = new QPushButton(QStringLiteral("应用"), this);
    auto *portRow = new QHBoxLayout;
    portRow->addWidget(port);
    portRow->addWidget(applyPort);
    portRow->addStretch();
    grid->addWidget(new QLabel(QStringLiteral("端口："), this), 4, 0);
    grid->addLayout(portRow, 4, 1, 1, 2);
    clients = new QLabel(this);
    grid->addWidget(new QLabel(QStringLiteral("连接数："), this), 5, 0);
    grid->addWidget(clients, 5, 1);
    layout->addLayout(grid);
    enabled = new QCheckBox(QStringLiteral("启用直播数据"), this);
    localNetwork = new QCheckBox(QStringLiteral("允许局域网访问"), this);
    layout->addWidget(enabled);
    layout->addWidget(localNetwork);
    layout->addLayout(buildStations());
    connect(enabled, &QCheckBox::clicked, this, [this](bool on) { m_live.setOn(on); });
    connect(localNetwork, &QCheckBox::clicked, this,
            [this](bool open) { m_live.setLocalNetwork(open); });
    connect(applyPort, &QPushButton::clicked, this, [this] {
        port->interpretText();
        m_live.setPort(quint16(port->value()));
    });
    connect(&live, &LiveData::changed, this, &LivePanel::refresh);
    refresh();
    port->setValue(m_live.settings().port);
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
    for (int i = 0; i < 4; ++i)
        addresses()[i]->setText(m_live.pageAddress(QString::fromLatin1(kPaths[i])));
    clients->setText(QString::number(m_live.feed().clientCount()));
    enabled->setChecked(m_live.settings().on);
    localNetwork->setChecked(m_live.settings().address != QLatin1String("127.0.0.1"));
}

void LivePanel::addSection(QWidget *section) {
    layout()->addWidget(section);
    section->show();
    adjustSize();
}
