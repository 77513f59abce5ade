#include "savefile.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// Six letters or digits: the new file's name is the target's, a dot and these, which is what
// the start-up takes for the leftover of a save that was cut off.
QString randomSuffix() {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
    return suffix;
}

std::filesystem::path fileSystemPath(const QString &path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

} // namespace

// Written straight to the system (no buffer of Qt's: one write for the whole content), made
// durable with one sync, then renamed over the target, which replaces it in one step.
QString saveFileAtomically(const QString &path, const QByteArray &content) {
    QFile file;
    bool opened = false;
    // A name another save already holds is never taken over.
    for (int attempt = 0; attempt < 4 && !opened; ++attempt) {
        file.setFileName(path + QLatin1Char('.') + randomSuffix());
        opened = file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
    }
    if (!opened) return file.errorString().isEmpty() ? QStringLiteral("cannot create a file") : file.errorString();
    const auto fail = [&file](const QString &error) {
        file.remove();
        return error.isEmpty() ? QStringLiteral("write failed") : error;
    };
    // A full disk shows here, in the write or at the latest in the sync.
    if (const QString error = writeAll(file, content); !error.isEmpty()) return fail(error);
    if (!syncToDevice(file)) return fail(QStringLiteral("the disk did not take the file"));
    file.close();
    std::error_code renamed;
    std::filesystem::rename(fileSystemPath(file.fileName()), fileSystemPath(path), renamed);
    if (renamed) {
        QFile::remove(file.fileName());
        return QString::fromStdString(renamed.message());
    }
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
