#pragma once

#include <QString>
#include <QStringList>

// Where the game asks for a sound. Playing never blocks, and a new sound replaces the one
// that is playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // `file` is relative to the program's folder, for example "sound/2.wav".
    virtual void play(const QString &file) = 0;
};

// The named signals of the game.
class Signals {
public:
    explicit Signals(SoundPlayer &player) : m_player(player) {}

    static QStringList allFiles();

    void clockStartStop() { m_player.play(QStringLiteral("sound/2.wav")); }
    void periodEnd() { m_player.play(QStringLiteral("sound/yes.wav")); }
    void pauseSignal() { m_player.play(QStringLiteral("sound/puase.wav")); } // shot clock, timeout, bell
    void onePoint() { m_player.play(QStringLiteral("sound/nbajinfa.wav")); }
    void basketOrFoul() { m_player.play(QStringLiteral("sound/comm.wav")); } // credited to a player
    void play(const QString &file) { m_player.play(file); }

private:
    SoundPlayer &m_player;
};
