/*
 * Lays out three pages of one query form: the trial balance of a period, the voucher lines whose
 * account is absent from the account master, and the vouchers whose debit and credit differ. The
 * date boxes and panels already exist when the constructor body runs, made by the member
 * initialisers of the class; the body arranges them and ties the grids to data sets of the
 * accounts module. Each page pairs a strip of date boxes with one grid.
 */
#include "forms/finance/ledger/trial_balance_design.h"

namespace zumis {

using namespace ui;

TrialBalanceDesign::TrialBalanceDesign(QueryFormDesign& form, AccountsDesign& module) : form(form) {
    form.TabSheet1.setCaption("期間試算表");
    form.Panel3.setContent(Row{"傳票日期", Dt01, "~", DT02, RGFT, Stretch{}});
    // Eleven columns result: these three, the six of amountFields in their order, and the two text
    // columns added last.
    std::vector<GridColumn> columns{{"ACCNO", {}, 7}, {"ACCNAME", {}, 18}, {"BLNTYPE", {}, 6}};
    for (const char* amount : amountFields)
        columns.push_back({amount, {}, 15});
    // emplace_back returns a reference to the stored column, so the right alignment lands in the
    // vector and not on a copy.
    for (const auto& [text, title] : {std::pair("STR_SUMAMT", "本期增減"), std::pair("STR_THIS", "期末餘額")})
        columns.emplace_back(text, title, 13).alignment = Qt::AlignRight;
    form.MGRID.setDataSet(&module.qTriBln);
    form.MGRID.hinted("試算表").design(columns).showFooter(true);
    form.TabSheet1.setContent(form.MGRID);

    auto& strayLines = form.add<Grid>("DBGrid1", module.QchkLeg).tagged(1).hinted("傳票科目編號檢查");
    // The page is for correcting the lines found, which BtnSaveAndCommit stores, so the grid
    // starts no new rows.
    strayLines.addsRows = false;
    strayLines.design(withAuditColumns({{"LEGDT", "傳票日", 10, GridColumn::ReadOnly},
                                        {"ACLEGNO", "傳票號碼", 11},
                                        {"ACCNO", "科目", 9},
                                        {"ACCDNO", "明細碼", 9},
                                        {"ACCDNO1", "明細碼1", 8},
                                        {"ACCDNO2", "明細碼2", 8},
                                        {"LEGRMK", "摘要", 28},
                                        {"DBAMT", "借方", 12, mask::side},
                                        {"CRAMT", "貸方", 12, mask::side},
                                        {"CHECKDT", "票據到期日", 11},
                                        {"CHECKNO", "票據號碼", 12},
                                        {"DBCURR", "外幣借方", 10, mask::side},
                                        {"CRCURR", "外幣貸方", 10, mask::side},
                                        {"LEGQTY", "數量", 7, mask::number}}));
    PnAccounts.setContent(
        Row{"傳票日期", dt11, "起，科目主檔中沒有其科目的分錄", Stretch{}, BtnSaveAndCommit});
    TabSheet2.setContent(Column{PnAccounts, strayLines});

    PnUneven.setContent(Row{"傳票日期", DT21, "起，借貸不平衡的傳票", Stretch{}});
    TabSheet3.setContent(Column{PnUneven, form.add<Grid>("DBGrid2", module.qLegUnEven)
                                              .hinted("傳票借貸平衡檢查")
                                              .design({{"LEGDT", "傳票日", 11},
                                                       {"ACLEGNO", "傳票號碼", 12},
                                                       {"SUMDB", "借方合計", 16, mask::amount},
                                                       {"SUMCR", "貸方合計", 16, mask::amount}})});
}

} // namespace zumis
