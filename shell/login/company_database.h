// The database that the program makes for itself when nobody has named another.
#pragma once

#include <QString>

namespace zumis {

/// Makes a database from the base schema, with the starter report formats. The file appears under its name
/// only when it is complete.
void createCompanyDatabase(const QString& path);

/// The path of "ZuMis.fdb" in the program folder, which is created when it is missing.
QString defaultDatabase();

} // namespace zumis
