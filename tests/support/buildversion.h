#pragma once

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

// What is wrong with a version the built program shows, empty when nothing: it must be the
// project's version and, in a git checkout, the short hash of the commit it was built from,
// which is the commit checked out or one before it (a commit made since the build).
inline QString versionFault(const QString &shown) {
    const QString version = QStringLiteral(TESTED_PROJECT_VERSION);
    if (!QFileInfo::exists(QStringLiteral(TESTED_SOURCE_DIR "/.git")))
        return shown == version ? QString() : QStringLiteral("not %1: %2").arg(version, shown);
    const QRegularExpressionMatch parts =
        QRegularExpression(QStringLiteral("^(\\S+) \\(([0-9a-f]{7,})\\)$")).match(shown);
    if (!parts.hasMatch() || parts.captured(1) != version)
        return QStringLiteral("not \"%1 (<commit>)\": %2").arg(version, shown);
    QProcess git;
    git.start(QStringLiteral("git"), {QStringLiteral("-C"), QStringLiteral(TESTED_SOURCE_DIR),
                                      QStringLiteral("merge-base"), QStringLiteral("--is-ancestor"),
                                      parts.captured(2), QStringLiteral("HEAD")});
    if (!git.waitForFinished(10000) || git.exitStatus() != QProcess::NormalExit || git.exitCode() != 0)
        return QStringLiteral("%1 is no commit of this checkout up to HEAD").arg(parts.captured(2));
    return {};
}

// The status bar's short form: major and minor.
inline QString builtMajorMinor() {
    return QStringLiteral(TESTED_PROJECT_VERSION).section(QLatin1Char('.'), 0, 1);
}
