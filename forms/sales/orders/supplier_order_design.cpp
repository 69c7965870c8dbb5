/*
 * Lays out the supplier's side of ordering. A Variant carries what differs between the kinds of
 * order, namely control names, wording and line columns, and SupplierOrderDesign turns it into the
 * edit, line and search pages through the shared OrderDesign. The supplier pages below the lines
 * are added by a separate call. OrderSourcesDesign is independent of both: it builds two pages of
 * tickable rows, stock and sales-order lines, each with a bar that says which supplier's order the
 * rows go to.
 */
#include "forms/sales/orders/supplier_order_design.h"

namespace zumis {

using namespace ui;

namespace {

constexpr auto shown = GridColumn::ReadOnly;

// The names are matched by position. The tenth is the grid; the eleventh, which the sales-order
// search fills with RGQytype, is left empty here.
OrderLinePageDesign::Names searchNames(const QString& openOnly) {
    return {"TabSheet2", "EDCu", "EDPo", "EDOrd",   "EDITEM", "edItname",
            "RGDt",      "dt21", "dt22", "DBGrid3", {},       openOnly};
}

// Starts with the seven columns the variants have in common and appends their own. For an enquiry
// that makes 7 + 5 = 12, and the constructor puts SERNO and ITEMNO in front, giving 14.
std::vector<GridColumn> pricedLine(const QString& quantity, const std::vector<GridColumn>& more) {
    std::vector<GridColumn> columns{{"WKDESC1", "品名規格", 26}, {"ORDQTY", quantity, 9, mask::number},
                                    {"ORDUNIT", "單位", 5},      {"ORDPRICE", "單價", 9, mask::number},
                                    {"amt", "金額", 11},         {"ODDVDT", "交期", 10},
                                    {"ODRMK", "明細備註", 18}};
    columns.insert(columns.end(), more.begin(), more.end());
    return columns;
}

// The names are taken in the order button, supplier, check box, date, and braces evaluate from
// left to right, so the controls are also created in that order. The result holds references to
// controls added to the form, not copies.
NewOrderBar newOrderBar(Form& form, const QString& caption, const std::array<QString, 4>& names) {
    return {form.add<Button>(names[0], caption, "send"), form.add<Edit>(names[1]).chars(12),
            form.add<CheckBox>(names[2], "開新單   交期:", true), form.add<DatePicker>(names[3])};
}

} // namespace

// The fourth entry of the look, 詢價, is the word the constructor builds its captions from. Name no
// field twice in the extra columns that pricedLine() already supplies.
SupplierOrderDesign::Variant SupplierOrderDesign::enquiry() {
    return {searchNames({}),
            {"2品號詢價查詢", 2, "廠商", "詢價", {"詢價日期", "詢價交期"}},
            "詢價日期",
            pricedLine("詢價數量", {{"LASTINDT", "最後進貨日", 10, shown},
                                    {"LASTINCOST", "最後進價", 9, mask::number, shown},
                                    {"LASTSUPPNO", "最後廠商", 9, shown},
                                    {"ORDFN", "結案", 4, shown},
                                    {"WKDESC2", "長規格", 20}})};
}

SupplierOrderDesign::Variant SupplierOrderDesign::purchaseOrder() {
    return {searchNames("cbonlyUnFn"),
            {"2品號採購單查詢", 2, "廠商", "採購", {"採購日期", "採購交期"}},
            "採購日期",
            pricedLine("採購數量", {{"INEDQTY", "已入貨數", 9, mask::number, shown},
                                    {"ITTHISQTY", "目前庫存", 9, mask::number, shown},
                                    {"ITCOST", "標準成本", 9, mask::number, shown},
                                    {"ORDFN", "結案", 4, shown},
                                    {"CUITNO", "廠商品號", 12, shown},
                                    {"WKDESC2", "長規格", 20},
                                    {"PICTNO", "圖號", 10},
                                    {"UNIT_ITUNIT", "每單位數", 9, mask::number}})};
}

// The variant is read during construction and this class keeps no reference to it. Its word goes
// into all captions: with 採購 the form shows 採購單號, 採購備註 and 採購明細.
SupplierOrderDesign::SupplierOrderDesign(EditFormDesign& form, OrderDesign& order, DataSet& orderLines,
                                         const Variant& variant)
    : form(form), order(order), lineSearch(form, orderLines, variant.searchNames, variant.searchLook) {
    const QString& word = variant.searchLook.order;
    const Bound main(form, form.qMain);
    EdTotal.setAlignment(Qt::AlignRight);
    order.designEditPage(
        Row{Grow{Fields{{"廠商編號", main.edit("CUSTNO").chars(12), main.text("CUSTNAMES"), variant.dateLabel,
                         main.date("ORDERDT"), word + "單號", main.edit("ORDERNO").chars(16)},
                        {"參考單號", main.edit("CUSTPO"), word + "備註", main.edit("OMRMK")}}},
            Column{btnSendToPchin, PnHandOvers}},
        &EdTotal);

    form.qDtl.setSql("sales/orders/supplier_order_lines.sql");
    form.qDtl.calculated("fnpict", FieldType::Text);
    std::vector<GridColumn> columns{{"SERNO", "項次", 4, shown}, {"ITEMNO", "品號", 15}};
    columns.insert(columns.end(), variant.lineColumns.begin(), variant.lineColumns.end());
    order.DBGDtl.hinted(word + "明細").design(columns);

    // Supplier searches have a start date only: the text 起 ("from") follows dt00, and there is no
    // second date as for sales orders.
    order.designSearchPage("廠商", word, "起");
    lineSearch.extras.setContent(Row{Stretch{}, Btn1goto});
}

// Kept out of the constructor so that the caller decides where these tabs come among those of
// PgCtlMain. It also gives cbbcurr its place; without this call the currency is not laid out by
// this class. Name, telephone and fax use text and not edit, unlike the customer's data on a sales
// order.
void SupplierOrderDesign::addHeaderPages() {
    const Bound main(form, form.qMain);
    order.PgCtlMain.addPage({}, "廠商資料")
        .setContent(Column{Fields{{"廠商名稱", main.text("CUSTNAME"), "TEL", main.text("CUSTTEL1"), "FAX",
                                   main.text("CUSTFAX1")},
                                  {"聯絡人", main.edit("OMCUCONTACT"), "幣別", order.cbbcurr, "匯率",
                                   main.edit("EX_RATIO").chars(10)},
                                  {"交易條件", main.edit("PAYMENT")},
                                  {"指送", main.edit("DVRMK")}},
                           Stretch{}});
    order.PgCtlMain.addPage({}, "特別條款").setContent(main.memo("RPMEMO"));
}

// With 採購 as the order word the two pages are called 8庫存狀況查詢+轉採購 and 9訂單轉採購紀錄. The digit in each
// caption is repeated as the number passed beside it, so change both together. The initialisers
// follow the declaration order in the class, which is the order they run in.
OrderSourcesDesign::OrderSourcesDesign(EditFormDesign& form, DataSet& stock, DataSet& orderLines,
                                       const Words& words)
    : form(form), TabSheet3(form.PgCtl.addPage("TabSheet3", "8庫存狀況查詢+轉" + words.order, 8)),
      DBGItInv(form.addEditableGrid("DBGItInv", stock).tickable()),
      stockBar(newOrderBar(form, words.takeStock, {"BtnMtItinvToPch", "Ed8NewSupp", "CB8newno", "Dt8DvDt"})),
      salesLines(form, orderLines,
                 {"TabSheet1", "ED9Cu", "ED9Po", "ED9Ord", "Ed9Itemno", "ED9Itname", "RG9Dt", "dt91", "dt92",
                  "DBGSel", "RG9Qytype"},
                 {.caption = "9訂單轉" + words.order + "紀錄", .tag = 9, .dateBasis = words.orderDateBasis}),
      salesLinesBar(
          newOrderBar(form, words.takeOrderLines, {"BtnOrdToShip", "EdNewSuppno", "CBNewPch", "Dt9Dvdt"})) {
    designStockPage(words.plannedQuantity);
    // Unlike the sales-order search, this page gets its layout here: the grid with tick boxes, and
    // the bar that acts on the ticked lines.
    salesLines.page.setContent(Column{salesLines.grid.tickable(), Row{salesLinesBar.layout(), Stretch{}}});
}

void OrderSourcesDesign::designStockPage(const QString& plannedQuantity) {
    PnStock.setContent(
        Column{Row{"品號", Ed8Itno, "品名", Ed8itname, "產品類別", CB8Ittype, "儲位", Ed8ItPlace, Stretch{}},
               Row{RGQty, Stretch{}}});
    // The grid is editable just so that PlanPchQty, the one column not marked shown, can be typed
    // in. The rows are existing stock items, so adding new ones is switched off.
    DBGItInv.addsRows = false;
    DBGItInv.hinted("庫存狀況")
        .design({{"ITEMNO", {}, 14, shown},
                 {"ITNAME", {}, 18, shown},
                 {"PlanPchQty", plannedQuantity, 16},
                 {"ITTHISQTY", {}, 9, shown},
                 {"PCHONWAYQTY", {}, 10, shown},
                 {"ISSUONWAYQTY", {}, 10, shown},
                 {"ORDUNSHIPQTY", {}, 10, shown},
                 {"IO0QTY", {}, 8, shown},
                 {"freeqty", {}, 9, shown},
                 {"ITLASTQTY", {}, 9, shown},
                 {"ITEMNO2", {}, 9, shown},
                 {"ITSIZE", {}, 14, shown},
                 {"ITPLACE", {}, 8, shown}});
    // The second note explains the available stock: 100 on hand + 50 on order - 120 not yet
    // shipped = 30. It is plain text; freeqty comes from the data set, so a change to that
    // calculation needs a change here too.
    TabSheet3.setContent(
        Column{PnStock,
               Row{Grow{form.add<Label>({}, "拋轉單前, 可在下方輸入該品號之應採購數").note()},
                   Grow{form.add<Label>({}, "目前庫存 + 採購在途數 - 接單未出數 = 可用庫存數").note()}},
               Grow{DBGItInv}, Row{stockBar.layout(), Stretch{}}});
}

} // namespace zumis
