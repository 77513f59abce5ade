/*
 * Shows the court link's settings in a form and hands the edited values back to it. The link holds
 * the settings: the boxes are filled from it when the panel is made and again after each apply, so
 * edits have no effect until the button is clicked. The status line is made anew from the link's
 * state on its signal, on a change of language and after an apply.
 */
#include "courtspanel.h"

#include "courtlink.h"
#include "vb.h"

#include <QEvent>
#include <QFormLayout>
#include <QVBoxLayout>

CourtsPanel::CourtsPanel(CourtLink &link, QWidget *parent)
    : QGroupBox(parent), m_link(link) {
    setObjectName(QStringLiteral("courtspanel"));
    auto *layout = new QVBoxLayout(this);
    status = new QLabel(this);
    status->setWordWrap(true);
    status->setFont(vb::font(QStringLiteral("宋体"), 9, true));
    layout->addWidget(status);
    auto *form = new QFormLayout;
    broker = new QLineEdit(this);
    event = new QLineEdit(this);
    court = new QLineEdit(this);
    user = new QLineEdit(this);
    password = new QLineEdit(this);
    password->setEchoMode(QLineEdit::Password);
    tls = new QCheckBox(this);
    caFile = new QLineEdit(this);
    // The order has to match the captions in retranslate(), which are assigned by row number.
    QWidget *const fields[kRows] = {broker, event, court, user, password, caFile};
    for (int i = 0; i < kRows; ++i) {
        rowCaptions[size_t(i)] = new QLabel(this);
        form->addRow(rowCaptions[size_t(i)], fields[i]);
        if (fields[i] == password) form->addRow(QString(), tls);
    }
    layout->addLayout(form);
    apply = new QPushButton(this);
    layout->addWidget(apply, 0, Qt::AlignRight);
    connect(apply, &QPushButton::clicked, this, &CourtsPanel::applyClick);
    connect(&link, &CourtLink::statusChanged, this, &CourtsPanel::showStatus);
    // The boxes are filled first; retranslate() then sets the texts and, through showStatus(), the
    // first status line.
    showSettings();
    retranslate();
}

void CourtsPanel::retranslate() {
    setTitle(tr("赛场网络"));
    // QT_TR_NOOP only marks the texts for translation; tr() below looks them up at each call, so
    // the static array serves every language.
    static const char *const captions[kRows] = {QT_TR_NOOP("服务器："), QT_TR_NOOP("赛事："), QT_TR_NOOP("赛场："),
                                                QT_TR_NOOP("用户："),   QT_TR_NOOP("密码："), QT_TR_NOOP("CA 证书：")};
    for (int i = 0; i < kRows; ++i) rowCaptions[size_t(i)]->setText(tr(captions[i]));
    broker->setPlaceholderText(tr("主机:端口"));
    tls->setText(tr("TLS 加密"));
    apply->setText(tr("应用"));
    showPasswordHint();
    showStatus();
}

// The parameter hides the member `event`, the line edit, within this method.
void CourtsPanel::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QGroupBox::changeEvent(event);
}

void CourtsPanel::showPasswordHint() {
    password->setPlaceholderText(m_link.settings().password.isEmpty() ? QString() : tr("（已保存，输入新密码替换）"));
}

void CourtsPanel::showSettings() {
    const courtsettings::Values &s = m_link.settings();
    // Host and port share one box, as "host:port"; without a host it stays empty, so that the
    // placeholder shows.
    broker->setText(s.host.isEmpty() ? QString() : QStringLiteral("%1:%2").arg(s.host).arg(s.port));
    event->setText(s.event);
    court->setText(s.court);
    user->setText(s.user);
    // The box only ever holds what is typed into it.
    password->clear();
    showPasswordHint();
    tls->setChecked(s.tls);
    caFile->setText(s.caFile);
}

void CourtsPanel::showStatus() {
    // Made here from the link's state, so that it is told again in a new language.
    QString text = !m_link.active()   ? tr("赛场网络：未设置")
                   : m_link.connected() ? tr("赛场网络：已连接")
                                        : tr("赛场网络：未连接，%n 条待发", nullptr, m_link.waiting());
    if (!m_link.problem().isEmpty()) text += tr("（%1）").arg(m_link.problem());
    status->setText(text);
    // A bad status is red even while the link is connected.
    vb::setForeColor(status, m_link.statusIsBad() ? vb::kRed : (m_link.connected() ? 0x00008000 : vb::kBlack));
}

// Works on a copy of the link's settings, so a stored password survives an empty box and the link
// sees the new values only in applySettings().
void CourtsPanel::applyClick() {
    courtsettings::Values s = m_link.settings();
    // The typed texts go through the settings' own parser as key=value lines, which also splits
    // the broker's text into host and port.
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
    // Shows what the link now holds, and empties the password box.
    showSettings();
    showStatus();
}
