// The layout of 生產委外加工作業.
#pragma once

#include "forms/sales/orders/supplier_order_design.h"

namespace zumis {

class OutsourcingOrderDesign {
    // Must stay ahead of the members below, whose initialisers call it.
    EditFormDesign& form;

public:
    // Hands out the texts, control names and columns for building the SupplierOrderDesign that the
    // constructor then takes.
    static SupplierOrderDesign::Variant outsourcingOrder();

    OutsourcingOrderDesign(EditFormDesign& form, OrderDesign& order, SupplierOrderDesign& supplierOrder);

    /// The material issued for the current line.
    Query& QLoTdtl = form.addDetail("QLoTdtl", "sales/documents/line_movements.sql");
    // Declared after QLoTdtl because it is created on that query; a reference to a query not yet
    // bound would be invalid.
    Grid& DBGMaterial = form.addEditableGrid("DBGMaterial", QLoTdtl);
    Button& BtnExpBom = form.add<Button>("BtnExpBom", "根據委外品號BOM組合件設定展開領料紀錄", "sum");
    RadioGroup& RGExpRec = form.add<RadioGroup>("RGExpRec", "", QStringList{"整單委外品號", "目前委外品號"});
    /// The whole order's material by item, for reports.
    Query& StLotDtl = form.add<Query>("StLotDtl", form.TR1, "stock/outsourcing/order_material.sql");

    Pages& PgCtlRecords = form.add<Pages>("PgCtlRecords");
    // Both tabs are created on PgCtlRecords, which therefore has to be declared before them. They
    // stay empty until designRecords fills them.
    Page& TabOrderLines = PgCtlRecords.addPage("TabOrderLines", "委外記錄", 0);
    Page& TabIssues = PgCtlRecords.addPage("TabIssues", "1委外領料紀錄", 1);
    Query& QIssuIoRec = form.add<Query>("QIssuIoRec", form.TR1, "stock/outsourcing/issue_records.sql");

private:
    void designMaterialPage(Pages& pages);
    void designRecords(OrderLinePageDesign& search);
};

} // namespace zumis
