// 採購進貨單作業: goods received from a supplier, and goods sent back.
#pragma once

#include "stock/receiving/receipt_form.h"

namespace zumis {

class TFPkItPchIn : public ReceiptForm, public PurchaseReceiptDesign {
public:
    TFPkItPchIn();
    void FormCreate() override;
    void BtnRfhClick() override;

private:
    void itemEntered(DataSet& item) override;
    void QDtlCalcFields() override;
    void takeOrderLine(const Record& orderLine) override;
    bool expandsAutomatically() const override { return CBAutoItio.isChecked(); }

    void qDtlTOCUSTNOValidate();
    void markLateDeliveries();
    void btnSendToShipClick();

    // purchase_receipt_sources.cpp: lines from the history, a scanner, serial numbers and the head office
    void wireSources();
    void EDBarKeyPress(const QString& code);
    void receiveScanned(DataSet& item);
    void PMExpendDtlRecWknoClick();
    /// Shows a failure and returns false.
    static bool connectHeadOffice();
    void EdHQShipnoKeyPress();
    void startFromHeadOffice(const Record& shipment);
};

} // namespace zumis
