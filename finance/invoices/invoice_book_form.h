// 發票編輯作業: the company's book of uniform invoices, filled by hand or from shipments.
#pragma once

#include "finance/invoices/invoice_form.h"
#include "foundation/hand_overs.h"

namespace zumis {

class TFAcInvoEdit : public InvoiceForm, public InvoiceBookDesign, public InvoiceTarget {
public:
    TFAcInvoEdit();
    void FormCreate() override;
    void BtnSavClick() override;
    void BtnRfhClick() override;

    Invoice fillFromShipment(const Record& header, const Records& lines, Currency priceFactor) override;

private:
    int firstBlankRow() override;
    Currency lineAmount() override { return pricedAmount(); }
    void totalInvoice() override;
    void qMainINVOSTATEValidate() override;

    void fillLaserLines();
    void BtnToMnRpClick();
};

} // namespace zumis
