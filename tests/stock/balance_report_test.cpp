/*
 * Drives the trading forms to save receipts, shipments, outsourcing orders and adjustments on
 * chosen days, then checks the stock balance report against them. The document helpers return a
 * form that is still open, so a test chains lines onto it and presses BtnSav itself; adjust saves
 * on its own. setToday dates what is entered next, so its place before each document matters. The
 * expected figures rest on KIT being made of 2 BOLT and 3 NUT: a traded KIT moves its parts.
 */
#include "foundation/session.h"
#include "tests/driver/trading_test.h"
#include "tests/support/report_catcher.h"

namespace zumis::test {
namespace {

using testing::HasSubstr;

// The members are public because the lambdas in the parameter table below call them from outside
// the class.
class BalanceReport : public TradingTest {
public:
    enum Direction { Normal, Return };

    FormDriver start(const QString& caption, const Entries& header) {
        return open(caption).press("BtnAdd").enter(header);
    }
    FormDriver receipt(Direction direction = Normal) {
        return start("採購進貨單作業", {{"CUSTNO", "S1"}, {"IO", direction == Return}, {"CBAutoItio", true}});
    }
    FormDriver shipment(Direction direction = Normal) {
        return start("銷貨出貨單作業", {{"CUSTNO", "C1"}, {"IO", direction == Return}, {"CBAutoItio", true}});
    }
    static Entries goods(const char* item, int quantity) { return {{"ITEMNO", item}, {"SHIPQTY", quantity}}; }
    void adjust(const char* type, const char* item, int quantity) {
        start("產品庫存調整作業", {{"DBRadioGroup1", type}})
            .addLine({{"ITEMNO", item}, {"IOQTY", quantity}})
            .press("BtnSav");
    }
    FormDriver report(const char* from, const char* to) {
        return open("庫存進耗存查詢").enter({{"DT01", from}, {"DT02", to}}).press("btnQy");
    }
    // The order by fixes the positions in the joined text: BOLT, KIT, NUT.
    QString stocks() { return rows("select itthisqty from jsaitemm order by itemno").join(u' '); }
};

TEST_F(BalanceReport, AMonthOfTradeAddsUpFromOpeningToClosing) {
    execute("update jsaitemm set itcost = 2.5 where itemno = 'BOLT'");
    setToday({2024, 2, 29});
    // Saved the day before the period begins, so these 100 and 200 become the opening quantities.
    receipt().addLine(goods("BOLT", 100)).addLine(goods("NUT", 200)).press("BtnSav");

    setToday({2024, 3, 1});
    // 4 KIT come in as 8 BOLT and 12 NUT: BOLT receives 50 + 8 = 58, and NUT 12 less the 2 sent
    // back, 10.
    receipt().addLine(goods("BOLT", 50)).addLine(goods("KIT", 4)).press("BtnSav");
    receipt(Return).addLine(goods("NUT", 2)).press("BtnSav");
    // 5 KIT take 10 BOLT and 15 NUT, and the returned one gives back 2 and 3, so the net outflow
    // is 30 + 10 - 2 = 38 BOLT and 12 NUT.
    shipment().addLine(goods("BOLT", 30)).addLine(goods("KIT", 5)).press("BtnSav");
    shipment(Return).addLine(goods("KIT", 1)).press("BtnSav");

    setToday({2024, 3, 31});
    start("生產委外加工作業", {{"CUSTNO", "S1"}})
        .addLine({{"ITEMNO", "KIT"}, {"ORDQTY", 10}})
        .press("BtnExpBom")
        .press("BtnSav")
        .press("btnSendToPchin");
    // Only 6 of the 10 ordered KIT arrive, and the parts for the other 4 come back: 20 - 8 = 12
    // BOLT and 30 - 12 = 18 NUT stay issued.
    form("FPcIssuIn").editLine({{"SHIPQTY", 6}}).press("BtnSav").press("BtnCalcBomBack").press("BtnSav");
    adjust("D", "NUT", 5);

    setToday({2024, 4, 1});
    // One day after the period: it must not touch the closing 108, yet current stock reads 109.
    // The loan below leaves stock alone and shows as 9 - 2 = 7 in netOtQty.
    adjust("J", "BOLT", 1);
    start("借出單作業", {{"CUSTNO", "C1"}})
        .addLine({{"ITEMNO", "BOLT"}, {"V10", 9}, {"V1", 2}})
        .press("BtnSav");

    auto form = report("2024/3/1", "2024/3/31").picture("balance");
    // Opening plus receipts and adjustments, less issues and shipments, gives E_qty: for NUT 200 +
    // 10 - 5 - 18 - 12 = 175.
    EXPECT_EQ(form.rows("MtBln",
                        "ITEMNO,Qty_0,Qtyin_0_end,qtyback_0_end,qtyIssu_0_end,qtyout_0_end,E_qty,netOtQty"),
              QStringList({"BOLT|100|58|0|12|38|108|7", "KIT|0|6|0|0|0|6|0", "NUT|200|10|-5|18|12|175|0"}));
    EXPECT_EQ(stocks(), "109 6 175");
    EXPECT_FALSE(form.offers("BtnReSetThisqty"));
    ReportCatcher reports;
    form.enter({{"CBQRD", "庫存進耗存表"}}).press("BitBtn1");
    // 108 BOLT at the cost of 2.5 set above.
    EXPECT_THAT(reports.text(), HasSubstr("合計\t270"));
    reports.savePictures("balance");

    form.showPage("TabSheet2").enter({{"Dt11", "2024/3/1"}, {"Dt12", "2024/3/31"}}).submit("Ed1itno", "NUT");
    // The journal lists signed single movements where the balance nets them. These add up to -25,
    // the step from 200 to 175.
    EXPECT_EQ(form.rows("QDDItIO", "IOTP,IOQTY"),
              QStringList({"B銷售領料|-15", "B銷售領料|3", "C採購入貨|-2", "D採購零件|12", "E委外領出|-30",
                           "G委外退庫|12", "J庫存調整|-5"}));
    // An empty item number lifts the restriction to NUT, so the sum below covers BOLT, KIT and
    // NUT.
    form.submit("Ed1itno", "")
        .picture("balance-journal")
        .enter({{"CBQRD", "產品異動明細表"}})
        .press("BitBtn1");
    EXPECT_EQ(form.set("QDDItIO").sum("IOQTY"), 8 + 6 - 25);
    reports.savePictures("balance-journal");
}

TEST_F(BalanceReport, TheFilterKeepsALongNumberedItemWhoseOnlyMovementIsOutsourcingMaterial) {
    const QString item(40, u'X');
    addItem(item, "線材", 0);
    setToday({2024, 2, 1});
    adjust("J", qPrintable(item), 4);
    setToday({2024, 3, 1});
    // The item has no components, so it is issued as its own material. All 4 leave and the row
    // closes at 0, but the filter must still keep it.
    start("生產委外加工作業", {{"CUSTNO", "S1"}})
        .addLine({{"ITEMNO", item}, {"ORDQTY", 4}})
        .press("BtnExpBom")
        .press("BtnSav");
    EXPECT_EQ(report("2024/3/1", "2024/3/31").enter({{"CBInv", true}}).rows("MtBln", "ITEMNO,Qty_0,E_qty"),
              QStringList(item + "|4|0"));
}

TEST_F(BalanceReport, TheResetKeepsLaterMovementsAndStoresAllOrNothing) {
    adjust("J", "BOLT", 10);
    setToday({2024, 5, 1});
    adjust("K", "BOLT", 3);
    setToday({2024, 3, 15});
    // Puts stock out of step with the movements: BOLT holds 10 - 3 + 50 = 57 and NUT 50.
    execute("update jsaitemm set itthisqty = itthisqty + 50 where itemno <> 'KIT'");
    EXPECT_FALSE(report("2000/1/1", "2024/3/15").offers("BtnReSetThisqty"));
    // DT01 changes without a new query, so the loaded rows still start in 2000. From 16 March BOLT
    // would open at 10, not at the 0 expected at the end.
    report("2000/1/1", "2024/3/16").enter({{"DT01", "2024/3/16"}});
    // Saved after the report was loaded; the reset must still count it, which gives NUT -2 and not
    // 0.
    adjust("O", "NUT", 2);

    auto form = this->form("FInItemBln");
    int updates = 0;
    session().gDbMain.beforeCall = [&](const QString& sql) {
        // The counter advances only on matching statements. Failing at the second one leaves a
        // first update that has to be undone, hence the unchanged "57 0 48".
        if (sql.startsWith("update jsaitemm") && ++updates == 2)
            throw Error("connection lost");
    };
    EXPECT_THROW(form.get<Button>("BtnReSetThisqty").press(), Error);
    // The hook holds a reference to the local counter and must be gone before the next press.
    session().gDbMain.beforeCall = {};
    EXPECT_EQ(stocks(), "57 0 48");

    boxes.expect("期初庫存及目前庫存修正完成");
    form.press("BtnReSetThisqty");
    // BOLT keeps the movement of 1 May: 10 - 3 = 7.
    EXPECT_EQ(stocks(), "7 0 -2");
    EXPECT_EQ(form.rows("MtBln", "Qty_0"), QStringList({"0", "0", "0"}));
}

// A document that moves 3 NUT by its components or material, typed on 15 March; its date and the report's
// column for what it moves.
struct Redated {
    const char* name;
    FormDriver (*type)(BalanceReport&);
    const char *dateField, *column, *moved;
};

class RedatedDocument : public BalanceReport, public testing::WithParamInterface<Redated> {};

TEST_P(RedatedDocument, MovesItsComponentsInItsNewMonth) {
    const Redated& document = GetParam();
    setToday({2024, 3, 15});
    // The first save books the document in March. The second, with the new date, must carry the
    // component movements along, leaving 3 in February and 0 in March.
    document.type(*this).press("BtnSav").enter({{document.dateField, "2024/2/20"}}).press("BtnSav");
    const auto nuts = [&](const char* from, const char* to) {
        return report(from, to).rows("MtBln", QString("ITEMNO,") + document.column).filter("NUT|").join(u' ');
    };
    EXPECT_EQ(nuts("2024/2/1", "2024/2/29"), QString("NUT|") + document.moved);
    EXPECT_EQ(nuts("2024/3/1", "2024/3/31"), QString("NUT|0"));
}

// The lambdas capture nothing, which lets them convert to the plain function pointer in Redated.
// The outsourcing receipt expects -3 because returned material lowers the issue column.
INSTANTIATE_TEST_SUITE_P(
    Forms, RedatedDocument,
    testing::Values(Redated{"Shipment",
                            [](BalanceReport& t) { return t.shipment().addLine(t.goods("KIT", 1)); },
                            "SHIPDT", "qtyout_0_end", "3"},
                    Redated{"Receipt",
                            [](BalanceReport& t) { return t.receipt().addLine(t.goods("KIT", 1)); }, "SHIPDT",
                            "Qtyin_0_end", "3"},
                    Redated{"OutsourcingOrder",
                            [](BalanceReport& t) {
                                return t.start("生產委外加工作業", {{"CUSTNO", "S1"}})
                                    .addLine({{"ITEMNO", "NUT"}, {"ORDQTY", 3}})
                                    .press("BtnExpBom");
                            },
                            "ORDERDT", "qtyIssu_0_end", "3"},
                    Redated{"OutsourcingReceipt",
                            [](BalanceReport& t) {
                                return t.start("生產委外進貨作業", {{"CUSTNO", "S1"}})
                                    .addLine({{"ITEMNO", "KIT"}})
                                    .addLine({{"ITEMNO", "NUT"}, {"IOQTY", 3}}, "QLoTdtl");
                            },
                            "SHIPDT", "qtyIssu_0_end", "-3"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zumis::test
