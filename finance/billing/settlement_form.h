// 選取進貨單付款作業: a supplier's receipts gathered into a settlement, its payments and its voucher.
#pragma once

#include "finance/billing/bundle_form.h"

namespace zumis {

class TFApPchInAmtSum : public BundleForm, public SettlementDesign {
public:
    TFApPchInAmtSum();

private:
    void addBundle() override { NewSettlement(); }
    void qMainCalcFields() override;
    void qPayDtlNewRecord() override;
    void DsMainStateChange() override;
    void QMainBeforeOpen() override;

    void NewSettlement();
    void DBEdit9DblClick();
    void btnLegClick();
};

} // namespace zumis
