#pragma once

#include "captionframe.h"
#include "clicklabel.h"
#include "countlabel.h"
#include "match.h"
#include "pushbutton.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <array>

// The match panel's controls for points, fouls, timeouts, the player picker and the possession
// arrow, one side's group at a time (side 0 is A on the left, 1 is B on the right). Each group
// is laid out as its side's mirror of the other. The behaviour lives in the scoring classes.

// `scorePanelA` / `scorePanelB`: +1, +2, +3, the one-point correction pair, score by shirt number, and the
// points of the latest press.
class ScorePanel : public CaptionFrame {
    Q_OBJECT
public:
    ScorePanel(int side, QWidget *parent);
    std::array<PushButton *, 3> plus{}; // +1, +2, +3
    PushButton *smallPlus = nullptr;    // "+   (1)键" / "+   (2)键"
    PushButton *smallMinus = nullptr;   // "－(F1)键" / "－(F2)键"
    QCheckBox *scoreByNumber = nullptr;
    QLabel *latestPointsLabels = nullptr;
};

// `foulPanelA` / `foulPanelB`: the foul button, the team fouls and their correction pair.
class FoulPanel : public CaptionFrame {
    Q_OBJECT
public:
    FoulPanel(int side, QWidget *parent);
    PushButton *foulButton = nullptr;
    QLabel *teamFoulCounts = nullptr;
    PushButton *plus = nullptr;  // correctionButtons(0) "＋T" / correctionButtons(3) "＋U"
    PushButton *minus = nullptr; // correctionButtons(1) "－R" / correctionButtons(2) "－I"
};

// `timeoutPanelA` / `timeoutPanelB`: the timeout button, its take-back and the count.
class TimeoutPanel : public CaptionFrame {
    Q_OBJECT
public:
    TimeoutPanel(int side, QWidget *parent);
    PushButton *timeoutButtons = nullptr;
    PushButton *minus = nullptr; // correctionButtons(4) / correctionButtons(5)
    QLabel *timeoutCounts = nullptr;
};

// `substitutionPanelA` / `substitutionPanelB`: the substitution button "⑤换人".
class SubstitutionPanel : public CaptionFrame {
    Q_OBJECT
public:
    SubstitutionPanel(int side, QWidget *parent);
    PushButton *substituteButton = nullptr;
};

// `pickerA` / `pickerB`: the side's players, twelve options in two columns, and cancel. The
// caption holds the mode, "号码-得分" or "号码-犯规".
class PickerFrame : public CaptionFrame {
    Q_OBJECT
public:
    PickerFrame(int side, QWidget *parent);
    std::array<QRadioButton *, kRosterSlots> options{}; // pickerOptionsA / pickerOptionsB
    PushButton *cancel = nullptr;                       // pickerCancelButtons(side)
    // Clears the checked option without running its click.
    void deselect(int slot);
};

// The possession arrow on the game clock's frame `clockFrame`: "<<" and ">>", with the key hints J, K
// and L.
struct ArrowLabels {
    ArrowLabels(QWidget *clockFrame);
    ClickLabel *arrowLabelA = nullptr;
    ClickLabel *arrowLabelB = nullptr;
    std::array<QLabel *, 3> arrowKeyHints{};
};

// The pointer over the picker's options and the arrow labels.
QCursor pickCursor();
