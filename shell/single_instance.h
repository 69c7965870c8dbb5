// Keeps the program from running twice from one program folder.
#pragma once

#include "platform/core/instance_lock.h"

#include <QLocalServer>

#include <functional>

namespace zumis {

class SingleInstance {
public:
    /// When another copy is running, asks it to come forward.
    explicit SingleInstance(const QString& folder);

    bool isFirst() const { return lock_.isHeld(); }

    /// Somebody has started another copy.
    std::function<void()> onSecondStart;

private:
    InstanceLock lock_;
    QLocalServer server_;
};

} // namespace zumis
