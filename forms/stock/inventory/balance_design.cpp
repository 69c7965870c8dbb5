/*
 * Lays out the stock balance screen on a shared query form: a summary per item, a journal of the
 * movements and a page for SQL text. The summary grid shows the in-memory table MtBln, while the
 * journal grid reads its query directly. The constructor defines the table's fields first, because
 * the summary grid then refers to them by name. No stock figure is worked out here; the calculated
 * fields are merely declared.
 */
#include "forms/stock/inventory/balance_design.h"

namespace zumis {

using namespace ui;

// The connection is needed only to create the transaction; the queries in the header are attached
// to that transaction instead.
BalanceDesign::BalanceDesign(QueryFormDesign& form, db::Connection& connection)
    : form(form), TRBln(form.add<Transaction>("TRBln", connection, Transaction::Snapshot)) {
    defineBalances();
    designSummary();
    designJournal();
    form.PageControl1.addPage("TabSql", "SQL", 2).setContent(MMSQL);
}

void BalanceDesign::defineBalances() {
    using enum FieldType;
    // Gives numeric fields one common width and mask. The label may be left out, as for WT1 to
    // WT3, which have no column in the grid.
    const auto number = [](const char* name, const char* label = "") {
        return MemTable::Definition{name, Number, 4, label, mask::number};
    };
    // The labels are written here, and the summary grid passes empty captions for the same fields.
    // Not each field has a column: IOqty_E_Now, for one, is held in the table without being shown.
    MtBln.define({{"ITEMNO", Text, 40, "品號"},
                  {"itname", Text, 100, "品名"},
                  number("Qtyin_0_end", "期間入貨數"),
                  number("qtyout_0_end", "期間出貨數"),
                  number("qtyback_0_end", "期間調整數"),
                  number("IOqty_E_Now", "期後異動數"),
                  number("itthisqty", "目前庫存"),
                  {"itsize", Text, 0, "產品規格"},
                  number("itcost", "單位成本"),
                  number("lastcost", "最後進貨單價"),
                  {"PICTNO", Text, 0, "圖號"},
                  {"DESCNO", Text, 0, "國際條碼"},
                  {"ITPLACE", Text, 0, "儲位"},
                  {"ITEMNO2", Text, 0, "類別"},
                  {"ITENAME", Text, 0, "英文品名"},
                  {"ITRMK", Text, 0, "產品說明"},
                  number("WT1"),
                  number("WT2"),
                  number("WT3"),
                  number("ITLENGTH", "材積"),
                  {"TL_TYPE", Text, 0, "板底*高"},
                  {"LASTSUPPNO", Text, 0, "最後進貨供應商"},
                  {"LASTSUPPNAME", Text, 0, "廠商名稱"},
                  number("ITPRICE", "牌價"),
                  number("netOtQty", "借出數餘額"),
                  number("qtyIssu_0_end", "期間領料(退庫)數")});
    // These four are declared apart from the stored fields, as their values are calculated. The
    // quantities use the number mask and the two costs the amount mask.
    MtBln.calculated("Qty_0", Number, "期初庫存", mask::number);
    MtBln.calculated("E_qty", Number, "期末庫存數", mask::number);
    MtBln.calculated("thisCost", Number, "期末成本(標準成本)", mask::amount);
    MtBln.calculated("thiscost_Last", Number, "期末成本(最後進價)", mask::amount);
}

void BalanceDesign::designSummary() {
    // The return type has to be spelled out: a deduced one would drop the reference and try to
    // copy the label, which a widget does not allow.
    const auto note = [this](const QString& text) -> Label& { return form.add<Label>({}, text).note(); };
    form.TabSheet1.setCaption("進耗存統計");
    // The note tells the user that lending and returning do not change the stock, so the
    // quantities shown still include goods on loan; netOtQty gives that balance in its own column.
    form.Panel3.setContent(Column{
        Row{"查詢期間", DT01, "～", DT02, "品號", Ed0Itno, "產品類別", Ed0Ittype, CBInv, Stretch{}},
        note(
            "借出單之借出及歸還都不會影響庫存數，在下表中會另行統計借出數餘額，所以下表之庫存數都包含借出數餘額")});
    form.MGRID.setDataSet(&MtBln);
    // The quantities stand in the order of the calculation, from opening stock through received,
    // adjusted, issued and shipped to closing stock, so a row can be checked from left to right.
    form.MGRID.hinted("庫存進耗存")
        .design({{"ITEMNO", "", 16},
                 {"itname", "", 20},
                 {"Qty_0", "", 9},
                 {"Qtyin_0_end"},
                 {"qtyback_0_end"},
                 {"qtyIssu_0_end", "", 15},
                 {"qtyout_0_end"},
                 {"E_qty"},
                 {"netOtQty"},
                 {"itthisqty", "", 9},
                 {"itcost", "", 9},
                 {"thisCost", "", 17},
                 {"lastcost", "", 12},
                 {"thiscost_Last", "", 17},
                 {"ITEMNO2"},
                 {"itsize", "", 14},
                 {"ITPLACE"},
                 {"DESCNO", "", 14},
                 {"LASTSUPPNO", "", 14},
                 {"LASTSUPPNAME"},
                 {"ITPRICE"}});
    // The two notes are the operator's instructions for the button: query from 2000/1/1 to
    // tomorrow, and take an opening stock other than 0 as a sign that the current stock is wrong.
    // Keep them in step with what the button does.
    form.TabSheet1.setContent(Column{
        Grow{form.MGRID},
        Row{BtnReSetThisqty,
            Grow{Column{
                note(
                    "把查詢期間設為  2000/1/1 ～ 今天+1  按查詢後，期初庫存應該=0，如果期初庫存<>0 表示目前庫存發生錯誤"),
                note("更新後，期初庫存就會修正為0  ")}}}});
}

// The journal has its own dates, item and category boxes, separate from those of the summary. Its
// grid is created in place and not kept as a member, and its captions are written here because no
// field labels are defined for QDDItIO.
void BalanceDesign::designJournal() {
    PnJournal.setContent(Row{"異動日", Dt11, "～", Dt12, "品號", Ed1itno, "產品類別", Ed1Ittype, Stretch{}});
    TabSheet2.setContent(Column{PnJournal, form.add<Grid>("DBGJournal", QDDItIO)
                                               .hinted("產品異動明細")
                                               .design({{"IOTP", "類別", 10},
                                                        {"SHIPDT", "異動日", 10},
                                                        {"IONO", "異動單號", 13},
                                                        {"RMK", "說明", 16},
                                                        {"ITEMNO", "品號", 16},
                                                        {"ITNAME", "品名", 20},
                                                        {"IOQTY", "異動數", 9, mask::number},
                                                        {"MAINITEMNO", "異動單號/加工別", 20},
                                                        {"ITSIZE", "規格", 12},
                                                        {"INVONO", "發票號碼", 11},
                                                        {"PDT1", "發票日期", 10}})});
}

} // namespace zumis
