#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// One running copy per program folder. The running copy listens on a local socket named after
// its folder; a later start asks it, not a file, whether it runs. A copy that answers is asked
// to bring its console to the front, and the later start ends. The lock file beside the
// program is kept as well, but a lock that no live copy answers for (left by a power cut, a
// copy on another computer, or naming a process that is not this program) is taken over.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString &programFolder, const QString &lockPath,
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    // False when another copy runs on this folder; it has been asked to come forward.
    bool acquire();
    bool held() const { return m_held; }
    bool lockFileHeld() const { return m_lockHeld; }

    static QString serverName(const QString &programFolder);

signals:
    // A later start asked this copy to show its console.
    void raiseRequested();

private:
    bool askRunningCopy(int timeoutMs);
    bool listen();
    void takeLockFile();
    void onConnection();

    QString m_name;
    QString m_lockPath;
    QLockFile m_lock;
    QLocalServer m_server;
    bool m_held = false;
    bool m_lockHeld = false;
    bool m_otherAnswered = false;
};
