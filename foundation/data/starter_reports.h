// The report formats that a new database starts with: database/reports/<form name>/<report name>.QR2.
#pragma once

namespace zumis {

namespace db {
class Transaction;
}

/// Stores them all and commits, unless the database has any format already.
void storeStarterReports(db::Transaction& transaction);

} // namespace zumis
