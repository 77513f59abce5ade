#pragma once

#include <QWidget>

// A keyboard key cap drawn by the program, stretched to its box. With a caption, the cap is
// one of a printed key chart: the key's name at the top, what the key does beneath it (lines
// split at '\n', in a font small enough to fit the cap).
class KeyCap : public QWidget {
    Q_OBJECT
public:
    KeyCap(const QString &name, QWidget *parent);
    KeyCap(const QString &name, const QString &caption, QWidget *parent);
    QString name() const { return m_name; }
    QString caption() const { return m_caption; }
    void setName(const QString &name);
    void setCaption(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    QString m_caption;
};

// The key-chart panel: the shortcut keys laid out as on a keyboard.
void buildKeyChart(QWidget *panel);

// The program's icon: a basketball.
QPixmap programIcon(int size);
