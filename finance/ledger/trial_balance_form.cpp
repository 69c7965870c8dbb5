/*
 * Shows the trial balance of a period and, on two other tabs, the lists to check for a month. The
 * active tab decides which one a query fills; all three live in the shared data module and are
 * closed with the form. The trial balance starts from the account list, has the balances
 * calculated into it, and then gets its totals in the grid's footer.
 */
#include "finance/ledger/trial_balance_form.h"

#include "finance/ledger/accounts.h"
#include "finance/ledger/periods.h"
#include "foundation/routines.h"

namespace zumis {

TFACTrialBln::TFACTrialBln() : TFQ0("FACTrialBln", " 試算表作業"), TrialBalanceDesign(*this, FAcDm()) {
    BtnSaveAndCommit.onClick = [this] {
        requireRight(ChangeRight);
        gpCommit(FAcDm().QchkLeg);
    };
    // The balance texts leave out a balance of 0; here it reads 0, as the amounts beside it do.
    for (const char* text : {"STR_SUMAMT", "STR_THIS"})
        FAcDm().qTriBln[text].onGetText = [](const Field& field) { return gfIfEmpty(field.text(), "0"); };
    searchFrom(PnAccounts);
    searchFrom(PnUneven);
}

void TFACTrialBln::FormCreate() {
    TFQ0::FormCreate();
    showLastMonth(Dt01, DT02);
    dt11.setDate(startOfLastMonth());
    DT21.setDate(startOfLastMonth());
    FAcDm().LoadAcConst();
}

void TFACTrialBln::FormClose() {
    TFQ0::FormClose();
    FAcDm().qTriBln.close();
    FAcDm().QchkLeg.close();
    FAcDm().qLegUnEven.close();
}

void TFACTrialBln::btnQyClick() {
    if (TabSheet2.isActive())
        gpOpenQuery(FAcDm().QchkLeg, {dt11.date()});
    else if (TabSheet3.isActive())
        gpOpenQuery(FAcDm().qLegUnEven, {DT21.date()});
    else
        drawTrialBalance();
}

void TFACTrialBln::drawTrialBalance() {
    TFAcDm& accounts = FAcDm();
    MemTable& table = accounts.qTriBln;
    ShowProgress(2);
    const DataSet::Frozen frozen(table);
    // Runs on every way out, also when a step below is refused. Being declared after frozen, it is
    // carried out before the table is released.
    const auto showTotals = qScopeGuard([&] {
        for (GridColumn& column : MGRID.columns())
            if (std::ranges::count(amountFields, column.field) > 0)
                quietly([&] { column.footer = formatNumber(mask::amount, table.sum(column.field)); });
    });
    accounts.OpenAccList(true);
    // The accounts must be in the table before CalcTriBln_M() is given it to work on.
    table.empty();
    table.load(accounts.qAccm);
    accounts.CalcTriBln_M(table, gfRadioText(RGFT, 2), Dt01.date(), DT02.date());
    gpSetDateRangeText(Dt01.date(), DT02.date());
}

} // namespace zumis
