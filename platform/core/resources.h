// Files that are compiled into the program, by their path in the source tree.
#pragma once

#include <QStringList>

namespace zumis {

/// Raises an Error when there is no such file.
QString resourceText(const QString& path);
/// The paths of all files below a folder, sorted.
QStringList resourcesIn(const QString& folder);

} // namespace zumis
