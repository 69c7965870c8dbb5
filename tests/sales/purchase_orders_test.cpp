/*
 * Drives the purchase order form and its neighbours through their buttons and checks what reaches
 * the order tables. Orders start by typing, by copying, or by hand-over from sales orders,
 * enquiries, stock, a bill of materials or the supplier's history. Each test prepares rows, works
 * the forms and reads the result back with SQL. Message boxes are announced before the press that
 * raises them. Order numbers count up within a test, so the sequence of saves decides the expected
 * numbers.
 */
#include "foundation/data/code_renderer.h"
#include "foundation/data/look_ups.h"
#include "sales/data/sales_data.h"
#include "tests/driver/trading_test.h"
#include "tests/support/outside_tools.h"
#include "tests/support/report_catcher.h"

namespace zumis::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PurchaseOrders : public TradingTest {
protected:
    // The two costs differ from each other and from the other prices used below, so a stored price
    // shows which source it came from.
    PurchaseOrders() { execute("update jsaitemm set itcost = 18, lastincost = 17 where itemno = 'BOLT'"); }

    // Leaves the new order unsaved with its supplier filled in. The caller adds lines and then
    // saves or cancels.
    FormDriver start(const QString& caption = "產品採購作業") {
        return open(caption).press("BtnAdd").enter({{"CUSTNO", "S1"}});
    }
    /// OD24030001: 500 bolts and 20 nuts, in dollars.
    FormDriver salesOrder() {
        return open("訂單(報價)作業")
            .press("BtnAdd")
            .enter({{"CUSTNO", "C1"}, {"OMRMK", "急件"}, {"CURR", "USD"}})
            .addLine({{"ITEMNO", "BOLT"}, {"WKDESC1", "黑色螺栓"}, {"ORDQTY", 500}})
            .addLine({{"ITEMNO", "NUT"}, {"ORDQTY", 20}})
            .press("BtnSav");
    }
    // Reads PH lines alone, so the sales order or enquiry a purchase came from never appears in
    // the expected lists.
    QStringList storedLines(const QString& columns) {
        return rows("select " + columns + " from jsaorderd where odtype = 'PH' order by orderno, serno");
    }
};

TEST_F(PurchaseOrders, LinesShareADeliveryDateWithinOneEditAndAreRoundedOneByOne) {
    auto form = open("產品採購作業").press("BtnAdd");
    EXPECT_EQ(form["ORDERNO"], "PH24030001");
    // The supplier is still blank when the first line is requested, so this message must be
    // announced before the press.
    boxes.expect("請輸入 廠商編號 之值");
    form.press("BtnAdd1").enter({{"CUSTNO", "S1"}});
    form.addLine({{"ITEMNO", "BOLT"}, {"ORDQTY", 3}, {"ORDPRICE", "18.5"}, {"ODDVDT", "2024/4/1"}})
        .addLine({{"ITEMNO", "NUT"}, {"ORDPRICE", "2.5"}, {"ORDUNIT", "盒"}, {"UNIT_ITUNIT", 50}})
        .press("BtnSav")
        .addLine({{"ITEMNO", "*"}, {"WKDESC1", "折扣"}, {"ORDPRICE", -5}})
        .press("BtnSav")
        .picture("purchase-order");
    // The nut line has no date of its own and takes the bolt line's 2024. The third line is added
    // after a save, no longer inherits it and stores year 8888.
    EXPECT_EQ(storedLines("itemno, ordqty, unit_itunit, extract(year from oddvdt)"),
              QStringList({"BOLT|3|1|2024", "NUT|1|50|2024", "*|1|1|8888"}));
    // 3 x 18.5 = 55.5 becomes 56 and 2.5 becomes 3; rounding the sum of 58 instead would lose 1.
    // The line priced at -5 adds nothing.
    EXPECT_EQ(form.get<Edit>("EdTotal").text(), "59"); // 56 + 3 + 0

    ReportCatcher reports;
    form.enter({{"CBQRD", "採購單"}}).press("BtnRfh");
    EXPECT_THAT(reports.text(), HasSubstr("合計 NTD\t59"));
    reports.savePictures("purchase-order");
}

TEST_F(PurchaseOrders, EachFormPricesByTheSuppliersBasis) {
    // The saved order supplies the earlier price of 15. The agreed price of 16 is inserted
    // afterwards, so the sources hold 15, 16, 18 and 17.
    auto earlier = start().addLine({{"ITEMNO", "BOLT"}, {"ORDPRICE", 15}}).press("BtnSav");
    insert("jsacuitemd", {{"pk_cuitem", 1}, {"itemno", "BOLT"}, {"custno", "S1"}, {"saprice", 16}});
    execute("update jsacustm set mtraratio = 80 where custno = 'S1'");
    const QString purchase = "產品採購作業", enquiry = "產品詢價作業";
    // On an order, A takes the last order price, b the supplier's agreed price, C itcost and D
    // lastincost, while Z finds none and gives 0. The letter A means something else on an enquiry:
    // 20 instead of 15.
    const std::tuple<QString, const char*, Currency> cases[] = {
        {purchase, "A", 15}, {purchase, "b", 16}, {purchase, "C", 18}, {purchase, "D", 17},
        {purchase, "Z", 0},  {enquiry, "9", 15},  {enquiry, "A", 20}};
    for (const auto& [caption, basis, price] : cases) {
        execute("update jsacustm set custtype = ? where custno = 'S1'", {basis});
        auto form = start(caption).addLine({{"ITEMNO", "BOLT"}});
        EXPECT_EQ(form.set("qDtl")["ORDPRICE"].num(), price) << caption.toStdString() << basis;
        // Cancelling keeps this line from being stored, where a later case could find it as the
        // earlier order price.
        cancel(form);
    }
}

TEST_F(PurchaseOrders, ACopyKeepsEachLinesQuantityAndDate) {
    auto form = start()
                    .addLine({{"ITEMNO", "BOLT"}, {"ORDQTY", 30}, {"ODDVDT", "2024/4/1"}})
                    .addLine({{"ITEMNO", "NUT"}, {"ORDQTY", 7}, {"ODDVDT", "2024/5/1"}})
                    .press("BtnSav");
    // The copy asks for a number, and this queued answer accepts the one proposed. It has to be in
    // place before BtnCopyAdd is pressed.
    boxes.type("採購單號", Boxes::proposal);
    form.press("BtnCopyAdd").press("BtnSav");
    EXPECT_EQ(form["ORDERNO"], "PH24030002");
    // Both orders appear because the query covers every PH line. Copied lines keep April and May
    // apart, unlike typed lines, which share the first date.
    EXPECT_EQ(storedLines("ordqty, extract(month from oddvdt)"), QStringList({"30|4", "7|5", "30|4", "7|5"}));
    EXPECT_EQ(start()["ORDERNO"], "PH24030003");
    cancel(form);
}

TEST_F(PurchaseOrders, ASalesOrderIsHandedOverWithoutItsPricesOrItsCustomersContact) {
    salesOrder().enter({{"EdNewSuppno", "S1"}}).press("BtnSendToPchOrd");
    auto purchase = form("FSaItemPchEdit");
    // The sales order's customer must not show up as the supplier's contact, so the name is
    // checked before saving.
    EXPECT_EQ(purchase["CUSTNAME"].text(), "");
    purchase.press("BtnSav");
    // The supplier replaces C1, the sales order number goes into custpo and the remark is carried
    // over. The currency becomes NTD although the sales order was in USD.
    EXPECT_EQ(rows("select custno, custpo, omrmk, omcucontact, curr from jsaorderm where ordtype = 'PH'"),
              QStringList("S1|OD24030001|急件||NTD"));
    // odp5 holds the ordsno of the sales line, so the join proves that each purchase line points
    // back to its source.
    EXPECT_EQ(rows("select p.wkdesc1, p.ordqty, p.ordprice, s.itemno from jsaorderd p"
                   " join jsaorderd s on s.ordsno = p.odp5 order by p.serno"),
              QStringList({"黑色螺栓|500|0|BOLT", "螺帽 M8|20|0|NUT"}));
}

TEST_F(PurchaseOrders, AnEnquiryBecomesAnOrderAtItsPricesAndCurrency) {
    auto enquiry = start("產品詢價作業")
                       .enter({{"CURR", "USD"}, {"EX_RATIO", "31.5"}})
                       .addLine({{"ITEMNO", "BOLT"}, {"ORDQTY", 100}, {"ORDPRICE", "0.6"}})
                       .addLine({{"ITEMNO", "NUT"}, {"ORDQTY", 50}, {"ORDPRICE", "0.1"}});
    EXPECT_EQ(enquiry.rows("qDtl", "LASTINCOST").first(), "17");
    // An unsaved enquiry cannot be handed over: the button is offered once BtnSav has been
    // pressed.
    EXPECT_FALSE(enquiry.offers("BtnSendToPchOrd"));
    ReportCatcher reports;
    enquiry.press("BtnSav").picture("enquiry").enter({{"CBQRD", "詢價單"}}).press("BtnRfh");
    reports.savePictures("enquiry");

    enquiry.press("BtnSendToPchOrd");
    form("FSaItemPchEdit").press("BtnSav");
    // Unlike a sales order, an enquiry passes on its currency and rate, and its prices as well.
    EXPECT_EQ(rows("select custno, custpo, curr, ex_ratio from jsaorderm where ordtype = 'PH'"),
              QStringList("S1|QY24030001|USD|31.5"));
    EXPECT_EQ(storedLines("ordqty, ordprice"), QStringList({"100|0.6", "50|0.1"}));

    form("FSaEnQryEdit").showPage("TabSheet2").press("btnQy").choose("DBGrid3", "PMFNOrd");
    // Closing the chosen enquiry line marks that one alone. The other enquiry line and both
    // purchase lines stay open, so a single row comes back.
    EXPECT_EQ(rows("select odtype from jsaorderd where ordfn = 'Y'"), QStringList("QY"));
}

TEST_F(PurchaseOrders, TickedSalesOrderLinesStartAnOrderOrJoinTheOneBeingEdited) {
    salesOrder();
    auto form = open("產品採購作業").showPage("TabSheet1").press("btnQy");
    // The messages answer three presses in turn: no supplier typed, S9 typed but nothing ticked,
    // then a line ticked but S9 unknown. None of them may start an order.
    boxes.expect("請輸入新單的廠商編號").expect("請先勾選要轉出採購(委外)的訂單紀錄").expect("客戶編號錯誤");
    form.press("BtnOrdToShip").enter({{"EdNewSuppno", "S9"}}).press("BtnOrdToShip");
    form.tick("DBGSel", {{"ITEMNO", "BOLT"}}).press("BtnOrdToShip");
    EXPECT_FALSE(form.offers("BtnSav"));

    form.enter({{"EdNewSuppno", "S1"}}).picture("purchase-from-orders").press("BtnOrdToShip");
    // With CBNewPch off, the ticked nut line joins the order still being edited, under the same
    // number. The typed date applies to this line alone, so the days differ: 22 and 29.
    form.showPage("TabSheet1").enter({{"CBNewPch", false}, {"Dt9Dvdt", "2024/3/29"}});
    form.tick("DBGSel", {{"ITEMNO", "NUT"}}).press("BtnOrdToShip").press("BtnSav");
    // The descriptions are the items' own, not the 黑色螺栓 typed on the sales line, which the
    // hand-over from the sales order form does keep.
    EXPECT_EQ(storedLines("orderno, wkdesc1, ordqty, ordprice, extract(day from oddvdt)"),
              QStringList({"PH24030001|六角螺栓 M8x30|500|18|22", "PH24030001|螺帽 M8|20|0|29"}));
}

TEST_F(PurchaseOrders, AnOrderBeingTypedIsSavedBeforeTheTicksAreLookedAt) {
    auto form = start().addLine({{"ITEMNO", "NUT"}, {"ORDQTY", 7}});
    boxes.expect("請先勾選要轉出採購(委外)的訂單紀錄");
    form.showPage("TabSheet1").enter({{"EdNewSuppno", "S1"}}).press("BtnOrdToShip");
    // Nothing is ticked, so no new order begins, yet the nut line that was being typed is already
    // stored.
    EXPECT_EQ(storedLines("orderno, itemno, ordqty"), QStringList("PH24030001|NUT|7"));
    EXPECT_FALSE(form.offers("BtnSav"));
}

TEST_F(PurchaseOrders, ItemsBelowTheirSafetyStockAreOrderedInTheTypedQuantity) {
    execute("update jsaitemm set itlastqty = 100 where itemno = 'BOLT'");
    auto form = open("產品採購作業").showPage("TabSheet3").press("btnQy").picture("purchase-stock");
    form.enter({{"RGQty", "目前庫存<安全庫存"}, {"Ed8NewSupp", "S1"}});
    DataSet& stock = FHalvaneDm().MtItInv;
    ASSERT_EQ(stock.recordCount(), 1);
    form.tick("DBGItInv", {{"ITEMNO", "BOLT"}}).focus("DBGItInv");
    // Keys go to the focused control, so the grid has focus before the cell is chosen and 250 is
    // typed.
    Grid& grid = form.get<Grid>("DBGItInv");
    grid.selectColumn(2);
    typeKeys("250");
    form.press("BtnMtItinvToPch").press("BtnSav");
    EXPECT_EQ(storedLines("itemno, ordqty, ordprice, extract(day from oddvdt)"),
              QStringList("BOLT|250|18|22"));
}

TEST_F(PurchaseOrders, TheComponentsOfABillOfMaterialsAreOrdered) {
    open("產品主檔編輯")
        .goTo("qMain", {{"ITEMNO", "KIT"}})
        .enter({{"EdBomQty", 10}, {"EdPchSupno", "S1"}})
        .press("BtnSendToItSubPch");
    EXPECT_EQ(form("FSaItemPchEdit").press("BtnSav")["OMRMK"], "母件品號:[KIT] 數量:10");
    // One KIT takes 2 bolts and 3 nuts, so 10 kits need 20 and 30.
    EXPECT_EQ(storedLines("itemno, ordqty, ordprice"), QStringList({"BOLT|20|18", "NUT|30|0"}));
}

TEST_F(PurchaseOrders, AReceivedLineStaysAndEntersTheSuppliersHistory) {
    auto order = start().addLine({{"ITEMNO", "NUT"}}).addLine({{"ITEMNO", "BOLT"}, {"ORDQTY", 10}});
    order.press("BtnSav").press("btnSendToPchin");
    form("FPkItPchIn").press("BtnSav");
    // The receipt already refers to the order's lines, so the deletion is refused and both lines
    // survive the save.
    boxes.expect("請先刪除相對應入貨紀錄");
    form("FSaItemPchEdit").press("BtnDlt_d").press("BtnSav");
    EXPECT_EQ(storedLines("itemno"), QStringList({"NUT", "BOLT"}));

    boxes.expect("目前沒有勾選紀錄 請先勾選要拋轉的紀錄");
    // Nothing is ticked on the first BtnItToPch, hence the message. The order driver still works
    // afterwards because it handles the same form.
    start().press("BtnGetCuHisItem").press("BtnItToPch");
    order.tick("DBGCuHis", {{"ITEMNO", "BOLT"}}).press("BtnItToPch").press("BtnSav");
    // The history supplies item and price but not the received quantity of 10: the new line starts
    // at 1.
    EXPECT_EQ(order.rows("qDtl", "ITEMNO,ORDQTY,ORDPRICE"), QStringList("BOLT|1|18"));
}

TEST_F(PurchaseOrders, TheLineSearchClosesALineAndLeadsToItsOrder) {
    salesOrder();
    auto form = start().addLine({{"ITEMNO", "BOLT"}}).press("BtnSav");
    start().addLine({{"ITEMNO", "NUT"}}).press("BtnSav");
    form.showPage("TabSheet2").press("btnQy");
    // The two lines of the sales order are not counted, because the search covers purchase lines.
    EXPECT_EQ(FSADM().QitOrd.recordCount(), 2);
    FSADM().QitOrd.locate("ITEMNO", "BOLT");
    form.choose("DBGrid3", "PMFNOrd").picture("purchase-lines");
    ReportCatcher reports;
    form.enter({{"CBQRD", "採購明細表"}}).press("BtnRfh").press("Btn1goto");
    reports.savePictures("purchase-lines");
    // The form last held the nut order, so finding PH24030001 here shows that Btn1goto moved to
    // the order of the line chosen in the search.
    EXPECT_EQ(form.rows("qDtl", "ORDERNO,ORDFN"), QStringList("PH24030001|Y"));
    form.showPage("TabSheet2").enter({{"cbonlyUnFn", true}}).press("btnQy");
    EXPECT_EQ(FSADM().QitOrd.recordCount(), 1);
}

// A line's drawing is its item's: the line itself carries no drawing number.
TEST_F(PurchaseOrders, FormatsWithDrawingsPrintEachItemsDrawing) {
    // The setting ends with a slash because the file name is joined straight onto it: folder, then
    // DWG-7, then .jpg.
    setSetting("gsItemPictPath", inHome("") + '/');
    execute("update jsaitemm set pictno = 'DWG-7' where itemno = 'BOLT'");
    // The drawing is a QR code of its own number, so scanning the printed page proves which
    // drawing was printed.
    CodeRenderer::RenderQrCode("DWG-7").save(inHome("DWG-7.jpg"), nullptr, 100);
    // The second form gets a copy of the first form's layout under its own name, so one loop can
    // test both.
    execute("insert into jmisqrd (formname, qrname, qrd) select 'FPcItIssuEdit', '委外加工單附圖', qrd"
            " from jmisqrd where formname = 'FSaItemPchEdit' and qrname = '採購單(附圖)'");
    ReportCatcher reports;
    for (const auto& [caption, format] :
         {std::pair{"產品採購作業", "採購單(附圖)"}, {"生產委外加工作業", "委外加工單附圖"}}) {
        auto form = start(caption).addLine({{"ITEMNO", "BOLT"}}).press("BtnSav");
        EXPECT_EQ(form.set("qDtl")["fnpict"].text(), inHome("DWG-7.jpg")) << caption;
        form.enter({{"CBQRD", format}}).press("BtnRfh");
        EXPECT_THAT(scannedFrom(reports.image()), ElementsAre("DWG-7")) << caption;
        reports.savePictures(format);
    }
}

} // namespace
} // namespace zumis::test
