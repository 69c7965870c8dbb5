// The rules that all forms with rows of JPKSHIPPAYD share.
#pragma once

#include "forms/finance/payments/payment_parts.h"

namespace zumis {

/// Whether a date column holds a date: neither null nor "no date".
inline bool holdsDate(const Value& date) {
    return !date.isNull() && date.date() != noDate;
}

/// The business tax on an amount at the company's rate, to four decimals.
Currency taxOn(Currency amount);

/// For the `onGetText` of a SHIPTYPE: 應收 or 應付.
QString debtKindText(const Field& shipType);

/// Gives a new row its key and today's date; it is no cheque and settles nothing so far.
void startPaymentRow(DataSet& payments);
/// Lets the set calculate `discamt`: what was settled without being paid.
void calculateDiscounts(DataSet& payments, const PaymentMeans& means);
/// As calculateDiscounts, for a list that may hold both kinds of rows: a payment to a supplier
/// (PAYTYPE 進貨付款) keeps its cheque and cash where the payment form puts them.
void calculateDiscountsByKind(DataSet& payments, const PaymentMeans& means);
/// Lets the lines of a document calculate AMT, TwKg and TwG.
void calculateLineFigures(DataSet& lines, bool withPackagePrice);

/// Keeps `label` at the sums of the documents that are ticked.
void showTickedTotal(Grid& documents, Label& label);
/// Adds the period's condition on the goods document "sm", and sets the period that reports print.
void addPeriodCondition(Query& query, const PeriodChoice& period);

/// Locks a goods document until the transaction ends. Raises when somebody has deleted it.
void lockDocument(db::Transaction& transaction, const QString& shipNo);

} // namespace zumis
