// 訂單(報價)作業: sales orders ("OD") and quotations ("QU").
#pragma once

#include "forms/sales/orders/sales_order_design.h"
#include "sales/documents/order_line_page.h"
#include "sales/orders/order_form.h"

namespace zumis {

// Unlike a form with one fixed kind, this one replaces the kind condition of the search, while its
// new-line step extends that of OrderForm.
class TFSaItOrdEdit : public OrderForm, public SalesOrderDesign {
public:
    TFSaItOrdEdit();
    void FormCreate() override;
    void BtnSavClick() override;

private:
    void restrictSearch() override;
    void partnerEntered(DataSet& partner) override;
    void itemEntered(DataSet& item) override;
    void qdtlCalcFields() override;
    void QDtlNewRecord() override;

    void btnSendToShipClick();
    void BtnSendToPchOrdClick();

    // cutting_list_import.cpp
    void BtnOpenExcelClick();
    void BtnExcelTranODClick();
    void addCuttingLine(const QStringList& cells, int quantityCell, int priceCell, const QString& unit,
                        const QString& suffix);

    // Built on lineSearch, which comes from a base class and therefore exists before this member
    // does.
    OrderLinePage linePage_;
};

} // namespace zumis
