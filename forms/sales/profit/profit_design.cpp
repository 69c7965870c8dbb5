/*
 * Lays out the gross-profit query on two pages: shipment lines with grouped statistics below them,
 * and totals by customer. The constructor receives three data sets, hands each to one grid, and
 * fills the first page before the second. Each page has its own date range, customer box and item
 * box, so the conditions of one do not carry over to the other.
 */
#include "forms/sales/profit/profit_design.h"

namespace zumis {

using namespace ui;

ProfitDesign::ProfitDesign(QueryFormDesign& form, DataSet& lines, DataSet& statistics, DataSet& customers)
    : form(form) {
    designLines(lines, statistics);
    designCustomers(customers);
}

// The two notes give the formulas behind the margin columns. With a price of 100, a standard cost
// of 60 and 5 shipped, the standard margin is 40 a unit and 500 - 300 = 200 in all. The second
// pair uses the last purchase price, or the standard cost where an item has none.
void ProfitDesign::designLines(DataSet& lines, DataSet& statistics) {
    form.TabSheet1.setCaption("產品銷貨毛利明細");
    form.Panel3.setContent(Column{
        Row{"出貨日", dt01, "～", dt02, "客戶編號", Ed0cust, "品號", Ed0item, "業務員", CB1CuSales,
            "統計類別", RgOrderby, Stretch{}},
        form.add<Label>({}, "單位毛利(標) = 售價 - 標準成本  毛利金額(標) = 銷售金額 - 總標準成本   ").note(),
        form.add<Label>(
                {},
                "單位毛利(進) = 售價 - 最後進價  毛利金額(進) = 銷售金額 - 最後進價成本      該品號無最後進價成本時，以標準成本計算")
            .note()});
    form.MGRID.setDataSet(&lines);
    form.MGRID.hinted("產品銷貨毛利明細")
        .design({{"SHIPDT", "", 11},
                 {"SHIPNO", "", 12},
                 {"CUSTNAMES", "", 10},
                 {"ITEMNO", "", 14},
                 {"WKDESC1", "", 18},
                 {"SHIPQ", "", 8},
                 {"SHIPUNIT", "", 5},
                 {"SHIPPRICE", "", 8},
                 {"SHIPAMT", "", 10},
                 {"ITCOST", "", 9},
                 {"Pf_unit", "", 12},
                 {"PfAmt", "", 12},
                 {"LastCost", "", 9},
                 {"pf_Lunit", "", 12},
                 {"PfLAmt", "", 12},
                 {"CUSALES", "", 9},
                 {"CUSTNO", "", 10},
                 {"CUSTPARTNO", "", 14},
                 {"SDRMK", "", 20}});
    // The columns cover all the groupings offered in CBLSt, whichever are ticked, followed by the
    // totals.
    Grid& sums = form.add<Grid>("DBGStatistics", statistics).hinted("銷貨毛利統計");
    sums.design({{"yyship", "", 7},
                 {"mmship", "", 7},
                 {"CUSTNO", "", 10},
                 {"CUSTNAMES", "", 12},
                 {"CUSALES", "", 9},
                 {"ITEMNO", "", 14},
                 {"ITNAME", "", 18},
                 {"SHIPPRICE", "", 8},
                 {"shipq", "", 11},
                 {"shipamt", "", 12},
                 {"pfAmt", "", 12},
                 {"pfLAmt", "", 12}});
    // The weights 3 and 2 share the height between the two parts: of 500 pixels, about 300 go to
    // the lines and 200 to the statistics.
    form.TabSheet1.setContent(
        Grow{SplitDown{Grow{form.MGRID, 3}, Grow{Row{Column{CBLSt.chars(22), Btnordst}, Grow{sums}}, 2}}});
}

void ProfitDesign::designCustomers(DataSet& customers) {
    PnCustomers.setContent(Row{"出貨日", DT11, "～", Dt12, "客戶編號", Ed1Cuno, "品號", Ed1Itno, Stretch{}});
    Grid& grid = form.add<Grid>("DBGCustomers", customers).hinted("客戶銷貨金額統計");
    // Each cost column is followed by the MG_ column that goes with it; keep the pairs together.
    grid.design({{"CUSTNO", "", 11},
                 {"CUSTNAMES", "", 16},
                 {"SHIPAMT", "銷貨金額", 14},
                 {"SHIPITCOST", "", 14},
                 {"MG_itcost", "", 15},
                 {"SHIPSDCOST", "", 14},
                 {"MG_SDCOST", "", 15},
                 {"SHIPLASTINCOST", "", 14},
                 {"MG_LastIn", "", 15}});
    TabSheet2.setContent(Column{PnCustomers, Grow{grid}});
}

} // namespace zumis
