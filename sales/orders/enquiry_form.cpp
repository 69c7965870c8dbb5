/*
 * Sets up the enquiry form on top of SupplierOrderForm: it prices each item as it is entered and
 * hands the finished lines to the purchase form.
 */
#include "sales/orders/enquiry_form.h"

#include "foundation/data/look_ups.h"
#include "foundation/hand_overs.h"
#include "foundation/main_window.h"
#include "sales/documents/line_entry.h"

namespace zumis {

TFSaEnQryEdit::TFSaEnQryEdit()
    : SupplierOrderForm("FSaEnQryEdit", "產品詢價作業", {"QY", "GN_INQRY", "請輸入採購單之品號"}, enquiry(),
                        "FPkItPchIn") {
    addHeaderPages();
    PnHandOvers.setContent(BtnSendToPchOrd);
    lineSearch.page.setContent(lineSearch.grid);
    linePage.offerCloseToggle("PMFNOrd", "切換詢價單結案(Y<->N)");
    addHandOverButton(BtnSendToPchOrd, [this] { BtnSendToPchOrdClick(); });
}

void TFSaEnQryEdit::itemEntered(DataSet& item) {
    takeItemFields(qDtl, item, {"LASTINCOST", "LASTINDT", "LASTSUPPNO"});
    // The price depends on the header, so the partner must be chosen first: type 9 takes the last
    // price for that partner and item, any other type a price worked out from the item and
    // MTRARATIO.
    const QString basis = qMain["CUSTTYPE"].text();
    qDtl["ORDPRICE"] = basis == "9" ? FSADM().GetLastPrice(qMain["CUSTNO"].text(), item["ITEMNO"].text())
                                    : FHalvaneDm().GetCustPrice(basis, qMain["MTRARATIO"].num(), &item);
}

void TFSaEnQryEdit::BtnSendToPchOrdClick() {
    // Passes all lines of the enquiry, not just the current one, and names ORDPRICE as the field
    // that holds their price.
    mainWindow()
        .open<SupplierOrderTarget>("FSaItemPchEdit")
        .AddFromOrder(qMain.record(), qDtl.records(), "ORDPRICE", qMain["CUSTNO"].text());
}

} // namespace zumis
