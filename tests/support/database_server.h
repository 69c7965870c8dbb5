// A private Firebird server on the loopback address, for tests with several workstations. It runs the program
// that scripts/test unpacks into the build folder, for as long as the object lives.
#pragma once

#include "platform/db/connection.h"

#include <QProcess>
#include <QTemporaryDir>

namespace zumis::test {

class DatabaseServer {
public:
    /// Raises an Error when the server does not come up.
    DatabaseServer();
    ~DatabaseServer() { stop(); }

    /// Serves a copy of a database file, and returns the text by which a workstation names it.
    QString serve(const QString& databaseFile, const QString& name = "company.fdb");
    /// That text for any file of the server's folder, whether it exists or not.
    QString databaseText(const QString& name) const;
    /// Drops every connection, as a crash would.
    void stop();
    /// Writes "ZuMis.ini" with this server's account into the program folder.
    void configureWorkstation() const;

    const db::Account account{"SYSDBA", "test-only"};

private:
    void configure();
    void runSql(const QByteArray& sql, const QStringList& database = {});
    void awaitListening();

    QTemporaryDir folder_;
    quint16 port_;
    QProcess process_;
};

} // namespace zumis::test
