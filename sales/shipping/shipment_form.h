// 銷貨出貨單作業: sales shipments and returns.
#pragma once

#include "forms/sales/shipping/shipment_design.h"
#include "sales/documents/goods_form.h"
#include "sales/documents/order_line_page.h"

namespace zumis {

class TFPkItShip : public GoodsForm, public ShipmentDesign {
public:
    TFPkItShip();
    void FormCreate() override;
    void BtnSavClick() override;
    void BtnRfhClick() override;
    void btnQyClick() override;

    /// From a sales order or a repair order.
    void AddFromOrder(const Record& header, const Records& lines) override;
    /// Starts a shipment to the customer; each line's values are entered in the order given, and priced as
    /// usual.
    void addForCustomer(const QString& custNo, const std::vector<std::vector<Match>>& lines);
    void setRemark(const QString& remark) { qMain["SMRMK"] = remark; }

private:
    void DsMainStateChange() override;
    void QMainNewRecord() override;
    void QDtlNewRecord() override;
    void qMainCUSTNOValidate() override;
    void qMainINVONOChange() override;
    void qDtlITEMNOValidate() override;
    void itemEntered(DataSet& item) override;
    void QDtlCalcFields() override;
    void takeOrderLine(const Record& orderLine) override;
    bool expandsAutomatically() const override { return CBAutoItio.isChecked(); }
    void componentsExpanded(Currency unitTotal) override;
    void requireOwnKind() override;

    void showPicture();
    void BtnExpBomClick();
    void BtnSendToInvoiceClick();
    void BtnSelToItemTtlClick();

    // shipment_sources.cpp: the ways in which lines come from elsewhere
    void wireSources();
    void startForWalkIn();
    void addOnePiece(DataSet& itemList);
    void BtnOrdToShipClick();
    void EDBarKeyPress(const QString& code);
    void EdSernoBCKeyPress(const QString& serial);
    void BtnAdo2QdtlClick();
    /// The note for the document's description; empty when there is nothing to say.
    QString importPair(const QString& itemNo, const QString& quantityText);

    /// Counter sales go to this customer, which the firm creates beforehand.
    static inline const QString walkInCustomer = "999";
    OrderLinePage orderPage_;
};

} // namespace zumis
