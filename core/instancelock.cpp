#include "core/instancelock.h"

InstanceLock::InstanceLock(const QString &lockPath) : m_lock(std::make_unique<QLockFile>(lockPath)) {
    // Only a dead owner makes a lock stale; a long game must not lose its lock to age.
    m_lock->setStaleLockTime(0);
}

bool InstanceLock::acquire() {
    if (m_held)
        return true;
    m_held = m_lock->tryLock(0);
    // Only a lock held by a live copy keeps this one out; a folder where no lock can be made
    // (read-only, for instance) must not stop the program from starting.
    return m_held || m_lock->error() != QLockFile::LockFailedError;
}
