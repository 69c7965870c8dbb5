/*
 * Checks that a login renews the index statistics after the database has grown by a large row, but
 * not after small ones.
 */
#include "tests/driver/program_test.h"

namespace zumis::test {
namespace {

using IndexStatistics = ProgramTest;

TEST_F(IndexStatistics, AreRenewedAtLoginOnceTheDatabaseHasGrown) {
    const auto rowsKnown = [&] {
        // Firebird keeps the selectivity of a unique index as one divided by its number of keys,
        // so 0.5 means 2 rows. Zero means not yet computed.
        const double selectivity =
            scalar("select rdb$statistics from rdb$indices where rdb$index_name = 'PK_JMISHELP'").real();
        return selectivity == 0 ? 0 : qRound(1 / selectivity);
    };
    insert("jmishelp", {{"formname", "SMALL"}});
    login();
    EXPECT_EQ(rowsKnown(), 0);

    insert("jmishelp", {{"formname", "LARGE"}, {"helptxt", QString(20'000'000, u'x')}});
    login();
    EXPECT_EQ(rowsKnown(), 2);

    insert("jmishelp", {{"formname", "LATER"}});
    login();
    EXPECT_EQ(rowsKnown(), 2);
}

} // namespace
} // namespace zumis::test
