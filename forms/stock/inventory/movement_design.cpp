/*
 * Builds the screen for stock movements: issues, returns to stock, adjustments and scrapping. The
 * constructor sets the SQL of the document and line queries, then designEditPage lays out one
 * document with its lines and a barcode box. designSearchPages lays out a document list over qMain
 * and a line search over foundLines, which the caller supplies. Reactions to buttons and scans are
 * not set up here.
 */
#include "forms/stock/inventory/movement_design.h"

namespace zumis {

using namespace ui;

// foundLines is not kept as a member. It is passed straight to designSearchPages, where the grid
// that shows it is created.
MovementDesign::MovementDesign(EditFormDesign& form, DataSet& foundLines) : form(form) {
    // DT00 carries tag 2 because the document date is the second field of this query. Putting
    // another column ahead of the date means changing that tag too.
    form.qMain.setSql("stock/inventory/movements.sql");
    form.qDtl.setSql("stock/inventory/movement_lines.sql").tag = 1;
    designEditPage();
    designSearchPages(foundLines);
}

void MovementDesign::designEditPage() {
    constexpr auto shown = GridColumn::ReadOnly;
    const Bound main(form, form.qMain);
    form.qMain.declare("IORMK2", "核准說明");
    form.qDtl.declare("INWT", "單重");
    form.qDtl.declare("IOKG", "異動KG");
    // IOQTY is the quantity moved and CTNERQTY the quantity still waiting to be issued, which by
    // the caption of BtnTranToIoQty becomes the moved quantity on approval. ITLASTQTY is titled as
    // the safety stock, not as a last quantity. The item's name, stock figures and storage place
    // are read-only because they describe the item and not the movement.
    DBGDtl.hinted("庫存異動明細")
        .design(withAuditColumns({{"RCTN4", "項次", 4, "#"},
                                  {"ITEMNO", "品號", 16},
                                  {"ITNAME", "品名", 22, shown},
                                  {"WKNO", "工令", 10},
                                  {"ITIOTYPE", "商品序號", 12},
                                  {"IOQTY", "異動數量", 9, mask::number},
                                  {"CTNERQTY", "待發料", 9, mask::number},
                                  {"IORMK", "備註", 20},
                                  {"ITTHISQTY", "目前庫存數", 10, mask::number, shown},
                                  {"ITLASTQTY", "安全庫存數", 10, mask::number, shown},
                                  {"ITPLACE", "儲位", 8, shown}}));
    // A palette role instead of a fixed colour keeps the legend dimmed in whatever palette the
    // application uses.
    Label4.setForegroundRole(QPalette::PlaceholderText);
    // IOTYPE appears twice, as the radio group to choose from and as DBText1, which shows the
    // stored letter. DBText2 shows the approval remark next to the approval button.
    form.Ts1.setContent(Column{Fields{{"調整別", DBRadioGroup1, DBText1, "異動日", main.date("IODT"),
                                       "異動單號", main.edit("M_ITEMIONO").chars(16)},
                                      {"說明", main.edit("IORMK"), "參考編號", main.edit("REFNO"), "領料人員",
                                       main.edit("IOEMPNO").chars(16)}},
                               Grow{DBGDtl}, Row{form.pndtl, Stretch{}, DBText2, BtnTranToIoQty},
                               Row{"條碼輸入", edbar, Label4, Stretch{}}});
}

// PnLines holds the criteria of the line search and is laid out before TabSheet2 takes it in above
// the result grid. The criteria of the document list go into the form's own PnQry.
void MovementDesign::designSearchPages(DataSet& foundLines) {
    form.PnQry.setContent(Row{"異動單號", form.QQ1, "異動日", DT00, "以後", Stretch{}, form.La0});
    form.TabNewQy.setContent(form.add<Grid>("DBGMain", form.qMain)
                                 .hinted("庫存異動單清單")
                                 .design(withAuditColumns({{"M_ITEMIONO", "", 13},
                                                           {"IODT", "", 10},
                                                           {"IOTYPE", "", 6},
                                                           {"REFNO", "", 14},
                                                           {"IORMK", "", 30},
                                                           {"IOEMPNO", "", 9},
                                                           {"IORMK2", "", 24}})));

    PnLines.setContent(Column{Row{"異動日", dt11, "～", dt12, "品號", Editno1, "品名", Editname1, Stretch{}},
                              Row{"異動類別", RGType, Stretch{}, BtnGoto}});
    // The titles are left empty here, so this grid fixes just the choice, order and width of its
    // columns. Wording is not to be changed in this list.
    TabSheet2.setContent(Column{PnLines, form.add<Grid>("SMDBGrid2", foundLines)
                                             .hinted("調整作業查詢")
                                             .design({{"M_ITEMIONO", "", 13},
                                                      {"IODT", "", 10},
                                                      {"REFNO", "", 12},
                                                      {"IOTYPE", "", 9},
                                                      {"ITEMNO", "", 16},
                                                      {"ITNAME", "", 22},
                                                      {"IOQTY", "", 9},
                                                      {"IORMK", "", 20},
                                                      {"ITIOTYPE", "", 12},
                                                      {"IOEMPNO", "", 9}})});
}

} // namespace zumis
