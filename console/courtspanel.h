#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

class CourtLink;

// The live panel's section "赛场网络": the broker, the event and the court's name, the user and
// password for the broker, TLS with a CA file, and the link's status ("赛场网络：已连接", or in red
// the events still waiting). The stored password is never shown: its box stays empty, and a
// password typed there replaces it; an empty box keeps it.
class CourtsPanel : public QGroupBox {
    Q_OBJECT
public:
    CourtsPanel(CourtLink &link, QWidget *parent);

    QLabel *status = nullptr;
    QLineEdit *broker = nullptr;
    QLineEdit *event = nullptr;
    QLineEdit *court = nullptr;
    QLineEdit *user = nullptr;
    QLineEdit *password = nullptr;
    QCheckBox *tls = nullptr;
    QLineEdit *caFile = nullptr;
    QPushButton *apply = nullptr;
    // Beside the boxes, from the broker's down to the CA file's (the TLS box has none).
    static constexpr int kRows = 6;
    std::array<QLabel *, kRows> rowCaptions{};

    // Takes the boxes into the link's settings.
    void applyClick();

protected:
    void changeEvent(QEvent *event) override;

private:
    // The captions in the interface's language, and the link's status told again in it.
    void retranslate();
    void showPasswordHint();
    void showSettings();
    void showStatus();

    CourtLink &m_link;
};
