// The receivables and payables data module: what the sources of statements calculate. It only reads.
#pragma once

#include "forms/finance/statements/statement_design.h"

namespace zumis {

class TFDmARAP : public StatementDesign {
public:
    TFDmARAP();

private:
    void wireGoodsLines();
    void wireMaterials();
    void wireDrums();
    void qApDtlCalcFields();
};

TFDmARAP& FDmARAP();

} // namespace zumis
