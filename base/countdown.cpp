/*
 * While running, the deadline holds the time; while paused, m_remaining does. start() and pause()
 * convert between the two, and the remainder turns negative past the deadline.
 */
#include "countdown.h"

void Countdown::set(qint64 remainingMs) {
    if (m_running)
        m_deadline = m_clock.nowMs() + remainingMs;
    else
        m_remaining = remainingMs;
}

qint64 Countdown::remainingMs() const {
    return m_running ? m_deadline - m_clock.nowMs() : m_remaining;
}

void Countdown::start() {
    if (m_running) return;
    m_deadline = m_clock.nowMs() + m_remaining;
    m_running = true;
}

void Countdown::pause() {
    if (!m_running) return;
    m_remaining = m_deadline - m_clock.nowMs();
    m_running = false;
}
