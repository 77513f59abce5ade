#include "core/instancelock.h"

InstanceLock::InstanceLock(const QString &lockPath) : m_lock(std::make_unique<QLockFile>(lockPath)) {
    // Only a dead owner makes a lock stale; a long game must not lose its lock to age.
    m_lock->setStaleLockTime(0);
}

bool InstanceLock::acquire() {
    if (!m_held)
        m_held = m_lock->tryLock(0);
    return m_held;
}
