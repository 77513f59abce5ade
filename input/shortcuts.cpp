#include "shortcuts.h"

#include "consolewindow.h"
#include "ends.h"
#include "fouls.h"
#include "gamecontext.h"
#include "horns.h"
#include "operatoractions.h"
#include "points.h"
#include "shotclock.h"
#include "timeouts.h"
#include "typingflag.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

Shortcuts::Shortcuts(GameContext &game, OperatorActions &actions, TypingFlag &typing,
                     ShotClock &shot, Horns &horns)
    : QObject(game.fr1), m_game(game), m_actions(actions), m_typing(typing), m_shot(shot),
      m_horns(horns) {
    qApp->installEventFilter(this);
}

bool Shortcuts::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    ConsoleWindow *fr1 = m_game.fr1;
    if (!widget || !fr1 || widget->window() != fr1) return false;
    // A key travels from the focused control up to the window; it is handled once, where it
    // starts.
    QWidget *focus = QApplication::focusWidget();
    if (widget != (focus && focus->window() == fr1 ? focus : fr1)) return false;
    return keyDown(static_cast<QKeyEvent *>(event));
}

bool Shortcuts::textBoxHasFocus() const {
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == m_game.fr1 && qobject_cast<QLineEdit *>(focus);
}

bool Shortcuts::keyDown(QKeyEvent *event) {
    ConsoleWindow *fr1 = m_game.fr1;
    int key = event->key();
    // Shift, Ctrl and Alt are not looked at: Shift+1 and Shift+2 are still the digits.
    if (key == Qt::Key_Exclam)
        key = Qt::Key_1;
    else if (key == Qt::Key_At)
        key = Qt::Key_2;
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    const bool typing = m_typing.isSet();

    // Undo and redo, unless a set-up box is being edited: there the box keeps its own.
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (ctrl && (key == Qt::Key_Z || key == Qt::Key_Y)) {
        if (typing) return false;
        if (key == Qt::Key_Z && !shift)
            m_actions.undo();
        else
            m_actions.redo();
        return true;
    }

    // The shot clock, while it is in play.
    if (!typing && fr1->Ch24->isChecked() && !m_game.console.run24) {
        switch (key) {
        case Qt::Key_W:
            m_shot.in14Click(3);
            return false;
        case Qt::Key_A:
            m_shot.in14Click(0);
            return false;
        case Qt::Key_S:
            if (!fr1->in14[2]->isHidden())
                m_shot.in14Click(2);
            else if (!fr1->in14[5]->isHidden())
                m_shot.in14Click(5);
            return false;
        case Qt::Key_D:
            m_shot.in14Click(1);
            return false;
        case Qt::Key_X:
            m_shot.in14Click(4);
            return false;
        default:
            break;
        }
    }
    // Scoring and the possession arrow.
    if (!typing) {
        if (key == Qt::Key_1 && !keypad) {
            m_actions.scoringPress(8);
            return false;
        }
        if (key == Qt::Key_2 && !keypad) {
            m_actions.scoringPress(9);
            return false;
        }
        switch (key) {
        case Qt::Key_F1:
            m_actions.scoringPress(7);
            return false;
        case Qt::Key_F2:
            m_actions.scoringPress(6);
            return false;
        case Qt::Key_J:
            m_actions.arrowToA();
            return true;
        case Qt::Key_K:
            m_actions.arrowOff();
            return true;
        case Qt::Key_L:
            m_actions.arrowToB();
            return true;
        default:
            break;
        }
    }
    // Horns act from anywhere; the letters of this group only while no text box of the
    // console has the focus, so that a name typed there stays a name.
    switch (key) {
    case Qt::Key_F5:
        m_horns.offsoundClick(0);
        return false;
    case Qt::Key_F6:
        m_horns.offsoundClick(1);
        return false;
    case Qt::Key_F7:
        m_horns.offsoundClick(2);
        return false;
    case Qt::Key_F9:
        if (fr1->offsound[3]->isEnabled()) m_horns.offsoundClick(3);
        return false;
    default:
        break;
    }
    if (textBoxHasFocus()) return false;
    switch (key) {
    case Qt::Key_G:
        m_actions.timeout(0);
        break;
    case Qt::Key_H:
        m_actions.timeout(1);
        break;
    case Qt::Key_P:
        m_actions.switchEnds();
        break;
    case Qt::Key_T:
        m_actions.teamFoulOrTimeoutMinus(0);
        break;
    case Qt::Key_R:
        m_actions.teamFoulOrTimeoutMinus(1);
        break;
    case Qt::Key_I:
        m_actions.teamFoulOrTimeoutMinus(2);
        break;
    case Qt::Key_U:
        m_actions.teamFoulOrTimeoutMinus(3);
        break;
    default:
        break;
    }
    return false;
}
