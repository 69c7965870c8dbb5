/*
 * Issues invoices for several companies from one list, told apart by TAXNAME. Opening the list
 * picks a print format and looks up the last used number; the search for a blank row repeats that
 * lookup, because the current row may by then belong to another company. AMT and TX are set after
 * each posted line and again before the header is stored.
 */
#include "finance/invoices/company_invoice_form.h"

#include "finance/payments/payment_rules.h"
#include "foundation/data/report_store.h"
#include "foundation/routines.h"

namespace zumis {

TFTxInvoEdit::TFTxInvoEdit()
    : InvoiceForm("FTxInvoEdit", "多公司發票開立作業", {"0:作廢", "1:應稅", "2:零稅率", "3:免稅", "9:空白"}),
      CompanyInvoiceDesign(*this, *this) {
    qMain.afterOpen = [this] { qMainAfterOpen(); };
    cb0TaxNamelist.onSelect = [this] { requery(); };
    add<ReportTextHook>("QRDBText54Print", [this](QString& text) { text += u' ' + qMain["RCVNAME"].text(); });
    add<ReportTextHook>("QRDBText56Print", [this](QString& text) {
        text = u'$' + text + u'X' + qDtl["INVOQTY"].text() + " = $" + qDtl["amt"].text();
    });
}

void TFTxInvoEdit::FormCreate() {
    InvoiceForm::FormCreate();
    for (Combo* companies : {&cb0TaxNamelist, &CBTaxNameList}) {
        gpAddComboBoxText(session().gsTaxComList, ";", *companies, false);
        companies->setText(companies->items().value(0));
    }
}

void TFTxInvoEdit::QMainBeforeOpen() {
    InvoiceForm::QMainBeforeOpen();
    gpAddWhere(qMain, "iv.taxname", cb0TaxNamelist.text());
}

void TFTxInvoEdit::qMainAfterOpen() {
    // The format changes only if the combo offers one named after the company; otherwise the
    // previous choice stays.
    if (const QString format = qMain["TAXNAME"].text() + "發票"; CBQRD.items().contains(format))
        CBQRD.setText(format);
    findLastUsed();
}

void TFTxInvoEdit::findLastUsed() {
    QmaxDt.openWith({qMain["INITDT"], qMain["TAXNAME"].text()});
}

// Of the current row's company, since the list may hold several.
int TFTxInvoEdit::firstBlankRow() {
    findLastUsed();
    const QString company = qMain["TAXNAME"].text();
    // One past the last row stands for "none found"; isBlank answers false for it.
    int found = qMain.recordCount();
    qMain.forEach([&] {
        // Blanks up to MAXNO are passed over, so a gap is not filled later: with MAXNO at 12, a
        // blank 10 is skipped and 13 is taken.
        if (qMain["TAXNAME"].text() == company && state() == invoiceState::blank &&
            qMain["INVONO"].value() > QmaxDt["MAXNO"].value())
            found = std::min(found, qMain.rowIndex());
    });
    return found;
}

void TFTxInvoEdit::QDtlNewRecord() {
    // A date equal to INITDT is taken as not set yet, so the first line moves it to today; any
    // other date stays.
    if (state() == invoiceState::blank && qMain["INVODT"].date() == qMain["INITDT"].date())
        qMain["INVODT"] = today();
    InvoiceForm::QDtlNewRecord();
}

Currency TFTxInvoEdit::lineAmount() {
    // A negative product counts as nothing: -2 x 50 gives 0.
    return std::max<Currency>(gfRoundWhole(qDtl["INVOPRICE"].num() * qDtl["INVOQTY"].num()), 0);
}

void TFTxInvoEdit::qDtlAfterPost() {
    // The base handler has to run first: it makes a blank invoice taxable, and on a blank one
    // setAmounts would store 0.
    InvoiceForm::qDtlAfterPost();
    setAmounts();
}

void TFTxInvoEdit::totalInvoice() {
    if (qMain["INVODT"].date() == noDate)
        qMain["INVODT"] = today();
    setAmounts();
}

void TFTxInvoEdit::setAmounts() {
    qMain["AMT"] = netAmount();
    qMain["TX"] = state() == invoiceState::taxable ? gfRoundWhole(taxOn(qMain["AMT"].num())) : 0;
}

void TFTxInvoEdit::BtnRfhClick() {
    const QString company = qMain["TAXNAME"].text();
    if (!company.isEmpty() && !reportName().contains(big5Left(company, 4)))
        gpWarning("公司發票報表選擇有誤 請多加注意");
    TFA0::BtnRfhClick();
}

} // namespace zumis
