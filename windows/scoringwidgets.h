#pragma once

#include "captionframe.h"
#include "clicklabel.h"
#include "countlabel.h"
#include "matchstate.h"
#include "pushbutton.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <array>

// The match panel's controls for points, fouls, timeouts, the player picker and the possession
// arrow, one side's group at a time (side 0 is A on the left, 1 is B on the right). Each group
// is laid out as its side's mirror of the other. The behaviour lives in the scoring classes.

// `aF3` / `Frame2`: +1, +2, +3, the one-point correction pair, score by shirt number, and the
// points of the latest press.
class ScorePanel : public CaptionFrame {
    Q_OBJECT
public:
    ScorePanel(int side, QWidget *parent);
    std::array<PushButton *, 3> plus{}; // +1, +2, +3
    PushButton *smallPlus = nullptr;    // "+   (1)键" / "+   (2)键"
    PushButton *smallMinus = nullptr;   // "－(F1)键" / "－(F2)键"
    QCheckBox *haomach1 = nullptr;
    QLabel *denumlab = nullptr;
};

// `aF4` / `bF4`: the foul button, the team fouls and their correction pair.
class FoulPanel : public CaptionFrame {
    Q_OBJECT
public:
    FoulPanel(int side, QWidget *parent);
    PushButton *a2 = nullptr;
    QLabel *flab1 = nullptr;
    PushButton *plus = nullptr;  // set00(0) "＋T" / set00(3) "＋U"
    PushButton *minus = nullptr; // set00(1) "－R" / set00(2) "－I"
};

// `aF6` / `Frame4`: the timeout button, its take-back and the count.
class TimeoutPanel : public CaptionFrame {
    Q_OBJECT
public:
    TimeoutPanel(int side, QWidget *parent);
    PushButton *puascommd = nullptr;
    PushButton *minus = nullptr; // set00(4) / set00(5)
    QLabel *plab = nullptr;
};

// `aF5` / `bF5`: the substitution button "⑤换人".
class SubstitutionPanel : public CaptionFrame {
    Q_OBJECT
public:
    SubstitutionPanel(int side, QWidget *parent);
    PushButton *a1 = nullptr;
};

// `Fanframe` / `Fanframe1`: the side's players, twelve options in two columns, and cancel. The
// caption holds the mode, "号码-得分" or "号码-犯规".
class PickerFrame : public CaptionFrame {
    Q_OBJECT
public:
    PickerFrame(int side, QWidget *parent);
    std::array<QRadioButton *, kRosterSlots> options{}; // OA1 / OA2
    PushButton *cancel = nullptr;                       // fancommdw(side)
    // Clears the checked option without running its click.
    void deselect(int slot);
};

// The possession arrow on the game clock's frame `F6`: "<<" and ">>", with the key hints J, K
// and L.
struct ArrowLabels {
    ArrowLabels(QWidget *clockFrame);
    ClickLabel *leftlab = nullptr;
    ClickLabel *rightlab = nullptr;
    std::array<QLabel *, 3> Label7{};
};

// The pointer over the picker's options and the arrow labels.
QCursor pickCursor();
