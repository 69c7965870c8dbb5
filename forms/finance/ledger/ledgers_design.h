// The layout of the general and the detail ledger.
#pragma once

#include "forms/base/query_form_design.h"
#include "forms/finance/ledger/account_tree.h"
#include "forms/finance/ledger/accounts_design.h"

namespace zumis {

// Holds the controls of both ledgers as references to objects added to the form, created in the
// order in which they are declared. The constructor then defines the tables and calls one private
// method for each ledger to place the controls. Members used by handlers are kept here; purely
// structural grids and pages are local to those methods.
class LedgersDesign {
    // This and module must stay ahead of the controls, whose initialisers use both.
    QueryFormDesign& form;
    AccountsDesign& module;

public:
    LedgersDesign(QueryFormDesign& form, AccountsDesign& module);

    // The general ledger.
    /// The chosen accounts.
    MemTable& QAcc_M_Bln = form.add<MemTable>("QAcc_M_Bln");
    DatePicker& dt31 = form.add<DatePicker>("dt31");
    DatePicker& dt32 = form.add<DatePicker>("dt32");
    RadioGroup& RGType3 = form.add<RadioGroup>("RGType3", "", bookChoices);
    Grid& DBGrid4 = form.add<Grid>("DBGrid4", module.qAccm);
    Button& Panel1 = form.add<Button>("Panel1", "全部選取");
    Button& Panel2 = form.add<Button>("Panel2", "全部清除選取");
    Button& Panel7 = form.add<Button>("Panel7", "清除選取");
    Button& Panel10 = form.add<Button>("Panel10", "明細查詢", "search");
    // Shares QaccLeg with DBGrid2 of the detail ledger.
    Grid& DBGrid6 = form.add<Grid>("DBGrid6", module.QaccLeg);
    Button& Btn_M_UnblnQy = form.add<Button>("Btn_M_UnblnQy", "未沖帳明細查詢", "search");
    Button& BtnAll_M_Unbln = form.add<Button>("BtnAll_M_Unbln", "目前選取科目未沖帳明細彙整", "sum");

    // The detail ledger.
    Page& TabSheet2 = form.PageControl1.addPage("TabSheet2", "1明細帳查詢", 1);
    Panel& PnDetail = form.add<Panel>("PnDetail").banded();
    DatePicker& dt41 = form.add<DatePicker>("dt41");
    DatePicker& dt42 = form.add<DatePicker>("dt42");
    RadioGroup& RGTYPE2 = form.add<RadioGroup>("RGTYPE2", "", bookChoices);
    // Has to be declared before TabSheet5 and TabSheet6, which are added to it as pages.
    Pages& PgDetail = form.add<Pages>("PgDetail");
    Page& TabSheet5 = PgDetail.addPage("TabSheet5", "科目選取");
    Page& TabSheet6 = PgDetail.addPage("TabSheet6", "餘額");
    AccountTree& VTVAccno = form.add<AccountTree>("VTVAccno");
    Button& Panel8 = form.add<Button>("Panel8", "全部清除選取");
    Button& Panel9 = form.add<Button>("Panel9", "清除選取");
    Button& Panel12 = form.add<Button>("Panel12", "明細查詢", "search");
    Grid& DBGrid2 = form.add<Grid>("DBGrid2", module.QaccLeg);
    // Set in the constructor's initialiser list, as it runs in the module's TRAcc; its SQL and
    // fields follow in the body.
    Query& QUnBln_d;
    Button& Btn_D_UnBlnQy = form.add<Button>("Btn_D_UnBlnQy", "未沖帳明細查詢", "search");
    Button& Btn_D_Allunbln = form.add<Button>("Btn_D_Allunbln", "目前選取科目未沖帳明細彙整", "sum");

    Page& TabAllUnBln = form.PageControl1.addPage("TabAllUnBln", "彙整未沖帳明細", 2);

private:
    // Meant to run once, from the constructor: a second call would add the pages and named
    // controls again. The same holds for designDetailLedger.
    void designGeneralLedger();
    void designDetailLedger();
};

} // namespace zumis
