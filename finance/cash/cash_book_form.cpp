/*
 * Shows the cash receipts and payments of a period with their balances, turns cheques into cash
 * rows and writes the rows to the ledger. Opening qMain loads the opening balance into qDtl, and
 * showBalance puts the totals on the panel and into the session's report variables. Cashing
 * cheques adds the cash rows and the cheques' marks in one edit, which is saved or rolled back as
 * a whole. The voucher is drawn from the rows that qMain holds, so the last search decides what is
 * posted.
 */
#include "finance/cash/cash_book_form.h"

#include "finance/cash/cheques.h"
#include "foundation/data/look_ups.h"
#include "foundation/ledger.h"
#include "foundation/routines.h"

namespace zumis {
namespace {

constexpr int cashedColor = 14936257;
const QString voucherTag = "Cashbln";

/// Refuses a cheque that was cashed or deleted since the list was read, and keeps others from doing so now.
void lockCheque(db::Transaction& transaction, DataSet& cheque) {
    // The transaction must be running before the select, because the lock lasts only until it
    // ends.
    transaction.start();
    const Value cashed = transaction.scalar(
        "select checkcrldt from jpkshippayd where pk_shippay = ? with lock", {cheque["PK_SHIPPAY"]});
    // A deleted cheque yields null. Otherwise the stored date has to equal the one in the list; a
    // difference means that somebody changed the cheque after it was read.
    if (cashed.isNull() || cashed.date() != cheque["CHECKCRLDT"].date())
        refuse("支票 " + cheque["CHECKNO"].text() + " 已被兌現或刪除 請重新查詢");
}

} // namespace

TFAcCashBln::TFAcCashBln()
    : PaymentListForm("FAcCashBln", "現金流水帳",
                      {"CASHIN", "CASHAMT", "請輸入實收(實付)金額", "不可同時KEYIN實收及實付金額"}),
      CashBookDesign(*this, *this) {
    qMain.afterOpen = [this] {
        // The opening balance has to be loaded before showBalance reads it.
        qDtl.openWith({Dt01.date()});
        showBalance();
    };
    qMain.afterDelete = [this] { showBalance(); };
    qMain.declare("ACCNO").onValidate = [this] { qMainACCNOValidate(); };
    reportErrorsOf(qSaChk);
    markCashed(DBGSel, cashedColor);
    searchOnChange({DtLeg});
    BtnChkPay.onClick = [this] { BtnChkPayClick(); };
    BtnCashToLeg.onClick = [this] { BtnCashToLegClick(); };
}

void TFAcCashBln::FormCreate() {
    TFA0::FormCreate();
    for (DatePicker* first : {&Dt01, &Dt11})
        first->setDate(gfFirstDayOf("M", today()));
    for (DatePicker* last : {&Dt02, &Dt12, &DtLeg})
        last->setDate(today());
    for (Combo* banks : {&CB0ColeBank, &CB1ColeBank})
        gpAddComboBoxText(session().gsAcBankList, ";", *banks, true);
    searchFrom(PnCheques);
}

void TFAcCashBln::FormActivate() {
    TFA0::FormActivate();
    // Filled at each activation, so changed session lists show when the clerk comes back to the
    // form.
    gpSetGridPickList(DBGMain, "COLEBANK", gfStrToList(session().gsAcBankList));
    gpSetGridPickList(DBGMain, "paytype", gfStrToList(session().gsCashPaytype));
}

// The cash rows.

void TFAcCashBln::QMainBeforeOpen() {
    TFA0::QMainBeforeOpen();
    gpClearWhere(qMain);
    gpAddWhere(qMain, "pd.payrmk", QQ1.text());
    gpAddWhere(qMain, "pd.checkbank", CB0ColeBank.text());
    gpAddWhere(qMain, "pd.paytype", Ed0PayType.text());
    addDateCondition("pd.paydt");
    // A row is meant to hold either a receipt or a payment, so a sum of 0 marks one without cash.
    qMain.addCondition(" and pd.cashin+pd.cashamt<>0 ");
}

void TFAcCashBln::showBalance() {
    ReportVariables& report = session();
    report.rpqty1 = qDtl["OPENING"].num();
    report.rpqty2 = qMain.sum("CASHIN");
    report.rpqty3 = qMain.sum("CASHAMT");
    // An opening balance of 5,000 with 1,200 received and 700 paid closes at 5,500.
    report.rptotal = report.rpqty1 + report.rpqty2 - report.rpqty3;
    const auto text = [](Currency amount) { return formatNumber(mask::whole, amount); };
    PNBln.setText("期初餘額:" + text(report.rpqty1) + "  本期收入:" + text(report.rpqty2) +
                  "  本期支出:" + text(report.rpqty3) + "  期末餘額:" + text(report.rptotal));
}

// Other forms, and the cheque page, may have used the report's figures and period since the search.
void TFAcCashBln::BtnRfhClick() {
    showBalance();
    if (!TabSheet1.isActive())
        gpSetDateRangeText(Dt01.date(), Dt02.date());
    TFA0::BtnRfhClick();
}

void TFAcCashBln::QMainNewRecord() {
    PaymentListForm::QMainNewRecord();
    qMain["CHECKBANK"] = "現金";
}

void TFAcCashBln::qMainACCNOValidate() {
    // An empty account is allowed; writeCashLines leaves such a row out of the voucher.
    if (qMain["ACCNO"].isEmpty())
        return;
    const QString accountName = ledger().ChkAccno(qMain["ACCNO"].text());
    if (accountName == Ledger::notPostable)
        refuse("科目編號錯誤");
    // ChkAccno returns the account's name when it can be posted to, and that name becomes the
    // row's type.
    qMain["PAYTYPE"] = accountName;
}

// Cheques.

void TFAcCashBln::btnQyClick() {
    TFA0::btnQyClick();
    if (TabSheet1.isActive())
        searchCheques();
}

void TFAcCashBln::searchCheques() {
    selectCheques(qSaChk, {Dt11.date(), Dt12.date(), Ed1Chkno.text(), CBOnlyUnPay.isChecked()});
    // Without coalesce a cheque with no bank would fail the LIKE whatever the pattern.
    qSaChk.addCondition(" and coalesce(pd.checkbank, '') like ?", {gfLikeParam(CB1ColeBank.text())});
    gpOpenQuery(qSaChk);
}

void TFAcCashBln::BtnChkPayClick() {
    const std::vector<Bookmark> cheques = chosenRows(DBGSel);
    if (cheques.empty())
        return;
    requireRight(AddRight);
    // Saves earlier changes first, so that a rollback below takes back the cashing alone.
    saveIfEditing();
    qMain.open();
    SetSetsReadOnly(false);
    // A cash row must never stay behind without its cheque's mark.
    auto undo = qScopeGuard([this] { RollbackEdit(); });
    for (const Bookmark cheque : cheques) {
        qSaChk.goToBookmark(cheque);
        // The lock comes before the cash row, so a cheque that a colleague has just cashed is
        // refused before it is entered a second time.
        lockCheque(TR1, qSaChk);
        addRowForCheque();
        cashCheque(qSaChk);
    }
    // Dismissed before the save, so a refusal there no longer rolls the edit back through this
    // guard.
    undo.dismiss();
    BtnSavClick();
    // Reads the list again, so that it shows the cheques with their new state.
    gpOpenQuery(qSaChk);
    TabNewQy.activate();
}

void TFAcCashBln::addRowForCheque() {
    const Currency payable = qSaChk["CHECK_PAY"].num();
    // A supplier settlement keeps the cheque that it pays in CHECKAMT.
    const bool paid = payable > 0 || (payable == 0 && qSaChk["PAYTYPE"].text() == paymentKind);
    // CHECK_PAY 500 gives a payment of 500. CHECK_PAY 0 with the payment type and CHECKAMT 800
    // gives a payment of 800; with another type the same 800 is a receipt. The amount's column and
    // the row's type follow the same flag and so agree.
    qMain.appendRow({{"PAYDT", qSaChk["CHECKDT"]},
                     {"PAYTYPE", paid ? "付款兌現" : "收款兌現"},
                     {paid ? "CASHAMT" : "CASHIN", payable > 0 ? payable : qSaChk["CHECKAMT"].num()},
                     {"CHECKBANK", qSaChk["CHECKBANK"]},
                     {"CHECKRMK", qSaChk["CHECKNO"]},
                     {"PAYRMK", qSaChk["SHIPRMK"].text() + u' ' + qSaChk["PAYRMK"].text()}});
}

// The voucher.

void TFAcCashBln::BtnCashToLegClick() {
    requireRight(ChangeRight);
    if (ledger().ChkAccno(EdToAccno.trimmed()) == Ledger::notPostable)
        refuse("對切科目編號錯誤");
    if (qMain.isEmpty())
        refuse("請先查詢欲轉傳票之紀錄");
    requireNotEditing(); // rows that may yet be cancelled must not reach the ledger
    ledger().post(
        {.date = DtLeg.date(), .question = postingQuestion("流水帳傳票轉出OK", DtLeg.date(), "yyyy/mm/dd")},
        [this](Voucher& voucher) { writeCashLines(voucher); });
}

// Writes each row against its own account and sets the cash account on the other side, either row
// by row or as totals. Receipts of 300 and payments of 100 give two summed cash lines, a debit of
// 300 and a credit of 100, not a net 200.
void TFAcCashBln::writeCashLines(Voucher& voucher) {
    const auto add = [&](const QString& account, const QString& summary, Currency debit, Currency credit,
                         qint64 row = 0) {
        voucher.add({.account = account,
                     .summary = summary,
                     .debit = debit,
                     .credit = credit,
                     .tag = voucherTag,
                     .tagKey = row});
    };
    const QString cash = EdToAccno.trimmed();
    const bool summed = CBTtl.isChecked();
    Currency receipts, payments;
    for (const Record& row : qMain.records()) {
        // Skipped before the totals are added to, so the summed cash lines still balance the rows
        // written.
        if (row["ACCNO"].isEmpty())
            continue;
        const Currency received = row["CASHIN"].num();
        // A receipt takes precedence over a payment in the same row, which keeps each line to one
        // side.
        const Currency paid = received != 0 ? 0 : row["CASHAMT"].num();
        add(row["ACCNO"].text(), row["PAYRMK"].text(), paid, received, row["PK_SHIPPAY"].integer());
        if (!summed)
            add(cash, row["PAYRMK"].text(), received, paid, row["PK_SHIPPAY"].integer());
        receipts += received;
        payments += paid;
    }
    // A side without money gets no line. The summed lines keep row key 0, as they stand for no
    // single row.
    if (summed && receipts != 0)
        add(cash, "現金收入彙整", receipts, 0);
    if (summed && payments != 0)
        add(cash, "現金支出彙整", 0, payments);
}

} // namespace zumis
