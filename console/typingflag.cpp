/*
 * Turns focus changes of the watched boxes into the enabled state of a timer, which is the flag
 * itself; set and clear also work without a focus change.
 */
#include "typingflag.h"

#include "timesource.h"

#include <QEvent>
#include <QWidget>

TypingFlag::TypingFlag(Timer *timer, QObject *parent) : QObject(parent), typingTimer(timer) {}

void TypingFlag::watch(const QList<QWidget *> &boxes) {
    for (QWidget *box : boxes)
        box->installEventFilter(this);
}

void TypingFlag::set() {
    typingTimer->setEnabled(true);
}
void TypingFlag::clear() {
    typingTimer->setEnabled(false);
}
bool TypingFlag::isSet() const {
    return typingTimer->isEnabled();
}

bool TypingFlag::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn)
        set();
    else if (event->type() == QEvent::FocusOut)
        clear();
    // Passed on, so the box still handles its focus event.
    return QObject::eventFilter(watched, event);
}
