// The components that every master-detail edit form starts from.
#pragma once

#include "forms/base/bar_form_design.h"

namespace zumis {

/// Tags that a design sets:
/// - the form: above 0, it opens qMain itself;
/// - qMain: n, fields 0..n are the key (negative: none); plus 1000, no box when a saved record is not found;
/// - qDtl: above 0, lines belong to the header; below 0, editing them does not start an edit of the form;
/// - a grid: holding the digit 1, editable;
/// - QQ1: the index of the qMain parameter that takes its text;
/// - dt00: k, it is moved back to the date in field k-1 of a saved record;
/// - a bar button, a grid on qMain, pndtl: not 0, the form manages its state itself.
class EditFormDesign : public BarFormDesign {
public:
    Transaction& TR1;
    Query& qMain = add<Query>("qMain", TR1).live();
    Query& qDtl = add<Query>("qDtl", TR1).live();
    DataSource& DsMain = add<DataSource>("DsMain", qMain);
    DataSource& DsDtl = add<DataSource>("DsDtl", qDtl);

    Navigator& DbnZ = add<Navigator>("DbnZ", qMain);
    Button& BtnAdd = add<Button>("BtnAdd", "新增&A", "add");
    Button& BtnMdf = add<Button>("BtnMdf", "修改&M", "modify").hidden();
    Button& BtnDlt = add<Button>("BtnDlt", "刪除&D", "delete");
    Button& BtnCnl = add<Button>("BtnCnl", "取消&U", "cancel");
    Button& BtnSav = add<Button>("BtnSav", "存檔&W", "save");
    Button& BtnRfh = add<Button>("BtnRfh", "列印&P", "print");
    /// Room on the bar for a form's own buttons.
    Panel& PnOwnButtons = add<Panel>("PnOwnButtons");

    Pages& PgCtl = add<Pages>("PgCtl");
    Page& Ts1 = PgCtl.addPage("Ts1", "資料編輯");
    Page& TabNewQy = PgCtl.addPage("TabNewQy", "表單搜尋");
    /// Stands at the top of TabNewQy. A design fills it, and gives QQ1 and La0 their places on it.
    Panel& PnQry = add<Panel>("PnQry").banded();
    Edit& QQ1 = add<Edit>("QQ1").chars(14);
    Label& La0 = add<Label>("La0", "模糊查詢請用 [字元+%] ");

    /// A design with lines gives it a place beside their grid.
    Panel& pndtl = add<Panel>("pndtl");
    Button& BtnAdd1 = add<Button>("BtnAdd1", "新增明細&Z", "add");
    Button& BtnDlt_d = add<Button>("BtnDlt_d", "刪除明細&K", "delete");

    MenuItem& PMCopyAdd = ppmu1.item("PMCopyAdd", "複製明細紀錄");
    MenuItem& PMPasteFromClipbd = ppmu1.item("PMPasteFromClipbd", "貼上");
    MenuItem& PMDltall = ppmu1.item("PMDltall", "刪除目前顯示之所有紀錄", true);

    /// A live query in TR1, for further rows of the document.
    Query& addDetail(const QString& name, const QString& sql, int setTag = 1);
    /// A grid that may be edited; a design that wants a read-only one uses add<Grid>.
    Grid& addEditableGrid(const QString& name, DataSet& set) { return add<Grid>(name, set).tagged(1); }

protected:
    EditFormDesign(const QString& name, const QString& caption, db::Connection& connection);
};

} // namespace zumis
