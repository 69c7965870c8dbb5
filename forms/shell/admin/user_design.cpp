/*
 * Lays out the screen where users and their menu rights are edited, on top of a shared edit form.
 * The header's member initialisers have already created the components when the constructor body
 * runs; the body sets the queries and fields, designs the grids and then nests everything into
 * pages. qMain supplies the users, and qDtl the rights of the one user named by its parameter.
 */
#include "forms/shell/admin/user_design.h"

namespace zumis {

using namespace ui;

UserDesign::UserDesign(EditFormDesign& form) : form(form) {
    // The parameter is a LIKE pattern, so A% can bring many users, whereas the rights query below
    // takes one exact name.
    form.qMain.setSql("select * from jmisuser where empname like :empname order by empname");
    form.qMain.tag = -1; // no key is locked: a user may be renamed
    form.qDtl.setSql("select * from jmisuserform where empname = :empname order by muname, mucaption");
    form.qDtl.tag = 1;
    form.qDtl.calculated("unitgroup", FieldType::Text, "群組");
    // The password is both secret and read-only, and is placed below with text() rather than
    // edit(), beside the reset button.
    Field& password = form.qMain.declare("LOGINPASSWORD");
    password.secret = password.readOnly = true;
    MtMenu.define({{"sysno", FieldType::Text, 10, "群組"},
                   {"MUCAPTION", FieldType::Text, 60, "Operation"},
                   {"MUNAME", FieldType::Text, 40},
                   {"IDNO", FieldType::Text, 3, "編號"}});
    designGrids();

    form.PnOwnButtons.setContent(Row{BtnCopyAdd, BtnApplyNew});
    TsMany.setContent(Column{Row{RgAdd, RgMdf, RgDel}, Row{BtnSetNewFormToUser, Stretch{}},
                             Grow{Row{Grow{DBGOp, 3}, Grow{DBGUser, 2}}}});
    TsEmployees.setContent(Column{Row{BtnAddEmpRec, Stretch{}}, Grow{DbgEmp}});
    const Bound main(form, form.qMain);
    const Column user{
        Fields{{"使用者名稱", main.edit("EMPNAME").chars(14), "密碼", main.text("LOGINPASSWORD").chars(14),
                BtnResetPass},
               {"簽名", main.edit("EMPLEVEL").chars(14), "備註-E:禁止轉出EXCEL", main.edit("EMPTEAM")}},
        form.add<Label>({}, "新使用者的初始密碼為系統常數 gsUserInitPassword 所設定之值").note(),
        form.add<Label>({}, "請使用者第一次登入後 至[工具]-[修改密碼]變更密碼").note(),
        Row{RGAMD, BtnUDToY, BtnUdToN, BtnSetHideField, Grow{EdHideField}},
        Row{form.pndtl, BtnUdUnitGroup, Stretch{}},
        Grow{DBGrid2}};
    form.Ts1.setContent(Grow{Split{Grow{PgSources, 9}, Grow{user, 11}}});
    form.PnQry.setContent(Row{"使用者名稱", form.QQ1, form.La0, Stretch{}});
    form.TabNewQy.setContent(Grow{DBGList});
}

// Column names must match the fields of each grid's own data set: DBGrid2 reads qDtl, DBGOp reads
// MtMenu, DbgEmp reads Qemp, and DBGUser and DBGList both read qMain.
void UserDesign::designGrids() {
    DBGrid2.hinted("使用者權限")
        .design({{"unitgroup", "群組", 4},
                 {"MUCAPTION", "作業名稱", 23, GridColumn::ReadOnly},
                 {"BTNADD", "新增", 4},
                 {"BTNMDF", "修改", 4},
                 {"BTNDLT", "刪除", 4},
                 {"HIDEFIELD", "隱藏欄位([欄位名])(隱藏列印按鈕:*P*)", 33}});
    // Looks the columns up by name, so it has to follow the design() call that creates them.
    for (const char* flag : {"BTNADD", "BTNMDF", "BTNDLT"})
        DBGrid2.column(flag).pickList = {"Y", "N"};
    DBGOp.design({{"IDNO", {}, 4}, {"sysno", {}, 4}, {"MUCAPTION", {}, 23}});
    DBGOp.setToolTip("連按兩下：加入目前使用者的權限");
    DBGUser.design({{"EMPNAME", "使用者名稱", 10}, {"EMPLEVEL", "簽名", 8}});
    DbgEmp.design({{"EMPNO", "員工編號", 12}, {"EMPNAME", "姓名", 20}});
    DBGList.hinted("使用者").design({{"EMPNAME", {}, 14}, {"EMPLEVEL", {}, 14}, {"EMPTEAM", "備註", 24}});
}

} // namespace zumis
