/*
 * Lays out the shipment form and, at the end, a separate form that totals items. ShipmentDesign
 * builds on a GoodsDesign, which supplies the edit page, the line grid, the tab controls and the
 * search page; this code adds the columns, tabs and boxes for shipments. The initialiser list
 * creates the grids and the two larger query pages, and the constructor body then sets the SQL and
 * fills everything in. ItemSummaryDesign stands apart: it uses a query form and shows rows from a
 * memory table.
 */
#include "forms/sales/shipping/shipment_design.h"

namespace zumis {

using namespace ui;

namespace {

// Runs from the constructor's initialiser list, before the constructor body, so it may use the
// form, goods and the shared data sets but nothing the body sets up later.
GoodsRecordsDesign recordsPage(EditFormDesign& form, GoodsDesign& goods,
                               const ShipmentDesign::Shared& shared) {
    // The seven choices cover the first nine columns, since customer and item each take two: a
    // number and a name. The last three columns are the totals. A new choice needs its column here
    // as well.
    const StatisticsDesign statistics(form,
                                      {"出貨年", "出貨月", "客戶", "產品類別", "品號", "業務員", "單價"},
                                      "出貨數量金額累計", shared.goodsSums,
                                      {{"yyship", "出貨年", 6},
                                       {"mmship", "出貨月", 6},
                                       {"CUSTNO", "客戶編號", 9},
                                       {"CUSTNAMES", "客戶名稱", 12},
                                       {"ITEMNO2", "產品類別", 9},
                                       {"ITEMNO", "品號", 14},
                                       {"ITNAME", "品名", 16},
                                       {"CUSALES", "業務員", 8},
                                       {"SHIPPRICE", "單價", 8, mask::number},
                                       {"shipq", "累計出貨數", 10, mask::number},
                                       {"shipamt", "累計金額", 12, mask::amount},
                                       {"grossmargin", "毛利", 11, mask::amount}});
    return {form,
            goods.words,
            "1出貨記錄查詢(銷貨日報表)",
            shared.goodsLines,
            {{"SHIPQ", "出貨數量", 9, mask::number},
             {"SHIPUNIT", "單位", 5},
             {"SHIPPRICE", "單價", 9, mask::number},
             {"SHIPAMT", "金額", 11, mask::amount},
             {"grossMargin", "毛利", 10, mask::amount},
             {"WKNO", "商品序號", 12},
             {"SDRMK", "明細備註", 18},
             {"nextmaintaindt", "下次保養日", 10},
             {"CUSTCONTACT", "聯絡人", 9},
             {"CUSTTEL1", "TEL", 13}},
            statistics};
}

} // namespace

// DBGrid2 and DBGrid3 both show shared.history, so loading it for one page changes what the other
// shows. The names given to openOrders are matched by position, as in the repair form.
ShipmentDesign::ShipmentDesign(EditFormDesign& form, GoodsDesign& goods, const Shared& shared)
    : form(form), DBGrid9(form.add<Grid>("DBGrid9", shared.items)),
      DBGrid2(form.add<Grid>("DBGrid2", shared.history)), records(recordsPage(form, goods, shared)),
      DBGrid3(form.add<Grid>("DBGrid3", shared.history)),
      openOrders(form, shared.orderLines,
                 {"TabSheet1", "ED9Cu", "ED9Po", "ED9Ord", "Ed9Itemno", "ED9Itname", "RG9Dt", "dt91", "dt92",
                  "DBGSel", "RG9Qytype", "CB9onlyuNfn"},
                 {.caption = "9未結案訂單轉出貨", .tag = 9, .dateBasis = 1, .openOnly = true}) {
    form.qMain.setSql("sales/shipping/shipments.sql");
    form.PnOwnButtons.setContent(BtnCopyAdd);
    const Bound main(form, form.qMain);
    // goods puts these rows on its own edit page, and returnBox() gives the shared return box its
    // wording for sales.
    goods.designEditPage(Fields{{"客戶編號", main.edit("CUSTNO").chars(12), main.text("CUSTNAMES"), "出貨日",
                                 main.date("SHIPDT"), goods.returnBox("銷貨退回"), "出貨單號",
                                 main.edit("SHIPNO").chars(15), "帳期", main.edit("ARYM").chars(7)},
                                {"送貨地址", CBDVADD, "備註", main.edit("SMRMK")}});
    designLines(goods.DBGrid1);
    designDocumentPages(goods);
    designEntryAids(goods);
    goods.DBGSm.tickable();
    goods.designSearchPage(Row{"貨運商", Ed0Transer}, BtnSelToItemTtl);
    designQueryPages();
}

// Sets the SQL of the lines, declares the extra fields that the form calculates, and then
// describes the grid. Of the calculated fields, nextmaintaindt is the one this grid shows.
void ShipmentDesign::designLines(Grid& grid) {
    Query& lines = form.qDtl.setSql("sales/shipping/shipment_lines.sql");
    for (const char* name : {"shipItname", "strctn"})
        lines.calculated(name, FieldType::Text);
    for (const char* name : {"mawt", "ttlkg", "forsalesamt", "twkg", "twg"})
        lines.calculated(name, FieldType::Number);
    for (const char* name : {"nextmaintaindt", "cal_lastmainindt"})
        lines.calculated(name, FieldType::Date);
    // Marks the columns that can't be typed in: line number, current stock, order number and
    // reference cost.
    constexpr auto shown = GridColumn::ReadOnly;
    // The names V15 to V20 tell nothing, so the captions are the guide to what this form keeps in
    // them. V16 is the maintenance cycle, for example, and V18 the reference cost. They don't
    // stand in numeric order.
    grid.hinted("出貨明細")
        .design({{"SDSERNO", "出貨項次", 4, mask::number, shown},
                 {"ITEMNO", "品號", 15},
                 {"WKDESC1", "品名規格", 24},
                 {"SHIPQTY", "出貨數量", 9, mask::number},
                 {"SHIPUNIT", "單位", 5},
                 {"SHIPPRICE", "單價", 9, mask::number},
                 {"amt", "金額", 11, mask::amount},
                 {"SDRMK", "出貨明細備註", 16},
                 {"ITTHISQTY", "目前庫存", 8, mask::number, shown},
                 {"ORDERNO", "訂單單號", 12, shown},
                 {"SHIPFN", "訂單結案", 5},
                 {"CUSTPARTNO", "客戶品號 商品序號", 12},
                 {"WKNO", "貨源說明(商品序號)", 12},
                 {"CTNERQTY", "包裝數", 7, mask::number},
                 {"UNITCTN", "每包數量", 7, mask::number},
                 {"V17", "台斤.兩", 7, mask::number},
                 {"SHIPKG", "重量KG", 7, mask::number},
                 {"WT", "單重", 7, mask::number},
                 {"CTNERNAME", "運送容器", 9},
                 {"GWADD", "容器重", 7, mask::number},
                 {"V19", "組合數量", 7, mask::number},
                 {"V20", "單位數", 7, mask::number},
                 {"CARGONO", "顏色", 8},
                 {"V15", "業務單價", 8, mask::number},
                 {"V18", "參考成本", 8, mask::number, shown},
                 {"V16", "保養週期", 6, mask::number},
                 {"nextmaintaindt", "下次保養日", 10}});
    // SHIPFN marks the order as closed and holds Y or N as text. This has to follow design(),
    // which creates the column that is looked up here.
    grid.column("SHIPFN").checkValues = QStringList{"Y", "N"};
}

void ShipmentDesign::designDocumentPages(GoodsDesign& goods) {
    const Bound main(form, form.qMain);
    Pages& pages = goods.PgCtlMain;
    // These two fields get the amount format before the customer tab below shows them as 累計未收 and
    // 本期未收.
    form.qMain.declare("TTLUNPAY", {}, mask::amount);
    form.qMain.declare("THISYMUNPAY", {}, mask::amount);
    goods.PnTotalButtons.setContent(Row{BtnChKar, BtnSendToInvoice});
    // Go by the captions here, not the field names: EXITNAME holds the recipient, SHIPFROM the
    // phone and SHIPMRK a note on a walk-in customer.
    pages.addPage({}, "客戶資料")
        .setContent(Column{Fields{{"收件人", main.edit("EXITNAME"), "TEL", main.edit("SHIPFROM")},
                                  {"累計未收", main.text("TTLUNPAY"), "本期未收", main.text("THISYMUNPAY")},
                                  {"散客說明", main.edit("SHIPMRK"), "請款日", main.text("ARAPPLYDT")}},
                           Row{BtnCustEdit, Stretch{}}, Stretch{}});
    pages.addPage({}, "運送")
        .setContent(Column{
            main.radios("SHIPSTYLE", "運送方式", {"自取", "送店", "郵寄", "宅配", "貨運", "超商", "其他"}, 4),
            Fields{{"貨運商", main.edit("TRANSER").chars(10), main.text("TRANSERNAME"), "配送人",
                    main.edit("SHIPNAME")},
                   {"送貨日", main.date("DT_SHIP"), "手開傳票號碼", main.edit("HBNO")}},
            Stretch{}});
    // ETA holds the customs closing date (結關日) on this page, whatever its name suggests.
    pages.addPage({}, "外銷專用")
        .setContent(Column{
            Fields{
                {"幣別", cbbcurr, "匯率", main.edit("EX_RATIO").chars(9), "結關日", main.date("ETA")},
                {"目的地", main.edit("DEST"), "Ship to", main.edit("SHIPTO"), "L/C No.", main.edit("LCNO")},
                {"付款條件", main.edit("PAYMENT")},
                {"Packing", main.edit("PKRMK")}},
            Stretch{}});
    // The texts state two rules for scanning: the serial box records the serial number without
    // regard to the item, and a customer numbered 999, if set up beforehand, serves as the
    // default.
    pages.addPage({}, "條碼出貨")
        .setContent(Column{Fields{{"商品條碼", EDBar}, {"商品序號", EdSernoBC, "不管品號，只紀錄商品序號"}},
                           form.add<Label>({}, "事先建立編號=999的散客客戶，就可作為預設的出貨客戶").note(),
                           Stretch{}});
    // TabLog is a pointer that is set here, so it can't be used before this step has run. The same
    // goes for TabPic in designEntryAids().
    TabLog = &pages.addPage("TabLog", "單據詳細說明").setContent(main.memo("SMBLOB"));
    goods.addPaymentsPage();
    // Explains the V18 column: with a last purchase price of 80 and a standard cost of 70 it is
    // 80, and with no purchase price it is 70.
    goods.addHelpPage("參考成本: 產品主檔的最後進價；沒有最後進價時為標準成本");
}

void ShipmentDesign::designEntryAids(GoodsDesign& goods) {
    Pages& pages = goods.PGCBarCode;
    pages.addPage({}, "零件領料單")
        .setContent(Column{Row{BtnExpBom, CBAutoItio, CBSumSuBPrice, Stretch{}}, goods.componentGrid()});
    DBGrid9.design({{"ITEMNO", "品號", 14},
                    {"ITNAME", "品名", 20},
                    {"ITSIZE", "規格", 14},
                    {"ITTHISQTY", "庫存", 8, mask::number},
                    {"ITPRICE", "牌價", 8, mask::number}});
    pages.addPage({}, "產品紀錄").setContent(Column{Row{"品號", edqyno, "產品類別", CB01type}, DBGrid9});
    pages.addPage({}, "歷史出貨")
        .setContent(
            Row{Column{BtnGetCuHisItem, Stretch{}}, Grow{DBGrid2.design(historyColumns("LASTSALEDT"))}});
    // The note states the rule for short stock: if the sheet asks for 10 and 6 are in stock, 6 are
    // shipped.
    pages.addPage({}, "Excel轉入")
        .setContent(Column{
            Row{BtnOpenExcel, BtnAdo2Qdtl, Grow{form.add<Label>({}, "庫存不足時 按現有庫存出貨").note()}},
            form.add<Grid>("DBGADO", AdoDs)});
    // Bound to qDtl rather than qMain, so the long specification belongs to the current shipment
    // line.
    pages.addPage({}, "包裝規格").setContent(Bound(form, form.qDtl).memo("WKDESC2"));
    form.qDtl.declare("WKDESC2", "長規格");
    TabPic = &pages.addPage("TabPic", "產品圖片").setContent(ItemPict);
}

void ShipmentDesign::designQueryPages() {
    records.moreBoxes.setContent(Row{"商品序號", Ed1Wkno, "貨運商", Ed1Transer});
    records.moreDates.setContent(Row{cb1nextmaintaindate, dt13, "～", dt14});

    std::vector<GridColumn> history = historyColumns("LASTSALEDT");
    // The history page has its own customer box, so its list starts with the customer's number and
    // name. The history tab on the edit page uses the same columns without these two. The
    // insertion must come before design() receives the list.
    history.insert(history.begin(), {{"CUSTNO", "客戶編號", 10}, {"CUSTNAMES", "名稱", 14}});
    PnHistory.setContent(Row{"客戶編號", Ed2Cu, "出貨日期", Dt21, "～", DT22, Stretch{}});
    TabSheet4.setContent(Column{PnHistory, DBGrid3.design(history)});

    // The grid is made tickable so that several open order lines can be marked before BtnOrdToShip
    // is pressed. EdNewShipNo takes a shipment number of the user's own.
    openOrders.page.setContent(
        Column{openOrders.grid.tickable(), Row{BtnOrdToShip, CBnewBack, "另給單號", EdNewShipNo, Stretch{}}});
}

// Shows item totals from the memory table MtPkItem. The fields are defined first, with their
// captions and number formats, and the grid is attached to the table before its columns are
// listed.
ItemSummaryDesign::ItemSummaryDesign(QueryFormDesign& form) : form(form) {
    using enum FieldType;
    // Text fields carry a maximum length and numbers have 0 in that place. WKDESC2 is held in the
    // table but is not a column of the grid below.
    MtPkItem.define({{"CUSTPARTNO", Text, 40, "客戶品號"},
                     {"ITEMNO", Text, 40, "品號"},
                     {"ITNAME", Text, 100, "品名"},
                     {"WKDESC1", Text, 40, "出貨規格"},
                     {"WKDESC2", Text, 250},
                     {"SHIPQTY", Number, 0, "出貨數", mask::number},
                     {"SHIPUNIT", Text, 10, "單位"},
                     {"SHIPPRICE", Number, 0, "單價", mask::number},
                     {"CTNERQTY", Number, 0, "包裝數", mask::number},
                     {"CTNERNAME", Text, 20, "容器名稱"},
                     {"SDRMK", Text, 250, "備註"}});
    form.TabSheet1.setCaption("數量統計");
    form.btnQy.hide();
    form.Panel3.setContent(Row{"客戶名稱", Grow{CBCuname}, "送貨地址", Grow{CBDvAdd, 2}});
    form.MGRID.setDataSet(&MtPkItem);
    form.MGRID.design({{"CUSTPARTNO", "", 14},
                       {"ITEMNO", "", 16},
                       {"ITNAME", "", 22},
                       {"WKDESC1", "", 22},
                       {"SHIPQTY"},
                       {"SHIPUNIT", "", 5},
                       {"SHIPPRICE"},
                       {"CTNERQTY"},
                       {"CTNERNAME"},
                       {"SDRMK", "", 24}});
    form.TabSheet1.setContent(form.MGRID);
}

} // namespace zumis
