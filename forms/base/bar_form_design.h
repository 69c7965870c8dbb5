// What edit, query and scan forms all have: a bar of buttons, the report combo and the grids' pop-up menu.
#pragma once

#include "forms/base/masks.h"
#include "platform/dataset/mem_table.h"
#include "platform/dataset/query.h"
#include "platform/widgets/form.h"

namespace zumis {

/// The columns that end the grid of any table with audit stamps.
std::vector<GridColumn> withAuditColumns(std::vector<GridColumn> columns);

class BarFormDesign : public Form {
public:
    Panel& PnA = add<Panel>("PnA").banded();
    Button& btnQy = add<Button>("btnQy", "查詢&Q", "search").tagged(1);
    Button& BtnHlp = add<Button>("BtnHlp", "說明&H", "help").tagged(1);
    Button& BtnCls = add<Button>("BtnCls", "離開&C", "close").tagged(1);
    Combo& CBQRD = add<Combo>("CBQRD").chars(24);

    Menu& ppmu1 = add<Menu>("ppmu1");
    MenuItem& PMCopytoClipbd = ppmu1.item("PMCopytoClipbd", "複製");
    MenuItem& pmExcel = ppmu1.item("pmExcel", "轉出至EXCEL");
    MenuItem& SendOO = ppmu1.item("SendOO", "轉出至OpenOffice");
    MenuItem& PMF5 = ppmu1.item("PMF5", "儲存設定", true);
    MenuItem& PMF6 = ppmu1.item("PMF6", "刪除設定");
    MenuItem& PMF7 = ppmu1.item("PMF7", "字體放大");
    MenuItem& PMF8 = ppmu1.item("PMF8", "字體縮小");
    MenuItem& PmF9 = ppmu1.item("PmF9", "重新排序");
    MenuItem& PmF10 = ppmu1.item("PmF10", "多欄排序");
    MenuItem& PMSQL = ppmu1.item("PMSQL", "SQL");

protected:
    /// The window's title is the name, a blank and `caption`.
    BarFormDesign(const QString& name, const QString& caption);
};

} // namespace zumis
