// 借出單作業: goods lent to a customer, and their return in up to four parts.
//
// A lend-out is a goods document with IO 0 and no stock markers, so it moves no stock.
#pragma once

#include "forms/stock/inventory/lend_out_design.h"
#include "foundation/forms/edit_form.h"

namespace zumis {

class TFInItOut : public TFA0, public LendOutDesign {
public:
    TFInItOut();

    void FormCreate() override;
    void BtnSavClick() override;
    void btnQyClick() override;

private:
    void QMainBeforeOpen() override;
    void QMainAfterScroll() override;
    void QMainNewRecord() override;
    void qMainBeforePost() override;
    void QDtlNewRecord() override;
    void qDtlBeforePost() override;

    void qMainCUSTNOValidate();
    void qMainTRANSERValidate();
    void qDtlITEMNOValidate();
    void qDtlV10Validate();
    bool allReturned();
    void BtnCopyAddClick();
    void CB1OnlyUnBlnClick();
    void BitBtn2Click();
};

} // namespace zumis
