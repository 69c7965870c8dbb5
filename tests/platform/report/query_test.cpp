/*
 * Lays out a format whose open statements feed one query from another, over a real database, and
 * checks both the printed rows and the state in which the queries are left.
 */
#include "platform/dataset/mem_table.h"
#include "platform/dataset/query.h"
#include "platform/report/layout.h"
#include "tests/support/database_test.h"

namespace zumis::test {
namespace {

using ReportQueries = DatabaseTest;

TEST_F(ReportQueries, AreOpenedWithTheFormatsParametersAndPutBack) {
    for (const char* number : {"A1", "A2", "B1"})
        insert("jsacustm", {{"custno", number}, {"custname", QString("name of ") + number}});
    db::Transaction transaction(connection());
    ComponentOwner form("Form");
    form.add<MemTable>("letters").define({{"LETTER"}}).setRows({{"A"}, {"B"}});
    // Starts closed and takes its parameter from the current letter: A finds A1 and A2, B finds
    // B1.
    auto& partners = form.add<Query>("partners", transaction,
                                     "select custno from jsacustm where custno starting :letter order by 1");
    auto& partner =
        form.add<Query>("partner", transaction, "select custname from jsacustm where custno = :no");
    // Open on A2 beforehand, unlike partners, so the test covers both states that a layout has to
    // restore.
    partner.openWith({"A2"});

    // The parameters form a chain: the letter selects the partners, and the partner row selects
    // the name. Each detail row therefore needs partner opened again with the new number.
    const auto document = report::layOut(report::readFormat(R"(ZuMisReport 1
        open partners letter=LETTER
        open partner no=partners.CUSTNO
        detail letters
          row "{LETTER}: {count(partners)}"
        subdetail partners
          row "{partner.CUSTNAME}")"),
                                         {[&](const QString& name) { return form.find<DataSet>(name); }});

    EXPECT_EQ(document.pages[0].text(), "A: 2\nname of A1\nname of A2\nB: 1\nname of B1\n");
    EXPECT_FALSE(partners.active());
    EXPECT_EQ(partner["CUSTNAME"].text(), "name of A2");
}

} // namespace
} // namespace zumis::test
