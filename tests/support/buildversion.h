#pragma once

#include <QFileInfo>
#include <QProcess>
#include <QString>

// The version a build of this checkout must show: the project's version and, in a git
// checkout, the short hash of the commit checked out, as `git` itself gives it now.
inline QString builtVersionText() {
    QString text = QStringLiteral(TESTED_PROJECT_VERSION);
    if (!QFileInfo::exists(QStringLiteral(TESTED_SOURCE_DIR "/.git"))) return text;
    QProcess git;
    git.start(QStringLiteral("git"), {QStringLiteral("-C"), QStringLiteral(TESTED_SOURCE_DIR),
                                      QStringLiteral("rev-parse"), QStringLiteral("--short=7"),
                                      QStringLiteral("HEAD")});
    if (git.waitForFinished(10000) && git.exitStatus() == QProcess::NormalExit && git.exitCode() == 0)
        text += QStringLiteral(" (%1)").arg(QString::fromLatin1(git.readAllStandardOutput().trimmed()));
    return text;
}

// The status bar's short form: major and minor.
inline QString builtMajorMinor() {
    return QStringLiteral(TESTED_PROJECT_VERSION).section(QLatin1Char('.'), 0, 1);
}
