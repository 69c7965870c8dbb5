/*
 * Lists shipments with what is still owed on them and takes customers' payments, filling in what
 * DocumentPaymentForm leaves open: extra search conditions, the payment remark and more calculated
 * figures. The base class searches, settles in batches and saves; a handler assigned here replaces
 * the one its constructor set. Moving to another shipment loads its payments, but its goods lines
 * only while their page is in front. The tax buttons change the ticked shipments and save them in
 * one go. For printing, the ticked rows are copied to MtMain, whose scrolling then opens the
 * lines.
 */
#include "finance/payments/collection_form.h"

#include "finance/payments/payment_rules.h"
#include "finance/statements/statement_data.h"
#include "foundation/data/look_ups.h"
#include "foundation/main_window.h"
#include "foundation/routines.h"
#include "foundation/routines/month_spin.h"
#include "sales/partners/customer_form.h"

namespace zumis {
namespace {

constexpr int endOfMonth = 31;
constexpr int longestFullName = 10; // in Big5 bytes
constexpr int red = 0x0000FF;

// A cut-off day of 31 stands for the month's last day, whatever its length: a February of 29 days
// gives the 29th. A cut-off day of 25 adds 24 days to the 1st. Without a valid month there is no
// date.
QDate accountingDate(qint64 month, qint64 cutOffDay) {
    const QDate first = gfGetYMFirstDay(month);
    if (first == noDate)
        return noDate;
    return cutOffDay == endOfMonth ? gfGetYMLastDay(month) : first.addDays(cutOffDay - 1);
}

} // namespace

TFARShipPayEdit::TFARShipPayEdit()
    : DocumentPaymentForm({.name = "FARShipPayEdit",
                           .caption = "出貨單沖帳作業",
                           .goods = "出貨",
                           .partner = "客戶",
                           .payType = collectionKind,
                           .chequeWithoutDate = "本收款紀錄載有支票號碼，請補上支票到期日!",
                           .nothingTicked = "目前沒有勾選紀錄，請先勾選要批次沖帳的紀錄!",
                           .batchQuestion = "選定紀錄批次沖帳完成，Y:存檔，N:取消作業 ?"},
                          moneyReceived),
      CollectionDesign(*this, *this, FDmARAP().StYmItSales) {
    qDtl.declare("PAYAMT").onValidate = [this] { qDtlPAYAMTValidate(); };
    calculateLineFigures(qShipDtl, true);
    MtMain.afterScroll = [this] { openLines(MtMain["SHIPNO"]); };
    PGDtl.onChange = [this] { PGDtlChange(); };
    // Takes the place of the handler set by the base constructor, so the settled colour has to be
    // applied here again.
    DBGSel.onCellStyle = SMGMain.onCellStyle = [this](const GridColumn& column, CellStyle& style) {
        markSettled(style);
        gpDrawGridCell(column.field == "CUSTNO" && qMain["TTLUNPAY"].num() > 0, style, red);
    };
    BtnBatTax.onClick = [this] { setTaxOfTicked("批次開立", false); };
    Btn1Tax.onClick = [this] { setTaxOfTicked("隨貨開立", true); };
    BtnSelectToCustRp.onClick = [this] { BtnSelectToCustRpClick(); };
    keepToMonths({SpYm21, SpYm22});
    offerCustomers({QQ1, Ed1CUNO, Ed2Cu});
    offerItems({Ed2it});
    searchFrom(PnSales);
}

void TFARShipPayEdit::FormCreate() {
    DocumentPaymentForm::FormCreate();
    // Moves the start that the base class has set. With a range of 2 the list begins three months
    // back and ends last month; with 0 it covers last month only.
    period.firstMonth.setValue(gfIncYM(session().giThisYm, -(session().giQyArShipPayMnRange + 1)));
    SpYm21.setValue(period.lastMonth.value());
    SpYm22.setValue(period.lastMonth.value());
    GPAddComboBox(CBArea, "jsacustm", "cuarea");
    GPAddComboBox(CB0Sales, "jsacustm", "salesname1");
    MtMain.defineLike(qMain);
}

void TFARShipPayEdit::FormActivate() {
    TFA0::FormActivate();
    gpSetGridPickList(DBGDtl, "checkbank", "jpkshippayd", "checkbank");
}

void TFARShipPayEdit::showReceivables(const QString& custNo, qint64 month) {
    requireNotEditing();
    QQ1.setText(custNo);
    period.firstMonth.setValue(static_cast<int>(month));
    period.lastMonth.setValue(static_cast<int>(month));
    requery();
}

void TFARShipPayEdit::addConditions() {
    gpAddWhere(qMain, "cu.cuarea", CBArea.text());
    gpAddWhere(qMain, "cu.salesname1", CB0Sales.text());
    qMain.addCondition(" and sm.shiptype in ('OD', 'SA', 'SC') ");
    if (!CbApplyRecAll.isChecked())
        qMain.addCondition("  and not exists (select 1 from jarhisd rd where rd.fk_str = sm.shipno)");
    qMain.setParam("ar0ym", period.firstMonth.value());
}

void TFARShipPayEdit::qMainCalcFields() {
    DocumentPaymentForm::qMainCalcFields();
    qMain["ardt"] = accountingDate(qMain["ARYM"].integer(), qMain["CUSTPAY"].integer());
    qMain["TTLUNPAY"] = qMain["SELARAMT"].num() - qMain["TTLSELPAY"].num() + qMain["TTLSMUNPAY"].num();
}

void TFARShipPayEdit::QMainAfterScroll() {
    DocumentPaymentForm::QMainAfterScroll();
    PGDtlChange();
}

// Runs on a page change and on a move to another document. Lines are fetched only while their page
// shows, which spares a query for documents merely scrolled past.
void TFARShipPayEdit::PGDtlChange() {
    if (TabShipDtl.isActive())
        openLines(qMain["SHIPNO"]);
}

QString TFARShipPayEdit::paymentRemark() {
    // Ten Big5 bytes hold five Chinese characters; a name of six takes 12 and gives way to
    // CUSTNAMES.
    const QString fullName = qMain["CUSTNAME"].text();
    return (big5Length(fullName) <= longestFullName ? fullName : qMain["CUSTNAMES"].text()) +
           " 銷貨單號:" + qMain["SHIPNO"].text();
}

void TFARShipPayEdit::qDtlPAYAMTValidate() {
    // One side is filled in only while both are null, so an amount already entered is kept.
    if (qDtl["CHECKAMT"].isNull() && qDtl["CASHIN"].isNull())
        qDtl[holdsDate(qDtl["CHECKDT"]) ? "CHECKAMT" : "CASHIN"] = qDtl["PAYAMT"];
}

void TFARShipPayEdit::setTaxOfTicked(const QString& method, bool wholeUnits) {
    if (SMGMain.tickedBookmarks().empty()) {
        if (!gfConfirm("沒有勾選紀錄，要幫你勾選全部紀錄嗎?") || qMain.isEmpty())
            return;
        SMGMain.tickAll();
    }
    // goToBookmark() below makes QMainAfterScroll reopen the payments, so a row still being edited
    // is posted first.
    qDtl.post();
    for (const Bookmark document : SMGMain.tickedBookmarks()) {
        qMain.goToBookmark(document);
        EnterEditMode();
        const Currency tax = taxOn(qMain["TTLNTARAMT"].num());
        qMain["TERMS"] = method;
        // TTLNTARAMT 1,030 at a rate of 5 gives 51.5: one button stores that, the other a whole
        // amount.
        qMain["TAXAMT"] = wholeUnits ? gfRoundWhole(tax) : tax;
        qMain.post();
    }
    BtnSavClick();
}

void TFARShipPayEdit::BtnSelectToCustRpClick() {
    const Records ticked = DBGSel.tickedRows();
    if (ticked.empty())
        refuse("目前沒有勾選紀錄 請先勾選要拋轉的紀錄");
    auto& customers = mainWindow().open<TFsaCustDtlEdit>("fsaCustDtlEdit");
    for (const Record& document : ticked)
        customers.AddToLabelList(document["CUSTNO"].text());
}

void TFARShipPayEdit::btnQyClick() {
    TFA0::btnQyClick();
    if (TabSheet1.isActive())
        searchReceipts();
    if (TabSheet2.isActive())
        gpOpenQuery(FDmARAP().StYmItSales, {SpYm21.value(), SpYm22.value(), gfLikeParam(Ed2Cu.text()),
                                            shipType::salesShipment, gfLikeParam(Ed2it.text())});
}

void TFARShipPayEdit::searchReceipts() {
    gpClearWhere(QPKPay);
    gpAddWhere(QPKPay, "ar.custno", Ed1CUNO.text());
    // What was paid to a processor is listed too, with its discount read from the columns of money paid.
    QPKPay.addCondition(" and ar.shiptype in ('OD','SU')");
    gpAddWhereDate(QPKPay, RGDT.index() == 0 ? "pd.paydt" : "pd.checkdt", dt11.date(), dt12.date());
    gpOpenQuery(QPKPay);
}

// Printing.

void TFARShipPayEdit::BtnRfhClick() {
    // Runs when printing fails, too. Clearing the filter is wrapped because an exception leaving a
    // scope guard's destructor would end the program.
    const auto restore = qScopeGuard([this] {
        TabPayDtl.activate();
        guarded([&] { qMain.setFilter({}); });
    });
    copyTickedForPrint();
    if (reportName().contains("明細")) {
        TabShipDtl.activate(); // from here on the lines follow the document
        // With nothing ticked MtMain has no row to scroll to, so the lines of the current document
        // are opened instead.
        if (MtMain.isEmpty())
            PGDtlChange();
    }
    if (reportName().contains("下半月"))
        keepSecondHalfOfMonth();
    DocumentPaymentForm::BtnRfhClick();
}

void TFARShipPayEdit::copyTickedForPrint() {
    std::vector<Values> rows;
    for (const Record& document : DBGSel.tickedRows())
        rows.push_back(document.values());
    MtMain.setRows(std::move(rows));
}

void TFARShipPayEdit::keepSecondHalfOfMonth() {
    const QString fifteenth = gfQuotedDate(gfGetYMFirstDay(qMain["ARYM"].integer()).addDays(14));
    // This first filter serves the sum alone: what is unpaid up to the 15th, the 1st plus 14 days,
    // goes to rpqty1. The second leaves the later shipments for the report, and BtnRfhClick
    // removes it afterwards.
    qMain.setFilter("shipdt<=" + fifteenth);
    session().rpqty1 = qMain.sum("unPayAmt");
    qMain.setFilter("shipdt>" + fifteenth);
}

} // namespace zumis
