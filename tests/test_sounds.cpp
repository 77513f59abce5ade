// The wave files the build writes, and the player that plays them.
#include "wavesoundplayer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSet>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>

namespace {

// The defaults double as the failure result: a file that can't be opened or parsed keeps format 0,
// which the PCM check rejects.
struct Wave {
    int format = 0, channels = 0, rate = 0, bits = 0;
    double seconds = 0;
    int peak = 0;
    QByteArray data;
};

Wave readWave(const QString &path) {
    QFile f(path);
    Wave w;
    if (!f.open(QIODevice::ReadOnly))
        return w;
    const QByteArray b = f.readAll();
    // The size test keeps the fixed-offset reads below in bounds; the last header field ends at
    // byte 44.
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 8) != "WAVEfmt ")
        return w;
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(b.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(b.constData() + at); };
    w.format = u16(20);
    w.channels = u16(22);
    w.rate = int(u32(24));
    w.bits = u16(34);
    // Samples are accepted only directly after a 16-byte format block. With another chunk there,
    // data stays empty and seconds stays 0, so the duration check fails.
    if (b.mid(36, 4) != "data")
        return w;
    // mid() stops at the end of the array, so a truncated file yields only the bytes it has.
    w.data = b.mid(44, int(u32(40)));
    // Two bytes per frame holds only for 16-bit mono, which the test checks separately. At 44100
    // Hz, 88200 bytes give 44100 frames, or 1.0 second.
    const int frames = int(w.data.size() / 2);
    w.seconds = double(frames) / w.rate;
    // Widening to int before qAbs lets the lowest sample, -32768, count as 32768 instead of
    // overflowing.
    for (int i = 0; i < frames; ++i)
        w.peak = qMax(w.peak, qAbs(int(qFromLittleEndian<qint16>(w.data.constData() + 2 * i))));
    return w;
}

} // namespace

class TestSounds : public QObject {
    Q_OBJECT
private slots:
    void waveFilesAreShortLoudDistinctPcm() {
        const QDir folder(QStringLiteral(BUILT_PROGRAM_DIR));
        // Equal samples collapse to one entry, so a duplicate sound leaves this set smaller than
        // the file list. Headers are not hashed.
        QSet<QByteArray> digests;
        const QStringList files = Signals::allFiles();
        QCOMPARE(files.size(), 14);
        for (const QString &file : files) {
            const Wave w = readWave(folder.filePath(file));
            QVERIFY2(w.format == 1 && w.bits == 16, qPrintable(file)); // 16-bit PCM
            QCOMPARE(w.channels, 1);
            QCOMPARE(w.rate, 44100);
            QVERIFY2(w.seconds >= 0.2 && w.seconds <= 6.0, qPrintable(file));
            QVERIFY2(w.peak > 28000, qPrintable(file)); // loud enough for an arena
            digests.insert(QCryptographicHash::hash(w.data, QCryptographicHash::Sha1));
        }
        QCOMPARE(digests.size(), files.size());
    }

    void playerLoadsEachFileOnceAndIgnoresMissingOnes() {
        QTemporaryDir dir;
        // QFile::copy does not create folders, so this must come first.
        QDir(dir.path()).mkpath("sound");
        QFile::copy(QStringLiteral(BUILT_PROGRAM_DIR "/sound/2.wav"), dir.filePath("sound/2.wav"));
        WaveSoundPlayer player(ProgramFolder(dir.path()),
                               {QStringLiteral("sound/2.wav"), QStringLiteral("sound/none.wav")});
        const auto effects = player.findChildren<QSoundEffect *>();
        QCOMPARE(effects.size(), 1);
        QCOMPARE(effects.first()->source(), QUrl::fromLocalFile(dir.filePath("sound/2.wav")));
        player.play(QStringLiteral("sound/none.wav")); // silent, no effect made
        player.play(QStringLiteral("sound/2.wav"));
        player.play(QStringLiteral("sound/2.wav"));
        // Still one after two plays: playing reuses the loaded effect.
        QCOMPARE(player.findChildren<QSoundEffect *>().size(), 1);
    }

    // On a computer without audio Qt Multimedia says "No audio device detected" for every sound
    // it prepares; the player's fourteen sounds say it once.
    void noAudioDeviceIsSaidOnce() {
        // ignoreMessage absorbs one matching warning and fails the test if none comes. A second
        // one reaches failOnWarning.
        if (QMediaDevices::audioOutputs().isEmpty())
            QTest::ignoreMessage(QtWarningMsg, "No audio device detected");
        QTest::failOnWarning(QRegularExpression(QStringLiteral("No audio device")));
        WaveSoundPlayer player(ProgramFolder(QStringLiteral(BUILT_PROGRAM_DIR)), Signals::allFiles());
        const auto effects = player.findChildren<QSoundEffect *>();
        QCOMPARE(effects.size(), 14);
        // Each sound is prepared once its file is read, off the event thread.
        QTRY_VERIFY_WITH_TIMEOUT(std::none_of(effects.begin(), effects.end(),
                                              [](QSoundEffect *e) { return e->status() == QSoundEffect::Loading; }),
                                 20000);
        // Delivers events still queued after loading, so a late warning is raised while
        // failOnWarning is in force.
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(TestSounds)
#include "test_sounds.moc"
