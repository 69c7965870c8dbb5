/*
 * Ends a table's grid columns with the four audit columns and readies the report combo that edit,
 * query and scan forms share. The constructor places no component; each derived design lays them
 * out on its own bar.
 */
#include "forms/base/bar_form_design.h"

namespace zumis {

std::vector<GridColumn> withAuditColumns(std::vector<GridColumn> columns) {
    columns.insert(columns.end(), {{"CRUSER", "建檔人", 8, GridColumn::ReadOnly},
                                   {"CRDT", "建檔時間", 16, GridColumn::ReadOnly},
                                   {"MDFUSER", "修改人", 8, GridColumn::ReadOnly},
                                   {"MDFDT", "修改時間", 16, GridColumn::ReadOnly}});
    return columns;
}

BarFormDesign::BarFormDesign(const QString& name, const QString& caption)
    : Form(name, name + u' ' + caption) {
    CBQRD.lineEdit()->setPlaceholderText("選擇報表格式");
    CBQRD.setToolTip("報表格式　F1 設計　F3 載入　F4 另存　F5 預覽／直接列印　F7 複製　F8 刪除");
    CBQRD.besideEntry = true;
}

} // namespace zumis
