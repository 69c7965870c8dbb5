/*
 * Sets up the purchase kind of a placed order with its header and history pages, prices its lines,
 * and turns a list of needed components into a new order.
 */
#include "sales/orders/purchase_order_form.h"

#include "foundation/data/look_ups.h"
#include "sales/documents/line_entry.h"

namespace zumis {

TFSaItemPchEdit::TFSaItemPchEdit()
    : PlacedOrderForm("FSaItemPchEdit", "產品採購作業", {"PH", "GN_WKISSUNO", "請輸入採購單之品號", "fnpict"},
                      purchaseOrder(), "FPkItPchIn",
                      {"採購", "勾選->採購委外單    廠商:", "勾選->採購單    廠商:"},
                      "請輸入新單的廠商編號") {
    addHeaderPages();
    addHistoryPage("開啟廠商歷史採購品號", "BtnItToPch", "LASTINDT");
    wireHistory(shipType::purchaseReceipt, "目前沒有勾選紀錄 請先勾選要拋轉的紀錄");
    lineSearch.page.setContent(lineSearch.grid);
    linePage.markClosedLines();
}

void TFSaItemPchEdit::itemEntered(DataSet& item) {
    // If no price is found, ORDPRICE keeps the value it had.
    if (const auto price = purchasePrice(qMain, item))
        qDtl["ORDPRICE"] = *price;
}

void TFSaItemPchEdit::completeHandedOverLine(const Record& source) {
    qDtl["ODBLOB"] = source["ODBLOB"];
}

void TFSaItemPchEdit::BtnSavClick() {
    // A supplier searched for earlier would hide a saved order that belongs to another one.
    QQ1.clear();
    PlacedOrderForm::BtnSavClick();
}

void TFSaItemPchEdit::purchaseComponents(const QString& supplierNo, const QString& remark,
                                         const std::vector<ComponentNeed>& needs) {
    startOrder(supplierNo);
    qMain["OMRMK"] = remark;
    // No price is passed on; it comes from the item's look-up.
    for (const ComponentNeed& need : needs)
        qDtl.appendRow({{"ITEMNO", need.itemNo}, {"ITNAME", need.itemName}, {"ORDQTY", need.quantity}});
}

} // namespace zumis
