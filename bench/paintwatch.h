#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <array>
#include <functional>

// Notes when both of two widgets (the console's and the scoreboard's view of one figure) have
// painted since the watch was armed and show what is expected: only then has the operator,
// and the audience, seen the value.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget *console, QWidget *board) : m_widgets{console, board} {
        console->installEventFilter(this);
        board->installEventFilter(this);
    }
    // From now on, a paint of a widget for which `shows` holds counts.
    void arm(std::function<bool(QWidget *)> shows) {
        m_shows = std::move(shows);
        m_painted = {false, false};
        m_armed = true;
    }
    bool armed() const { return m_armed; }
    std::function<void()> bothPainted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::Paint || !m_armed)
            return false;
        for (size_t i = 0; i < 2; ++i) {
            if (watched == m_widgets[i] && (!m_shows || m_shows(m_widgets[i])))
                m_painted[i] = true;
        }
        if (m_painted[0] && m_painted[1]) {
            m_armed = false;
            if (bothPainted)
                bothPainted();
        }
        return false;
    }

private:
    std::array<QWidget *, 2> m_widgets;
    std::array<bool, 2> m_painted{};
    std::function<bool(QWidget *)> m_shows;
    bool m_armed = false;
};
