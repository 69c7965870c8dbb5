// What other processes on the embedded engine's lock folder can do to this one. Linux alone: there the folder
// is what the processes share, and its holders can be named.
#include "platform/db/engine_folder.h"
#include "tests/support/database_test.h"

#include <QDir>
#include <QProcess>
#include <QTest>
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/prctl.h>

namespace zumis::test {
namespace {

using EngineFolder = DatabaseTest;
using testing::HasSubstr;

// A program beside the test, on its engine folder, that dies with the test.
class Beside {
public:
    Beside(const QString& program, const QStringList& arguments) {
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        process_.start(program, arguments);
        if (!process_.waitForStarted())
            throw Error("There is no " + program);
    }
    ~Beside() {
        carryOn();
        kill();
    }
    Beside(const Beside&) = delete;

    qint64 id() const { return process_.processId(); }
    void say(const QString& commands) {
        process_.write(commands.toUtf8() + '\n');
        process_.waitForBytesWritten();
    }
    bool hasSaid(const QByteArray& text) {
        return QTest::qWaitFor(
            [&] {
                output_ += process_.readAll();
                return output_.contains(text);
            },
            60'000);
    }
    void endInput() { process_.closeWriteChannel(); }
    bool ends(int milliseconds) { return process_.waitForFinished(milliseconds); }
    void stop() { ::kill(pid_t(id()), SIGSTOP); }
    void carryOn() { ::kill(pid_t(id()), SIGCONT); }
    void kill() {
        process_.kill();
        process_.waitForFinished();
    }

private:
    QProcess process_;
    QByteArray output_;
};

QString made(const QString& path) {
    return "create database '" + path + "' user 'SYSDBA';";
}

// The engine that makes a database tells every process that has made one on its lock folder, and waits for
// each to answer, holding a lock in the folder's shared memory all the while. Killed then, it leaves that
// lock held for every later maker, for as long as some process keeps the shared memory open: here the one
// that did not answer in time, as a busy machine may keep any process from answering for a moment.
TEST_F(EngineFolder, ANewDatabaseWaitsForNoOtherProcessOnIt) {
    Beside older("isql-fb", {"-q"});
    older.say(made(inHome("older.fdb")) + " select 'made' from rdb$database;");
    ASSERT_TRUE(older.hasSaid("made"));
    older.stop();
    {
        Beside killed("isql-fb", {"-q"});
        killed.say(made(inHome("killed.fdb")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(inHome("killed.fdb")); }, 60'000));
        QTest::qWait(1000); // it waits for the stopped one inside the engine, and cannot stop waiting
        killed.kill();
    }
    older.carryOn();
    Beside next("isql-fb", {"-q"});
    next.say(made(inHome("next.fdb")));
    next.endInput();
    EXPECT_FALSE(next.ends(3000)) << "the lock folder was not left held";

    db::Connection::onSilentEngine = [] {
        std::fputs("A new database waited for the other processes on the lock folder.\n", stderr);
        std::_Exit(EXIT_FAILURE); // the engine keeps the thread that waits for it
    };
    const auto restore = qScopeGuard([] { db::Connection::onSilentEngine = nullptr; });
    db::Connection connection;
    connection.create(inHome("新帳.fdb")); // a name that only a UTF-8 locale passes on
    db::Transaction work(connection);
    work.execute("create table t (n integer)");
    work.commit();
    EXPECT_EQ(db::Transaction(connection).scalar("select mon$forced_writes from mon$database"), 1);
    EXPECT_THROW(db::Connection().create(inHome("新帳.fdb")), db::DatabaseError); // it is there
}

// An attachment that the engine does not answer in some seconds is held up by another process; the clerk is
// told which, where its lock folder is, and what to do. Here the holder keeps the lock by which the engine's
// processes take turns to open their shared memory, as one stopped while it opens a database does.
TEST_F(EngineFolder, AnEngineThatDoesNotAnswerNamesWhoHoldsIt) {
    const QString copy = inHome("copy.fdb"); // one that this process has not opened yet
    ASSERT_TRUE(QFile::copy(databasePath(), copy));
    auto holder = std::make_unique<Beside>(
        "flock", QStringList{"-o", "-x", db::engineLockFolder() + "/fb_init", "sleep", "600"});
    const QString named = "flock (" + QString::number(holder->id()) + ")";
    ASSERT_TRUE(QTest::qWaitFor([&] { return db::processesHoldingEngine().contains(named); }));

    QString told;
    db::Connection::onSilentEngine = [&] {
        told = db::engineHeldMessage();
        holder.reset();
    };
    const auto restore = qScopeGuard([] { db::Connection::onSilentEngine = nullptr; });
    db::Connection connection;
    connection.connect(copy);
    EXPECT_THAT(told.toStdString(),
                HasSubstr(QDir::toNativeSeparators(db::engineLockFolder()).toStdString()));
    EXPECT_THAT(told.toStdString(), HasSubstr(("請關閉這些程式：\n" + named + "\n").toStdString()));
    EXPECT_EQ(db::Transaction(connection).scalar("select count(*) from rdb$database"), 1);
}

} // namespace
} // namespace zumis::test
#endif
