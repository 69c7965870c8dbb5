/*
 * Arranges the form for sales orders and quotations on top of a given OrderDesign. That object
 * supplies the line grid, the lower page control and the search page; this class adds the
 * customer's fields, the line columns, the hand-over and import pages, and a search over order
 * lines with its details. The OrderDesign must therefore be built first. It is used only during
 * construction and not kept, so later access to its controls goes through the caller.
 */
#include "forms/sales/orders/sales_order_design.h"

namespace zumis {

using namespace ui;

SalesOrderDesign::SalesOrderDesign(EditFormDesign& form, OrderDesign& order, DataSet& orderLines,
                                   DataSet& shipments, DataSet& sums)
    : form(form), lineSearch(form, orderLines,
                             {"TabSheet2", "EDCu", "EDPo", "EDOrd", "EDITEM", "edItname", "RGDt", "dt21",
                              "dt22", "DBGItOrd", "RGQytype", "cbonlyfn"},
                             {"2品號訂單查詢", 2}),
      lineDetails(form, lineSearch, shipments, sums, "訂單統計", "接單數量金額累計") {
    const Bound main(form, form.qMain);
    // Captions and values pair up by position: choosing QU報價 stands for QU in ORDTYPE. Add to both
    // lists together.
    auto& DBRGOrdType =
        main.radios("ORDTYPE", "", {"OD訂單", "QU報價"}).setValues({"OD", "QU"}).named("DBRGOrdType");
    // No total is passed, so the sum under the lines is the header's own ORDAMT.
    order.designEditPage(
        Fields{{"客戶編號", main.edit("CUSTNO").chars(12), main.text("CUSTNAMES"), "訂單日期",
                main.date("ORDERDT"), DBRGOrdType, "訂單單號", main.edit("ORDERNO").chars(16)},
               {"來單單號", main.edit("CUSTPO"), "訂單備註", main.edit("OMRMK")}});
    designLines(order.DBGDtl);
    designLowerPages(order);
    // The Row follows dt00, which makes the date filter a range: dt00 ～ Dt01, then the choice
    // between orders and quotations.
    order.designSearchPage("客戶", "訂單", Row{"～", Dt01, RGTYPE});
    lineSearch.extras.setContent(Row{"品名規格", Ed2wkd1, "業務員", CB1CuSales, Stretch{}, Btn1goto});
}

// Completes the detail query that OrderDesign left without SQL. amt is registered there already;
// the two amounts added here have no mask of their own, so their columns carry mask::amount.
// pictfilename is registered but not shown in this grid.
void SalesOrderDesign::designLines(Grid& grid) {
    form.qDtl.setSql("sales/orders/sales_order_lines.sql");
    form.qDtl.calculated("forsalesamt", FieldType::Number);
    form.qDtl.calculated("amt_ntd", FieldType::Number);
    form.qDtl.calculated("pictfilename", FieldType::Text);
    constexpr auto shown = GridColumn::ReadOnly;
    grid.hinted("訂單明細")
        .design({{"SERNO", "項次", 4, shown},
                 {"ITEMNO", "品號", 15},
                 {"WKDESC1", "品名規格", 26},
                 {"ORDQTY", "數量", 9, mask::number},
                 {"ORDUNIT", "單位", 5},
                 {"ORDPRICE", "單價", 9, mask::number},
                 {"amt", "金額", 11},
                 {"ODDVDT", "交期", 10},
                 {"ODRMK", "明細備註", 18},
                 {"CUSTPARTNO", "客戶品號", 12},
                 {"SHIPEDQTY", "已出貨數", 9, mask::number, shown},
                 {"ITTHISQTY", "目前庫存", 9, mask::number, shown},
                 {"ORDFN", "結案", 4, shown},
                 {"LASTPRICE", "前次單價", 20, shown},
                 {"WKDESC2", "長規格", 20},
                 {"PICTNO", "圖號", 10},
                 {"ODP4", "業務單價", 9, mask::number},
                 {"forsalesamt", "業務金額", 10, mask::amount},
                 {"amt_ntd", "台幣金額", 11, mask::amount}});
}

// Tabs are added in the order of the calls, so the history page sits between 拋轉單據 and EXCEL轉入
// because of where addHistoryPage() is called.
void SalesOrderDesign::designLowerPages(OrderDesign& order) {
    const Bound main(form, form.qMain);
    Pages& pages = order.PgCtlMain;
    pages.addPage({}, "客戶資料")
        .setContent(Column{
            Fields{{"客戶名稱", main.edit("SM_T1"), "聯絡人", main.edit("OMCUCONTACT"), "統一編號",
                    main.edit("SMCNO")},
                   {"TEL", main.edit("SM1"), "FAX", main.edit("SM2"), "業務員", main.edit("SALESNAME")},
                   {"公司地址", main.edit("SM_T2")},
                   {"送貨地址", CBDVADD}},
            Stretch{}});
    pages.addPage({}, "交易條件")
        .setContent(Column{Fields{{"幣別", order.cbbcurr, "匯率", main.edit("EX_RATIO").chars(10), "有效期限",
                                   main.edit("QTYALLOW")},
                                  {"貿易條件", main.edit("TERMS"), "目的地", main.edit("DEST"), "預定交期",
                                   main.date("OMPLANDVDT")},
                                  {"付款條件", main.edit("PAYMENT")},
                                  {"交貨說明", main.edit("DVRMK")}},
                           Stretch{}});
    pages.addPage({}, "特別條款").setContent(main.memo("RPMEMO"));
    pages.addPage({}, "拋轉單據")
        .setContent(
            Column{Row{Group{"轉成出貨單", Row{btnSendToShip, CBSameRmk}},
                       Group{"轉成採購單或委外單", Row{RGPChIssu, BtnSendToPchOrd, EdNewSuppno}}, Stretch{}},
                   Stretch{}});
    order.addHistoryPage("開啟", "BtnItToOrd", "LASTSALEDT");
    // The address is taken of what the whole chain returns, which is the page itself. TabOrdImport
    // is null up to this point.
    TabOrdImport =
        &pages.addPage("TabOrdImport", "EXCEL轉入")
             .setContent(Row{Column{Row{BtnOpenExcel, BtnExcelTranOD}, Row{RgSqQty, RGPriceField}, Stretch{}},
                             Grow{form.add<Grid>("DBGADO", AdoDs)}});
}

} // namespace zumis
