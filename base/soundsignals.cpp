/*
 * Lists the relative paths of the sound files: five fixed ones, then three numbered variants for
 * each of three horn names.
 */
#include "soundsignals.h"

QStringList Signals::allFiles() {
    QStringList files = {QStringLiteral("sound/2.wav"), QStringLiteral("sound/yes.wav"),
                         QStringLiteral("sound/puase.wav"), QStringLiteral("sound/nbajinfa.wav"),
                         QStringLiteral("sound/comm.wav")};
    for (const char *horn : {"nbajin", "nbafan", "nbaall"}) {
        // The number is zero-padded to two digits: n = 1 gives sound/nbajin01.wav.
        for (int n = 1; n <= 3; ++n)
            files << QStringLiteral("sound/%1%2.wav")
                         .arg(QLatin1String(horn))
                         .arg(n, 2, 10, QLatin1Char('0'));
    }
    return files;
}
