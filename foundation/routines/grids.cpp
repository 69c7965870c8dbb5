/*
 * Adjusts grid columns and their look, and sorts the data set behind them. A column's title colour
 * is the state that two routines share: gpGridColumnSum switches it on or off at a click, and
 * gpSortGrid sorts by the columns that have one. Changes to titles, visibility or sort marks end
 * with columnsChanged.
 */
#include "foundation/routines/grids.h"

#include "foundation/routines/lists.h"
#include "foundation/routines/queries.h"
#include "platform/core/number_format.h"
#include "platform/widgets/theme.h"

namespace zumis {

void gpSetGridColTitle(Grid& grid, const QString& field, const std::optional<QString>& caption) {
    GridColumn* column = grid.findColumn(field);
    if (!column)
        return;
    column->title = caption.value_or(QString());
    // Visibility is taken from the field only when no caption was passed; an empty caption still
    // counts as one and leaves it alone.
    if (const Field* source = grid.fieldOf(*column); source && !caption)
        column->visible = source->visible;
    grid.columnsChanged();
}

void gpSetGridPickList(Grid& grid, const QString& field, const QStringList& items) {
    if (GridColumn* column = grid.findColumn(field))
        column->pickList = items;
}

void gpSetGridPickList(Grid& grid, const QString& field, const QString& table, const QString& selectField,
                       const QString& where) {
    gpSetGridPickList(grid, field,
                      distinctValues(table, selectField.isEmpty() ? field : selectField,
                                     where.isEmpty() ? where : "where " + where));
}

void gpHideGridColumns(Grid& grid, const QString& text) {
    // An empty text is contained in every name, so without the first test it would hide the whole
    // grid.
    for (GridColumn& column : grid.columns())
        if (!text.isEmpty() && column.field.contains(text, Qt::CaseInsensitive))
            column.visible = false;
    grid.columnsChanged();
}

void gpDrawGridCell(bool condition, CellStyle& style, int color, bool fontColor) {
    if (condition)
        (fontColor ? style.text : style.background) = bgr(color);
}

void markRows(Grid& grid, int color, std::function<bool()> applies) {
    // The handler replaces any earlier one and keeps its own copy of `applies`. The predicate gets
    // no row, so it has to look up the row being drawn itself.
    grid.onCellStyle = [color, applies = std::move(applies)](const GridColumn&, CellStyle& style) {
        gpDrawGridCell(applies(), style, color);
    };
}

void gpSortGrid(Grid& grid, const QString& order, bool firstOnly) {
    auto* query = dynamic_cast<Query*>(grid.dataSet());
    QStringList names, positions;
    bool calculated = false;
    for (GridColumn& column : grid.columns()) {
        const Field* field = grid.fieldOf(column);
        // With an explicit order every mark is cleared. Otherwise each coloured column is marked,
        // or just the first one in grid order when `firstOnly` is set.
        column.sortMark =
            order.isEmpty() && field && column.titleColor.isValid() && (!firstOnly || names.isEmpty());
        if (column.sortMark == 0)
            continue;
        names << field->name();
        // SQL counts output columns from 1, so the field at index 2 is ordered by "3".
        positions << QString::number(field->index() + 1); // a name could be ambiguous in a join
        calculated = calculated || field->isCalculated();
    }
    if (!grid.dataSet() || (order.isEmpty() && names.isEmpty()))
        return;
    // The server does not know calculated fields, so a single one among the marked columns moves
    // the whole sort to the data set, which takes names instead of positions.
    if (query && !calculated)
        query->setOrder(order.isEmpty() ? positions.join(u',') : order);
    else
        grid.dataSet()->sort(order.isEmpty() ? names.join(u',') : order);
    grid.columnsChanged();
}

void gpGridColumnSum(Grid& grid, GridColumn& column) {
    const Field* field = grid.fieldOf(column);
    if (!field)
        return;
    // A second click finds the colour valid and removes both marks; the footer is worked out anew
    // either way.
    column.titleBold = !column.titleColor.isValid();
    column.titleColor = column.titleBold ? QColor(Qt::blue) : QColor();
    column.footer = field->isNumeric() ? formatNumber("#,##0.####", gfSumField(*field))
                                       : "Rec:" + QString::number(grid.dataSet()->recordCount());
    grid.showFooter(true);
}

} // namespace zumis
