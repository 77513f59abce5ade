/*
 * Writes through QSaveFile, so the target changes only at commit(); a short write is cancelled,
 * with its error text read first.
 */
#include "core/savefile.h"

#include <QSaveFile>

QString saveFileAtomically(const QString &path, const QByteArray &content) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(content) != content.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
