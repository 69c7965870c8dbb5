// 庫存狀況查詢: each item's stock, what is on its way in and out, and what is available.
#pragma once

#include "forms/stock/inventory/status_design.h"
#include "foundation/forms/query_form.h"

namespace zumis {

class TFInItInvSt : public TFQ0, public StatusDesign {
public:
    TFInItInvSt();

    void FormCreate() override;
    void btnQyClick() override;

private:
    void RGQtyClick();
    static void MGRIDDrawColumnCell(const GridColumn& column, CellStyle& style);
    void BtnSendToItioClick();
};

} // namespace zumis
