/*
 * Adds to OrderForm what lines bought from a supplier need: a unit factor, amounts rounded to the
 * order's currency, a delivery date carried from one line to the next, and a button that hands the
 * order to a receipt form. A posted line first renews the header's total through the handler of
 * OrderForm, then leaves its date for the next line and renews the total shown.
 */
#include "sales/orders/supplier_order_form.h"

#include "foundation/data/shared_data.h"
#include "foundation/hand_overs.h"
#include "foundation/main_window.h"
#include "foundation/routines.h"
#include "sales/documents/line_entry.h"

namespace zumis {

SupplierOrderForm::SupplierOrderForm(const QString& name, const QString& caption, const Kind& kind,
                                     const Variant& variant, const QString& receiptForm)
    : OrderForm(name, caption, kind), SupplierOrderDesign(*this, *this, FSADM().QitOrd, variant),
      linePage(*this, lineSearch, {.kind = kind.type}) {
    qDtl.declare("ORDUNIT").onValidate = [this] { qDtlORDUNITValidate(); };
    runAfter(qDtl.afterPost, [this] { qDtlAfterPost(); });
    // Added behind the handlers already there; a plain assignment would drop showTotal, which
    // OrderForm has put on afterPost and afterDelete.
    for (Handler* change : {&qDtl.afterOpen, &qDtl.afterClose, &qDtl.afterPost, &qDtl.afterDelete})
        runAfter(*change, [this] { showLineTotal(); });
    // The currency decides how many decimals amt keeps, so the lines are recalculated before they
    // are summed.
    qMain.declare("CURR").onChange = [this] {
        qDtl.recalculate();
        showLineTotal();
    };
    addHandOverButton(btnSendToPchin, [this, receiptForm] {
        mainWindow().open<GoodsDocumentTarget>(receiptForm).AddFromOrder(qMain.record(), qDtl.records());
    });
    Btn1goto.onClick = [this] { goToOrderOf(linePage); };
}

void SupplierOrderForm::FormCreate() {
    OrderForm::FormCreate();
    showRecentDays(lineSearch.from, lineSearch.to);
    offerSuppliers({QQ1, inputOf(qMain, "CUSTNO")});
    offerCustomers({inputOf(qMain, "DVRMK")});
    offerPhrases({inputOf(qMain, "OMRMK"), inputOf(qMain, "PAYMENT")});
}

void SupplierOrderForm::QMainNewRecord() {
    OrderForm::QMainNewRecord();
    deliveryDate_ = noDate;
}

void SupplierOrderForm::qMainBeforeEdit() {
    OrderForm::qMainBeforeEdit();
    deliveryDate_ = noDate;
}

void SupplierOrderForm::partnerEntered(DataSet& partner) {
    for (const char* name : {"CUSTNAME", "CUSTTEL1", "CUSTFAX1"})
        qMain[name] = partner[name];
}

void SupplierOrderForm::QDtlNewRecord() {
    OrderForm::QDtlNewRecord();
    qDtl["ORDQTY"] = 1;
    // After a line for 10 June is posted, the next new line starts with 10 June. The first line of
    // an edit has no date to take.
    if (deliveryDate_ != noDate && !session().gbCopyingRec) // a copied line keeps its own
        qDtl["ODDVDT"] = deliveryDate_;
}

void SupplierOrderForm::qDtlORDUNITValidate() {
    if (qDtl["ORDUNIT"].text() == qDtl["ITUNIT"].text())
        qDtl["UNIT_ITUNIT"] = 1;
}

void SupplierOrderForm::qDtlBeforePost() {
    if (qDtl["UNIT_ITUNIT"].isEmpty())
        qDtl["UNIT_ITUNIT"] = 1;
    // Repeated at the post, because the factor may have been changed since the unit was entered;
    // equal units must end with 1.
    qDtlORDUNITValidate();
    OrderForm::qDtlBeforePost();
}

void SupplierOrderForm::qDtlAfterPost() {
    // A line posted without a date clears the remembered one too.
    deliveryDate_ = qDtl["ODDVDT"].isNull() ? noDate : qDtl["ODDVDT"].date();
}

Currency SupplierOrderForm::lineAmount() {
    // A price of zero or below gives an amount of zero.
    return qDtl["ORDPRICE"].num() > 0 ? qDtl["ORDQTY"].num() * qDtl["ORDPRICE"].num() : Currency();
}

void SupplierOrderForm::qdtlCalcFields() {
    // With two decimals, 3 at 1.333 gives 3.999 and is kept as 4.00.
    qDtl["amt"] = lineAmount().rounded(FDmPuB().GetCurrDecimals(qMain["CURR"].text()));
    qDtl["fnpict"] = pictureFile(qDtl["PMPICT"].text()); // the item's drawing: these lines carry none
}

void SupplierOrderForm::showLineTotal() {
    EdTotal.setText(qDtl.isEmpty() ? QString() : formatNumber(mask::amount, qDtl.sum("amt")));
}

} // namespace zumis
