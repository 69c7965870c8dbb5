// 銷貨毛利查詢: the gross profit of shipments, line by line and by customer.
#pragma once

#include "forms/sales/profit/profit_design.h"
#include "foundation/forms/query_form.h"

namespace zumis {

class TFSaProfitQy : public TFQ0, public ProfitDesign {
public:
    TFSaProfitQy();
    void FormCreate() override;
    void btnQyClick() override;

private:
    void RgOrderbyClick();
    void BtnordstClick();
};

} // namespace zumis
