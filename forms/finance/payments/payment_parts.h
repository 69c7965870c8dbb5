// The pieces of layout that every form with payments has: their grid, a document's lines and the period.
#pragma once

#include "forms/base/edit_form_design.h"

namespace zumis {

/// What tells money received from money paid out in a row of JPKSHIPPAYD.
struct PaymentMeans {
    /// 收 or 付, of which the captions are made.
    QString verb;
    QString chequeField, cashField;
    QString bankTitle;
};

inline const PaymentMeans moneyReceived{"收", "CHECKAMT", "CASHIN", "發票銀行"};
inline const PaymentMeans moneyPaid{"付", "CHECK_PAY", "CASHAMT", "開票銀行+帳號"};
/// A supplier settlement keeps the cheque that it pays in the column of cheques received.
inline const PaymentMeans moneyPaidOnSettlement{"付", "CHECKAMT", "CASHAMT", "付款行"};

/// The columns of one payment, with its calculated discount `discamt`.
std::vector<GridColumn> paymentColumns(DataSet& payments, const PaymentMeans& means);
/// Gives the grid of document_lines.sql its columns, and the lines AMT, TwKg and TwG.
void designDocumentLines(Grid& grid);
std::vector<GridColumn> joined(std::vector<GridColumn> first, const std::vector<GridColumn>& second);

/// The choice between a range of accounting months (first item) and one of document dates.
struct PeriodChoice {
    RadioGroup& kind;
    Spin &firstMonth, &lastMonth;
    DatePicker &firstDay, &lastDay;

    bool byMonth() const { return kind.index() == 0; }
    ui::Item layout() const;
};

/// Where the lists of banks come from.
Label& addBankListNote(ComponentOwner& form);

} // namespace zumis
