#include "wavesoundplayer.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include <atomic>
#include <mutex>

namespace {

// On a computer without audio Qt Multimedia warns "No audio device detected" for every sound it
// prepares, fourteen times at the start; the first of them says all there is to say. Messages
// come from any thread, hence the atomics.
std::atomic<QtMessageHandler> g_nextHandler{nullptr};
std::atomic<bool> g_noDeviceSaid{false};

void sayNoDeviceOnce(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg && message == QLatin1String("No audio device detected") &&
        g_noDeviceSaid.exchange(true))
        return;
    // Empty only for the moment between installing this handler and learning the one before it.
    if (const QtMessageHandler next = g_nextHandler.load()) next(type, context, message);
}

} // namespace

WaveSoundPlayer::WaveSoundPlayer(const ProgramFolder &folder, const QStringList &files,
                                 QObject *parent)
    : QObject(parent), m_folder(folder) {
    static std::once_flag installed;
    std::call_once(installed, [] { g_nextHandler = qInstallMessageHandler(sayNoDeviceOnce); });
    g_noDeviceSaid = false; // each player's sounds say it once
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
