// The layout of 報修接單作業.
#pragma once

#include "forms/sales/orders/order_design.h"

namespace zumis {

class RepairDesign {
    EditFormDesign& form;

public:
    /// The three sets are the shared order lines, the current line's shipments and their sums.
    RepairDesign(EditFormDesign& form, DataSet& orderLines, DataSet& shipments, DataSet& sums);

    Button& BtnCopyAdd = form.add<Button>("BtnCopyAdd", "複製新增", "copy");
    Button& btnSendToShip = form.add<Button>("btnSendToShip", "轉出貨單", "send");
    Combo& cbbcurr = form.add<Combo>("cbbcurr").bind(form.qMain, "CURR").chars(6);
    Pages& PgCtlMain = form.add<Pages>("PgCtlMain");

    Edit& Ed1Ord = form.add<Edit>("Ed1Ord").chars(14);
    Edit& Ed1Po = form.add<Edit>("Ed1Po").chars(14);
    DatePicker& dt00 = form.add<DatePicker>("dt00");
    DatePicker& Dt01 = form.add<DatePicker>("Dt01");

    /// The "QR" in its caption keeps it hidden: nothing enters repair lines.
    OrderLinePageDesign lineSearch;
    Edit& Ed2wkd1 = form.add<Edit>("Ed2wkd1").chars(14);
    OrderLineDetailsDesign lineDetails;

private:
    void designEditPage();
    void designSearchPage();
};

} // namespace zumis
