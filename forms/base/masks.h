// The number masks of the screens: one for each kind of column, so that a kind looks alike on every form.
#pragma once

#include <QString>

namespace zumis::mask {

/// Money, wherever it is shown: boxes, totals, footers and grid columns alike. Thousands are grouped and at
/// most two decimals shown, none of them a trailing zero, so that 1,890 never stands beside 1,890.00.
inline const QString amount = "#,##0.##";
/// Money on one side of a voucher line, debit or credit: as an amount, but blank for 0, so that the eye
/// finds the side of a line.
inline const QString side = "#,##0.##;-#,##0.##; ";
inline const QString whole = "#,##0";
/// Quantities, prices and rates.
inline const QString number = "#,##0.####";
inline const QString percent = "##0.00%";

} // namespace zumis::mask
