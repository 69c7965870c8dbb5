/*
 * Holds the calculations and database steps that payment forms share, from tax and discounts to
 * the period condition and the locking of a document. Some functions calculate nothing themselves
 * but install a handler on the data set or grid they are given. Such a handler keeps references to
 * the arguments, PaymentMeans included, so these must live as long as it can fire.
 */
#include "finance/payments/payment_rules.h"

#include "foundation/data/look_ups.h"
#include "foundation/routines.h"

namespace zumis {

Currency taxOn(Currency amount) {
    return amount.mulDiv(session().grtaxrate, 100);
}

QString debtKindText(const Field& shipType) {
    return gfCodeText(shipType.text(), "OD應收\\PI應付", "\\");
}

void startPaymentRow(DataSet& payments) {
    gpSetGenKey(payments["PK_SHIPPAY"]);
    payments["PAYDT"] = today();
    payments["CHECKDT"] = noDate;
}

namespace {

// A payment of 1,000 with 900 by cheque and 80 in cash leaves a discount of 20.
Currency discountOf(DataSet& payments, const PaymentMeans& means) {
    return payments["PAYAMT"].num() - payments[means.chequeField].num() - payments[means.cashField].num();
}

} // namespace

void calculateDiscounts(DataSet& payments, const PaymentMeans& means) {
    payments.onCalcFields = [&payments, &means] { payments["discamt"] = discountOf(payments, means); };
}

void calculateDiscountsByKind(DataSet& payments, const PaymentMeans& means) {
    payments.onCalcFields = [&payments, &means] {
        // The rows can be of both kinds, and money paid has its amounts in other columns.
        const bool paidOut = payments["PAYTYPE"].text() == paymentKind;
        payments["discamt"] = discountOf(payments, paidOut ? moneyPaid : means);
    };
}

void calculateLineFigures(DataSet& lines, bool withPackagePrice) {
    lines.onCalcFields = [&lines, withPackagePrice] {
        const auto product = [&](const char* price, const char* count) {
            return lines[price].num() * lines[count].num();
        };
        lines["AMT"] = gfRoundWhole(product("SHIPPRICE", "SHIPQTY") + product("KGPRICE", "SHIPKG") +
                                    (withPackagePrice ? product("V19", "CTNERQTY") : 0));
        // The digits after the point are a count of their own, not a fraction: 12.5 gives TwKg 12
        // and TwG 5, and a plain 12 gives TwG 0.
        const QString cattiesAndTaels = lines["V17"].num().toString();
        lines["TwKg"] = cattiesAndTaels.section(u'.', 0, 0).toLongLong();
        lines["TwG"] = cattiesAndTaels.section(u'.', 1).toLongLong();
    };
}

void showTickedTotal(Grid& documents, Label& label) {
    documents.onTicksChanged = [&documents, &label] {
        Currency amount, tax;
        for (const Record& document : documents.tickedRows()) {
            amount += document["TTLNTARAMT"].num();
            tax += document["TAXAMT"].num();
        }
        const auto text = [](Currency value) { return formatNumber("#,##0.00", value); };
        label.setText("小計 金額:" + text(amount) + "  稅額:" + text(tax) + " = " + text(amount + tax));
    };
    // A reopened list must not go on showing the total of the previous one.
    documents.dataSet()->afterOpen = [&label] { label.clear(); };
}

void addPeriodCondition(Query& query, const PeriodChoice& period) {
    if (!period.byMonth())
        return gpAddWhereDate(query, "sm.shipdt", period.firstDay.date(), period.lastDay.date());
    query.addCondition(" and sm.arym between ? and ?", {period.firstMonth.value(), period.lastMonth.value()});
    session().rpdate_date = period.firstMonth.inputText() + " - " + period.lastMonth.inputText();
}

void lockDocument(db::Transaction& transaction, const QString& shipNo) {
    // The row stays locked until the transaction ends, so a sum taken after this call holds until
    // the commit. No row means that the document was deleted meanwhile, and the error stops the
    // save.
    transaction.start();
    if (transaction.select("select shipno from jpkshipm where shipno = ? with lock", {shipNo}).empty())
        throw db::DatabaseError(shipNo + " 已被其他使用者刪除");
}

} // namespace zumis
