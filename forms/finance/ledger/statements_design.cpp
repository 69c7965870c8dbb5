/*
 * Arranges the income statement on the form's first page and the balance sheet on a second one.
 * Both grids read balance tables of the accounting module, so they share its field names and the
 * subtotal level that makes rows bold. MtBs and qTypeAccm are prepared here as well, but neither
 * is shown in a grid.
 */
#include "forms/finance/ledger/statements_design.h"

namespace zumis {

using namespace ui;

namespace {

// Balances arrive as ready-made text, so they are aligned right by hand to line up with the
// numeric columns.
GridColumn balanceText(const QString& field, const QString& title = {}) {
    GridColumn column(field, title, 16);
    column.alignment = Qt::AlignRight;
    return column;
}

Grid& withBoldSubtotals(Grid& grid) {
    // The callback receives no row and reads liz from the grid's data set, which must therefore
    // have that field. A row with liz 0 stays normal; 1 or more makes its cells bold.
    grid.onCellStyle = [&grid](const GridColumn&, CellStyle& style) {
        style.bold = (*grid.dataSet())["liz"].integer() > 0;
    };
    return grid;
}

} // namespace

StatementsDesign::StatementsDesign(QueryFormDesign& form, AccountsDesign& module)
    : form(form),
      qTypeAccm(form.add<Query>("qTypeAccm", module.TRAcc,
                                "select * from jacaccm where acctype between :acc1type and :acc2type"
                                " and accname <> '' order by accno")) {
    using enum FieldType;
    // One row holds both sides of the sheet, an asset on the left and a liability or equity
    // account in the fields with the B prefix.
    MtBs.define({{"ACCNO", Text, 0, "資產科目"},
                 {"ACCNAME", Text, 0, "資產名稱"},
                 {"str_this", Text, 0, "資產餘額"},
                 {"amt", Number, 4, "資產金額"},
                 {"Baccno", Text, 0, "負債權益科目"},
                 {"baccname", Text, 0, "負債權益名稱"},
                 {"Bstr_this", Text, 0, "負債權益餘額"},
                 {"Bamt", Number, 4, "負債權益金額"}});

    form.TabSheet1.setCaption("期間損益表");
    form.Panel3.setContent(Row{"損益期間", DtIncome_From, "~", DtIncome_To, RGFT, Stretch{}, btnSendBS});
    form.MGRID.setDataSet(&module.qIncome);
    form.MGRID.hinted("期間損益表")
        .design({{"ACCNO", {}, 9},
                 {"ACCNAME", {}, 30},
                 {"SUMDB", {}, 17},
                 {"SUMCR", {}, 17},
                 balanceText("STR_SUMAMT", "本期金額"),
                 {"TTL", {}, 17},
                 {"RATIO", {}, 9}});
    form.TabSheet1.setContent(withBoldSubtotals(form.MGRID));

    PnSheet.setContent(Row{"結算日期", DtBlnSheet, RG01, Stretch{},
                           form.add<Label>({}, "本期損益會加上最近一次查詢的期間損益表之淨利")});
    auto& sheet = form.add<Grid>("DBGrid1", module.qBS).hinted("資產負債表");
    sheet.design({{"ACCNO", {}, 9},
                  {"ACCNAME", {}, 30},
                  {"THISDB", {}, 17},
                  {"THISCR", {}, 17},
                  balanceText("STR_THIS"),
                  balanceText("str_ttl"),
                  {"RATIO", {}, 9}});
    TabSheet4.setContent(Column{PnSheet, withBoldSubtotals(sheet)});
}

} // namespace zumis
