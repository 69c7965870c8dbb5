/*
 * Adapts the supplier order screen to work sent out to subcontractors. outsourcingOrder supplies
 * the control names, captions and line columns that make up the variant, and the constructor then
 * adds to the finished order and supplierOrder designs. It puts a page for the material issued
 * next to the order's own pages and turns the line search page into a set of tabs, with order
 * lines on one and issue records on the other.
 */
#include "forms/stock/outsourcing/outsourcing_order_design.h"

namespace zumis {

using namespace ui;

namespace {

// Shared by the variant and the material grid. The unnamed namespace keeps the name private to
// this source file, so another one can define its own.
constexpr auto shown = GridColumn::ReadOnly;

} // namespace

// Static because the variant describes a SupplierOrderDesign, and the constructor of this class
// asks for one that is already built. It can therefore be called before an OutsourcingOrderDesign
// exists.
SupplierOrderDesign::Variant OutsourcingOrderDesign::outsourcingOrder() {
    // The entries are matched by position. An empty pair of braces holds the place of a name that
    // is not given, and removing it would shift the names after it onto the wrong controls. In the
    // columns, ODP1 is the weight in KG and ODP2 the price per KG, while ORDQTY and ORDPRICE are
    // the quantity and its price.
    return {{"TabSheet2",
             "Ed2Suppno",
             {},
             "Ed2Ordno",
             "ED2Itno",
             {},
             "RGDt",
             "dt21",
             "dt22",
             "DBGrid3",
             {},
             "cbonlyUnFn"},
            {"2品號委外單查詢", 2, "廠商", "委外", {"採購日期", "採購交期"}, 1},
            "委外日",
            {{"WKDESC1", "採購品名規格", 22},
             {"ITMTRA", "加工別", 8},
             {"ORDQTY", "委外數量", 9, mask::number},
             {"ORDUNIT", "單位", 5},
             {"ORDPRICE", "委外價", 8, mask::number},
             {"ODP1", "重量KG", 8, mask::number},
             {"ODP2", "KG單價", 8, mask::number},
             {"amt", "金額", 10},
             {"ODDVDT", "交期", 10},
             {"INEDQTY", "已入貨數", 9, mask::number, shown},
             {"WKDESC2", "電鍍別", 10},
             {"ODRMK", "明細備註", 18},
             {"ITTHISQTY", "目前庫存", 9, mask::number, shown},
             {"ORDFN", "結案", 4, shown},
             {"PICTNO", "圖號", 10}}};
}

// order and supplierOrder are used during construction and not kept. The calls below add pages as
// they run, so their order matters to the order of the tabs: the material page goes in before the
// header and history pages.
OutsourcingOrderDesign::OutsourcingOrderDesign(EditFormDesign& form, OrderDesign& order,
                                               SupplierOrderDesign& supplierOrder)
    : form(form) {
    designMaterialPage(order.PgCtlMain);
    supplierOrder.addHeaderPages();
    order.addHistoryPage("開啟廠商歷史委外品號", "BtnItToPch", "LASTINDT");
    designRecords(supplierOrder.lineSearch);
}

// The grid takes the spare width, and the narrow column beside it holds the choice between the
// whole order and the current item, together with the button that expands the bill of materials.
void OutsourcingOrderDesign::designMaterialPage(Pages& pages) {
    // ITEMNO is the item issued to the supplier here, not the item ordered from him.
    DBGMaterial.hinted("委外投料")
        .design({{"ITEMNO", "領出品號", 15},
                 {"ITNAME", "品名", 20, shown},
                 {"IOQTY", "數量", 9, mask::number},
                 {"ITUNIT", "單位", 5, shown},
                 {"IORMK", "說明", 20},
                 {"IODT", "投料日", 10}});
    pages.addPage({}, "委外品號組合件投料")
        .setContent(Row{Grow{DBGMaterial}, Column{RGExpRec, BtnExpBom, Stretch{}}});
}

// The search's own grid is reused on the first tab, so the criteria and data set it came with
// still serve it. The last step gives the search page the tab set as its content, which is how
// both tabs end up inside that one page.
void OutsourcingOrderDesign::designRecords(OrderLinePageDesign& search) {
    TabOrderLines.setContent(search.grid.design({{"ORDERDT", "委外日", 10},
                                                 {"ORDERNO", "委外單號", 12},
                                                 {"CUSTPO", "參考單號", 12},
                                                 {"CUSTNO", "廠商編號", 9},
                                                 {"CUSTNAMES", "名稱", 12},
                                                 {"ITEMNO", "品號", 14},
                                                 {"ORDQTY", "委外數量", 9, mask::number},
                                                 {"ODDVDT", "交期", 10},
                                                 {"ODP1", "重量KG", 8, mask::number},
                                                 {"ODP2", "KG單價", 8, mask::number},
                                                 {"pchInQty", "已入貨數", 9, mask::number},
                                                 {"UnInQty", "未入貨數", 9, mask::number},
                                                 {"ORDFN", "結案", 4},
                                                 {"ORDPRICE", "委外價", 8, mask::number},
                                                 {"ODRMK", "明細備註", 18},
                                                 {"ITSIZE", "規格", 14}}));
    // Here ITEMNO is the item ordered and IOITEMNO the item issued for it, unlike in the material
    // grid, where ITEMNO is the issued one. ORDQTY and IOQTY differ in the same way: the first
    // counts ordered pieces, the second issued material.
    TabIssues.setContent(form.add<Grid>("DBGIssues", QIssuIoRec)
                             .hinted("委外領料紀錄")
                             .design({{"ORDERNO", "委外單號", 12},
                                      {"ORDERDT", "委外日", 10},
                                      {"ITEMNO", "委外品號", 14},
                                      {"IOITEMNO", "領出品號", 14},
                                      {"ITNAME", "品名", 20},
                                      {"ORDQTY", "委外數量", 9, mask::number},
                                      {"IOQTY", "領出數量", 9, mask::number},
                                      {"CUSTNO", "廠商編號", 9},
                                      {"CUSTNAMES", "名稱", 12},
                                      {"ODDVDT", "交期", 10}}));
    search.page.setContent(PgCtlRecords);
}

} // namespace zumis
