// What the tests of the ledger forms share: vouchers put straight into the books, and printing.
#pragma once

#include "forms/finance/ledger/account_tree.h"
#include "tests/driver/program_test.h"
#include "tests/support/report_catcher.h"

namespace zumis::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LedgerTest : public ProgramTest {
protected:
    struct Line {
        QString account;
        /// A credit is negative.
        Currency amount;
        QString detail;
        /// Further columns.
        std::vector<std::pair<QString, Value>> more;
    };

    /// Returns the LEGSNO of the first line, which is also the voucher's LEGNO.
    qint64 book(QDate date, const std::vector<Line>& lines, const QString& inBook = "FT") {
        const qint64 voucher = nextKey_;
        insert("jaclegm", {{"legno", voucher}, {"legdt", date}, {"dtsno", 1}, {"fintx", inBook}});
        for (const Line& line : lines) {
            std::map<QString, Value> columns{{"legno", voucher},
                                             {"legsno", nextKey_++},
                                             {"accno", line.account},
                                             {"accdno", line.detail},
                                             {"dbamt", std::max<Currency>(line.amount, 0)},
                                             {"cramt", std::max<Currency>(-line.amount, 0)},
                                             {"checkdt", noDate},
                                             {"fromlegno", 0},
                                             {"fromlegsno", 0}};
            for (const auto& [name, value] : line.more)
                columns[name] = value;
            insert("jaclegd", {columns.begin(), columns.end()});
        }
        return voucher;
    }

    static Line settling(qint64 item, const QString& account, Currency amount, const QString& detail) {
        return {account, amount, detail, {{"fromlegno", item}, {"fromlegsno", item}}};
    }

    void addAccount(const QString& number, const QString& kind, const QString& side,
                    const QString& name = "科目") {
        insert("jacaccm", {{"accno", number}, {"acctype", kind}, {"blntype", side}, {"accname", name}});
    }

    void addDetail(const QString& account, const QString& detail, const QString& name) {
        insert("jacaccd", {{"accno", account}, {"accdno", detail}, {"accdname", name}});
    }

    /// Double-clicks an account of the tree, or its detail code of that index.
    static void pickFromTree(FormDriver& form, const QString& account, int detail = -1) {
        auto& tree = form.get<AccountTree>("VTVAccno");
        ASSERT_TRUE(tree.goToAccount(account));
        if (detail >= 0)
            tree.setCurrentItem(tree.currentItem()->child(detail));
        form.doubleClick("VTVAccno");
    }

    /// The text of a starter format, whose first page is also saved as a picture.
    std::string print(FormDriver& form, const QString& format) {
        form.enter({{"CBQRD", format}}).press(form.as<Form>().find("BtnRfh") ? "BtnRfh" : "BitBtn1");
        reports.savePictures("ledger-" + format, 1);
        return reports.text();
    }

    ReportCatcher reports;

private:
    qint64 nextKey_ = 900000;
};

} // namespace zumis::test
