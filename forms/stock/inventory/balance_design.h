// The layout of 庫存進耗存查詢.
#pragma once

#include "forms/base/query_form_design.h"
#include "platform/dataset/mem_table.h"
#include "platform/dataset/query.h"

namespace zumis {

// The order of the members matters: form and TRBln are bound first, because the initialisers that
// follow pass them on. Moving a query above TRBln would use an unbound reference.
class BalanceDesign {
    QueryFormDesign& form;

public:
    BalanceDesign(QueryFormDesign& form, db::Connection& connection);

    /// Stock and movements must be read as they stood at one moment.
    Transaction& TRBln;
    // The three queries share TRBln, so the summary and the journal can be read from the same
    // snapshot.
    Query& QItems = form.add<Query>("QItems", TRBln, "stock/inventory/period_items.sql");
    Query& QItIoD_D = form.add<Query>("QItIoD_D", TRBln, "stock/inventory/period_sums.sql");
    Query& QDDItIO = form.add<Query>("QDDItIO", TRBln, "stock/inventory/period_journal.sql");
    MemTable& MtBln = form.add<MemTable>("MtBln");

    DatePicker& DT01 = form.add<DatePicker>("DT01");
    DatePicker& DT02 = form.add<DatePicker>("DT02");
    Edit& Ed0Itno = form.add<Edit>("Ed0Itno").chars(16);
    Edit& Ed0Ittype = form.add<Edit>("Ed0Ittype").chars(14);
    CheckBox& CBInv = form.add<CheckBox>("CBInv", "只秀出庫存>0 或 期間有異動之紀錄");
    // Starts disabled. By its caption, 100 received, 5 adjusted, 20 issued and 30 shipped would
    // give a current stock of 100 + 5 - 20 - 30 = 55.
    Button& BtnReSetThisqty =
        form.add<Button>("BtnReSetThisqty", "更新目前庫存 = 期間入貨 + 期間調整數- 期間領料 - 期間出貨")
            .disabled();

    // Added while the members are initialised, and therefore before the constructor body adds the
    // SQL page.
    Page& TabSheet2 = form.PageControl1.addPage("TabSheet2", "1產品異動查詢", 1);
    Panel& PnJournal = form.add<Panel>("PnJournal").banded();
    DatePicker& Dt11 = form.add<DatePicker>("Dt11");
    DatePicker& Dt12 = form.add<DatePicker>("Dt12");
    Edit& Ed1itno = form.add<Edit>("Ed1itno").chars(16);
    Edit& Ed1Ittype = form.add<Edit>("Ed1Ittype").chars(14);

    Memo& MMSQL = form.add<Memo>("MMSQL").readOnly();

private:
    void defineBalances();
    void designSummary();
    void designJournal();
};

} // namespace zumis
