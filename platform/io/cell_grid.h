// What the file readers share: a bounded table to collect cells in, and the text of a number.
#pragma once

#include "platform/io/csv.h"

namespace zumis {

/// Raises rather than let one far-away cell of a tiny file claim all memory.
class CellGrid {
public:
    void set(int row, int column, const QString& text);
    void widen(int columns);
    /// From the first cell to the last that holds something, every row of the same length.
    TextRows takeRows();

private:
    void checkSize(qsizetype rows, qsizetype columns) const;

    TextRows rows_;
    qsizetype columns_ = 0;
};

/// Whether a workbook's number format shows a date or a time; `code` is empty for a built-in one.
bool isDateFormat(int id, const QString& code);

/// A numeric cell as text: up to 15 digits without an exponent, or "2024/3/5", "2024/3/5 08:30:00".
QString numberCellText(double value, bool isDate, bool countsFrom1904);

[[noreturn]] void damagedWorkbook();
[[noreturn]] void noSuchSheet(const QString& name);

} // namespace zumis
