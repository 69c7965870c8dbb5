/*
 * Gathers a supplier's receipts into settlements, derives their tax and due date, and posts the
 * ticked ones to the ledger. The linking, summing and payments come from BundleForm, which calls
 * back here to add a settlement. A change of ARAMT renews TAX, so the sums reach the tax without a
 * call of their own. Posting also stores the voucher's date in each settlement, through the
 * ledger's transaction. A mark at the start of ARRMK1 tells closed settlements from open ones and
 * drives the search's filter.
 */
#include "finance/billing/settlement_form.h"

#include "finance/payments/payment_rules.h"
#include "foundation/data/look_ups.h"
#include "foundation/ledger.h"
#include "foundation/routines.h"

namespace zumis {
namespace {

// The search matches this as a prefix of ARRMK1, so it has to stay in front of the remark.
const QString closedMark = "[FN]";

// Mirrors the billing voucher: the supplier is credited with amount plus tax, and the two parts
// are debited, so 1,000 and 50 balance a credit of 1,050. legApDate is a calculated field, hence
// the record has to come from qMain.
void writeSettlement(Voucher& voucher, const Record& settlement) {
    const QString supplierNo = settlement["CUSTNO"].text();
    const QString supplier = settlement["CUSTNAMES"].text();
    const QString day = gfDateYMD(settlement["MADT"].date());
    const Currency amount = settlement["ARAMT"].num();
    const Currency tax = settlement["TAX"].num();
    voucher.add({.account = ledger().gsAccnoAP,
                 .detail = supplierNo,
                 .detailName = supplier,
                 .summary = day + " 進貨結算 " + supplier,
                 .credit = amount + tax,
                 .tag = "PCHIN:" + supplierNo,
                 .tagKey = settlement["AR_PK"].integer(),
                 .dueDate = settlement["legApDate"].date()});
    voucher.add({.account = settlement["APACCNO"].text(), .summary = day + supplier, .debit = amount});
    voucher.add({.account = ledger().gsAccnoInTax, .summary = day + supplier, .debit = tax});
}

} // namespace

TFApPchInAmtSum::TFApPchInAmtSum()
    : BundleForm({.name = "FApPchInAmtSum",
                  .caption = "選取進貨單付款作業",
                  .words = {"結算", "進貨", "廠商", "開新應付結算單"},
                  .kind = -20,
                  .linkMark = "[PCHIN]",
                  .paymentMark = "[APSUM]",
                  .payType = paymentKind,
                  .otherTypes = {shipType::salesShipment, webOrderMark, shipType::lendOut},
                  .partnerFields = {"CUSTNAMES", "CUSTNAME", "CUSTID", "APACCNO", "APMONTH", "APDATE"},
                  .nothingTicked = "請先勾選欲結算之進貨單紀錄",
                  .otherPartner = "勾選紀錄與目前的結算單廠商編號不符",
                  .hasPayments = "付款紀錄尚有資料 不可刪除結算單",
                  .dateWord = " 結算日:"},
                 moneyPaidOnSettlement),
      SettlementDesign(*this, *this) {
    // A tax typed by hand therefore lasts only until ARAMT changes again.
    qMain.declare("ARAMT").onValidate = [this] { qMain["TAX"] = gfRoundWhole(taxOn(qMain["ARAMT"].num())); };
    DBEdit9.onDblClick = [this] { DBEdit9DblClick(); };
    btnLeg.onClick = [this] { btnLegClick(); };
    offerSuppliers({QQ1, Ed9Cu});
}

void TFApPchInAmtSum::DsMainStateChange() {
    TFA0::DsMainStateChange();
    // Held back while there is something to save, so that a voucher is not drawn from figures that
    // may still be cancelled.
    btnLeg.setEnabled(!BtnSav.isEnabled() && DeleteOffered());
}

void TFApPchInAmtSum::QMainBeforeOpen() {
    TFA0::QMainBeforeOpen();
    // Runs at each opening, and the conditions would pile up if the old ones were not cleared.
    gpClearWhere(qMain);
    gpAddWhere(qMain, "ar.custno", QQ1.text());
    // Customer billings lie in the same table; the kind keeps them out of this form.
    qMain.addCondition(" and ar.s_arym = ?", {side.kind});
    // In SQL a null remark would satisfy neither LIKE nor NOT LIKE, so without coalesce
    // settlements with no remark would drop out of the open ones. Index 0 adds no condition and
    // shows both.
    if (RG0FN.index() == 1)
        gpAddWhereNot(qMain, "coalesce(ar.arrmk1, '')", closedMark + u'%');
    if (RG0FN.index() == 2)
        gpAddWhere(qMain, "ar.arrmk1", closedMark + u'%');
    gpAddWhereDate(qMain, "ar.madt", Dt01.date(), DT02.date());
}

void TFApPchInAmtSum::qMainCalcFields() {
    BundleForm::qMainCalcFields();
    // Counts from the first of the month. A settlement of 20 March with APMONTH 1 and APDATE 10
    // moves to 1 May and then 9 days on, to 10 May.
    qMain["legApDate"] = gfFirstDayOf("M", qMain["MADT"].date())
                             .addMonths(static_cast<int>(qMain["APMONTH"].integer()) + 1)
                             .addDays(qMain["APDATE"].integer() - 1);
}

// Unlike the Add button it does not save: all the new settlements are saved, or cancelled, together.
void TFApPchInAmtSum::NewSettlement() {
    requireRight(AddRight);
    qMain.open();
    // A payment row still being entered belongs to the settlement in view, so it is posted before
    // the insert moves qMain on.
    qPayDtl.post();
    SetSetsReadOnly(false);
    gpResetQueryPanel(PnQry);
    qMain.insert();
    Ts1.activate();
}

void TFApPchInAmtSum::qPayDtlNewRecord() {
    BundleForm::qPayDtlNewRecord();
    // The cash book relies on this 0: together with the payment type it tells that CHECKAMT is
    // money going out.
    qPayDtl["CHECK_PAY"] = 0;
}

void TFApPchInAmtSum::DBEdit9DblClick() {
    // Text still in the input must reach the field first, or the mark would be put before the old
    // remark.
    PendingInput::takeIn();
    // A settlement already closed is left alone, so a second double-click does not add another
    // mark.
    if (qMain.isEmpty() || qMain["ARRMK1"].text().startsWith(closedMark))
        return;
    EnterEditMode();
    qMain["ARRMK1"] = closedMark + qMain["ARRMK1"].text();
}

void TFApPchInAmtSum::btnLegClick() {
    const std::vector<Bookmark> ticked = tickedBundles();
    ledger().LoadAcConst();
    // Looks through all ticked settlements before the posting begins, so one supplier without an
    // account stops the run before a line is written.
    for (const Record& settlement : DBGSelA.tickedRows())
        if (settlement["APACCNO"].isEmpty())
            refuse("請到廠商主檔設定 " + settlement["CUSTNO"].text() +
                   " 的入貨(成本)科目編號 再進行拋轉傳票作業");

    const Posting posting{.date = dtleg.date(),
                          .question = postingQuestion("應付帳款傳票轉出OK", dtleg.date())};
    // The date of the voucher is stored with the voucher, in its transaction, so that the one is never
    // committed without the other; a colleague's change shows before either is.
    const bool posted = ledger().post(posting, [&](Voucher& voucher) {
        for (const Bookmark settlement : ticked) {
            // Makes the settlement current, so that record() brings its calculated fields and
            // AR_PK below belongs to the same row.
            qMain.goToBookmark(settlement);
            writeSettlement(voucher, qMain.record());
            // A count of 0 means that the settlement no longer exists; refusing at this point ends
            // the posting before its commit.
            if (ledger().ledgerTransaction().execute("update jarhism set invodt = ? where ar_pk = ?",
                                                     {posting.date, qMain["AR_PK"]}) == 0)
                refuse("這筆紀錄已被其他使用者刪除或更改編號");
        }
    });
    if (posted)
        qMain.refresh();
}

} // namespace zumis
