// 產品採購作業: purchase orders ("PH").
#pragma once

#include "foundation/bom_targets.h"
#include "sales/orders/placed_order_form.h"

namespace zumis {

// An order that other forms can fill in two ways: AddFromOrder brings a complete order with its
// lines, purchaseComponents a bare list of items and quantities. Both begin with startOrder.
class TFSaItemPchEdit : public PlacedOrderForm, public PurchasesComponents {
public:
    TFSaItemPchEdit();
    void BtnSavClick() override;
    void purchaseComponents(const QString& supplierNo, const QString& remark,
                            const std::vector<ComponentNeed>& needs) override;

private:
    void itemEntered(DataSet& item) override;
    void completeHandedOverLine(const Record& source) override;
};

} // namespace zumis
