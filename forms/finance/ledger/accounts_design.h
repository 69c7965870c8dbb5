// The data sets of the accounting data module, and the columns in which the ledger forms show them.
#pragma once

#include "forms/base/masks.h"
#include "platform/dataset/mem_table.h"
#include "platform/dataset/query.h"

namespace zumis {

struct GridColumn;

/// The first two characters of each are a pattern for JACLEGM.FINTX.
inline const QStringList bookChoices{"F%財務", "%T稅務"};

/// One row for each account or detail code: opening balance, the period's sums and closing balance.
void designBalanceTable(MemTable& table);
/// ACLEGNO the voucher's number, RMK the composed summary, DNO the detail codes in one text.
void designLineFields(DataSet& lines);
void designOpenItems(Query& items);

std::vector<GridColumn> lineColumns(bool withAccount = true, const QString& amountMask = mask::side);
std::vector<GridColumn> openItemColumns();

class AccountsDesign : public DataModule {
    db::Transaction& autoCommit_;

public:
    /// Every posting runs in it.
    Transaction& TRLeg = add<Transaction>("TRLeg", autoCommit_.connection());
    Transaction& TRAcc = add<Transaction>("TRAcc", autoCommit_.connection());

    // The chart.
    Query& qAccm = list("qAccm", "select * from jacaccm order by accno");
    /// The detail codes of qAccm's current account.
    Query& qAccd = list("qAccd", "finance/ledger/detail_codes.sql");
    Query& QAllAcno = list("QAllAcno", "finance/ledger/account_tree.sql");

    // Balances: trial balance, income statement, balance sheet and detail ledger.
    MemTable& qTriBln = add<MemTable>("qTriBln");
    MemTable& qIncome = add<MemTable>("qIncome");
    MemTable& qBS = add<MemTable>("qBS");
    MemTable& QAcc_D_Bln = add<MemTable>("QAcc_D_Bln");

    // Voucher lines.
    /// The day book.
    Query& qACDaily = lines("qACDaily", "lm.legdt between :leg1dt and :leg2dt and lm.fintx like :fintx",
                            "lm.legdt, lm.dtsno, lm.legno, iif(ld.cramt <> 0, 1, 0), ld.legsno");
    /// The line search.
    Query& qLegQY =
        lines("qLegQY",
              "lm.legdt between :leg1dt and :leg2dt and coalesce(ld.accno, '') like :accno"
              " and coalesce(ld.accdno, '') like :accdno and coalesce(ld.accdno1, '') like :accdno1"
              " and coalesce(ld.accdno2, '') like :accdno2 and coalesce(ld.legrmk, '') like :legrmk",
              "lm.legdt, lm.dtsno, lm.fintx, lm.legmrmk, ld.legsno");
    /// The lines behind a balance.
    Query& QaccLeg = lines("QaccLeg", "1 = 0", "ld.accno, lm.legdt, lm.dtsno, ld.legsno");
    /// Lines whose account is missing from the chart.
    Query& QchkLeg =
        lines("QchkLeg", "lm.legdt >= :leg1dt and am.accno is null", "lm.legdt, lm.dtsno, ld.legsno").live();
    /// The lines that settle a line.
    Query& qToLegDtl =
        lines("qToLegDtl", "ld.fromlegsno = :legsno and ld.fromlegsno <> 0", "lm.legdt, lm.dtsno, ld.legsno");
    Query& qLegUnEven = list("qLegUnEven", "finance/ledger/uneven_vouchers.sql");
    Query& QUnBln = list("QUnBln", {});
    /// The open items of several accounts.
    MemTable& MtAllUnBln = add<MemTable>("MtAllUnBln");

    /// Voucher templates, and the lines of the current one.
    Query& QLegSmp =
        list("QLegSmp", "select * from jmisgrid where empno = '[傳票範本]' order by formgrid").live();
    MemTable& MtLegList = add<MemTable>("MtLegList");

    Query& QInvoRec = list("QInvoRec", "finance/ledger/invoice_lines.sql");

protected:
    explicit AccountsDesign(db::Transaction& autoCommit);

private:
    Query& list(const QString& name, const QString& sql) { return add<Query>(name, autoCommit_, sql); }
    Query& lines(const QString& name, const QString& condition, const QString& order);
};

} // namespace zumis
