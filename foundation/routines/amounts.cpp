#include "foundation/routines/amounts.h"

#include "foundation/routines/messages.h"
#include "foundation/routines/texts.h"
#include "foundation/session.h"

namespace zumis {
namespace {

qint64 centsTiesToEven(Currency amount) {
    const qint64 cents = amount.raw() / 100;
    const qint64 rest = amount.raw() % 100;
    return cents + (rest > 50 || (rest == 50 && cents % 2 == 1) ? 1 : 0);
}

} // namespace

TaxSplit splitTax(const QString& invoiceMethod, Currency amount, Currency ratePercent) {
    const bool included = invoiceMethod.contains("含稅");
    Currency tax;
    if (included)
        tax = amount - amount.mulDiv(100, ratePercent + 100);
    if (invoiceMethod.contains("外加"))
        tax = amount.mulDiv(ratePercent, 100);
    if (invoiceMethod.contains("隨貨"))
        tax = tax.rounded();
    return {included ? amount - tax : amount, tax};
}

void gpCalcTax(const QString& invoiceMethod, Field& amountField, Field& taxField, Currency amount,
               Currency ratePercent) {
    const TaxSplit split = splitTax(invoiceMethod, amount, ratePercent);
    amountField = split.net;
    taxField = split.tax;
}

QString gfNumFormat(int decimals) {
    return "#,###,###,##0" + (decimals > 0 ? u'.' + QString(decimals, u'0') : QString());
}

QString gfIntText(qint64 value, bool blankZero) {
    return gfCurrText(0, blankZero, 0, value);
}

QString gfCurrText(int decimals, bool blankZero, int width, Currency value) {
    return gfPadLeft(blankZero && value == 0 ? QString() : formatNumber(gfNumFormat(decimals), value), " ",
                     width);
}

QString gfAccAmtText(const QString& accountNo, Currency amount) {
    const QString number = gfCurrText(session().gsAccBlnAmtDigit, true, 0, amount.abs());
    const bool creditAccount = occursIn(accountNo.left(1), session().gsAc_Cr_AccnoList);
    return amount != 0 && creditAccount == (amount > 0) ? u'(' + number + u')' : number;
}

QString gfHundredsToEnglish(int value) {
    static const QStringList ones =
        QString(
            " One Two Three Four Five Six Seven Eight Nine Ten Eleven Twelve Thirteen Fourteen Fifteen Sixteen"
            " Seventeen Eighteen Nineteen")
            .split(u' ');
    static const QStringList tens =
        QString("  Twenty Thirty Forty Fifty Sixty Seventy Eighty Ninety").split(u' ');
    QStringList words;
    if (value >= 100)
        words << ones.value(value / 100) + " Hundred";
    const int rest = value % 100;
    if (rest >= 20)
        words << tens[rest / 10] + (rest % 10 > 0 ? u'-' + ones[rest % 10] : QString());
    else if (rest > 0)
        words << ones[rest];
    return words.join(u' ');
}

// An amount has at most fifteen digits, so the scale words always suffice.
QString gfAmtToEnglish(Currency amount) {
    if (amount < 0)
        gpWarning("金額不可為負數");
    const qint64 cents = amount > 0 ? centsTiesToEven(amount) : 0;
    QStringList groups;
    qint64 whole = cents / 100;
    for (const char* scale : {"", "Thousand ", "Million ", "Billion ", "Trillion "}) {
        if (whole % 1000 > 0)
            groups.prepend(gfHundredsToEnglish(static_cast<int>(whole % 1000)) + u' ' + scale);
        whole /= 1000;
    }
    QString text = groups.join(u' ');
    if (cents % 100 > 0)
        text += "And " + gfHundredsToEnglish(static_cast<int>(cents % 100)) + " Cents";
    return gfIfEmpty(text, "Zero ");
}

QString gfAmtToChinese(qint64 value, const QString& suffix) {
    if (value < 0)
        return {};
    const QString numerals = "零壹貳參肆伍陸柒捌玖";
    const QString groupUnits = "萬億兆京";
    const QString digits = QString::number(value);
    QString text;
    bool zeroPending = false;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const qsizetype place = digits.size() - 1 - i;
        const bool endsGroup = place > 0 && place % 4 == 0;
        const QString unit =
            endsGroup ? groupUnits.mid(place / 4 - 1, 1) : QString(" 拾佰仟").mid(place % 4, 1).trimmed();
        if (digits[i] != u'0') {
            text += (std::exchange(zeroPending, false) ? "零" : "") +
                    numerals.mid(digits[i].digitValue(), 1) + unit;
        } else if (!endsGroup) {
            zeroPending = true;
        } else if (!groupUnits.contains(text.back())) {
            text += unit;
            zeroPending = false;
        }
    }
    return text + suffix;
}

} // namespace zumis
