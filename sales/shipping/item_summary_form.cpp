/*
 * Condenses the lines of several shipments into one row per item, filled by the shipment form
 * through summarise. Printing then takes the customer name and address picked in the two boxes and
 * passes them on through the session.
 */
#include "sales/shipping/item_summary_form.h"

#include "foundation/routines.h"

namespace zumis {

TFPkShipItemSt::TFPkShipItemSt()
    : TFQ0("FPkShipItemSt", "銷貨單出貨品號數量統計"),
      ItemSummaryDesign(static_cast<QueryFormDesign&>(*this)) {
    MGRID.onKey = [this](const QKeyEvent& key) { return DtlGridKeyDown(MGRID, key); };
}

void TFPkShipItemSt::summarise(const Records& shipments, const Records& lines) {
    CBCuname.clear();
    CBDvAdd.clear();
    for (const Record& shipment : shipments) {
        CBCuname.addItem(shipment["CUSTNAME"].text());
        CBDvAdd.addItem(shipment["SHIPDVADD"].text());
    }
    MtPkItem.empty();
    for (const Record& line : lines) {
        // The first line of an item supplies its name, price and unit, and later ones add their
        // quantity. Lines of 3 and 5 for one item give a single row of 8.
        if (!MtPkItem.locate("ITEMNO", line["ITEMNO"])) {
            MtPkItem.append();
            gpCopyFields(line, MtPkItem,
                         {"ITEMNO", "ITNAME", "CUSTPARTNO", "WKDESC1", "SHIPPRICE", "SHIPUNIT", "CTNERNAME"},
                         true);
        }
        MtPkItem["SHIPQTY"] = MtPkItem["SHIPQTY"].num() + line["SHIPQTY"].num();
        gpCopyFields(line, MtPkItem, {"SDRMK"}, false);
        MtPkItem.post();
    }
    MtPkItem.first();
}

void TFPkShipItemSt::BitBtn1Click() {
    session().rpttl1 = CBCuname.text();
    session().rpttl2 = CBDvAdd.text();
    TFQ0::BitBtn1Click();
}

} // namespace zumis
