#pragma once

#include <QLabel>

// A count of the console (team fouls, timeouts): drawn in a smaller font when it would be wider
// than the label, so that a "12" never loses its first digit.
class CountLabel : public QLabel {
    Q_OBJECT
public:
    explicit CountLabel(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
