// The entries of the grids' pop-up menu that every kind of form has.
#include "foundation/forms/form_conventions.h"

#include "foundation/data/shared_data.h"
#include "foundation/main_window.h"
#include "foundation/routines.h"
#include "foundation/spreadsheets.h"

#include <QClipboard>

namespace zumis {
namespace {

void changeFontSize(Grid& grid, int points) {
    QFont font = grid.font();
    font.setPointSize(std::max(QFontInfo(font).pointSize() + points, 6));
    grid.setFont(font);
}

} // namespace

Grid* FormConventions::menuGrid() const {
    return dynamic_cast<Grid*>(form_.ppmu1.target());
}

void FormConventions::wireGridMenu() {
    const auto onGrid = [this](MenuItem& item, const std::function<void(Grid&)>& action) {
        item.onClick = [this, action] {
            if (menuGrid())
                action(*menuGrid());
        };
    };
    form_.ppmu1.onPopup = [this] { ppmu1Popup(); };
    onGrid(form_.PMCopytoClipbd, [](Grid& grid) {
        if (const Field* field = grid.selectedField())
            QApplication::clipboard()->setText(field->editText());
    });
    onGrid(form_.pmExcel, [](Grid& grid) {
        requireExportRight();
        gfGridToExcel(grid, grid.hint);
    });
    onGrid(form_.SendOO, [](Grid& grid) {
        requireExportRight();
        gfGridToCalc(grid, grid.hint);
    });
    onGrid(form_.PMF5, [](Grid& grid) { FDmPuB().SaveGridLayout(grid); });
    onGrid(form_.PMF6, [](Grid& grid) {
        FDmPuB().DeleteGridLayout(grid);
        grid.resetColumns();
    });
    onGrid(form_.PMF7, [](Grid& grid) { changeFontSize(grid, 1); });
    onGrid(form_.PMF8, [](Grid& grid) { changeFontSize(grid, -1); });
    onGrid(form_.PmF9, [](Grid& grid) { gpSortGrid(grid, {}, true); });
    onGrid(form_.PmF10, [](Grid& grid) { gpSortGrid(grid, {}, false); });
    onGrid(form_.PMSQL, [](Grid& grid) {
        if (auto* query = dynamic_cast<Query*>(grid.dataSet()))
            gpShowSqlText(*query, &mainWindow().sqlMemo());
    });
}

void FormConventions::ppmu1Popup() {
    const DataSet* set = menuGrid() ? menuGrid()->dataSet() : nullptr;
    for (MenuItem* item : {&form_.PMCopytoClipbd, &form_.pmExcel, &form_.SendOO})
        item->setEnabled(set && !set->isEmpty());
    for (MenuItem* item : {&form_.PMF5, &form_.PMF6, &form_.PMF7, &form_.PMF8, &form_.PmF9, &form_.PmF10})
        item->setVisible(menuGrid());
    form_.PMSQL.setVisible(set);
}

} // namespace zumis
