#pragma once

#include "pushbutton.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <array>

struct GameContext;
class GameClockControl;

// The dialog that corrects the time left on the game clock. It does not block the
// console: the clocks keep running while it is open.
class TimeSetDialog : public QDialog {
    Q_OBJECT
public:
    TimeSetDialog(GameContext &game, GameClockControl &clock, QWidget *parent);

    // Fill the boxes from the game clock, or from the period length.
    void fillGameTime();
    void fillPeriodLength();
    void applyClick();

    std::array<QLineEdit *, 2> timeBoxes{};
    PushButton *motime = nullptr;
    PushButton *newtime = nullptr;
    PushButton *okButton = nullptr;
    PushButton *cancelButton = nullptr;

    // Escape closes the dialog the same way as its close box.
    void reject() override { close(); }
    // QDialog's own close handling runs reject(), which closes again from inside the close:
    // the inner close is taken as the one in progress and the outer one is then refused, so
    // the dialog would stay open. The close here only hands the focus back and is accepted.

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rangeCheck();

    GameContext &m_game;
    GameClockControl &m_clock;
};

// Opens the dialog from the console's `changeTimeButton` "修改"; one instance at a time.
class TimeSetLauncher : public QObject {
    Q_OBJECT
public:
    TimeSetLauncher(GameContext &game, GameClockControl &clock);
    void openDialog();
    TimeSetDialog *dialog() const { return m_dialog; }

private:
    GameContext &m_game;
    GameClockControl &m_clock;
    QPointer<TimeSetDialog> m_dialog;
};
