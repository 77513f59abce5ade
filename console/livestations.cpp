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

// Makes the stations' widgets and returns them in a layout for the constructor to insert.
// Captions, code and list are still blank here: retranslateStations fills them first, and later
// the registry's two signals run showCode and showStations.
QLayout *LivePanel::buildStations() {
    StationRegistry &registry = m_live.stations();
    auto *box = stationsBox = new QGroupBox(this);
    auto *layout = new QVBoxLayout(box);
    auto *codeRow = new QHBoxLayout;
    newCode = new QPushButton(box);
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
    m_nextRoleCaption = new QLabel(box);
    roleRow->addWidget(m_nextRoleCaption);
    auto *group = new QButtonGroup(box);
    for (int i = 0; i < 3; ++i) {
        // The index serves as role number, array position and button id at once, so the values 0
        // to 2 must match the order of StationRole.
        const auto role = StationRole(i);
        roles[size_t(i)] = new QRadioButton(box);
        group->addButton(roles[size_t(i)], i);
        roleRow->addWidget(roles[size_t(i)]);
        connect(roles[size_t(i)], &QRadioButton::toggled, this, [this, role](bool on) {
            // Switching from role 0 to role 2 emits toggled twice, off for one button and on for
            // the other; only the second sets the role.
            if (on) m_live.stations().setNextRole(role);
        });
    }
    // Comes after the connections, so checking the button also hands the registry the role it
    // already holds. The role is used as an index and must lie within 0 to 2.
    roles[size_t(registry.nextRole())]->setChecked(true);
    roleRow->addStretch();
    layout->addLayout(roleRow);
    stationList = new QTableWidget(0, 4, box);
    stationList->verticalHeader()->hide();
    stationList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stationList->setSelectionMode(QAbstractItemView::NoSelection);
    stationList->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    stationList->setMinimumHeight(110);
    layout->addWidget(stationList);
    connect(newCode, &QPushButton::clicked, this, [this] { m_live.stations().newCode(); });
    connect(&registry, &StationRegistry::codeChanged, this, &LivePanel::showCode);
    connect(&registry, &StationRegistry::stationsChanged, this, &LivePanel::showStations);
    auto *outer = new QVBoxLayout;
    outer->addWidget(box);
    return outer;
}

// An empty code clears the label and its tooltip together, so the hint about validity never stands
// beside a blank.
void LivePanel::showCode() {
    const QString code = m_live.stations().code();
    pairCode->setText(code);
    pairCode->setAccessibleName(code);
    pairCode->setToolTip(code.isEmpty() ? QString() : tr("两分钟内有效，只能用一次"));
}

// Redraws the whole list but reuses the cells and buttons of rows that remain. With three stations
// cut to two, setRowCount drops row 2 with its contents, and rows 0 and 1 are written over with
// whichever stations now stand there.
void LivePanel::showStations() {
    const QList<Station> &stations = m_live.stations().stations();
    stationList->setRowCount(int(stations.size()));
    for (int row = 0; row < stations.size(); ++row) {
        const Station &s = stations[row];
        const QDateTime seen = s.lastSeen;
        // No valid time gives an empty cell, today gives the time alone, and another day gives
        // date and time. A station last seen at 23:50 thus gains its date once the list is redrawn
        // after midnight.
        const QString when = !seen.isValid()                       ? QString()
                             : seen.date() == QDate::currentDate() ? seen.toString(QStringLiteral("HH:mm:ss"))
                                                                   : seen.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        const QStringList texts = {s.name, roleCaption(s.role), when};
        for (int column = 0; column < 3; ++column) {
            QTableWidgetItem *item = stationList->item(row, column);
            // A new row has no items yet; setItem hands each one to the table, which deletes it
            // with the row.
            if (!item) stationList->setItem(row, column, item = new QTableWidgetItem);
            item->setText(texts[column]);
        }
        auto *revoke = qobject_cast<QPushButton *>(stationList->cellWidget(row, 3));
        if (!revoke) {
            // Made without a parent, since setCellWidget gives it to the table.
            revoke = new QPushButton;
            stationList->setCellWidget(row, 3, revoke);
        }
        revoke->setText(tr("撤销"));
        // The button stands for the station on its row now, whatever row it was made for.
        revoke->disconnect(this);
        // The id is copied because both the row and the reference `s` may mean something else, or
        // nothing, by the time of the click.
        const int id = s.id;
        connect(revoke, &QPushButton::clicked, this, [this, id] {
            // Queued: the list is rebuilt by the revocation, this button among it.
            QMetaObject::invokeMethod(this, [this, id] { m_live.stations().revoke(id); }, Qt::QueuedConnection);
        });
    }
}

void LivePanel::retranslateStations() {
    stationsBox->setTitle(tr("工作台设备"));
    newCode->setText(tr("新配对码"));
    m_nextRoleCaption->setText(tr("下一台设备："));
    for (int i = 0; i < 3; ++i) roles[size_t(i)]->setText(roleCaption(StationRole(i)));
    stationList->setHorizontalHeaderLabels({tr("名称"), tr("角色"), tr("最后连接"), QString()});
    // The tooltip, role names and button texts are translated inside these two, so a language
    // change has to run them again.
    showCode();
    showStations();
}
