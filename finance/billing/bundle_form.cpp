// A bundle's header and its payments.
#include "finance/billing/bundle_form.h"

#include "finance/payments/payment_rules.h"
#include "foundation/data/shared_data.h"
#include "foundation/ledger.h"
#include "foundation/routines.h"
#include "foundation/routines/month_spin.h"

namespace zumis {
namespace {

constexpr int recentDays = 30;
// A name in either list enters the sum in totalAmounts and also gets the validation that triggers
// it, so a further amount needs only an entry here.
const QStringList addedAmounts{"SALESAMT", "P1AMT", "P2AMT", "P3AMT"};
const QStringList deductedAmounts{"C1AMT", "C2AMT", "C3AMT"};

} // namespace

// Bases are initialised before members, so given is still whole when TFA0 and BundleDesign read
// it. After the move into side, the constructor's body must use side instead.
BundleForm::BundleForm(Side given, const PaymentMeans& means)
    : TFA0(given.name, given.caption), BundleDesign(*this, means, given.words), side(std::move(given)) {
    KeyFieldNames = QStringList{"AR_PK", "CUSTNO"};
    qMain.onCalcFields = [this] { qMainCalcFields(); };
    qMain.declare("CUSTNO").onValidate = [this] { qMainCUSTNOValidate(); };
    for (const QString& amount : addedAmounts + deductedAmounts)
        qMain.declare(amount).onValidate = [this] { totalAmounts(); };
    // TFApPchInAmtSum stores the voucher's date in INVODT, so there the colour marks settlements
    // already posted.
    markRows(DBGSelA, markColors[0], [this] { return holdsDate(qMain["INVODT"]); });

    // Shows the goods lines of the document in the current link. A posted link reloads them too,
    // as its SHIPNO may have changed.
    qDtl.afterScroll = qDtl.afterPost = [this] { gpOpenQuery(qSdDtl, {qDtl["SHIPNO"]}); };
    calculateLineFigures(qSdDtl, true);
    manageDetail(qPayDtl, [this] { qPayDtlNewRecord(); });
    qPayDtl.afterPost = qPayDtl.afterDelete = [this] { paymentsChanged(); };
    calculateDiscounts(qPayDtl, means);
    PGDtl.onChange = [this] { CurDetailSet = TabPayDtl.isActive() ? &qPayDtl : &qDtl; };

    BtnSumSales.onClick = [this] {
        if (!qMain.isEmpty())
            BtnSumSalesClick();
    };
    // The clerk goes on to check and complete the new billing.
    for (auto [button, link] :
         {std::pair{&BtnSelToCuAr, &BundleForm::linkTicked}, {&BtnAllToCuAr, &BundleForm::linkAll}})
        button->onClick = [this, link] {
            (this->*link)();
            // If no waiting document was left to link and no edit was open before, there is no
            // record to show.
            if (Editing)
                showRecordForEntry();
        };
    showTickedTotal(DBGSel, LTtlamt);
    keepToMonths({period.firstMonth, period.lastMonth});
}

void BundleForm::FormCreate() {
    TFA0::FormCreate();
    DetailRequired = false;
    ExtraSet1 = &qPayDtl;
    Dt01.setDate(today().addDays(-recentDays));
    DT02.setDate(today());
    dtleg.setDate(today());
    showRecent(period);
    searchFrom(PnWaiting);
    ledger().LoadAcConst();
}

void BundleForm::showRecent(const PeriodChoice& choice) {
    // Around 202401 the months run from 202312 to 202402.
    choice.firstMonth.setValue(gfIncYM(session().giThisYm, -1));
    choice.lastMonth.setValue(gfIncYM(session().giThisYm, 1));
    choice.firstDay.setDate(today().addDays(-recentDays));
    choice.lastDay.setDate(today());
}

void BundleForm::btnQyClick() {
    TFA0::btnQyClick();
    if (TabSheet1.isActive())
        searchWaiting();
}

void BundleForm::BtnSavClick() {
    TFA0::BtnSavClick();
    // startBundle raises gbCopyingRec while it adds a bundle, so a save set off by that leaves the
    // waiting list open for the linking under way. After another save the list is closed, as its
    // rows may have been linked meanwhile.
    if (!session().gbCopyingRec)
        waiting.close();
}

std::vector<Bookmark> BundleForm::tickedBundles() const {
    const std::vector<Bookmark> ticked = DBGSelA.tickedBookmarks();
    if (ticked.empty())
        refuse("目前沒有勾選紀錄 請先勾選要拋轉的紀錄");
    return ticked;
}

// The header.

void BundleForm::QMainNewRecord() {
    TFA0::QMainNewRecord();
    // The key must be drawn first, because ARYM is its negative: key 512 gives ARYM -512. The
    // payments' SHIPNO is built from the same key.
    gpSetGenKey(qMain["AR_PK"]);
    qMain["MADT"] = today();
    qMain["ARYM"] = -qMain["AR_PK"].integer();
    // Billings carry -10 here and settlements -20, which keeps the two apart in their common
    // table.
    qMain["S_ARYM"] = side.kind;
}

void BundleForm::QMainAfterScroll() {
    TFA0::QMainAfterScroll();
    gpOpenQuery(qDtl, {qMain["AR_PK"]});
    // Payments are found by a text key and their type; billing 512 has its payments under
    // [ARAPP]512.
    gpOpenQuery(qPayDtl, {paymentKey(), side.payType});
}

void BundleForm::qMainCUSTNOValidate() {
    // qCudata holds the partner just looked up, so it is read only on success; otherwise the
    // partner's fields keep their values.
    if (FDmPuB().LookupCust(qMain["CUSTNO"].text(), nullptr, !skipsLookUps()))
        for (const QString& name : side.partnerFields)
            qMain[name] = FDmPuB().qCudata[name];
}

void BundleForm::qMainCalcFields() {
    // What is still open: 1,000 plus 50 tax less 300 paid gives 750, the amount that the next
    // payment row proposes.
    qMain["SUMTTL"] = gfRoundWhole(qMain["ARAMT"].num() + qMain["TAX"].num() - qMain["TTLPAY"].num());
}

// Adds up from zero, so it does not matter which amount changed. Setting ARAMT runs the validation
// declared for it, by which TFApPchInAmtSum renews its TAX.
void BundleForm::totalAmounts() {
    Currency total;
    for (const QString& name : addedAmounts)
        total += qMain[name].num();
    for (const QString& name : deductedAmounts)
        total -= qMain[name].num();
    qMain["ARAMT"] = total;
}

void BundleForm::BtnSumSalesClick() {
    SetSetsReadOnly(false);
    // Only SALESAMT is written; its validation calls totalAmounts, which carries the sum on into
    // ARAMT.
    qMain["SALESAMT"] = qDtl.sum("TTLNTARAMT");
}

// Asks the database: another clerk may have entered a payment since the bundle was shown.
void BundleForm::qMainBeforeDelete() {
    if (!TR1.select("select first 1 pk_shippay from jpkshippayd where shipno = ?", {paymentKey()}).empty())
        refuse(side.hasPayments);
    TFA0::qMainBeforeDelete();
}

// The payments.

void BundleForm::qPayDtlNewRecord() {
    startPaymentRow(qPayDtl);
    qPayDtl["SHIPNO"] = paymentKey();
    qPayDtl["FK_INT"] = qMain["AR_PK"];
    qPayDtl["PAYTYPE"] = side.payType;
    qPayDtl["PAYAMT"] = qMain["SUMTTL"];
    qPayDtl["PAYRMK"] =
        qMain["CUSTNO"].text() + qMain["CUSTNAMES"].text() + side.dateWord + gfDateYMD(qMain["MADT"].date());
}

void BundleForm::paymentsChanged() {
    // Both totals are taken again from all payment rows, so a corrected or deleted payment needs
    // no reversal. The discount changes its sign: rows of 20 and 5 give -25.
    qMain["TTLPAY"] = qPayDtl.sum("PAYAMT");
    qMain["TTLDISCOUNT"] = -qPayDtl.sum("discamt");
}

} // namespace zumis
