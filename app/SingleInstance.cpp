#include "SingleInstance.h"

#include <QDir>
#include <QStandardPaths>
#include <unistd.h>

namespace kudora {

QString SingleInstance::LockPath(const QString &name) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath() + QStringLiteral("/kudora-%1").arg(::getuid());
    QDir().mkpath(dir);
    return dir + u'/' + name + QStringLiteral(".lock");
}

SingleInstance::SingleInstance(const QString &name)
    : m_lock(std::make_unique<QLockFile>(LockPath(name))) {
    m_lock->setStaleLockTime(0); // only a dead owner makes a lock stale, never its age
}

bool SingleInstance::TryAcquire() {
    return m_lock->tryLock(0);
}

} // namespace kudora
