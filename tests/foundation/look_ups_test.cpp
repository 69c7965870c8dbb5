/*
 * Exercises the look-up module, TFHalvaneDm, and the shared module behind FDmPuB() on a database
 * that holds two partners and two items. Each test adds goods documents or order lines through the
 * fixture's helpers, calls a look-up, and reads the result from the module's own data sets.
 * listed() turns such a set into text for comparison. Several look-ups depend on state set
 * beforehand, such as the item found last or rules and field names kept in session(). Dates are
 * counted from session().gdtoday where the look-up is measured against today.
 */
#include "foundation/data/look_ups.h"
#include "foundation/data/shared_data.h"
#include "foundation/routines.h"
#include "tests/foundation/shared_data_test.h"

namespace zumis::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives one text for each row, with the fields joined by a bar in the order asked for. A null
// field leaves an empty place.
QStringList listed(DataSet& set, const QString& fields) {
    QStringList rows;
    set.forEach([&] {
        QStringList values;
        for (const QString& field : fields.split(u','))
            values << set[field].text();
        rows << values.join(u'|');
    });
    return rows;
}

class LookUps : public SharedDataTest {
protected:
    LookUps() {
        insert("jsacustm", {{"custno", "C1"}, {"custnames", "大成"}});
        insert("jsacustm", {{"custno", "S1"}, {"custnames", "中鋼"}});
        insert("jsaitemm", {{"itemno", "AB1"},
                            {"itname", "保養包"},
                            {"itprice", 100},
                            {"itprice3", 90},
                            {"descno", "471"},
                            {"itcost", 6},
                            {"itlastqty", 8}});
        // The note in itemno2 is what sets this item apart from AB1; FindItem is expected to pass
        // over it.
        insert("jsaitemm", {{"itemno", "OLD"}, {"itemno2", "已停用"}});
    }

    using Columns = std::vector<std::pair<QString, Value>>;

    /// A document of one line of AB1.
    void document(const QString& number, QDate date, int direction, Columns line) {
        // The prefix of the number decides the side: OD goes to customer C1, anything else comes
        // from supplier S1.
        const bool isSale = number.startsWith("OD");
        insert("jpkshipm", {{"shipno", number},
                            {"shiptype", number.left(2)},
                            {"custno", isSale ? "C1" : "S1"},
                            {"shipdt", date},
                            {"io", direction},
                            {"curr", "NTD"},
                            {"dt_mtry", noDate}});
        // The caller's columns arrive by value and are completed here. A sale's line has the
        // direction of its header, a receipt's line the opposite one: PI1 with direction 1 gets io
        // 1 in jpkshipm and io -1 in jpkshipd.
        line.insert(line.end(), {{"shipsno", ++key},
                                 {"shipno", number},
                                 {"itemno", "AB1"},
                                 {"lotno", "ITQTY"},
                                 {"io", isSale ? direction : -direction}});
        insert("jpkshipd", line);
    }

    // The type doubles as the order number. The returned key goes into a goods line's ordsno,
    // which ties the delivery to the order.
    int orderLine(const QString& type, int quantity) {
        insert("jsaorderm", {{"orderno", type}, {"ordtype", type}, {"custno", "C1"}});
        insert(
            "jsaorderd",
            {{"ordsno", ++key}, {"orderno", type}, {"itemno", "AB1"}, {"ordqty", quantity}, {"ordfn", "N"}});
        return key;
    }

    // One counter serves goods lines and order lines. It starts at 0 in each test, so keys can be
    // foretold: the third document of a test without orders has shipsno 3.
    int key = 0;
    TFHalvaneDm dm;
};

TEST_F(LookUps, ItemsAreFoundExactlyAndPricedForThePartner) {
    insert("jsacuitemd",
           {{"pk_cuitem", 1}, {"itemno", "AB1"}, {"custno", "C1"}, {"custpartno", "P-1"}, {"saprice", 77}});
    // Read as SQL patterns, A_1 and A% would both match AB1, so they show that the number is
    // compared literally. The empty and the overlong number must simply not be found, without an
    // exception.
    for (const char* number :
         {"A_1", "A%", "OLD", "", "a number that is very much longer than the column can hold"})
        EXPECT_FALSE(dm.FindItem("C1", number)) << number;
    EXPECT_TRUE(dm.FindItemByBarcode("C1", "471"));
    EXPECT_EQ(dm.qItData["CIdSaprice"].num(), 77);
    EXPECT_TRUE(dm.FindItem("S1", "AB1"));
    // The same field held 77 for C1 a moment ago. S1 has no price of its own, so the earlier
    // partner's price must not remain.
    EXPECT_TRUE(dm.qItData["CIdSaprice"].isNull());
    EXPECT_EQ(dm.FindCustPartno("C1", "P-1"), "AB1");
    // P_1 would match P-1 as a pattern. A number that is not found comes back as the text
    // "isempty", not as an empty string.
    EXPECT_EQ(dm.FindCustPartno("C1", "P_1"), "isempty");

    // No item is passed, so the prices are those of the item found before, AB1. Grade 3 starts
    // from itprice3: 90 x 50% = 45. A rate of 0 does not make the price zero, and grade A takes
    // 80% of 100.
    EXPECT_EQ(dm.GetCustPrice("3", 50), 45);
    EXPECT_EQ(dm.GetCustPrice("2", 0), 100);
    EXPECT_EQ(dm.GetCustPrice("A", 80), 80);
}

TEST_F(LookUps, GoodsLinesWithTheirAmountsHistoryAndProfit) {
    const QDate day = session().gdtoday;
    document("OD1", day.addDays(-9), 1,
             {{"shipqty", 3}, {"shipprice", 10.5_c}, {"v18", 4}, {"sdrmk", "first"}});
    document("OD2", day.addDays(-2), -1,
             {{"shipqty", 1}, {"shipprice", 12.5_c}, {"v16", 30}, {"sdrmk", "last"}});
    document("PI1", day, 1, {{"shipqty", 5}, {"shipprice", 7}});

    dm.FindShipdata({.shipType = "OD", .itemName = "保養%"});
    // Amounts are rounded after multiplying: 3 x 10.5 = 31.5 becomes 32 and -12.5 becomes -13,
    // while leathamt drops the sign. The margin uses the unrounded amount and v18: 31.5 - 3 x 4 =
    // 19.5.
    EXPECT_THAT(listed(dm.QShipdata, "SHIPNO,SHIPQ,SHIPAMT,leathamt,grossMargin"),
                ElementsAre("OD1|3|32|32|19.5", "OD2|-1|-13|13|-12.5"));
    dm.FindShipdata({.direction = 2, .custNo = "C1"});
    // OD2 is two days old and has 30 in v16, which gives 28 days from today. The date before it is
    // that of OD1, nine days ago.
    EXPECT_EQ(dm.QShipdata["nextmaintaindt"].date(), day.addDays(28));
    EXPECT_EQ(dm.QShipdata["cal_lastmainindt"].date(), day.addDays(-9));
    dm.FindShipdata({.from = day, .to = day, .direction = 1});
    // The amount is 5 x 7 = 35. The bar code text joins the document type and the line key; PI1
    // was the third line inserted, hence PI3.
    EXPECT_THAT(listed(dm.QShipdata, "INQTY,INAMT,PIThisqty,BC_shipsno"), ElementsAre("5|35|5|PI3"));

    dm.OpenPartnerHistory("C1", "OD");
    EXPECT_THAT(listed(dm.QCuHisItem, "ITEMNO,MINPRICE,MAXPRICE"), ElementsAre("AB1|10.5|12.5"));
    // An empty partner must give no rows, not the history of everyone.
    dm.OpenPartnerHistory("", "OD");
    EXPECT_TRUE(dm.QCuHisItem.isEmpty());
    dm.OpenItLastShip("%", "%", "AB1", "OD");
    EXPECT_EQ(dm.QItLastShip["SDRMK"].text(), "last");

    // The standard cost is 6; the receipt made the last cost 7.
    dm.QPfItCost.openWith({day.addDays(-30), day, "%", "%", "%"});
    // For OD1 the profit is 31.5 - 3 x 6 = 13.5 on the standard cost and 31.5 - 3 x 7 = 10.5 on
    // the last cost. The return gives -12.5 + 6 = -6.5 and -12.5 + 7 = -5.5.
    EXPECT_THAT(listed(dm.QPfItCost, "SHIPAMT,PfAmt,PfLAmt"), ElementsAre("31|13.5|10.5", "-12|-6.5|-5.5"));
    dm.StCuPrf.openWith({day.addDays(-30), day, "%", "%"});
    // The sums for the customer: 31.5 - 12.5 = 19, 13.5 - 6.5 = 7 and 10.5 - 5.5 = 5.
    EXPECT_THAT(listed(dm.StCuPrf, "SHIPAMT,MG_itcost,MG_SDCOST,MG_LastIn"), ElementsAre("19|7|7|5"));

    dm.OpenIoItRec("%", "%", day, "onlyio");
    EXPECT_THAT(listed(dm.QIoItRec, "ITEMNO"), ElementsAre("AB1"));
    // OD2 moved AB1 two days ago, so within the last five days the item is not idle. Counted from
    // today alone, as in the next call, it is.
    dm.FindIdleItems({.shipType = "OD", .from = day.addDays(-5), .inStockOnly = true});
    EXPECT_THAT(listed(dm.QIdleItno, "ITEMNO"), IsEmpty());
    dm.FindIdleItems({.shipType = "OD", .from = day, .notLike = "O%"});
    EXPECT_THAT(listed(dm.QIdleItno, "ITEMNO"), ElementsAre("AB1"));
}

TEST_F(LookUps, AvailableQuantityAndTheProposalByEachRule) {
    const QDate day = session().gdtoday;
    // Of 12 ordered 11 have come in, which leaves 1 on order. Of the 5 sold 1 has gone out, which
    // leaves 4 unshipped and 11 - 1 = 10 in stock.
    document("PI1", day, 1, {{"shipqty", 11}, {"ordsno", orderLine("PH", 12)}});
    document("OD1", day, 1, {{"shipqty", 1}, {"ordsno", orderLine("OD", 5)}, {"v20", 4}});
    insert("jinitemiom", {{"itemiono", 1}, {"itemno", "AB1"}, {"io", 0}, {"ioqty", 2}});

    // 10 in stock, 1 on order, 4 unshipped, 2 to be issued, 4 to be picked; the safety stock is 8.
    for (const auto& [rule, figures] : {std::pair{1, "9|1"}, {2, "6|2"}, {0, "5|3"}}) {
        // The rule is read from the session, so it is set before each opening. With rule 0 the 5
        // free pieces are 3 short of the safety stock of 8; with rule 2 the 6 free pieces are 2
        // short.
        session().giAvailQtyRule = rule;
        dm.OpenItInv({.itemNo = "A%"});
        EXPECT_THAT(listed(dm.MtItInv, "freeqty,PlanPchQty"), ElementsAre(figures));
    }
    dm.OpenItInv({});
    dm.FilterItInv(5);
    dm.FilterItInv(7);
    EXPECT_THAT(listed(dm.MtItInv, "ITEMNO"), ElementsAre("AB1"));
}

TEST_F(LookUps, EveryQueryFitsTheSchema) {
    // HQDB is a connection of its own. It is pointed at the test database so that queries using it
    // can be opened too.
    dm.HQDB.connect(databasePath());
    for (Query* query : dm.all<Query>())
        EXPECT_NO_THROW(query->open()) << query->name().toStdString();
    EXPECT_NO_THROW(FDmPuB().QLotPlace.open());
    EXPECT_EQ(FDmPuB().GetCtnWtByName("none"), 0);
}

TEST_F(LookUps, PeriodsFollowTheClosingDay) {
    MemTable row;
    row.define(
           {{"custym", FieldType::Integer}, {"custdate", FieldType::Date}, {"custpay", FieldType::Integer}})
        .open();
    // Each entry holds the closing day, the date, the period already closed and the expected
    // period. The 25th itself still belongs to March, while 26 December passes into 202501. A date
    // in a closed period moves to the one after it, so 202404 gives 202405. Closing days 0 and 32
    // and a null date give noPeriod.
    const std::tuple<int, Value, int, int> periods[] = {
        {25, QDate(2024, 3, 25), 0, 202403},      {25, QDate(2024, 12, 26), 0, 202501},
        {25, QDate(2024, 3, 25), 202404, 202405}, {0, QDate(2024, 3, 1), 0, noPeriod},
        {32, QDate(2024, 3, 1), 0, noPeriod},     {25, {}, 0, noPeriod}};
    for (const auto& [closingDay, date, closed, period] : periods) {
        FDmPuB().CalcArYm(row["custym"], closingDay, closed, date);
        EXPECT_EQ(row["custym"].integer(), period);
    }
    row["custpay"] = 25;
    // The last closed month is derived from the date and closing day 25: on 10 January the month
    // of January is still open, which gives 202312, while 25 March closes 202403.
    for (const auto& [closed, month] :
         {std::pair{QDate(2024, 1, 10), 202312}, {QDate(2024, 3, 25), 202403}, {noDate, 0}}) {
        row["custdate"] = closed;
        FDmPuB().CalcCustYm(row);
        EXPECT_EQ(row["custym"].integer(), month);
    }
    // The date lies in the future, so the expected day after it can only come from the closing
    // date and not from today. The closing day itself still counts as closed, and noDate closes
    // nothing.
    const QDate closed = session().gdtoday.addDays(3);
    EXPECT_FALSE(FDmPuB().IsAfterCloseDate(closed, closed));
    EXPECT_TRUE(FDmPuB().IsAfterCloseDate(noDate, closed));
    FDmPuB().SetDateAfterClose(closed, row["custdate"]);
    EXPECT_EQ(row["custdate"].date(), closed.addDays(1));
}

TEST_F(LookUps, StatisticsAndPrintTables) {
    MemTable lines;
    lines.define({{"sno", FieldType::Integer}, {"custno"}, {"custnames"}, {"shipq", FieldType::Number, 4}});
    lines.setRows({{1, "B", "b", 1}, {2, "A", "old", 5}, {3, "A", "new", 2.5_c}});
    // The grouping field is taken from the session. The two rows of A become 5 + 2.5 = 7.5 with
    // the name of the later row, and the groups come out sorted although B was inserted first. The
    // shipamt asked for below does not exist in lines and must do no harm.
    session().gslShare = {"custno"};
    FDmPuB().SumToMemTable(lines, FDmPuB().MtShipSt, "shipq;shipamt", "custnames");
    EXPECT_THAT(listed(FDmPuB().MtShipSt, "custno,custnames,shipq"), ElementsAre("A|new|7.5", "B|b|1"));

    // Three rows are filled up to one page of 5. With a page of 2 they stay 3 unless a multiple is
    // asked for, which gives 4; 3 is already a multiple of 3.
    for (const auto& [pageSize, toMultiple, count] :
         {std::tuple{5, false, 5}, {2, false, 3}, {3, true, 3}, {2, true, 4}}) {
        FDmPuB().FillPrintPage(lines, pageSize, toMultiple);
        EXPECT_EQ(FDmPuB().MTTemp.recordCount(), count);
    }
    // The last round of the loop added one filler row, whose high sno places it after the real
    // ones.
    EXPECT_EQ(listed(FDmPuB().MTTemp, "sno,shipq").last(), "999999|0");

    FDmPuB().MTCheck.open();
    // Fourteen nines, to show that the amount in words is written through to its ending even for a
    // very large sum.
    FDmPuB().MTCheck.appendRow({{"chkamt", 999'999'999'999'99}});
    EXPECT_TRUE(FDmPuB().MTCheck["tw_amt"].text().endsWith("元整"));
}

} // namespace
} // namespace zumis::test
