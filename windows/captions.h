#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

// A window's fixed captions, kept with their source texts: when the interface's language
// changes (QEvent::LanguageChange reaching the owner), each is set again in the new language.
// Captions that depend on state are left to the window, which knows the state.
class Captions : public QObject {
public:
    // `context` is the translation context the source texts belong to.
    Captions(QWidget *owner, const char *context);

    // Sets the translation of `source` with `set`, now and at every change of language, as
    // long as `target` lives.
    void add(QObject *target, const char *source, std::function<void(const QString &)> set);
    // The common setters: a label's or a button's text, a tooltip, a window title.
    template <class W>
    W *text(W *target, const char *source) {
        add(target, source, [target](const QString &t) { target->setText(t); });
        return target;
    }
    void toolTip(QWidget *target, const char *source);
    void windowTitle(QWidget *target, const char *source);
    // Runs after the captions are set again at each change of language (a size that follows a
    // caption).
    void afterwards(std::function<void()> then) { m_afterwards.push_back(std::move(then)); }

    QString translated(const char *source) const;
    void retranslate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        QPointer<QObject> target;
        const char *source;
        std::function<void(const QString &)> set;
    };
    const char *m_context;
    std::vector<Entry> m_entries;
    std::vector<std::function<void()>> m_afterwards;
};
