/*
 * Settles what is owed to suppliers, receipt by receipt. The constructor gives the shared payment
 * form its wording and its kind of payment; the event handlers run the base step first and then
 * add what this form needs. Scrolling to a receipt opens its lines, and a search also fills the
 * list of payments when that page is in front.
 */
#include "finance/payments/supplier_payment_form.h"

#include "finance/payments/payment_rules.h"
#include "foundation/data/look_ups.h"
#include "foundation/routines.h"
#include "sales/data/sales_data.h"

namespace zumis {

TFApPayEdit::TFApPayEdit()
    : DocumentPaymentForm({.name = "FApPayEdit",
                           .caption = "進貨單付款作業",
                           .goods = "進貨",
                           .partner = "廠商",
                           .payType = paymentKind,
                           .chequeWithoutDate = "本收款紀錄載有支票號碼 請補上支票到期日",
                           .nothingTicked = "請先勾選要批次沖帳的紀錄",
                           .batchQuestion = "選定紀錄批次沖帳完成 Y:存檔 N:取消作業 ?"},
                          moneyPaid),
      SupplierPaymentDesign(*this, *this) {
    // Validating 500 in PAYAMT overwrites CHECK_PAY with 500, even when another amount stood
    // there.
    qDtl.declare("PAYAMT").onValidate = [this] { qDtl["CHECK_PAY"] = qDtl["PAYAMT"]; };
    calculateLineFigures(qShipDtl, false);
    offerSuppliers({QQ1, Ed1CUNO});
}

void TFApPayEdit::FormActivate() {
    TFA0::FormActivate();
    gpSetGridPickList(DBGDtl, "checkbank", gfStrToList(session().gsAcBankList));
}

void TFApPayEdit::addConditions() {
    // Any index but 0, also that of no choice, selects the outsourcing receipts.
    gpAddWhere(qMain, "sm.shiptype",
               RGType.index() == 0 ? shipType::purchaseReceipt : shipType::outsourcingReceipt);
}

void TFApPayEdit::QMainAfterScroll() {
    DocumentPaymentForm::QMainAfterScroll();
    openLines(qMain["SHIPNO"]);
}

QString TFApPayEdit::paymentRemark() {
    return qMain["CUSTNAMES"].text() + " 進貨單號:" + qMain["SHIPNO"].text();
}

void TFApPayEdit::btnQyClick() {
    TFA0::btnQyClick();
    if (!TabSheet1.isActive())
        return;
    // The chosen date gets the range and the other one the whole time, as in an order search.
    TFSADM& ranges = FSADM();
    // Must come before the query opens, because the query takes its four date limits from what
    // this call sets.
    ranges.SetOrdPeriod(RGDT.index(), dt11.date(), dt12.date());
    gpOpenQuery(QPKPay, {gfLikeParam(Ed1CUNO.text()), ranges.OrdDtFrom, ranges.OrdDtTo, ranges.DvDtFrom,
                         ranges.DvDtTo, gfLikeParam(Ed1INVO.text())});
    gpSetDateRangeText(dt11.date(), dt12.date());
}

void TFApPayEdit::BtnSavClick() {
    TFA0::BtnSavClick();
    QPKPay.close();
}

} // namespace zumis
