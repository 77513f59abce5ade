#pragma once

#include <QAbstractButton>
#include <QtGlobal>

// The owner-drawn push button of the console and its dialogs: flat face in its back colour,
// caption in its fore colour, another fore colour while the pointer is over it.
class PushButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PushButton(const QString &caption, QWidget *parent = nullptr);
    // A button of the window designs: named, at its place and size in twips.
    static PushButton *placed(QWidget *parent, const QString &name, const QString &caption, int l,
                              int t, int w, int h);

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    quint32 backColor() const { return m_back; }
    void setBackColor(quint32 bgr);
    quint32 foreColor() const { return m_fore; }
    void setForeColor(quint32 bgr);
    quint32 hoverForeColor() const { return m_hoverFore; }
    void setHoverForeColor(quint32 bgr);
    // The balloon tooltip's title; shown as the tooltip.
    void setTooltipTitle(const QString &title) { setToolTip(title); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    quint32 m_back;
    quint32 m_fore = 0x00000000;
    quint32 m_hoverFore;
    bool m_hover = false;
};
