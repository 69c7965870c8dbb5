// The general ledger by account and the detail ledger by detail code, with their lines and open items.
#pragma once

#include "finance/ledger/accounts.h"
#include "forms/finance/ledger/ledgers_design.h"
#include "foundation/forms/query_form.h"

namespace zumis {

class TFAcAccountQy : public TFQ0, public LedgersDesign {
public:
    TFAcAccountQy();

    void FormCreate() override;
    void btnQyClick() override;
    void BitBtn1Click() override;

private:
    void wireChoosing();
    void wireLists();
    void DBGrid4DblClick();
    void VTVAccnoDblClick();

    /// Of the row that the chosen accounts, or the chosen detail codes, show.
    LineScope accountScope() const;
    LineScope detailScope() const;
    void openAccountItems();
    void openDetailItems();
    /// Lists what `open` puts into `items` for each of the chosen rows.
    void gatherOpenItems(DataSet& chosen, Query& items, const Handler& open);
};

} // namespace zumis
