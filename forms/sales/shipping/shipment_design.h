// The layouts of 銷貨出貨單作業 and of its item summary.
#pragma once

#include "forms/base/query_form_design.h"
#include "forms/sales/documents/goods_design.h"

namespace zumis {

// Creating this object builds the controls: the default initialisers call form.add in declaration
// order and keep references to the results. The constructor therefore starts with the controls
// below already on the form and only has to arrange them. The references are valid only while the
// form exists.
class ShipmentDesign {
    // Must stay the first member, because the initialisers below call through it and members are
    // initialised in declaration order.
    EditFormDesign& form;

public:
    /// The data modules' sets that the form shows.
    struct Shared {
        // References only, so the struct owns no data set, and a caller has to supply all five.
        DataSet &orderLines, &goodsLines, &goodsSums, &history, &items;
    };
    // Has to bind DBGrid9, DBGrid2 and DBGrid3 in its initialiser list, since these references
    // have no default here.
    ShipmentDesign(EditFormDesign& form, GoodsDesign& goods, const Shared& shared);

    Button& BtnCopyAdd = form.add<Button>("BtnCopyAdd", "複製新增", "copy");
    // The control and its field have different names: edits go to SHIPDVADD of qMain, not to a
    // field called CBDVADD.
    Combo& CBDVADD = form.add<Combo>("CBDVADD").bind(form.qMain, "SHIPDVADD");
    Button& BtnChKar = form.add<Button>("BtnChKar", "查看應收帳款");
    Button& BtnSendToInvoice = form.add<Button>("BtnSendToInvoice", "拋轉至發票系統", "send");
    Button& BtnCustEdit = form.add<Button>("BtnCustEdit", "編輯客戶主檔", "modify");
    Combo& cbbcurr = form.add<Combo>("cbbcurr").bind(form.qMain, "CURR").chars(6);
    Edit& EDBar = form.add<Edit>("EDBar");
    Edit& EdSernoBC = form.add<Edit>("EdSernoBC");
    // A pointer, unlike the controls around it: null until a page is assigned, so it must not be
    // dereferenced earlier.
    Page* TabLog = nullptr;

    Button& BtnExpBom = form.add<Button>("BtnExpBom", "展開零件領料單");
    CheckBox& CBAutoItio = form.add<CheckBox>("CBAutoItio", "自動展開領料單");
    CheckBox& CBSumSuBPrice = form.add<CheckBox>("CBSumSuBPrice", "出貨單價=組件累計單價");
    Edit& edqyno = form.add<Edit>("edqyno");
    Combo& CB01type = form.add<Combo>("CB01type");
    Grid& DBGrid9;
    MemTable& AdoDs = form.add<MemTable>("AdoDs");
    Button& BtnOpenExcel = form.add<Button>("BtnOpenExcel", "開啟Excel", "open");
    Button& BtnAdo2Qdtl = form.add<Button>("BtnAdo2Qdtl", "轉入Excel", "send");
    Button& BtnGetCuHisItem = form.add<Button>("BtnGetCuHisItem", "開啟", "open");
    Grid& DBGrid2;
    Page* TabPic = nullptr;
    PictureBox& ItemPict = form.add<PictureBox>("ItemPict");

    Edit& Ed0Transer = form.add<Edit>("Ed0Transer").chars(12);
    Button& BtnSelToItemTtl = form.add<Button>("BtnSelToItemTtl", "勾選紀錄轉到出貨統計", "sum");

    GoodsRecordsDesign records;
    Edit& Ed1Wkno = form.add<Edit>("Ed1Wkno").chars(14);
    Edit& Ed1Transer = form.add<Edit>("Ed1Transer").chars(12);
    CheckBox& cb1nextmaintaindate = form.add<CheckBox>("cb1nextmaintaindate", "下次保養日");
    DatePicker& dt13 = form.add<DatePicker>("dt13");
    DatePicker& dt14 = form.add<DatePicker>("dt14");

    // Added while the members are initialised, so the page already exists when the constructor
    // body runs.
    Page& TabSheet4 = form.PgCtl.addPage("TabSheet4", "2客戶歷史出貨品名查詢", 2);
    Panel& PnHistory = form.add<Panel>("PnHistory").banded();
    Edit& Ed2Cu = form.add<Edit>("Ed2Cu").chars(12);
    DatePicker& Dt21 = form.add<DatePicker>("Dt21");
    DatePicker& DT22 = form.add<DatePicker>("DT22");
    Grid& DBGrid3;

    OrderLinePageDesign openOrders;
    Button& BtnOrdToShip = form.add<Button>("BtnOrdToShip", "勾選->出貨單", "send");
    CheckBox& CBnewBack = form.add<CheckBox>("CBnewBack", "銷退");
    Edit& EdNewShipNo = form.add<Edit>("EdNewShipNo").chars(15);

private:
    void designLines(Grid& grid);
    void designDocumentPages(GoodsDesign& goods);
    void designEntryAids(GoodsDesign& goods);
    void designQueryPages();
};

class ItemSummaryDesign {
    // Declared before the controls for the same reason as in ShipmentDesign: their initialisers
    // use it.
    QueryFormDesign& form;

public:
    explicit ItemSummaryDesign(QueryFormDesign& form);

    MemTable& MtPkItem = form.add<MemTable>("MtPkItem");
    Combo& CBCuname = form.add<Combo>("CBCuname");
    Combo& CBDvAdd = form.add<Combo>("CBDvAdd");
};

} // namespace zumis
