#pragma once

#include "pushbutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <optional>

struct GameContext;
class BoardPlacement;
class QComboBox;
class QRadioButton;
class Screens;

// The position dialog: the scoreboard's left, top, width and height in twips, in a
// cross of four boxes around the Test button. Borderless and modeless; dragged by its
// background. Cancel puts the scoreboard back where it was when the dialog opened.
class PositionDialog : public QWidget {
    Q_OBJECT
public:
    PositionDialog(GameContext &game, Screens &screens, BoardPlacement &placement);

    static constexpr int kDesignWidth = 4365, kDesignHeight = 2925; // twips, without the screens strip

    // Shows the dialog; one already open is only brought forward.
    void showForward();

    void fillBoardSize(); // the board's own size at the top left corner
    void tryOut();        // the boxes' place and scale shown for a try
    void save();
    void cancel();        // the board back where it was

    std::array<QLineEdit *, 4> placeBoxes{}; // left, top, width, height
    std::array<QLabel *, 5> captions{};
    PushButton *tryOutButton = nullptr;
    PushButton *designSizeButton = nullptr;
    PushButton *saveButton = nullptr;
    PushButton *cancelButton = nullptr;
    // Beneath the design: the screens, and the two buttons that fill the boxes for one of them.
    QComboBox *screenList = nullptr;
    PushButton *toScreen = nullptr;   // "移到该屏幕"
    PushButton *fillScreen = nullptr; // "铺满该屏幕"
    std::array<QLabel *, 4> pixels{}; // each box's value in pixels
    QRadioButton *scaleOne = nullptr; // "原始像素 1:1"
    QRadioButton *scaleFit = nullptr; // "按窗口缩放"

    void toScreenClick();
    void fillScreenClick();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void retranslate();
    void opening();
    void applyBoxes();
    void listScreens();
    void fillBoxes(const QRect &pixels);
    std::optional<QRect> chosenScreen() const; // the screen picked in the list
    void showPixels(int box);

    GameContext &m_game;
    Screens &m_screens;
    BoardPlacement &m_placement;
    // The scoreboard at the opening, in whole twips.
    qint32 m_left = 0, m_width = 0, m_top = 0, m_height = 0;
    bool m_fit = false;
    QPoint m_press;
};
