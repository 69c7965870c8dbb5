// The layout of 訂單(報價)作業.
#pragma once

#include "forms/sales/orders/order_design.h"

namespace zumis {

// form comes first because the initialisers below use it. The constructor's OrderDesign and data
// sets are not stored as members here.
class SalesOrderDesign {
    EditFormDesign& form;

public:
    /// The three sets are the shared order lines, the current line's shipments and their sums.
    SalesOrderDesign(EditFormDesign& form, OrderDesign& order, DataSet& orderLines, DataSet& shipments,
                     DataSet& sums);

    // The delivery address is kept in OMPACKING, whatever that name suggests; the page labels this
    // control 送貨地址.
    Combo& CBDVADD = form.add<Combo>("CBDVADD").bind(form.qMain, "OMPACKING");
    Button& btnSendToShip = form.add<Button>("btnSendToShip", "轉出貨單", "send");
    CheckBox& CBSameRmk = form.add<CheckBox>("CBSameRmk", "訂單備註->出貨備註", true);
    Button& BtnSendToPchOrd = form.add<Button>("BtnSendToPchOrd", "廠商:", "send");
    RadioGroup& RGPChIssu = form.add<RadioGroup>("RGPChIssu", "", QStringList{"採購單", "委外單"});
    Edit& EdNewSuppno = form.add<Edit>("EdNewSuppno").chars(12);

    // Holds the rows of the opened Excel sheet for the DBGADO grid on the import page.
    MemTable& AdoDs = form.add<MemTable>("AdoDs");
    Page* TabOrdImport = nullptr;
    Button& BtnOpenExcel = form.add<Button>("BtnOpenExcel", "開啟訂單EXCEL", "open");
    Button& BtnExcelTranOD = form.add<Button>("BtnExcelTranOD", "轉入EXCEL", "send");
    RadioGroup& RgSqQty = form.add<RadioGroup>("RgSqQty", "才數位數", QStringList{"1", "2"});
    RadioGroup& RGPriceField =
        form.add<RadioGroup>("RGPriceField", "轉入單價", QStringList{"業務單價", "訂單單價"});

    // The end of the order-date range; its start is dt00 in OrderDesign.
    DatePicker& Dt01 = form.add<DatePicker>("Dt01");
    RadioGroup& RGTYPE = form.add<RadioGroup>("RGTYPE", "", QStringList{"OD訂單", "QU報價", "% 全部"}, 2);

    // Must stay above lineDetails: that member's constructor places this search's grid and page,
    // and members are built in declaration order whatever the initialiser list says.
    OrderLinePageDesign lineSearch;
    Edit& Ed2wkd1 = form.add<Edit>("Ed2wkd1").chars(14);
    Combo& CB1CuSales = form.add<Combo>("CB1CuSales").chars(8);
    Button& Btn1goto = form.add<Button>("Btn1goto", "GOTO", "send");
    OrderLineDetailsDesign lineDetails;

private:
    void designLines(Grid& grid);
    void designLowerPages(OrderDesign& order);
};

} // namespace zumis
