/*
 * Builds a database under a temporary name and renames it when complete, so a failed attempt
 * leaves nothing that defaultDatabase() would take for a finished one.
 */
#include "shell/login/company_database.h"

#include "foundation/data/starter_reports.h"
#include "platform/core/program_folder.h"
#include "platform/core/resources.h"
#include "platform/db/forced_writes.h"
#include "platform/db/transaction.h"

#include <QFile>

namespace zumis {

void createCompanyDatabase(const QString& path) {
    const QString unfinished = path + ".part";
    QFile::remove(unfinished);
    // Clears the part file after an error. After the rename nothing bears that name.
    const auto tidy = qScopeGuard([&] { QFile::remove(unfinished); });
    db::Connection().create(unfinished);
    // Off only while the schema is loaded, and on again before the file gets its real name.
    db::setForcedWrites(unfinished, false);
    {
        db::Connection connection;
        connection.connect(unfinished);
        db::Transaction transaction(connection);
        for (const QString& script : resourcesIn("database/schema"))
            transaction.runScript(resourceText(script));
        storeStarterReports(transaction);
    }
    db::setForcedWrites(unfinished, true);
    // QFile::rename() does not overwrite, so an existing file at the path ends in this error.
    if (!QFile::rename(unfinished, path))
        throw Error("無法建立資料庫 " + path);
}

QString defaultDatabase() {
    const QString path = programFolder() + "ZuMis.fdb";
    if (!QFile::exists(path)) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard(QApplication::restoreOverrideCursor);
        createCompanyDatabase(path);
    }
    return path;
}

} // namespace zumis
