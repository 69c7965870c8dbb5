/*
 * Maintains the accounts in qMain and, in qDtl, the detail codes of the current one, which are
 * queried again on each move to another account. Deleting an account or a code first asks the
 * database for voucher lines that use it. Detail codes can be copied from one account to another
 * through the shared table MTTemp.
 */
#include "finance/ledger/chart_form.h"

#include "finance/ledger/accounts.h"
#include "foundation/data/shared_data.h"
#include "foundation/routines.h"

namespace zumis {
namespace {

/// Asked anew: a voucher may have been entered since LEGEXIST was read.
bool hasVoucherLines(const QString& condition, const Values& values) {
    return !session().TRAutoCommit.select("select first 1 1 from jaclegd where " + condition, values).empty();
}

// MTTemp is shared, so it may hold rows of another kind; the ACCDRMK field serves as the sign that
// they are detail codes.
bool holdsDetailCodes(MemTable& scratch) {
    return !scratch.isEmpty() && scratch.hasField("ACCDRMK");
}

} // namespace

TFACAccMEdit::TFACAccMEdit()
    : TFA0("FACAccMEdit", "會計科目基本資料維護"), ChartDesign(static_cast<EditFormDesign&>(*this)) {
    PMCopy.onClick = [this] { PMCopyClick(); };
    PMPaste.onClick = [this] { gpAppendRecords(qDtl, FDmPuB().MTTemp.records()); };
    Label1.onDblClick = [this] { Label1DblClick(); };
}

void TFACAccMEdit::FormCreate() {
    TFA0::FormCreate();
    DetailRequired = false;
}

void TFACAccMEdit::QMainBeforeOpen() {
    TFA0::QMainBeforeOpen();
    qMain.setParam("accname", gfLikeParam(Edit1.text()));
}

void TFACAccMEdit::QMainNewRecord() {
    TFA0::QMainNewRecord();
    qMain["ACCTYPE"] = "B";
    qMain["BLNTYPE"] = "D";
    qMain["CRUSER"] = "Y";
}

void TFACAccMEdit::QMainAfterScroll() {
    TFA0::QMainAfterScroll();
    gpOpenQuery(qDtl, {qMain["ACCNO"]});
    // Subtotal accounts offer no delete button.
    BtnDlt.setVisible(!qMain["ACCNO"].text().contains(u'Z'));
}

void TFACAccMEdit::QDtlNewRecord() {
    TFA0::QDtlNewRecord();
    qDtl["ACCNO"] = qMain["ACCNO"];
}

void TFACAccMEdit::BtnSavClick() {
    TFA0::BtnSavClick();
    // The ledger module keeps its own detail list, which would otherwise go on showing the codes
    // as they were before saving.
    FAcDm().LoadAccdList();
}

void TFACAccMEdit::BtnDltClick() {
    if (hasVoucherLines("accno = ?", {qMain["ACCNO"]}))
        refuse("此科目已經建立傳票 不可刪除");
    TFA0::BtnDltClick();
}

void TFACAccMEdit::QDtlBeforeDelete() {
    // The stored code is checked, not one typed over it since, because existing voucher lines
    // carry the stored one.
    if (hasVoucherLines("accno = ? and accdno = ?", {qDtl["ACCNO"], qDtl["ACCDNO"].oldValue()}))
        refuse("此明細科目已經建立傳票 不可刪除");
    TFA0::QDtlBeforeDelete();
}

void TFACAccMEdit::ppmu1Popup() {
    TFA0::ppmu1Popup();
    PMCopy.setVisible(menuGrid() == &DBGrid1 && !qDtl.isEmpty());
    PMPaste.setVisible(menuGrid() == &DBGrid1 && holdsDetailCodes(FDmPuB().MTTemp));
}

void TFACAccMEdit::PMCopyClick() {
    // Taking over qDtl's fields is also what lets holdsDetailCodes recognise the copy.
    FDmPuB().MTTemp.defineLike(qDtl);
    gpLoadMemTable(FDmPuB().MTTemp, true, &qDtl);
}

void TFACAccMEdit::Label1DblClick() {
    requireNotEditing();
    QString kind = "NONE";
    gfInputBox("Input Box", "Prompt", false, false, kind);
    // NONE removes the filter; any other text must equal the account type.
    qMain.setFilter(kind == "NONE" ? QString() : "AccType = " + db::quoted(kind));
}

} // namespace zumis
