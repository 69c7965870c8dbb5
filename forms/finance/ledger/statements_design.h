// The layout of the income statement and the balance sheet.
#pragma once

#include "forms/base/query_form_design.h"
#include "forms/finance/ledger/accounts_design.h"

namespace zumis {

class StatementsDesign {
    QueryFormDesign& form;

public:
    StatementsDesign(QueryFormDesign& form, AccountsDesign& module);

    /// The accounts of a range of kinds, subtotals and hidden ones included.
    Query& qTypeAccm;
    /// The balance sheet in two columns: assets beside liabilities and equity.
    MemTable& MtBs = form.add<MemTable>("MtBs");

    DatePicker& DtIncome_From = form.add<DatePicker>("DtIncome_From");
    DatePicker& DtIncome_To = form.add<DatePicker>("DtIncome_To");
    RadioGroup& RGFT = form.add<RadioGroup>("RGFT", "", bookChoices).hidden();
    Button& btnSendBS = form.add<Button>("btnSendBS", "沖轉本期損益彙整結轉分錄", "send").disabled();

    Page& TabSheet4 = form.PageControl1.addPage("TabSheet4", "1資產負債表", 1);
    Panel& PnSheet = form.add<Panel>("PnSheet").banded();
    DatePicker& DtBlnSheet = form.add<DatePicker>("DtBlnSheet");
    RadioGroup& RG01 = form.add<RadioGroup>("RG01", "", bookChoices).hidden();
};

} // namespace zumis
