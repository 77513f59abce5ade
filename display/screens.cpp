/*
 * Answers questions about the connected screens and merges Qt's separate screen signals into a
 * single one. The lookups all go through list(), so a list set for testing replaces the system's
 * for each of them. Nothing is cached: the system's screens are asked for anew on each call.
 */
#include "screens.h"

#include <QGuiApplication>
#include <QScreen>

Screens::Screens(QObject *parent) : QObject(parent) {
    connect(qApp, &QGuiApplication::screenAdded, this, [this] {
        // A new screen has no geometry connections yet. Removal needs no counterpart, as Qt drops
        // the connections of a destroyed screen.
        watch();
        emit changed();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] { emit changed(); });
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this] { emit changed(); });
    watch();
}

void Screens::watch() {
    for (QScreen *screen : QGuiApplication::screens()) {
        // watch() runs over all screens again whenever one is added; without UniqueConnection
        // those already watched would report each change several times.
        connect(screen, &QScreen::geometryChanged, this, &Screens::changed, Qt::UniqueConnection);
        connect(screen, &QScreen::availableGeometryChanged, this, &Screens::changed, Qt::UniqueConnection);
    }
}

QList<Screens::Screen> Screens::list() const {
    if (m_testing) return *m_testing;
    QList<Screen> out;
    const QScreen *primary = QGuiApplication::primaryScreen();
    for (const QScreen *screen : QGuiApplication::screens())
        out.append({screen->name(), screen->geometry(), screen->availableGeometry(), screen == primary});
    return out;
}

std::optional<Screens::Screen> Screens::secondary() const {
    for (const Screen &screen : list())
        if (!screen.primary) return screen;
    return std::nullopt;
}

Screens::Screen Screens::primary() const {
    const QList<Screen> screens = list();
    for (const Screen &screen : screens)
        if (screen.primary) return screen;
    // With no screen marked primary the first one stands in, and an empty list gives a made-up
    // 1024×768 screen, so callers get a usable rectangle either way.
    return screens.isEmpty() ? Screen{QString(), QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 768), true}
                             : screens.first();
}

std::optional<Screens::Screen> Screens::holding(const QRect &rect) const {
    std::optional<Screen> best;
    qint64 most = 0;
    for (const Screen &screen : list()) {
        const QRect common = screen.geometry.intersected(rect);
        const qint64 area = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        // Strictly greater: on a tie the earlier screen stays, and a screen sharing no area is
        // never chosen, which leaves the result empty for a rectangle off all screens.
        if (area > most) {
            most = area;
            best = screen;
        }
    }
    return best;
}

QString Screens::describe(int index, const Screen &screen) {
    const QString size = QStringLiteral("%1×%2").arg(screen.geometry.width()).arg(screen.geometry.height());
    return (screen.primary ? tr("屏幕%1 %2 主屏幕") : tr("屏幕%1 %2")).arg(index + 1).arg(size);
}

void Screens::setForTesting(const std::optional<QList<Screen>> &screens) {
    m_testing = screens;
    emit changed();
}
