// The packing data module: two of the detail sets that the sales module opens for its current order line.
#pragma once

#include "platform/dataset/query.h"

namespace zumis {

class TFPKDM : public DataModule {
public:
    TFPKDM();
    ~TFPKDM() override;

    Transaction& TRPK;
    /// Receipts and outside processing.
    Query& QOrdIn;
    /// Packing issues.
    Query& QOrdsnoHisPkIssu;
};

TFPKDM& FPKDM();

} // namespace zumis
