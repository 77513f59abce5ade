#pragma once

#include "pushbutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>

struct GameContext;

// The position dialog `frset`: the scoreboard's left, top, width and height in twips, in a
// cross of four boxes around the Test button. Borderless and modeless; dragged by its
// background. Cancel puts the scoreboard back where it was when the dialog opened.
class PositionDialog : public QWidget {
    Q_OBJECT
public:
    explicit PositionDialog(GameContext &game);

    // Shows the dialog; one already open is only brought forward.
    void showForward();

    void ononecommdClick(); // defaults
    void shicommdClick();   // test
    void savccommdClick();  // save
    void outcommdClick();   // cancel

    std::array<QLineEdit *, 4> T1{}; // left, top, width, height
    std::array<QLabel *, 5> La1{};
    PushButton *shicommd = nullptr;
    PushButton *ononecommd = nullptr;
    PushButton *savccommd = nullptr;
    PushButton *outcommd = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void opening();
    void applyBoxes();

    GameContext &m_game;
    // The scoreboard at the opening, in whole twips.
    qint32 m_left = 0, m_width = 0, m_top = 0, m_height = 0;
    QPoint m_press;
};
