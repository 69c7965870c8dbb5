/*
 * Gives the accounting data sets their fields and the ledger grids their columns. The queries and
 * tables are created by the member initialisers of the class, through list() and lines(), before
 * the constructor body adds definitions and further calculated fields. The free functions hold
 * what several places share: the balance tables have one layout, and both ledgers' open-item
 * queries use the same SQL and fields. Calculated fields get a name, type and title here, but no
 * formula.
 */
#include "forms/finance/ledger/accounts_design.h"

#include "platform/widgets/grid.h"

namespace zumis {

using enum FieldType;

// The period's sums and the closing balance are stored, while the opening pair LASTDB and LASTCR
// is calculated. Grids refer to these fields by name, and the statements also read liz to choose
// bold rows, so a renamed field must be changed there too.
void designBalanceTable(MemTable& table) {
    table.define({{"ACCNO", Text, 8, "科目"},
                  {"ACCNAME", Text, 40, "名稱"},
                  {"BLNTYPE", Text, 1, "借貸別"},
                  {"ACCTYPE", Text, 1, "類別"},
                  {"CRUSER", Text, 8, "顯示"},
                  {"ACCDNO", Text, 0, "明細碼"},
                  {"ACCDNO1", Text, 0, "明細碼1"},
                  {"ACCDNO2", Text, 0, "明細碼2"},
                  {"ACCDNAME", Text, 40, "明細名稱"},
                  {"ACCDRMK", Text, 120, "備註"},
                  {"SUMDB", Number, 4, "借方累計", mask::amount},
                  {"SUMCR", Number, 4, "貸方累計", mask::amount},
                  {"THISDB", Number, 4, "期末借方餘額", mask::amount},
                  {"THISCR", Number, 4, "期末貸方餘額", mask::amount},
                  {"THISDB_CU", Number, 4, "外幣借方餘額", mask::amount},
                  {"THISCR_CU", Number, 4, "外幣貸方餘額", mask::amount},
                  {"TTL", Number, 4, "合計", mask::amount},
                  {"RATIO", Number, 4, "比率", mask::percent},
                  {"LegCount", Integer},
                  {"PERIOD", Text, 0, "期間"}});
    table.calculated("LASTDB", Number, "期初借方餘額", mask::amount);
    table.calculated("LASTCR", Number, "期初貸方餘額", mask::amount);
    table.calculated("liz", Integer, "合計層級");
    table.calculated("SUMAMT", Number, "本期金額", mask::amount);
    table.calculated("AMTTHIS", Number, "金額", mask::amount);
    // The balance texts; the statements and the ledgers each have their own names for them.
    table.calculated("str0bln", Text, "期初餘額");
    table.calculated("strSum", Text, "本期增減");
    table.calculated("strbln", Text, "期末餘額");
    table.calculated("STR_SUMAMT", Text, "本期增減");
    table.calculated("STR_THIS", Text, "金額(報表)");
    table.calculated("rpTtl", Text, "合計(報表)");
    table.calculated("str_ttl", Text, "分類累計");
}

void designLineFields(DataSet& lines) {
    lines.calculated("ACLEGNO", Text, "傳票號碼");
    lines.calculated("RMK", Text, "摘要");
    lines.calculated("DNO", Text, "明細碼");
}

// Sets the SQL as well as the fields, because QUnBln and the detail ledger's QUnBln_d are both
// created without a statement of their own.
void designOpenItems(Query& items) {
    items.setSql("finance/ledger/open_items.sql");
    designLineFields(items);
    items.calculated("BLNAMT", Number, "未沖帳金額");
    items.calculated("blnamtcurr", Number, "外幣未沖帳餘額");
}

// Gives 13 columns, or 11 without the account's number and name. LEGDT has to stay at index 1,
// where the ledgers set its date format. amountMask applies to DBAMT and CRAMT; the foreign
// currency pair keeps mask::side.
std::vector<GridColumn> lineColumns(bool withAccount, const QString& amountMask) {
    std::vector<GridColumn> columns{{"ACLEGNO", "傳票號碼", 11}, {"LEGDT", "傳票日期", 10}};
    if (withAccount)
        columns.insert(columns.end(), {{"ACCNO", "科目", 7}, {"ACCNAME", "名稱", 14}});
    columns.insert(columns.end(), {{"RMK", "摘要", 30},
                                   {"DBAMT", "借方", 12, amountMask},
                                   {"CRAMT", "貸方", 12, amountMask},
                                   {"DNO", "明細碼", 9},
                                   {"ACCDNAME", "明細名稱", 14},
                                   {"DBCURR", "外幣借方", 10, mask::side},
                                   {"CRCURR", "外幣貸方", 10, mask::side},
                                   {"CHECKDT", "票據到期日", 11},
                                   {"CHECKNO", "票據號碼", 12}});
    return columns;
}

std::vector<GridColumn> openItemColumns() {
    return {{"ACLEGNO", "傳票號碼", 11},
            {"LEGDT", "傳票日期", 10},
            {"ACCNO", "科目", 7},
            {"DNO", "明細碼", 9},
            {"RMK", "摘要", 26},
            {"BLNAMT", "未沖帳金額", 12, mask::side},
            {"DBAMT", "借方", 12, mask::side},
            {"CRAMT", "貸方", 12, mask::side},
            {"CHECKDT", "到期日", 10},
            {"ACCNAME", "名稱", 14},
            {"LEGCURR", "幣別", 5},
            {"blnamtcurr", "外幣未沖帳餘額", 15, mask::side}};
}

// autoCommit_ is declared first in the class because the initialisers of the transactions and
// queries use it. By the time this body runs all of them exist, so it can configure them in any
// order.
AccountsDesign::AccountsDesign(db::Transaction& autoCommit) : DataModule("FAcDm"), autoCommit_(autoCommit) {
    for (MemTable* table : {&qTriBln, &qIncome, &qBS, &QAcc_D_Bln})
        designBalanceTable(*table);
    // lines() created it on autoCommit_; from here on it reads in TRAcc, like the notes lists and
    // the detail ledger's open items.
    QaccLeg.setTransaction(TRAcc);
    QaccLeg.calculated("LEGYM", Text, "傳票月份");
    qLegQY.calculated("accno_amt", Number, "成本費用金額");
    qLegUnEven.calculated("ACLEGNO", Text, "傳票號碼");
    designOpenItems(QUnBln);
    MtLegList.define(
        {{"accno", Text, 0, "科目編號"}, {"accname", Text, 0, "科目名稱"}, {"legrmk", Text, 0, "摘要"}});
    QInvoRec.calculated("itemamt", Number, "金額", "#,##0");
}

// Called while members are still being initialised, so it may use autoCommit_ but no data set
// declared further down. The condition comes without a leading "and"; no brackets are put around
// it, so one with a bare "or" has to bring its own.
Query& AccountsDesign::lines(const QString& name, const QString& condition, const QString& order) {
    Query& query = list(name, "finance/ledger/lines.sql");
    query.addCondition("and " + condition);
    query.setOrder(order);
    designLineFields(query);
    return query;
}

} // namespace zumis
