// Keeps the program from running twice from one program folder.
#pragma once

#include <QLocalServer>
#include <QLockFile>

#include <functional>

namespace zumis {

class SingleInstance {
public:
    /// When another copy is running, asks it to come forward.
    explicit SingleInstance(const QString& folder);

    bool isFirst() const { return lock_.isLocked(); }

    /// Somebody has started another copy.
    std::function<void()> onSecondStart;

private:
    QLockFile lock_;
    QLocalServer server_;
};

} // namespace zumis
