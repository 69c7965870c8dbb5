/*
 * Stores a grid's columns and font as compact JSON, one row of jmisgrid for a user and grid, and
 * later lays the saved looks over the form's own columns. Saving, loading and deleting go through
 * findLayout, which leaves qGRID on the row that the caller then reads, changes or removes. Saving
 * and deleting read the rows again first; loading makes do with those already open for the same
 * user.
 */
#include "foundation/data/grid_layouts.h"

#include "foundation/routines.h"
#include "platform/core/text.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/inputs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zumis {
namespace {

// The names are joined without a separator, so grid "Grid1" on form "FOrder" is filed as
// "FOrderGrid1". Renaming either one orphans the layouts already saved, and keys that agree in
// their first 60 characters share a row.
QString layoutKey(const Grid& grid) {
    return leftCharacters((grid.owner() ? grid.owner()->name() : QString()) + grid.name(), 60);
}

// Null stands for "no colour of its own": restored reads it as an empty string, which gives an
// invalid QColor again.
QJsonValue colorJson(const QColor& color) {
    return color.isValid() ? QJsonValue(color.name()) : QJsonValue();
}

/// An empty title, a width of 0 and a null all mean that the column follows its field.
QByteArray serialised(Grid& grid) {
    QJsonArray columns;
    for (const GridColumn& column : grid.columns())
        columns << QJsonObject{
            {"field", column.field},
            {"title", column.title},
            {"width", column.width},
            {"visible", column.visible},
            {"alignment", column.alignment ? int(column.alignment->toInt()) : QJsonValue()},
            {"color", colorJson(column.color)},
            {"titleColor", colorJson(column.titleColor)},
            {"titleBold", column.titleBold}};
    QJsonObject layout{{"columns", columns}};
    // Qt sets this attribute when the widget has a font of its own; an inherited font is left out,
    // so the grid goes on following its parent.
    if (grid.testAttribute(Qt::WA_SetFont))
        layout["font"] = grid.font().toString();
    return QJsonDocument(layout).toJson(QJsonDocument::Compact);
}

/// Only the looks are restored: whether a column is editable, and what it offers, is the form's affair.
GridColumn restored(GridColumn column, const QJsonValue& saved) {
    column.title = saved["title"].toString();
    // A missing width reads as 0 and a negative one becomes 0; 5000 is cut to 4000.
    column.width = std::clamp(saved["width"].toInt(), 0, 4000);
    column.visible = saved["visible"].toBool(true);
    // A saved null keeps the alignment that the form designed, whereas the title and colours are
    // overwritten even by empty values.
    if (saved["alignment"].isDouble())
        column.alignment = Qt::Alignment::fromInt(saved["alignment"].toInt());
    column.color = QColor(saved["color"].toString());
    column.titleColor = QColor(saved["titleColor"].toString());
    column.titleBold = saved["titleBold"].toBool();
    return column;
}

// The saved order wins. With form columns A, B, C and saved C, A, X the result is C, A, B: X is
// dropped because the form no longer has it. A grid without columns takes on the saved ones
// instead. A repeated field counts once.
void restore(Grid& grid, const QJsonObject& layout) {
    std::vector<GridColumn> columns;
    QStringList placed;
    for (const QJsonValue saved : layout["columns"].toArray()) {
        const QString field = saved["field"].toString();
        const GridColumn* present = grid.findColumn(field);
        if ((present || grid.columns().empty()) && !placed.contains(field, Qt::CaseInsensitive)) {
            columns.push_back(restored(present ? *present : GridColumn(field), saved));
            placed << field;
        }
    }
    // Columns that the form has gained since the layout was saved follow at the end.
    for (const GridColumn& column : grid.columns())
        if (!placed.contains(column.field, Qt::CaseInsensitive))
            columns.push_back(column);
    grid.columns() = std::move(columns);
    if (QFont font; layout.contains("font") && font.fromString(layout["font"].toString()))
        grid.setFont(font);
    grid.columnsChanged();
}

} // namespace

GridLayouts::GridLayouts(DataModule& module)
    : qGRID(module
                .add<Query>("qGRID", session().TRAutoCommit,
                            "select * from jmisgrid where empno = :empno and formgrid not starting with '[' "
                            "order by formgrid")
                .live()),
      qHelp(
          module
              .add<Query>("qHelp", session().TRAutoCommit, "select * from jmishelp where formname = :forname")
              .live()) {
    // Set at each opening, so that reopening after a change of user fetches the new user's rows.
    qGRID.beforeOpen = [this] { qGRID.setParam("EMPNO", session().gsuser); };
    qGRID.onNewRecord = [this] { qGRID["EMPNO"] = session().gsuser; };
}

bool GridLayouts::findLayout(const Grid& grid, bool readAgain) {
    if (readAgain || !qGRID.active() || qGRID.param("EMPNO").text() != session().gsuser)
        qGRID.reopen();
    return qGRID.locate("FORMGRID", layoutKey(grid));
}

void GridLayouts::SaveGridLayout(Grid& grid) {
    if (grid.columns().size() < 2)
        return;
    // The fresh read decides between adding and updating; EMPNO is filled in by onNewRecord.
    if (!findLayout(grid, true))
        return qGRID.appendRow({{"FORMGRID", layoutKey(grid)}, {"GRIDDATA", serialised(grid)}});
    qGRID["GRIDDATA"] = serialised(grid);
    qGRID.post();
}

void GridLayouts::LoadGridLayout(Grid& grid) {
    quietly([&] {
        // Bytes that are not valid JSON give an empty object, and restore then puts back the
        // present columns in their order.
        if (findLayout(grid, false))
            restore(grid, QJsonDocument::fromJson(qGRID["GRIDDATA"].bytes()).object());
    });
}

void GridLayouts::DeleteGridLayout(Grid& grid) {
    if (grid.columns().size() < 2)
        return;
    const bool found = findLayout(grid, true);
    if (found)
        qGRID.remove();
    gpShowStatus(layoutKey(grid) + (found ? " Delete OK" : " not found"));
}

void GridLayouts::LoadHelpText(Memo& memo) {
    quietly([&] {
        qHelp.openWith({memo.owner()->name().toUpper()});
        if (!qHelp.isEmpty())
            memo.setText(qHelp["HELPTXT"].text());
    });
    memo.readOnly(gfHelpReadOnly());
}

} // namespace zumis
