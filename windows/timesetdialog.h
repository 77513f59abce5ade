#pragma once

#include "pushbutton.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <array>

class MatchModel;

// The dialog that corrects the time left on the game clock. It does not block the
// console: the clocks keep running while it is open. It fills its boxes from the match and
// reports the time chosen; the game clock takes it.
class TimeSetDialog : public QDialog {
    Q_OBJECT
public:
    TimeSetDialog(const MatchModel &model, QWidget *console);

    // Fill the boxes from the game clock, or from the period length.
    void fillGameTime();
    void fillPeriodLength();
    void applyClick();

    std::array<QLineEdit *, 2> timeBoxes{};
    PushButton *periodLengthButton = nullptr;
    PushButton *gameTimeButton = nullptr;
    PushButton *okButton = nullptr;
    PushButton *cancelButton = nullptr;

    // Escape closes the dialog the same way as its close box.
    void reject() override { close(); }
    // QDialog's own close handling runs reject(), which closes again from inside the close:
    // the inner close is taken as the one in progress and the outer one is then refused, so
    // the dialog would stay open. The close here only reports itself and is accepted.

signals:
    // "应用" with a time other than 0:00, in seconds; the dialog closes after it.
    void timeChosen(int seconds);
    // The dialog closes, by any of its ways.
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rangeCheck();

    const MatchModel &m_model;
};

// Opens the dialog over the console ("修改" under its clock); one instance at a time. It
// passes on what the open dialog reports.
class TimeSetLauncher : public QObject {
    Q_OBJECT
public:
    TimeSetLauncher(const MatchModel &model, QWidget &console);
    void openDialog();
    TimeSetDialog *dialog() const { return m_dialog; }

signals:
    void timeChosen(int seconds);
    void closed();

private:
    const MatchModel &m_model;
    QWidget &m_console;
    QPointer<TimeSetDialog> m_dialog;
};
