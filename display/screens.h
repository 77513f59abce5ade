#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

// The screens as the program sees them, kept up to date while screens are plugged in or removed.
class Screens : public QObject {
    Q_OBJECT
public:
    struct Screen {
        QString name;
        QRect geometry;  // in the desktop's pixels
        QRect available; // without task bars and docks
        bool primary = false;
        bool operator==(const Screen &) const = default;
    };

    explicit Screens(QObject *parent = nullptr);

    QList<Screen> list() const;
    // The screen meant for the board: the first that is not the primary one, if there is one.
    std::optional<Screen> secondary() const;
    Screen primary() const;
    // The screen that holds most of `rect`, if any holds part of it.
    std::optional<Screen> holding(const QRect &rect) const;

    // "屏幕1 1920×1080 主屏幕" for the list of the position dialog (index from 0).
    static QString describe(int index, const Screen &screen);

    // Tests put a screen list of their own in place of the system's (and take it back with an
    // empty optional); `changed` follows either.
    void setForTesting(const std::optional<QList<Screen>> &screens);

signals:
    void changed();

private:
    void watch();

    std::optional<QList<Screen>> m_testing;
};
