#include "tests/support/database_server.h"

#include "platform/core/program_folder.h"
#include "platform/io/files.h"
#include "tests/support/paths.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

// The server is a Linux program: the tests that need it are skipped on Windows.
#ifndef Q_OS_WIN
#include <csignal>
#include <sys/prctl.h>
#endif

namespace zumis::test {
namespace {

quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

QString characterSetModule() {
    for (QDirIterator folders("/usr/lib", QDir::Dirs); folders.hasNext();)
        if (const QString path = folders.next() + "/firebird/3.0/intl/libfbintl.so"; QFile::exists(path))
            return path;
    throw Error("Firebird's character sets are not installed");
}

} // namespace

DatabaseServer::DatabaseServer() : port_(freePort()) {
    configure();
    const QString users = folder_.filePath("security3.fdb");
    runSql("create database '" + users.toUtf8() + "';");
    runSql("create user SYSDBA password '" + account.password.toUtf8() + "'; commit;", {users});

    process_.setStandardInputFile(QProcess::nullDevice());
    // A test that crashes must not leave its server behind.
#ifndef Q_OS_WIN
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif
    process_.start(sourcePath("build/firebird-server/usr/sbin/firebird"), {});
    if (!process_.waitForStarted())
        throw Error("There is no " + process_.program() + "; scripts/test unpacks it");
    awaitListening();
}

void DatabaseServer::configure() {
    const QDir root(folder_.path());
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
                                                       .arg(root.path())
                                                       .toUtf8());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FIREBIRD", root.path());
    environment.insert("FIREBIRD_LOCK", root.filePath("lock"));
    environment.insert("FIREBIRD_TMP", root.filePath("tmp"));
    process_.setProcessEnvironment(environment);
}

void DatabaseServer::runSql(const QByteArray& sql, const QStringList& database) {
    QProcess isql;
    isql.setProcessEnvironment(process_.processEnvironment());
    isql.start("isql-fb", QStringList{"-q", "-b", "-user", "SYSDBA"} + database);
    isql.write(sql + '\n');
    isql.closeWriteChannel();
    if (!isql.waitForFinished(120'000) || isql.exitCode() != 0)
        throw Error("isql-fb failed: " + isql.readAllStandardError());
}

void DatabaseServer::awaitListening() {
    for (const QDeadlineTimer deadline(30'000); !deadline.hasExpired(); QThread::msleep(20)) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port_);
        if (socket.waitForConnected(1000))
            return;
    }
    throw Error("The database server does not answer: " + process_.readAllStandardError());
}

QString DatabaseServer::serve(const QString& databaseFile, const QString& name) {
    if (!QFile::copy(databaseFile, folder_.filePath("data/" + name)))
        throw Error("Cannot copy " + databaseFile);
    return databaseText(name);
}

QString DatabaseServer::databaseText(const QString& name) const {
    return QString("127.0.0.1/%1:").arg(port_) + folder_.filePath("data/" + name);
}

void DatabaseServer::stop() {
    process_.kill();
    process_.waitForFinished();
}

void DatabaseServer::configureWorkstation() const {
    writeWholeFile(programFolder() + "ZuMis.ini",
                   ("DbUser=" + account.user + "\nDbPassword=" + account.password + u'\n').toUtf8());
}

} // namespace zumis::test
