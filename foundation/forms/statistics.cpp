#include "foundation/forms/statistics.h"

#include "foundation/data/document_routines.h"
#include "foundation/session.h"

namespace zumis {

void sumByTicked(const CheckList& list, const std::vector<StatisticsKey>& keys, DataSet& rows,
                 MemTable& table, const QString& sumFields) {
    QStringList copied;
    session().gslShare.clear();
    for (int i = 0; i < list.count(); ++i) {
        if (list.isTicked(i)) {
            session().gslShare << keys.at(size_t(i)).field;
            copied << keys.at(size_t(i)).copied;
        }
    }
    DocumentRoutines::SumToMemTable(rows, table, sumFields, copied.join(u';'));
}

} // namespace zumis
