#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

// Replaces the file at `path` with `content` atomically: the content goes to a new file in
// the same folder, written whole, synced to the device and only then renamed over the old
// one. At every moment the file on disk is either the previous complete version or the new
// one; a failed step (a full disk shows at the write or the sync) removes the new file and
// keeps the old.
// Returns an empty string on success, otherwise the reason.
QString saveFileAtomically(const QString &path, const QByteArray &content);

// Whether `fileName` is a temporary copy that an interrupted save of `target` left behind
// (the target's name, a dot and six letters or digits).
bool isLeftoverOfSave(const QString &fileName, const QString &target);

// Writes all of `bytes` to `file`. A write the system takes only in part (a nearly full disk
// takes what fits and says nothing) is followed by one for the rest, whose failure carries the
// system's reason. Returns an empty string on success, otherwise the reason.
QString writeAll(QFileDevice &file, const QByteArray &bytes);

// Asks the system to put what was written to `file` on the device itself, past its caches (a
// flush only hands it to the system). Returns whether it did.
bool syncToDevice(QFileDevice &file);
