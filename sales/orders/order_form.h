// What the forms of all order kinds do alike. They keep JSAORDERM and JSAORDERD, told apart by ORDTYPE.
#pragma once

#include "forms/sales/orders/order_design.h"
#include "foundation/forms/edit_form.h"

namespace zumis {

class OrderLinePage;

class OrderForm : public TFA0, public OrderDesign {
public:
    void FormCreate() override;
    void BtnSavClick() override;
    void BtnRfhClick() override;

protected:
    struct Kind {
        /// The ORDTYPE of a new order, which also begins its number.
        QString type;
        QString generator;
        /// The refusal of a line without an item.
        QString missingItem;
        /// The line field that names the picture file for formats with 圖 in their names.
        QString pictureField;
    };
    OrderForm(const QString& name, const QString& caption, Kind kind);

    void DsMainStateChange() override;
    void QMainBeforeOpen() override;
    void QMainAfterScroll() override;
    void QMainNewRecord() override;
    void qMainBeforePost() override;
    void QDtlNewRecord() override;
    void qDtlBeforePost() override;

    /// Adds the conditions on kind and date to the search of qMain: by default the form's kind, from dt00 on.
    virtual void restrictSearch();
    /// After CUSTNO has been found in the partner table; CUSTTYPE, MTRARATIO and the contact are set already.
    virtual void partnerEntered(DataSet& /*partner*/) {}
    /// After ITEMNO has been found: sets the line's price. The item's name, size and unit are set already.
    virtual void itemEntered(DataSet& item) = 0;
    /// Sets amt and the form's other calculated line fields.
    virtual void qdtlCalcFields() = 0;

    /// The item step, which a copy, a hand-over and a text line skip.
    void qDtlITEMNOValidate();
    void giveNumber();
    /// Buttons that hand the order over; they are enabled while a saved order is shown.
    void addHandOverButton(Button& button, const Handler& handOver);
    /// Wires the history page: it lists the partner's items on goods documents of `shipType`.
    void wireHistory(const QString& shipType, const QString& nothingTicked);
    /// GOTO: shows the order of the page's current line.
    void goToOrderOf(const OrderLinePage& page);

private:
    void qMainCalcFields();
    void qMainCUSTNOValidate();
    void showTotal();
    void BtnCopyAddClick();
    QString nextNumber();

    Kind kind_;
    std::vector<Button*> handOverButtons_;
};

} // namespace zumis
