// The stations' part of the live panel: pairing a new device and the list of paired ones.
#include "livepanel.h"

#include "livedata.h"
#include "vb.h"

#include <QButtonGroup>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

QLayout *LivePanel::buildStations() {
    StationRegistry &registry = m_live.stations();
    auto *box = new QGroupBox(QStringLiteral("工作台设备"), this);
    auto *layout = new QVBoxLayout(box);
    auto *codeRow = new QHBoxLayout;
    newCode = new QPushButton(QStringLiteral("新配对码"), box);
    pairCode = new QLabel(box);
    pairCode->setTextFormat(Qt::PlainText);
    pairCode->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pairCode->setFont(vb::font(QStringLiteral("宋体"), 18, true));
    pairCode->setMinimumWidth(120);
    codeRow->addWidget(newCode);
    codeRow->addWidget(pairCode);
    codeRow->addStretch();
    layout->addLayout(codeRow);
    auto *roleRow = new QHBoxLayout;
    roleRow->addWidget(new QLabel(QStringLiteral("下一台设备："), box));
    auto *group = new QButtonGroup(box);
    for (int i = 0; i < 3; ++i) {
        const auto role = StationRole(i);
        roles[size_t(i)] = new QRadioButton(roleCaption(role), box);
        group->addButton(roles[size_t(i)], i);
        roleRow->addWidget(roles[size_t(i)]);
        connect(roles[size_t(i)], &QRadioButton::toggled, this, [this, role](bool on) {
            if (on) m_live.stations().setNextRole(role);
        });
    }
    roles[size_t(registry.nextRole())]->setChecked(true);
    roleRow->addStretch();
    layout->addLayout(roleRow);
    stationList = new QTableWidget(0, 4, box);
    stationList->setHorizontalHeaderLabels(
        {QStringLiteral("名称"), QStringLiteral("角色"), QStringLiteral("最后连接"), QString()});
    stationList->verticalHeader()->hide();
    stationList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stationList->setSelectionMode(QAbstractItemView::NoSelection);
    stationList->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    stationList->setMinimumHeight(110);
    layout->addWidget(stationList);
    connect(newCode, &QPushButton::clicked, this, [this] { m_live.stations().newCode(); });
    connect(&registry, &StationRegistry::codeChanged, this, &LivePanel::showCode);
    connect(&registry, &StationRegistry::stationsChanged, this, &LivePanel::showStations);
    showCode();
    showStations();
    auto *outer = new QVBoxLayout;
    outer->addWidget(box);
    return outer;
}

void LivePanel::showCode() {
    const QString code = m_live.stations().code();
    pairCode->setText(code);
    pairCode->setAccessibleName(code);
    pairCode->setToolTip(code.isEmpty() ? QString() : QStringLiteral("两分钟内有效，只能用一次"));
}

void LivePanel::showStations() {
    const QList<Station> &stations = m_live.stations().stations();
    stationList->setRowCount(int(stations.size()));
    for (int row = 0; row < stations.size(); ++row) {
        const Station &s = stations[row];
        const QDateTime seen = s.lastSeen;
        const QString when = !seen.isValid()                       ? QString()
                             : seen.date() == QDate::currentDate() ? seen.toString(QStringLiteral("HH:mm:ss"))
                                                                   : seen.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        const QStringList texts = {s.name, roleCaption(s.role), when};
        for (int column = 0; column < 3; ++column) {
            QTableWidgetItem *item = stationList->item(row, column);
            if (!item) stationList->setItem(row, column, item = new QTableWidgetItem);
            item->setText(texts[column]);
        }
        auto *revoke = qobject_cast<QPushButton *>(stationList->cellWidget(row, 3));
        if (!revoke) {
            revoke = new QPushButton(QStringLiteral("撤销"));
            stationList->setCellWidget(row, 3, revoke);
        }
        // The button stands for the station on its row now, whatever row it was made for.
        revoke->disconnect(this);
        const int id = s.id;
        connect(revoke, &QPushButton::clicked, this, [this, id] {
            // Queued: the list is rebuilt by the revocation, this button among it.
            QMetaObject::invokeMethod(this, [this, id] { m_live.stations().revoke(id); }, Qt::QueuedConnection);
        });
    }
}
