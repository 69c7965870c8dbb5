// What purchase and outsourcing orders do beyond an enquiry: they are made up from sales orders and from the
// stock status, and goods are received against them.
#pragma once

#include "foundation/hand_overs.h"
#include "sales/orders/supplier_order_form.h"

namespace zumis {

class PlacedOrderForm : public SupplierOrderForm, public OrderSourcesDesign, public SupplierOrderTarget {
public:
    void FormCreate() override;
    void btnQyClick() override;
    void AddFromOrder(const Record& header, const Records& lines, const QString& priceField,
                      const QString& supplierNo) override;

protected:
    /// `missingSupplier` refuses ticked rows for a new order that has no supplier.
    PlacedOrderForm(const QString& name, const QString& caption, const Kind& kind, const Variant& variant,
                    const QString& receiptForm, const Words& words, QString missingSupplier);

    void QDtlBeforeDelete() override;

    /// What a line takes from its source beyond item, descriptions, quantity and unit: in a hand-over, and
    /// from a ticked sales-order line.
    virtual void completeHandedOverLine(const Record& /*source*/) {}
    virtual void completeTickedLine(const Record& /*source*/) {}

    /// Saves an order that is being edited and starts one; an unknown supplier starts none.
    void startOrder(const QString& supplierNo);

private:
    void qMainORDERDTValidate();
    void takeHeader(const Record& header);
    void addLine(const Record& source, const Handler& complete);
    void prepareOrderFor(const Records& ticked, const NewOrderBar& bar, const QString& nothingTicked);
    void BtnOrdToShipClick();
    void BtnMtItinvToPchClick();
    void RGQtyClick();

    OrderLinePage salesLinePage_;
    QString missingSupplier_;
};

} // namespace zumis
