// A private Firebird server on the loopback address, for tests with several workstations. It runs the Linux
// program that scripts/test unpacks into the build folder, for as long as the object lives; the Windows tests
// log in to it from under Wine, as a Windows workstation does to a server on Debian.
#pragma once

#include "platform/db/connection.h"
#include "tests/support/linux_programs.h"

#include <QTemporaryDir>

#include <optional>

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
    /// A file of the server's folder by the name that the server knows.
    QString serverPath(const QString& name) const { return linuxPath(folder_.filePath(name)); }
    void runSql(const QByteArray& sql, const QStringList& database = {});
    void awaitListening();

    QTemporaryDir folder_;
    quint16 port_;
    QProcessEnvironment settings_;
    std::optional<LinuxProgram> server_;
};

} // namespace zumis::test
