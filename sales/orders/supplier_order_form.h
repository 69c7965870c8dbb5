// What the orders that go to a supplier do alike: enquiries, purchase orders and outsourcing orders.
#pragma once

#include "forms/sales/orders/supplier_order_design.h"
#include "sales/documents/order_line_page.h"
#include "sales/orders/order_form.h"

namespace zumis {

class SupplierOrderForm : public OrderForm, public SupplierOrderDesign {
public:
    void FormCreate() override;

protected:
    /// `receiptForm` is the form to which 轉進貨單 hands the order.
    SupplierOrderForm(const QString& name, const QString& caption, const Kind& kind, const Variant& variant,
                      const QString& receiptForm);

    void QMainNewRecord() override;
    void qMainBeforeEdit() override;
    void QDtlNewRecord() override;
    void qDtlBeforePost() override;
    void partnerEntered(DataSet& partner) override;

    /// The current line's amount before it is rounded.
    virtual Currency lineAmount();

    OrderLinePage linePage;

private:
    void qdtlCalcFields() override;
    void qDtlORDUNITValidate();
    void qDtlAfterPost();
    void showLineTotal();

    /// That of the line posted last in this edit, which the next new line takes.
    QDate deliveryDate_ = noDate;
};

} // namespace zumis
