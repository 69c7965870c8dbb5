// 選取出貨單請款作業: a customer's shipments gathered into a billing, its receipts and its voucher.
#pragma once

#include "finance/billing/bundle_form.h"

namespace zumis {

class TFArShipApp : public BundleForm, public BillingDesign {
public:
    TFArShipApp();
    void FormCreate() override;
    void btnQyClick() override;
    void BtnRfhClick() override;

private:
    void addBundle() override { NewBilling(); }
    void BtnSumSalesClick() override;
    void sumAfterLinking() override;
    void addWaitingConditions() override;
    void qMainCalcFields() override;
    void DsMainStateChange() override;
    void QMainBeforeOpen() override;

    void NewBilling();
    void BtnSetTaxAmtClick();
    void searchCommission();
    void btnSendtoLegClick();
};

} // namespace zumis
