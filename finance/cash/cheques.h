// Finding cheques by their due dates, and choosing some of them for cashing.
#pragma once

#include "platform/dataset/query.h"
#include "platform/widgets/grid.h"

namespace zumis {

struct ChequeSearch {
    QDate firstDue, lastDue;
    QString number;
    bool onlyUncashed = true;
};

/// Starts the conditions of a query on JPKSHIPPAYD as "pd".
void selectCheques(Query& cheques, const ChequeSearch& search);
/// Colours the cheques that have been cashed.
void markCashed(Grid& cheques, int color);
/// The ticked rows; without any, the current one.
std::vector<Bookmark> chosenRows(const Grid& grid);
/// Records the current cheque as cashed on its due date.
void cashCheque(DataSet& cheques);

} // namespace zumis
