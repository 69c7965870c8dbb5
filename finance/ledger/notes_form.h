// Notes and accounts, payable and receivable: their list, the printing of cheques, and their settlement.
#pragma once

#include "forms/finance/ledger/notes_design.h"
#include "foundation/forms/query_form.h"

namespace zumis {

class Voucher;

class TFAcCheckQy : public TFQ0, public NotesDesign {
public:
    TFAcCheckQy();

    void FormCreate() override;
    void btnQyClick() override;
    void BitBtn1Click() override;

private:
    Query& list() const { return TabPayable.isActive() ? qApCheck : qArCheck; }
    /// Copies of the list's rows, in its order.
    Records chosenRows(const RadioGroup& choice) const;
    void showSettlements();
    void BitBtn2Click();
    void settle(Voucher& voucher, const Record& item) const;
};

} // namespace zumis
