/*
 * Drives the shipment form as a user would, then compares database rows, form rows and report text
 * with expected values. The fixture's helpers begin an unsaved order or shipment, and its query
 * helpers flatten rows into short strings, so one comparison covers several columns. The answers
 * to message boxes are set up in boxes before the steps that raise them, so they have to follow
 * the order of the presses. The expected amounts rest on a price of 25 for BOLT and 4 for NUT
 * unless a line gives its own.
 */
#include "foundation/data/shared_data.h"
#include "platform/io/spreadsheet.h"
#include "platform/widgets/check_list.h"
#include "tests/driver/trading_test.h"
#include "tests/support/report_catcher.h"

namespace zumis::test {
namespace {

using testing::HasSubstr;

class Shipments : public TradingTest {
protected:
    FormDriver shipments() { return open("銷貨出貨單作業"); }
    // The document stays open and unsaved, so a test can chain lines and header fields before it
    // presses BtnSav itself.
    FormDriver start(const QString& customer = "C1") {
        return shipments().press("BtnAdd").enter({{"CUSTNO", customer}});
    }
    FormDriver order(const QString& customer, const Entries& line) {
        return open("訂單(報價)作業").press("BtnAdd").enter({{"CUSTNO", customer}}).addLine(line);
    }
    // Several documents would come out joined by spaces, so an expected single pair also proves
    // that there is only one shipment.
    QString totals() { return rows("select ttlntaramt, taxamt from jpkshipm").join(u' '); }
    // Sorted by item number, the three figures stand for BOLT, KIT and NUT, with KIT in the
    // middle.
    QString stocks() {
        return rows("select itthisqty from jsaitemm where itemno in ('BOLT', 'NUT', 'KIT') order by itemno")
            .join(u' ');
    }
    QStringList voucher() { return rows("select accno, dbamt, cramt from jaclegd order by legsno"); }
};

TEST_F(Shipments, AnOrderIsShippedPrintedAndPostedOnce) {
    order("C1", {{"ITEMNO", "BOLT"}, {"ORDQTY", 34}})
        .addLine({{"ITEMNO", "NUT"}, {"ORDQTY", 40}})
        .enter({{"TERMS", "FOB"}, {"OMRMK", "週五前送達"}})
        .press("BtnSav")
        .press("btnSendToShip");
    auto ship = form("FPkItShip");
    // Handing the order over fills the shipment form but leaves stock alone; the quantities go out
    // only with the Save below.
    EXPECT_EQ(stocks(), "0 0 0");
    ship.press("BtnSav").picture("shipment");
    // The order's remark comes along, but its terms FOB do not: the shipment has an invoice method
    // of its own there, which decides the tax.
    EXPECT_EQ(rows("select shipno, arym, terms, smrmk, shipdvadd from jpkshipm"),
              QStringList("OD24030001|202403|批次外加|週五前送達|台中市西屯區工業一路1號"));
    // 34 x 25 + 40 x 4 = 1010, and 5% of it is 50.5. This method keeps the half in the database,
    // while the printed sum below is 1060.5 rounded up to 1061.
    EXPECT_EQ(totals(), "1010|50.5");
    EXPECT_EQ(stocks(), "-34 0 -40");
    EXPECT_EQ(rows("select ordfn from jsaorderd"), QStringList({"Y", "Y"}));

    ReportCatcher reports;
    for (const char* format : {"銷貨出貨單附條碼", "銷貨出貨單(中一刀)##7", "銷貨出貨單"}) {
        ship.enter({{"CBQRD", format}}).press("BtnRfh");
        EXPECT_THAT(reports.text(), HasSubstr("壹仟零陸拾壹元整"));
        reports.savePictures(format);
    }

    // Three presses follow: the first is declined and reports the cancellation, the second posts,
    // and the third is turned away because the voucher exists.
    boxes.no("銷貨單傳票轉出OK,傳票日期：3/15")
        .expect("轉出傳票取消！！")
        .yes("銷貨單傳票轉出OK")
        .expect("本銷貨單已轉傳票！");
    ship.press("BtnSendToLeg").press("BtnSendToLeg").press("BtnSendToLeg").picture("shipment-search");
    // The debit of 1061 equals the credits 1010 + 51, with the tax rounded up. Three rows, not
    // six, show that the repeated presses posted once.
    EXPECT_EQ(voucher(), QStringList({"1141|1061|0", "4101|0|1010", "2281|0|51"}));
    EXPECT_EQ(ship["LEGDT"], QDate(2024, 3, 15));
    EXPECT_EQ(ship.rows("qDtl", "ITEMNO,SHIPQTY"), QStringList({"BOLT|34", "NUT|40"}));
}

// A company database of an earlier version cannot hold a document's work on shared rows back until its Save:
// there the document does that work at once, as it always did, and saves as before.
TEST_F(Shipments, ADatabaseOfAnEarlierVersionSavesAsBefore) {
    // Without these two objects the program must take its path for earlier databases, and still
    // end with the same stock and the same finished order line.
    execute("drop trigger held_work_at_commit");
    execute("drop procedure do_held_work");
    order("C1", {{"ITEMNO", "BOLT"}, {"ORDQTY", 5}}).press("BtnSav").press("btnSendToShip");
    form("FPkItShip").press("BtnSav");
    EXPECT_EQ(stocks(), "-5 0 0");
    EXPECT_EQ(rows("select ordfn from jsaorderd"), QStringList("Y"));
}

TEST_F(Shipments, AReturnBringsStockBackAndSwapsTheVouchersSides) {
    // A return is marked by IO -1 alone; the quantity is still entered as a positive number.
    auto ship = start().enter({{"IO", -1}}).addLine({{"ITEMNO", "BOLT"}, {"SHIPQTY", 40}});
    // Once a line has been entered, the direction can no longer be changed.
    EXPECT_FALSE(ship.as<Form>().inputOf(ship.set("qMain"), "IO").editable());
    boxes.yes("傳票轉出OK");
    ship.press("BtnSav").press("BtnSendToLeg");
    EXPECT_EQ(stockOf("BOLT"), 40);
    EXPECT_EQ(totals(), "-1000|-50");
    // The totals turn negative, but the voucher keeps positive amounts and swaps debit and credit:
    // 40 x 25 = 1000 plus 50 tax gives 1050 on the credit side.
    EXPECT_EQ(voucher(), QStringList({"1141|0|1050", "4101|1000|0", "2281|50|0"}));
}

TEST_F(Shipments, NothingIsShippedToNobody) {
    // Nobody has created the walk-in customer, so the first scan starts a document without one.
    boxes.expect("客戶編號錯誤").expect("請輸入 客戶編號 之值");
    auto ship = shipments().submit("EDBar", "BOLT").submit("EDBar", "BOLT");

    // Clearing the customer must also empty the fields filled from it, or the name and address of
    // the former customer would stay on the document.
    ship.enter({{"CUSTNO", "C1"}}).enter({{"CUSTNO", ""}});
    for (const char* field : {"CUSTNAMES", "EXITNAME", "SHIPDVADD"})
        EXPECT_EQ(ship.set("qMain")[field].text(), "") << field;
    ship.enter({{"CUSTNO", "C1"}}).submit("EDBar", "BOLT").press("BtnSav");
    // A single row with the first number shows that the refused attempts left no document behind.
    EXPECT_EQ(rows("select shipno, custno, exitname from jpkshipm"),
              QStringList("OD24030001|C1|大同機械股份有限公司"));
}

TEST_F(Shipments, TotalsFollowTheInvoiceMethod) {
    auto ship = start()
                    .addLine({{"ITEMNO", "BOLT"}, {"SHIPQTY", 3}, {"SHIPPRICE", 336.5_c}})
                    .addLine({{"ITEMNO", "*"}, {"SHIPQTY", 1}, {"SHIPPRICE", 0.5_c}});
    // The lines sum to 3 x 336.5 + 0.5 = 1010. Tax is either left out, added on top (50.5, rounded
    // to 51) or taken out of the sum (1010 / 1.05 = 961.9048). The two 隨貨 methods round to whole
    // amounts, and 批次含稅 keeps four decimals.
    const std::pair<const char*, const char*> cases[] = {{"空白", "1010|0"},
                                                         {"隨貨外加", "1010|51"},
                                                         {"隨貨含稅", "962|48"},
                                                         {"批次含稅", "961.9048|48.0952"}};
    for (const auto& [method, expected] : cases) {
        ship.enter({{"TERMS", method}}).press("BtnSav");
        EXPECT_EQ(totals(), expected) << method;
    }
    // A tax of 49 is deliberately not what any method would compute from 1010, so it shows whether
    // a Save recalculates.
    execute("update jpkshipm set terms = '隨貨開立', ttlntaramt = 1010, taxamt = 49");
    // The query is run again so that the form works on the values just written by SQL. Adding only
    // an invoice number must keep the tax of 49.
    ship.showPage("TabNewQy").press("btnQy").enter({{"INVONO", "AB12345678"}}).press("BtnSav");
    EXPECT_EQ(totals(), "1010|49");
    // A changed quantity does recalculate: 6 x 336.5 + 0.5 = 2019.5, which becomes 2020 with a tax
    // of 101.
    ship.editLine({{"SHIPQTY", 6}}).press("BtnSav");
    EXPECT_EQ(totals(), "2020|101");
}

TEST_F(Shipments, DatesRespectTheCustomersClosing) {
    insert("jsacustm", {{"custno", "C2"},
                        {"custtype", "0"},
                        {"custpay", 31},
                        {"custdate", QDate(2024, 3, 31)},
                        {"mtraratio", 80}});
    auto ship = start("C2");
    // The customer is closed up to the end of March, so a new document starts on the following day
    // and in the following period instead of today.
    EXPECT_EQ(ship.rows("qMain", "SHIPDT,ARYM"), QStringList("2024/04/01|202404"));
    // Both limits are exclusive: the closing day itself and the closed period itself are refused.
    boxes.expect("出貨日不可在客戶關帳日之前！").expect("輸入之帳期必須大於關帳之帳期:202403");
    ship.enter({{"SHIPDT", "2024/3/31"}}).enter({{"ARYM", 202403}});

    ship.enter({{"CUSTNO", "C1"}, {"SHIPDT", "2024/3/26"}})
        .addLine({{"ITEMNO", "BOLT"}, {"V17", 7.05_c}})
        .press("BtnSav");
    // The decimals of 7.05 count sixteenths of a 斤: 7 + 5/16 = 7.3125. For C1 a shipment of March
    // 26 already belongs to period 202404.
    EXPECT_EQ(rows("select arym, shipqty, shipunit, shipprice from jpkshipm, jpkshipd"),
              QStringList("202404|7.3125|斤|25"));
}

TEST_F(Shipments, AKitMovesItsComponentsWhichGoOrStayWithTheLine) {
    addComponent("KIT", "NUT", 1);
    auto ship = start().enter({{"CBAutoItio", true}, {"CBSumSuBPrice", true}});
    ship.addLine({{"ITEMNO", "KIT"}, {"SHIPQTY", 4}})
        .editLine({{"SHIPQTY", 5}})
        .press("BtnSav")
        .picture("shipment-kit");
    // Each kit takes 2 BOLT and 4 NUT, so five kits move 10 and 20 while the stock of KIT itself
    // stays at 0. The quantity 4 entered first must leave no trace.
    EXPECT_EQ(stocks(), "-10 0 -20");
    // With CBSumSuBPrice ticked the price is the sum of the components: 2 x 25 + 4 x 4 = 66.
    EXPECT_EQ(ship.rows("qDtl", "SHIPPRICE"), QStringList("66"));
    // Distinct remarks would reveal movements left over from another quantity, as they would add a
    // second row such as one ending in *4.
    const auto remarks = [this] { return rows("select distinct iormk from jinitemiom"); };
    EXPECT_EQ(remarks(), QStringList("KIT[螺栓組]*5"));

    ship.focusCell("SHIPQTY");
    typeKeys("9\n\x1b"); // the line's edit is cancelled
    pressKey(Qt::Key_Down);
    typeKeys("KIT\n\n2\n\x1b"); // and so is a new line
    boxes.expect("不可只有單頭");
    // Deleting the only line is refused, as a document may not consist of its header alone, so the
    // five kits stay shipped.
    ship.press("BtnDlt_d").press("BtnSav");
    EXPECT_EQ(stocks(), "-10 0 -20");
    EXPECT_EQ(remarks(), QStringList("KIT[螺栓組]*5"));

    ship.enter({{"CBAutoItio", false}}).focusCell("SHIPQTY");
    // The key copies the line together with its component movements, which doubles the stock
    // change although CBAutoItio is now off.
    pressKey(Qt::Key_Insert, Qt::ControlModifier);
    ship.press("BtnSav");
    EXPECT_EQ(stocks(), "-20 0 -40");
    // Turning the copied line into NUT takes back its 10 BOLT and 20 NUT and ships 5 NUT instead:
    // -20 - 5 = -25.
    ship.goTo("qDtl", {{"SDSERNO", 20}}).editLine({{"ITEMNO", "NUT"}}).press("BtnSav");
    EXPECT_EQ(stocks(), "-10 0 -25");

    boxes.type("出貨單號", Boxes::proposal);
    // The copied document brings its component movements along, so every figure doubles; deleting
    // both documents must return stock to exactly 0.
    ship.press("BtnCopyAdd").press("BtnSav");
    EXPECT_EQ(stocks(), "-20 0 -50");
    deleteRecord(ship);
    deleteRecord(ship);
    EXPECT_EQ(stocks(), "0 0 0");
}

TEST_F(Shipments, APaymentMadeMeanwhileFreezesTheDocument) {
    auto ship = start()
                    .addLine({{"ITEMNO", "BOLT"}, {"SHIPQTY", 4}})
                    .addLine({{"ITEMNO", "NUT"}, {"SHIPQTY", 1}})
                    .press("BtnSav");
    // The payment is written behind the open form, which therefore has to learn of it from the
    // database and not from the record it holds.
    insert("jpkshippayd", {{"pk_shippay", 1}, {"shipno", "OD24030001"}, {"payamt", 50}});
    execute("update jpkshipm set cutamt4 = 50");
    boxes.expect("本單已有收款紀錄").expect("請按[Esc]取消修改").expect("請按[Esc]取消修改");
    ship.press("BtnDlt")
        .editLine({{"SHIPQTY", 9}})
        .press("BtnDlt_d")
        .enter({{"SMRMK", "已收訂金"}})
        .press("BtnSav");
    EXPECT_EQ(stocks(), "-4 0 -1");
}

TEST_F(Shipments, AReceiptFoundByItsNumberCannotBeChangedOrPosted) {
    insert("jpkshipm", {{"shipno", "PI24010001"}, {"custno", "S1"}, {"shiptype", "PI"}, {"io", 1}});
    auto ship = shipments().submit("Ed0Shipno", "PI24010001");
    // The refusal is set up anew for each button, so each of them has to be guarded in its own
    // right.
    for (const char* button : {"BtnDlt", "BtnCopyAdd", "BtnSendToLeg", "BtnAdd1", "btnSumTTL"}) {
        boxes.expect("權限不足 無法進行修改");
        ship.press(button);
    }
    EXPECT_FALSE(ship.offers("BtnSav"));
}

TEST_F(Shipments, TickedOrderLinesAreShippedInTheirCurrencyForOneCustomer) {
    insert("jsacustm", {{"custno", "C2"}, {"custtype", "0"}, {"custpay", 31}});
    order("C1", {{"ITEMNO", "BOLT"}, {"ORDQTY", 10}, {"ORDPRICE", 2}})
        .enter({{"CURR", "USD"}, {"EX_RATIO", 31}})
        .press("BtnSav");
    order("C2", {{"ITEMNO", "NUT"}, {"ORDQTY", 3}}).press("BtnSav");
    auto ship = shipments().showPage("TabSheet1").press("btnQy");
    boxes.expect("請先勾選要拋轉的訂單紀錄").expect("不是相同客戶的訂單");
    // The first press comes before anything is ticked and meets the first refusal.
    ship.press("BtnOrdToShip")
        .tick("DBGSel", {{"ITEMNO", "BOLT"}})
        .tick("DBGSel", {{"ITEMNO", "NUT"}})
        .picture("shipment-orders");
    // With lines of two customers ticked the message appears, yet the BOLT line still goes over.
    // SHIPFN N keeps the order line open after 6 of its 10 pieces, so the next pass finds the
    // remaining 4.
    ship.press("BtnOrdToShip").editLine({{"SHIPQTY", 6}, {"SHIPFN", "N"}}).press("BtnSav");
    ship.showPage("TabSheet1")
        .press("btnQy")
        .tick("DBGSel", {{"ITEMNO", "BOLT"}})
        .press("BtnOrdToShip")
        .press("BtnSav");
    EXPECT_EQ(
        rows(
            "select curr, ex_ratio, shipqty, shipprice from jpkshipm m join jpkshipd d on d.shipno = m.shipno order by shipsno"),
        QStringList({"USD|31|6|2", "USD|31|4|2"}));
}

TEST_F(Shipments, AScannerCountsItemsForTheWalkInCustomer) {
    insert("jsacustm", {{"custno", "999"}, {"custtype", "0"}, {"custpay", 31}});
    execute("update jsaitemm set descno = '4710001' where itemno = 'NUT'");
    auto ship = shipments();
    boxes.expect("請先設定出貨單單頭資料!")
        .expect("輸入資料既不是商品條碼也不是數量!")
        .expect("輸入資料既不是商品條碼也不是數量!");
    // No document is open yet, so a serial number has nothing to attach to and is refused.
    ship.submit("EdSernoBC", "S1");
    // A repeated item adds one to its line, and a number sets the quantity of the line scanned
    // last, here NUT. 1000000 is not accepted as a quantity, and B% must not match BOLT as a
    // search pattern.
    for (const char* code : {"BOLT", "4710001", "12", "BOLT", "BOLT", "1000000", "B%"})
        ship.submit("EDBar", code);
    ReportCatcher reports;
    ship.submit("EdSernoBC", "SN-9").enter({{"CBQRD", "銷貨出貨單"}}).press("BtnSav");
    EXPECT_EQ(ship.rows("qDtl", "ITEMNO,SHIPQTY,WKNO"), QStringList({"BOLT|3|", "NUT|12|", "*|1|SN-9"}));
    // 3 x 25 + 12 x 4 = 123; the line with the serial number adds nothing.
    EXPECT_THAT(reports.text(), HasSubstr("總計 123"));
}

TEST_F(Shipments, ASpreadsheetShipsNoMoreThanIsInStock) {
    // A return of 4 puts just that many BOLT in stock, fewer than the sheet asks for.
    start().enter({{"IO", -1}}).addLine({{"ITEMNO", "BOLT"}, {"SHIPQTY", 4}}).press("BtnSav");
    Sheet sheet;
    for (int column = 0; column < 10; ++column)
        sheet.cell(0, column).value = QString::number(column);
    // The sheet holds two blocks side by side, starting at columns 0 and 5, each with the item
    // first and its quantity four columns further on.
    for (const auto& [row, column, item, quantity] :
         {std::tuple{1, 0, "BOLT", "10"}, {1, 5, "NUT", "1"}, {2, 0, "KIT", "ten"}}) {
        sheet.cell(row, column).value = item;
        sheet.cell(row, column + 4).value = quantity;
    }
    writeXlsx(sheet, inHome("in.xlsx"));
    boxes.choose(inHome("in.xlsx")).expect("轉入過程中 有部份錯誤");
    auto ship = start().press("BtnOpenExcel").press("BtnAdo2Qdtl").press("BtnSav");
    // Of the 10 BOLT wanted only the 4 in stock are shipped; the note below records this, the
    // missing NUT and the quantity that is no number.
    EXPECT_EQ(stockOf("BOLT"), 0);
    EXPECT_EQ(ship["SMBLOB"], "**庫存不足** BOLT 庫存= 4 \n**無庫存** NUT \n採購: KIT 數量 ten");
}

TEST_F(Shipments, RecordsAreListedSummedAndPickedFrom) {
    start()
        .addLine({{"ITEMNO", "BOLT"}, {"SHIPQTY", 4}})
        .addLine({{"ITEMNO", "NUT"}, {"SHIPQTY", 10}})
        .press("BtnSav");
    // The second document is put together from the customer's history, one piece for each double
    // click.
    auto ship = start()
                    .press("BtnGetCuHisItem")
                    .doubleClick("DBGrid2")
                    .submit("edqyno", "N")
                    .doubleClick("DBGrid9")
                    .press("BtnSav");
    ship.showPage("TabSheet9").press("btnQy").get<CheckList>("CBLSt").tickOnly({"品號"});
    ship.press("Btnordst").picture("shipment-records").press("BitBtn2");
    // The first document is worth 4 x 25 + 10 x 4 = 140 and the second 25 + 4 = 29.
    EXPECT_EQ(FDmPuB().MtShipSt.sum("shipamt"), 169);
    EXPECT_EQ(ship.rows("qMain", "SHIPNO"), QStringList("OD24030001"));

    ship.showPage("TabNewQy")
        .press("btnQy")
        .tick("DBGSm", {{"SHIPNO", "OD24030002"}})
        .tick("DBGSm", {{"SHIPNO", "OD24030001"}})
        .press("BtnSelToItemTtl");
    // Quantities are added up per item over both ticked documents: 4 + 1 and 10 + 1.
    EXPECT_EQ(form("FPkShipItemSt").picture("shipment-summary").rows("MtPkItem", "ITEMNO,SHIPQTY"),
              QStringList({"BOLT|5", "NUT|11"}));
    EXPECT_EQ(form("FPkShipItemSt").get<Combo>("CBCuname").text(), "大同機械股份有限公司");
}

TEST_F(Shipments, MaintenanceThatFallsDueIsFoundAndOrderedFromTheHistory) {
    addItem("CARE", "靜電機保養", 900);
    // Maintenance now falls due 30 days after a shipment, so goods shipped on March 15 come up on
    // April 14.
    execute("update jsacustm set apdate = 30 where custno = 'C1'");
    auto ship = start()
                    .addLine({{"ITEMNO", "CARE"}, {"SHIPQTY", 1}})
                    .addLine({{"ITEMNO", "BOLT"}, {"SHIPQTY", 1}})
                    .press("BtnSav");
    ship.showPage("TabSheet9").get<CheckBox>("cb1nextmaintaindate").setChecked(true);
    EXPECT_TRUE(ship.press("btnQy").get<Grid>("DBGrid6").dataSet()->isEmpty());
    // The limit is inclusive: with the due day itself as the date, the record appears.
    ship.get<DatePicker>("dt14").setDate({2024, 4, 14});
    DataSet& due = *ship.press("btnQy").get<Grid>("DBGrid6").dataSet();
    // Two lines were shipped, but only one of them counts as maintenance.
    EXPECT_EQ(due.recordCount(), 1);
    EXPECT_EQ(due["nextmaintaindt"].date(), QDate(2024, 4, 14));

    ship.press("BtnCustEdit");
    EXPECT_EQ(form("FsaCustDtlEdit").rows("qMain", "CUSTNO"), QStringList("C1"));

    auto next = order("C1", {{"ITEMNO", "NUT"}});
    boxes.expect("目前沒有勾選紀錄");
    next.press("BtnGetCuHisItem").press("BtnItToOrd");
    // The ticked item joins the line already on the order and brings its price of 900 with it.
    next.tick("DBGCuHis", {{"ITEMNO", "CARE"}}).press("BtnItToOrd").press("BtnSav");
    EXPECT_EQ(next.rows("qDtl", "ITEMNO,ORDPRICE"), QStringList({"NUT|4", "CARE|900"}));
}

} // namespace
} // namespace zumis::test
