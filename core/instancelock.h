#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// One running copy per program folder. The lock records the owner's process, so a copy that
// crashed does not keep later starts out.
class InstanceLock {
public:
    explicit InstanceLock(const QString &lockPath);
    // False when another running copy holds the lock.
    bool acquire();
    bool held() const { return m_held; }

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_held = false;
};
