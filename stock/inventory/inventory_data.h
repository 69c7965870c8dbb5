// The inventory data module: the search of movement lines, and the batch, material and wire queries that
// report formats may open.
#pragma once

#include "platform/dataset/mem_table.h"
#include "platform/dataset/query.h"

namespace zumis {

/// What the user typed. An empty text leaves its condition out.
struct MovementSearch {
    QString type, itemNo, itemName;
    QDate from = zeroDate;
    QDate to = noDate;
    QString headType, headerRemark, lineRemark, refNo, keptInStock, wkNo, description;
};

class TFINDM : public DataModule {
public:
    TFINDM();

    /// Opens QInLotedit.
    void FindMovementLines(const MovementSearch& search);

    Query& QInLotedit;
};

TFINDM& FINDM();

} // namespace zumis
