#pragma once

// A real mosquitto broker for a test: its own configuration in a temporary folder, on a free
// port of the loopback address (never the standard one), started and stopped by the test.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

class Broker {
public:
    static QString executable() {
        return QStandardPaths::findExecutable(QStringLiteral("mosquitto"),
                                              {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin"),
                                               QStringLiteral("/usr/bin")});
    }
    static QString passwordTool() {
        return QStandardPaths::findExecutable(QStringLiteral("mosquitto_passwd"),
                                              {QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/bin")});
    }

    // `extra` goes into the configuration after the listener (an ACL, a password file);
    // "{dir}" in it stands for the broker's folder.
    explicit Broker(const QString &extra = {}) : m_extra(extra) {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        m_port = probe.serverPort();
        probe.close();
        m_extra.replace(QStringLiteral("{dir}"), m_dir.path());
    }
    ~Broker() { stop(); }

    QString folder() const { return m_dir.path(); }
    quint16 port() const { return m_port; }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

    // Starts the broker and waits until it takes connections.
    bool start() {
        QFile conf(m_dir.filePath(QStringLiteral("mosquitto.conf")));
        if (!conf.open(QIODevice::WriteOnly)) return false;
        QString text = QStringLiteral("listener %1 127.0.0.1\npersistence true\npersistence_location %2/\n"
                                      "autosave_interval 1\n%3\n")
                           .arg(m_port)
                           .arg(m_dir.path(), m_extra.isEmpty() ? QStringLiteral("allow_anonymous true") : m_extra);
#ifdef Q_OS_UNIX
        // Started as root, the broker would change to its own user, who cannot read this folder.
        if (::geteuid() == 0) text += QStringLiteral("user root\n");
#endif
        conf.write(text.toUtf8());
        conf.close();
        m_process.setProgram(executable());
        m_process.setArguments({QStringLiteral("-c"), m_dir.filePath(QStringLiteral("mosquitto.conf"))});
        // Its log is kept in its folder, for a failing test to be looked into.
        m_process.setStandardErrorFile(m_dir.filePath(QStringLiteral("broker.log")), QIODevice::Append);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start();
        if (!m_process.waitForStarted(5000)) return false;
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, m_port);
            if (probe.waitForConnected(200)) return true;
            QTest::qWait(50);
        }
        return false;
    }
    // As a service manager stops it: the broker saves its sessions and goes.
    void stop() {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) m_process.kill();
        m_process.waitForFinished(5000);
    }

    // As in a crash: nothing is saved beyond the last autosave.
    void kill() {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    // Adds a user to a password file in the broker's folder.
    bool addUser(const QString &file, const QString &user, const QString &password) {
        QProcess p;
        QStringList args;
        if (!QFile::exists(m_dir.filePath(file))) args << QStringLiteral("-c");
        args << QStringLiteral("-b") << m_dir.filePath(file) << user << password;
        p.start(passwordTool(), args);
        return p.waitForFinished(10000) && p.exitCode() == 0;
    }

private:
    QTemporaryDir m_dir;
    QString m_extra;
    quint16 m_port = 0;
    QProcess m_process;
};
