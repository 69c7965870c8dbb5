/*
 * Turns a customer's shipments into a billing and posts ticked billings as vouchers, on top of the
 * linking and summing in BundleForm. Summing the linked rows fills SALESAMT, from which INVOAMT
 * follows. TAX is then computed from INVOAMT or, after ticked shipments have been linked, summed
 * from their own TAXAMT. A separate tab searches the sales commission with its own period and
 * conditions. Posting writes three voucher lines for each ticked row of DBGSelA and then reloads
 * qMain.
 */
#include "finance/billing/billing_form.h"

#include "finance/payments/payment_rules.h"
#include "foundation/data/look_ups.h"
#include "foundation/ledger.h"
#include "foundation/routines.h"
#include "foundation/routines/month_spin.h"
#include "foundation/workstation.h"

namespace zumis {
namespace {

/// "2/26-3/25": from the day after last month's cut-off to this month's.
QString billedPeriod(QDate billingDate, qint64 cutOffDay) {
    // A cut-off day past the end of a month is pulled back to its last day. With day 31, a billing
    // date in April gives 4/1-4/30.
    const auto cutOffIn = [&](QDate month) {
        return gfFirstDayOf("M", month).addDays(std::min<qint64>(cutOffDay, month.daysInMonth()) - 1);
    };
    return formatDate("m/d", cutOffIn(billingDate.addMonths(-1)).addDays(1)) + u'-' +
           formatDate("m/d", cutOffIn(billingDate));
}

// Debits the customer with amount plus tax and credits the two parts separately, so the lines
// balance: 1,000 and 50 make one debit of 1,050 against credits of 1,000 and 50. The tag and AR_PK
// on the first line lead back to the billing.
void writeBilling(Voucher& voucher, const Record& billing) {
    const QString customerNo = billing["CUSTNO"].text();
    const QString customer = customerNo + billing["CUSTNAMES"].text();
    const Currency amount = billing["ARAMT"].num();
    const Currency tax = billing["TAX"].num();
    voucher.add({.account = ledger().gsAccnoAR,
                 .detail = customerNo,
                 .detailName = billing["CUSTNAMES"].text(),
                 .summary = " 銷貨請款 " + customer,
                 .debit = amount + tax,
                 .tag = "SHIPAPP:" + customerNo,
                 .tagKey = billing["AR_PK"].integer()});
    voucher.add({.account = ledger().gsAccnoSales, .summary = customer, .credit = amount});
    voucher.add({.account = ledger().gsAccnoOutTax,
                 .summary = customer + u'#' + billing["INVONO"].text(),
                 .credit = tax});
}

} // namespace

TFArShipApp::TFArShipApp()
    : BundleForm({.name = "FArShipApp",
                  .caption = "選取出貨單請款作業",
                  .words = {"請款", "出貨", "客戶", "開新請款單"},
                  .kind = -10,
                  .linkMark = "[SHIPM]",
                  .paymentMark = "[ARAPP]",
                  .payType = collectionKind,
                  .otherTypes = {shipType::purchaseReceipt, shipType::outsourcingReceipt, shipType::lendOut},
                  .partnerFields = {"CUSTNAMES", "CUSTNAME", "CUSTPAY", "INVOTYPE", "CUSTID"},
                  .nothingTicked = "請先勾選欲請款之出貨單紀錄",
                  .otherPartner = "勾選紀錄與目前的請款單客戶編號不符",
                  .hasPayments = "收款紀錄尚有資料 不可刪除請款單",
                  .dateWord = " 請款日:"},
                 moneyReceived),
      BillingDesign(*this, *this) {
    qPkSalesFee.onCalcFields = [this] {
        qPkSalesFee["salesearn"] = qPkSalesFee["CUSTAMT"].num() - qPkSalesFee["SALEAMT"].num();
    };
    BtnSetTaxAmt.onClick = [this] {
        // Without a current billing there is no row to take the tax.
        if (!qMain.isEmpty())
            BtnSetTaxAmtClick();
    };
    btnSendtoLeg.onClick = [this] { btnSendtoLegClick(); };
    keepToMonths({feePeriod.firstMonth, feePeriod.lastMonth});
    offerCustomers({QQ1, Ed9Cu, Ed11Custno, inputOf(qMain, "CUSTNO")});
    offerPhrases({DBEdit9});
    searchFrom(PnSalesFee);
}

void TFArShipApp::FormCreate() {
    BundleForm::FormCreate();
    TabSalesFee.setShown(session().gbSalesCommission || gfIsDevMachine());
    showRecent(feePeriod);
    GPAddComboBox(Cb11Sales, "jsacustm", "salesname1");
}

void TFArShipApp::DsMainStateChange() {
    TFA0::DsMainStateChange();
    // Posting is offered under the same condition as deleting.
    btnSendtoLeg.setEnabled(DeleteOffered());
}

void TFArShipApp::QMainBeforeOpen() {
    TFA0::QMainBeforeOpen();
    qMain.setParam("ma1dt", Dt01.date());
    qMain.setParam("ma2dt", DT02.date());
}

void TFArShipApp::qMainCalcFields() {
    BundleForm::qMainCalcFields();
    qMain["PriorUnPayAmt"] = qMain["SELARAMT"].num() - qMain["TTLSELPAY"].num();
    // CUSTPAY serves as the cut-off day of the customer's month; BtnRfhClick passes the resulting
    // text on to the report.
    qMain["AppDate_Date"] = billedPeriod(qMain["MADT"].date(), qMain["CUSTPAY"].integer());
}

void TFArShipApp::NewBilling() {
    requireRight(AddRight);
    // The Add button saves the billing in the edit, so its sums are brought up to date first.
    if (Editing && !qMain.isEmpty())
        BtnSumSalesClick();
    BtnAddClick();
}

void TFArShipApp::BtnSumSalesClick() {
    BundleForm::BtnSumSalesClick();
    // Replaces whatever stood in INVOAMT, and the next call does the same to TAX, so figures typed
    // by hand do not outlast a new summing.
    qMain["INVOAMT"] = qMain["SALESAMT"];
    BtnSetTaxAmtClick();
}

void TFArShipApp::BtnSetTaxAmtClick() {
    EnterEditMode();
    qMain["TAX"] = gfRoundWhole(taxOn(qMain["INVOAMT"].num()));
}

// Here the tax is what the shipments carry, not a share of their sum.
void TFArShipApp::sumAfterLinking() {
    // Names the base method on purpose: the override in this class would go on to compute TAX from
    // INVOAMT.
    BundleForm::BtnSumSalesClick();
    qMain["INVOAMT"] = gfRoundWhole(qMain["SALESAMT"].num());
    qMain["TAX"] = gfRoundWhole(qDtl.sum("TAXAMT"));
}

void TFArShipApp::addWaitingConditions() {
    gpAddWhere(waiting, "cu.custnames", Ed9CuName.text());
}

void TFArShipApp::btnQyClick() {
    BundleForm::btnQyClick();
    if (TabSalesFee.isActive())
        searchCommission();
}

void TFArShipApp::searchCommission() {
    // The conditions add up, so those of the last search must go first. keepToUnpaid names its
    // columns with the alias sm, which this query therefore has to use for the shipments.
    gpClearWhere(qPkSalesFee);
    gpAddWhere(qPkSalesFee, "sm.custno", Ed11Custno.text());
    gpAddWhere(qPkSalesFee, "cu.salesname1", Cb11Sales.text());
    gpAddWhere(qPkSalesFee, "cu.salesname1", "[]");
    keepToUnpaid(qPkSalesFee);
    addPeriodCondition(qPkSalesFee, feePeriod);
    gpOpenQuery(qPkSalesFee);
}

void TFArShipApp::BtnRfhClick() {
    // Handed over before the base call, which runs with the session's report variables as they
    // then stand.
    session().rpdate_date = qMain["AppDate_Date"].text();
    if (!qMain.isEmpty() && qMain["SALESAMT"].num() == 0 &&
        gfConfirm("本請款單目前合計金額=0 要自動結算相關金額嗎?"))
        BtnSumSalesClick();
    // Sets the button states anew however the base call ends, by return or by exception.
    const auto buttonStates = qScopeGuard([this] { DsMainStateChange(); });
    TFA0::BtnRfhClick();
}

void TFArShipApp::btnSendtoLegClick() {
    // Called only for its refusal when nothing is ticked; the rows themselves are read inside the
    // posting.
    tickedBundles();
    ledger().LoadAcConst();
    const Posting posting{.date = dtleg.date(),
                          .question = postingQuestion("應收帳款傳票轉出OK", dtleg.date())};
    const bool posted = ledger().post(posting, [&](Voucher& voucher) {
        for (const Record& billing : DBGSelA.tickedRows())
            writeBilling(voucher, billing);
    });
    if (!posted)
        return;
    // The ticks go only once the vouchers are posted. A second click then meets the refusal in
    // tickedBundles instead of posting the same billings again.
    DBGSelA.clearTicks();
    qMain.refresh(); // shows the vouchers' date
}

} // namespace zumis
