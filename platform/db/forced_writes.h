// Whether a database waits for the disk at each commit. A company's database always does; one that is still
// being filled, or that will be thrown away, is many times faster without.
#pragma once

#include <QString>

namespace zumis::db {

/// For a file on the embedded engine that nobody is connected to.
void setForcedWrites(const QString& path, bool forced);

} // namespace zumis::db
