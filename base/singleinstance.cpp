#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

namespace {

const QByteArray kRaise = "raise\n";

} // namespace

SingleInstance::SingleInstance(const QString &programFolder, const QString &lockPath,
                               QObject *parent)
    : QObject(parent), m_name(serverName(programFolder)), m_lockPath(lockPath), m_lock(lockPath) {
    // Age never makes a lock stale: a long game must keep it.
    m_lock.setStaleLockTime(0);
    // Only this user may talk to the running copy.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::onConnection);
}

SingleInstance::~SingleInstance() {
    m_server.close();
    if (m_lockHeld) m_lock.unlock();
}

QString SingleInstance::serverName(const QString &programFolder) {
    QString folder = QFileInfo(programFolder).canonicalFilePath();
    if (folder.isEmpty()) folder = QDir::cleanPath(QDir(programFolder).absolutePath());
#ifdef Q_OS_WIN
    folder = folder.toLower();
#endif
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("hooptally-") + QString::fromLatin1(hash.toHex().left(24));
}

bool SingleInstance::askRunningCopy(int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(kRaise);
    socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(timeoutMs);
    return true;
}

bool SingleInstance::listen() {
    if (m_server.listen(m_name)) return true;
    if (m_server.serverError() != QAbstractSocket::AddressInUseError) return false;
    // The name is taken: either by a live copy, which answers, or by the socket file of a
    // copy that died.
    if (askRunningCopy(500)) {
        m_otherAnswered = true;
        return false;
    }
    QLocalServer::removeServer(m_name);
    return m_server.listen(m_name);
}

void SingleInstance::takeLockFile() {
    m_lockHeld = m_lock.tryLock(0);
    if (m_lockHeld || m_lock.error() != QLockFile::LockFailedError) return;
    // Held on paper only: no copy answered for it.
    if (!m_lock.removeStaleLockFile()) QFile::remove(m_lockPath);
    m_lockHeld = m_lock.tryLock(0);
}

bool SingleInstance::acquire() {
    if (m_held) return true;
    if (askRunningCopy(300)) return false;
    // A lock file held by someone may belong to a copy that is starting and not yet listening:
    // give it a moment to answer before the lock counts as stale.
    if (!m_lock.tryLock(0)) {
        if (m_lock.error() == QLockFile::LockFailedError) {
            const QDeadlineTimer patience(1500);
            while (!patience.hasExpired()) {
                if (askRunningCopy(100)) return false;
                QThread::msleep(100);
            }
        }
        takeLockFile();
    } else {
        m_lockHeld = true;
    }
    // The socket is the rule even where no lock file can be made (a read-only folder).
    if (!listen() && m_otherAnswered) {
        if (m_lockHeld) {
            m_lock.unlock();
            m_lockHeld = false;
        }
        return false;
    }
    m_held = true;
    return true;
}

void SingleInstance::onConnection() {
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        auto handle = [this, socket] {
            if (socket->property("handled").toBool() || !socket->canReadLine()) return;
            socket->setProperty("handled", true);
            // Only the one request is understood; anything else is dropped.
            if (socket->readLine(64) == kRaise) emit raiseRequested();
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, handle);
        connect(socket, &QLocalSocket::disconnected, this, [socket, handle] {
            handle();
            socket->deleteLater();
        });
        handle();
    }
}
