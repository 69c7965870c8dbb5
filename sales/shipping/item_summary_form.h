// 銷貨單出貨品號數量統計: the lines of several shipments, summed per item for a delivery list.
#pragma once

#include "forms/sales/shipping/shipment_design.h"
#include "foundation/forms/query_form.h"

namespace zumis {

class TFPkShipItemSt : public TFQ0, public ItemSummaryDesign {
public:
    TFPkShipItemSt();
    /// The shipment form fills it; it has nothing of its own to search.
    void btnQyClick() override {}
    void BitBtn1Click() override;

    void summarise(const Records& shipments, const Records& lines);
};

} // namespace zumis
