/*
 * Builds the screens for goods received, from purchases and from outsourcing. ReceiptDesign lays
 * out what both kinds share: the document header, the records and statistics pages, and the page
 * that turns open order lines into a receipt. PurchaseReceiptDesign or OutsourcingReceiptDesign
 * then takes the finished goods and receipt designs and adds its own line query, columns and
 * pages. Since these work on the same goods object, the shared part has to be built first.
 */
#include "forms/stock/receiving/receipt_design.h"

namespace zumis {

using namespace ui;

namespace {

// Used by the line and material grids of both kinds of receipt, hence at file level.
constexpr auto shown = GridColumn::ReadOnly;

// Gathers the parts of the records page in a function so that the constructor can build its
// records member from a single expression in the initialiser list.
GoodsRecordsDesign recordsPage(EditFormDesign& form, GoodsDesign& goods,
                               const ReceiptDesign::Shared& shared) {
    // The seven captions follow the order of the columns they stand for. The customer, item and
    // project name columns accompany their codes, and inqty and inamt hold the accumulated
    // quantity and amount.
    const StatisticsDesign statistics(form,
                                      {"進貨年", "進貨月", "客戶", "產品類別", "品號", "專案編號", "單價"},
                                      "進貨數量金額累計", shared.goodsSums,
                                      {{"yyship", "進貨年", 6},
                                       {"mmship", "進貨月", 6},
                                       {"CUSTNO", "廠商編號", 9},
                                       {"CUSTNAMES", "廠商名稱", 12},
                                       {"ITEMNO2", "產品類別", 9},
                                       {"ITEMNO", "品號", 14},
                                       {"ITNAME", "品名", 16},
                                       {"TOCUSTNO", "專案編號", 9},
                                       {"WHCUNAME", "專案名稱", 10},
                                       {"SHIPPRICE", "單價", 8, mask::number},
                                       {"inqty", "累計進貨數", 10, mask::number},
                                       {"inamt", "累計金額", 12, mask::amount}});
    // The braces build the result in place from these arguments, by position. The local statistics
    // ends with this function, so the page can use it while being built but must not keep a
    // reference to it.
    return {form,
            goods.words,
            "1進貨記錄查詢",
            shared.goodsLines,
            {{"INQTY", "入貨數量", 9, mask::number},
             {"SHIPUNIT", "單位", 5},
             {"SHIPPRICE", "單價", 9, mask::number},
             {"INAMT", "金額", 11, mask::amount},
             {"ORDERNO", "來源單號", 12},
             {"TOCUSTNO", "專案編號", 9},
             {"WHCUNAME", "專案名稱", 10},
             {"WKNO", "貨源說明(產品序號)", 16},
             {"SDRMK", "明細備註", 18}},
            statistics};
}

// Makes an unnamed label in the style for notes, for the help texts on several pages below.
Label& note(EditFormDesign& form, const QString& text) {
    return form.add<Label>({}, text).note();
}

} // namespace

// order is the word for the kind of order and also a part of the captions: given 委外 it yields 委外日期
// and 委外交期 as date choices. The page title is picked by comparison, so a word other than 採購 gets
// the outsourcing title. The designated initialisers have to keep the order in which the struct
// declares its fields.
ReceiptDesign::ReceiptDesign(EditFormDesign& form, GoodsDesign& goods, const Shared& shared,
                             const QString& order, int dateBasis)
    : form(form), records(recordsPage(form, goods, shared)),
      openOrders(form, shared.orderLines,
                 {"TabOrders", "ED9Cu", "ED9Po", "ED9Ord", "Ed9Itno", "ed9Itname", "RG9Dt", "dt91", "dt92",
                  "DBGSel", "", "CB9OpenOnly"},
                 {.caption = order == "採購" ? "9未結案採購單轉進貨" : "9未結案委外單轉進貨",
                  .tag = 9,
                  .partner = "廠商",
                  .order = order,
                  .dateBases = {order + "日期", order + "交期"},
                  .dateBasis = dateBasis,
                  .openOnly = true}) {
    form.qMain.setSql("stock/receiving/receipts.sql");
    const Bound main(form, form.qMain);
    // The edit page comes first, then the remarks and payments pages are added, then the search
    // page. Tabs appear in the order they are added, so moving a call moves its tab.
    goods.designEditPage(Fields{{"廠商編號", main.edit("CUSTNO").chars(12), main.text("CUSTNAMES"),
                                 "進貨日期", main.date("SHIPDT"), goods.returnBox("進貨退回"), "進貨單號",
                                 main.edit("SHIPNO").chars(15), "帳期", main.edit("ARYM").chars(7)},
                                {"廠商來單", main.edit("SHIPDVADD"), "備註", main.edit("SMRMK")}});
    goods.PgCtlMain.addPage({}, "其他備註").setContent(main.memo("PKRMK"));
    goods.addPaymentsPage();
    goods.designSearchPage(Stretch{}, Stretch{});
    // The grid is tickable so that single order lines can be chosen for the receipt that
    // BtnOrdToIn makes; EdNewShipNo beside it takes a document number of the user's own.
    openOrders.page.setContent(
        Column{openOrders.grid.tickable(), Row{BtnOrdToIn, CBnewBack, "另給單號", EdNewShipNo, Stretch{}}});
}

// receipt must be complete before this runs, because its page of further remarks is already on
// goods.PgCtlMain and the pages added here come after it. history supplies the grid of items
// bought before and is bound in the initialiser list.
PurchaseReceiptDesign::PurchaseReceiptDesign(EditFormDesign& form, GoodsDesign& goods, ReceiptDesign& receipt,
                                             DataSet& history)
    : form(form), DBGCuHisItem(form.add<Grid>("DBGCuHisItem", history)) {
    designLines(goods.DBGrid1);
    designDocumentPages(goods);
    designEntryAids(goods);
    // ReceiptDesign creates Ed1ToCuNo but leaves its place to the kind of receipt. Purchases add a
    // box for the source of the goods, which the outsourcing variant does without.
    receipt.records.moreBoxes.setContent(Row{"專案編號", receipt.Ed1ToCuNo, "貨源說明", Ed9Wkno});
}

void PurchaseReceiptDesign::designLines(Grid& grid) {
    Query& lines = form.qDtl.setSql("stock/receiving/purchase_lines.sql");
    for (const char* name : {"strBarcode", "BC_shipsno"})
        lines.calculated(name, FieldType::Text);
    // ITNAME is the name in the item master and read-only, while WKDESC1 is the description on
    // this receipt and can be edited. ORDERNO and SERNO tie the line to its order, which is why a
    // user cannot change them.
    grid.hinted("進貨明細")
        .design({{"ITEMNO", "品號", 14},
                 {"ITNAME", "主檔品名", 16, shown},
                 {"WKDESC1", "進貨品名規格", 20},
                 {"SHIPQTY", "入貨數量", 9, mask::number},
                 {"SHIPUNIT", "單位", 5},
                 {"SHIPPRICE", "進貨價", 9, mask::number},
                 {"amt", "金額", 11},
                 {"WKNO", "貨源說明(產品序號)", 16},
                 {"ITTHISQTY", "目前庫存", 8, mask::number, shown},
                 {"ORDERNO", "採購單號", 12, shown},
                 {"SHIPFN", "採購結案", 8},
                 {"SDRMK", "明細備註", 16},
                 {"TOCUSTNO", "專案編號", 9},
                 {"WHCUNAME", "專案名稱", 10, shown},
                 {"CTNERQTY", "包裝數", 7, mask::number},
                 {"UNITCTN", "每包數量", 8, mask::number},
                 {"CTNERNAME", "容器名稱", 9},
                 {"V17", "台斤.兩", 7},
                 {"SHIPKG", "重量KG", 7, mask::number},
                 {"WT", "單重", 7},
                 {"WKDESC2", "表面處理", 10},
                 {"SDSERNO", "項次", 4, mask::number},
                 {"SERNO", "訂單序號", 8, shown},
                 {"OMPLANDVDT", "原定交期", 10, shown}});
    // The field stores letters, Y for a ticked box and N for an empty one. This follows design
    // because it looks up a column that design has just set up.
    grid.column("SHIPFN").checkValues = QStringList{"Y", "N"};
}

void PurchaseReceiptDesign::designDocumentPages(GoodsDesign& goods) {
    goods.PnTotalButtons.setContent(Row{LaLate, LaVeryLate});
    // By these notes a scan counts as 1, and a number from 1 to 99 followed by Enter corrects it:
    // 12 and Enter makes the quantity 12. The texts have to match what the code behind EDBar
    // accepts.
    goods.PgCtlMain.addPage({}, "商品條碼入貨")
        .setContent(Column{Row{"商品條碼", Grow{EDBar}, "預設進貨單價", EdShipprice, CBAddPmItno},
                           note(form, "1.將滑鼠點在商品條碼輸入的位置"), note(form, "2.進貨數預設為1"),
                           note(form, "3.欲修改進貨數(1-99)可直接KEY入按[enter]"), Stretch{}});
    goods.PgCtlMain.addPage({}, "拋轉出貨單")
        .setContent(Column{Row{btnSendToShip, EdNewCustno, Stretch{}}, Stretch{}});
    goods.addHelpPage();
}

// Adds tabs to goods.PGCBarCode, the page set for help with entry, and not to the main pages:
// parts taken into stock, items bought before, and the transfer from a head office shipment.
void PurchaseReceiptDesign::designEntryAids(GoodsDesign& goods) {
    Pages& pages = goods.PGCBarCode;
    pages.addPage({}, "零件入庫單").setContent(Column{CBAutoItio, goods.componentGrid()});
    pages.addPage({}, "歷史進貨品號")
        .setContent(
            Row{Column{BtnGetCuHisItem, Stretch{}}, Grow{DBGCuHisItem.design(historyColumns("LASTINDT"))}});
    // setContent hands back the page, and its address is kept so that the tab can be reached
    // later. TabHQ is not usable before this line has run. As the note tells users, the transfer
    // adds item master records for items it does not know.
    TabHQ = &pages.addPage("TabHQ", "總公司出貨單轉進貨")
                 .setContent(Column{Row{"總公司出貨單號", EdHQShipno, Stretch{}},
                                    note(form, "總公司出貨單轉入時 如果有新的品項 會自動新增產品主檔紀錄 "),
                                    Stretch{}});
}

// The counterpart of PurchaseReceiptDesign. It works on the same shared goods and receipt designs
// but gives the line grid and the detail query different SQL, so one form is to be given one of
// the two, not both.
OutsourcingReceiptDesign::OutsourcingReceiptDesign(EditFormDesign& form, GoodsDesign& goods,
                                                   ReceiptDesign& receipt)
    : form(form) {
    designLines(goods.DBGrid1);
    designMaterialPages(goods);
    receipt.records.moreBoxes.setContent(Row{"專案編號", receipt.Ed1ToCuNo});
}

void OutsourcingReceiptDesign::designLines(Grid& grid) {
    form.qDtl.setSql("stock/receiving/outsourcing_lines.sql");
    // Neither tidied nor copied, so it stays null until the line has been saved.
    form.qDtl.declare("TTLINQTY").readOnly = true;
    // A line can be priced by quantity, with SHIPQTY and SHIPPRICE, or by weight, with SHIPKG and
    // KGPRICE. ORDQTY and TTLINQTY stand side by side to help with closing the order: 100 ordered
    // and 60 received in total shows that work is still outstanding before SHIPFN is ticked.
    grid.hinted("委外進貨明細")
        .design({{"ITEMNO", "品號", 14},
                 {"WKDESC1", "進貨品名規格", 20},
                 {"SHIPQTY", "入貨數量", 9, mask::number},
                 {"SHIPUNIT", "單位", 5},
                 {"SHIPPRICE", "數量單價", 9, mask::number},
                 {"SHIPKG", "入貨KG", 8, mask::number},
                 {"KGPRICE", "KG單價", 8, mask::number},
                 {"amt", "金額", 11},
                 {"SHIPFN", "委外結案", 8},
                 {"ORDERNO", "委外單號", 12, shown},
                 {"ORDQTY", "委外數", 8, mask::number, shown},
                 {"TTLINQTY", "委外累計入貨數", 13, mask::number, shown},
                 {"ITMTRA", "加工別", 8, shown},
                 {"SDRMK", "明細備註", 16},
                 {"WT", "單重", 7},
                 {"CTNERQTY", "包裝數", 7, mask::number},
                 {"UNITCTN", "每包數量", 8, mask::number},
                 {"CTNERNAME", "容器名稱", 9},
                 {"WKDESC2", "表面處理", 10},
                 {"ITNAME", "主檔品名", 16, shown},
                 {"ITTHISQTY", "目前庫存", 8, mask::number, shown}});
    // Y and N as on the purchase grid, but here the letter closes the outsourcing order.
    grid.column("SHIPFN").checkValues = QStringList{"Y", "N"};
}

// Adds two tabs that look at material from opposite sides: what the supplier gives back once the
// order is closed, and what was issued to him in the first place.
void OutsourcingReceiptDesign::designMaterialPages(GoodsDesign& goods) {
    // QLoTdtl belongs to goods and gets its SQL from this kind of receipt. It is set before the
    // grid below is created on the query.
    goods.QLoTdtl.setSql("stock/receiving/material_returns.sql");
    Grid& returns = form.addEditableGrid("DBGReturns", goods.QLoTdtl)
                        .design({{"ITEMNO", "退料品號", 12},
                                 {"ITNAME", "品名", 14, shown},
                                 {"IOQTY", "退料數", 8, mask::number},
                                 {"ITUNIT", "單位", 5, shown},
                                 {"OUTQTY", "領出數", 8, mask::number, shown},
                                 {"IORMK", "說明", 22},
                                 {"IODT", "退料日", 10}});
    // The calculation relies on the total received, and TTLINQTY stays null until a line is saved.
    // Run before saving, it would miss the quantities just entered, which is why the note tells
    // users to save first.
    goods.PGCBarCode.addPage({}, "委外結案後，廠商退料(退庫)紀錄")
        .setContent(Column{
            Row{BtnCalcBomBack, Grow{note(form, "當委外紀錄結案時， 根據委外數及對應之完成品累計入貨數\n"
                                                "** 計算前請先存檔，以取得正確的累計入貨數 **")}},
            returns});
    // For reference while entering returns. The caption marks it read-only, and it is made with
    // add, not with addEditableGrid as the grid of returns is.
    goods.PGCBarCode.addPage({}, "入貨對應之委外投料紀錄(唯讀)")
        .setContent(form.add<Grid>("DBGIssuOut", QIssuOut)
                        .design({{"IODT", "投料日", 10},
                                 {"ITEMNO", "領出品號", 13},
                                 {"ITNAME", "品名", 16},
                                 {"IOQTY", "數量", 8, mask::number},
                                 {"ITUNIT", "單位", 5},
                                 {"ITSIZE", "規格", 12},
                                 {"ITMTRA", "材質", 8},
                                 {"IORMK", "說明", 16}}));
}

} // namespace zumis
