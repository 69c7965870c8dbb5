/*
 * Builds a small set of shipments in the database, runs the profit form on them and checks the
 * figures in the printed reports. The ship helper writes a header and one line per call, so a test
 * states type, customer, item, direction, quantity and price. The test searches first, since the
 * reports show what the last search found, then prints by product and, after a narrower search, by
 * customer.
 */
#include "foundation/data/look_ups.h"
#include "platform/widgets/check_list.h"
#include "tests/driver/program_test.h"
#include "tests/support/report_catcher.h"

namespace zumis::test {
namespace {

using testing::HasSubstr;

class Profit : public ProgramTest {
protected:
    void ship(const QString& type, const QString& customer, const QString& item, int direction, int quantity,
              int price) {
        // The counter goes up before its first use, because the same value then serves as number
        // suffix, line key and day of March. A test can therefore ship at most 31 times.
        const QString number = type + QString::number(++key);
        insert("jpkshipm", {{"shipno", number},
                            {"shiptype", type},
                            {"custno", customer},
                            {"shipdt", QDate(2024, 3, key)},
                            {"io", direction},
                            {"ttlntaramt", direction * quantity * price}});
        insert("jpkshipd", {{"shipsno", key},
                            {"shipno", number},
                            {"itemno", item},
                            {"wkdesc1", item},
                            {"io", direction},
                            {"lotno", "ITQTY"},
                            {"shipqty", quantity},
                            {"shipprice", price}});
    }

    int key = 0;
};

TEST_F(Profit, LinesAreListedGroupedAndPrinted) {
    insert("jsacustm", {{"custno", "C1"}, {"custnames", "大成"}, {"salesname1", "林"}});
    insert("jsacustm", {{"custno", "C2"}, {"custnames", "永發"}, {"salesname1", "林"}});
    insert("jsaitemm", {{"itemno", "A"}, {"itcost", 6}});
    insert("jsaitemm", {{"itemno", "B"}, {"itcost", 10}, {"lastincost", 12}});
    ship("OD", "C1", "B", 1, 100, 20);
    ship("OD", "C2", "A", 1, 50, 10);
    ship("OD", "C1", "B", -1, 10, 20);
    ship("OT", "C1", "A", 0, 7, 10);

    ReportCatcher reports;
    auto form = open("銷貨毛利查詢").press("btnQy").enter({{"RgOrderby", "產品別"}});
    // Three of the four shipments count: the OT line with direction 0 is left out. A comes first
    // although B was shipped first.
    EXPECT_EQ(FHalvaneDm().QPfItCost.recordCount(), 3);
    EXPECT_EQ(FHalvaneDm().QPfItCost.records().front()["ITEMNO"], "A");
    form.get<CheckList>("CBLSt").tickOnly({"業務員"});
    form.press("Btnordst").picture("profit").enter({{"CBQRD", "銷貨毛利統計表"}}).press("BitBtn1");
    // 90 x 10 + 50 x 4 at standard cost, 90 x 8 + 50 x 4 at the last cost.
    EXPECT_THAT(reports.text(), HasSubstr("合計\t140\t2,300\t1,100.00\t920.00"));
    form.enter({{"CBQRD", "銷貨毛利明細表"}}).press("BitBtn1");
    EXPECT_THAT(reports.text(), HasSubstr("2024/02/15 - 2024/03/15"));
    reports.savePictures("profit-lines");

    form.enter({{"Ed1Cuno", "C1"}}).press("btnQy").picture("profit-customers");
    form.enter({{"CBQRD", "客戶毛利統計表"}}).press("BitBtn1");
    // C1 alone: 90 x 20 = 1,800 in sales, less 90 x 10 at standard cost or 90 x 12 at the last
    // cost.
    EXPECT_THAT(reports.text(), HasSubstr("合計\t1,800\t900\t900\t0\t1,800\t1,080\t720"));
}

} // namespace
} // namespace zumis::test
