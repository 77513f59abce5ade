#pragma once

#include "match.h"
#include "matchmodel.h"
#include "pushbutton.h"
#include "rostercsv.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <array>

#include <QMessageBox>

// The roster window: one side's team name, coach and twelve rows of number, name,
// on-court tick, points and fouls. The window keeps what is typed to itself; only the save,
// done by the roster editing with what savedRows() reads, writes the record. It is made anew for every opening and removed
// when it closes. It is not modal: the console's clock and horns stay in reach while it is open.
class RosterWindow : public QDialog {
    Q_OBJECT
public:
    explicit RosterWindow(QWidget *console);

    struct Row {
        QString number, name, points, fouls;
        bool ticked = false;
    };
    Row row(int r) const;
    void setRow(int r, const Row &row);
    void setSubstitutionMode();
    // Removes the tick of every row without a number or a name.
    void untickIncompleteRows();
    // Shows a team beside the console the window was opened over: its name, coach and
    // players in order, the first five ticked; for a substitution only the ticks can change.
    void showTeam(const Team &team, bool substituting);
    // What a save takes: the complete rows (a number and a name) in the window's order with
    // their ticks; an incomplete row loses its tick.
    QList<MatchModel::RosterRow> savedRows();
    // The rows that hold a number or a name, as a roster file keeps them.
    QList<rostercsv::Player> players() const;
    // The rows as if typed from a file: numbers and names, points and fouls at 0, the first
    // five ticked, the rest emptied.
    void fillPlayers(const QList<rostercsv::Player> &players);

    QLabel *fieldLabels[2]{};
    QLineEdit *teamNameBox = nullptr;
    QLineEdit *coachBox = nullptr;
    QFrame *rowsFrame = nullptr;
    QLabel *columnHeads = nullptr;
    std::array<QLineEdit *, kRosterSlots> numberBoxes{}, nameBoxes{}, pointsBoxes{}, foulsBoxes{};
    std::array<QCheckBox *, kRosterSlots> onCourtBoxes{};
    PushButton *clearAllButton = nullptr;
    PushButton *clearNumbersButton = nullptr;
    PushButton *saveButton = nullptr;
    PushButton *cancelButton = nullptr;
    // Rosters from and to files: a spreadsheet's CSV, and the team library.
    PushButton *importButton = nullptr;      // "导入名单"
    PushButton *exportButton = nullptr;      // "导出名单"
    PushButton *toLibraryButton = nullptr;   // "存入球队库"
    PushButton *fromLibraryButton = nullptr; // "从球队库选择"
    // The question of a clear while it is asked.
    QMessageBox *question() const { return m_question; }
    // Tells the operator something (a file that could not be read whole); the last notice.
    void tell(const QString &text);
    QMessageBox *notice() const { return m_notice.data(); }

    // The questions of the two clear buttons, in the interface's language.
    static QString clearValuesQuestion();
    static QString clearAllQuestion();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void colourRow(int r);
    void ask(const QString &text, void (RosterWindow::*onYes)());
    void clearValues();
    void clearAll();

    QPalette m_boxPalette;
    class Captions *m_captions = nullptr;
    bool m_substituting = false;
    QMessageBox *m_question = nullptr;
    QPointer<QMessageBox> m_notice; // gone with the window or when closed
};
