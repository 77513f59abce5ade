#include "languagewatch.h"

#include <QCoreApplication>
#include <QEvent>

LanguageWatch::LanguageWatch(std::function<void()> changed, QObject *parent)
    : QObject(parent), m_changed(std::move(changed)) {
    if (QCoreApplication *app = QCoreApplication::instance()) app->installEventFilter(this);
}

bool LanguageWatch::eventFilter(QObject *watched, QEvent *event) {
    // Every widget gets the change too; the application's own event comes once per change.
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance() && m_changed)
        m_changed();
    return false;
}
