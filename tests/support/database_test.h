// The ground of most tests: a program folder and a database of their own, scripted boxes and a clock.
#pragma once

#include "platform/db/transaction.h"
#include "tests/support/boxes.h"
#include "tests/support/printers.h"

#include <QTemporaryDir>

namespace zumis::test {

/// Copies a database that `fill` makes once for each `fingerprint` and that is then kept in the build folder,
/// in place of the others of its `family`.
void copyTemplate(const QByteArray& fingerprint, const std::function<void(const QString& path)>& fill,
                  const QString& target, const QString& family = "schema");

/// Runs the checks of books.sql.
testing::AssertionResult booksAreSound(db::Transaction& transaction);

class DatabaseTest : public testing::Test {
protected:
    DatabaseTest();
    ~DatabaseTest() override;

    /// A path in the program folder.
    QString inHome(const QString& name) const { return home_.filePath(name); }
    /// "ZuMis.fdb" in the program folder: the base schema, unless a file was put there before the first call.
    QString databasePath();
    /// The test's own connection, which sees what the program has committed.
    db::Connection& connection();

    // Statements on that connection, committed at once.
    qint64 execute(const QString& sql, const Values& values = {});
    Records select(const QString& sql, const Values& values = {});
    Value scalar(const QString& sql, const Values& values = {});
    /// Each row as its values joined by "|".
    QStringList rows(const QString& sql, const Values& values = {});
    /// Inserts one row: insert("jsaitemm", {{"itemno", "BOLT"}, {"itprice", 25}}).
    void insert(const QString& table, const std::vector<std::pair<QString, Value>>& columns);
    Currency stockOf(const QString& item);
    /// The lathe M1, bought on 2024/1/5 for 100,000 over five years, depreciated by `monthly` in each month.
    void addLathe(const std::vector<int>& months, int monthly);
    testing::AssertionResult booksAreSound();

    /// Sets the workstation's clock, and stops it there.
    static void setNow(QDate date, QTime time = QTime(10, 30));

    Boxes boxes;

private:
    db::Transaction& transaction();

    QTemporaryDir home_;
    QTemporaryDir documents_;
    db::Connection connection_;
    db::Transaction transaction_{connection_, db::Transaction::AutoCommit};
    ErrorHandler previousHandler_;
};

} // namespace zumis::test
