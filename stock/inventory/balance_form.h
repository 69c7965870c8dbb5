// 庫存進耗存查詢: opening stock, movements and closing stock of a period, worked out backwards from the
// current stock; the journal of those movements; and the repair of a current stock that has gone wrong.
#pragma once

#include "forms/stock/inventory/balance_design.h"
#include "foundation/forms/query_form.h"

namespace zumis {

class TFInItemBln : public TFQ0, public BalanceDesign {
public:
    TFInItemBln();

    void FormCreate() override;
    void btnQyClick() override;
    void BitBtn1Click() override;

private:
    struct Search {
        QDate from, to;
        QString itemNo, category;
    };

    void showSummary(const Search& search);
    /// Fills MtBln inside the caller's TRBln.
    void loadBalances(const Search& search);
    void MtBlnCalcFields();
    void CBInvClick();
    void BtnReSetThisqtyClick();

    /// What MtBln shows, whatever has been typed since.
    Search shown_;
};

} // namespace zumis
