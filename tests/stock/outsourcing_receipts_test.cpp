/*
 * Follows material sent to a supplier until it comes back as finished goods or as unused returns.
 * An order issues the material, a receipt books the delivery, and BtnCalcBomBack works out issued
 * minus used and adds the rest as return rows in QLoTdtl. That calculation needs a saved receipt,
 * and its rows reach stock at the next save. Stock is compared as one string in the order BOLT,
 * KIT, NUT.
 */
#include "tests/stock/receipts_test.h"
#include "tests/support/report_catcher.h"

namespace zumis::test {
namespace {

using testing::HasSubstr;

class OutsourcingReceipts : public ReceiptTest {
protected:
    OutsourcingReceipts() : ReceiptTest("生產委外進貨作業") {}

    /// An unsaved order whose material has been issued by the bill of materials.
    FormDriver order(const Entries& line) {
        // The order is left unsaved so that a test can still add typed material; until BtnSav
        // nothing is issued from stock.
        return open("生產委外加工作業")
            .press("BtnAdd")
            .enter({{"CUSTNO", "S1"}})
            .addLine(line)
            .press("BtnExpBom");
    }
    // Starts a receipt from the supplier's open order lines and leaves it unsaved. It finds a line
    // again after a part delivery only if that delivery left the line open.
    FormDriver takeOpenLine() {
        return receipts()
            .showPage("TabOrders")
            .press("btnQy")
            .tick("DBGSel", {{"CUSTNO", "S1"}})
            .press("BtnOrdToIn");
    }
    QStringList returned() {
        // io = 1 keeps the rows that come into stock and leaves out the issues of the order
        // itself.
        return rows("select itemno, ioqty, iormk from jinitemiom where io = 1 order by itemiono");
    }
};

TEST_F(OutsourcingReceipts, AnOrderIsIssuedDeliveredShortSettledAndPosted) {
    // 100 kits need 200 BOLT and 300 NUT; the 30 typed bolts make it 230.
    order({{"ITEMNO", "KIT"}, {"ORDQTY", 100}, {"ORDPRICE", 3}, {"ODDVDT", "2024/3/15"}})
        .addLine({{"ITEMNO", "BOLT"}, {"IOQTY", 30}}, "QLoTdtl")
        .press("BtnSav")
        .press("btnSendToPchin");
    EXPECT_EQ(stocks(), "-230 0 -300");
    // SHIPFN false keeps the order line open after 40 of 100, so that the second receipt below can
    // take it.
    auto receipt = form("FPcIssuIn").editLine({{"SHIPQTY", 40}, {"SHIPFN", false}}).press("BtnSav");

    boxes.expect("計算前請先存檔");
    takeOpenLine()
        .editLine({{"SHIPQTY", 20}})
        .enter({{"TERMS", "批次外加"}})
        .press("BtnCalcBomBack")
        .press("BtnSav");
    // The form now shows the second receipt, but usage counts both deliveries: 40 + 20 kits use
    // 120 BOLT and 180 NUT. Of the 230 and 300 issued, 110 and 120 come back.
    receipt.press("BtnCalcBomBack").press("BtnSav").picture("outsourcing-receipt");
    EXPECT_EQ(returned(), QStringList({"BOLT|110|[領出]230-[耗用]120", "NUT|120|[領出]300-[耗用]180"}));
    EXPECT_EQ(receipt.rows("QLoTdtl", "OUTQTY"), QStringList({"230", "300"}));
    EXPECT_EQ(stocks(), "-120 60 -180");
    EXPECT_EQ(totals(), "120|0 60|3");
    // Closed with 60 of 100 delivered, because the second receipt did not switch SHIPFN off.
    EXPECT_EQ(scalar("select ordfn from jsaorderd"), "Y");

    ReportCatcher reports;
    receipt.enter({{"CBQRD", "委外進貨單"}}).press("BtnRfh");
    EXPECT_THAT(reports.text(), HasSubstr("[耗用]180\t120"));
    reports.savePictures("委外進貨單");
    boxes.yes("Yes：寫入資料庫，No").expect("本進貨單已轉傳票！");
    receipt.press("BtnSendToLeg").press("BtnSendToLeg");
    // Covers the second receipt alone, 20 * 3 plus 3 of tax, and appears once because the second
    // press was refused.
    EXPECT_EQ(voucher(), QStringList({"2141|0|63", "5101|60|0", "1281|3|0"}));
    EXPECT_EQ(scalar("select max(fmiono) from jaclegd"), "ISSUIN:UI24030002");
    EXPECT_EQ(receipt["LEGDT"], QDate(2024, 3, 15));
    receipt.showPage("1進貨記錄查詢").press("btnQy").enter({{"CBQRD", "委外進貨日報表"}}).press("BtnRfh");
    EXPECT_THAT(reports.text(), HasSubstr("合計\t180"));
}

TEST_F(OutsourcingReceipts, AnItemWithoutComponentsIsPaidByWeightAndReturnedAsItself) {
    order({{"ITEMNO", "NUT"}, {"ORDQTY", 40}, {"ODP1", "2.5"}, {"ODP2", 13}, {"ODDVDT", "2024/3/15"}})
        .press("BtnSav");
    boxes.expect("累計入貨數已經等於(超出)發出數");
    // All 40 nuts issued have come back as receipts, so there is nothing to return and the
    // calculation answers with the message. The charge is 2.5 * 13 = 32.5, rounded to 33.
    auto form = takeOpenLine().press("BtnSav").press("BtnCalcBomBack");
    EXPECT_EQ(totals(), "33|0");
    form.editLine({{"SHIPQTY", 25}}).press("BtnSav").press("BtnCalcBomBack");
    // Cancelling drops the calculated return of 15 but keeps the saved delivery of 25, which
    // leaves -40 + 25 = -15. Calculating again and saving brings stock to 0.
    cancel(form);
    EXPECT_EQ(stockOf("NUT"), -15);
    form.press("BtnCalcBomBack").press("BtnSav");
    EXPECT_EQ(stockOf("NUT"), 0);
    deleteRecord(form);
    EXPECT_EQ(stockOf("NUT"), -40);
}

TEST_F(OutsourcingReceipts, TypedMaterialComesIntoStockEvenOnAReturnAndGoesWithItsLine) {
    auto form = start().enter({{"IO", -1}}).addLine({{"ITEMNO", "BOLT"}}).addLine({{"ITEMNO", "KIT"}});
    boxes.expect("品號輸入錯誤");
    form.addLine({{"ITEMNO", "N_T"}}, "QLoTdtl")
        .editLine({{"ITEMNO", "NUT"}, {"IOQTY", 5}}, "QLoTdtl")
        .press("BtnSav");
    // IO -1 turns the two goods lines into outgoing stock, one piece each, while the typed
    // material still counts as incoming.
    EXPECT_EQ(stocks(), "-1 -1 5");
    Grid& grid = form.get<Grid>("DBGReturns");
    EXPECT_FALSE(grid.canEdit(grid.column("ITEMNO")));
    // The current line is KIT, the one the material was typed under, so its 5 NUT go with it.
    form.press("BtnDlt_d").press("BtnSav");
    EXPECT_EQ(stocks(), "-1 0 0");
}

TEST_F(OutsourcingReceipts, APaidReceiptIsFrozen) {
    auto form = start().addLine({{"ITEMNO", "BOLT"}}).addLine({{"ITEMNO", "KIT"}});
    form.addLine({{"ITEMNO", "NUT"}, {"IOQTY", 5}}, "QLoTdtl").press("BtnSav");
    pay("UI24030001");
    boxes.expect("權限不足").expect("刪除前請先到");
    // Five attempts follow, on the header, the record, a line by key, a line by edit and the
    // material, and each has its own message.
    for (int refusals = 0; refusals < 3; ++refusals)
        boxes.expect("刪除前先請會計人員");
    form.enter({{"SMRMK", "x"}}).press("BtnDlt").key("DBGrid1", Qt::Key_Delete, Qt::ControlModifier);
    form.editLine({{"SDRMK", "x"}}).editLine({{"IOQTY", 6}}, "QLoTdtl");
    EXPECT_FALSE(form.offers("BtnSav"));
    // The freeze holds for the paid receipt alone: a new one for the same supplier still saves and
    // brings BOLT to 2.
    start().addLine({{"ITEMNO", "BOLT"}}).press("BtnSav");
    EXPECT_EQ(stocks(), "2 1 5");
}

TEST_F(OutsourcingReceipts, OnlyThisFormFallsBackOnTheStandardCost) {
    const QString purchase = "採購進貨單作業", outsourcing = "生產委外進貨作業";
    // Basis B separates the two forms: 0 on a purchase, 18 on an outsourcing receipt. The
    // lower-case c shows that the letter is recognised in either case.
    const std::tuple<QString, const char*, Currency> cases[] = {
        {purchase, "B", 0},     {purchase, "c", 18},    {purchase, "D", 17},   {purchase, "Z", 0},
        {outsourcing, "B", 18}, {outsourcing, "C", 18}, {outsourcing, "D", 17}};
    for (const auto& [caption, basis, price] : cases) {
        execute("update jsacustm set custtype = ? where custno = 'S1'", {basis});
        auto form = open(caption).press("BtnAdd").enter({{"CUSTNO", "S1"}}).addLine({{"ITEMNO", "BOLT"}});
        EXPECT_EQ(form.set("qDtl")["SHIPPRICE"].num(), price) << caption.toStdString() << basis;
        cancel(form);
    }
}

// 40 nuts plated at 12 a kilogram for their 2.5 kg: 30 owed, and 1.5 of tax, which the voucher rounds to 2.
TEST_F(OutsourcingReceipts, AHandedOverLinePricedByWeightKeepsItsCharge) {
    // BtnExpBom is not pressed, so no nuts are issued and the receipt ends with 40 in stock
    // instead of 0.
    open("生產委外加工作業")
        .press("BtnAdd")
        .enter({{"CUSTNO", "S1"}})
        .addLine({{"ITEMNO", "NUT"}, {"ORDQTY", 40}, {"ORDPRICE", 0}, {"ODP1", "2.5"}, {"ODP2", 12}})
        .press("BtnSav")
        .press("btnSendToPchin");
    auto receipt = form("FPcIssuIn").enter({{"TERMS", "批次外加"}}).press("BtnSav");
    // The piece price stays 0; weight and price per kilogram must both be carried over, or the
    // charge would be lost.
    EXPECT_EQ(storedLines("shipqty, shipprice, shipkg, kgprice"), QStringList("40|0|2.5|12"));
    EXPECT_EQ(totals(), "30|1.5");
    boxes.yes("Yes：寫入資料庫，No");
    receipt.press("BtnSendToLeg");
    EXPECT_EQ(voucher(), QStringList({"2141|0|32", "5101|30|0", "1281|2|0"}));
    EXPECT_EQ(stockOf("NUT"), 40);
}

} // namespace
} // namespace zumis::test
