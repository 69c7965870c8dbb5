// The trial balance, and the lists of lines without an account and of vouchers that do not balance.
#pragma once

#include "forms/finance/ledger/trial_balance_design.h"
#include "foundation/forms/query_form.h"

namespace zumis {

class TFACTrialBln : public TFQ0, public TrialBalanceDesign {
public:
    TFACTrialBln();

    void FormCreate() override;
    void FormClose() override;
    void btnQyClick() override;

private:
    void drawTrialBalance();
};

} // namespace zumis
