// The layout of the users-and-rights form.
#pragma once

#include "forms/base/edit_form_design.h"
#include "platform/dataset/mem_table.h"

namespace zumis {

// Holds references to components that are added to the form, so it must not be used once the form
// is gone. The form reference is declared first because members are initialised in declaration
// order and the initialisers below call form.add().
class UserDesign {
    EditFormDesign& form;

public:
    explicit UserDesign(EditFormDesign& form);

    // Keeps the employees whose emplvdate equals this one date exactly; a row with another date,
    // or with null, is left out.
    Query& Qemp = form.add<Query>(
        "Qemp", form.TR1, "select empno, empname from jhrempm where emplvdate = '8888-08-08' order by empno");
    /// The menu entries that rights govern.
    MemTable& MtMenu = form.add<MemTable>("MtMenu");

    Button& BtnCopyAdd = form.add<Button>("BtnCopyAdd", "複製新增", "copy");
    Button& BtnApplyNew = form.add<Button>("BtnApplyNew", "更新權限", "ok");
    Button& BtnResetPass = form.add<Button>("BtnResetPass", "重設為初始密碼");

    Grid& DBGrid2 = form.add<Grid>("DBGrid2", form.qDtl).tagged(1001);
    Button& BtnUdUnitGroup = form.add<Button>("BtnUdUnitGroup", "更新群組");
    RadioGroup& RGAMD = form.add<RadioGroup>("RGAMD", "修改...功能", QStringList{"新增", "修改", "刪除"});
    Button& BtnUDToY = form.add<Button>("BtnUDToY", "Y").chars(3);
    Button& BtnUdToN = form.add<Button>("BtnUdToN", "N").chars(3);
    Button& BtnSetHideField = form.add<Button>("BtnSetHideField", "隱藏欄位:");
    Edit& EdHideField = form.add<Edit>("EdHideField").tagged(1001);

    // Declared before TsMany and TsEmployees, whose initialisers call addPage() on it.
    Pages& PgSources = form.add<Pages>("PgSources");
    Page& TsMany = PgSources.addPage("TsMany", "多筆");
    RadioGroup& RgAdd = form.add<RadioGroup>("RgAdd", "新增", QStringList{"Y", "N"});
    RadioGroup& RgMdf = form.add<RadioGroup>("RgMdf", "修改", QStringList{"Y", "N"});
    RadioGroup& RgDel = form.add<RadioGroup>("RgDel", "刪除", QStringList{"Y", "N"});
    Button& BtnSetNewFormToUser = form.add<Button>("BtnSetNewFormToUser", "轉到目前勾選之使用者紀錄", "send");
    Grid& DBGOp = form.add<Grid>("DBGOp", MtMenu).tickable();
    // Shows the same data set as DBGList: this grid is for ticking several users, the other is the
    // plain list on the query tab.
    Grid& DBGUser = form.add<Grid>("DBGUser", form.qMain).tickable();
    Page& TsEmployees = PgSources.addPage("TsEmployees", "員工紀錄");
    Grid& DbgEmp = form.add<Grid>("DbgEmp", Qemp).tickable();
    Button& BtnAddEmpRec = form.add<Button>("BtnAddEmpRec", "轉入勾選紀錄", "add");

    Grid& DBGList = form.add<Grid>("DBGList", form.qMain);

private:
    void designGrids();
};

} // namespace zumis
