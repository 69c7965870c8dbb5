/*
 * Runs the invoice query for two dates and the kind chosen in RG0Type; FormCreate presets the
 * first of this month to today, and a change of kind queries again at once.
 */
#include "finance/invoices/vat_list_form.h"

#include "finance/payments/payment_rules.h"
#include "foundation/routines.h"

namespace zumis {

TFSaInvoQy::TFSaInvoQy() : TFQ0("FSaInvoQy", "進銷項發票查詢"), VatListDesign(*this, session().TRAutoCommit) {
    qSaInvo.declare("SHIPTYPE").onGetText = debtKindText;
    RG0Type.onChange = [this] { btnQyClick(); };
}

void TFSaInvoQy::FormCreate() {
    TFQ0::FormCreate();
    dt01.setDate(gfFirstDayOf("M", today()));
    dt02.setDate(today());
}

void TFSaInvoQy::btnQyClick() {
    gpOpenQuery(qSaInvo, {dt01.date(), dt02.date(), gfRadioText(RG0Type, 2)});
}

} // namespace zumis
