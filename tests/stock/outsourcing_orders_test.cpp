/*
 * Drives the outsourcing order form and compares the stored material rows and stock with
 * hand-worked figures. Order lines go into qDtl and their material into QLoTdtl, and stock moves
 * when the form is saved. The quantities rest on a KIT made of 2 BOLT and 3 NUT, so changing those
 * components in the base data shifts the expected numbers here.
 */
#include "sales/data/sales_data.h"
#include "tests/driver/trading_test.h"
#include "tests/support/report_catcher.h"

namespace zumis::test {
namespace {

using testing::HasSubstr;

class OutsourcingOrders : public TradingTest {
protected:
    FormDriver start() { return open("生產委外加工作業").press("BtnAdd").enter({{"CUSTNO", "S1"}}); }
    /// 100 kits to be assembled at 3, and 40 nuts to be plated at 12 a kilogram for their 2.5 kg.
    FormDriver kitsAndNuts() {
        return start()
            .addLine({{"ITEMNO", "KIT"}, {"ORDQTY", 100}, {"ORDPRICE", 3}, {"ODDVDT", "2024/3/15"}})
            .addLine({{"ITEMNO", "NUT"}, {"ITMTRA", "電鍍"}, {"ORDQTY", 40}, {"ODP1", "2.5"}, {"ODP2", 12}});
    }
    QStringList material() { return rows("select itemno, ioqty, iormk from jinitemiom order by itemiono"); }
};

TEST_F(OutsourcingOrders, TheBillOfMaterialsIsIssuedAndLeavesStockOnSaving) {
    // Raises the bolts per kit from 2 to 2.5, so 100 kits need 250 BOLT and 300 NUT. The plated
    // NUT has no components and is issued as itself, 40 with an empty remark. The free-text * line
    // issues nothing.
    addComponent("KIT", "BOLT", 0.5_c);
    auto form = kitsAndNuts().addLine({{"ITEMNO", "*"}, {"WKDESC1", "運費"}}).press("BtnExpBom");
    EXPECT_EQ(stockOf("BOLT"), 0);
    form.press("BtnSav").goTo("qDtl", {{"ITEMNO", "KIT"}}).picture("outsourcing-order");
    EXPECT_EQ(material(), QStringList({"BOLT|250|2.5*100", "NUT|300|3*100", "NUT|40|"}));
    EXPECT_EQ(stockOf("BOLT"), -250);
    EXPECT_EQ(stockOf("NUT"), -340);

    ReportCatcher reports;
    form.enter({{"CBQRD", "委外加工單"}}).press("BtnRfh");
    // 100 * 3 for the kits plus 2.5 * 12 for the plating; the 40 nuts do not multiply the price by
    // weight.
    EXPECT_THAT(reports.text(), HasSubstr("合計 NTD\t330"));
    EXPECT_THAT(reports.text(), HasSubstr("螺帽 M8\t340"));
    reports.savePictures("outsourcing-order");

    // RGExpRec limits the expansion to the current line. It adds to the earlier issue instead of
    // replacing it, so NUT goes from -340 to -380 while BOLT stays.
    form.goTo("qDtl", {{"ITEMNO", "NUT"}})
        .enter({{"RGExpRec", "目前委外品號"}})
        .press("BtnExpBom")
        .press("BtnSav");
    EXPECT_EQ(stockOf("BOLT"), -250);
    EXPECT_EQ(stockOf("NUT"), -380);

    form.showPage("TabSheet2").enter({{"ED2Itno", "KIT"}}).press("btnQy").picture("outsourcing-lines");
    EXPECT_EQ(FSADM().QitOrd.recordCount(), 1);
    form.showPage("TabIssues").press("btnQy").enter({{"CBQRD", "委外領料明細表"}}).press("BtnRfh");
    reports.savePictures("outsourcing-issues");
    EXPECT_EQ(form.rows("QIssuIoRec", "IOITEMNO,IOQTY"), QStringList({"BOLT|250", "NUT|300"}));
}

TEST_F(OutsourcingOrders, MaterialIsTypedOnNewRowsOnlyAndMustBeAKnownItem) {
    setSetting("gbItemnoCheck", "N");
    auto form = start().addLine({{"ITEMNO", "KIT"}});
    boxes.expect("品號輸入錯誤");
    // B_LT would match BOLT if the lookup used it as a LIKE pattern. The refused row stays open,
    // so the same row is then corrected to BOLT.
    form.addLine({{"ITEMNO", "B_LT"}}, "QLoTdtl").editLine({{"ITEMNO", "BOLT"}, {"IOQTY", 5}}, "QLoTdtl");
    form.addLine({{"ITEMNO", "NUT"}, {"IOQTY", 6}}, "QLoTdtl").press("BtnSav");
    EXPECT_EQ(stockOf("BOLT"), -5);
    EXPECT_EQ(stockOf("NUT"), -6);
    Grid& grid = form.get<Grid>("DBGMaterial");
    EXPECT_FALSE(grid.canEdit(grid.column("ITEMNO")));
    // The quantity of a saved row can still change, and the new figure replaces the old one in
    // stock: -8, not -13.
    form.editLine({{"IOQTY", 8}}, "QLoTdtl").press("BtnSav");
    EXPECT_EQ(stockOf("BOLT"), -8);
}

TEST_F(OutsourcingOrders, MaterialGoesOrStaysWithItsLine) {
    auto form = kitsAndNuts().press("BtnExpBom").press("BtnSav");
    boxes.type("委外單號", Boxes::proposal);
    // The copy takes the order lines without their material, so the count stays at the three rows
    // of the first order.
    form.press("BtnCopyAdd").press("BtnSav");
    EXPECT_EQ(material().size(), 3);

    form.goTo("qMain", {{"ORDERNO", "SU24030001"}}).goTo("qDtl", {{"ITEMNO", "KIT"}}).press("BtnDlt_d");
    // The first deletion takes the KIT line and its two material rows. The second is refused
    // because it would leave a header without lines.
    boxes.expect("不可只有單頭");
    form.press("BtnDlt_d").press("BtnSav");
    EXPECT_EQ(material(), QStringList("NUT|40|"));
    deleteRecord(form);
    EXPECT_TRUE(material().isEmpty());
    EXPECT_EQ(stockOf("NUT"), 0);
}

TEST_F(OutsourcingOrders, AMissingPriceFallsBackToTheStandardCost) {
    execute("update jsaitemm set itcost = 18, lastincost = 17 where itemno = 'BOLT'");
    // The two costs differ so that the price tells which column it came from: D reads lastincost,
    // the others get 18.
    const std::pair<const char*, Currency> cases[] = {{"A", 18}, {"B", 18}, {"C", 18}, {"D", 17}};
    for (const auto& [basis, price] : cases) {
        execute("update jsacustm set custtype = ? where custno = 'S1'", {basis});
        auto form = start().addLine({{"ITEMNO", "BOLT"}});
        EXPECT_EQ(form.set("qDtl")["ORDPRICE"].num(), price) << basis;
        cancel(form);
    }
}

TEST_F(OutsourcingOrders, LinesFromASalesOrderPointBackToIt) {
    open("訂單(報價)作業")
        .press("BtnAdd")
        .enter({{"CUSTNO", "C1"}})
        .addLine({{"ITEMNO", "BOLT"}, {"ORDQTY", 500}})
        .press("BtnSav")
        .enter({{"RGPChIssu", "委外單"}, {"EdNewSuppno", "S1"}})
        .press("BtnSendToPchOrd");
    auto order = form("FPcItIssuEdit").showPage("TabSheet1").enter({{"RG9Qytype", "OD訂單"}}).press("btnQy");
    order.tick("DBGSel", {{"ITEMNO", "BOLT"}})
        .enter({{"EdNewSuppno", "S1"}})
        .press("BtnOrdToShip")
        .press("BtnSav");
    // Both routes store the ordsno of the sales line in odp5. The second order takes the full 500
    // again, although the first already covers that quantity.
    EXPECT_EQ(
        rows("select o.orderno, o.ordqty, s.orderno from jsaorderd o join jsaorderd s on s.ordsno = o.odp5"
             " order by 1"),
        QStringList({"SU24030001|500|OD24030001", "SU24030002|500|OD24030001"}));
}

} // namespace
} // namespace zumis::test
