/*
 * Lists goods documents by month or by date and records payments against them, singly or as a
 * batch over the ticked ones. Posting or deleting a payment sums the current document's payments
 * again, shows the result in CUTAMT4 and notes the document's number. On saving, beforeCommit
 * locks the noted documents and stores their sums, and TR1AfterCommit forgets the numbers. Derived
 * forms add search conditions and the remark through virtual methods that are called while the
 * list opens and when a payment row is started.
 */
#include "finance/payments/document_payment_form.h"

#include "finance/payments/payment_rules.h"
#include "finance/statements/statement_data.h"
#include "foundation/routines.h"
#include "foundation/routines/month_spin.h"
#include "foundation/workstation.h"

namespace zumis {

DocumentPaymentForm::DocumentPaymentForm(const Wording& wording, const PaymentMeans& means)
    : TFA0(wording.name, wording.caption),
      DocumentPaymentDesign(*this, means, wording.goods, wording.partner), wording_(wording) {
    // The virtual method is called when the event fires, after construction, so a derived form's
    // version is the one that runs.
    qMain.onCalcFields = [this] { qMainCalcFields(); };
    qDtl.afterPost = qDtl.afterDelete = [this] { paymentsChanged(); };
    calculateDiscounts(qDtl, means);
    calculateDiscountsByKind(QPKPay, means);
    showTickedTotal(DBGSel, LTtlamt);
    keepToMonths({period.firstMonth, period.lastMonth});
    DBGSel.onCellStyle =
        SMGMain.onCellStyle = [this](const GridColumn&, CellStyle& style) { markSettled(style); };
    BtnBatOP.onClick = [this] { BtnBatOPClick(); };
}

void DocumentPaymentForm::FormCreate() {
    TFA0::FormCreate();
    DetailRequired = false;
    const int lastMonth = gfIncYM(session().giThisYm, -1);
    period.firstMonth.setValue(lastMonth);
    period.lastMonth.setValue(lastMonth);
    period.firstDay.setDate(gfGetYMFirstDay(lastMonth));
    period.lastDay.setDate(gfGetYMLastDay(lastMonth));
    dt11.setDate(today());
    dt12.setDate(today());
    searchFrom(PnPayments);
}

// The documents.

void DocumentPaymentForm::QMainBeforeOpen() {
    TFA0::QMainBeforeOpen();
    // Conditions from the previous search would otherwise stay and pile up.
    gpClearWhere(qMain);
    gpAddWhere(qMain, "sm.custno", QQ1.text());
    addPeriodCondition(qMain, period);
    // The same figure as unPayAmt in qMainCalcFields. Anything but 0 is listed, so an overpaid
    // document stays visible.
    if (!CBAll.isChecked())
        qMain.addCondition(" and (sm.ttlntaramt+sm.taxamt) -sm.cutamt4<>0 ");
    addConditions();
}

void DocumentPaymentForm::qMainCalcFields() {
    const Currency total = qMain["TTLNTARAMT"].num() + qMain["TAXAMT"].num();
    qMain["amtandtax"] = total;
    qMain["unPayAmt"] = total - qMain["CUTAMT4"].num();
}

void DocumentPaymentForm::markSettled(CellStyle& style) {
    gpDrawGridCell(qMain["unPayAmt"].num() == 0, style, markColors[3]);
}

void DocumentPaymentForm::QMainAfterScroll() {
    TFA0::QMainAfterScroll();
    gpOpenQuery(qDtl, {qMain["SHIPNO"]});
}

void DocumentPaymentForm::openLines(const Value& shipNo) {
    gpOpenQuery(qShipDtl, {shipNo});
}

// Documents are made in their own forms; here not even the grids' copy commands may add one.
void DocumentPaymentForm::qMainBeforeInsert() {
    silentAbort();
}

void DocumentPaymentForm::BtnRfhClick() {
    session().rpttl1 = period.firstMonth.inputText();
    session().rpttl2 = period.lastMonth.inputText();
    const auto closeReportLines = qScopeGuard([] {
        if (!gfIsDevMachine())
            FDmARAP().qPkDtl.close();
    });
    TFA0::BtnRfhClick();
}

// The payments.

void DocumentPaymentForm::QDtlNewRecord() {
    TFA0::QDtlNewRecord();
    startPaymentRow(qDtl);
    qDtl["SHIPNO"] = qMain["SHIPNO"];
    qDtl["FK_STR"] = qMain["SHIPNO"];
    qDtl["PAYTYPE"] = wording_.payType;
    // Offers the remainder: 1,050 owed with 400 paid starts the row at 650.
    qDtl["PAYAMT"] = qMain["unPayAmt"];
    qDtl["PAYRMK"] = paymentRemark();
}

void DocumentPaymentForm::qDtlBeforePost() {
    TFA0::qDtlBeforePost();
    if (!qDtl["CHECKNO"].isEmpty() && !holdsDate(qDtl["CHECKDT"]))
        gpWarning(wording_.chequeWithoutDate);
    if (qDtl["CASHAMT"].num() > 0)
        qDtl["CHECKBANK"] = "現金";
}

Currency DocumentPaymentForm::paidOn(const QString& shipNo) {
    // Read through TR1, the transaction of the edit, so payments posted but not yet committed
    // count as well.
    return TR1.scalar("select sum(cast(payamt as numeric(18,4))) from jpkshippayd where shipno = ?", {shipNo})
        .num();
}

// The figure on the screen; the stored one follows when the edit is saved.
void DocumentPaymentForm::paymentsChanged() {
    const QString shipNo = qMain["SHIPNO"].text();
    changedDocuments_.insert(shipNo);
    qMain["CUTAMT4"] = paidOn(shipNo);
}

// Summed under the lock, so that a payment that another clerk has saved meanwhile counts too.
void DocumentPaymentForm::beforeCommit() {
    // The set runs in ascending order, so two clerks saving overlapping documents lock them in the
    // same sequence and do not deadlock.
    for (const QString& shipNo : changedDocuments_) {
        lockDocument(TR1, shipNo);
        TR1.execute("update jpkshipm set cutamt4 = ? where shipno = ?", {paidOn(shipNo), shipNo});
    }
}

void DocumentPaymentForm::TR1AfterCommit() {
    // Only a commit empties the set; after a failed save the documents are still there to be
    // summed again.
    changedDocuments_.clear();
    TFA0::TR1AfterCommit();
}

// Settling the ticked documents at once.

DocumentPaymentForm::Cheque DocumentPaymentForm::chequeIn(const ChequeBoxes& boxes) {
    const QString due = boxes.dueDate.trimmed();
    // Text that gfIsDate rejects becomes noDate, which addBatchPayment books as cash.
    return {boxes.bank.text(), boxes.number.text(), boxes.remark.text(),
            gfIsDate(due) ? dateFromTyping(due).date() : noDate};
}

void DocumentPaymentForm::addBatchPayment(const Cheque& cheque, Currency amount) {
    // The whole amount goes to one side and 0 to the other, so a batch row leaves no discount.
    const bool cash = cheque.due == noDate;
    qDtl.appendRow({{"CHECKBANK", cheque.bank},
                    {"CHECKNO", cheque.number},
                    {"PAYRMK", cheque.remark},
                    {"PAYAMT", amount},
                    {"CHECKDT", cheque.due},
                    {means.cashField, cash ? amount : 0},
                    {means.chequeField, cash ? 0 : amount}});
}

void DocumentPaymentForm::BtnBatOPClick() {
    const std::vector<Bookmark> ticked = DBGSel.tickedBookmarks();
    if (ticked.empty())
        refuse(wording_.nothingTicked);
    const Cheque forAmount = chequeIn(amountCheque);
    const Cheque forTax = chequeIn(taxCheque);
    const bool taxApart = CBAddTaxRec.isChecked();
    // Must come before the loop, because moving to another document reopens the payments.
    qDtl.post();
    for (const Bookmark document : ticked) {
        qMain.goToBookmark(document);
        const Currency tax = qMain["TAXAMT"].num();
        // With 1,050 unpaid and a tax of 50 kept apart, the two rows are 1,000 and 50.
        addBatchPayment(forAmount, qMain["unPayAmt"].num() - (taxApart ? tax : 0));
        if (taxApart)
            addBatchPayment(forTax, tax);
    }
    // The rows are already posted when the question comes, so a No has to roll them back.
    if (!gfConfirm(wording_.batchQuestion))
        return RollbackEdit();
    DBGSel.clearTicks();
    BtnSavClick();
    gpResetQueryPanel(PNBatBln);
}

} // namespace zumis
