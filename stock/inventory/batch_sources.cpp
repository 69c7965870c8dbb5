// Report sources over items, batches and work orders.
#include "foundation/data/shared_data.h"
#include "foundation/forms/form_conventions.h"
#include "foundation/routines.h"
#include "stock/inventory/report_sources.h"

namespace zumis {
namespace {

void addDescriptions(DataSet& set) {
    set.calculated("d1", FieldType::Text, "規格");
    set.calculated("d2", FieldType::Text, "表面處理");
    runAfter(set.onCalcFields, [&set] { DocumentRoutines::CalcDescFields(set); });
}

Query& withPackingAndWeight(Query& batches) {
    labelFields(batches, {{"LOTNO", "批號"},
                          {"ITEMNO", "品號"},
                          {"WKNO", "工令"},
                          {"INWT", "單重"},
                          {"THISQTY", "目前庫存"},
                          {"KGCTNER", "庫存KG"},
                          {"PCNAME", "製程"}});
    addPackingText(batches);
    batches.calculated("lotkg", FieldType::Number, "庫存KG", mask::number);
    runAfter(batches.onCalcFields, [&batches] { DocumentRoutines::SetLotKgField(batches); });
    return batches;
}

/// Stamps and tidies its rows; the auto-commit transaction stores each as it is posted.
void makeEditable(Query& set, const Handler& newRecord) {
    set.live();
    set.onNewRecord = [&set, newRecord] {
        gpSetAuditFields(set, true);
        newRecord();
    };
    set.afterEdit = [&set] { gpSetAuditFields(set, false); };
    set.beforePost = [&set] { gpSetFieldDefaults(set); };
}

void QLotMNewRecord(DataSet& batch) {
    batch["LOTNO"] = nextDocumentNo({}, "gn_LOTNO");
}

void addBatches(DataModule& module) {
    Query& batches = withPackingAndWeight(addSource(module, "QLotM", "batches"));
    labelFields(batches, {{"INITDT", "入貨日"},
                          {"CUSTNO", "客戶編號"},
                          {"LOTRMK", "批號備註"},
                          {"LOTPLACE", "儲位"},
                          {"QCSTATE", "品檢狀態"},
                          {"SUPPNO", "廠商編號"},
                          {"PK_FLOW", "桶號"},
                          {"QCLOTQTY", "驗收數量"}});
    makeEditable(batches, [&batches] { QLotMNewRecord(batches); });

    withPackingAndWeight(addSource(module, "QWknoLot", "work_order_batches"));
    withPackingAndWeight(addSource(module, "QyLotIoDtl", "batch_movements"));

    Query& received = addSource(module, "qInLot", "received_batches");
    addPackingText(received);
    addDescriptions(received);
}

void addWaitingBatches(DataModule& module) {
    Query& reserved = addSource(module, "QLotLockqty", "reserved_batches");
    Query& waiting = withPackingAndWeight(addSource(module, "QLotWait", "waiting_batches"));
    const auto locked = [&reserved, &waiting](const char* field) {
        Currency amount;
        if (const int row = reserved.active() ? reserved.indexOf({{"LOTNO", waiting["LOTNO"]}}) : -1;
            row >= 0)
            reserved.peek(row, [&] { amount = reserved[field].num(); });
        return amount;
    };
    addDescriptions(waiting);
    addFigure(waiting, "PCUNIT", {},
              [](Figures f) { return TFDmPuB::GetUnitFactor(f.row["ITUNIT"].text()); });
    addFigure(waiting, "freeqty", "可領用數",
              [locked](Figures f) { return f("THISQTY") - locked("LOCKQTY"); });
    addFigure(waiting, "freekg", "可領用KG", [locked](Figures f) { return f("lotkg") - locked("LOCKKG"); });
    reserved.afterOpen = reserved.afterClose = [&waiting] { waiting.recalculate(); };
}

void addStockValues(DataModule& module) {
    Query& items = addSource(module, "qItemInv", "items_in_stock");
    items.declare("WT2", "成型單重");
    addFigure(items, "ITAMT", "庫存金額",
              [](Figures f) { return f("ITTHISQTY") * f(f("ITCOST") == 0 ? "ITPRICE" : "ITCOST"); });
    addFigure(items, "thiskg", "庫存KG", [](Figures f) { return f("ITTHISQTY") * f("WT2"); });
    addFigure(items, "freeqty", "差額(庫存-安全庫存)",
              [](Figures f) { return f("ITTHISQTY") - f("ITLASTQTY"); });

    Query& inProcess = addSource(module, "QWipinv", "work_in_process");
    addFigure(inProcess, "INVKG", "製程KG", [](Figures f) { return f("INVQTY") * f("AVGWT"); });
    addDescriptions(inProcess);
}

} // namespace

void addBatchSources(DataModule& module) {
    addBatches(module);
    addWaitingBatches(module);
    addStockValues(module);

    Query& issues = module.add<Query>("QItIoRec", session().TRAutoCommit,
                                      "select * from jinitemiom where wkno = :wkno order by iodt, itemiono");
    makeEditable(issues, [&issues] {
        gpSetGenKey(issues["ITEMIONO"]);
        issues["IODT"] = today();
    });

    Query& days =
        module.add<Query>("QAllDate", session().TRAutoCommit,
                          "select * from jmisdatem where misdt between :dt1 and :dt2 order by misdt");
    addText(days, "weekchar", "星期", [&days] { return gfWeekDayChar(days["MISDT"].date()); });
}

} // namespace zumis
