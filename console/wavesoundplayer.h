#pragma once

#include "programfolder.h"
#include "soundsignals.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QSoundEffect;

// Plays wave files from the program's folder through QSoundEffect. Each file is loaded once,
// at start-up, and reused; a missing or unreadable file stays silent.
class WaveSoundPlayer : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    WaveSoundPlayer(const ProgramFolder &folder, const QStringList &files,
                    QObject *parent = nullptr);
    void play(const QString &file) override;

private:
    QSoundEffect *effect(const QString &file);

    ProgramFolder m_folder;
    QHash<QString, QSoundEffect *> m_effects;
    QSoundEffect *m_playing = nullptr;
};
