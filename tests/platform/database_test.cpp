#include "tests/support/database_test.h"
#include "platform/db/engine_folder.h"
#include "platform/db/event_alerter.h"
#include "platform/db/statement.h"
#include "platform/io/files.h"
#include "tests/support/linux_programs.h"
#include "tests/support/outside_tools.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>
#include <gmock/gmock.h>

namespace zumis::test {
namespace {

using Database = DatabaseTest;

TEST(SqlText, FindsParametersOutsideStringsCommentsAndBodies) {
    const db::ParameterisedSql sql(
        "select ':no', :B /* :no */ from t where a = :a and b = :b -- ?\n and c = ?");
    EXPECT_EQ(sql.names, QStringList({"B", "A", "?2"}));
    EXPECT_EQ(sql.occurrences, QList<int>({0, 1, 0, 2}));
    EXPECT_EQ(db::ParameterisedSql("execute block (x int = :p) as begin y = :x; end").names,
              QStringList("P"));
}

TEST(SqlText, ReplacesOnlyTheOutermostClauses) {
    const QString select =
        "select (select 1 from b where x order by y) from a where 'order by' group by 1 order by 2";
    EXPECT_EQ(db::withOrder(db::withWhere(select, "where z"), "3").simplified(),
              "select (select 1 from b where x order by y) from a where z group by 1 order by 3");
    EXPECT_EQ(db::withWhere("select 1 from a order by 1", "where z").simplified(),
              "select 1 from a where z order by 1");
}

TEST_F(Database, CarriesEveryTypeExactly) {
    execute("create table t (n numeric(18,4), r numeric(9,3), s varchar(4), c char(3), d date, m timestamp,"
            " memo blob sub_type text, data blob)");
    const Values row{922337203685477.5807_c,
                     -1.235_c,
                     "許功蓋𠀀",
                     "Y",
                     noDate,
                     Value(QDate(2024, 3, 5), QTime(1, 2, 3)),
                     QString("長").repeated(40000),
                     QByteArray("\0\xff", 2)};
    execute("insert into t values (?,?,?,?,?,?,?,?)", row);
    EXPECT_TRUE(select("select * from t").at(0).values() == row);
    execute("update t set r = ?", {"0.00049999"}); // a text is rounded once, to the column's decimals
    EXPECT_EQ(scalar("select r from t"), 0_c);

    const QString tooLong(9000, u'許');
    EXPECT_EQ(scalar("select count(*) from t where s = ? or s like ?", {tooLong, tooLong}), 0);
    EXPECT_EQ(scalar("select count(*) from t where s like ?", {"%許%功%蓋%"}), 1);
    EXPECT_EQ(scalar("select count(*) from jsacustm where custno = ?", {tooLong}), 0);
    EXPECT_THROW(execute("insert into t (s) values (?)", {"12345"}), db::DatabaseError);
}

// The same settings on every platform (Windows' own would give 2048 pages and a lock folder shared by all
// users). A test run keeps the engine's locks in a folder of its own, never in the user's, which a clerk's
// open program holds; the programs that it starts share them, and whoever holds them can be named.
TEST_F(Database, TheEmbeddedEngineRunsWithTheProgramsSettingsAndLocksOfItsOwn) {
    EXPECT_EQ(scalar("select mon$page_buffers from mon$database"), 4096);
    const QDir locks(db::engineLockFolder());
    EXPECT_FALSE(locks.entryList(QDir::Files).isEmpty()) << locks.path().toStdString();
    const QString usersFolder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)).canonicalPath();
#ifdef Q_OS_WIN
    // Windows names the engine's shared memory by its file's name alone, whatever the folder: every run keeps
    // the user's folder, as the program does.
    EXPECT_TRUE(locks.canonicalPath().startsWith(usersFolder)) << locks.path().toStdString();
#else
    EXPECT_TRUE(locks.canonicalPath().startsWith(QDir(QDir::tempPath()).canonicalPath()));
    EXPECT_FALSE(locks.canonicalPath().startsWith(usersFolder));
#endif

    SKIP_ON_WINDOWS("Linux program beside it that shares its locks");
    connection().disconnect();
    QProcess isql; // it waits for its input, attached, until it is killed
    isql.start("isql-fb", {"-q", "-user", "SYSDBA", databasePath()});
    const auto end = qScopeGuard([&] {
        isql.kill();
        isql.waitForFinished();
    });
    QStringList holders;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        holders = db::processesHoldingEngine();
        return !holders.isEmpty();
    }));
    EXPECT_EQ(holders, QStringList("isql-fb (" + QString::number(isql.processId()) + ")"));
}

TEST_F(Database, KeepsOnlyWhatIsCommittedAndHoldsNothingWhileReading) {
    db::Transaction work(connection());
    work.select("select * from jsacustm");
    EXPECT_FALSE(work.active());
    {
        const db::UnitOfWork unfinished(work);
        work.execute("insert into jsacustm (custno) values ('A')");
        EXPECT_EQ(scalar("select count(*) from jsacustm"), 0);
    }
    work.execute("insert into jsacustm (custno) values ('B')");
    try {
        work.execute("insert into jsacustm (custno) values ('B')");
        ADD_FAILURE();
    } catch (const db::DatabaseError& error) {
        EXPECT_TRUE(error.isDuplicateKey());
    }
    work.commit();
    EXPECT_EQ(rows("select custno from jsacustm"), QStringList("B"));

    db::Connection created; // the tests' own databases do without forced writes
    created.create(inHome("new.fdb"));
    EXPECT_EQ(db::Transaction(created).scalar("select mon$forced_writes from mon$database"), 1);
}

TEST_F(Database, DeliversEventsOnThisThreadUntilDisconnected) {
    db::Connection listening;
    listening.connect(databasePath());
    int alerts = 0;
    const db::EventAlerter alerter(listening, "MSG王", [&] { ++alerts; });
    for (const int expected : {1, 2, 3}) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return alerts == expected; }));
        if (expected == 3)
            listening.disconnect();
        execute("execute block as begin post_event 'MSG王'; end");
    }
    QTest::qWait(50);
    EXPECT_EQ(alerts, 3);
}

// A backup is a copy of the database file, and backups move between the clerks' Windows machines and a Linux
// server. Linux's own isql-fb makes one file and reads both, each holding Chinese text and an amount.
TEST_F(Database, FilesMoveBetweenThisProgramAndLinux) {
    const auto onLinux = [this](const QByteArray& sql, const QStringList& database = {}) {
        writeWholeFile(inHome("script.sql"), "set heading off;\n" + sql + '\n');
        LinuxProgram isql("isql-fb", QStringList{"-q", "-b", "-ch", "UTF8", "-user", "SYSDBA"} + database, {},
                          inHome("script.sql"));
        EXPECT_TRUE(isql.waitForFinished() && isql.exitCode() == 0) << isql.output().toStdString();
        QStringList lines;
        for (const QString& line : QString::fromUtf8(isql.output()).split(u'\n', Qt::SkipEmptyParts))
            lines << line.trimmed();
        return lines;
    };
    const QString table = "create table t (name varchar(10) character set utf8, amount numeric(18,4))";
    onLinux("create database '" + linuxPath(inHome("linux.fdb")).toUtf8() + "';\n" + table.toUtf8() +
            ";\ninsert into t values ('螺絲帽', 1234.5678);\ncommit;");

    db::Connection fromLinux;
    fromLinux.connect(inHome("linux.fdb"));
    EXPECT_TRUE(db::Transaction(fromLinux).select("select * from t").at(0).values() ==
                Values({"螺絲帽", 1234.5678_c}));
    db::Transaction(fromLinux, db::Transaction::AutoCommit)
        .execute("insert into t values (?, ?)", {"墊圈", -0.0001_c});
    fromLinux.disconnect();

    db::Connection made;
    made.create(inHome("made.fdb"));
    db::Transaction work(made, db::Transaction::AutoCommit);
    work.execute(table);
    work.execute("insert into t values (?, ?)", {"華司", 7_c});
    made.disconnect();

    const QByteArray everyRow = "select name || '|' || amount from t order by amount;";
    EXPECT_THAT(onLinux(everyRow, {linuxPath(inHome("linux.fdb"))}),
                testing::ElementsAre("墊圈|-0.0001", "螺絲帽|1234.5678"));
    EXPECT_THAT(onLinux(everyRow, {linuxPath(inHome("made.fdb"))}), testing::ElementsAre("華司|7.0000"));
}

} // namespace
} // namespace zumis::test
