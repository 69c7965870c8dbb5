/*
 * Lists the finance forms for formCatalog(), which adds them after the other three lists.
 */
#include "finance/assets/asset_form.h"
#include "finance/assets/asset_register_form.h"
#include "finance/billing/billing_form.h"
#include "finance/billing/settlement_form.h"
#include "finance/cash/cash_book_form.h"
#include "finance/cash/cheque_cashing_form.h"
#include "finance/cash/cheque_register_form.h"
#include "finance/invoices/company_invoice_form.h"
#include "finance/invoices/invoice_book_form.h"
#include "finance/invoices/vat_list_form.h"
#include "finance/ledger/chart_form.h"
#include "finance/ledger/ledgers_form.h"
#include "finance/ledger/notes_form.h"
#include "finance/ledger/statements_form.h"
#include "finance/ledger/trial_balance_form.h"
#include "finance/ledger/voucher_form.h"
#include "finance/payments/collection_form.h"
#include "finance/payments/supplier_payment_form.h"
#include "shell/catalog/form_catalog.h"

namespace zumis {

Catalog financeForms() {
    Catalog forms;
    // Nothing ties the text to the class: a wrong name still compiles, and then opens another form
    // or none. Both must be changed together when a class is renamed.
    forms.push_back(listed<TFACAccMEdit>("FACAccMEdit"));
    forms.push_back(listed<TFACTvLegEdit>("FACTvLegEdit"));
    forms.push_back(listed<TFAcAccountQy>("FAcAccountQy"));
    forms.push_back(listed<TFAcCheckQy>("FAcCheckQy"));
    forms.push_back(listed<TFACTrialBln>("FACTrialBln"));
    forms.push_back(listed<TFACIncome>("FACIncome"));
    forms.push_back(listed<TFAcPropEdit>("FAcPropEdit"));
    forms.push_back(listed<TFAcDepValueList>("FAcDepValueList"));
    forms.push_back(listed<TFARShipPayEdit>("FARShipPayEdit"));
    forms.push_back(listed<TFApPayEdit>("FApPayEdit"));
    forms.push_back(listed<TFArShipApp>("FArShipApp"));
    forms.push_back(listed<TFApPchInAmtSum>("FApPchInAmtSum"));
    forms.push_back(listed<TFAcInvoEdit>("FAcInvoEdit"));
    forms.push_back(listed<TFTxInvoEdit>("FTxInvoEdit"));
    // The "Sa" in this name and in FSaChkQy does not place them in salesForms(). The lists follow
    // the folders of the headers, here finance.
    forms.push_back(listed<TFSaInvoQy>("FSaInvoQy"));
    forms.push_back(listed<TFAcCashBln>("FAcCashBln"));
    forms.push_back(listed<TFAcChkMgt>("FAcChkMgt"));
    forms.push_back(listed<TFSaChkQy>("FSaChkQy"));
    // Order matters only for a name listed twice, as the first match wins. One repeated here would
    // lose to its namesake in an earlier list.
    return forms;
}

} // namespace zumis
