// The income statement, the balance sheet, and the voucher that closes a period's profit and loss.
#pragma once

#include "forms/finance/ledger/statements_design.h"
#include "foundation/forms/query_form.h"

namespace zumis {

class TFACIncome : public TFQ0, public StatementsDesign {
public:
    TFACIncome();

    void FormCreate() override;
    void FormClose() override;
    void btnQyClick() override;

private:
    void loadAccounts(MemTable& table, const QString& firstKind, const QString& lastKind);
    void drawIncomeStatement();
    void drawBalanceSheet();
    void layOutInTwoColumns();
    void btnSendBSClick();

    /// Of the income statement that was drawn last. The balance sheet counts the income until it is closed.
    QDate from_, to_;
    Currency netIncome_;
};

} // namespace zumis
