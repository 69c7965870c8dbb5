// What the purchase receipt and the outsourcing receipt do alike, beyond what every goods document does.
#pragma once

#include "forms/stock/receiving/receipt_design.h"
#include "sales/documents/goods_form.h"
#include "sales/documents/order_line_page.h"

namespace zumis {

class ReceiptForm : public GoodsForm, public ReceiptDesign {
public:
    void FormCreate() override;

protected:
    /// The orders that the form receives against.
    struct Orders {
        QString kind, name;
        OrderSearch::DateBasis dateBasis;
        /// The refusal of ticked lines that are another supplier's.
        QString otherSupplier;
    };
    ReceiptForm(const QString& name, const QString& caption, Kind kind, const Orders& orders, Texts texts);

    void qMainBeforePost() override;
    void QDtlNewRecord() override;
    void QDtlCalcFields() override;
    /// Before it is rounded.
    virtual Currency lineAmount();
    /// What a line takes from a ticked order line besides item, quantity, descriptions and price.
    virtual std::vector<Match> furtherValuesOf(const Record& orderLine) const;

private:
    void qMainCUSTNOValidate() override;
    void qMainINVONOChange() override;
    void qDtlITEMNOValidate() override;
    void BtnOrdToInClick();

    OrderLinePage orderPage_;
    QString otherSupplier_;
};

} // namespace zumis
