// Keeps the program from running twice from one program folder.
#pragma once

#include "platform/core/instance_lock.h"

#include <QLocalServer>

#include <functional>

class QWidget;

namespace zumis {

class SingleInstance {
public:
    /// When another copy is running, asks it to come forward and waits until it has.
    explicit SingleInstance(const QString& folder);

    bool isFirst() const { return lock_.isHeld(); }

    /// Somebody has started another copy.
    std::function<void()> onSecondStart;

    /// From now on another copy's start restores the window when it is minimised and brings it to the front.
    void bringForwardOnSecondStart(QWidget& window);

private:
    void answer(QLocalSocket& caller);

    InstanceLock lock_;
    QLocalServer server_;
};

} // namespace zumis
