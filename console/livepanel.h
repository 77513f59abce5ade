#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

class LiveData;

// The small modeless panel of "直播数据": whether the feed runs, the addresses of both pages,
// how many clients are connected, and switches for the feed and for the local network.
class LivePanel : public QWidget {
    Q_OBJECT
public:
    LivePanel(LiveData &live, QWidget *console);

    QLabel *status = nullptr;
    QLineEdit *overlayAddress = nullptr;
    QLineEdit *boardAddress = nullptr;
    QLabel *clients = nullptr;
    QCheckBox *enabled = nullptr;
    QCheckBox *localNetwork = nullptr;

private:
    void refresh();

    LiveData &m_live;
};
