// Whether a file is the user's alone, by the means of the system it lies on.
#pragma once

#include <QString>

namespace zumis::test {

/// By the permission bits; on Windows by an access list that allows the running user alone and inherits
/// nothing.
bool onlyTheUserMayRead(const QString& path);

} // namespace zumis::test
