#pragma once

#include <QLockFile>
#include <memory>

namespace kudora {

// One running main program per user: a lock file in the user's runtime folder, released when
// the process ends, also when it dies (a stale lock of a dead process is taken over).
class SingleInstance {
public:
    explicit SingleInstance(const QString &name);
    // False when another instance holds the lock.
    bool TryAcquire();
    static QString LockPath(const QString &name);

private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace kudora
