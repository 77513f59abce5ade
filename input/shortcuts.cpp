#include "shortcuts.h"

#include "gamecontext.h"
#include "horns.h"
#include "operatoractions.h"
#include "pushbutton.h"
#include "shotclock.h"
#include "typingflag.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// A control that takes typed text: there a key types, and the space bar too.
// A read-only box (the roster window's rows during a substitution) takes no typing, so the
// keys there are the console's.
bool takesText(const QWidget *w) {
    if (!w) return false;
    if (const auto *combo = qobject_cast<const QComboBox *>(w)) return combo->isEditable();
    if (const auto *line = qobject_cast<const QLineEdit *>(w)) return !line->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(w)) return !text->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(w)) return !plain->isReadOnly();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(w)) return !spin->isReadOnly();
    return false;
}

} // namespace

Shortcuts::Shortcuts(GameContext &game, OperatorActions &actions, TypingFlag &typing,
                     ShotClockControl &shot, Horns &horns, Console console)
    : QObject(console.window), m_game(game), m_actions(actions), m_typing(typing), m_shot(shot),
      m_horns(horns), m_console(std::move(console)) {
    qApp->installEventFilter(this);
}

// The console, the scoreboard and every window opened from the console; a popup (a list's
// drop-down, a menu) keeps its keys.
bool Shortcuts::isOwnWindow(const QWidget *window) const {
    if (!window || !m_console.window || window->windowType() == Qt::Popup) return false;
    if (window == m_console.board()) return true;
    for (const QWidget *w = window; w; w = w->parentWidget())
        if (w == m_console.window) return true;
    return false;
}

bool Shortcuts::eventFilter(QObject *watched, QEvent *event) {
    // The board takes no focus; should a window manager activate it all the same, the console
    // gets the keyboard back once the activation is through. (The board, a tool window, is told
    // of every activation of the program's windows: only its own counts.)
    if (event->type() == QEvent::WindowActivate && watched == m_console.board() && m_console.window) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                QWidget *consoleWindow = m_console.window;
                QWidget *board = m_console.board();
                if (!board || QApplication::activeWindow() != board) return;
                if (!consoleWindow->isVisible() || consoleWindow->isMinimized()) return;
                consoleWindow->activateWindow();
                // Where the window system still has the console focused, only the program had
                // moved on to the board: it follows the window system back.
                if (QGuiApplication::focusWindow() == consoleWindow->windowHandle()) QApplication::setActiveWindow(consoleWindow);
                m_game.focusStartButton();
            },
            Qt::QueuedConnection);
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !isOwnWindow(widget->window())) return false;
    // A key travels from the focused control up to the window; it is handled once, where it
    // starts.
    QWidget *focus = QApplication::focusWidget();
    if (widget != (focus && focus->window() == widget->window() ? focus : widget->window())) return false;
    return keyDown(static_cast<QKeyEvent *>(event));
}

bool Shortcuts::textBoxHasFocus() const {
    QWidget *focus = QApplication::focusWidget();
    return focus && isOwnWindow(focus->window()) && takesText(focus);
}

// The start/pause button holds the console's focus and takes the space bar itself; from
// anywhere else the bar presses it here, once per press (a held bar does not toggle the clock).
bool Shortcuts::spaceBar(QKeyEvent *event) {
    if (textBoxHasFocus()) return false;
    PushButton *ok = m_console.startButton;
    if (QApplication::focusWidget() == ok) return false;
    if (!event->isAutoRepeat()) ok->click();
    return true;
}

bool Shortcuts::keyDown(QKeyEvent *event) {
    const QWidget *consoleWindow = m_console.window;
    int key = event->key();
    // Shift, Ctrl and Alt are not looked at: Shift+1 and Shift+2 are still the digits.
    if (key == Qt::Key_Exclam)
        key = Qt::Key_1;
    else if (key == Qt::Key_At)
        key = Qt::Key_2;
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    if (key == Qt::Key_Space) return spaceBar(event);
    // The horns act from anywhere, also while a text box is being typed in.
    switch (key) {
    case Qt::Key_F5:
        m_horns.hornPressed(0);
        return false;
    case Qt::Key_F6:
        m_horns.hornPressed(1);
        return false;
    case Qt::Key_F7:
        m_horns.hornPressed(2);
        return false;
    case Qt::Key_F9:
        if (m_console.bell->isEnabled()) m_horns.hornPressed(3);
        return false;
    default:
        break;
    }
    // The console's other keys wait while it holds its input back; the window that holds it
    // keeps its own typing, the console's controls get nothing.
    const QWidget *focus = QApplication::focusWidget();
    if (m_console.inputHeld()) return !focus || focus->window() == consoleWindow;
    // Typing in a dialog's text box is typing as much as in a set-up box.
    const bool typing = m_typing.isSet() || (textBoxHasFocus() && focus->window() != consoleWindow);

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
    const ShotClock &shot = m_game.model.match().shotClock;
    if (!typing && shot.enabled && shot.inPlay) {
        switch (key) {
        case Qt::Key_W:
            m_shot.press(3);
            return false;
        case Qt::Key_A:
            m_shot.press(0);
            return false;
        case Qt::Key_S:
            // Start while start is offered, else pause.
            m_shot.press(shot.offered != ShotControl::Pause ? 2 : 5);
            return false;
        case Qt::Key_D:
            m_shot.press(1);
            return false;
        case Qt::Key_X:
            m_shot.press(4);
            return false;
        default:
            break;
        }
    }
    // Scoring and the possession arrow.
    if (!typing) {
        if (key == Qt::Key_1 && !keypad) {
            m_console.plusOneA->click();
            return false;
        }
        if (key == Qt::Key_2 && !keypad) {
            m_console.plusOneB->click();
            return false;
        }
        switch (key) {
        case Qt::Key_F1:
            m_console.minusOneA->click();
            return false;
        case Qt::Key_F2:
            m_console.minusOneB->click();
            return false;
        case Qt::Key_J:
            m_actions.arrowTo(Side::A);
            return true;
        case Qt::Key_K:
            m_actions.arrowOff();
            return true;
        case Qt::Key_L:
            m_actions.arrowTo(Side::B);
            return true;
        default:
            break;
        }
    }
    // The letters of this group only while no text box has the focus, so that a name typed
    // there stays a name.
    if (textBoxHasFocus()) return false;
    switch (key) {
    case Qt::Key_G:
        m_actions.timeout(Side::A);
        break;
    case Qt::Key_H:
        m_actions.timeout(Side::B);
        break;
    case Qt::Key_P:
        m_actions.switchEnds();
        break;
    // The team fouls' corrections, each key that of the button that names it ("＋T" "－R", "＋U" "－I").
    case Qt::Key_T:
        m_actions.correctTeamFouls(Side::A, 1);
        break;
    case Qt::Key_R:
        m_actions.correctTeamFouls(Side::A, -1);
        break;
    case Qt::Key_I:
        m_actions.correctTeamFouls(Side::B, -1);
        break;
    case Qt::Key_U:
        m_actions.correctTeamFouls(Side::B, 1);
        break;
    default:
        break;
    }
    return false;
}
