// 進銷項發票查詢: the invoices noted on goods documents, for checking the business-tax return.
#pragma once

#include "forms/finance/invoices/invoice_design.h"
#include "foundation/forms/query_form.h"

namespace zumis {

class TFSaInvoQy : public TFQ0, public VatListDesign {
public:
    TFSaInvoQy();
    void FormCreate() override;
    void btnQyClick() override;
};

} // namespace zumis
