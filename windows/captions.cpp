/*
 * Keeps a window's fixed texts in the interface's language. A text is translated and set as soon
 * as it is added, and its source and setter are stored. When a language change reaches the owner,
 * the event filter replays the stored setters and then runs the follow-up callbacks.
 */
#include "captions.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

Captions::Captions(QWidget *owner, const char *context) : QObject(owner), m_context(context) {
    owner->installEventFilter(this);
}

void Captions::add(QObject *target, const char *source, std::function<void(const QString &)> set) {
    set(translated(source));
    // The source is kept as a bare pointer and translated again later, so it must outlive this
    // object, as a string literal does.
    m_entries.push_back({target, source, std::move(set)});
}

void Captions::toolTip(QWidget *target, const char *source) {
    add(target, source, [target](const QString &t) { target->setToolTip(t); });
}

void Captions::windowTitle(QWidget *target, const char *source) {
    add(target, source, [target](const QString &t) { target->setWindowTitle(t); });
}

QString Captions::translated(const char *source) const {
    return QCoreApplication::translate(m_context, source);
}

void Captions::retranslate() {
    // A destroyed target leaves a null QPointer and its entry is skipped, so the raw pointer its
    // setter captured is not used after the widget is gone.
    for (const Entry &entry : m_entries)
        if (entry.target) entry.set(translated(entry.source));
    for (const auto &then : m_afterwards)
        then();
}

bool Captions::eventFilter(QObject *watched, QEvent *event) {
    // The owner's own handler (changeEvent) runs after this one and finds the fixed captions
    // already in the new language.
    if (event->type() == QEvent::LanguageChange && watched == parent()) retranslate();
    // The event is passed on, so the owner still handles the language change itself.
    return false;
}
