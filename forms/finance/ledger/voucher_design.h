// The layout of voucher entry.
#pragma once

#include "forms/base/edit_form_design.h"
#include "forms/finance/ledger/account_tree.h"
#include "forms/finance/ledger/accounts_design.h"

namespace zumis {

// Members are initialised in the order of their declaration, so form and module precede the
// controls, PgDtl precedes its two pages and QUnBln precedes DBGrid4. Moving one of them below its
// users would make an initialiser read a reference that is not bound yet.
class VoucherDesign {
    EditFormDesign& form;
    AccountsDesign& module;

public:
    VoucherDesign(EditFormDesign& form, AccountsDesign& module);

    Label& LabelSum = form.add<Label>("LabelSum");
    // Offers to carry the remark over into a new line, for vouchers whose lines share one text.
    CheckBox& CbCopyRmk = form.add<CheckBox>("CbCopyRmk", "摘要自動複製到新分錄");

    // Keeps the entry grid and the open item search on two tabs, beside each other within the same
    // voucher.
    Pages& PgDtl = form.add<Pages>("PgDtl");
    Page& TabSheet6 = PgDtl.addPage("TabSheet6", "記錄編輯");
    Grid& DBGDtl = form.addEditableGrid("DBGDtl", form.qDtl);
    /// The account of the offset entry.
    Edit& Edit6 = form.add<Edit>("Edit6").chars(9);
    // Makes the offset entry against the account in Edit6. CBTtl asks for it in summary, and
    // cbAccDno for the detail code to be included.
    Button& BTNcash = form.add<Button>("BTNcash", "對切");
    CheckBox& CBTtl = form.add<CheckBox>("CBTtl", "彙總對切");
    CheckBox& cbAccDno = form.add<CheckBox>("cbAccDno", "含明細碼");

    Page& TabSheet7 = PgDtl.addPage("TabSheet7", "1沖帳查詢", 1);
    // Works in the form's transaction TR1; its SQL and fields come from designOpenItems.
    Query& QUnBln = form.add<Query>("QUnBln", form.TR1);
    Panel& Panel4 = form.add<Panel>("Panel4").banded();
    CheckBox& cb01Leg = form.add<CheckBox>("cb01Leg", "傳票日");
    DatePicker& dt01 = form.add<DatePicker>("dt01");
    DatePicker& dt02 = form.add<DatePicker>("dt02");
    CheckBox& cb01Chk = form.add<CheckBox>("cb01Chk", "到期日");
    DatePicker& Dt03 = form.add<DatePicker>("Dt03");
    DatePicker& Dt04 = form.add<DatePicker>("Dt04");
    Edit& EdACCNO = form.add<Edit>("EdACCNO").chars(10);
    Edit& EdACCDNO = form.add<Edit>("EdACCDNO").chars(10);
    Edit& EdBlnAccno = form.add<Edit>("EdBlnAccno").chars(10);
    // The last argument starts it ticked, so detail codes are included until the user clears it.
    CheckBox& IncluAccdno = form.add<CheckBox>("IncluAccdno", "含明細碼", true);
    Grid& DBGrid4 = form.add<Grid>("DBGrid4", QUnBln);

    // Created without pages; designSidePages adds the account tree and the templates.
    Pages& PageControl2 = form.add<Pages>("PageControl2");
    AccountTree& VTVAccno = form.add<AccountTree>("VTVAccno");
    Grid& DBGLegSmp = form.add<Grid>("DBGLegSmp", module.QLegSmp);
    Grid& DBGLegList = form.add<Grid>("DBGLegList", module.MtLegList);
    Edit& EDNewSmpName = form.add<Edit>("EDNewSmpName");
    Button& BtnAddNewSmpName = form.add<Button>("BtnAddNewSmpName", "新增傳票範本:");

    /// The day whose vouchers are listed.
    DatePicker& dt00 = form.add<DatePicker>("dt00");

    // The digit that opens the caption and the last argument are the same number; keep them alike
    // when pages are added or moved.
    Page& TabSheet2 = form.PgCtl.addPage("TabSheet2", "1日記簿列印", 1);
    Panel& PnDaily = form.add<Panel>("PnDaily").banded();
    DatePicker& DT11 = form.add<DatePicker>("DT11");
    DatePicker& DT12 = form.add<DatePicker>("DT12");
    // Hidden, yet still placed in its row by designLists.
    RadioGroup& RGtype = form.add<RadioGroup>("RGtype", "", bookChoices).hidden();
    Button& BtnDailyGoto = form.add<Button>("BtnDailyGoto", "GoTo", "send");

    Page& TabSheet13 = form.PgCtl.addPage("TabSheet13", "2傳票查詢", 2);
    Panel& PnSearch = form.add<Panel>("PnSearch").banded();
    DatePicker& DT21 = form.add<DatePicker>("DT21");
    DatePicker& DT22 = form.add<DatePicker>("DT22");
    Edit& EdAcc2 = form.add<Edit>("EdAcc2").chars(10);
    Edit& Edaccd = form.add<Edit>("Edaccd").chars(10);
    // edD12 and EdD22 are laid out but out of sight, which leaves the user one detail code to
    // search by.
    Edit& edD12 = form.add<Edit>("edD12").hidden();
    Edit& EdD22 = form.add<Edit>("EdD22").hidden();
    Edit& EdRmk2 = form.add<Edit>("EdRmk2").tagged(1000).chars(24);
    Button& BtnGoto = form.add<Button>("BtnGoto", "GoTo", "send");
    Button& BtnLegToCsv = form.add<Button>("BtnLegToCsv", "轉CSV", "save");

    /// The columns of the line search that go into the CSV file.
    static std::vector<GridColumn> exportedColumns();

private:
    // The constructor calls these once, in the order they stand here. Several of them create pages
    // and grids, so a second call would create those again.
    void designSets();
    void designEntryPage();
    void designOpenItemPage();
    void designSidePages();
    void designLists();
    void designComparisonPage();
};

} // namespace zumis
