#include "wavesoundplayer.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

WaveSoundPlayer::WaveSoundPlayer(const ProgramFolder &folder, const QStringList &files,
                                 QObject *parent)
    : QObject(parent), m_folder(folder) {
    for (const QString &file : files)
        effect(file);
}

QSoundEffect *WaveSoundPlayer::effect(const QString &file) {
    if (QSoundEffect *known = m_effects.value(file)) return known;
    const QString path = m_folder.path(file);
    if (!QFileInfo::exists(path))
        return nullptr; // looked up again next time, in case the file appears
    auto *sound = new QSoundEffect(this);
    sound->setSource(QUrl::fromLocalFile(path));
    m_effects.insert(file, sound);
    return sound;
}

void WaveSoundPlayer::play(const QString &file) {
    QSoundEffect *sound = effect(file);
    if (m_playing && m_playing != sound) m_playing->stop();
    m_playing = sound;
    if (!sound) return;
    if (sound->isPlaying()) sound->stop();
    sound->play();
}
