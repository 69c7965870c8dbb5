/*
 * Gives each test a database file of its own without running the schema scripts each time.
 * copyTemplate keeps a filled database under the hash of what it was made from, and databasePath
 * copies it into the test's home folder on first use. The statement helpers all go through
 * transaction, which connects when needed. The error handler and the clock are global, so the
 * constructor and destructor set and restore them around each test.
 */
#include "tests/support/database_test.h"

#include "platform/db/forced_writes.h"
#include "platform/db/sql_text.h"
#include "tests/support/paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>

namespace zumis::test {
namespace {

// A file that cannot be opened gives the same empty string as an empty one.
QString contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString joined(const Record& row) {
    QStringList texts;
    for (const Value& value : row.values())
        texts << value.text();
    return texts.join(u'|');
}

void copyBaseSchema(const QString& target) {
    QStringList scripts;
    for (const QFileInfo& file :
         QDir(sourcePath("database/schema")).entryInfoList({"*.sql"}, QDir::Files, QDir::Name))
        scripts << contentOf(file.filePath());
    const auto fill = [&](const QString& path) {
        db::Connection().create(path);
        // Without forced writes Firebird leaves writing to the system's cache, which is quicker
        // and enough for a database that can be made again.
        db::setForcedWrites(path, false);
        db::Connection connection;
        connection.connect(path);
        for (const QString& script : scripts)
            db::Transaction(connection).runScript(script);
    };
    copyTemplate(scripts.join(u'\n').toUtf8(), fill, target);
}

} // namespace

void copyTemplate(const QByteArray& fingerprint, const std::function<void(const QString&)>& fill,
                  const QString& target, const QString& family) {
    QDir folder(buildPath("templates/" + family));
    folder.mkpath(".");
    const QString path = folder.path() + u'/' +
                         QCryptographicHash::hash(fingerprint, QCryptographicHash::Md5).toHex() + ".fdb";
    QLockFile lock(path + ".lock");
    // Zero keeps the lock from expiring by age, however long another process takes to fill the
    // template.
    lock.setStaleLockTime(0);
    // The usual case finds the file and takes no lock. After waiting for the lock the file is
    // looked for again, because the process that held it may have made it meanwhile.
    if (!QFile::exists(path) && lock.lock() && !QFile::exists(path)) {
        // This removes templates of other fingerprints and what a broken run left half filled.
        // Lock files end in ".lock" and do not match.
        for (const QString& outdated : folder.entryList({"*.fdb", "*.new"}))
            folder.remove(outdated);
        fill(path + ".new");
        // The template gets its final name only when it is filled, so other processes never copy a
        // partial one.
        QFile::rename(path + ".new", path);
    }
    if (!QFile::copy(path, target))
        throw Error("Cannot copy " + path);
}

testing::AssertionResult booksAreSound(db::Transaction& transaction) {
    QStringList complaints;
    // Each check is a query that lists offending rows, so a sound database returns none. A row of
    // A1 and 3 is reported as "A1|3 is listed by:" and the query.
    for (const QString& check : db::splitScript(contentOf(sourcePath("tests/support/books.sql"))))
        for (const Record& offender : transaction.select(check))
            complaints << joined(offender) + " is listed by: " + check;
    if (complaints.isEmpty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << complaints.join(u'\n').toStdString();
}

DatabaseTest::DatabaseTest()
    : previousHandler_(setErrorHandler(
          [](const std::exception& error) { ADD_FAILURE() << "Unhandled: " << error.what(); })) {
    qputenv("ZUMIS_HOME", QFile::encodeName(home_.path()));
    qputenv("ZUMIS_DOCUMENTS", QFile::encodeName(documents_.path()));
}

DatabaseTest::~DatabaseTest() {
    setErrorHandler(previousHandler_);
    // An empty clock takes away the one that setNow stopped, so the next test does not start with
    // it.
    setClock({});
}

QString DatabaseTest::databasePath() {
    const QString path = inHome("ZuMis.fdb");
    // A test that wants another database must put its file there before anything asks for the
    // connection or this path.
    if (!QFile::exists(path))
        copyBaseSchema(path);
    return path;
}

db::Connection& DatabaseTest::connection() {
    if (!connection_.connected())
        connection_.connect(databasePath());
    return connection_;
}

db::Transaction& DatabaseTest::transaction() {
    // Called for its effect: transaction_ is bound to connection_, which has to be connected
    // before a statement runs.
    connection();
    return transaction_;
}

qint64 DatabaseTest::execute(const QString& sql, const Values& values) {
    return transaction().execute(sql, values);
}

Records DatabaseTest::select(const QString& sql, const Values& values) {
    return transaction().select(sql, values);
}

Value DatabaseTest::scalar(const QString& sql, const Values& values) {
    return transaction().scalar(sql, values);
}

QStringList DatabaseTest::rows(const QString& sql, const Values& values) {
    QStringList texts;
    for (const Record& row : select(sql, values))
        texts << joined(row);
    return texts;
}

void DatabaseTest::addLathe(const std::vector<int>& months, int monthly) {
    insert("jacpropm", {{"propno", "M1"},
                        {"propname", "車床"},
                        {"accno", "1501"},
                        {"craccno", "1502"},
                        {"depaccno", "6201"},
                        {"initdt", QDate(2024, 1, 5)},
                        {"initvalue", 100000},
                        {"useyy", 5},
                        {"fndt", noDate}});
    // Each month gets the same amount and not a running sum: three months at 1000 make three rows
    // of 1000.
    for (int month : months)
        insert("jacpropmndep", {{"propno", "M1"}, {"ym", month}, {"acudepvalue", monthly}});
}

void DatabaseTest::insert(const QString& table, const std::vector<std::pair<QString, Value>>& columns) {
    QStringList names;
    Values values;
    for (const auto& [name, value] : columns) {
        names << name;
        values.push_back(value);
    }
    // Two columns a and b give "(a,b) values (?,?)". The values travel as parameters, while the
    // table and column names become part of the statement.
    execute("insert into " + table + " (" + names.join(u',') + ") values (" +
                QStringList(names.size(), "?").join(u',') + ")",
            values);
}

Currency DatabaseTest::stockOf(const QString& item) {
    return scalar("select itthisqty from jsaitemm where itemno = ?", {item}).num();
}

testing::AssertionResult DatabaseTest::booksAreSound() {
    // The namespace is needed, since the member's own name hides the free function.
    return test::booksAreSound(transaction());
}

void DatabaseTest::setNow(QDate date, QTime time) {
    // The lambda holds a copy of the moment, so every reading gives the same time until the next
    // call.
    setClock([now = QDateTime(date, time)] { return now; });
}

} // namespace zumis::test
