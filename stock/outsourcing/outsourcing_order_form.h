// 生產委外加工作業: outsourcing orders ("SU"), and the material that is issued to the subcontractor for them.
#pragma once

#include "forms/stock/outsourcing/outsourcing_order_design.h"
#include "sales/documents/line_movements.h"
#include "sales/orders/placed_order_form.h"

namespace zumis {

class TFPcItIssuEdit : public PlacedOrderForm, public OutsourcingOrderDesign {
public:
    TFPcItIssuEdit();
    void btnQyClick() override;

private:
    void QMainAfterScroll() override;
    void QDtlBeforeDelete() override;
    void beforeCommit() override;
    void itemEntered(DataSet& item) override;
    Currency lineAmount() override;
    void completeTickedLine(const Record& source) override;

    void wireMaterial();
    void BtnExpBomClick();
    void issueForCurrentLine();
    bool hasMaterial();
    void searchIssues();

    LineMovements material_;
    /// By ORDSNO, what stands in for TTLIOQTY where the material has changed since the lines were read.
    QHash<qint64, Currency> issuedNow_;
};

} // namespace zumis
