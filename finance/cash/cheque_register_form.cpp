/*
 * Edits cheques received and issued in one list, on top of the posting and deleting rules of its
 * base class. It adds the filters and keeps two combos in step with the pick lists of the grid:
 * FormCreate fills the combos, FormActivate copies them to the columns, and a newly typed value is
 * added to both.
 */
#include "finance/cash/cheque_register_form.h"

#include "foundation/data/look_ups.h"
#include "foundation/routines.h"

namespace zumis {

TFAcChkMgt::TFAcChkMgt()
    : PaymentListForm("FAcChkMgt", "支票管理作業",
                      {"CHECKAMT", "CHECK_PAY", "請輸入支票金額", "不可同時KEYIN應收及應付支票金額"}),
      ChequeRegisterDesign(*this, *this) {
    learnValues("PAYTYPE", CBPayType);
    learnValues("COLEBANK", CBColeBank);
    searchOnChange({CBColeBank, CBPayType});
}

void TFAcChkMgt::learnValues(const QString& field, Combo& choices) {
    qMain.declare(field).onValidate = [this, field, &choices] {
        const QString value = qMain[field].text().trimmed();
        // Blank and known values leave the list alone, so a bank typed twice is offered once.
        if (value.isEmpty() || choices.items().contains(value))
            return;
        choices.setItems(choices.items() << value);
        gpSetGridPickList(DBGMain, field, choices.items());
    };
}

void TFAcChkMgt::FormCreate() {
    TFA0::FormCreate();
    Dt01.setDate(today());
    Dt02.setDate(today().addMonths(1));
    gpAddComboBoxText(session().gsAcBankList, ";", CBColeBank, true);
    GPAddComboBox(CBPayType, "jpkshippayd", "paytype");
}

void TFAcChkMgt::FormActivate() {
    TFA0::FormActivate();
    gpSetGridPickList(DBGMain, "COLEBANK", CBColeBank.items());
    gpSetGridPickList(DBGMain, "paytype", CBPayType.items());
}

void TFAcChkMgt::QMainBeforeOpen() {
    TFA0::QMainBeforeOpen();
    gpClearWhere(qMain);
    gpAddWhere(qMain, "pd.colebank", CBColeBank.text());
    gpAddWhere(qMain, "pd.checkrmk", QQ1.text());
    addDateCondition(RG0Dt.index() == 0 ? "pd.checkdt" : "pd.paydt");
    // Index 0 filters on the collection kind and 1 on the payment kind. From 2 on the kind is
    // ignored, and a row needs a cheque amount above zero instead.
    if (const int kind = RGChkArAp.index(); kind <= 1)
        gpAddWhere(qMain, "pd.paytype", kind == 0 ? collectionKind : paymentKind);
    else
        qMain.addCondition(" and (pd.checkamt>0 or pd.check_pay>0)");
}

void TFAcChkMgt::QMainNewRecord() {
    PaymentListForm::QMainNewRecord();
    qMain["FK_STR"] = "[支票新增]";
}

} // namespace zumis
