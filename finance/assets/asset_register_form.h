// The list of fixed assets with their depreciation before a period and within it.
#pragma once

#include "forms/finance/assets/asset_design.h"
#include "foundation/forms/query_form.h"

namespace zumis {

class TFAcDepValueList : public TFQ0, public AssetRegisterDesign {
public:
    TFAcDepValueList();

    void FormCreate() override;
    void btnQyClick() override;

private:
    void QPropListCalcFields();
    void RGStateClick();
};

} // namespace zumis
