/*
 * Builds the payable and receivable lists over one SQL statement, with a shared search panel above
 * and shared settings below. addList creates the two queries during member initialisation, because
 * the receivable grid needs its query at once. The constructor body then places the search fields,
 * fills the two list pages and puts the settings under them.
 */
#include "forms/finance/ledger/notes_design.h"

#include <QTabBar>

namespace zumis {

using namespace ui;

// Payables are sorted by due date and check number. Receivables go by account and detail codes
// first, so the items of one partner stay together, and by due date within them.
NotesDesign::NotesDesign(QueryFormDesign& form, AccountsDesign& module)
    : form(form), qApCheck(addList("qApCheck", module.TRAcc, "ld.checkdt, ld.checkno, lm.legdt, ld.legsno")),
      qArCheck(addList(
          "qArCheck", module.TRAcc,
          "ld.accno, ld.accdno, ld.accdno1, ld.accdno2, ld.checkdt, ld.checkno, lm.legdt, ld.legsno")) {
    // Both lists share the search panel and the settings, so their pages lie within the only one.
    form.PageControl1.tabBar()->hide();
    form.Panel3.setContent(
        Row{RGtype, Column{Row{CBLEGDT, DT01, "~", DT02, "明細碼", Ed0Dno, "明細碼1", Ed0Dno1, Stretch{}},
                           Row{Cbchkdt, DT11, "~", DT12, "票據抬頭(號碼)", EdChkno, RgCheckPay, Stretch{}}}});
    designLists();
    form.TabSheet1.setContent(Grow{Column{Grow{PgLists}, settings(module)}});
}

// Runs before most members exist, so it may rely on form and nothing declared later. Both queries
// get the same calculated fields, including both open balances, although the payable grid shows
// BlnCrAmt and the receivable grid BlnDbAmt.
Query& NotesDesign::addList(const QString& name, db::Transaction& transaction, const QString& order) {
    Query& list = form.add<Query>(name, transaction, "finance/ledger/notes.sql");
    list.setOrder(order);
    list.calculated("ACLEGNO", FieldType::Text, "傳票號碼");
    list.calculated("chkdt", FieldType::Date, "支票日期");
    list.calculated("chkamt", FieldType::Integer, "支票金額");
    list.calculated("custckttl", FieldType::Text, "支票抬頭");
    list.calculated("BlnCrAmt", FieldType::Number);
    list.calculated("BlnDbAmt", FieldType::Number);
    return list;
}

void NotesDesign::designLists() {
    // Both lists have the same 14 columns in the same order and differ in three: the partner, the
    // amount and the open remainder. Payables take the credit side with CRAMT and BlnCrAmt,
    // receivables the debit side with DBAMT and BlnDbAmt.
    const auto columns = [](const GridColumn& amount, const QString& rest, const GridColumn& partner) {
        return std::vector<GridColumn>{{"CHECKDT", "票據到期日", 11},
                                       {"CHECKNO", "票號", 12},
                                       {"ACCDNO", "明細碼", 8},
                                       partner,
                                       amount,
                                       {"PAYAMT", "已沖帳金額", 12, mask::amount},
                                       {rest, "未沖帳金額", 12, mask::amount},
                                       {"LEGRMK", "摘要", 24},
                                       {"ACLEGNO", "傳票號碼", 11},
                                       {"LEGDT", "傳票日", 10},
                                       {"ACCNO", "科目", 7},
                                       {"ACCDNO1", "明細碼1", 8},
                                       {"ACCDNO2", "明細碼2", 8},
                                       {"CUSTBANKNO", "轉帳帳號", 16}};
    };
    // The form's own grid becomes the payable list; ArGrid was bound to qArCheck when it was
    // created.
    form.MGRID.setDataSet(&qApCheck);
    form.MGRID.tickable().hinted("應付票據明細表");
    form.MGRID.design(
        columns({"CRAMT", "貸方金額", 12, mask::amount}, "BlnCrAmt", {"custckttl", "支票抬頭", 24}));
    ArGrid.tickable().hinted("應收票據明細表");
    ArGrid.design(columns({"DBAMT", "借方金額", 12, mask::amount}, "BlnDbAmt", {"CUSTNAME", "客戶名稱", 24}));
    TabPayable.setContent(form.MGRID);
    TabReceivable.setContent(ArGrid);
}

// Takes the module as an argument because the class keeps no reference to it; the settling lines
// in qToLegDtl are all that is needed from it. Returns the pages as a layout item and leaves it to
// the constructor to place them.
Item NotesDesign::settings(AccountsDesign& module) {
    auto& pages = form.add<Pages>("PgSettings");
    pages.addPage({}, "沖帳設定")
        .setContent(Column{Row{"對沖科目", EdToAccno, "明細碼", EdToAccdno, "明細碼1", EdToAccD1no, "明細碼2",
                               EdToAccd2no, "傳票日期", dtleg, Stretch{}},
                           Row{RGDno, RGGridselectd, BitBtn2, Stretch{}}, Stretch{}});
    pages.addPage({}, "列印紀錄選項").setContent(Column{Row{RGRP, Stretch{}}, Stretch{}});
    pages.addPage({}, "沖帳分錄")
        .setContent(form.add<Grid>("SMDBGrid1", module.qToLegDtl).design(lineColumns()));
    return pages.lines(7);
}

} // namespace zumis
