/*
 * Checks the sales data module against a real database: the order-line search with its calculated
 * columns, the detail queries that follow the current line, price look-ups and item upkeep. Tests
 * insert orders, lines and goods documents through the fixture's helpers, run a search and read
 * the current row. A search must be repeated after direct SQL changes, because the open set keeps
 * the rows it has read. Every expected amount, date and price rests on the fixture's fixed day and
 * user.
 */
#include "sales/data/sales_data.h"

#include "foundation/routines.h"
#include "platform/widgets/inputs.h"
#include "tests/foundation/shared_data_test.h"

namespace zumis::test {
namespace {

using Columns = std::vector<std::pair<QString, Value>>;

// Gathers one field from every row, so a single string checks both which rows came back and their
// order.
QString joined(DataSet& set, const char* field) {
    return gpFieldToList(set[field]).join(u' ');
}

/// Null stays apart from 0: it is expected as "".
void expectRow(DataSet& set, const std::vector<std::pair<const char*, QString>>& expected) {
    // The column name is added to the message because one row often has many expectations.
    for (const auto& [name, text] : expected)
        EXPECT_EQ(set[name].text(), text) << name;
}

class SalesData : public SharedDataTest {
protected:
    // The day is 2024-06-15 and the user ANN: the twelve-month price window counts back from the
    // one, and the stamps on prices and new items carry the other. The clock is set before
    // gpGetServerTime is called.
    SalesData() {
        setNow({2024, 6, 15});
        session().gbNowFromServer = false;
        session().gsuser = "ANN";
        gpGetServerTime(true);
        insert("jsacustm", {{"custno", "C1"}, {"custnames", "大同"}, {"custadd", "台北總公司"}});
        insert("jsaitemm", {{"itemno", "BOLT-M6"}, {"itname", "螺絲"}, {"itprice", 9}});
    }

    void order(const QString& no, const QString& kind, QDate date, const QString& partner = "C1") {
        insert("jsaorderm", {{"orderno", no}, {"ordtype", kind}, {"orderdt", date}, {"custno", partner}});
    }

    // The key serves as both ordsno and serno, so it must be unique across all orders of a test.
    // The caller's columns must not repeat the four added here.
    void line(int key, const QString& orderNo, Columns more = {}) {
        more.insert(more.end(),
                    {{"ordsno", key}, {"serno", key}, {"orderno", orderNo}, {"itemno", "BOLT-M6"}});
        insert("jsaorderd", more);
    }

    /// A goods document of one line; `io` is the line's.
    void goods(const QString& no, const QString& type, QDate date, int orderLine, int io, Columns more) {
        // The header has the line's direction for OD and the opposite one for other types: a PI
        // line with -1 gets a header with 1.
        insert("jpkshipm", {{"shipno", no},
                            {"shiptype", type},
                            {"shipdt", date},
                            {"custno", "C1"},
                            {"io", type == "OD" ? io : -io},
                            {"ex_ratio", 30}});
        more.insert(more.end(), {{"shipsno", ++lastKey_},
                                 {"shipno", no},
                                 {"ordsno", orderLine},
                                 {"io", io},
                                 {"itemno", "BOLT-M6"}});
        insert("jpkshipd", more);
    }

    TFSADM sales;
    // A reference into sales, so it has to be declared after it.
    Query& lines = sales.QitOrd;

private:
    // Goods lines count from 101, which keeps their keys apart from the small order-line keys.
    int lastKey_ = 100;
};

TEST_F(SalesData, OpenQuantitiesFollowShipmentsReturnsAndReceipts) {
    order("OD1", "OD", {2024, 5, 1});
    // Runs before PH1 exists, so the rate of 30 applies to OD1 alone. That is why PH1's 50 x 2
    // stays 100 in local currency.
    execute("update jsaorderm set ex_ratio = 30");
    line(1, "OD1", {{"ordqty", 100}, {"ordprice", 2.5_c}, {"odp1", 60}, {"oddvdt", noDate}});
    line(2, "OD1", {{"ordqty", 7}, {"odp1", 0}});
    goods("S1", "OD", {2024, 5, 2}, 1, 1, {{"shipqty", 41}, {"shipprice", 2.5_c}});
    goods("S2", "OD", {2024, 5, 3}, 1, -1, {{"shipqty", 11}, {"shipprice", 2.5_c}});
    order("PH1", "PH", {2024, 5, 4});
    line(3, "PH1", {{"ordqty", 50}, {"ordprice", 2}, {"odp5", 1}});
    goods("P1", "PI", {2024, 5, 5}, 3, -1, {{"shipqty", 20}, {"shipkg", 2}});
    goods("P2", "PI", {2024, 5, 6}, 3, -1, {{"shipqty", 15}, {"shipkg", 1.5_c}});

    sales.FindItOrd({});
    // 41 shipped less 11 returned leaves 30 delivered and 70 open. The ratio compares the price in
    // local currency with odp1: 2.5 x 30 = 75 against 60 is 25 percent more. noDate shows as blank
    // text.
    expectRow(lines, {{"unshipqty", "70"},
                      {"SHIPEDDT", "2024-05-03#S2"},
                      {"ordamt", "250"},
                      {"OrdNtAmt", "7500"},
                      {"shipntamt", "2250"},
                      {"unshipntamt", "5250"},
                      {"Ratio_pf", "25"},
                      {"str_cal_oddvdt", ""}});
    // 41 x 2.5 = 102.5 and -11 x 2.5 = -27.5 appear as 102 and -27. The rate is applied to these
    // whole amounts, giving 3060 and -810.
    EXPECT_EQ(joined(sales.qOrdShipdata, "SHIPAMT"), "102 -27");
    EXPECT_EQ(joined(sales.qOrdShipdata, "NTAmt"), "3060 -810");
    lines.next();
    // A line without shipments has no shipped quantity rather than 0, yet its open quantity is
    // still the full 7. A zero odp1 leaves the ratio blank instead of dividing by it.
    expectRow(lines, {{"SHIPEDQTY", ""}, {"unshipqty", "7"}, {"Ratio_pf", ""}, {"lastOdPcd", ""}});
    lines.next();
    expectRow(lines, {{"pchInQty", "35"},
                      {"pchInKg", "3.5"},
                      {"UnInQty", "15"},
                      {"OrdNtAmt", "100"},
                      {"INITORDNO", "OD1-1"},
                      {"SrcOrdCustNames", "大同"},
                      {"OD_ITEMNO", "BOLT-M6"}});
}

TEST_F(SalesData, PackingCountsAndCharges) {
    execute("update jsaitemm set sheet_x = 1200, sheet_y = 40, wt1 = 4, wt3 = 4.25, pc_itunit = 3");
    insert("jsaitemdcust", {{"pk_itcust", 1}, {"itemno", "BOLT-M6"}, {"custno", "C1"}, {"unitctn", 1000}});
    order("OD1", "OD", {2024, 5, 1});
    // MPCS counts in thousands, so 2.5 becomes 2500 pieces whatever unit_itunit says. The
    // customer's own carton of 1000 differs from the line's unitctn, which tells the two carton
    // counts apart.
    line(1, "OD1",
         {{"ordqty", 2.5_c},
          {"ordunit", "MPCS"},
          {"unit_itunit", 7},
          {"unitctn", 1},
          {"pcbox", 400},
          {"pcbag", 100},
          {"ctnplt", 4},
          {"ordprice", 10},
          {"itlength", 2},
          {"length0", 1},
          {"odp3", 0.5_c},
          {"mtradia", 4}});
    line(2, "OD1", {{"ordqty", 100}, {"ordunit", "PCS"}, {"unit_itunit", 2}, {"unitctn", 2000}, {"wt2", 5}});

    sales.FindItOrd({});
    // 3 cartons x 10 + 10 kg x 2 + 6 boxes x 1 + 25 bags x 0.5 + 2.5 x 4 = 78.5
    expectRow(lines, {{"ordpc", "2500"},
                      {"ordctn", "3"},
                      {"ordbox", "6"},
                      {"ordbag", "25"},
                      {"KG40", "3"},
                      {"KG80", ""},
                      {"Barrel80", "2"},
                      {"unshipbox", "6"},
                      {"unshipplt", "0.75"},
                      {"OrdCtnCust", "2.5"},
                      {"ORDWT", "4.25"},
                      {"Amt_PkOrd", "79"}});
    lines.next();
    // 100 x 2 x 3 = 600 pieces. The line's own wt2 of 5 overrides the weight in ORDWT, but the
    // other two still use 4.25: 200 x 4.25 / 1000 = 0.85 and 2000 x 4.25 = 8500. Without pcbox
    // there is no box count.
    expectRow(lines,
              {{"ordpc", "600"}, {"ordbox", ""}, {"ORDWT", "5"}, {"OrdKgCust", "0.85"}, {"nw_ctn", "8500"}});
}

TEST_F(SalesData, TheLatestEventIsTheStatusAndTheMostSpecificPriceHolds) {
    order("OD1", "OD", {2024, 4, 1});
    // qcdt starts as noDate, so the inspection state is already stored but must not appear as an
    // event yet.
    line(1, "OD1",
         {{"oddvdt", QDate(2024, 6, 1)}, {"qcdt", noDate}, {"qcstate", "待驗"}, {"custpartno", "X1"}});
    // Searches again on every call, since each step below adds rows behind the open set.
    // Restricting it to OD keeps the subcontract line out of the result.
    const auto expectNow = [&](const QString& status, const QString& price) {
        sales.FindItOrd({.kind = "OD"});
        expectRow(lines, {{"lastOdPcd", status}, {"Dvdt_Price", price}});
    };
    execute("insert into jpcprod (pk_prod, pk_pcname, pcname, dt_s, dt_e)"
            " values (1, 1, '打頭', '2024-04-02 08:00', '2024-04-02 17:30')");
    expectNow("24-04-02 08:00-->24-04-02 17:30 打頭", "9");

    order("SU1", "SU", {2024, 4, 3});
    line(2, "SU1", {{"odp5", 1}, {"itmtra", "電鍍"}, {"crdt", "2024-04-03 09:15"}});
    insert("jsaitemdcust", {{"pk_itcust", 1}, {"itemno", "BOLT-M6"}, {"custno", "C1"}, {"saprice", 8}});
    expectNow("24-04-03 09:15 電鍍 委外", "8");

    goods("U1", "SU", {2024, 4, 9}, 2, -1, {{"crdt", "2024-04-09 10:00"}});
    // The special price holds through 2024-06-01, the line's delivery date, so 7.5 replaces the
    // customer's general price of 8.
    insert("jsacuitprice", {{"pk_cuprice", 1},
                            {"itemno", "BOLT-M6"},
                            {"custno", "C1"},
                            {"wkdesc2", "[CUPRICE]"},
                            {"dt_e", QDate(2024, 6, 1)},
                            {"cuprice", 7.5_c}});
    expectNow("24-04-09 10:00 電鍍 委入", "7.5");

    // Delivery moves one day past the end of the special price, so the price falls back to 8. The
    // inspection date now supplies the latest event, shown at 18:00.
    execute("update jsaorderd set qcdt = '2024-05-01', oddvdt = '2024-06-02' where ordsno = 1");
    goods("S1", "OD", {2024, 3, 31}, 0, 1, {{"custpartno", "X1"}, {"shipprice", 6}});
    goods("S2", "OD", {2024, 4, 1}, 0, 1, {{"custpartno", "X1"}, {"shipprice", 5}});
    expectNow("24-05-01 18:00 待驗", "8");
    expectRow(lines, {{"LASTSHIPPRICE", "2024-03-31$6.0000"}});
}

TEST_F(SalesData, TheSearchNarrowsTheLines) {
    order("A", "OD", {2024, 5, 1});
    order("B", "PH", {2024, 5, 9}, "S'1");
    order("C", "[MTRP]", {2024, 5, 9});
    line(1, "A", {{"ordfn", "N"}, {"oddvdt", QDate(2024, 6, 1)}, {"odwkdt", "2024-05-20 14:00"}});
    line(2, "A", {{"ordfn", "Y"}});
    line(3, "B", {{"ordfn", ""}, {"odp5", 1}});
    line(4, "C");
    // Keys 1 and 2 belong to A, 3 to B and 4 to C. The wildcard kind leaves the repair order out;
    // it has to be asked for by name. Lines marked N or blank are open. Date ranges include both
    // ends, even 14:00 on the last day, and sourceCustNo looks at the customer of the order behind
    // odp5.
    const std::pair<OrderSearch, QString> cases[] = {
        {{.kind = "%"}, "1 2 3"},
        {{.kind = "[MTRP]"}, "4"},
        {{.excludedKinds = {"ISEMPTY", "PH"}}, "1 2"},
        {{.custNo = "S'1"}, "3"},
        {{.itemName = "螺%", .openOnly = true}, "1 3"},
        {{.from = {2024, 5, 2}, .to = {2024, 5, 9}}, "3"},
        {{.dateBasis = OrderSearch::DeliveryDate, .from = {2024, 6, 1}, .to = {2024, 6, 1}}, "1"},
        {{.dateBasis = OrderSearch::WorkStartDate, .from = {2024, 5, 1}, .to = {2024, 5, 20}}, "1"},
        {{.sourceCustNo = "C%"}, "3"},
        {{.excludedLine = 1, .extraConditions = {"and od.serno < 3"}}, "2"},
    };
    for (const auto& [search, keys] : cases) {
        sales.FindItOrd(search);
        // On failure, the conditions after the fixed start of the where clause are printed, which
        // identifies the search that went wrong.
        EXPECT_EQ(joined(lines, "ORDSNO"), keys)
            << lines.sqlWithValues().section("where 1=1", 1).toStdString();
    }
}

TEST_F(SalesData, OnlyTheVisibleTabsDetailsOpenAndNoneDuringAHandOver) {
    order("OD1", "OD", {2024, 5, 1});
    line(1, "OD1");
    line(2, "OD1");
    insert("jpcwkm", {{"wkno", "W1"}, {"ordsno", 1}});
    insert("jpcwkpcd", {{"wkpcsno", 1}, {"wkno", "W1"}, {"wkpdcqty", 8}, {"prdqty", 1500}, {"fnqty", 0.5_c}});
    Query lent(session().TRAutoCommit, "select ordsno from jsaorderd where ordsno = :ordsno");
    lent.setName("lent");
    // The lent query takes the place of the module's own set on the receipts tab and must be
    // opened and closed like it.
    sales.LendDetailSet(TFSADM::Receipts, &lent);
    const auto openSets = [&] {
        QStringList names;
        for (Query* set :
             {&sales.qOrdShipdata, &sales.qMaD, &lent, &sales.QOrdIssu, &sales.qItLot, &sales.QOrdPdc})
            if (set->active())
                names << set->name();
        return names.join(u' ');
    };
    sales.FindItOrd({});
    // The tab numbers have to be consecutive from NoDetails, in the order of the expected names,
    // because the loop just counts up.
    int tab = TFSADM::NoDetails;
    for (const char* expected : {"", "qOrdShipdata qMaD", "lent", "", "QOrdIssu", "qItLot", "QOrdPdc"}) {
        // Choosing a tab closes the sets of the previous one, so each expected text lists
        // everything that is open.
        sales.SetDetailTab(tab++);
        EXPECT_EQ(openSets(), expected);
    }
    {
        // While the flag is raised, moving to another line must not reload the details. It drops
        // again at the end of the block.
        const Raised handingOver(session().gbHandOver);
        lines.next();
    }
    expectRow(sales.QOrdPdc, {{"fnratio", "25"}});
    sales.FindItOrd({.kind = "QU"});
    EXPECT_EQ(openSets(), "");
    // The lent query is local and is destroyed before the fixture's sales object, so the loan has
    // to end here.
    sales.LendDetailSet(TFSADM::Receipts, nullptr);
}

TEST_F(SalesData, AChangedPriceIsLoggedAndStoredWithoutUndoingAnotherClerksWork) {
    order("OD1", "OD", {2024, 5, 1});
    line(1, "OD1", {{"ordprice", 10}, {"ordfn", "N"}});
    sales.FindItOrd({});
    // Another clerk changes the row after it was read. The posts below must write the price and
    // its log without putting back the old N or the empty remark.
    execute("update jsaorderd set ordfn = 'Y', odrmk = '急件'");
    for (const Currency price : {12.5_c, 11_c}) {
        lines["ORDPRICE"] = price;
        lines.post();
    }
    EXPECT_EQ(rows("select ordprice, custitinfo10, ordfn, odrmk from jsaorderd"),
              QStringList{"11|ANN$12.5 ANN$11|Y|急件"});
    EXPECT_THROW(lines.remove(), Abort);

    // The first search fetches the stored Y, since the open set still holds N. Toggling twice then
    // gives N and Y.
    for (const char* expected : {"N", "Y"}) {
        sales.FindItOrd({});
        sales.ToggleOrdFn();
        EXPECT_EQ(scalar("select ordfn from jsaorderd").text(), expected);
    }
}

TEST_F(SalesData, TheLastPriceIsTheLatestOfTwelveMonths) {
    order("OLD", "OD", {2023, 6, 15});
    line(1, "OLD", {{"ordprice", 1}});
    // An order from exactly twelve months ago is already too old, and the result without a price
    // is 0.
    EXPECT_EQ(sales.GetLastPrice("C1", "BOLT-M6"), 0_c);
    order("NEW", "OD", {2024, 1, 5});
    line(2, "NEW", {{"ordprice", 2}, {"itmtra", "電鍍"}});
    line(3, "NEW", {{"ordprice", 3}});
    line(4, "NEW", {{"ordprice", 0}});
    EXPECT_EQ(sales.GetLastPrice("C1", "BOLT-M6"), 3_c);
    goods("S1", "OD", {2024, 2, 1}, 0, 1, {{"shipprice", 4}});
    EXPECT_EQ(sales.GetLastPrice("C1", "BOLT-M6"), 4_c);
    EXPECT_EQ(sales.GetLastPrice("C1", "BOLT-M6", "電鍍"), 2_c);
    // The underscore must be taken literally: as a SQL wildcard it would match C1 and BOLT-M6.
    EXPECT_EQ(sales.GetLastPrice("C_", "BOLT_M6"), 0_c);
}

TEST_F(SalesData, EnsureItemCreatesOrUpdatesExactlyThatItem) {
    // BOLT_M6 resembles BOLT-M6 if the underscore acts as a wildcard, but it must create a second
    // item, stamped with the user.
    sales.EnsureItem({"BOLT_M6", "新品", "M6", "五金", "PCS"}, TFSADM::UpdateExisting);
    // The name isempty leaves the stored name alone, while the size and the extra field are
    // written. KeepExisting in the next call changes nothing, and a blank item number creates
    // nothing.
    sales.EnsureItem({"BOLT-M6", "isempty", "6x20"}, TFSADM::UpdateExisting, "ITPLACE", "A1");
    sales.EnsureItem({"BOLT_M6", "別名", "M8"}, TFSADM::KeepExisting);
    sales.EnsureItem({"", "無號"}, TFSADM::UpdateExisting);
    // Renaming to an existing number fails, and the set must not be left in edit mode afterwards.
    EXPECT_THROW(sales.EnsureItem({"BOLT_M6", "撞號"}, TFSADM::UpdateExisting, "ITEMNO", "BOLT-M6"), Error);
    EXPECT_FALSE(sales.qItData.editing());
    EXPECT_EQ(
        rows("select itemno, itname, itsize, itemno2, itplace, hardtype, cruser from jsaitemm order by 1"),
        (QStringList{"BOLT-M6|螺絲|6x20||A1||", "BOLT_M6|新品|M6|五金||Y|ANN"}));
}

TEST_F(SalesData, ItemListsAndBatchCardNumbers) {
    insert("jsaitemm", {{"itemno", "BOLT-M8"}, {"itemno2", "五金"}});
    insert("jsaitemm", {{"itemno", "NUT"}, {"itemno2", "五金"}});
    sales.ItemSearch("", "五");
    // The second search replaces the first one's rows and numbers them from 1 again.
    sales.ItemSearch("BOLT", "");
    EXPECT_EQ(joined(sales.MtItqy, "ITEMNO") + u' ' + joined(sales.MtItqy, "rowno"), "BOLT-M6 BOLT-M8 1 2");

    for (const auto& [item, card] : {std::pair{"BOLT-M6", 7}, {"BOLT-M8", 100}}) {
        insert("jpcwkm", {{"wkno", item}, {"itemno", item}});
        insert("jpcwkpcd", {{"wkpcsno", card},
                            {"wkno", item},
                            {"pcname", "批次管制卡0"},
                            {"pk_itpcname", card},
                            {"crdt", QDate(2024, 1, 1)}});
    }
    sales.ItemQuery({});
    // The next card after 7 is 8, after 100 it is 1 again, and an item without cards starts at 1.
    EXPECT_EQ(joined(sales.qItData, "newsno"), "8 1 1");
    insert("jsaitemdcust", {{"pk_itcust", 1}, {"itemno", "NUT"}, {"custno", "C1"}});
    // Both conditions must hold: BOLT-M8 shares the category but has no row for the customer.
    sales.ItemQuery({.category = "五金", .custNo = "C1"});
    EXPECT_EQ(joined(sales.qItData, "ITEMNO"), "NUT");
}

TEST_F(SalesData, TheAddressListHoldsEachDeliveryAddressOnce) {
    int key = 0;
    // Rows with this teldt count as addresses, while the call note dated 2024 does not. Spaces are
    // trimmed before comparing, so the first two become one entry.
    for (const char* address : {" 二廠 ", "二廠", "三廠"})
        insert("jsacustdtel",
               {{"pk_custd", ++key}, {"custno", "C1"}, {"teldt", QDate(8888, 8, 9)}, {"telrmk", address}});
    insert("jsacustdtel",
           {{"pk_custd", ++key}, {"custno", "C1"}, {"teldt", QDate(2024, 1, 1)}, {"telrmk", "來電"}});
    Combo combo({"舊的"});
    sales.FillDvAddrCombo("C1", combo);
    // The old entry is gone: filling replaces the list and puts a blank choice first.
    EXPECT_EQ(combo.items(), (QStringList{"", "二廠", "三廠"}));
    sales.FillDvAddrCombo("C1", combo, TFSADM::WithCompanyAddress);
    EXPECT_EQ(combo.items(), (QStringList{"", "二廠", "三廠", "台北總公司"}));
}

TEST_F(SalesData, EveryQueryFitsTheSchema) {
    // Opening each query makes the database check its tables and columns, so a mismatch with the
    // schema shows up here under the query's name.
    for (Query* query : sales.all<Query>())
        EXPECT_NO_THROW(query->open()) << query->name().toStdString();
}

} // namespace
} // namespace zumis::test
