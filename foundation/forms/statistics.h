// The statistics panel of the query pages: the user ticks what to group the listed rows by.
#pragma once

#include "platform/dataset/mem_table.h"
#include "platform/widgets/check_list.h"

namespace zumis {

struct StatisticsKey {
    QString field;
    /// Shown along with it, as a name is with its number.
    QString copied;
};

/// `keys` has an entry for each item of the list.
void sumByTicked(const CheckList& list, const std::vector<StatisticsKey>& keys, DataSet& rows,
                 MemTable& table, const QString& sumFields);

} // namespace zumis
