/*
 * Draws the income statement and the balance sheet from the accounts' balances, and posts the
 * voucher that closes the income. Drawing the income statement stores its dates and net income,
 * which the other two steps depend on: the balance sheet adds that income to the profit account,
 * and the closing uses the dates and the rows still in qIncome. Once the closing is posted the
 * stored income returns to 0.
 */
#include "finance/ledger/statements_form.h"

#include "finance/ledger/accounts.h"
#include "finance/ledger/periods.h"
#include "finance/ledger/statements.h"
#include "foundation/routines.h"

namespace zumis {
namespace {

/// Takes each account's movement back, and carries the net to the period's profit and loss.
void writeClosingLines(Voucher& voucher, DataSet& statement, const QString& summary) {
    Currency net;
    statement.forEach([&] {
        const Currency income = statement["SUMCR"].num() - statement["SUMDB"].num();
        // Rows with liz above 0 and accounts whose debits equal their credits get no closing line.
        if (statement["liz"].integer() > 0 || income == 0)
            return;
        // The account's type fixes the side, and the sign follows. Revenue with 800 in credits is
        // debited 800, and a cost of type D with 500 in debits is credited 500, which leaves a net
        // of 300.
        const bool debitSide = statement["BLNTYPE"].text() == "D";
        voucher.add({.account = statement["ACCNO"].text(),
                     .summary = summary,
                     .debit = debitSide ? 0 : income,
                     .credit = debitSide ? -income : 0});
        net += income;
    });
    // A loss is written as a negative credit, not as a debit; the voucher balances either way,
    // since the lines above differ by exactly net.
    voucher.add({.account = ledger().gsThisIncom, .summary = summary, .credit = net});
}

} // namespace

TFACIncome::TFACIncome() : TFQ0("FACIncome", "損益表資產負債表作業"), StatementsDesign(*this, FAcDm()) {
    PageControl1.onChange = [this] { btnSendBS.setEnabled(false); };
    btnSendBS.onClick = [this] { btnSendBSClick(); };
    searchFrom(PnSheet);
}

void TFACIncome::FormCreate() {
    TFQ0::FormCreate();
    showLastMonth(DtIncome_From, DtIncome_To);
    DtBlnSheet.setDate(endOfLastMonth());
    FAcDm().LoadAcConst();
}

void TFACIncome::FormClose() {
    TFQ0::FormClose();
    FAcDm().qIncome.close();
    FAcDm().qBS.close();
}

void TFACIncome::btnQyClick() {
    // Stays disabled until an income statement has been drawn to its end, so a drawing that breaks
    // off cannot be closed.
    btnSendBS.setEnabled(false);
    ShowProgress(2);
    TabSheet4.isActive() ? drawBalanceSheet() : drawIncomeStatement();
}

void TFACIncome::loadAccounts(MemTable& table, const QString& firstKind, const QString& lastKind) {
    qTypeAccm.openWith({firstKind, lastKind});
    table.empty();
    table.load(qTypeAccm);
}

void TFACIncome::drawIncomeStatement() {
    MemTable& rows = FAcDm().qIncome;
    const DataSet::Frozen frozen(rows);
    // Kept apart from the pickers, which may be changed between drawing and closing.
    from_ = DtIncome_From.date();
    to_ = DtIncome_To.date();
    loadAccounts(rows, "I", "I");
    FAcDm().CalcTriBln_M(rows, gfRadioText(RGFT, 2), from_, to_);
    netIncome_ = rows.sum("SUMCR") - rows.sum("SUMDB");
    addSubtotals(rows, Statement::Income);
    addPercentages(rows, Statement::Income, FAcDm().gsAccnoIcsBase);
    btnSendBS.setEnabled(true);
    gpSetDateRangeText(from_, to_);
}

void TFACIncome::drawBalanceSheet() {
    MemTable& rows = FAcDm().qBS;
    const DataSet::Frozen frozen(rows);
    loadAccounts(rows, "A", "B");
    FAcDm().CalcTriBln_M(rows, gfRadioText(RG01, 2), DtBlnSheet.date(), DtBlnSheet.date());
    // Must come before addSubtotals(), which removes an account whose THISDB and THISCR add up to
    // 0.
    if (rows.locate("ACCNAME", TFAcDm::profitAccountName))
        rows["THISCR"] = rows["THISCR"].num() + netIncome_;
    addSubtotals(rows, Statement::BalanceSheet);
    addPercentages(rows, Statement::BalanceSheet, FAcDm().gsAccnoBsBase);
    layOutInTwoColumns();
    session().rpdate_date = formatDate("yyyy/mm/dd", DtBlnSheet.date());
}

void TFACIncome::layOutInTwoColumns() {
    MemTable& sheet = FAcDm().qBS;
    std::vector<Values> rows;
    // Each side fills the rows from the top, and a row is added only where the other side has not
    // made one. Five accounts of kind A and three of kind B give five rows, the last two with an
    // empty right half.
    const auto fillSide = [&](const QString& kind, int firstField, int sign) {
        std::size_t next = 0;
        sheet.forEach([&] {
            if (sheet["liz"].integer() > 0 || sheet["ACCTYPE"].text() != kind)
                return;
            if (next == rows.size())
                rows.emplace_back(MtBs.fieldCount());
            const Values cells{sheet["ACCNO"], sheet["ACCNAME"], sheet["STR_THIS"],
                               sheet["AMTTHIS"].num() * sign};
            std::ranges::copy(cells, rows[next++].begin() + firstField);
        });
    };
    fillSide("A", MtBs["ACCNO"].index(), 1);
    // The sheet counts debits as positive, so the sign is turned to show credit balances as
    // positive amounts.
    fillSide("B", MtBs["Baccno"].index(), -1);
    MtBs.setRows(std::move(rows));
}

void TFACIncome::btnSendBSClick() {
    requireRight(ChangeRight);
    const QString summary = formatDate("m/d", from_) + "~" + formatDate("m/d", to_) + " 損益結轉";
    const Posting closing{.date = to_,
                          .question = postingQuestion(summary + " 結轉傳票轉出OK", to_),
                          .cancelText = "轉出結轉傳票取消",
                          .book = gfRadioText(RGFT, 2) == "F%" ? "FX" : "XT",
                          .state = "9"};
    if (ledger().post(closing,
                      [&](Voucher& voucher) { writeClosingLines(voucher, FAcDm().qIncome, summary); })) {
        // The income is now in the books, so adding it to the balance sheet again would count it
        // twice. The disabled button keeps the same closing from being posted a second time.
        netIncome_ = 0;
        btnSendBS.setEnabled(false);
    }
}

} // namespace zumis
