// A connection to another program's database, through ODBC.
#pragma once

#include <QSqlDatabase>

namespace zumis {

class MemTable;

class OdbcSource {
public:
    /// Raises an Error with the driver's words.
    explicit OdbcSource(const QString& connectionString);
    ~OdbcSource();
    OdbcSource(const OdbcSource&) = delete;

    /// Runs a command and gives the table its columns and rows. A failure leaves the table as it was.
    void read(const QString& command, MemTable& table);

private:
    void release();

    QSqlDatabase database_;
};

} // namespace zumis
