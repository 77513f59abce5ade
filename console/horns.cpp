/*
 * Turns a press in the horn row into a sound: 3 pauses for the bell, 0 to 2 play that horn's next
 * recording and mark it on the console. Each horn keeps its own place in the cycle, and other
 * indexes do nothing.
 */
#include "horns.h"

Horns::Horns(Signals &sounds, std::function<void(int index)> showPlayed, std::function<void()> focusStartButton)
    : m_signals(sounds), m_showPlayed(std::move(showPlayed)), m_focusStartButton(std::move(focusStartButton)) {}

void Horns::hornPressed(int index) {
    if (index == 3) {
        m_signals.pauseSignal();
        m_focusStartButton();
        return;
    }
    if (index < 0 || index > 3) return;
    static const char *const names[3] = {"nbajin", "nbafan", "nbaall"};
    qint16 &counter = m_takes[std::size_t(index)];
    // Counter 0, 1, 2 plays recording 01, 02, 03; after 03 it starts again.
    const int recording = (counter % 3) + 1;
    counter = qint16(recording == 3 ? 0 : recording);
    // Index 1 with recording 2 gives sound/nbafan02.wav.
    m_signals.play(QStringLiteral("sound/%1%2.wav")
                       .arg(QLatin1String(names[index]))
                       .arg(recording, 2, 10, QLatin1Char('0')));
    m_showPlayed(index);
    m_focusStartButton();
}
