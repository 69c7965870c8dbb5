/*
 * Gives a database without report formats its first ones from the program's resources. A single
 * row in jmisqrd is enough to skip this, so users' formats are not touched.
 */
#include "foundation/data/starter_reports.h"

#include "platform/core/resources.h"
#include "platform/db/transaction.h"

#include <QFileInfo>

namespace zumis {

void storeStarterReports(db::Transaction& transaction) {
    if (!transaction.scalar("select first 1 qrname from jmisqrd").isNull())
        return;
    db::UnitOfWork work(transaction);
    for (const QString& path : resourcesIn("database/reports")) {
        // The last folder is the form name: "database/reports/FORDER/Daily.QR2" gives "FORDER".
        const QString form = path.section(u'/', -2, -2);
        transaction.execute(
            "insert into jmisqrd (formname, qrname, qrd, qrstyle, qrrmk, fname)"
            " values (:formname, :qrname, :qrd, 0, '', :fname)",
            {form, QFileInfo(path).completeBaseName(), resourceText(path).toUtf8(), form.left(20)});
    }
    // Committed once, after the last report.
    work.commit();
}

} // namespace zumis
