// Starting the program, and opening the master forms with all their rows.
#include "bench/benchmark.h"

#include <ctime>

namespace zumis::bench {
namespace {

class Masters : public Benchmark {
protected:
    void compareOpening(const QString& name, const QString& caption, const QString& floorSql, int rowCount) {
        logInTo(Company::FiveYears);
        db::Transaction sql(programConnection());
        const auto byForm = [&] {
            std::optional<FormDriver> master;
            const double ms = millisecondsOf([&] { master = open(caption); });
            EXPECT_EQ(master->set("qMain").recordCount(), rowCount);
            master->close();
            return ms;
        };
        const auto byFloor = [&] {
            Records rows;
            return millisecondsOf([&] { rows = sql.select(floorSql); });
        };
        compare(name, 1.5, 9, byForm, byFloor);
    }
};

// The first case of a run: only then are the fonts and the libraries still to be loaded.
TEST_F(Masters, start) {
    static const double loading = 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    const double toLoginForm = millisecondsOf([&] { start(); });
    logInTo(
        Company::FiveYears); // a company's very first login registers the settings and renews the statistics
    start();
    const double toMenu = millisecondsOf([&] { login(); });
    enterRemark(QString("start to login form: %1 ms").arg(qRound(loading + toLoginForm)));
    enterRemark(QString("login to menu: %1 ms").arg(qRound(toMenu)));
}

TEST_F(Masters, open_items) {
    compareOpening("open_items", "產品主檔編輯", "select * from jsaitemm order by itemno", 20000);
}

TEST_F(Masters, open_customers) {
    compareOpening("open_customers", "客戶主檔編輯",
                   "select * from jsacustm where custtype <= '9' order by custno", 4000);
}

} // namespace
} // namespace zumis::bench
