// The script that exchanges the program for its download once it has ended, and starts the new one.
#pragma once

#include <QString>

namespace zumis {

// `folder` ends in a separator.
QString windowsSwapScript(const QString& folder, const QString& program);
QString posixSwapScript(const QString& folder, const QString& program);

/// Writes this system's script into the folder and returns its path.
QString writeSwapScript(const QString& folder, const QString& program);
bool startSwapScript(const QString& path);

} // namespace zumis
