/*
 * Opens the production data module's sets directly and checks their calculated fields against rows
 * inserted by SQL. Parameters passed to openWith choose the rows, and session values such as the
 * team or the carton unit feed some fields. A few steps go through the order form where a set
 * needs a real sales order.
 */
#include "foundation/session.h"
#include "stock/production/production_data.h"
#include "tests/driver/trading_test.h"

namespace zumis::test {
namespace {

class ProductionData : public TradingTest {
protected:
    // Joins the display texts rather than the raw values, so number formatting is part of what the
    // tests compare.
    static QString shown(DataSet& set, const QStringList& fields) {
        QStringList texts;
        for (const QString& name : fields)
            texts << set[name].text();
        return texts.join(u'|');
    }
    void receive(int key, QDate date, const QString& item, int direction, Currency price) {
        insert("jpcwkinm", {{"wkinno", key}, {"indt", date}, {"custno", "S1"}});
        insert("jpcwkind", {{"pk_wkio", key},
                            {"wkinno", key},
                            {"issusno", 7},
                            {"itemno", item},
                            {"pcname", "電鍍"},
                            {"io", direction},
                            {"inqty", 30},
                            {"inkg", 6},
                            {"price", price},
                            {"ctn1", 2}});
    }

    const QDate day{2024, 3, 15};
};

TEST_F(ProductionData, EverySetStartsClosedAndOpens) {
    // The whole module is checked before anything opens, so a set that opens another cannot spoil
    // the check.
    for (DataSet* set : FPcDm().all<DataSet>())
        EXPECT_FALSE(set->active()) << set->name().toStdString();
    for (DataSet* set : FPcDm().all<DataSet>())
        EXPECT_NO_THROW(set->open()) << set->name().toStdString();
}

TEST_F(ProductionData, AWorkOrderIsPlannedAndReportedWithoutTheLunchHour) {
    TFPcDm& dm = FPcDm();
    insert("jpcpcname", {{"pk_pcname", 5}, {"pcname", "成型"}});
    dm.QWorkOrders.openWith({"%"});
    dm.QWorkOrders.appendRow({{"WKNO", "W1"}, {"ITEMNO", "BOLT"}, {"WKQTY", 900}, {"WKFNDT_P", day}});
    // Only the finished quantity is given; number, item, the 900 pieces and the user are filled in
    // from the current work order. Open quantity is 900 - 200 = 700.
    dm.QWorkProcesses.appendRow({{"FNQTY", 200}});
    EXPECT_EQ(rows("select wkno, wkitemno, wkpdcqty, cruser from jpcwkpcd"),
              QStringList("W1|BOLT|900|ADMIN"));
    EXPECT_EQ(dm.QWorkProcesses["openqty"].num(), 700);

    dm.QProdRecords.openWith({"W1"});
    // All three start at 11:00. Ending at 12:59:30 gives 119.5 minutes, rounded to 120 with no
    // break taken off. Ending at 13:10 gives 130 less the 60 of lunch, so 70. Without an end the
    // minutes stay empty.
    for (const Value& end : {Value(day, QTime(12, 59, 30)), Value(day, QTime(13, 10)), Value(noDate)})
        dm.QProdRecords.appendRow({{"WKNO", "W1"},
                                   {"PCNAME", "成型"},
                                   {"PDQTY", 100},
                                   {"DT_S", Value(day, QTime(11, 0))},
                                   {"DT_E", end}});
    EXPECT_EQ(rows("select pk_pcname, prodmin from jpcprod order by pk_prod"),
              QStringList({"5|120", "5|70", "5|"}));
    dm.QWorkProgress.openWith({"W1"});
    // The record without an end still counts: 3 * 100 of 900 pieces.
    EXPECT_EQ(dm.QWorkProgress["fnpercent"].num(), 33.3333_c);
}

TEST_F(ProductionData, AnIssueShowsWhatIsOutstandingAndItsPricesToItsOwnTeamOnly) {
    insert("jpcwkm", {{"wkno", "W1"}, {"custno", "C1"}});
    insert("jpcwkissum", {{"wkissuno", "I1"}, {"custno", "S1"}, {"issudt", day}});
    insert("jpcwkissud", {{"issusno", 7},
                          {"wkissuno", "I1"},
                          {"wkno", "W1"},
                          {"itemno", "BOLT"},
                          {"issuqty", 120},
                          {"issuwt", 0.25_c},
                          {"price", 2},
                          {"kgprice", 10},
                          {"u_cost0", 100}});
    receive(1, day, "BOLT", 1, 2);
    Query& issues = FPcDm().QProcessIssues;
    issues.openWith({day, day});
    // Outstanding is issued less received: 120 - 30 = 90 pieces and 30 - 6 = 24 kg, with 25
    // percent in. FORCUSTNO is the customer of the work order, not the supplier S1 of the issue.
    EXPECT_EQ(shown(issues, {"issuedkg", "uninqty", "uninkg", "inpercent", "teamAmt", "pricedamt", "ymissu",
                             "FORCUSTNO"}),
              "30|90|24|25|240|200|202403|C1");
    for (const auto& [team, price] : {std::pair{"中鋼", "2"}, {"燁輝", "X"}, {"燁輝總部", "X"}}) {
        session().gsTeamNo = team;
        // The set is read again so that the price is worked out for the new team; the two other
        // teams see X. The third name extends the second, so a match on the beginning alone would
        // show up.
        issues.reopen();
        EXPECT_EQ(issues["teamPrice"].text(), price) << team;
    }
    issues["ISSUKG"] = 1;
    EXPECT_EQ(issues["ISSUQTY"].num(), 4000);
    issues.cancel();
}

TEST_F(ProductionData, AReceiptIsSignedKeepsItsRowsAndBringsThePricesOfItsPlating) {
    execute("update jsaitemm set itsize = 'M8', platno = itemno");
    // Five receipts, of which the price history should keep two: 2 and 3 add up to 5. The first is
    // too old, the third has no price to add, and the fourth is for another plating number.
    receive(1, day.addDays(-400), "BOLT", 1, 1);
    receive(2, day.addDays(-9), "BOLT", 1, 2);
    receive(3, day.addDays(-8), "BOLT", 1, 0);
    receive(4, day.addDays(-7), "NUT", 1, 4);
    receive(5, day, "BOLT", -1, 3);
    session().gsStrCtn1 = "大";
    Query& receipts = FPcDm().QProcessReceipts;
    receipts.openWith({day, day});
    // The range of one day selects the last receipt. Its direction -1 turns quantity, weight and
    // amount negative, while the carton count stays positive and takes its unit from the session.
    EXPECT_EQ(shown(receipts, {"IOQTY", "IOKG", "amt", "idctnstr"}), "-30|-6|-90|2大");
    EXPECT_EQ(FPcDm().QPriceHistory.sum("PRICE"), 5);
    EXPECT_ANY_THROW(receipts.remove());
    EXPECT_ANY_THROW(receipts.append());
}

TEST_F(ProductionData, NeedsBatchesAndSubProcessesComeFromTheirTables) {
    TFPcDm& dm = FPcDm();
    open("訂單(報價)作業")
        .press("BtnAdd")
        .enter({{"CUSTNO", "C1"}})
        .addLine({{"ITEMNO", "KIT"}, {"ORDQTY", 10}})
        .press("BtnSav");
    dm.QOrderNeeds.openWith({"OD24030001"});
    // 10 kits need 20 BOLT and 30 NUT.
    EXPECT_EQ(dm.QOrderNeeds.sum("needqty"), 50);

    insert("jinlotm", {{"lotno", "L1"}, {"itemno", "BOLT"}});
    // The quantity doubles as the key, so the two rows must differ in quantity.
    for (const auto& [direction, quantity] : {std::pair{1, 90}, {-1, 40}})
        insert("jinitemiom", {{"itemiono", quantity},
                              {"itemno", "BOLT"},
                              {"lotno", "L1"},
                              {"io", direction},
                              {"ioqty", quantity}});
    dm.QBatchMovements.openWith({"L1"});
    EXPECT_EQ(dm.QBatchMovements.sum("inqty"), 90);
    EXPECT_EQ(dm.QBatchMovements.sum("outqty"), 40);

    receive(1, day, "BOLT", 1, 2);
    execute("update jpcwkind set lotno = 'L1', inwt = 4");
    execute("update jsaitemm set pc_itunit = 100, itemno2 = '螺絲'");
    // The sub-process is found through this parameter row: the item's itemno2 matches params0, and
    // params1 is the name shown.
    insert("jmisparad",
           {{"pk_param", 900}, {"paramname", "ITPCGROUP"}, {"params0", "螺絲"}, {"params1", "鍍鋅"}});
    dm.QProcessReceipts.openWith({day, day});
    EXPECT_EQ(shown(dm.QProcessReceipts, {"thiskg", "subpcname"}), "20|鍍鋅");
}

} // namespace
} // namespace zumis::test
