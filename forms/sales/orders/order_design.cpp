/*
 * Provides the layout parts that sales orders and supplier orders share. The constructor prepares
 * the master query and the common calculated fields; a concrete design then sets the detail query,
 * calls designEditPage() and designSearchPage() with its own wording, and adds its pages to
 * PgCtlMain. OrderLineDetailsDesign is a separate block for the sales-order search: it puts
 * shipments and statistics beneath the grid of found lines.
 */
#include "forms/sales/orders/order_design.h"

namespace zumis {

using namespace ui;

// Leaves the SQL of form.qDtl unset, because each concrete design supplies its own. The caption
// and mask of amt and ORDAMT are given here with the fields, and the grid columns for them are
// listed without a mask.
OrderDesign::OrderDesign(EditFormDesign& form, DataSet& history) : form(form), history_(history) {
    form.qMain.setSql("sales/orders/orders.sql");
    form.qDtl.tag = 1;
    form.QQ1.tag = -1;
    for (const char* name : {"fulladd", "contct", "dvadd"})
        form.qMain.calculated(name, FieldType::Text);
    form.qDtl.calculated("amt", FieldType::Number, "金額", mask::amount);
    form.qMain.declare("ORDAMT", "合計金額", mask::amount);
    form.PnOwnButtons.setContent(BtnCopyAdd);
}

void OrderDesign::designEditPage(const Item& header, Edit* total) {
    // The conditional evaluates one side only, so a design that passes its own total gets no
    // ORDAMT control at all.
    Edit& sum = total ? *total : Bound(form, form.qMain).text("ORDAMT");
    // Keeps at least nine text lines for the lower pages, however far the splitter is moved: a
    // font 16 pixels high gives 144 pixels.
    PgCtlMain.setMinimumHeight(PgCtlMain.fontMetrics().height() * 9);
    form.Ts1.setContent(Column{
        header, Grow{SplitDown{Grow{Column{DBGDtl, Row{form.pndtl, Stretch{}, "合計金額", sum.chars(14)}}, 5},
                               Grow{PgCtlMain, 3}}}});
}

void OrderDesign::designSearchPage(const QString& partner, const QString& order, const Item& more) {
    // The partner word also selects the variant: exactly 客戶 gives the customer's wording, and any
    // other text is treated as a supplier. The remaining captions are joined from the two words,
    // so 廠商 and 採購 give 廠商編號, 採購單號 and 採購日期.
    const QString reference = partner == "客戶" ? "來單單號" : "參考單號";
    form.PnQry.setContent(
        Column{Row{partner + "編號", form.QQ1, order + "單號", Ed1Ord, reference, Ed1Po, Stretch{}, form.La0},
               Row{order + "日期", dt00, more, Stretch{}}});
    std::vector<GridColumn> columns{{"ORDERNO", order + "單號", 13},  {"ORDERDT", order + "日期", 10},
                                    {"CUSTNO", partner + "編號", 10}, {"CUSTNAMES", "名稱", 14},
                                    {"CUSTPO", reference, 14},        {"CURR", "幣別", 5},
                                    {"ORDAMT", "合計金額", 12},       {"OMRMK", "備註", 30}};
    // ORDAMT knows nothing of the rounded lines and the prices by weight of a supplier's order.
    if (partner != "客戶")
        std::erase_if(columns, [](const GridColumn& column) { return column.field == "ORDAMT"; });
    DBGList.hinted(order + "清單").design(withAuditColumns(columns));
    form.TabNewQy.setContent(DBGList);
}

// Until this has run, the two buttons and DBGCuHis are null, so code that uses them must know that
// its form has the page. Call it once per form: a second call would add another page and redirect
// the pointers. The page lands after those already added to PgCtlMain.
void OrderDesign::addHistoryPage(const QString& openCaption, const QString& takeButtonName,
                                 const QString& lastDate) {
    BtnGetCuHisItem = &form.add<Button>("BtnGetCuHisItem", openCaption, "open");
    BtnTakeHistory = &form.add<Button>(takeButtonName, "轉入勾選", "send");
    DBGCuHis = &form.add<Grid>("DBGCuHis", history_).tickable().design(historyColumns(lastDate));
    PgCtlMain.addPage({}, "歷史紀錄")
        .setContent(Row{Column{*BtnGetCuHisItem, *BtnTakeHistory, Stretch{}}, Grow{*DBGCuHis}});
}

OrderLineDetailsDesign::OrderLineDetailsDesign(EditFormDesign& form, OrderLinePageDesign& search,
                                               DataSet& shipments, DataSet& sums,
                                               const QString& statisticsCaption, const QString& buttonCaption)
    : PageControl3(form.add<Pages>("PageControl3")),
      statistics(form, {"訂單年", "訂單月", "交期年", "交期月", "客戶", "產品類別", "品號", "業務員"},
                 buttonCaption, sums,
                 {{"yyord", "訂單年", 6},
                  {"mmord", "訂單月", 6},
                  {"yydv", "交期年", 6},
                  {"mmdv", "交期月", 6},
                  {"CUSTNO", "客戶編號", 9},
                  {"CUSTNAMES", "名稱", 12},
                  {"CUSALES", "業務員", 8},
                  {"ITEMNO2", "產品類別", 9},
                  {"ITEMNO", "品號", 13},
                  {"ITNAME", "品名", 16},
                  {"ordqty", "累計數量", 10, mask::number},
                  {"ordamt", "累計訂單金額", 12, mask::amount},
                  {"OrdNtAmt", "台幣金額", 12, mask::amount}}) {
    PageControl3.addPage({}, "出貨記錄")
        .setContent(form.add<Grid>("DBGOrdShip", shipments)
                        .design({{"SHIPDT", "出貨日", 10},
                                 {"SHIPNO", "出貨單號", 13},
                                 {"SHIPQ", "出貨數量", 10, mask::number},
                                 {"SHIPUNIT", "單位", 5},
                                 {"SHIPPRICE", "單價", 9, mask::number},
                                 {"SHIPAMT", "金額", 11, mask::amount},
                                 {"SHIPDVADD", "送貨地址", 36},
                                 {"SMRMK", "備註", 24}}));
    PageControl3.addPage({}, statisticsCaption).setContent(statistics.layout());
    // Sets the content of the search page itself, grid included, so a design that uses this class
    // must not lay out search.page again.
    search.page.setContent(SplitDown{Grow{search.grid, 5}, Grow{PageControl3, 4}});
}

} // namespace zumis
