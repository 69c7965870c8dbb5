// The folder where the embedded engine keeps its settings, locks and temporary files, and who else uses it.
#pragma once

#include <QStringList>

namespace zumis::db {

/// Points the embedded engine at a folder of its own: lays out its settings and character sets there and
/// names it to the engine, and to the programs that this process starts. Before the first database of the
/// process; the program does it by itself with a folder of the user's (see engine.cpp).
void useEngineFolder(const QString& root);

/// Where the embedded engine keeps its locks. Every process on one database must share it.
QString engineLockFolder();

/// The other processes that hold files of the lock folder open, as "name (number)". Empty where the system
/// does not tell.
QStringList processesHoldingEngine();

/// What the clerk is told when the engine does not answer: where its lock folder is, who holds it, and what
/// to close.
QString engineHeldMessage();

} // namespace zumis::db
