#pragma once

#include "pushbutton.h"

#include <QFrame>
#include <QLabel>

// The console's yes/no panel `Fer6`. It is not modal: the rest of the console stays usable
// while it asks, and a new question replaces the one shown.
class YesNoPanel : public QFrame {
    Q_OBJECT
public:
    explicit YesNoPanel(QWidget *parent);

    // Places, shows and raises the panel.
    void fer6show();
    void setQuestion(const QString &question);
    QString question() const { return labtxt->text(); }

    QLabel *labtxt = nullptr;
    PushButton *onok = nullptr;
    PushButton *NOcommd = nullptr;
};
