/*
 * Supplies the generated databases that the benchmark cases run on. For each company, databaseOf
 * makes one copy of a template per run, completes it and returns the same path from then on. The
 * costly generation is passed along as a callback and works on an empty file.
 */
#include "bench/company.h"

#include "foundation/data/starter_reports.h"
#include "platform/core/resources.h"
#include "platform/core/secrets.h"
#include "platform/db/forced_writes.h"
#include "platform/db/sql_text.h"
#include "platform/io/files.h"
#include "shell/login/company_database.h"
#include "tests/support/database_test.h"
#include "tests/support/paths.h"

#include <cstdio>

namespace zumis::bench {
namespace {

QString generatingScript() {
    return QString::fromUtf8(readWholeFile(test::sourcePath("bench/company.sql")));
}

// Does not cover what completeForThisBuild writes, which is why that runs on each new copy and not
// on the template.
QByteArray fingerprint() {
    QString scripts = generatingScript();
    for (const QString& script : resourcesIn("database/schema"))
        scripts += resourceText(script);
    return scripts.toUtf8();
}

void generate(const QString& path, int days) {
    std::printf("Generating %d days of trade. They are kept for the next runs.\n", days);
    createCompanyDatabase(path);
    // Generation writes too much to wait for the disk at each commit; databaseOf turns forced
    // writes on again for the copy.
    db::setForcedWrites(path, false);
    db::Connection connection;
    connection.connect(path);
    db::Transaction sql(connection, db::Transaction::AutoCommit);
    for (const QString& statement : db::splitScript(generatingScript()))
        sql.execute(statement, {days});
}

/// Adds what may have changed since the company was generated.
void completeForThisBuild(const QString& path) {
    db::Connection connection;
    connection.connect(path);
    db::Transaction sql(connection);
    sql.execute("insert into jmisuser (empname, loginpassword) values ('ADMIN', ?)", {hashPassword("PW")});
    sql.execute("update or insert into jmisconst (constno, constdata) values ('gbNowFromServer', 'N')");
    // The reports that came with the template give way to those of this build.
    sql.execute("delete from jmisqrd");
    storeStarterReports(sql);
    sql.commit();
}

} // namespace

QString databaseOf(Company company) {
    // Being static, the folder lasts until the process ends and is then deleted with its copies.
    static const QTemporaryDir folder(test::buildPath("companies-XXXXXX"));
    const int days = static_cast<int>(company);
    const QString name = QString::number(days) + "-days";
    const QString path = folder.filePath(name + ".fdb");
    // A later case gets the file as earlier cases left it, with the documents they stored.
    if (QFile::exists(path))
        return path;
    test::copyTemplate(
        fingerprint(), [days](const QString& empty) { generate(empty, days); }, path, name);
    completeForThisBuild(path);
    db::setForcedWrites(path, true);
    return path;
}

} // namespace zumis::bench
