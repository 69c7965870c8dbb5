// Two customers and two suppliers, and goods documents that are put straight into the database.
#pragma once

#include "tests/driver/program_test.h"
#include "tests/support/report_catcher.h"

namespace zumis::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TradeTest : public ProgramTest {
protected:
    // gtest builds the fixture anew for each test, so these partners are inserted before each test
    // body runs.
    TradeTest() {
        setSetting("gbPwAskB4Delete", "N");
        execute(
            "insert into jsacustm (custno, custnames, custname, custtype, custpay, custid, custadd)"
            " values ('C1', '大成', '大成五金股份有限公司', '0', 31, '12345675', '台南市永康區中正路1號')");
        execute("insert into jsacustm (custno, custnames, custname, custtype, custpay, salesname1)"
                " values ('C2', '永發', '永發企業社', '0', 25, '林')");
        execute("insert into jsacustm (custno, custnames, custname, custtype, apaccno, apmonth, apdate)"
                " values ('S1', '中鋼', '中鋼線材公司', 'A', '5101', 1, 15)");
        execute("insert into jsacustm (custno, custnames, custtype) values ('S2', '南鍍', 'A')");
    }

    /// The number's first two letters give its type. Its one line is ten bolts that are not kept in stock.
    void document(const QString& number, const QString& partner, Currency amount, Currency tax,
                  QDate date = {2024, 2, 10}) {
        // Zero counts as positive. The header keeps the signed amount, while the line has a
        // positive quantity and price and carries the sign in io: -200 gives io -1, ten pieces at
        // 20.
        const int direction = amount < 0 ? -1 : 1;
        // arym is the calendar month of the date, 2024 * 100 + 2 = 202402 by default. The
        // partner's custpay plays no part in it.
        execute(
            "insert into jpkshipm (shipno, shiptype, custno, shipdt, arym, io, ttlntaramt, taxamt, cutamt4)"
            " values (?, ?, ?, ?, ?, ?, ?, ?, 0)",
            {number, number.left(2), partner, date, date.year() * 100 + date.month(), direction, amount,
             tax});
        // The line's key comes from the database generator, so repeated calls do not collide.
        execute(
            "insert into jpkshipd (shipsno, shipno, itemno, wkdesc1, io, lotno, shipqty, shipunit, shipprice)"
            " values (gen_id(mis_sno, 1), ?, '*BOLT', '六角螺栓', ?, 'ITQTY', 10, 'PCS', ?)",
            {number, direction, amount.abs() / 10});
    }

    // The sort is needed because SQL promises no row order without it, and tests compare the lists
    // position by position.
    QStringList voucherLines(const QString& columns = "accno, dbamt, cramt") {
        return rows("select " + columns + " from jaclegd order by legno, legkg");
    }

    // The format has to stand in CBQRD before the button is pressed. The pages are saved as
    // pictures under the given name, and their text is returned for comparison.
    std::string print(FormDriver& form, const QString& format, const QString& picture,
                      const QString& button = "BtnRfh") {
        form.enter({{"CBQRD", format}}).press(button);
        reports.savePictures(picture);
        return reports.text();
    }

    ReportCatcher reports;
};

} // namespace zumis::test
