#pragma once

#include <QFrame>

// A panel with an etched border and a caption set into its top edge, in the caption's own
// colour. The caption is also read by the program: the player picker keeps its mode there.
class CaptionFrame : public QFrame {
    Q_OBJECT
public:
    CaptionFrame(const QString &caption, QWidget *parent);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    void setCaptionColor(quint32 bgr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    quint32 m_color;
};
