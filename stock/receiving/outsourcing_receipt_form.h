// 生產委外進貨作業: what a subcontractor delivers, and the material that comes back when an order is closed
// short.
#pragma once

#include "stock/receiving/receipt_form.h"

namespace zumis {

class TFPcIssuIn : public ReceiptForm, public OutsourcingReceiptDesign {
public:
    TFPcIssuIn();

private:
    void QMainAfterScroll() override;
    void qMainBeforeEdit() override;
    void QDtlNewRecord() override;
    void qDtlBeforeEdit() override;
    bool looksUp(const QString& itemNo) const override;
    void itemEntered(DataSet& item) override;
    Currency lineAmount() override;
    std::vector<Match> furtherValuesOf(const Record& orderLine) const override;
    void takeOrderLine(const Record& orderLine) override;

    void wireMaterial();
    void showIssues();
    Currency issuedOf(const QString& material);
    void BtnCalcBomBackClick();
    void returnWhatIsLeft(const QString& material, Currency consumed);
};

} // namespace zumis
