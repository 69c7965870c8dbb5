// Reports over five years of books and stock.
#include "bench/benchmark.h"
#include "tests/support/report_catcher.h"

namespace zumis::bench {
namespace {

const QDate firstDay(2019, 1, 1), lastDay(2024, 3, 15);

// Both bind their dates as typed parameters, as the forms do. On the five-year company, with the statistics
// that the login renews, their inner joins return what outer ones would, with the same plans.
constexpr auto ledgerScan = "select ld.accno, sum(ld.dbamt), sum(ld.cramt)"
                            " from jaclegm lm join jaclegd ld on ld.legno = lm.legno"
                            " where lm.legdt <= :lastday and lm.fintx like 'F%' group by 1";
constexpr auto stockScan =
    "select it.itemno, it.itname, it.itsize, it.itthisqty, it.itcost, moved.kind, moved.qty"
    " from (select itemno, kind, sum(qty) as qty"
    "       from (select sd.itemno, sm.shiptype as kind, sd.shipqty * sd.io as qty"
    "             from jpkshipm sm join jpkshipd sd on sd.shipno = sm.shipno"
    "             where sm.shipdt between :firstday and :lastday and sd.lotno = 'ITQTY'"
    "             union all select itemno, iotype, ioqty * io from jinitemiom"
    "             where iodt between :firstday and :lastday)"
    "       group by 1, 2) moved"
    " join jsaitemm it on it.itemno = moved.itemno";

class Reports : public Benchmark {
protected:
    Reports() { logInTo(Company::FiveYears); }

    static Round scanning(const char* sql, Values dates) {
        return [sql, dates] {
            return millisecondsOf([&] { db::Transaction(programConnection()).select(sql, dates); });
        };
    }

    static double querying(FormDriver& form, const QString& grid) {
        const double ms = millisecondsOf([&] { form.press("btnQy"); });
        EXPECT_GT(form.get<Grid>(grid).dataSet()->recordCount(), 5);
        return ms;
    }
};

TEST_F(Reports, trial_balance) {
    auto form = open("試算表作業").enter({{"Dt01", firstDay}, {"DT02", lastDay}});
    compare(
        "trial_balance", 1.25, 5, [&] { return querying(form, "MGRID"); }, scanning(ledgerScan, {lastDay}));
}

// Each statement is a query of its own; the slower one counts.
TEST_F(Reports, statements) {
    auto form = open("損益表資產負債表作業")
                    .enter({{"DtIncome_From", firstDay}, {"DtIncome_To", lastDay}, {"DtBlnSheet", lastDay}});
    const auto slowerStatement = [&] {
        const double income = querying(form.showPage("TabSheet1"), "MGRID");
        return std::max(income, querying(form.showPage("TabSheet4"), "DBGrid1"));
    };
    compare("statements", 1.25, 3, slowerStatement, scanning(ledgerScan, {lastDay}));
}

TEST_F(Reports, stock_report) {
    auto form = open("庫存進耗存查詢").enter({{"DT01", firstDay}, {"DT02", lastDay}});
    compare(
        "stock_report", 1.25, 5, [&] { return querying(form, "MGRID"); },
        scanning(stockScan, {firstDay, lastDay}));
}

// The ledger of the sales account, which has 44 lines a day.
TEST_F(Reports, report_growth) {
    auto form = open("分類帳作業");
    form.get<Grid>("DBGrid4").dataSet()->locate("ACCNO", "4101");
    form.doubleClick("DBGrid4").enter({{"dt32", lastDay}, {"CBQRD", "總分類帳"}});
    const auto timePerPage = [&](int days, int pages) {
        form.enter({{"dt31", lastDay.addDays(1 - days)}}).press("btnQy");
        const test::ReportCatcher reports;
        const double ms = millisecondsOf([&] { form.press("BitBtn1"); });
        EXPECT_NEAR(reports.pageCount(), pages, pages / 10);
        return ms / reports.pageCount();
    };
    compare(
        "report_growth", 1.2, 3, [&] { return timePerPage(186, 200); }, [&] { return timePerPage(18, 20); });
}

} // namespace
} // namespace zumis::bench
