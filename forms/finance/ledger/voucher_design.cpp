/*
 * Builds the voucher entry form in one pass of the constructor. designSets gives the voucher set
 * and the line set their SQL and calculated fields; the methods after it arrange the controls into
 * the entry page, the open item search, the side pages and the list pages. The entry boxes and the
 * voucher list share form.qMain and the line grid edits form.qDtl, while the journal, the line
 * search and the templates show sets of the accounts module.
 */
#include "forms/finance/ledger/voucher_design.h"

namespace zumis {

using namespace ui;

VoucherDesign::VoucherDesign(EditFormDesign& form, AccountsDesign& module) : form(form), module(module) {
    // The sets come first, so that calculated fields such as ACLEGNO are declared before the boxes
    // and grids that name them.
    designSets();
    designEntryPage();
    designOpenItemPage();
    designSidePages();
    designLists();
    designComparisonPage();
}

void VoucherDesign::designSets() {
    // One day is loaded at a time, the one chosen in dt00 on the list page. Vouchers with the same
    // DTSNO stand together, ordered by FINTX.
    form.qMain.setSql("select lm.* from jaclegm lm where lm.legdt = :legdt order by lm.dtsno, lm.fintx");
    form.qMain.calculated("ACLEGNO", FieldType::Text, "傳票號碼");

    Query& lines = form.qDtl.setSql("finance/ledger/voucher_lines.sql").live("JACLEGD");
    lines.tag = 1;
    designLineFields(lines);
    // None of these four calculated fields has a column of its own in DBGDtl; the labels of
    // QRACCNAME and qramt mark them as fields for printing.
    lines.calculated("blnamt", FieldType::Number, "借貸差額");
    lines.calculated("noandname", FieldType::Text);
    lines.calculated("QRACCNAME", FieldType::Text, "科目名稱(列印)");
    lines.calculated("qramt", FieldType::Text, "金額(列印)");
    // A copied line is neither settled nor a document's posting.
    for (const char* field : {"BLNLEGDT", "FMIONO", "FMIOPK"})
        lines.declare(field).readOnly = true;
    // QUnBln is created without SQL, so it has to be set up here before DBGrid4 can show open
    // items.
    designOpenItems(QUnBln);
}

void VoucherDesign::designEntryPage() {
    const Bound main(form, form.qMain);
    // Changing a copy of the font has no effect on the label until setFont hands it back.
    QFont bold = LabelSum.font();
    bold.setBold(true);
    LabelSum.setFont(bold);
    const Column voucher{Row{"傳票號碼", main.text("ACLEGNO").chars(12), "日期", main.date("LEGDT"),
                             "日期序號", main.text("DTSNO").chars(5), Stretch{}, CbCopyRmk},
                         Grow{PgDtl}, Row{Stretch{}, LabelSum}};
    // The weights share the width at about 7 to 2 between the voucher and the side pages.
    form.Ts1.setContent(Split{Grow{voucher, 7}, Grow{PageControl2, 2}});

    // ACCNAME and ACCDNAME only show the names that go with the codes, and BLNLEGDT is locked in
    // the set as well, so these three take no input.
    DBGDtl.design(withAuditColumns({{"ACCNO", "科目", 7},
                                    {"ACCNAME", "名稱", 14, GridColumn::ReadOnly},
                                    {"ACCDNO", "明細碼", 8},
                                    {"LEGRMK", "摘要", 26},
                                    {"DBAMT", "借方", 12, mask::side},
                                    {"CRAMT", "貸方", 12, mask::side},
                                    {"CHECKDT", "到期日", 10},
                                    {"CHECKNO", "票據號碼", 11},
                                    {"ACCDNO1", "明細碼1", 8},
                                    {"ACCDNO2", "明細碼2", 8},
                                    {"LEGCURR", "幣別", 5},
                                    {"LEGEXRATE", "匯率", 7, mask::number},
                                    {"DBCURR", "外幣借方", 10, mask::side},
                                    {"CRCURR", "外幣貸方", 10, mask::side},
                                    {"LEGQTY", "數量", 7, mask::number},
                                    {"LEGUNIT", "單位", 5},
                                    {"LEGKG", "序號", 5},
                                    {"ACCDNAME", "明細名稱", 14, GridColumn::ReadOnly},
                                    {"BLNLEGDT", "立沖傳票日", 11, GridColumn::ReadOnly}}));
    TabSheet6.setContent(
        Column{DBGDtl, Row{form.pndtl, Stretch{}, "對切分錄科目", Edit6, CBTtl, cbAccDno, BTNcash}});
}

void VoucherDesign::designOpenItemPage() {
    // Each date range follows its own check box, one for the voucher day and one for the due date.
    // EdBlnAccno is the opposite account of the offset, not the account searched for.
    Panel4.setContent(
        Column{Row{cb01Leg, dt01, "~", dt02, cb01Chk, Dt03, "~", Dt04, Stretch{}},
               Row{"科目", EdACCNO, "明細碼", EdACCDNO, "對沖科目", EdBlnAccno, IncluAccdno, Stretch{},
                   form.add<Label>({}, "按 Enter 查詢，連按兩下紀錄即帶入沖帳分錄")}});
    // openItemColumns has to name fields that designOpenItems has set up on QUnBln, so a change to
    // one calls for a look at the other.
    TabSheet7.setContent(Column{Panel4, DBGrid4.hinted("未沖帳明細").design(openItemColumns())});
}

void VoucherDesign::designSidePages() {
    PageControl2.addPage("TabSheet14", "科目主檔").setContent(VTVAccno);
    // DBGLegSmp lists the template names, and DBGLegList below it shows account lines with their
    // remarks. Both sets belong to the accounts module, so they are separate from the voucher
    // being entered.
    DBGLegSmp.design({{"FORMGRID", "範本名稱", 28}});
    DBGLegList.design({{"accno", "科目編號", 8}, {"accname", "科目名稱", 11}, {"legrmk", "摘要", 16}});
    PageControl2.addPage("TabSheet15", "傳票範本")
        .setContent(Column{Row{BtnAddNewSmpName, Grow{EDNewSmpName}},
                           form.add<Label>({}, "新增傳票：雙擊下方範本名稱").note(), DBGLegSmp, DBGLegList});
}

// Builds a new vector on each call, so a caller may extend its own copy without changing what is
// exported. A column added here appears in the search grid too, because designLists starts from
// this list.
std::vector<GridColumn> VoucherDesign::exportedColumns() {
    return {
        {"ACLEGNO", "傳票號碼", 11},       {"LEGDT", "傳票日期", 10},     {"ACCNO", "總帳編號", 9},
        {"ACCNAME", "名稱", 14},           {"ACCDNO", "明細", 8},         {"ACCDNO1", "明細1", 6},
        {"ACCDNO2", "明細2", 6},           {"LEGRMK", "摘要", 28},        {"DBAMT", "借方", 12, mask::side},
        {"CRAMT", "貸方", 12, mask::side}, {"CHECKDT", "票據到期日", 11}, {"CHECKNO", "票據抬頭(號碼)", 14}};
}

void VoucherDesign::designLists() {
    // QQ1 and La0 are placed but hidden, since vouchers are picked by day through dt00.
    form.PnQry.setContent(Row{"傳票日期", dt00, form.QQ1.tagged(-1).hidden(), form.La0.hidden(), Stretch{}});
    // The list shows the same set that the entry boxes are bound to, so the row selected here is
    // the voucher on the entry page.
    form.TabNewQy.setContent(form.add<Grid>("DBGrid1", form.qMain)
                                 .hinted("傳票清單")
                                 .design(withAuditColumns({{"ACLEGNO", "傳票號碼", 12},
                                                           {"LEGDT", "傳票日期", 11},
                                                           {"DTSNO", "日期序號", 9},
                                                           {"FINTX", "財物/稅務", 10},
                                                           {"LEGSTATE", "來源", 5},
                                                           {"LEGMRMK", "備註", 40}})));

    PnDaily.setContent(Row{"傳票日期", DT11, "~", DT12, RGtype, Stretch{}, BtnDailyGoto});
    TabSheet2.setContent(
        Column{PnDaily, form.add<Grid>("DBGrid3", module.qACDaily).hinted("日記簿").design(lineColumns())});

    PnSearch.setContent(Row{"傳票日期", DT21, "~", DT22, "科目", EdAcc2, "明細碼", Edaccd, edD12, EdD22,
                            "摘要", EdRmk2, Stretch{}, BtnGoto, BtnLegToCsv});
    // The search shows the twelve exported columns and three more, fifteen in all. Customer,
    // voucher remark and accno_amt are for the screen only.
    auto columns = exportedColumns();
    columns.insert(
        columns.end(),
        {{"CUSTNAME", "客戶廠商", 20}, {"LEGMRMK", "備註", 20}, {"accno_amt", {}, 13, mask::side}});
    TabSheet13.setContent(
        Column{PnSearch, form.add<Grid>("SMDBGrid1", module.qLegQY).hinted("傳票查詢").design(columns)});
}

// Nothing fills this page.
void VoucherDesign::designComparisonPage() {
    // The return type is spelled out because the lambda would otherwise deduce Edit by value and
    // try to copy the control.
    const auto code = [&](const char* name) -> Edit& { return form.add<Edit>(name).chars(10); };
    // Both months are bounded by 1 and 12 and start as the whole year.
    auto& panel = form.add<Panel>({}).banded().setContent(
        Row{"月份", form.add<Spin>("spmn1", 1, 1, 12), "~", form.add<Spin>("spmn2", 12, 1, 12), "明細碼",
            code("Edit11"), "明細碼1", code("Edit12"), "明細碼2", code("Edit13"), Stretch{}});
    form.PgCtl.addPage("TabSheet10", "5歷年同期比較", 5).setContent(Column{panel, form.add<Grid>("DBGrid8")});
}

} // namespace zumis
