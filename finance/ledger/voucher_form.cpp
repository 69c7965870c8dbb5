// Voucher entry: the voucher, its lines and their checks.
#include "finance/ledger/voucher_form.h"

#include "finance/ledger/accounts.h"
#include "finance/ledger/periods.h"
#include "foundation/data/shared_data.h"
#include "foundation/routines.h"

namespace zumis {
namespace {

const QString unknownAccount = "科目編號錯誤欲取消輸入請按『ESC』";
const QString voucherIsClosed = "此傳票已經經過損益結轉 結轉日期:";
constexpr int settlingColor = 9005812;
constexpr int settledColor = 14936257;

// New and deleted vouchers go through the same two tests, there with their own wording, so a rule
// added here has to be added there too.
void requireOpenDate(QDate date) {
    FAcDm().refuseWhenClosed(date, voucherIsClosed, " 不可再進行修改");
    FAcDm().ChkLegLockDt(date);
}

QString amountText(Currency amount) {
    return formatNumber(mask::amount, amount);
}

} // namespace

TFACTvLegEdit::TFACTvLegEdit() : TFA0("FACTvLegEdit", "傳票作業"), VoucherDesign(*this, FAcDm()) {
    qMain.onCalcFields = [this] { qMain["ACLEGNO"] = TFDmPuB::GetLegNoText(qMain); };
    // This tests the day being entered, while qMainBeforeEdit tests the day the voucher already
    // has. A voucher can thus be moved neither into a closed period nor out of one.
    qMain.declare("LEGDT").onValidate = [this] { requireOpenDate(qMain["LEGDT"].date()); };
    wireLines();
    wireAids();
    wireLists();
}

void TFACTvLegEdit::wireLines() {
    qDtl.onCalcFields = [this] { qDtlCalcFields(); };
    qDtl.afterPost = qDtl.afterDelete = qDtl.afterCancel = [this] { showTotals(); };
    qDtl.declare("ACCNO").onValidate = [this] { QDtlaccnoValidate(); };
    qDtl.declare("ACCNAME").onValidate = [this] {
        if (qDtl["ACCNAME"].text().contains("稅額"))
            proposeTax();
    };
    qDtl.declare("LEGCURR").onValidate = [this] {
        if (qDtl["LEGCURR"].text() == "NTD")
            qDtl["LEGEXRATE"] = 1;
    };
    qDtl.declare("ACCDNO1").onValidate = [this] {
        if (!qDtl["ACCDNO1"].isEmpty() && occursIn(qDtl["ACCNO"].text(), FAcDm().gsAccnoGetBankNo))
            qDtl["LEGRMK"] = FAcDm().GetBankName(qDtl["ACCDNO1"].text());
    };
    DBGDtl.onCellStyle = [this](const GridColumn&, CellStyle& style) {
        gpDrawGridCell(qDtl["FROMLEGNO"].integer() != 0, style, settlingColor);
        gpDrawGridCell(!qDtl["BLNLEGDT"].isNull(), style, settledColor);
    };
}

void TFACTvLegEdit::FormCreate() {
    TFA0::FormCreate();
    TFAcDm& accounts = FAcDm();
    accounts.OpenAccList(true);
    accounts.LoadAcConst();
    accounts.LoadAccdList();
    accounts.FillVtvAccno(VTVAccno);
    accounts.QLegSmp.reopen();
    // Both pages start without rows, and BtnLegToCsvClick takes a closed qLegQY as the sign that
    // it has to search first.
    accounts.qACDaily.close();
    accounts.qLegQY.close();
    qDtl.setOrder(accounts.gsLegSortstring);
    Edit6.setText(accounts.gsAccnoCash);
    CbCopyRmk.setChecked(accounts.gbCopyLegrmk);

    showLastMonth(DT11, DT12);
    showLastMonth(DT21, DT22);
    for (DatePicker* from : {&dt01, &Dt03})
        from->setDate(startOfLastMonth());
    for (DatePicker* to : {&dt00, &dt02, &Dt04})
        to->setDate(today());
}

// The voucher.

void TFACTvLegEdit::QMainBeforeOpen() {
    TFA0::QMainBeforeOpen();
    // From here on the parameter tells which day is really listed, even when dt00 shows another;
    // BtnSavClick and dt00CloseUp read it back to correct the box.
    qMain.setParam("legdt", dt00.date());
}

void TFACTvLegEdit::QMainAfterScroll() {
    TFA0::QMainAfterScroll();
    gpOpenQuery(qDtl, {qMain["LEGNO"]});
    showTotals();
}

void TFACTvLegEdit::qMainBeforeInsert() {
    // A new voucher takes its date from dt00, not from the voucher in front, so that is the day to
    // test.
    FAcDm().refuseWhenClosed(dt00.date(), "此傳票日期已經經過損益結轉 結轉日期:", " 不可再新增傳票");
    FAcDm().ChkLegLockDt(dt00.date());
    TFA0::qMainBeforeInsert();
}

void TFACTvLegEdit::QMainNewRecord() {
    TFA0::QMainNewRecord();
    gpSetGenKey(qMain["LEGNO"], "GN_LEGNO");
    qMain["LEGDT"] = dt00.date();
    qMain["DTSNO"] = 0;
    qMain["FINTX"] = "FT";
    qMain["LEGSTATE"] = "1";
    // Otherwise the first line would take its summary and its proposed tax from the last line of
    // another voucher.
    lastSummary_.clear();
    lastNet_ = 0;
}

void TFACTvLegEdit::qMainBeforeEdit() {
    requireOpenDate(qMain["LEGDT"].date());
    TFA0::qMainBeforeEdit();
}

void TFACTvLegEdit::qMainBeforePost() {
    TFA0::qMainBeforePost();
    if (qMain["LEGDT"].date() == noDate)
        refuse("請輸入 日期 之值");
    if (qMain["FINTX"].text() == "XX")
        qMain["LEGSTATE"] = "0";
    // DTSNO 0 means not numbered yet. The number is fetched once FINTX and the date are known, and
    // later posts keep it.
    if (qMain["DTSNO"].integer() == 0)
        qMain["DTSNO"] = FAcDm().GetDtsno(qMain["FINTX"].text(), qMain["LEGDT"].date());
}

void TFACTvLegEdit::BtnSavClick() {
    // The line still being edited has to be settled before the sums are taken. Debits of 1,000
    // against credits of 950 then differ by 50, and the save is refused.
    qDtl.settle();
    if (difference() != 0)
        refuse("借貸不平衡");
    dt00.setDate(qMain["LEGDT"].date());
    // After a failed save the day that is listed is still the old one.
    const auto showListedDay = qScopeGuard([this] { dt00.setDate(qMain.param("legdt").date()); });
    TFA0::BtnSavClick();
}

// Two clerks' changes may each balance, and not balance together.
void TFACTvLegEdit::beforeCommit() {
    // Say the lines are 100 against 100. One clerk raises both to 200 and saves; another replaces
    // the credit with 60 and 40. Only the refreshed lines show 200 against 100.
    if (DsMain.tag == 0)
        qDtl.refresh();
    if (difference() != 0)
        refuse("借貸不平衡");
}

void TFACTvLegEdit::BtnDltClick() {
    if (!qMain.isEmpty())
        FAcDm().refuseWhenClosed(qMain["LEGDT"].date(), voucherIsClosed, " 不可刪除");
    TFA0::BtnDltClick();
}

void TFACTvLegEdit::qMainBeforeDelete() {
    FAcDm().ChkLegLockDt(qMain["LEGDT"].date());
    TFA0::qMainBeforeDelete();
}

// The lines.

void TFACTvLegEdit::QDtlNewRecord() {
    TFA0::QDtlNewRecord();
    qDtl["LEGNO"] = qMain["LEGNO"];
    gpSetGenKey(qDtl["LEGSNO"]);
    for (const char* key : {"FROMLEGNO", "FROMLEGSNO", "FMIOPK"})
        qDtl[key] = 0;
    for (const char* code : {"ACCDNO", "ACCDNO1", "ACCDNO2", "CHECKNO", "FMIONO"})
        qDtl[code] = "";
    qDtl["LEGCURR"] = "NTD";
    if (CbCopyRmk.isChecked())
        qDtl["LEGRMK"] = lastSummary_;
    // Steps of ten leave room for numbers in between: rowIndex() 0 gives 10, 2 gives 30.
    qDtl["LEGKG"] = 10 * (qDtl.rowIndex() + 1);
}

// qDtlBeforePost refuses a line with both sides filled, so debit + credit is simply the line's
// amount. For print, a credit line has its name indented and a debit line has its amount padded on
// the right.
void TFACTvLegEdit::qDtlCalcFields() {
    const Currency debit = qDtl["DBAMT"].num();
    const Currency credit = qDtl["CRAMT"].num();
    TFAcDm::CalcLegRmk(qDtl, false);
    qDtl["DNO"] = TFAcDm::GetDnoText(qDtl);
    qDtl["ACLEGNO"] = qMain["ACLEGNO"];
    qDtl["blnamt"] = debit - credit;
    qDtl["noandname"] = TFAcDm::templateItem(qDtl);
    qDtl["QRACCNAME"] = (credit != 0 ? "  " : "") + qDtl["ACCNAME"].text();
    qDtl["qramt"] = formatNumber("#,###,###,##0", debit + credit) + (credit != 0 ? "" : "   ");
}

void TFACTvLegEdit::QDtlaccnoValidate() {
    const QString account = qDtl["ACCNO"].text();
    if (!session().gbCopyingRec) {
        const QString name = TFAcDm::FindVtvAccno(VTVAccno, account);
        if (name == Ledger::notPostable)
            refuse(unknownAccount);
        qDtl["ACCNAME"] = name;
    }
    // The link to an earlier line belonged to the previous account. Validating ACCNO clears it, so
    // an origin has to be filled in after the account.
    qDtl["FROMLEGNO"] = qDtl["FROMLEGSNO"] = 0;
    if (account == FAcDm().gsAccnoInTax || account == FAcDm().gsAccnoOutTax)
        proposeTax();
}

// The tax is worked out from the line posted before and goes on the same side. At a rate of 5, a
// debit of 1,000 leaves lastNet_ at 1,000 and gives DBAMT 50; a credit of 1,000 leaves -1,000 and
// gives CRAMT 50.
void TFACTvLegEdit::proposeTax() {
    qDtl[lastNet_ > 0 ? "DBAMT" : "CRAMT"] = lastNet_.abs().mulDiv(session().grtaxrate, 100).rounded();
}

void TFACTvLegEdit::qDtlBeforePost() {
    TFA0::qDtlBeforePost();
    const QString account = qDtl["ACCNO"].text();
    const Currency debit = qDtl["DBAMT"].num();
    const Currency credit = qDtl["CRAMT"].num();
    // The account may have been left out, or come from an outdated template.
    if (qDtl.state() == DataSet::Insert && !VTVAccno.hasAccount(account))
        refuse(unknownAccount);
    if (debit == 0 && credit == 0 && !session().gbCopyingRec)
        gpWarning("警告 借方及貸方金額都為 0");
    if (debit != 0 && credit != 0)
        refuse("不可同時輸入借方或貸方金額");
    qDtl["LEGRMK"] = gfStrBefore(qDtl["LEGRMK"].text(), "&&");
    // A line may do without a detail code; the name left from an earlier code is then cleared.
    if (const QString detail = qDtl["ACCDNO"].text(); detail.isEmpty())
        qDtl["ACCDNAME"] = "";
    else if (FAcDm().ChkAccdno(account, detail, {}, {}, {}, true))
        qDtl["ACCDNAME"] = FAcDm().GetAccdName(account, detail);
    else
        refuse("明細碼錯誤");
    // Kept only once the checks have passed, so a refused line does not change what QDtlNewRecord
    // and proposeTax offer next.
    lastSummary_ = qDtl["RMK"].text();
    lastNet_ = debit - credit;
}

void TFACTvLegEdit::showTotals() {
    const Currency debits = qDtl.sum("DBAMT");
    const Currency credits = qDtl.sum("CRAMT");
    LabelSum.setText("借方合計:" + amountText(debits) + "   貸方合計:" + amountText(credits) +
                     (debits == credits ? QString() : "  差異：" + amountText((debits - credits).abs())));
}

} // namespace zumis
