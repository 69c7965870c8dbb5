// 報修接單作業: the repair orders that customers hand in, JMTORDERM. A repair order has no lines.
#pragma once

#include "forms/sales/repairs/repair_design.h"
#include "sales/documents/order_line_page.h"

namespace zumis {

class TFSaRepairEdit : public TFA0, public RepairDesign {
public:
    TFSaRepairEdit();
    void FormCreate() override;
    void BtnSavClick() override;
    void BtnRfhClick() override;

private:
    void DsMainStateChange() override;
    void QMainBeforeOpen() override;
    void QMainNewRecord() override;
    void qMainBeforePost() override;
    void BtnCopyAddClick();
    void btnSendToShipClick();

    OrderLinePage linePage_;
};

} // namespace zumis
