#include "languagewatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>

namespace {

// One filter on the application for all the watches, so that the program's events pass one
// filter however many parts watch the language.
class LanguageEvents : public QObject {
public:
    explicit LanguageEvents(QCoreApplication *app) : QObject(app) { app->installEventFilter(this); }

    static LanguageEvents *of(QCoreApplication *app) {
        static QPointer<LanguageEvents> events;
        if (!events && app) events = new LanguageEvents(app);
        return events;
    }

    QList<LanguageWatch *> watches;
    std::function<void(LanguageWatch *)> tell;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // Every widget gets the change too; the application's own event comes once per change.
        if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
            // A watch may go while another is told: each is looked up again before it is told.
            const QList<LanguageWatch *> now = watches;
            for (LanguageWatch *watch : now)
                if (watches.contains(watch)) tell(watch);
        }
        return false;
    }
};

} // namespace

LanguageWatch::LanguageWatch(std::function<void()> changed, QObject *parent)
    : QObject(parent), m_changed(std::move(changed)) {
    if (LanguageEvents *events = LanguageEvents::of(QCoreApplication::instance())) {
        events->tell = [](LanguageWatch *watch) {
            if (watch->m_changed) watch->m_changed();
        };
        events->watches.append(this);
    }
}

LanguageWatch::~LanguageWatch() {
    if (LanguageEvents *events = LanguageEvents::of(nullptr)) events->watches.removeOne(this);
}
