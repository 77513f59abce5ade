#include "horns.h"

#include "consolewindow.h"
#include "vb.h"

Horns::Horns(ConsoleWindow &console, Signals &sounds) : m_console(console), m_signals(sounds) {
    for (int i = 0; i < 4; ++i)
        QObject::connect(console.hornButtons[i], &QAbstractButton::clicked, &console,
                         [this, i] { hornPressed(i); });
}

void Horns::hornPressed(int index) {
    if (index == 3) {
        m_signals.pauseSignal();
        m_console.focusStartButton();
        return;
    }
    if (index < 0 || index > 3) return;
    static const char *const names[3] = {"nbajin", "nbafan", "nbaall"};
    qint16 &counter = m_takes[std::size_t(index)];
    // Counter 0, 1, 2 plays recording 01, 02, 03; after 03 it starts again.
    const int recording = (counter % 3) + 1;
    counter = qint16(recording == 3 ? 0 : recording);
    m_signals.play(QStringLiteral("sound/%1%2.wav")
                       .arg(QLatin1String(names[index]))
                       .arg(recording, 2, 10, QLatin1Char('0')));
    for (int i = 0; i < 3; ++i) {
        m_console.hornButtons[i]->setBackColor(i == index ? vb::kRed : vb::kWhite);
        m_console.hornButtons[i]->setForeColor(i == index ? vb::kLightGrey : vb::kBlack);
    }
    m_console.focusStartButton();
}
