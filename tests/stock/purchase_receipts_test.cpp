/*
 * Takes the purchase receipt form through each way of filling it: from an enquiry or order, by
 * hand, by scanning, from history and from a head office database. The tests then follow the saved
 * receipt into stock, totals, vouchers, shipments and printed reports. Stock strings are in the
 * order BOLT, KIT, NUT, and totals are goods amount, then tax. Forms stay open between steps, so a
 * driver taken earlier goes on to show whichever record the form moved to.
 */
#include "foundation/data/look_ups.h"
#include "foundation/data/shared_data.h"
#include "platform/widgets/check_list.h"
#include "shell/login/company_database.h"
#include "tests/stock/receipts_test.h"
#include "tests/support/outside_tools.h"
#include "tests/support/report_catcher.h"

namespace zumis::test {
namespace {

using testing::HasSubstr;

class PurchaseReceipts : public ReceiptTest {
protected:
    PurchaseReceipts() : ReceiptTest("採購進貨單作業") {}

    // Returns the order unsaved so that further lines can be added; the caption lets the same
    // steps serve the enquiry form.
    FormDriver order(const QString& supplier, const Entries& line, const QString& caption = "產品採購作業") {
        return open(caption).press("BtnAdd").enter({{"CUSTNO", supplier}}).addLine(line);
    }
};

TEST_F(PurchaseReceipts, AnEnquiryBecomesAnOrderAReceiptAReturnAndTwoVouchers) {
    order("S1", {{"ITEMNO", "BOLT"}, {"ORDQTY", 55}, {"ORDPRICE", "17.5"}}, "產品詢價作業")
        .addLine({{"ITEMNO", "NUT"}, {"ORDQTY", 19}, {"ORDPRICE", "2.5"}})
        .press("BtnSav")
        .press("BtnSendToPchOrd");
    form("FSaItemPchEdit").press("BtnSav").press("btnSendToPchin");
    auto receipt = form("FPkItPchIn").enter({{"TERMS", "批次外加"}, {"SHIPDVADD", "CS-0315"}});
    // The lines have been handed over but not saved, so stock is still untouched.
    EXPECT_EQ(stocks(), "0 0 0");
    receipt.press("BtnSav").picture("receipt");
    EXPECT_EQ(receipt["SHIPNO"], "PI24030001");
    EXPECT_EQ(totals(), "1011|50.55"); // 963 + 48, each line rounded
    EXPECT_EQ(stocks(), "55 0 19");
    EXPECT_EQ(rows("select ordfn from jsaorderd where odtype = 'PH'"), QStringList({"Y", "Y"}));

    ReportCatcher reports;
    for (const char* format : {"採購進貨單附圖", "採購進貨單"}) {
        receipt.enter({{"CBQRD", format}}).press("BtnRfh");
        // 1011 + 50.55 = 1061.55, printed as a whole amount.
        EXPECT_THAT(reports.text(), HasSubstr("總計 1,062"));
        reports.savePictures(format);
    }
    // Four boxes for three presses: the first is answered with no and reports the cancellation,
    // the second posts, and the third is refused because a voucher exists.
    boxes.no("進貨單傳票轉出OK,傳票日期：3/15")
        .expect("轉出傳票取消")
        .yes("傳票轉出OK")
        .expect("本進貨單已轉傳票");
    receipt.press("BtnSendToLeg").press("BtnSendToLeg").press("BtnSendToLeg").picture("receipt-search");
    EXPECT_EQ(receipt["LEGDT"], QDate(2024, 3, 15));

    start()
        .enter({{"IO", -1}, {"TERMS", "批次外加"}})
        .addLine({{"ITEMNO", "BOLT"}, {"SHIPQTY", 3}, {"SHIPPRICE", 100}});
    // The direction can no longer be changed once the return has a line.
    EXPECT_FALSE(receipt.as<Form>().inputOf(receipt.set("qMain"), "IO").editable());
    boxes.yes("傳票轉出OK");
    receipt.press("BtnSav").press("BtnSendToLeg");
    EXPECT_EQ(stocks(), "52 0 19");
    // A return swaps the sides of the voucher: 3 * 100 and 15 of tax stand as credits against 315
    // on 2141.
    EXPECT_EQ(voucher(), QStringList({"2141|0|1062", "5101|1011|0", "1281|51|0", "2141|315|0", "5101|0|300",
                                      "1281|0|15"}));

    receipt.showPage("1進貨記錄查詢").press("btnQy").get<CheckList>("CBLSt").tickOnly({"品號"});
    receipt.press("Btnordst").picture("receipt-records").enter({{"CBQRD", "進貨日報表"}}).press("BtnRfh");
    reports.savePictures("進貨日報表");
    // The statistics, grouped by item alone, are net of the return: 55 - 3.
    EXPECT_EQ(FDmPuB().MtShipSt["inqty"].num(), 52);
    FHalvaneDm().QShipdata.first();
    // The form was showing the return; the button goes back to the receipt of the first record
    // found.
    EXPECT_EQ(receipt.press("BitBtn2")["SHIPNO"], "PI24030001");
}

TEST_F(PurchaseReceipts, AnEnquiryIsReceivedInItsOwnCurrency) {
    order("S1", {{"ITEMNO", "BOLT"}, {"ORDQTY", 10}, {"ORDPRICE", 2}}, "產品詢價作業").press("BtnSav");
    // Changed in the database after saving, so the enquiry must be searched again before it is
    // handed over.
    execute("update jsaorderm set curr = 'USD', ex_ratio = 31.5");
    execute("update jsaorderd set itmtra = '木箱', odp5 = 77");
    form("FSaEnQryEdit").showPage("TabNewQy").press("btnQy").press("btnSendToPchin");
    form("FPkItPchIn").press("BtnSav");
    // The amount stays in the foreign currency, 10 * 2 = 20; the rate is stored beside it and not
    // multiplied in.
    EXPECT_EQ(rows("select curr, ex_ratio, ttlntaramt from jpkshipm"), QStringList("USD|31.5|20"));
    EXPECT_EQ(storedLines("ctnername, pk_pkissud"), QStringList("木箱|77"));
}

TEST_F(PurchaseReceipts, TotalsFollowEveryChangeUntilThereIsAPayment) {
    auto form = start()
                    .addLine({{"ITEMNO", "BOLT"}, {"SHIPQTY", 10}})
                    .addLine({{"ITEMNO", "NUT"}, {"SHIPPRICE", 20}});
    form.enter({{"TERMS", "隨貨外加"}})
        .press("BtnSav")
        .press("BtnDlt_d")
        .editLine({{"SHIPQTY", 12}})
        .press("BtnSav");
    // These terms round the tax of 10.8 to 11, whereas 批次外加 keeps decimals, as in 50.55.
    EXPECT_EQ(totals(), "216|11");
    EXPECT_EQ(stocks(), "12 0 0");
    EXPECT_EQ(form.enter({{"INVONO", "AB12345678"}})["PDT1"], QDate(2024, 3, 15));
    // Entering an invoice number filled in its date; clearing the number and saving takes the tax
    // down to 0.
    form.enter({{"INVONO", ""}}).press("BtnSav");
    EXPECT_EQ(totals(), "216|0");

    pay("PI24030001");
    for (int refusals = 0; refusals < 3; ++refusals)
        boxes.expect("本單已有付款紀錄 刪除前請先到");
    // Deleting the record, deleting a line and editing a line are refused in turn. The final save
    // has nothing to store.
    form.press("BtnDlt").press("BtnDlt_d").editLine({{"SHIPPRICE", 1}}).press("BtnSav");
    EXPECT_EQ(totals(), "216|0");
}

TEST_F(PurchaseReceipts, TheSuppliersClosedMonthsAndMissingAccountRefuse) {
    boxes.expect("請先查詢欲轉傳票之進貨單").expect("客戶編號錯誤");
    receipts().press("BtnSendToLeg").press("BtnAdd").enter({{"CUSTNO", "S_"}});
    // Closes the supplier's books up to the end of March and removes the account that the voucher
    // needs.
    execute("update jsacustm set custdate = '2024-03-31', apaccno = '' where custno = 'S1'");
    auto form = receipts().enter({{"CUSTNO", "S1"}});
    boxes.expect("入貨日不可在廠商關帳日之前")
        .expect("必須大於關帳之帳期:202403")
        .expect("入貨(成本)科目編號");
    // Both entries fall in the closed month and are refused, leaving 1 April and 202404, the first
    // open day and month.
    form.enter({{"SHIPDT", "2024/3/20"}}).enter({{"ARYM", 202403}}).addLine({{"ITEMNO", "BOLT"}});
    form.press("BtnSav").press("BtnSendToLeg");
    EXPECT_EQ(form["SHIPDT"], QDate(2024, 4, 1));
    EXPECT_EQ(form["ARYM"], 202404);
}

TEST_F(PurchaseReceipts, NothingIsReceivedWithoutASupplierAndADate) {
    boxes.expect("請輸入 廠商編號 之值").expect("請輸入 進貨日期 之值");
    auto form = receipts().press("BtnAdd").press("BtnAdd1");
    // The empty date is refused at saving, so nothing at all is stored; totals() finds no receipt.
    form.enter({{"CUSTNO", "S1"}}).addLine({{"ITEMNO", "BOLT"}}).enter({{"SHIPDT", ""}}).press("BtnSav");
    EXPECT_EQ(totals(), "");
    cancel(form);
}

TEST_F(PurchaseReceipts, GoToOnAReceivedLineFindsItsReceiptWhicheverSupplierWasSearchedFor) {
    insert("jsacustm", {{"custno", "S2"}, {"custtype", "C"}, {"custpay", 31}, {"apaccno", "5101"}});
    for (const char* supplier : {"S1", "S2"})
        receipts()
            .press("BtnAdd")
            .enter({{"CUSTNO", supplier}})
            .addLine({{"ITEMNO", "BOLT"}})
            .press("BtnSav");
    auto form = receipts().submit("QQ1", "S1");
    EXPECT_EQ(form.rows("qMain", "CUSTNO"), QStringList("S1"));
    form.showPage("1進貨記錄查詢").press("btnQy");
    // An assertion that stops the test, because pressing the button on another row would make the
    // next check meaningless.
    ASSERT_TRUE(FHalvaneDm().QShipdata.locate("CUSTNO", "S2"));
    form.press("BitBtn2");
    EXPECT_EQ(form.rows("qMain", "SHIPNO,CUSTNO"), QStringList("PI24030002|S2"));
}

TEST_F(PurchaseReceipts, QuantitiesComeFromPackagesWeightsAndCatties) {
    execute("update jsaitemm set unitctn = 50 where itemno = 'BOLT'");
    auto form = start()
                    .addLine({{"ITEMNO", "BOLT"}, {"SHIPQTY", 100}, {"TOCUSTNO", "C1"}})
                    .addLine({{"ITEMNO", "NUT"}, {"WT", 5}, {"SHIPKG", 2}})
                    .addLine({{"ITEMNO", "*茶葉"}, {"V17", "7.05"}, {"TOCUSTNO", "NEW"}});
    EXPECT_EQ(form.rows("qDtl", "SHIPQTY,SHIPUNIT,CTNERQTY,WHCUNAME"),
              QStringList({"100|PCS|2|大同機械", "400|PCS|0|", "7.3125|斤|0|"}));
    form.press("BtnSav").press("BtnAdd").enter({{"CUSTNO", "S1"}}).press("BtnGetCuHisItem");
    FHalvaneDm().QCuHisItem.locate("ITEMNO", "BOLT");
    form.doubleClick("DBGCuHisItem");
    EXPECT_EQ(form.rows("qDtl", "ITEMNO,SHIPQTY,SHIPPRICE"), QStringList("BOLT|1|18"));
}

TEST_F(PurchaseReceipts, TickedOrderLinesBringWhatIsStillToCome) {
    insert("jsacustm", {{"custno", "S2"}, {"custnames", "燁輝"}, {"custpay", 31}});
    order("S1", {{"ITEMNO", "BOLT"}, {"ORDQTY", 100}}).press("BtnSav");
    order("S2", {{"ITEMNO", "NUT"}}).press("BtnSav");
    execute("update jsaorderm set omplandvdt = '2024-03-01'");
    auto form = receipts().showPage("TabOrders").press("btnQy");
    // The first press has no line ticked, the second has lines of two suppliers. Neither may begin
    // a receipt, which the two checks after it confirm.
    boxes.expect("請先勾選").expect("不是相同廠商的採購單");
    form.press("BtnOrdToIn").tick("DBGSel", {{"ITEMNO", "BOLT"}}).tick("DBGSel", {{"ITEMNO", "NUT"}});
    form.picture("receipt-orders").press("BtnOrdToIn");
    EXPECT_FALSE(form.offers("BtnSav"));
    EXPECT_TRUE(form.set("qDtl").isEmpty());

    // Searches again on each call, so the second receipt is offered what the first one left over.
    const auto takeBolts = [&] {
        return form.showPage("TabOrders")
            .press("btnQy")
            .tick("DBGSel", {{"ITEMNO", "BOLT"}})
            .press("BtnOrdToIn");
    };
    takeBolts()
        .editLine({{"SHIPQTY", 60}, {"SHIPFN", false}})
        .press("BtnSav")
        .enter({{"EdNewShipNo", "X-1"}});
    takeBolts().press("BtnSav").showPage("商品條碼入貨").showPage("歷史進貨品號").picture("receipt-late");
    EXPECT_EQ(storedLines("shipno, shipqty, shipprice"), QStringList({"PI24030002|60|18", "X-1|40|18"}));
    form.showPage("TabOrders").press("btnQy").choose("DBGSel", "PMSetOrdFn");
    EXPECT_EQ(rows("select ordfn from jsaorderd"), QStringList({"Y", "Y"}));
}

TEST_F(PurchaseReceipts, AKitComesInAsItsComponentsAndSoDoItsCopies) {
    setSetting("gsPkAutoItSubIO", "YN");
    execute("update jsacustm set mtraratio = 80 where custno = 'S1'");
    // Changing 5 kits to 4 recalculates the components instead of adding to them: 4 * 2 BOLT and 4
    // * 3 NUT.
    auto form =
        start().addLine({{"ITEMNO", "KIT"}, {"SHIPQTY", 5}}).editLine({{"SHIPQTY", 4}}).press("BtnSav");
    EXPECT_EQ(form.rows("QLoTdtl", "ITEMNO,IOQTY,UNITCOST,IORMK"),
              QStringList({"BOLT|8|40|KIT[螺栓組]*4", "NUT|12|9.6|KIT[螺栓組]*4"}));
    // Moving the receipt date must move its component rows too, or stock would be dated apart from
    // the receipt.
    form.enter({{"SHIPDT", "2024/2/29"}}).press("BtnSav");
    EXPECT_EQ(rows("select count(*) from jinitemiom where iodt = '2024-02-29'"), QStringList{"2"});

    // Queued answers for two uses of the same menu item: 2 here, and a text that is no number
    // further down.
    boxes.type("複製筆數", "2").type("複製筆數", "many");
    form.enter({{"CBAutoItio", false}})
        .choose("DBGrid1", "PMExpendDtlRecWkno")
        .press("BtnSav")
        .picture("receipt-kit");
    EXPECT_EQ(storedLines("shipqty, wkno, lotno"),
              QStringList({"4|240300001|零件入庫", "1|240300002|零件入庫", "1|240300003|零件入庫"}));
    // With the automatic expansion switched off the copies still bring components: 4 + 1 + 1 = 6
    // kits, so 12 BOLT and 18 NUT.
    EXPECT_EQ(stocks(), "12 0 18");
    ReportCatcher reports;
    form.enter({{"CBQRD", "進貨條碼標籤"}}).press("BtnRfh");
    EXPECT_THAT(scannedFrom(reports.image()), testing::Contains("KIT&240300002"));
    reports.savePictures("進貨條碼標籤");

    // Together these two menu actions add two more kits, 8 in all: 16 BOLT and 24 NUT.
    form.choose("DBGrid1", "PMExpendDtlRecWkno").choose("DBGrid1", "PMCopyAdd").press("BtnSav");
    EXPECT_EQ(stocks(), "16 0 24");
    deleteRecord(form);
    EXPECT_EQ(stocks(), "0 0 0");
}

TEST_F(PurchaseReceipts, ScanningCountsItemsTakesQuantitiesAndCreatesItems) {
    execute("update jsaitemm set descno = '4710001' where itemno = 'NUT'");
    boxes.expect("請先設定出貨單單頭資料");
    // No receipt has been started yet, so the scan is refused with a message.
    auto form = receipts().submit("EDBar", "BOLT");
    start().enter({{"EdShipprice", "2"}});
    // Scanning an item again adds one, and 4710001 finds NUT by its descno. The 12 is taken as a
    // quantity and replaces the 2 nuts counted so far. 1000000 is not taken as a quantity but
    // becomes a new item.
    for (const char* code : {"BOLT", "4710001", "BOLT", "BOLT", "4710001", "12", "1000000"})
        form.submit("EDBar", code);
    boxes.expect("既不是商品條碼也不是數量");
    // With CBAddPmItno off an unknown code is refused instead of created. The input is emptied all
    // the same, ready for the next scan.
    form.enter({{"CBAddPmItno", false}}).submit("EDBar", "B_LT");
    EXPECT_EQ(form.rows("qDtl", "ITEMNO,SHIPQTY,amt"), QStringList({"BOLT|3|6", "NUT|12|24", "1000000|1|2"}));
    EXPECT_EQ(form.get<Edit>("EDBar").text(), "");
    cancel(form);
    // The item created by scanning survives cancelling the receipt.
    EXPECT_EQ(scalar("select cruser from jsaitemm where itemno = '1000000'"), "ADMIN");
}

TEST_F(PurchaseReceipts, AReceiptIsShippedOnAtTheCustomersPricesAfterTheShipmentInHandIsSaved) {
    // This shipment is deliberately left unsaved. Handing over the receipt has to store it before
    // starting another, which shows as NUT -1.
    open("銷貨出貨單作業")
        .press("BtnAdd")
        .enter({{"CUSTNO", "C1"}})
        .addLine({{"ITEMNO", "NUT"}, {"SHIPQTY", 1}});
    auto receipt =
        start().addLine({{"ITEMNO", "BOLT"}, {"WKDESC1", "黑色螺栓"}, {"SHIPQTY", 8}}).press("BtnSav");
    boxes.expect("客戶編號錯誤");
    receipt.press("btnSendToShip").enter({{"EdNewCustno", "C1"}}).press("btnSendToShip");
    EXPECT_EQ(stocks(), "8 0 -1");
    // The description is carried over from the receipt, but the price is the customer's 25. BOLT
    // leaves stock when this shipment is saved.
    EXPECT_EQ(form("FPkItShip").press("BtnSav").rows("qDtl", "WKDESC1,SHIPQTY,SHIPPRICE"),
              QStringList("黑色螺栓|8|25"));
    EXPECT_EQ(stocks(), "0 0 -1");
}

TEST_F(PurchaseReceipts, TheHeadOfficesShipmentsAndReturnsAreImportedFromItsDatabase) {
    EXPECT_FALSE(receipts().get<Page>("TabHQ").shown());
    // Closed so that the form opens anew with the settings below; without them the page stays
    // hidden.
    receipts().close();
    setSetting("gsMisCunoOnHQ", "BR1");
    setSetting("gsMisHQSuppno", "S1");
    setSetting("gsMis_HD_FBDB", "hq.fdb");
    // The file does not exist yet, so opening the form reports the failed connection and carries
    // on.
    boxes.expect("無法連線資料庫 hq.fdb");
    auto form = receipts();

    createCompanyDatabase(inHome("hq.fdb"));
    db::Connection headOffice;
    headOffice.connect(inHome("hq.fdb"));
    // Each insert is committed at once, so the form can read it through its own connection.
    db::Transaction there(headOffice, db::Transaction::AutoCommit);
    for (const char* item : {"'BOLT', '總公司螺栓', 'KG'", "'PIN', '插銷', '支'"})
        there.execute("insert into jsaitemm (itemno, itname, itunit) values (" + QString(item) + ")");
    // OD3 belongs to another branch and must not be found. OD2 has direction -1 and so comes in as
    // a return.
    for (const char* header : {"'OD1', 'BR1', 1, 'AB1'", "'OD2', 'BR1', -1, ''", "'OD3', 'BR2', 1, ''"})
        there.execute("insert into jpkshipm (shipdt, terms, shipno, custno, io, invono)"
                      " values ('2024-03-01', '隨貨外加', " +
                      QString(header) + ")");
    for (const char* line :
         {"1, 'OD1', 'BOLT', 10", "2, 'OD1', 'PIN', 5", "3, 'OD2', 'PIN', 2", "4, 'OD3', 'PIN', 1"})
        there.execute("insert into jpkshipd (shipprice, shipsno, shipno, itemno, shipqty) values (20, " +
                      QString(line) + ")");

    boxes.expect("總公司出貨紀錄中沒有BR1 單號:OD3 的出貨紀錄").expect("請先完成目前紀錄的編輯");
    // OD3 is refused as another branch's, and OD2 because OD1 is still being edited; it is
    // submitted again after the save.
    form.submit("EdHQShipno", "OD3").submit("EdHQShipno", "OD1").submit("EdHQShipno", "OD2");
    form.picture("receipt-head-office").press("BtnSav").submit("EdHQShipno", "OD2").press("BtnSav");
    EXPECT_EQ(rows("select custno, io, shipdvadd, invono, extract(day from shipdt), ttlntaramt, taxamt"
                   " from jpkshipm order by shipno"),
              QStringList({"S1|1|OD1|AB1|1|300|15", "S1|-1|OD2||1|-40|-2"}));
    // An existing item takes the head office's name but keeps its own unit PCS. The unknown PIN is
    // created, with 5 - 2 = 3 in stock.
    EXPECT_EQ(
        rows(
            "select itname, itunit, itthisqty from jsaitemm where itemno in ('BOLT', 'PIN') order by itemno"),
        QStringList({"總公司螺栓|PCS|10", "插銷|支|3"}));
}

} // namespace
} // namespace zumis::test
