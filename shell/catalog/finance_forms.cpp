#include "finance/assets/asset_form.h"
#include "finance/assets/asset_register_form.h"
#include "finance/ledger/chart_form.h"
#include "finance/ledger/ledgers_form.h"
#include "finance/ledger/notes_form.h"
#include "finance/ledger/statements_form.h"
#include "finance/ledger/trial_balance_form.h"
#include "finance/ledger/voucher_form.h"
#include "shell/catalog/form_catalog.h"

namespace zumis {

Catalog financeForms() {
    Catalog forms;
    forms.push_back(listed<TFACAccMEdit>("FACAccMEdit"));
    forms.push_back(listed<TFACTvLegEdit>("FACTvLegEdit"));
    forms.push_back(listed<TFAcAccountQy>("FAcAccountQy"));
    forms.push_back(listed<TFAcCheckQy>("FAcCheckQy"));
    forms.push_back(listed<TFACTrialBln>("FACTrialBln"));
    forms.push_back(listed<TFACIncome>("FACIncome"));
    forms.push_back(listed<TFAcPropEdit>("FAcPropEdit"));
    forms.push_back(listed<TFAcDepValueList>("FAcDepValueList"));
    return forms;
}

} // namespace zumis
