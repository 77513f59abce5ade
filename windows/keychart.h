#pragma once

#include <QWidget>

// A keyboard key cap drawn by the program, stretched to its box.
class KeyCap : public QWidget {
    Q_OBJECT
public:
    KeyCap(const QString &name, QWidget *parent);
    QString name() const { return m_name; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
};

// The key-chart panel: the shortcut keys laid out as on a keyboard.
void buildKeyChart(QWidget *panel);

// The program's icon: a basketball.
QPixmap programIcon(int size);
