// 多公司發票開立作業: invoices issued in the names of several companies, whose books TAXNAME keeps apart.
#pragma once

#include "finance/invoices/invoice_form.h"

namespace zumis {

class TFTxInvoEdit : public InvoiceForm, public CompanyInvoiceDesign {
public:
    TFTxInvoEdit();
    void FormCreate() override;
    void BtnRfhClick() override;

private:
    int firstBlankRow() override;
    Currency lineAmount() override;
    void totalInvoice() override;
    void qDtlAfterPost() override;
    void QMainBeforeOpen() override;
    void QDtlNewRecord() override;

    void qMainAfterOpen();
    void findLastUsed();
    void setAmounts();
};

} // namespace zumis
