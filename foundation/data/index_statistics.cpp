#include "foundation/data/index_statistics.h"

#include "foundation/routines/settings_store.h"
#include "foundation/session.h"

namespace zumis {
namespace {

// In a smaller database every plan is fast, and the statistics of a few rows would mislead later.
constexpr int leastPages = 2000;

const QString pagesKey = "giStatisticsPages";
const QString pagesDescription = "[U_misint]上次更新索引統計時的資料庫頁數 設為0則於下次登入時更新";

} // namespace

void keepIndexStatisticsCurrent() {
    db::Transaction sql(session().gDbMain);
    db::UnitOfWork work(sql);
    const qint64 pages = sql.scalar("select mon$pages from mon$database").integer();
    if (pages < leastPages || pages / 2 < gfGetConstInt(pagesKey, "0", pagesDescription))
        return;
    for (const Record& index :
         sql.select("select rdb$index_name from rdb$indices"
                    " where rdb$system_flag = 0 and coalesce(rdb$index_inactive, 0) = 0"))
        sql.execute("set statistics index \"" + index[0].text().replace(u'"', "\"\"") + u'"');
    work.commit();
    gpCheckConst(pagesKey, QString::number(pages), pagesDescription, true);
}

} // namespace zumis
