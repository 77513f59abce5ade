#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at `path` with `content` atomically: the content goes to a new file in
// the same folder, which is flushed and renamed over the old one. At every moment the file on
// disk is either the previous complete version or the new one; a failed write keeps the old.
// Returns an empty string on success, otherwise the reason.
QString saveFileAtomically(const QString &path, const QByteArray &content);
