/*
 * Fills the numbered blanks of an invoice book and reports on them. A hand-over from a shipment
 * searches the month, goes to the first blank row and writes header and lines there, relying on
 * the same field handlers as manual entry. The laser print and the daily summary work on separate
 * tables, MTDtl and MtmnInvo, so that padding and totals do not touch the invoice itself.
 */
#include "finance/invoices/invoice_book_form.h"

#include "finance/payments/payment_rules.h"
#include "foundation/routines.h"

namespace zumis {

TFAcInvoEdit::TFAcInvoEdit()
    : InvoiceForm("FAcInvoEdit", "發票編輯作業", {"0:作廢", "1:應稅", "3:免稅", "9:空白"}),
      InvoiceBookDesign(*this, *this) {
    MtmnInvo.beforePost = [this] { gpSetFieldDefaults(MtmnInvo); };
    BtnToMnRp.onClick = [this] { BtnToMnRpClick(); };
}

void TFAcInvoEdit::FormCreate() {
    InvoiceForm::FormCreate();
    gpAddComboBoxText(session().gsTaxComList, ";", CBTaxNameList, true);
    MTDtl.defineLike(qDtl);
}

int TFAcInvoEdit::firstBlankRow() {
    int row = qMain.recordCount();
    // Walks back from the end and so finds the first of the trailing blanks: states 1, 9, 1, 9, 9
    // give row 3, and the blank at row 1 is passed over. Without a trailing blank the result is
    // recordCount.
    while (row > 0 && isBlank(row - 1))
        --row;
    return row;
}

void TFAcInvoEdit::qMainINVOSTATEValidate() {
    InvoiceForm::qMainINVOSTATEValidate();
    if (state() != invoiceState::voided)
        return;
    qMain["AMT"] = 0;
    qMain["TX"] = 0;
}

// A typed tax may stand: the buyer's own calculation can differ by a unit.
void TFAcInvoEdit::totalInvoice() {
    qMain["AMT"] = netAmount();
    const bool taxable = state() == invoiceState::taxable;
    const Currency due = taxable ? gfRoundWhole(taxOn(qMain["AMT"].num())) : 0;
    const Currency typed = qMain["TX"].num();
    // The question comes up only on a taxable invoice with a typed tax other than 0. With 50 due,
    // a 0 silently becomes 50, while 51 stands if the user declines; on other states any tax goes
    // back to 0 unasked.
    if (typed != due && (!taxable || typed == 0 || gfConfirm("稅額計算有誤 要幫你更正嗎?")))
        qMain["TX"] = due;
}

void TFAcInvoEdit::BtnSavClick() {
    qDtl.post(); // the first line is what makes a blank invoice a used one
    // The states compare as text: "1" to "3" lie between voided "0" and blank "9".
    const bool used = state() > invoiceState::voided && state() < invoiceState::blank;
    if (used && qMain["INVODT"].date() < qMain["MAXDT"].date())
        gpWarning("** 注意 ** 本單之發票日期小於目前的最後發票日");
    TFA0::BtnSavClick();
}

InvoiceTarget::Invoice TFAcInvoEdit::fillFromShipment(const Record& header, const Records& lines,
                                                      Currency priceFactor) {
    // The steps below search anew and move to another row, so an edit in progress has to end
    // first.
    if (Editing)
        refuse("請先結束之前之發票編輯及列印作業，再行轉出新出貨發票！！");
    const QDate shipDate = header["SHIPDT"].date();
    SpYm.setValue(gfDateToYM(shipDate));
    // With this box ticked, QMainBeforeOpen leaves out blank invoices, and the step to the first
    // blank would refuse.
    CbOnlyVaild.setChecked(false);
    quickSearch({});
    BtnGoToFirstBlankClick();
    Ts1.activate();

    SetSetsReadOnly(false);
    // While this is set, takesDateOfUse is false, so the edit is neither checked against today nor
    // dated with it. The old value returns when the method is left.
    const QScopedValueRollback datedHere(datesItself, true);
    qMain["SHIPNO"] = header["SHIPNO"];
    // Has to precede RCVNAME and RCVNO: its handler fills those two from the partner if they are
    // empty, and the shipment's values then replace them.
    qMain["CUSTNO"] = header["CUSTNO"];
    qMain["RCVNAME"] = header["CUSTNAME"];
    qMain["RCVNO"] = header["CUSTID"];
    qMain["INVORMK"] = header["SMRMK"];
    qMain["INVOSTATE"] = invoiceState::taxable;
    const QDate latest = qMain["MAXDT"].date();
    // Dates must not run backwards along the numbers: a shipment of the 3rd with MAXDT on the 8th
    // is dated the 8th.
    qMain["INVODT"] = std::max(shipDate, latest);
    if (latest > shipDate)
        gpWarning("目前發票日期已開至" + gfDateYMD(latest));

    gpDeleteAllRec(qDtl, true, false);
    for (const Record& line : lines)
        qDtl.appendRow({{"INVOITEMNAME", line["WKDESC1"]},
                        {"INVORMK", line["SDRMK"]},
                        {"INVOR1", line["ITEMNO"]},
                        {"INVOR2", line["WKDESC2"]},
                        {"INVOQTY", line["SHIPQTY"]},
                        {"INVOPRICE", line["SHIPPRICE"].num() / priceFactor},
                        {"INVOUNIT", line["SHIPUNIT"]}});
    return {qMain["INVONO"].text(), qMain["INVODT"].date()};
}

void TFAcInvoEdit::BtnRfhClick() {
    if (reportName().contains("雷射"))
        fillLaserLines();
    TFA0::BtnRfhClick();
}

void TFAcInvoEdit::fillLaserLines() {
    // The padding below only adds rows, so a surplus has to be refused here. With a limit of 10, 7
    // lines get 3 empty ones and 11 lines are refused.
    if (qDtl.recordCount() > session().giInvoRpRec)
        refuse("A4發票明細筆數超過設定");
    MTDtl.empty();
    MTDtl.load(qDtl);
    MTDtl.changeEach([this] { MTDtl["amt"] = gfRoundWhole(MTDtl["amt"].num().abs()); });
    while (MTDtl.recordCount() < session().giInvoRpRec)
        MTDtl.appendRow({{"PK_INVOD", MTDtl.recordCount() + 1}, {"INVONO", qMain["INVONO"]}});
}

void TFAcInvoEdit::BtnToMnRpClick() {
    MtmnInvo.empty();
    qMain.forEach([&day = MtmnInvo, this] {
        if (state() == invoiceState::blank)
            return;
        const QString number = qMain["INVONO"].text();
        // One row for each date: no_s keeps the first number met and NO_E the latest, so the range
        // relies on the list being in number order. Voided numbers add no amount; their last three
        // characters are gathered in disNORmk.
        if (!day.locate("invodt", qMain["INVODT"]))
            day.appendRow({{"invodt", qMain["INVODT"]}, {"no_s", number}});
        day["NO_E"] = number;
        if (state() == invoiceState::voided) {
            day["disNORmk"] = day["disNORmk"].text() + u' ' + number.right(3);
        } else {
            day["INVOAMT"] = day["INVOAMT"].integer() + qMain["AMT"].integer();
            day["TAXAMT"] = day["TAXAMT"].integer() + qMain["TX"].integer();
        }
        day.post();
    });
    // The set-up hides a page with such a caption for good, so the usual way to show it is closed.
    PgCtl.setTabVisible(PgCtl.indexOf(&TabMnRp), true);
    TabMnRp.activate();
    TabMnRp.QWidget::setVisible(true);
}

} // namespace zumis
