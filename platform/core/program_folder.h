// The folder that holds the installed program and the workstation's files.
#pragma once

#include <QString>

namespace zumis {

/// $ZUMIS_HOME, by default "ZuMis" in the user's data folder. It exists and ends in a separator.
QString programFolder();

/// The folder of the program file that runs, ending in a separator. On Linux the program is installed into
/// the program folder; on Windows it lies apart from the workstation's files, where it was installed.
QString programFileFolder();

/// Where the clerk keeps files and finds them again: $ZUMIS_DOCUMENTS, by default the user's documents
/// folder. It exists and ends in a separator. Exports land here, and file dialogs open here unless told
/// otherwise.
QString documentsFolder();

/// Where a fixed drive path such as "C:\support\" lies: off Windows, under that name in the program folder.
QString drivePath(const QString& path);

} // namespace zumis
