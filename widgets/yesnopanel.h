#pragma once

#include "pushbutton.h"

#include <QFrame>
#include <QLabel>

// The console's yes/no panel `question`. It is not modal: the rest of the console stays usable
// while it asks, and a new question replaces the one shown.
class YesNoPanel : public QFrame {
    Q_OBJECT
public:
    explicit YesNoPanel(QWidget *parent);

    // Places, shows and raises the panel.
    void showQuestion();
    // A new question, with "确定" and "取消" only. A question too wide for the panel is wrapped in
    // a smaller font, and the panel grows downwards until it holds all of it.
    void setQuestion(const QString &question);
    // A third choice between the two, for the question shown.
    void offer(const QString &caption);
    QString question() const { return m_question; }

    QLabel *questionText = nullptr;
    PushButton *yesButton = nullptr;
    PushButton *extra = nullptr; // hidden unless offered
    PushButton *noButton = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    // The answers' captions in the interface's language.
    void retranslate();
    void placeButtons();

    QString m_question;
    int m_height = 0;
};
