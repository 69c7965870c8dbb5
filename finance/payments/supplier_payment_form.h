// 進貨單付款作業: what is owed to suppliers on each receipt, and the payments against it.
#pragma once

#include "finance/payments/document_payment_form.h"

namespace zumis {

class TFApPayEdit : public DocumentPaymentForm, public SupplierPaymentDesign {
public:
    TFApPayEdit();
    void FormActivate() override;
    void btnQyClick() override;
    void BtnSavClick() override;

private:
    void addConditions() override;
    QString paymentRemark() override;
    void QMainAfterScroll() override;
};

} // namespace zumis
