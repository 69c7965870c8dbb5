/*
 * Builds the screen for goods lent out, with an edit page for one document and two ways to search.
 * The document search lists qMain, while the line search on TabSheet1 lists foundLines, a data set
 * the caller hands in. The constructor sets the SQL of both form queries first and then lets
 * designEditPage and designSearchPages fill the pages with the controls that the class has already
 * created.
 */
#include "forms/stock/inventory/lend_out_design.h"

namespace zumis {

using namespace ui;

// DBGrid6 is made in this list because it needs foundLines, which a default initialiser in the
// class cannot see. The other controls exist by the time the body runs, so the two design methods
// can place them in whatever order suits.
LendOutDesign::LendOutDesign(EditFormDesign& form, DataSet& foundLines)
    : form(form), DBGrid6(form.add<Grid>("DBGrid6", foundLines)) {
    form.qMain.setSql("stock/inventory/lend_outs.sql").tag = 2;
    form.qDtl.setSql("stock/inventory/lend_out_lines.sql").tag = 1;
    form.PnOwnButtons.setContent(BtnCopyAdd);
    designEditPage();
    designSearchPages();
}

void LendOutDesign::designEditPage() {
    constexpr auto shown = GridColumn::ReadOnly;
    const Bound main(form, form.qMain);
    // V10 is the quantity lent, and V1 to V4 have room for four separate returns. SHIPQTY is
    // titled as the balance still out, not as a shipped quantity, and is read-only, so a user
    // changes the lent and returned figures and not the balance.
    DBGrid1.hinted("借出明細")
        .design({{"ITEMNO", "品號", 15},
                 {"WKDESC1", "品名規格", 22},
                 {"V10", "借出數量", 9, mask::number},
                 {"SHIPUNIT", "單位", 5},
                 {"V1", "歸還數量1", 9, mask::number},
                 {"V2", "歸還數量2", 9, mask::number},
                 {"V3", "歸還數量3", 9, mask::number},
                 {"V4", "歸還數量4", 9, mask::number},
                 {"SHIPQTY", "借出餘額", 9, mask::number, shown},
                 {"SDRMK", "借出明細備註", 20},
                 {"ITSIZE", "規格", 12, shown}});
    // The note beside the detail buttons matters to users: lending and returning do not change the
    // stock figure, and the balance still out is counted separately in the stock movement enquiry.
    form.Ts1.setContent(Column{
        Fields{{"客戶編號", main.edit("CUSTNO").chars(12), main.text("CUSTNAMES"), "借出日期",
                main.date("SHIPDT"), "借出單號", main.edit("SHIPNO").chars(15), "完成歸還日期",
                main.date("ETA")},
               {"托運行", main.edit("TRANSER").chars(12), main.text("TRANSERNAME"), "送貨地址",
                main.edit("SHIPDVADD")},
               {"備註", main.memo("SMBLOB").lines(2)}},
        Grow{DBGrid1},
        Row{form.pndtl,
            Grow{
                form.add<Label>(
                        {},
                        "本借出單之借出數量及歸還數量都不會影響產品庫存數，在庫存進耗存查詢中會另行統計借出在外的餘額")
                    .note()}}});
}

// The two searches keep separate criteria. QQ1, EdSno, dt01, dt02 and CBUnBack belong to the
// document list, and the controls on PnLines belong to the line list, so a date entered for one
// does not fill in the other.
void LendOutDesign::designSearchPages() {
    form.PnQry.setContent(Row{"客戶編號", form.QQ1, "借出單號", EdSno, "借出日期", dt01, "～", dt02, CBUnBack,
                              Stretch{}, form.La0});
    form.TabNewQy.setContent(form.add<Grid>("DBGMain", form.qMain)
                                 .hinted("借出單清單")
                                 .design(withAuditColumns({{"SHIPNO", "", 13},
                                                           {"SHIPDT", "", 10},
                                                           {"CUSTNO", "", 9},
                                                           {"CUSTNAMES", "名稱", 14},
                                                           {"ETA", "歸還日期", 10},
                                                           {"BACKDT", "最後歸還單日期", 14},
                                                           {"SHIPDVADD", "", 30}})));

    PnLines.setContent(Column{Row{"客戶編號", Edcust, "品號", Ed1Itno, "品名", Ed1ItName, Stretch{}},
                              Row{"借出日期", Dt11, "～", DT12, CB1OnlyUnBln, Stretch{}, BitBtn2}});
    // V10 and SHIPQTY mean the same here as in the edit grid: quantity lent and balance still out.
    // A column retitled in one place should be retitled in the other.
    DBGrid6.hinted("借出單明細")
        .design({{"SHIPDT", "借出日期", 10},
                 {"SHIPNO", "借出單號", 13},
                 {"CUSTNO", "客戶編號", 9},
                 {"CUSTNAMES", "名稱", 12},
                 {"ITEMNO", "品號", 15},
                 {"WKDESC1", "品名規格", 22},
                 {"V10", "借出數量", 9, mask::number},
                 {"SHIPQTY", "借出餘額", 9, mask::number},
                 {"SHIPUNIT", "單位", 5},
                 {"ETA", "歸還日期", 10},
                 {"SDRMK", "借出明細備註", 20}});
    TabSheet1.setContent(Column{PnLines, DBGrid6});
}

} // namespace zumis
