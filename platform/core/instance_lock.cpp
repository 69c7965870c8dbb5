/*
 * Gives a name to one process at a time, through a named mutex on Windows and a lock file in the
 * temp folder elsewhere. Failing to get it raises nothing: held_ stays null, which isHeld reports.
 */
#include "platform/core/instance_lock.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>
#include <utility>
#else
#include <QDir>
#include <QLockFile>
#endif

namespace zumis {

#ifdef Q_OS_WIN

// A lock file would outlive a killed holder, and its process number may belong to the next copy already.
struct InstanceLock::Held {
    HANDLE mutex;
    ~Held() { CloseHandle(mutex); }
};

InstanceLock::InstanceLock(const QString& name) {
    const std::wstring global = ("Local\\" + name).toStdWString();
    HANDLE mutex = CreateMutexW(nullptr, FALSE, global.c_str());
    // CreateMutexW returns a handle even when the mutex already exists. Keeping it would hold the
    // name after its real owner has gone.
    if (mutex && GetLastError() == ERROR_ALREADY_EXISTS)
        CloseHandle(std::exchange(mutex, nullptr));
    if (mutex)
        held_ = std::make_unique<Held>(mutex);
}

void letComeForward(qint64 id) {
    AllowSetForegroundWindow(DWORD(id));
}

#else

struct InstanceLock::Held {
    QLockFile file;
};

InstanceLock::InstanceLock(const QString& name) {
    auto held = std::make_unique<Held>(QDir::temp().filePath(name + ".lock"));
    // With 0, age alone does not make the lock stale, so a copy that runs for days keeps it.
    held->file.setStaleLockTime(0);
    if (held->file.tryLock())
        held_ = std::move(held);
}

void letComeForward(qint64) {}

#endif

// Defined here because unique_ptr needs the complete Held to delete it.
InstanceLock::~InstanceLock() = default;

bool InstanceLock::isHeld() const {
    return held_ != nullptr;
}

} // namespace zumis
