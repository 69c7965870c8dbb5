/*
 * Lays out what shipment and receipt forms have in common: the edit page, the search page, and the
 * page of recorded lines with its sums. GoodsDesign creates the controls when it is constructed,
 * and a form then calls the methods for the pages that it wants. Captions are put together from
 * Words, so 出貨 gives 出貨單號 where 進貨 gives 進貨單號. The edit page and the document list work on the
 * same form.qMain, so the row selected in the list is the document being edited.
 */
#include "forms/sales/documents/goods_design.h"

namespace zumis {

using namespace ui;

// words must be declared before EdSno and RGIo, whose initializers read it. After the move,
// wording is used up, so code here has to read words instead.
GoodsDesign::GoodsDesign(EditFormDesign& form, Words wording)
    : form(form), words(std::move(wording)),
      DBRGTerms(Bound(form, form.qMain)
                    .radios("TERMS", "發票方式", {"批次外加", "批次含稅", "隨貨外加", "隨貨含稅", "空白"})
                    .named("DBRGTerms")) {
    form.qMain.tag = 1;
    form.qDtl.tag = 1;
    form.QQ1.tag = -1;
    // The total is a whole number, while the amount of a line, amt below, may have decimals.
    form.qMain.calculated("custym", FieldType::Integer);
    form.qMain.calculated("amtandtax", FieldType::Integer, "總計", mask::amount);
    form.qMain.declare("TTLNTARAMT", "金額", mask::amount);
    form.qMain.declare("TAXAMT", "稅額", mask::amount);
    // The voucher date can be seen in the document but not typed there; the search page has DtLeg
    // for entering one.
    form.qMain.declare("LEGDT", "傳票日").readOnly = true;
    form.qDtl.calculated("amt", FieldType::Number, "金額", mask::amount);
    form.qDtl.calculated("fnpict", FieldType::Text);
}

// IO holds a sign and not a truth value: -1 marks a return, 1 an ordinary document. Declaring the
// field first gives it the same caption as the box.
CheckBox& GoodsDesign::returnBox(const QString& caption) {
    form.qMain.declare("IO", caption);
    return Bound(form, form.qMain).check("IO", caption).values("-1", "1");
}

// Pages appear in the order in which they are added, so this must run before addPaymentsPage and
// addHelpPage for the totals to come first.
void GoodsDesign::designEditPage(const Item& header) {
    const Bound main(form, form.qMain);
    PgCtlMain.addPage({}, "發票及金額")
        .setContent(Column{DBRGTerms,
                           Fields{{"發票號碼", main.edit("INVONO").chars(14), "發票日期", main.date("PDT1"),
                                   "稅率%", main.edit("TEXRATE").chars(6)}},
                           Row{btnSumTTL, PnTotalButtons, Stretch{}}, Stretch{}});
    const Row totals{form.pndtl, Stretch{},
                     "金額",     main.text("TTLNTARAMT").chars(14),
                     "稅額",     main.text("TAXAMT").chars(11),
                     "總計",     main.text("amtandtax").chars(14)};
    // The lines and the pages below them share the height 3 to 2: of 500 pixels, the lines with
    // their totals get about 300.
    form.Ts1.setContent(Column{header, SplitDown{Grow{Column{DBGrid1, totals}, 3},
                                                 Grow{Split{Grow{PgCtlMain}, Grow{PGCBarCode}}, 2}}});
}

// TabPay stays null in a form that does not call this, so code that uses it has to test it first.
void GoodsDesign::addPaymentsPage() {
    TabPay = &PgCtlMain.addPage("TabPay", words.payments)
                  .setContent(form.add<Grid>("DBGPay", qPayDtl)
                                  .design({{"PAYDT", "日期", 10},
                                           {"PAYAMT", "沖帳金額", 11, mask::amount},
                                           {"DISCOUNT", "折讓", 8, mask::amount},
                                           {"CHECKNO", "票號", 11},
                                           {"CHECKDT", "票期", 10},
                                           {"PAYRMK", "備註", 20}}));
}

// The digits after the point are taels, 16 to the catty, and not a decimal fraction. 7.05 is 7
// catties 5 taels, or 7.3125 catties; 15.136 is 15 catties, 13 taels and 6 tenths of a tael, or 15
// + 13.6 / 16 = 15.85 catties. Such input must be converted before it is multiplied by a price.
void GoodsDesign::addHelpPage(const QString& more) {
    PgCtlMain.addPage({}, "說明")
        .setContent(Column{
            form.add<Label>({}, "台斤.兩: 小數點前面是[台斤] 小數點後面是[兩]  01-16  [錢]為小數點後第3碼   ")
                .note(),
            form.add<Label>({}, "例如    2->2台斤    7.05->7台斤5兩      15.136->15台斤13兩6錢").note(),
            form.add<Label>({}, more).note(), Stretch{}});
}

// Fills two places of the form: the query panel with the conditions, and the TabNewQy page with
// the list and the voucher button. Conditions and actions are placed as given, so their behaviour
// stays with the caller.
void GoodsDesign::designSearchPage(const Item& conditions, const Item& actions) {
    form.PnQry.setContent(Column{
        Row{words.partner + "編號", form.QQ1, words.trade + "單號", EdSno, conditions, Stretch{}, form.La0},
        Row{words.trade + "日期", dt01, "～", dt02, RGIo, Stretch{}}});
    DBGSm.hinted(words.trade + "單清單")
        .design(withAuditColumns({{"SHIPNO", words.trade + "單號", 13},
                                  {"SHIPDT", words.trade + "日期", 10},
                                  {"CUSTNO", words.partner + "編號", 9},
                                  {"CUSTNAMES", "名稱", 14},
                                  {"ARYM", "帳期", 7},
                                  {"TERMS", "發票方式", 9},
                                  {"TTLNTARAMT", "金額", 11},
                                  {"TAXAMT", "稅額", 9},
                                  {"amtandtax", "總計", 11},
                                  {"CUTAMT4", "已沖帳", 11, mask::amount},
                                  {"INVONO", "發票號碼", 12},
                                  {"LEGDT", "傳票日", 10},
                                  {"SMRMK", "備註", 24}}));
    form.TabNewQy.setContent(Column{DBGSm, Row{BtnSendToLeg, DtLeg, Stretch{}, actions}});
}

// Replaces whatever SQL QLoTdtl had, so a design that shows components cannot use that query for
// other movements as well.
Grid& GoodsDesign::componentGrid() {
    QLoTdtl.setSql("sales/documents/line_movements.sql");
    Grid& grid = form.addEditableGrid("DBGComponents", QLoTdtl);
    // Components can be corrected but not added by hand; item number and name are read-only for
    // the same reason, leaving quantity, price and remark to edit.
    grid.addsRows = false;
    return grid.design({{"ITEMNO", "零件品號", 13, GridColumn::ReadOnly},
                        {"ITNAME", "品名", 16, GridColumn::ReadOnly},
                        {"IOQTY", "數量", 8, mask::number},
                        {"UNITCOST", "單價", 8, mask::number},
                        {"IORMK", "說明", 24}});
}

// The statistics controls must exist before this page, which copies sums into its member. The copy
// holds references, so it and the caller's object stand for the same check list, button and grid.
GoodsRecordsDesign::GoodsRecordsDesign(EditFormDesign& form, const GoodsDesign::Words& words,
                                       const QString& caption, DataSet& lines,
                                       const std::vector<GridColumn>& lineColumns,
                                       const StatisticsDesign& sums)
    : form(form), page(form.PgCtl.addPage("TabSheet9", caption, 1)),
      Rg1Io(form.add<RadioGroup>("Rg1Io", "", words.recordDirections)),
      DBGrid6(form.add<Grid>("DBGrid6", lines)), statistics(sums) {
    panel.setContent(
        Column{Row{words.partner + "編號", Ed1cust, "品號", Ed1Itno, "品名", Ed1ItName, moreBoxes, Stretch{}},
               Row{words.trade + "日期", Dt11, "～", DT12, Rg1Io, moreDates, Stretch{}, BitBtn2}});
    std::vector<GridColumn> columns{{"SHIPDT", words.trade + "日期", 10},
                                    {"SHIPNO", words.trade + "單號", 12},
                                    {"CUSTNO", words.partner + "編號", 9},
                                    {"CUSTNAMES", "名稱", 12},
                                    {"ITEMNO", "品號", 14},
                                    {"WKDESC1", "品名規格", 20}};
    // The caller's columns go after the six fixed ones, which both kinds of document show.
    columns.insert(columns.end(), lineColumns.begin(), lineColumns.end());
    DBGrid6.hinted(words.trade + "記錄").design(columns);
    // Places the statistics below the lines; a caller that also laid them out itself would put the
    // same controls in two places.
    page.setContent(Column{panel, SplitDown{Grow{DBGrid6, 2}, Grow{statistics.layout()}}});
}

} // namespace zumis
