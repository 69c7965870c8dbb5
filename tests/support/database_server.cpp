/*
 * Sets up a Firebird server in a temporary folder, with its own configuration, security database
 * and port. The constructor writes the configuration, lets isql create the security database and
 * its SYSDBA account, and only then starts the server and waits until it accepts connections. Both
 * programs get the same environment, which points them to this folder. Databases are served as
 * copies in its data folder.
 */
#include "tests/support/database_server.h"

#include "platform/core/program_folder.h"
#include "platform/io/files.h"
#include "tests/support/paths.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace zumis::test {
namespace {

// Listening without a port number lets the system choose a free one. The probe closes on return,
// which leaves the port for the server to bind.
quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// The folder under /usr/lib that holds the module differs by architecture, so each is tried in
// turn.
QString characterSetModule() {
    for (QDirIterator folders(localPath("/usr/lib"), QDir::Dirs); folders.hasNext();)
        if (const QString path = folders.next() + "/firebird/3.0/intl/libfbintl.so"; QFile::exists(path))
            return path;
    throw Error("Firebird's character sets are not installed");
}

} // namespace

DatabaseServer::DatabaseServer() : port_(freePort()) {
    configure();
    const QString users = serverPath("security3.fdb");
    // The path names no host, so isql opens the file itself; no server runs yet, and none is
    // needed.
    runSql("create database '" + users.toUtf8() + "';");
    runSql("create user SYSDBA password '" + account.password.toUtf8() + "'; commit;", {users});
    const QString program = sourcePath("build/firebird-server/usr/sbin/firebird");
    if (!QFile::exists(localPath(program)))
        throw Error("There is no " + program + "; scripts/test unpacks it");
    // server_ is the last member declared and so the first destroyed, which ends the program
    // object before its folder is removed.
    server_.emplace(program, QStringList(), settings_);
    awaitListening();
}

void DatabaseServer::configure() {
    const QDir root(folder_.path());
    // These folders must exist before the module is copied into intl and runSql writes its script
    // into tmp.
    for (const char* name : {"lock", "tmp", "data", "intl"})
        root.mkdir(name);
    QFile::copy(characterSetModule(), root.filePath("intl/libfbintl.so"));
    writeWholeFile(root.filePath("databases.conf"), {});
    writeWholeFile(root.filePath("firebird.conf"), QString("ServerMode = Super\n"
                                                           "RemoteBindAddress = 127.0.0.1\n"
                                                           "RemoteServicePort = %1\n"
                                                           "SecurityDatabase = %2/security3.fdb\n"
                                                           "DatabaseAccess = Restrict %2;%2/data\n")
                                                       .arg(port_)
                                                       .arg(serverPath("."))
                                                       .toUtf8());
    // FIREBIRD is the root folder where firebird.conf is looked for, so a Firebird installed on
    // the machine does not lend its settings.
    settings_.insert("FIREBIRD", serverPath("."));
    settings_.insert("FIREBIRD_LOCK", serverPath("lock"));
    settings_.insert("FIREBIRD_TMP", serverPath("tmp"));
}

void DatabaseServer::runSql(const QByteArray& sql, const QStringList& database) {
    writeWholeFile(folder_.filePath("tmp/script.sql"), sql + '\n');
    // With -b isql stops at the first failing statement and exits with an error code, which the
    // check below turns into an Error.
    LinuxProgram isql("isql-fb", QStringList{"-q", "-b", "-user", "SYSDBA"} + database, settings_,
                      folder_.filePath("tmp/script.sql"));
    if (!isql.waitForFinished() || isql.exitCode() != 0)
        throw Error("isql-fb failed: " + isql.output());
}

void DatabaseServer::awaitListening() {
    for (const QDeadlineTimer deadline(30'000); !deadline.hasExpired(); QThread::msleep(20)) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port_);
        if (socket.waitForConnected(1000))
            return;
        // A server that has already ended will not answer any more, so its output is reported at
        // once and not after 30 seconds.
        if (server_->waitForFinished(0))
            break;
    }
    throw Error("The database server does not answer: " + server_->output());
}

QString DatabaseServer::serve(const QString& databaseFile, const QString& name) {
    // QFile::copy does not overwrite, so each name can be served only once.
    if (!QFile::copy(databaseFile, folder_.filePath("data/" + name)))
        throw Error("Cannot copy " + databaseFile);
    return databaseText(name);
}

QString DatabaseServer::databaseText(const QString& name) const {
    return QString("127.0.0.1/%1:").arg(port_) + serverPath("data/" + name);
}

void DatabaseServer::stop() {
    if (server_)
        server_->kill();
}

void DatabaseServer::configureWorkstation() const {
    writeWholeFile(programFolder() + "ZuMis.ini",
                   ("DbUser=" + account.user + "\nDbPassword=" + account.password + u'\n').toUtf8());
}

} // namespace zumis::test
