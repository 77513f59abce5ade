#include "savefile.h"

#include <QRegularExpression>
#include <QSaveFile>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

QString saveFileAtomically(const QString &path, const QByteArray &content) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    const auto fail = [&file] {
        const QString error = file.errorString();
        file.cancelWriting();
        return error.isEmpty() ? QStringLiteral("write failed") : error;
    };
    if (const QString error = writeAll(file, content); !error.isEmpty()) {
        file.cancelWriting();
        return error;
    }
    // The data sits in Qt's buffer until here; a full disk reports itself at this flush, which
    // commit() would do without telling.
    if (!file.flush() || file.error() != QFileDevice::NoError) return fail();
    if (file.size() != content.size()) return fail();
    if (!file.commit())
        return file.errorString().isEmpty() ? QStringLiteral("commit failed") : file.errorString();
    return {};
}

QString writeAll(QFileDevice &file, const QByteArray &bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("write failed");
        done += written;
    }
    return {};
}

bool isLeftoverOfSave(const QString &fileName, const QString &target) {
    if (!fileName.startsWith(target + QLatin1Char('.'))) return false;
    const QString suffix = fileName.mid(target.size() + 1);
    // "unread" has the same shape but is the copy kept of a match file that could not be read.
    if (suffix == QLatin1String("unread")) return false;
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9]{6}$"));
    return shape.match(suffix).hasMatch();
}

bool syncToDevice(QFileDevice &file) {
    const int fd = file.handle();
    if (fd < 0) return false;
#ifdef Q_OS_WIN
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(fd))) != 0;
#else
    return ::fsync(fd) == 0;
#endif
}
