// 產品詢價作業: price enquiries to suppliers ("QY"). A line's price is the one that the supplier quoted.
#pragma once

#include "sales/orders/supplier_order_form.h"

namespace zumis {

class TFSaEnQryEdit : public SupplierOrderForm {
public:
    TFSaEnQryEdit();

    Button& BtnSendToPchOrd = add<Button>("BtnSendToPchOrd", "轉採購單", "send");

private:
    void itemEntered(DataSet& item) override;
    void BtnSendToPchOrdClick();
};

} // namespace zumis
