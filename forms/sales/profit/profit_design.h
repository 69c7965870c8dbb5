// The layout of the gross-profit query: shipment lines with their statistics, and totals by customer.
#pragma once

#include "forms/base/query_form_design.h"
#include "platform/widgets/check_list.h"

namespace zumis {

// Holds the controls of the gross-profit query and arranges them in its constructor. The first
// page comes with the base form, which also provides MGRID, while TabSheet2 is added here. The
// data sets are constructor arguments and are not kept as members, so code that runs the queries
// must hold them itself.
class ProfitDesign {
    QueryFormDesign& form;

public:
    ProfitDesign(QueryFormDesign& form, DataSet& lines, DataSet& statistics, DataSet& customers);

    DatePicker& dt01 = form.add<DatePicker>("dt01");
    DatePicker& dt02 = form.add<DatePicker>("dt02");
    Edit& Ed0cust = form.add<Edit>("Ed0cust").chars(12);
    Edit& Ed0item = form.add<Edit>("Ed0item").chars(16);
    Combo& CB1CuSales = form.add<Combo>("CB1CuSales").chars(10);
    RadioGroup& RgOrderby = form.add<RadioGroup>("RgOrderby", "", QStringList{"客戶別", "產品別", "業務員"});
    // The choices for grouping the statistics. Each has at least one matching column in
    // DBGStatistics, so a new choice needs a column there too.
    CheckList& CBLSt =
        form.add<CheckList>("CBLSt", QStringList{"出貨年", "出貨月", "客戶", "品號", "業務員", "單價"});
    Button& Btnordst = form.add<Button>("Btnordst", "出貨數量金額毛利累計", "sum");

    Page& TabSheet2 = form.PageControl1.addPage("TabSheet2", "1客戶銷貨金額統計", 1);
    Panel& PnCustomers = form.add<Panel>("PnCustomers").banded();
    DatePicker& DT11 = form.add<DatePicker>("DT11");
    DatePicker& Dt12 = form.add<DatePicker>("Dt12");
    Edit& Ed1Cuno = form.add<Edit>("Ed1Cuno").chars(12);
    Edit& Ed1Itno = form.add<Edit>("Ed1Itno").chars(16);

private:
    void designLines(DataSet& lines, DataSet& statistics);
    void designCustomers(DataSet& customers);
};

} // namespace zumis
