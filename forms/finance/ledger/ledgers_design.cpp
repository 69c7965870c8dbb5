/*
 * Arranges the general ledger, the detail ledger and the page of collected open items on one query
 * form. Each ledger has a page for choosing accounts, a grid of balances, and tabs for voucher
 * lines and open items. The balances and open items are separate for each ledger, but both line
 * grids show the module's QaccLeg, so loading lines for one ledger also changes what the other
 * shows.
 */
#include "forms/finance/ledger/ledgers_design.h"

namespace zumis {

using namespace ui;

namespace {

// Index 1 is LEGDT in lineColumns(). LEGYM is a calculated field of QaccLeg alone among the line
// queries, so these columns fit that query and not the others.
std::vector<GridColumn> ledgerLineColumns() {
    auto columns = lineColumns();
    columns[1].format = "yy/mm/dd";
    columns.insert(columns.end(), {{"LEGYM", "傳票月份", 9}, {"BLNAMT", "結餘金額", 10, mask::side}});
    return columns;
}

} // namespace

LedgersDesign::LedgersDesign(QueryFormDesign& form, AccountsDesign& module)
    : form(form), module(module), QUnBln_d(form.add<Query>("QUnBln_d", module.TRAcc)) {
    // This table belongs to the form, so the module's constructor, which defines its own four
    // balance tables, does not reach it.
    designBalanceTable(QAcc_M_Bln);
    designOpenItems(QUnBln_d);
    designGeneralLedger();
    designDetailLedger();
    TabAllUnBln.setContent(
        form.add<Grid>("SMDBGrid1", module.MtAllUnBln).hinted("彙整未沖帳明細").design(openItemColumns()));
    form.ppmu1.item("PMDstoxls", "分類帳->EXCEL", true).setEnabled(false);
}

void LedgersDesign::designGeneralLedger() {
    form.TabSheet1.setCaption("0總分類帳查詢");
    form.Panel3.setContent(Row{"傳票日期", dt31, "~", dt32, RGType3, Stretch{}});
    // The form's own grid serves as the balance grid. Columns given {} bring no title;
    // designBalanceTable supplies one with the field.
    form.MGRID.setDataSet(&QAcc_M_Bln);
    form.MGRID.hinted("總分類帳")
        .design({{"ACCNO", "科目", 8},
                 {"ACCNAME", "名稱", 24},
                 {"BLNTYPE", "借貸", 5},
                 {"LASTDB", {}, 16},
                 {"LASTCR", {}, 16},
                 {"SUMDB", "借方合計", 16},
                 {"SUMCR", "貸方合計", 16},
                 {"THISDB", {}, 16},
                 {"THISCR", {}, 16}});

    auto& pages = form.add<Pages>("PgGeneral");
    // This grid lists the whole chart from qAccm, while the accounts picked from it are kept in
    // QAcc_M_Bln.
    DBGrid4.design({{"ACCNO", "科目編號", 10}, {"ACCNAME", "科目名稱", 36}, {"BLNTYPE", "借貸", 5}});
    pages.addPage("TabSheet12", "科目選取")
        .setContent(Column{Row{Panel1, Panel7, Panel2, "連按兩下科目即可選取", Stretch{}}, DBGrid4});
    pages.addPage("TabSheet11", "傳票明細")
        .setContent(Column{Row{Panel10, Stretch{}}, DBGrid6.hinted("傳票明細").design(ledgerLineColumns())});
    pages.addPage("TabSheet14", "未沖帳明細")
        .setContent(
            Column{Row{Btn_M_UnblnQy, BtnAll_M_Unbln, Stretch{}},
                   form.add<Grid>("DBGrid8", module.QUnBln).hinted("未沖帳明細").design(openItemColumns())});
    form.TabSheet1.setContent(Grow{SplitDown{Grow{form.MGRID, 2}, Grow{pages, 3}}});
}

void LedgersDesign::designDetailLedger() {
    PnDetail.setContent(Row{"傳票日期", dt41, "~", dt42, RGTYPE2,
                            form.add<CheckBox>("PrintAll_D_Bln", "不論有無明細紀錄，一律列印"), Stretch{}});
    TabSheet2.setContent(Column{PnDetail, Grow{PgDetail}});

    // The list is used twice: first with these four columns for the chosen accounts, then with six
    // amounts appended for the balances. The first design() call must therefore stay ahead of the
    // loop.
    std::vector<GridColumn> columns{
        {"ACCNO", "科目", 8}, {"ACCNAME", "名稱", 16}, {"ACCDNO", {}, 11}, {"ACCDNAME", {}, 20}};
    auto& chosen = form.add<Grid>("DBGrid7", module.QAcc_D_Bln).design(columns);
    TabSheet5.setContent(Split{
        Grow{VTVAccno}, Grow{Column{Row{Panel9, Panel8, "連按兩下左方科目即可選取", Stretch{}}, chosen}, 2}});

    for (const char* amount : {"LASTDB", "LASTCR", "SUMDB", "SUMCR", "THISDB", "THISCR"})
        columns.push_back({amount, {}, 14});
    // Shows the same rows as DBGrid7, so the accounts chosen on the first page are the ones whose
    // balances appear here.
    auto& balances = form.add<Grid>("DBGrid1", module.QAcc_D_Bln).hinted("明細分類帳").design(columns);
    auto& pages = form.add<Pages>("PgDetailLines");
    pages.addPage({}, "傳票明細")
        .setContent(Column{Row{Panel12, Stretch{}}, DBGrid2.hinted("傳票明細").design(ledgerLineColumns())});
    pages.addPage({}, "未沖帳明細")
        .setContent(
            Column{Row{Btn_D_UnBlnQy, Btn_D_Allunbln, Stretch{}},
                   form.add<Grid>("DBGrid5", QUnBln_d).hinted("未沖帳明細").design(openItemColumns())});
    TabSheet6.setContent(SplitDown{Grow{balances, 2}, Grow{pages, 3}});
}

} // namespace zumis
