#pragma once

#include <QList>
#include <QObject>

class QWidget;
class Timer;

// The typing flag: set while a set-up text box is being edited, so that the game's single-key
// shortcuts leave the operator's typing alone. Its state is whether `typingTimer` is enabled (the
// timer's tick does nothing).
class TypingFlag : public QObject {
    Q_OBJECT
public:
    TypingFlag(Timer *timer, QObject *parent);

    // Boxes whose focus sets (gained) and clears (lost) the flag.
    void watch(const QList<QWidget *> &boxes);
    void set();
    void clear();
    bool isSet() const;

    Timer *typingTimer;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
