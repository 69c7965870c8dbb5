/*
 * Provides the pieces of layout that forms with payments share: lists of columns, the lines of a
 * document and the period row. paymentColumns and designDocumentLines also declare calculated
 * fields on the data set, so calling them changes the set as well as the screen.
 */
#include "forms/finance/payments/payment_parts.h"

namespace zumis {

// The cash and cheque fields depend on means: money received reads CASHIN and CHECKAMT under 實收現金
// and 實收支票, money paid reads CASHAMT and CHECK_PAY under 實付現金 and 實付支票.
std::vector<GridColumn> paymentColumns(DataSet& payments, const PaymentMeans& means) {
    payments.calculated("discamt", FieldType::Number);
    return {{"PAYDT", means.verb + "款日", 11},
            {"PAYAMT", "沖帳金額", 11, mask::amount},
            {means.cashField, "實" + means.verb + "現金", 11, mask::amount},
            {means.chequeField, "實" + means.verb + "支票", 11, mask::amount},
            {"discamt", "折讓金額", 9, mask::amount},
            {"CHECKBANK", means.bankTitle, 15},
            {"CHECKNO", "票號", 12},
            {"CHECKDT", "到期日", 11},
            {"CHECKCRLDT", "入帳日", 11},
            {"PAYRMK", means.verb + "款備註", 32},
            {"CHECKRMK", "票據備註", 16}};
}

void designDocumentLines(Grid& grid) {
    // Dereferenced at once, so the grid must already have its data set.
    DataSet& lines = *grid.dataSet();
    lines.calculated("AMT", FieldType::Number);
    lines.calculated("TwKg", FieldType::Integer, "台斤");
    lines.calculated("TwG", FieldType::Integer, "兩");
    grid.design({{"ITEMNO", "品號", 14},
                 {"WKDESC1", "品名規格", 24},
                 {"SHIPQTY", "數量", 9, mask::number},
                 {"SHIPUNIT", "單位", 5},
                 {"SHIPPRICE", "單價", 9, mask::number},
                 {"AMT", "金額", 11, mask::amount},
                 {"SHIPKG", "重量", 8, "#,###.####"},
                 {"KGPRICE", "重量單價", 9, "#,###.####"},
                 {"V17", "台斤.兩", 8, "#,###.####"},
                 {"SDRMK", "備註", 24}});
}

// The first list is taken by value, so the caller's own stays unchanged; either list may be empty.
std::vector<GridColumn> joined(std::vector<GridColumn> first, const std::vector<GridColumn>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

ui::Item PeriodChoice::layout() const {
    return ui::Row{kind, firstMonth.chars(6), "～", lastMonth.chars(6), firstDay, "～", lastDay};
}

Label& addBankListNote(ComponentOwner& form) {
    return form.add<Label>({}, "開票銀行選項編輯請至 [系統常數編輯]-[U_ac001]支票往來銀行+帳號列表").note();
}

} // namespace zumis
