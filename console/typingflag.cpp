#include "typingflag.h"

#include "timesource.h"

#include <QEvent>
#include <QWidget>

TypingFlag::TypingFlag(Timer *timer11, QObject *parent) : QObject(parent), Timer11(timer11) {}

void TypingFlag::watch(const QList<QWidget *> &boxes) {
    for (QWidget *box : boxes)
        box->installEventFilter(this);
}

void TypingFlag::set() {
    Timer11->setEnabled(true);
}
void TypingFlag::clear() {
    Timer11->setEnabled(false);
}
bool TypingFlag::isSet() const {
    return Timer11->isEnabled();
}

bool TypingFlag::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn)
        set();
    else if (event->type() == QEvent::FocusOut)
        clear();
    return QObject::eventFilter(watched, event);
}
