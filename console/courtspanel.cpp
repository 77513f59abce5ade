#include "courtspanel.h"

#include "courtlink.h"
#include "vb.h"

#include <QFormLayout>
#include <QVBoxLayout>

CourtsPanel::CourtsPanel(CourtLink &link, QWidget *parent)
    : QGroupBox(QStringLiteral("赛场网络"), parent), m_link(link) {
    setObjectName(QStringLiteral("courtspanel"));
    auto *layout = new QVBoxLayout(this);
    status = new QLabel(this);
    status->setWordWrap(true);
    status->setFont(vb::font(QStringLiteral("宋体"), 9, true));
    layout->addWidget(status);
    auto *form = new QFormLayout;
    broker = new QLineEdit(this);
    broker->setPlaceholderText(QStringLiteral("主机:端口"));
    event = new QLineEdit(this);
    court = new QLineEdit(this);
    user = new QLineEdit(this);
    password = new QLineEdit(this);
    password->setEchoMode(QLineEdit::Password);
    tls = new QCheckBox(QStringLiteral("TLS 加密"), this);
    caFile = new QLineEdit(this);
    form->addRow(QStringLiteral("服务器："), broker);
    form->addRow(QStringLiteral("赛事："), event);
    form->addRow(QStringLiteral("赛场："), court);
    form->addRow(QStringLiteral("用户："), user);
    form->addRow(QStringLiteral("密码："), password);
    form->addRow(QString(), tls);
    form->addRow(QStringLiteral("CA 证书："), caFile);
    layout->addLayout(form);
    apply = new QPushButton(QStringLiteral("应用"), this);
    layout->addWidget(apply, 0, Qt::AlignRight);
    connect(apply, &QPushButton::clicked, this, &CourtsPanel::applyClick);
    connect(&link, &CourtLink::statusChanged, this, &CourtsPanel::showStatus);
    showSettings();
    showStatus();
}

void CourtsPanel::showSettings() {
    const courtsettings::Values &s = m_link.settings();
    broker->setText(s.host.isEmpty() ? QString() : QStringLiteral("%1:%2").arg(s.host).arg(s.port));
    event->setText(s.event);
    court->setText(s.court);
    user->setText(s.user);
    // The box only ever holds what is typed into it.
    password->clear();
    password->setPlaceholderText(s.password.isEmpty() ? QString() : QStringLiteral("（已保存，输入新密码替换）"));
    tls->setChecked(s.tls);
    caFile->setText(s.caFile);
}

void CourtsPanel::showStatus() {
    QString text = m_link.statusText();
    if (!m_link.problem().isEmpty()) text += QStringLiteral("（%1）").arg(m_link.problem());
    status->setText(text);
    vb::setForeColor(status, m_link.statusIsBad() ? vb::kRed : (m_link.connected() ? 0x00008000 : vb::kBlack));
}

void CourtsPanel::applyClick() {
    courtsettings::Values s = m_link.settings();
    const courtsettings::Values typed = courtsettings::parse(
        {QStringLiteral("broker=") + broker->text(), QStringLiteral("event=") + event->text(),
         QStringLiteral("court=") + court->text(), QStringLiteral("user=") + user->text()});
    s.host = typed.host;
    s.port = typed.port;
    s.event = typed.event;
    s.court = typed.court;
    s.user = typed.user;
    if (!password->text().isEmpty()) s.password = password->text();
    s.tls = tls->isChecked();
    s.caFile = caFile->text().trimmed();
    m_link.applySettings(s);
    showSettings();
    showStatus();
}
