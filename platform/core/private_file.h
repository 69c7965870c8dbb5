// Files that only the user who runs the program may read: the key, and settings that hold a password.
#pragma once

#include <QString>

namespace zumis {

/// Takes every other user's access away: by the permission bits, or on Windows by an access list that names
/// the user alone and inherits nothing from the folder. False when the file system refuses.
bool keepPrivate(const QString& path);

} // namespace zumis
