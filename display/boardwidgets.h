#pragma once

#include <QLabel>
#include <QWidget>

// A label of the window designs. It draws transparently on its container; an auto label sizes
// itself to its text whenever the text changes, keeping its left and top edges.
class AutoLabel : public QLabel {
    Q_OBJECT
public:
    AutoLabel(const QString &text, QWidget *parent, bool autoSize);
    QString caption() const { return text(); }
    void setCaption(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_autoSize;
};

// A green frame line or box outline. Its border colour is switched between green and red at
// the end of a period; it lets the mouse through to the board beneath.
class BoardShape : public QWidget {
    Q_OBJECT
public:
    enum Kind { HorizontalLine, VerticalLine, Box };
    BoardShape(Kind kind, int borderWidth, QWidget *parent);
    quint32 borderColor() const { return m_color; }
    void setBorderColor(quint32 bgr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    int m_width;
    quint32 m_color;
};

// One square foul mark: a green outline, filled red when lit.
class FoulMark : public QWidget {
    Q_OBJECT
public:
    explicit FoulMark(QWidget *parent);
    bool lit() const { return m_lit; }
    void setLit(bool lit);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_lit = false;
};
