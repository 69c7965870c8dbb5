// A lock that one process at a time holds for a name, and that dies with its holder.
#pragma once

#include <QString>

#include <memory>

namespace zumis {

class InstanceLock {
public:
    /// Tries to take the lock. A holder that was killed leaves nothing that keeps the next one out: on
    /// Windows it is a named mutex, which goes with the last handle; elsewhere a lock file that names a
    /// process that is gone.
    explicit InstanceLock(const QString& name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;

    bool isHeld() const;

private:
    struct Held;
    std::unique_ptr<Held> held_;
};

/// Lets the process `id` put its window in front of ours. Windows gives the foreground to the program that
/// the user started last, so the copy that is started a second time must hand that on; elsewhere nothing is
/// needed.
void letComeForward(qint64 id);

} // namespace zumis
