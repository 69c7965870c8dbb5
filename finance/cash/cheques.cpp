/*
 * Builds the cheque search and carries out the cashing of a row. A cheque counts as cashed once
 * CHECKCRLDT holds a date: the search filters on that field, the colouring reads it and cashCheque
 * fills it.
 */
#include "finance/cash/cheques.h"

#include "finance/payments/payment_rules.h"
#include "foundation/routines.h"

namespace zumis {

void selectCheques(Query& cheques, const ChequeSearch& search) {
    gpClearWhere(cheques);
    cheques.addCondition(" and pd.checkdt between ? and ?", {search.firstDue, search.lastDue});
    // A cheque that is not cashed yet has "no date", which lies after every real one.
    cheques.addCondition(" and pd.checkcrldt >= ?",
                         {search.onlyUncashed ? noDate.addDays(-1) : session().GDSYSBEGIN});
    // A null number would fail every LIKE, even one that accepts any text, hence the coalesce.
    cheques.addCondition(" and coalesce(pd.checkno, '') like ?", {gfLikeParam(search.number)});
    gpSetDateRangeText(search.firstDue, search.lastDue);
}

void markCashed(Grid& cheques, int color) {
    markRows(cheques, color, [&rows = *cheques.dataSet()] { return holdsDate(rows["CHECKCRLDT"]); });
}

std::vector<Bookmark> chosenRows(const Grid& grid) {
    std::vector<Bookmark> rows = grid.tickedBookmarks();
    // An empty list has no current row to fall back on, so the result can be empty.
    if (rows.empty() && !grid.dataSet()->isEmpty())
        rows.push_back(grid.dataSet()->bookmark());
    return rows;
}

void cashCheque(DataSet& cheques) {
    cheques["CHECKCRLDT"] = cheques["CHECKDT"];
    cheques.post();
}

} // namespace zumis
