// The Firebird client library as the rest of this folder uses it. Not for other folders.
#pragma once

#include "platform/db/database_error.h"

#include <firebird/Interface.h>

namespace zumis::db::engine {

using Status = Firebird::ThrowStatusWrapper;

/// The first call also gives the embedded engine its configuration.
Firebird::IMaster& master();
Status& status();

[[noreturn]] void raise(const Firebird::FbException& failure, const QString& sql);

/// Runs calls into the client library, turning their failures into DatabaseErrors.
template <class Calls>
auto call(Calls&& calls, const QString& sql = {}) {
    try {
        return calls(&status());
    } catch (const Firebird::FbException& failure) {
        raise(failure, sql);
    }
}

/// Owns one reference to an interface. A call that consumes the reference is followed by `release()`.
struct DropReference {
    void operator()(Firebird::IReferenceCounted* object) const { object->release(); }
};
template <class Interface>
using Reference = std::unique_ptr<Interface, DropReference>;

} // namespace zumis::db::engine
