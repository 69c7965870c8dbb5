/*
 * Shows balances, voucher lines and open items for accounts picked on one tab and detail codes
 * picked on another. The picks gather in QAcc_M_Bln and in the ledger module's QAcc_D_Bln, and
 * btnQyClick fills in their amounts. The scope methods turn a tab's dates, book and current row
 * into a LineScope, from which lines and open items are opened. Gathering all open items and
 * printing both walk the picked rows and reuse the button handlers, so those handlers must keep
 * reading the current row.
 */
#include "finance/ledger/ledgers_form.h"

#include "finance/ledger/periods.h"
#include "foundation/routines.h"

namespace zumis {
namespace {

constexpr int settlingColor = 9005812;

} // namespace

TFAcAccountQy::TFAcAccountQy() : TFQ0("FAcAccountQy", "分類帳作業"), LedgersDesign(*this, FAcDm()) {
    // The ledger module wires the calculated fields of its own tables; these two aren't among them
    // and are wired here.
    QAcc_M_Bln.onCalcFields = [this] { TFAcDm::calcBalanceFields(QAcc_M_Bln); };
    QUnBln_d.onCalcFields = [this] { TFAcDm::CalcUnBln(QUnBln_d); };
    wireChoosing();
    wireLists();
    searchFrom(PnDetail);
}

void TFAcAccountQy::wireChoosing() {
    Panel1.onClick = [this] {
        QAcc_M_Bln.empty();
        QAcc_M_Bln.load(FAcDm().qAccm);
    };
    Panel2.onClick = [this] { QAcc_M_Bln.empty(); };
    Panel7.onClick = [this] { QAcc_M_Bln.remove(); };
    DBGrid4.onDblClick = [this] { DBGrid4DblClick(); };
    Panel8.onClick = [] { FAcDm().QAcc_D_Bln.empty(); };
    Panel9.onClick = [] { FAcDm().QAcc_D_Bln.remove(); };
    VTVAccno.onDblClick = [this] { VTVAccnoDblClick(); };
}

void TFAcAccountQy::wireLists() {
    Panel10.onClick = [this] { FAcDm().openLedgerLines(accountScope()); };
    Panel12.onClick = [this] { FAcDm().openLedgerLines(detailScope()); };
    Btn_M_UnblnQy.onClick = [this] { openAccountItems(); };
    Btn_D_UnBlnQy.onClick = [this] { openDetailItems(); };
    BtnAll_M_Unbln.onClick = [this] { gatherOpenItems(QAcc_M_Bln, FAcDm().QUnBln, Btn_M_UnblnQy.onClick); };
    Btn_D_Allunbln.onClick = [this] { gatherOpenItems(FAcDm().QAcc_D_Bln, QUnBln_d, Btn_D_UnBlnQy.onClick); };
    // A line with a FROMLEGNO settles another voucher; such lines are coloured here and are left
    // out of the open items.
    for (Grid* grid : {&DBGrid6, &DBGrid2})
        markRows(*grid, settlingColor, [] { return FAcDm().QaccLeg["FROMLEGNO"].integer() != 0; });
}

void TFAcAccountQy::FormCreate() {
    TFQ0::FormCreate();
    TFAcDm& accounts = FAcDm();
    accounts.LoadAcConst();
    showLastMonth(dt31, dt32);
    showLastMonth(dt41, dt42);
    accounts.OpenAccList(true);
    accounts.FillVtvAccno(VTVAccno);
    QAcc_M_Bln.empty();
    accounts.QAcc_D_Bln.empty();
    accounts.QaccLeg.close();
    accounts.QUnBln.close();
    // gatherOpenItems stores whole rows by position, from QUnBln and QUnBln_d alike, so both must
    // have their fields in this same order.
    accounts.MtAllUnBln.defineLike(accounts.QUnBln);
}

void TFAcAccountQy::DBGrid4DblClick() {
    Query& account = FAcDm().qAccm;
    // The lines on show belong to an earlier choice, so they are closed before the picks change.
    FAcDm().QaccLeg.close();
    if (!account.isEmpty())
        QAcc_M_Bln.appendRow(
            {{"ACCNO", account["ACCNO"]}, {"ACCNAME", account["ACCNAME"]}, {"BLNTYPE", account["BLNTYPE"]}});
}

void TFAcAccountQy::VTVAccnoDblClick() {
    FAcDm().QaccLeg.close();
    const DataSet::Frozen frozen(FAcDm().QAcc_D_Bln);
    for (const AccountNode& node : VTVAccno.currentDetails())
        FAcDm().QAcc_D_Bln.appendRow({{"ACCNO", node.account},
                                      {"ACCNAME", node.accountName},
                                      {"BLNTYPE", node.side},
                                      {"ACCDNO", node.detail},
                                      {"ACCDNAME", node.detailName}});
}

void TFAcAccountQy::btnQyClick() {
    // This tab shows what gatherOpenItems collected and has no balances to calculate.
    if (TabAllUnBln.isActive())
        return;
    const bool general = TabSheet1.isActive();
    MemTable& chosen = general ? QAcc_M_Bln : FAcDm().QAcc_D_Bln;
    if (chosen.isEmpty())
        refuse("請先選取欲查詢之科目");
    const LineScope scope = general ? accountScope() : detailScope();
    ShowProgress(2);
    if (general) {
        FAcDm().CalcTriBln_M(chosen, scope.book, scope.from, scope.to);
    } else {
        // Sums ignore codes 1 and 2, and picked rows stay even without amounts. CalcTriBln_M, by
        // contrast, drops picked accounts that have none.
        FAcDm().CalcTriBln_D(chosen, scope.book, "N", scope.from, scope.to, true, false);
        TabSheet6.activate();
    }
    gpSetDateRangeText(scope.from, scope.to);
}

// The detail is left unset, which takes in the lines of every detail code.
LineScope TFAcAccountQy::accountScope() const {
    return {dt31.date(), dt32.date(), gfRadioText(RGType3, 2), QAcc_M_Bln["ACCNO"].text()};
}

// The detail is always set here, so an empty ACCDNO asks for lines without a code, not for lines
// with any code.
LineScope TFAcAccountQy::detailScope() const {
    MemTable& row = FAcDm().QAcc_D_Bln;
    return {dt41.date(),          dt42.date(),           gfRadioText(RGTYPE2, 2), row["ACCNO"].text(),
            row["ACCDNO"].text(), row["ACCDNO1"].text(), row["ACCDNO2"].text()};
}

void TFAcAccountQy::openAccountItems() {
    TFAcDm::openOpenItems(FAcDm().QUnBln, accountScope(), true);
}

void TFAcAccountQy::openDetailItems() {
    TFAcDm::openOpenItems(QUnBln_d, detailScope(), false);
}

void TFAcAccountQy::gatherOpenItems(DataSet& chosen, Query& items, const Handler& open) {
    std::vector<Values> gathered;
    // `open` reads the current row of the picks, so `chosen` must be the table behind its scope.
    // Each opening replaces the contents of `items`, so the rows are copied out before the next
    // one.
    chosen.forEach([&] {
        open();
        items.forEach([&] { gathered.push_back(items.record().values()); });
    });
    items.close();
    FAcDm().MtAllUnBln.setRows(std::move(gathered));
    TabAllUnBln.activate();
}

// A format walks the chosen rows, and finds the lines of each in QaccLeg.
void TFAcAccountQy::BitBtn1Click() {
    // While printing, each move in the picked rows opens their lines as the buttons would. The
    // rollback objects put the former handlers back when the method ends, even through an
    // exception.
    const QScopedValueRollback accountLines(QAcc_M_Bln.afterScroll, Panel10.onClick);
    const QScopedValueRollback detailLines(FAcDm().QAcc_D_Bln.afterScroll, Panel12.onClick);
    TFQ0::BitBtn1Click();
}

} // namespace zumis
