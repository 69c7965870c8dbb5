// Titles, pick lists, colours, sorting and sums of grids.
#pragma once

#include "platform/widgets/grid.h"

namespace zumis {

/// The program's marking colours, blue-green-red.
inline constexpr int markColors[] = {0xFCE0E4, 0xE3E8C1, 0x82F4FB, 0xF3CDF8, 0x86A8F9, 0x05EFEF,
                                     0xD6B9E1, 0x47A0E0, 0x80F7D0, 0xC4BFC0, 0xEB76CE};

/// Without a caption the column follows its field's label and visibility.
void gpSetGridColTitle(Grid& grid, const QString& field, const std::optional<QString>& caption = {});
void gpSetGridPickList(Grid& grid, const QString& field, const QStringList& items);
/// The distinct values of a table's column; `where` is program text.
void gpSetGridPickList(Grid& grid, const QString& field, const QString& table, const QString& selectField,
                       const QString& where = {});
/// Hides the columns whose field names hold the text.
void gpHideGridColumns(Grid& grid, const QString& text);
/// For `onCellStyle`: when the condition holds, colours the background, or else the text.
void gpDrawGridCell(bool condition, CellStyle& style, int color, bool fontColor = false);
/// Colours the background of the rows for which `applies` holds.
void markRows(Grid& grid, int color, std::function<bool()> applies);

/// Without an order, sorts by the columns whose titles were clicked.
void gpSortGrid(Grid& grid, const QString& order, bool firstOnly);
/// A click on a title: marks or unmarks the column, and shows its sum or the number of rows in the footer.
void gpGridColumnSum(Grid& grid, GridColumn& column);

} // namespace zumis
