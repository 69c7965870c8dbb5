// The layouts of 採購進貨單作業 and 生產委外進貨作業, and what the two have in common.
#pragma once

#include "forms/sales/documents/goods_design.h"

namespace zumis {

class ReceiptDesign {
    EditFormDesign& form;

public:
    /// The data modules' sets that the form shows.
    struct Shared {
        DataSet &orderLines, &goodsLines, &goodsSums;
    };
    /// `order` is what the orders are called: 採購, 委外. `dateBasis` is preset on their page.
    ReceiptDesign(EditFormDesign& form, GoodsDesign& goods, const Shared& shared, const QString& order,
                  int dateBasis);

    GoodsRecordsDesign records;
    Edit& Ed1ToCuNo = form.add<Edit>("Ed1ToCuNo").chars(12);

    OrderLinePageDesign openOrders;
    Button& BtnOrdToIn = form.add<Button>("BtnOrdToIn", "勾選->進貨單", "send");
    CheckBox& CBnewBack = form.add<CheckBox>("CBnewBack", "進貨退回");
    Edit& EdNewShipNo = form.add<Edit>("EdNewShipNo").chars(15);
};

class PurchaseReceiptDesign {
    EditFormDesign& form;

public:
    PurchaseReceiptDesign(EditFormDesign& form, GoodsDesign& goods, ReceiptDesign& receipt, DataSet& history);

    Label& LaLate = form.add<Label>("LaLate", "主檔品名:進貨日 - 採購交期 >10天");
    Label& LaVeryLate = form.add<Label>("LaVeryLate", "主檔品名:進貨日 - 採購交期 >30天");
    MenuItem& PMExpendDtlRecWkno = form.ppmu1.item("PMExpendDtlRecWkno", "複製多筆進貨物件+序號", true);

    Edit& EDBar = form.add<Edit>("EDBar");
    Edit& EdShipprice = form.add<Edit>("EdShipprice").chars(10);
    CheckBox& CBAddPmItno = form.add<CheckBox>("CBAddPmItno", "自動新增產品主檔紀錄", true);
    Button& btnSendToShip = form.add<Button>("btnSendToShip", "轉出貨單   客戶:", "send");
    Edit& EdNewCustno = form.add<Edit>("EdNewCustno").chars(12);

    CheckBox& CBAutoItio = form.add<CheckBox>("CBAutoItio", "自動展開零件入庫單");
    Button& BtnGetCuHisItem = form.add<Button>("BtnGetCuHisItem", "開啟", "open");
    Grid& DBGCuHisItem;
    Page* TabHQ = nullptr;
    Edit& EdHQShipno = form.add<Edit>("EdHQShipno").chars(16);

    Edit& Ed9Wkno = form.add<Edit>("Ed9Wkno").chars(14);

private:
    void designLines(Grid& grid);
    void designDocumentPages(GoodsDesign& goods);
    void designEntryAids(GoodsDesign& goods);
};

class OutsourcingReceiptDesign {
    EditFormDesign& form;

public:
    OutsourcingReceiptDesign(EditFormDesign& form, GoodsDesign& goods, ReceiptDesign& receipt);

    /// The material that was issued for the current line's order line.
    Query& QIssuOut = form.add<Query>("QIssuOut", form.TR1, "sales/documents/line_movements.sql");
    Button& BtnCalcBomBack = form.add<Button>("BtnCalcBomBack", "計算應退組合件投料數量", "sum");

private:
    void designLines(Grid& grid);
    void designMaterialPages(GoodsDesign& goods);
};

} // namespace zumis
