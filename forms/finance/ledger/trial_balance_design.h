// The layout of the trial balance and of the two checks of the vouchers.
#pragma once

#include "forms/base/query_form_design.h"
#include "forms/finance/ledger/accounts_design.h"

namespace zumis {

// Holds references to controls that the form creates by name. Members are initialised in the order
// of their declaration and the initialisers call the form, so the form member has to stay first.
class TrialBalanceDesign {
    QueryFormDesign& form;

public:
    TrialBalanceDesign(QueryFormDesign& form, AccountsDesign& module);

    DatePicker& Dt01 = form.add<DatePicker>("Dt01");
    DatePicker& DT02 = form.add<DatePicker>("DT02");
    RadioGroup& RGFT = form.add<RadioGroup>("RGFT", "", bookChoices).hidden();

    Page& TabSheet2 = form.PageControl1.addPage("TabSheet2", "1傳票科目編號檢查", 1);
    Panel& PnAccounts = form.add<Panel>("PnAccounts").banded();
    DatePicker& dt11 = form.add<DatePicker>("dt11");
    Button& BtnSaveAndCommit = form.add<Button>("BtnSaveAndCommit", "修改後存檔", "save");

    Page& TabSheet3 = form.PageControl1.addPage("TabSheet3", "2傳票借貸平衡檢查", 2);
    Panel& PnUneven = form.add<Panel>("PnUneven").banded();
    DatePicker& DT21 = form.add<DatePicker>("DT21");

    // The constructor adds the grid's amount columns in this order, debit before credit in each
    // pair.
    static constexpr std::array amountFields{"LASTDB", "LASTCR", "SUMDB", "SUMCR", "THISDB", "THISCR"};
};

} // namespace zumis
