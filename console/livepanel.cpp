/*
 * Builds the panel once, then keeps it in step with LiveData. Clicks go to LiveData's setters, and
 * its changed signal runs refresh, which reads the feed's state back into the widgets. A language
 * change runs retranslate, which ends in refresh. The constructor must create all widgets, the
 * stations' included, before it calls retranslate, because that writes to them without null
 * checks.
 */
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
    setFont(vb::font(QStringLiteral("宋体"), 9));
    auto *layout = new QVBoxLayout(this);
    status = new QLabel(this);
    status->setWordWrap(true);
    status->setFont(vb::font(QStringLiteral("宋体"), 9, true));
    layout->addWidget(status);
    auto *grid = new QGridLayout;
    overlayAddress = new QLineEdit(this);
    boardAddress = new QLineEdit(this);
    stateAddress = new QLineEdit(this);
    boxScoreAddress = new QLineEdit(this);
    for (int i = 0; i < 4; ++i) {
        // addresses() copies the four member pointers at the time of the call, so the edits have
        // to exist before this loop. Row i belongs to kPaths[i].
        QLineEdit *address = addresses()[i];
        address->setReadOnly(true); // selectable and copyable, not editable
        address->setMinimumWidth(280);
        copy[i] = new QPushButton(this);
        connect(copy[i], &QPushButton::clicked, this,
                [address] { QApplication::clipboard()->setText(address->text()); });
        addressCaptions[i] = new QLabel(this);
        grid->addWidget(addressCaptions[i], i, 0);
        grid->addWidget(address, i, 1);
        grid->addWidget(copy[i], i, 2);
    }
    port = new QSpinBox(this);
    port->setRange(0, 65535);
    applyPort = new QPushButton(this);
    auto *portRow = new QHBoxLayout;
    portRow->addWidget(port);
    portRow->addWidget(applyPort);
    portRow->addStretch();
    m_portCaption = new QLabel(this);
    grid->addWidget(m_portCaption, 4, 0);
    grid->addLayout(portRow, 4, 1, 1, 2);
    clients = new QLabel(this);
    m_clientsCaption = new QLabel(this);
    grid->addWidget(m_clientsCaption, 5, 0);
    grid->addWidget(clients, 5, 1);
    layout->addLayout(grid);
    enabled = new QCheckBox(this);
    localNetwork = new QCheckBox(this);
    layout->addWidget(enabled);
    layout->addWidget(localNetwork);
    layout->addLayout(buildStations());
    // clicked, unlike toggled, is not emitted by setChecked, so refresh can set both boxes without
    // calling the setters again.
    connect(enabled, &QCheckBox::clicked, this, [this](bool on) { m_live.setOn(on); });
    connect(localNetwork, &QCheckBox::clicked, this,
            [this](bool open) { m_live.setLocalNetwork(open); });
    connect(applyPort, &QPushButton::clicked, this, [this] {
        // Takes in text whose editing has not ended yet. The range 0 to 65535 fits quint16
        // exactly, so the cast below loses nothing.
        port->interpretText();
        m_live.setPort(quint16(port->value()));
    });
    connect(&live, &LiveData::changed, this, &LivePanel::refresh);
    retranslate();
    // Filled here and not in refresh, so that a changed signal does not overwrite a port the
    // operator is typing.
    port->setValue(m_live.settings().port);
    adjustSize();
}

void LivePanel::refresh() {
    const bool running = m_live.feed().running();
    // A problem takes precedence over the plain running or closed text.
    if (!m_live.problem().isEmpty()) {
        status->setText(m_live.problem());
        vb::setForeColor(status, vb::kRed);
    } else {
        status->setText(running ? tr("直播数据运行中") : tr("直播数据已关闭"));
        vb::setForeColor(status, running ? 0x00008000 : vb::kBlack);
    }
    for (int i = 0; i < 4; ++i)
        addresses()[i]->setText(m_live.pageAddress(QString::fromLatin1(kPaths[i])));
    clients->setText(QString::number(m_live.feed().clientCount()));
    enabled->setChecked(m_live.settings().on);
    // Any address but the loopback one counts as open to the local network.
    localNetwork->setChecked(m_live.settings().address != QLatin1String("127.0.0.1"));
}

void LivePanel::retranslate() {
    setWindowTitle(tr("直播数据"));
    // The array keeps the source texts, marked for translation; tr() looks them up on each call,
    // so they follow the current language.
    static const char *const captions[4] = {QT_TR_NOOP("叠加层："), QT_TR_NOOP("记分牌："),
                                            QT_TR_NOOP("JSON 数据："), QT_TR_NOOP("比赛统计：")};
    for (int i = 0; i < 4; ++i) {
        addressCaptions[i]->setText(tr(captions[i]));
        copy[i]->setText(tr("复制"));
    }
    // Shown in place of the minimum, which setRange made 0.
    port->setSpecialValueText(tr("自动"));
    applyPort->setText(tr("应用"));
    m_portCaption->setText(tr("端口："));
    m_clientsCaption->setText(tr("连接数："));
    enabled->setText(tr("启用直播数据"));
    localNetwork->setText(tr("允许局域网访问"));
    retranslateStations();
    refresh();
}

void LivePanel::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Captions differ in width between languages, so the window is fitted again.
        adjustSize();
    }
    QWidget::changeEvent(event);
}

void LivePanel::addSection(QWidget *section) {
    layout()->addWidget(section);
    // A widget added to a parent that is already visible stays hidden until it is shown.
    section->show();
    adjustSize();
}
