// Rounding, the tax split, and amounts as texts and in words.
#pragma once

#include "platform/core/number_format.h"

namespace zumis {

class Field;

// Each rounds half away from zero.
inline qint64 gfRoundCurr(Currency value) {
    return value.whole();
}
inline Currency gfRoundWhole(Currency value) {
    return value.rounded();
}
inline Currency gfRoundDec(int decimals, Currency value) {
    return value.rounded(decimals);
}
inline qint64 gfRoundUp(Currency value) {
    return value.ceiling();
}

struct TaxSplit {
    Currency net;
    Currency tax;
};
/// By the words in the invoice method: 含稅 tax included, 外加 tax added, 隨貨 the tax in whole units.
TaxSplit splitTax(const QString& invoiceMethod, Currency amount, Currency ratePercent);
void gpCalcTax(const QString& invoiceMethod, Field& amountField, Field& taxField, Currency amount,
               Currency ratePercent);

QString gfNumFormat(int decimals);
QString gfIntText(qint64 value, bool blankZero = false);
QString gfCurrText(int decimals, bool blankZero, int width, Currency value);
/// A balance (debit minus credit), in parentheses when it is on the account's unusual side.
QString gfAccAmtText(const QString& accountNo, Currency amount);

/// For cheques: "One Thousand  Two Hundred And Fifty Cents".
QString gfAmtToEnglish(Currency amount);
QString gfHundredsToEnglish(int value);
/// Capital numerals: 壹萬零伍 and the suffix. Empty for a negative value.
QString gfAmtToChinese(qint64 value, const QString& suffix);

} // namespace zumis
