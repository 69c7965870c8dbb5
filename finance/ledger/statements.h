// From the accounts' balances to a financial statement: subtotals and percentages.
#pragma once

#include "platform/dataset/mem_table.h"

namespace zumis {

enum class Statement { Income, BalanceSheet };

/// Gives each subtotal account as TTL the sum of the accounts since the last subtotal of its level or a
/// higher one, and removes the accounts that have no amount.
void addSubtotals(MemTable& rows, Statement statement);
/// Gives each row as RATIO its share of the base account, when that is there and has an amount.
void addPercentages(MemTable& rows, Statement statement, const QString& baseAccount);

} // namespace zumis
