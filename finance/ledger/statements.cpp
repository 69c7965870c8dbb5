#include "finance/ledger/statements.h"

#include "finance/ledger/accounts.h"

namespace zumis {
namespace {

constexpr int deepestLevel = 7;

int levelOf(DataSet& row) {
    return std::min(TFAcDm::ZLevel(row["ACCNO"].text()), deepestLevel);
}

/// Income counts credits as positive, the balance sheet debits.
Currency amountOf(DataSet& row, Statement statement) {
    return statement == Statement::Income ? -row["SUMAMT"].num() : row["AMTTHIS"].num();
}

bool hasAmount(DataSet& row, Statement statement) {
    return statement == Statement::Income ? row["SUMDB"].num() != 0 || row["SUMCR"].num() != 0
                                          : row["THISDB"].num() + row["THISCR"].num() != 0;
}

} // namespace

void addSubtotals(MemTable& rows, Statement statement) {
    std::array<Currency, deepestLevel> totals;
    rewriteRows(rows, [&] {
        const int level = levelOf(rows);
        if (level == 0) {
            for (Currency& total : totals)
                total += amountOf(rows, statement);
            return hasAmount(rows, statement);
        }
        rows["TTL"] = totals[level - 1];
        // Level 6 runs on through the income statement: gross profit, operating profit, profit before tax.
        const bool runsOn = statement == Statement::Income && level == 6;
        std::fill_n(totals.begin(), runsOn ? level - 1 : level, Currency());
        return true;
    });
}

void addPercentages(MemTable& rows, Statement statement, const QString& baseAccount) {
    Currency base;
    if (const int index = rows.indexOf({{"ACCNO", baseAccount}}); index >= 0)
        rows.peek(index, [&] {
            // An account as base counts in the sign in which the statement shows it, as a subtotal does.
            base = rows["TTL"].num() == 0 && statement == Statement::Income ? amountOf(rows, statement)
                                                                            : rows["TTL"].num();
        });
    if (base != 0)
        rows.changeEach([&] {
            const Currency amount = levelOf(rows) > 0 ? rows["TTL"].num() : amountOf(rows, statement);
            rows["RATIO"] = amount.abs().mulDiv(100, base);
        });
}

} // namespace zumis
