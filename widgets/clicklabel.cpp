/*
 * Accepts presses of any button, but emits clicked() only for the left.
 */
#include "clicklabel.h"

#include <QMouseEvent>

void ClickLabel::mousePressEvent(QMouseEvent *event) {
    event->accept();
    if (event->button() == Qt::LeftButton) emit clicked();
}
