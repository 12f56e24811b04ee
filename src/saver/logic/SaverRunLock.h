// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kudora {

// One running saver per display where no program can see another's windows (Wayland): a lock
// on a file of the user's runtime folder. The system lets it go when the process ends, however
// it ends, so a saver that crashed never blocks the next.
class SaverRunLock {
public:
    // An empty path: a lock nobody holds and that holds nothing (a display where the saver
    // finds a running one by its windows).
    explicit SaverRunLock(QString path = QString());
    ~SaverRunLock();
    SaverRunLock(const SaverRunLock &) = delete;
    SaverRunLock &operator=(const SaverRunLock &) = delete;
    // Another lock in its place (a test's folder); this one is let go.
    SaverRunLock &operator=(SaverRunLock &&other) noexcept;

    // The lock of this session's Wayland display; one that holds nothing elsewhere, or where
    // the runtime folder is unknown.
    static QString PathFor(const QString &runtimeDir, const QString &waylandDisplay);
    static QString PathForThisSession();

    bool holdsAnything() const { return !m_path.isEmpty(); }
    // Takes the lock; false while another process holds it. Taking it again is allowed.
    bool Take();
    void Release();
    bool held() const { return m_fd >= 0; }

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace kudora
