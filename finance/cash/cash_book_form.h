// 現金流水帳: all cash received and paid, with its balance; due cheques turned into cash; the period's
// voucher.
#pragma once

#include "finance/cash/payment_list_form.h"

namespace zumis {

class Voucher;

class TFAcCashBln : public PaymentListForm, public CashBookDesign {
public:
    TFAcCashBln();
    void FormCreate() override;
    void FormActivate() override;
    void btnQyClick() override;
    void BtnRfhClick() override;

private:
    void QMainBeforeOpen() override;
    void QMainNewRecord() override;

    void showBalance();
    void qMainACCNOValidate();
    void searchCheques();
    void BtnChkPayClick();
    void addRowForCheque();
    void BtnCashToLegClick();
    void writeCashLines(Voucher& voucher);
};

} // namespace zumis
