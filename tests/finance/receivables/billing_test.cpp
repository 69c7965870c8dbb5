/*
 * Drives the billing window for customers and the settlement window for suppliers from open
 * documents through saving, printing, posting, payment and the cashing of the cheque. Each test
 * puts documents into the database, works a window through its control names and compares rows
 * read back by SQL or from the grids. Message boxes are queued in `boxes` with their answers
 * before the click that raises them, in the order they appear. A second clerk is played by direct
 * SQL or by another window while the first still holds its data.
 */
#include "tests/finance/receivables/trade_test.h"

namespace zumis::test {
namespace {

class Bundles : public TradeTest {
protected:
    FormDriver waitingShipments() { return open("選取出貨單請款作業").showPage("TabSheet1").press("btnQy"); }
    FormDriver waitingReceipts() { return open("選取進貨單付款作業").showPage("TabSheet1").press("btnQy"); }
    // Gives one string per billing: customer, sum of the documents, sum after additions and
    // deductions, tax, number of lines. It reads the tables and not the form, so a billing still
    // being edited is absent.
    QStringList bundles() {
        return rows(
            "select custno, salesamt, aramt, tax, (select count(*) from jarhisd d where d.ar_pk = m.ar_pk)"
            " from jarhism m order by ar_pk");
    }
};

TEST_F(Bundles, ShipmentsAreBilledPostedPaidByChequeAndCashed) {
    document("OD1", "C1", 10000.4_c, 500);
    document("OD2", "C1", 1000, 0);
    document("PI1", "S1", 50, 0);
    auto form = waitingShipments();
    EXPECT_THAT(form.rows("QunArShip", "SHIPNO"), ElementsAre("OD1", "OD2"));
    form.tick("DBGSel", {{"SHIPNO", "OD1"}}).tick("DBGSel", {{"SHIPNO", "OD2"}}).picture("billing-waiting");
    form.press("BtnSelToCuAr").press("BtnSelToCuAr");
    form.enter(
        {{"P1NAME", "運費"}, {"P1AMT", 200}, {"C2NAME", "不良扣款"}, {"C2AMT", 100}, {"INVONO", "AB1"}});
    form.picture("billing").press("BtnSav");
    // 10000.4 + 1000 = 11000.4, and 200 added less 100 deducted gives 11100.4. The tax is the 500
    // that OD1 carries, not 5% of the sum. The final 2 shows that two presses of the button took
    // neither shipment twice.
    EXPECT_THAT(bundles(), ElementsAre("C1|11000.4|11100.4|500|2"));
    EXPECT_EQ(form["ARRMK"], "202402-202404");
    EXPECT_THAT(print(form, "請款單", "billing"), HasSubstr("本期應收餘額\t11,600"));

    // The first posting is refused and must leave nothing behind, so the three lines below come
    // from the second press alone. They balance: 11600.4 = 11100.4 + 500.
    boxes.no("應收帳款傳票轉出OK,傳票日期：3/15").expect("轉出傳票取消").yes("傳票轉出OK");
    form.tick("DBGSelA", {{"CUSTNO", "C1"}})
        .press("btnSendtoLeg")
        .press("btnSendtoLeg")
        .picture("billing-list");
    EXPECT_THAT(voucherLines("accno, accdno, dbamt, cramt, fmiono"),
                ElementsAre("1141|C1|11600.4|0|SHIPAPP:C1", "4101||0|11100.4|", "2281||0|500|"));
    EXPECT_EQ(form["LEGDT"], QDate(2024, 3, 15));

    form.showPage("TabPayDtl").press("BtnAdd1");
    form.editLine({{"CHECKAMT", 11600}, {"CHECKNO", "K1"}, {"CHECKDT", "2024/3/10"}}, "qPayDtl");
    // The cheque is for 11600 against 11600.4 billed; the fraction must not stay open as a debt.
    EXPECT_EQ(form["SUMTTL"], 0);
    form.press("BtnSav").picture("billing-receipts");
    EXPECT_THAT(open("出貨單沖帳作業").rows("qMain", "SHIPNO"), IsEmpty());

    auto cashBook = open("現金流水帳").showPage("TabSheet1").press("btnQy").press("BtnChkPay");
    // The cash row is dated with the cheque's 3/10, not with the posting date 3/15.
    EXPECT_THAT(cashBook.rows("qMain", "PAYDT,PAYTYPE,CASHIN,CHECKRMK"),
                ElementsAre("2024/03/10|收款兌現|11600|K1"));
    EXPECT_TRUE(cashBook.set("qSaChk").isEmpty());
}

TEST_F(Bundles, ABillingKeepsToOneCustomerAndIsDeletedOnlyWithoutReceipts) {
    document("OD1", "C1", 100, 5);
    document("OD2", "C2", 200, 10);
    auto form = waitingShipments();
    boxes.expect("請先勾選欲請款之出貨單紀錄").expect("勾選紀錄與目前的請款單客戶編號不符");
    // The first press finds nothing ticked and raises the first message. With both rows ticked,
    // the press on OD1 opens a billing for C1, and the ticked OD2 of C2 raises the second.
    form.press("BtnSelToCuAr").tick("DBGSel", {{"SHIPNO", "OD1"}}).tick("DBGSel", {{"SHIPNO", "OD2"}});
    form.goTo("QunArShip", {{"SHIPNO", "OD1"}}).press("BtnSelToCuAr");

    // The next billing finishes and saves the open one, and still knows what was ticked.
    form.goTo("QunArShip", {{"SHIPNO", "OD2"}}).press("BtnSelToCuAr");
    form.addLine({}, "qPayDtl").press("BtnSav");
    EXPECT_THAT(bundles(), ElementsAre("C1|100|100|5|1", "C2|200|200|10|1"));

    // The receipt added above blocks the first deletion. Once BtnDlt_d has removed it and that is
    // saved, the second deletion goes through and OD2 waits for billing again, while OD1 stays
    // billed.
    boxes.yes("確定要刪除").expect("收款紀錄尚有資料 不可刪除請款單").expect("作業失敗").yes("確定要刪除");
    form.press("BtnDlt").press("BtnDlt_d").press("BtnSav").press("BtnDlt");
    EXPECT_THAT(form.showPage("TabSheet1").press("btnQy").rows("QunArShip", "SHIPNO"), ElementsAre("OD2"));
}

TEST_F(Bundles, ABatchGivesEachCustomerABillingWithItsAmount) {
    document("OD1", "C1", 100, 0);
    document("OD2", "C1", 150, 0);
    document("OD3", "C2", 1000, 0);
    auto form = waitingShipments().press("BtnAllToCuAr");
    // Only C1 is in the tables yet, because the billing of the last customer is left open for
    // editing. The shipments carry no tax, so 5% is worked out on the sum: 250 gives 12.5, rounded
    // to 13.
    EXPECT_THAT(bundles(), ElementsAre("C1|250|250|13|2"));
    boxes.expect("請先將編輯中的紀錄存檔");
    form.press("BtnAllToCuAr").press("BtnSav");
    EXPECT_THAT(bundles(), ElementsAre("C1|250|250|13|2", "C2|1000|1000|50|1"));

    // The period follows from the customer's closing day as well as the date. C1 runs by calendar
    // month; C2 runs from the 26th to the 25th, so 3/10 falls into 2/26-3/25.
    for (const auto& [customer, date, period] : {std::tuple{"C2", "2024/3/10", "2/26-3/25"},
                                                 {"C1", "2024/4/10", "4/1-4/30"},
                                                 {"C1", "2024/3/1", "3/1-3/31"}}) {
        form.goTo("qMain", {{"CUSTNO", customer}}).enter({{"MADT", date}});
        EXPECT_EQ(form["AppDate_Date"], period);
    }
    form.press("BtnSav");

    EXPECT_FALSE(form.offers("Cb11Sales"));
    form.close();
    setSetting("gbSalesCommission", "Y");
    execute("update jpkshipd set v15 = 90");
    form = open("選取出貨單請款作業").showPage("TabSalesFee").press("btnQy").picture("billing-commission");
    EXPECT_THAT(form.rows("qPkSalesFee", "CUSTNO,CUSTAMT,SALEAMT,salesearn"), ElementsAre("C2|1000|900|100"));
}

TEST_F(Bundles, OfTwoClerksOnlyTheFirstBillsAShipment) {
    document("OD1", "C1", 100, 5);
    auto form = waitingShipments().press("BtnAllToCuAr");
    // The other clerk's line has the key -1, which belongs to no billing here, so bundles() does
    // not count it. The save must look into the table again, as the form took OD1 over before this
    // line existed.
    execute("insert into jarhisd (ard_pk, ar_pk, fk_str) values (-1, -1, 'OD1')");
    boxes.expect("OD1 已由其他使用者轉入請款單");
    form.press("BtnSav").press("BtnDlt_d").press("BtnSav");
    EXPECT_THAT(bundles(), ElementsAre("C1|100|100|5|0"));
}

TEST_F(Bundles, AShipmentCollectedSinceTheSearchIsNotBilled) {
    document("OD1", "C1", 100, 0);
    document("OD2", "C1", 200, 0);
    auto form = waitingShipments();
    // The list in `form` still shows OD1 when it is paid in the other window. The batch must check
    // the shipment afresh and bill OD2 alone.
    open("出貨單沖帳作業").goTo("qMain", {{"SHIPNO", "OD1"}}).addLine({}).press("BtnSav");
    form.press("BtnAllToCuAr").press("BtnSav");
    EXPECT_THAT(bundles(), ElementsAre("C1|200|200|10|1"));
}

TEST_F(Bundles, AShipmentCollectedBeforeTheBillingIsSavedIsTakenOutAgain) {
    document("OD1", "C1", 100, 0);
    document("OD2", "C1", 200, 0);
    auto form = waitingShipments().press("BtnAllToCuAr");
    // Here the payment comes after OD1 was taken into the billing, so the save has to catch it.
    // Nothing is stored until the clerk deletes that line.
    open("出貨單沖帳作業").goTo("qMain", {{"SHIPNO", "OD1"}}).addLine({}).press("BtnSav");
    boxes.expect("OD1 有人在此之前已經修改同一紀錄之資料 請刪除此筆明細");
    form.press("BtnSav").goTo("qDtl", {{"FK_STR", "OD1"}}).press("BtnDlt_d").press("BtnSav");
    EXPECT_THAT(rows("select fk_str from jarhisd"), ElementsAre("OD2"));
}

TEST_F(Bundles, SettlementsOfABatchAreOneEdit) {
    document("PI1", "S1", 6000, 0);
    document("PI2", "S1", 4000, 0);
    document("SU1", "S2", 300, 0);
    boxes.yes("確定要取消");
    // Unlike the billings of customers, no settlement of the batch is saved on the way, so one
    // cancel drops those of S1 and S2 together.
    auto form = waitingReceipts().press("BtnAll2ApRec").press("BtnCnl");
    EXPECT_THAT(form.rows("qMain", "CUSTNO"), IsEmpty());
    form.press("BtnAll2ApRec").press("BtnSav");
    EXPECT_THAT(bundles(), ElementsAre("S1|10000|10000|500|2", "S2|300|300|15|1"));

    boxes.expect("請到廠商主檔設定 S2 的入貨(成本)科目編號");
    form.tick("DBGSelA", {{"CUSTNO", "S1"}}).tick("DBGSelA", {{"CUSTNO", "S2"}}).press("btnLeg");
    // The double click marks the current settlement, that of S2, with [FN]. It then counts as
    // closed, and the filter for open ones finds S1 alone.
    form.doubleClick("DBEdit9").press("BtnSav").enter({{"RG0FN", "未結案"}}).press("btnQy");
    EXPECT_THAT(form.rows("qMain", "CUSTNO"), ElementsAre("S1"));
    EXPECT_THAT(form.enter({{"RG0FN", "已結案"}}).press("btnQy").rows("qMain", "ARRMK1"),
                ElementsAre("[FN]"));

    // Gives the batch something to settle, so that it is the missing right to add, the first
    // letter N, that stops it.
    document("PI3", "S1", 1, 0);
    loginWithRights({{"選取進貨單付款作業", "NYY&&"}});
    boxes.expect("權限不足");
    waitingReceipts().press("BtnAll2ApRec");
}

TEST_F(Bundles, ASettlementIsPostedPaidByChequeAndCashedAsAPayment) {
    document("PI1", "S1", 10000, 0);
    auto form = waitingReceipts().tick("DBGSel", {{"SHIPNO", "PI1"}}).press("BtnSel2ApRec");
    form.enter({{"P1AMT", 1000}}).picture("settlement").press("BtnSav");
    // 10000 + 1000 = 11000, and 5% tax of 550 makes 11,550.
    EXPECT_THAT(print(form, "應付結算單", "settlement"), HasSubstr("應付總計\t11,550"));

    // INVODT is the mark of a posted settlement: a refused posting leaves it empty, an accepted
    // one sets it to the voucher's date.
    boxes.no("應付帳款傳票轉出OK").expect("轉出傳票取消");
    form.tick("DBGSelA", {{"CUSTNO", "S1"}}).press("btnLeg");
    EXPECT_EQ(form["INVODT"], noDate);
    boxes.yes("應付帳款傳票轉出OK");
    form.press("btnLeg").picture("settlement-list");
    EXPECT_THAT(voucherLines("accno, dbamt, cramt, checkdt"),
                ElementsAre("2141|0|11550|2024/05/15", "5101|11000|0|8888/08/08", "1281|550|0|8888/08/08"));
    EXPECT_EQ(scalar("select invodt from jarhism"), QDate(2024, 3, 15));

    form.addLine({{"CHECKAMT", 11550}, {"CHECKDT", "2024/3/12"}}, "qPayDtl").press("BtnSav");
    boxes.yes("確定要刪除").expect("付款紀錄尚有資料 不可刪除結算單").expect("作業失敗");
    form.press("BtnDlt");

    auto cashBook = open("現金流水帳").showPage("TabSheet1").press("btnQy").press("BtnChkPay");
    EXPECT_THAT(cashBook.rows("qMain", "PAYTYPE,CASHIN,CASHAMT"), ElementsAre("付款兌現|0|11550"));
}

} // namespace
} // namespace zumis::test
