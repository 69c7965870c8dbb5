// 出貨單沖帳作業: what customers owe on each shipment, and their payments against it.
#pragma once

#include "finance/payments/document_payment_form.h"
#include "foundation/hand_overs.h"

namespace zumis {

class TFARShipPayEdit : public DocumentPaymentForm, public CollectionDesign, public CollectionTarget {
public:
    TFARShipPayEdit();
    void FormCreate() override;
    void FormActivate() override;
    void btnQyClick() override;
    void BtnRfhClick() override;

    // Must not be called during an edit, which is tested before the boxes are touched. The month
    // becomes both ends of the period.
    void showReceivables(const QString& custNo, qint64 month) override;

private:
    void addConditions() override;
    QString paymentRemark() override;
    void qMainCalcFields() override;
    void QMainAfterScroll() override;

    void qDtlPAYAMTValidate();
    void PGDtlChange();
    // Ends by saving the whole edit, not just the tax.
    void setTaxOfTicked(const QString& method, bool wholeUnits);
    void BtnSelectToCustRpClick();
    void searchReceipts();
    void copyTickedForPrint();
    // Leaves a filter on qMain that the caller has to clear.
    void keepSecondHalfOfMonth();
};

} // namespace zumis
