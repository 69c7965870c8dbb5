// The accounting data module: balances by account and by detail code.
#include "finance/ledger/accounts.h"
#include "foundation/routines.h"

namespace zumis {
namespace {

struct Sums {
    /// Debits minus credits up to the end of the period.
    Currency balance;
    // The movement within the period; taken off the balance, it gives the opening amount.
    Currency debits, credits;
};

using SumsByKey = QHash<QStringList, Sums>;

/// Adds up the rows that agree in their first `keyLength` columns.
SumsByKey readSums(const QString& sql, const Values& values, int keyLength) {
    SumsByKey sums;
    for (const Record& row : session().TRAutoCommit.select(sqlFile(sql), values)) {
        // The key is read by column position, so the SQL must return the key columns first, in the
        // order in which the callers build their keys.
        QStringList key;
        for (int i = 0; i < keyLength; ++i)
            key << row[i].text();
        Sums& total = sums[key];
        total.balance += row["balance"].num();
        total.debits += row["sumdb"].num();
        total.credits += row["sumcr"].num();
    }
    return sums;
}

// Puts the balance on the account's own side. A credit account with debits of 300 and credits of
// 1000 has a balance of -700, which becomes THISCR 700 and THISDB 0. A negative result means that
// the account stands on its opposite side.
void setAmounts(DataSet& row, const Sums& sums) {
    const bool debitSide = row["BLNTYPE"].text() == "D";
    row["THISDB"] = debitSide ? sums.balance : 0;
    row["THISCR"] = debitSide ? 0 : -sums.balance;
    row["SUMDB"] = sums.debits;
    row["SUMCR"] = sums.credits;
}

// Subtotals and the profit account stay even with zero amounts; other rows need at least one
// amount that isn't zero.
bool isWorthShowing(DataSet& row) {
    return row["ACCNO"].text().contains(u'Z') || row["ACCNAME"].text() == TFAcDm::profitAccountName ||
           std::ranges::any_of(std::array{"THISDB", "THISCR", "SUMDB", "SUMCR"},
                               [&](const char* amount) { return row[amount].num() != 0; });
}

QString checkedPeriod(QDate from, QDate to) {
    if (from > to)
        refuse("查詢起始日不可大於結束日");
    const QString last = formatDate("yyyy/mm/dd", to);
    return from == to ? last : formatDate("yyyy/mm/dd", from) + " - " + last;
}

// Works back to the opening amount. With THISDB 500, SUMDB 300 and SUMCR 100 the movement is 200,
// so LASTDB is 300. On the credit side the movement is added, because credits make it negative.
void CalcLastBln(DataSet& row) {
    const Currency movement = row["SUMDB"].num() - row["SUMCR"].num();
    const bool debitSide = row["BLNTYPE"].text() == "D";
    row["LASTDB"] = debitSide ? row["THISDB"].num() - movement : 0;
    row["LASTCR"] = debitSide ? 0 : row["THISCR"].num() + movement;
}

} // namespace

void rewriteRows(MemTable& table, const std::function<bool()>& keep) {
    const DataSet::Frozen frozen(table);
    // Removing a row brings the following one under the cursor, so the loop advances only when the
    // row is kept.
    for (table.first(); !table.eof();)
        keep() ? table.next() : table.remove();
    table.first();
}

void TFAcDm::CalcTriBln_M(MemTable& table, const QString& book, QDate from, QDate to) {
    const QString period = checkedPeriod(from, to);
    const SumsByKey sums = readSums("finance/ledger/account_sums.sql", {from, book, to}, 1);
    rewriteRows(table, [&] {
        table["PERIOD"] = period;
        // Accounts with a Z or C in their number keep the amounts they have. Others that have no
        // sums get zeros, which clears the figures of an earlier period.
        if (const QString account = table["ACCNO"].text(); !account.contains(u'Z') && !account.contains(u'C'))
            setAmounts(table, sums.value({account}));
        return isWorthShowing(table);
    });
}

void TFAcDm::CalcTriBln_D(MemTable& table, const QString& book, const QString& excludedBook, QDate from,
                          QDate to, bool ignoreCodes12, bool dropEmpty) {
    const QString period = checkedPeriod(from, to);
    // The smallest and largest account are dereferenced below, which needs at least one row.
    if (table.isEmpty())
        return;
    Values accounts;
    table.forEach([&] { accounts.push_back(table["ACCNO"]); });
    const auto [first, last] = std::minmax_element(accounts.begin(), accounts.end());
    // With a key of 2, amounts under codes 1 and 2 are added together: 100 under A/1 and 50 under
    // A/2 give 150 for A. Rows that differ only in those codes would each show this total.
    const int keyLength = ignoreCodes12 ? 2 : 4;
    const SumsByKey sums =
        readSums("finance/ledger/detail_sums.sql", {from, to, book, excludedBook, *first, *last}, keyLength);
    rewriteRows(table, [&] {
        const QStringList key{table["ACCNO"].text(), table["ACCDNO"].text(), table["ACCDNO1"].text(),
                              table["ACCDNO2"].text()};
        table["PERIOD"] = period;
        setAmounts(table, sums.value(key.first(keyLength)));
        return !dropEmpty || isWorthShowing(table);
    });
}

// Counts from the first Z to the end of the number: "4Z" gives 1, "1ZZZZ" gives 4 and "1101" gives
// 0.
int TFAcDm::ZLevel(const QString& account) {
    const qsizetype first = account.indexOf(u'Z');
    return first < 0 ? 0 : static_cast<int>(account.size() - first);
}

void TFAcDm::calcBalanceFields(DataSet& row) {
    const QString account = row["ACCNO"].text();
    const Currency movement = row["SUMDB"].num() - row["SUMCR"].num();
    // Debit is positive here whatever the account's side, so balance less movement is the signed
    // opening amount. THISCR 700 gives -700.
    const Currency balance = row["THISDB"].num() - row["THISCR"].num();
    CalcLastBln(row);
    row["liz"] = ZLevel(account);
    row["SUMAMT"] = movement;
    row["AMTTHIS"] = balance;
    row["str0bln"] = gfAccAmtText(account, balance - movement);
    row["strSum"] = row["STR_SUMAMT"] = gfAccAmtText(account, movement);
    row["strbln"] = row["STR_THIS"] = gfAccAmtText(account, balance);
    row["rpTtl"] = row["str_ttl"] = gfAccAmtText(account, row["TTL"].num());
}

} // namespace zumis
