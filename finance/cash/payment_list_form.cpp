/*
 * Keeps the rules for payment rows that are edited directly in a list. A new row gets its starting
 * values here, a post is refused unless exactly one of two amounts is filled, and a row that
 * carries a SHIPNO cannot be deleted. The deriving form names the two amount fields and the
 * refusal texts through Amounts.
 */
#include "finance/cash/payment_list_form.h"

#include "finance/payments/payment_rules.h"
#include "foundation/routines.h"

namespace zumis {

PaymentListForm::PaymentListForm(const QString& name, const QString& caption, Amounts amounts)
    : TFA0(name, caption), PaymentListDesign(static_cast<EditFormDesign&>(*this)),
      amounts_(std::move(amounts)) {
    searchOnChange({Dt01, Dt02});
}

void PaymentListForm::searchOnChange(Inputs inputs) {
    for (Input& input : inputs) {
        auto* combo = dynamic_cast<Combo*>(&input);
        (combo ? combo->onSelect : input.onChange) = [this] { btnQyClick(); };
    }
}

void PaymentListForm::addDateCondition(const QString& field) {
    gpAddWhereDate(qMain, field, Dt01.date(), Dt02.date());
    gpSetDateRangeText(Dt01.date(), Dt02.date());
}

void PaymentListForm::BtnAddClick() {
    TFA0::BtnAddClick();
    DBGMain.selectFirstColumn();
    DBGMain.focus();
}

void PaymentListForm::QMainNewRecord() {
    TFA0::QMainNewRecord();
    startPaymentRow(qMain);
    // Tidying passes over these two, because they are read-only here.
    qMain["SHIPNO"] = "";
    qMain["PAYAMT"] = 0;
}

void PaymentListForm::qMainBeforePost() {
    const bool incoming = qMain[amounts_.incoming].num() != 0;
    const bool outgoing = qMain[amounts_.outgoing].num() != 0;
    // Equal flags mean both or neither: 500 and 0 pass, 0 and 0 are refused as neither, 500 and
    // 300 as both. A negative amount counts as filled.
    if (incoming == outgoing)
        refuse(incoming ? amounts_.both : amounts_.neither);
    TFA0::qMainBeforePost();
}

void PaymentListForm::qMainBeforeDelete() {
    if (!qMain["SHIPNO"].isEmpty())
        refuse("此紀錄為銷(進)貨單的沖帳紀錄 請至沖帳紀錄畫面刪除");
    TFA0::qMainBeforeDelete();
}

} // namespace zumis
