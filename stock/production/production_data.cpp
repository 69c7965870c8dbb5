/*
 * Sets up the production queries and the rules that fill, derive and stamp their fields. The
 * constructor first creates the queries, all in the session's auto-commit transaction, and then
 * attaches handlers to them group by group. Work processes follow the current work order and copy
 * their starting values from it. The handlers hold references to queries that belong to the
 * module, so they are meant to run only while it lives.
 */
#include "stock/production/production_data.h"

#include "foundation/routines.h"
#include "platform/dataset/living_module.h"

namespace zumis {
namespace {

using enum FieldType;

/// The lunch hour does not count.
qint64 minutesWorked(const QDateTime& start, const QDateTime& end) {
    // The test looks at the clock hour alone: an hour is taken off when the start is before 12:00
    // and the end is 13:00 or later. From 08:00 to 17:00 gives 540 - 60 = 480 minutes, while 13:00
    // to 17:00 stays 240.
    constexpr int noon = 12, lunchMinutes = 60;
    const qint64 minutes = (Currency(start.secsTo(end)) / 60).whole();
    return start.time().hour() < noon && end.time().hour() > noon ? minutes - lunchMinutes : minutes;
}

// Called just before a post, while the set's state still tells a new row from a changed one; the
// audit fields depend on that.
void stampAndTidy(DataSet& set) {
    gpSetAuditFields(set, set.state() == DataSet::Insert);
    gpSetFieldDefaults(set);
}

} // namespace

TFPcDm::TFPcDm()
    : DataModule("FPcDm"), QWorkOrders(addQuery("QWorkOrders", "stock/production/work_orders.sql")),
      QWorkProcesses(addQuery("QWorkProcesses", "stock/production/work_processes.sql")),
      QProdRecords(
          addQuery("QProdRecords", "select * from jpcprod where wkno like :wkno order by wkno, dt_s")),
      QWorkProgress(addQuery("QWorkProgress", "stock/production/work_progress.sql")),
      QWorkFlows(
          addQuery("QWorkFlows", "select * from jpcwkflowd where wkno like :wkno order by wkno, pk_flow")),
      QSemiFinished(
          addQuery("QSemiFinished", "select * from jpcsfprod where wkno like :wkno order by wkno, pddt")),
      QOrderProcesses(
          addQuery("QOrderProcesses", "select * from jpcordpcd where ordsno = :ordsno order by pk_odpc")),
      QOrderNeeds(addQuery("QOrderNeeds", "stock/production/order_needs.sql")),
      QProcessIssues(addQuery("QProcessIssues", "stock/production/process_issues.sql")),
      QProcessReceipts(addQuery("QProcessReceipts", "stock/production/process_receipts.sql")),
      QPriceHistory(addQuery("QPriceHistory", "stock/production/price_history.sql")),
      QBatchMovements(addQuery("QBatchMovements", "stock/production/batch_movements.sql")),
      QProcessPrices(
          addQuery("QProcessPrices",
                   "select * from jpcitempriced where itemno like :itemno order by itemno, pcname, pricedt")),
      QMachines(addQuery("QMachines", "select * from jpcmchm order by mchno")) {
    wireWorkOrders();
    wireProdRecords();
    wireLists();
    wireIssues();
    wireReceipts();
}

// Takes either a statement or the path of an .sql file. It is called from the constructor's
// initializer list, which works because the DataModule base is already built by then.
Query& TFPcDm::addQuery(const QString& name, const QString& sql) {
    return add<Query>(name, session().TRAutoCommit, sql);
}

void TFPcDm::wireWorkOrders() {
    Query& orders = QWorkOrders.live();
    orders.declare("WKNO", "工令");
    orders.declare("WKQTY", "工令數");
    orders.declare("OUTQTY", "發令數量");
    orders.declare("INVQTY", "入庫數量");
    orders.onNewRecord = [&orders] {
        orders["WKDT"] = today();
        orders["WKUGENT"] = "N";
        orders["INVQTY"] = 0;
    };
    orders.beforePost = [&orders] { stampAndTidy(orders); };

    Query& steps = QWorkProcesses.live();
    // The steps are tied to the current work order, and the new-record handler below relies on the
    // same position: it copies number, item, quantity and planned finish from the order that is
    // current at that moment.
    steps.follow(orders);
    steps.declare("PCNAME", "製令");
    steps.declare("WKPDCQTY", "製令數量");
    steps.calculated("openqty", Number, "未完成數");
    // Goes negative when more is finished than was ordered: 100 ordered and 110 finished give -10.
    steps.onCalcFields = [&steps] { steps["openqty"] = steps["WKPDCQTY"].num() - steps["FNQTY"].num(); };
    steps.onNewRecord = [&steps, &orders] {
        gpSetGenKey(steps["WKPCSNO"]);
        steps["WKNO"] = orders["WKNO"];
        steps["WKITEMNO"] = orders["ITEMNO"];
        steps["WKPDCQTY"] = orders["WKQTY"];
        steps["FNDT_P"] = orders["WKFNDT_P"];
    };
    steps.beforePost = [&steps] { stampAndTidy(steps); };
}

void TFPcDm::wireProdRecords() {
    Query& work = QProdRecords.live();
    work.declare("PK_PROD", "現場報工");
    work.declare("PRODMIN", "耗用分鐘數");
    work.onNewRecord = [&work] { gpSetGenKey(work["PK_PROD"]); };
    work.declare("PCNAME").onValidate = [&work] {
        // The aggregate yields a single row whatever it finds: the smallest key if several
        // processes share the name, null if none has it.
        work["PK_PCNAME"] = work.transaction().scalar("select min(pk_pcname) from jpcpcname where pcname = ?",
                                                      {work["PCNAME"]});
    };
    work.beforePost = [&work] {
        const auto isSet = [](const Field& moment) { return !moment.isNull() && moment.date() != noDate; };
        // Both moments must be set, since noDate stands for an empty one just as null does.
        // Otherwise PRODMIN keeps what it holds, including minutes typed by hand.
        if (isSet(work["DT_S"]) && isSet(work["DT_E"]))
            work["PRODMIN"] = minutesWorked(work["DT_S"].dateTime(), work["DT_E"].dateTime());
    };
}

void TFPcDm::wireLists() {
    QOrderNeeds.calculated("needqty", Number, "需求數");
    QOrderNeeds.onCalcFields = [&needs = QOrderNeeds] {
        // An order of 200 with a ratio of 0.5 needs 100 of the component.
        needs["needqty"] = needs["ORDQTY"].num() * needs["U_RATIO"].num();
    };

    QBatchMovements.calculated("inqty", Number, "入庫數");
    QBatchMovements.calculated("outqty", Number, "出庫數");
    QBatchMovements.onCalcFields = [&moves = QBatchMovements] {
        // The signed quantity decides the column, and the outgoing one is shown without its sign:
        // IOQTY 30 with IO -1 puts 30 in outqty and leaves inqty unassigned. A zero movement fills
        // neither.
        const Currency quantity = moves["IOQTY"].num() * moves["IO"].integer();
        if (quantity > 0)
            moves["inqty"] = quantity;
        if (quantity < 0)
            moves["outqty"] = -quantity;
    };

    QWorkProgress.calculated("fnpercent", Number, "完成%");
    QWorkProgress.onCalcFields = [&progress = QWorkProgress] {
        // An order quantity of zero would be a division by zero, so the percentage is then left
        // unassigned. 150 produced of 200 give 75, and overproduction goes above 100.
        if (progress["WKQTY"].num() > 0)
            progress["fnpercent"] = progress["TTLPDQTY"].num().mulDiv(100, progress["WKQTY"].num());
    };
}

TFPcDm& FPcDm() {
    return theLiving<TFPcDm>();
}

} // namespace zumis
