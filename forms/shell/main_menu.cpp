/*
 * Holds the main menu as one constant table and offers it in two shapes: grouped by menu, and as a
 * flat list without separators. Both are built on the first call and then shared by reference, the
 * flat one from the grouped one. The main window builds its menus from the first shape, and the
 * shortcut page refers to entries by their names, so renaming an entry here means changing it
 * there too.
 */
#include "forms/shell/main_menu.h"

namespace zumis {

// The statics are initialised once, even if several threads call at the same time, and live until
// the program ends, so callers may keep the reference. The order of the menus matters: the main
// window takes the last one as its tools menu.
const std::vector<TopMenu>& mainMenu() {
    // An entry with no name is what the readers of the table recognise as a separator. It is
    // declared before the table because the table copies it.
    static const MenuEntry separator;
    // Each row gives name, caption, form and tag. Left-out values default: PMLogOut has no form
    // and tag 0, while MUSaItemBarcode writes {} for the form in order to reach the tag, -1. The
    // form cannot be derived from the name, as MUAcPropDepEdit opens FAcPropEdit. The MU prefix
    // puts an entry under users' rights in either letter case, so PMChgPw and NHelp need none.
    static const std::vector<TopMenu> menus{
        {"基 本 資 料",
         {
             {"MUsaSuppEdit", "廠商資料編輯", "FsaSuppEdit"},
             {"MUsaCustDtlEdit", "客戶主檔編輯", "FsaCustDtlEdit"},
             {"MUSaItemEdit", "產品主檔編輯", "FSaItemEdit"},
             separator,
             {"MUPcPcNameEdit", "製程主檔編輯", "FPcPcNameEdit"},
             separator,
             {"MUSaItemBarcode", "產品條碼明細管理", {}, -1},
             {"MUWebRecUpLoad", "客戶廠商及產品資料上傳作業", "FWebRecUpLoad", -1},
         }},
        {"業 務",
         {
             {"MUSaItOrdEdit", "訂單(報價)作業", "FSaItOrdEdit"},
             {"MUPkItShip", "銷貨出貨單作業", "FPkItShip"},
             separator,
             {"MUSaTelCsCenter", "來電客服主控台", "FSaTelCsCenter"},
         }},
        {"維 修",
         {
             {"MUSaRepairEdit", "報修接單作業", "FSaRepairEdit"},
         }},
        {"採 購",
         {
             {"MUSaItemPchEdit", "產品採購作業", "FSaItemPchEdit"},
             {"MUPkItPchIn", "採購進貨單作業", "FPkItPchIn"},
             separator,
             {"MUSaEnQryEdit", "產品詢價作業", "FSaEnQryEdit"},
             separator,
         }},
        {"加 工",
         {
             {"MUPcItIssuEdit", "生產委外加工作業", "FPcItIssuEdit"},
             {"MUPcIssuIn", "生產委外進貨作業", "FPcIssuIn"},
             separator,
             {"MUQcSwDrSpd", "螺絲攻速測試作業", "FQcSwDrSpd", -1},
         }},
        {"庫 存",
         {
             {"MUINItemioEdit", "產品庫存調整作業", "FINItemioEdit"},
             separator,
             {"MUInItInvSt", "庫存狀況查詢", "FInItInvSt"},
             {"MUInItInvChk", "庫存盤點作業", "FInItInvChk"},
             {"MUInItemBln", "庫存進耗存查詢", "FInItemBln"},
             separator,
             {"MUInItOut", "借出單作業", "FInItOut"},
         }},
        {"帳 款",
         {
             {"MUArShipApp", "選取出貨單請款作業", "FArShipApp"},
             {"MUApPchInAmtSum", "選取進貨單付款作業", "FApPchInAmtSum"},
             separator,
             {"MUARShipPayEdit", "出貨單沖帳作業", "FARShipPayEdit"},
             {"MUApPayEdit", "進貨單付款沖帳作業", "FApPayEdit"},
             separator,
             {"MUAcInvoEdit", "發票編輯作業", "FAcInvoEdit"},
             {"MUAcChkMgt", "支票管理作業", "FAcChkMgt"},
             {"MUSaChkQy", "帳務票據兌現作業", "FSaChkQy"},
             {"MUSaInvoQy", "進銷項發票查詢", "FSaInvoQy"},
             separator,
             {"MUSaProfitQy", "銷貨毛利查詢", "FSaProfitQy"},
             {"MUAcCashBln", "現金流水帳", "FAcCashBln"},
             separator,
             {"MUTxInvoEdit", "多公司發票開立作業", "FTxInvoEdit"},
         }},
        {"總 帳",
         {
             {"MUAcAccmedit", "會計科目基本資料維護", "FACAccMEdit"},
             {"MUACTvLegEdit", "傳票作業", "FACTvLegEdit"},
             {"MUAcAccountQY", "分類帳作業", "FAcAccountQy"},
             separator,
             {"MUAcCheckQy", "票據資料查詢", "FAcCheckQy"},
             {"MUAcTrialBln", "試算表作業", "FACTrialBln"},
             {"MUACIncome", "損益表資產負債表作業", "FACIncome"},
             separator,
             {"MUAcPropDepEdit", "財產管理", "FAcPropEdit"},
             {"MUAcDepValueList", "財產管理報表", "FAcDepValueList"},
         }},
        {"工 具",
         {
             {"PMLogOut", "登出"},
             {"APPExit", "結束"},
             separator,
             {"PMReNewexe", "版本檢查及更新作業", "FSwUdExe"},
             {"RunRemoteClient", "遠端協助"},
             separator,
             {"MUMisRmkEdit", "片語檔編輯", "FMisRmkEdit"},
             {"MUSQLTOOL", "SQLTOOL", "fSQLTOOL"},
             {"NHelp", "說明檔"},
             {"MUmisuserformedit", "MIS使用者權限管理", "FMISUSERFORMEDIT"},
             {"MUMisDateEdit", "廠曆管理作業", "FMisDateEdit"},
             {"MUMisconstEdit", "系統常數管理", "FMisConstEdit"},
             {"MUMisBR", "資料庫備份及復原", "FMisB_R"},
             {"MUMisParamEdit", "參數檔管理作業", "FMisParamEdit"},
             {"MUMisNotify", "公佈欄編輯作業", "FMisNotify"},
             {"MUMisMsgEdit", "訊息管理", "FMisMsgEdit"},
             {"PMChgPw", "修改密碼", "FMisChgPw"},
             {"RunWin7Control", "遠端協助(Win7,Win10..)"},
         }},
    };
    return menus;
}

const std::vector<MenuEntry>& menuEntries() {
    // The lambda runs at once, so the list is filled completely before a caller can see it. The
    // entries are copies in menu order: the first menu has eight rows, two of them separators, and
    // contributes six.
    static const std::vector<MenuEntry> entries = [] {
        std::vector<MenuEntry> all;
        for (const TopMenu& menu : mainMenu())
            for (const MenuEntry& entry : menu.entries)
                if (!entry.name.isEmpty())
                    all.push_back(entry);
        return all;
    }();
    return entries;
}

} // namespace zumis
