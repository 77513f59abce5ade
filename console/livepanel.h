#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QWidget>
#include <array>

class LiveData;
class QGroupBox;

// The small modeless panel of "直播数据": whether the feed runs (or why it does not), the full
// addresses of its pages (selectable, each with a copy button), its port, how many clients are
// connected, switches for the feed and for the local network, and the stations: a pairing code,
// the role of the next device, and the paired devices, each of which can be revoked.
class LivePanel : public QWidget {
    Q_OBJECT
public:
    LivePanel(LiveData &live, QWidget *console);

    // A further section below the feed's own controls.
    void addSection(QWidget *section);

    // The paths of the addresses shown, in order.
    static constexpr std::array<const char *, 4> kPaths = {"/overlay", "/board", "/state.json", "/boxscore"};

    QLabel *status = nullptr;
    std::array<QLabel *, 4> addressCaptions{}; // beside the addresses, in the order of kPaths
    QLineEdit *overlayAddress = nullptr;
    QLineEdit *boardAddress = nullptr;
    QLineEdit *stateAddress = nullptr;
    QLineEdit *boxScoreAddress = nullptr;
    // Each copies the address of its row (in the order of kPaths) to the clipboard.
    std::array<QPushButton *, 4> copy{};
    // The port the feed listens on; 0 ("自动") lets the system choose. "应用" restarts the feed on it.
    QSpinBox *port = nullptr;
    QPushButton *applyPort = nullptr;
    QLabel *clients = nullptr;
    QCheckBox *enabled = nullptr;
    QCheckBox *localNetwork = nullptr;

    QGroupBox *stationsBox = nullptr;
    // "新配对码" shows a code for two minutes in `pairCode` (its accessible name is the code too).
    QPushButton *newCode = nullptr;
    QLabel *pairCode = nullptr;
    // The role of the next device: "24秒", "计时", "记录", in the order of StationRole.
    std::array<QRadioButton *, 3> roles{};
    // Name, role, last seen and a "撤销" button per paired station.
    QTableWidget *stationList = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    // Every caption in the interface's language; the texts of the state shown again with them.
    void retranslate();
    void retranslateStations();
    void refresh();
    // The stations' part of the panel (livestations.cpp).
    QLayout *buildStations();
    void showCode();
    void showStations();
    std::array<QLineEdit *, 4> addresses() const {
        return {overlayAddress, boardAddress, stateAddress, boxScoreAddress};
    }

    LiveData &m_live;
    QLabel *m_portCaption = nullptr;
    QLabel *m_clientsCaption = nullptr;
    QLabel *m_nextRoleCaption = nullptr;
};
