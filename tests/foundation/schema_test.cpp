// What the database does by itself. Each story is a table of statements and the state that each leaves.
#include "platform/db/event_alerter.h"
#include "tests/support/database_test.h"

#include <QTest>

namespace zumis::test {
namespace {

// Builds on a database with two items, BOLT and NUT, which sort in that order in the expected
// texts. Tests describe a chain of statements through play(), with header() and line() supplying
// shipping documents and their lines.
class Schema : public DatabaseTest {
protected:
    struct Step {
        QString sql;
        QString expected;
    };

    Schema() {
        insert("jsaitemm", {{"itemno", "BOLT"}});
        // An explicit null quantity, so that the stock arithmetic also has to start from null.
        insert("jsaitemm", {{"itemno", "NUT"}, {"itthisqty", Value()}});
    }

    /// After each step the rows of `state`, joined by blanks, must read as expected.
    void play(const QString& state, const std::vector<Step>& steps) {
        // The steps share one database, so each expected text rests on all statements before it. A
        // failed assertion leaves only play(), not the test that called it, whose later checks
        // still run.
        for (const Step& step : steps) {
            execute(step.sql);
            ASSERT_EQ(rows(state).join(u' '), step.expected) << "after: " << step.sql.toStdString();
        }
    }

    void header(const QString& number, const QString& partner, int day, int io = 1) {
        // The first two letters of the number become the document type, so OD, PI and SU in a
        // test's numbers choose the kind of document. The day lies in March 2024.
        insert("jpkshipm", {{"shipno", number},
                            {"shiptype", number.left(2)},
                            {"custno", partner},
                            {"shipdt", QDate(2024, 3, day)},
                            {"io", io}});
    }

    static QString line(int key, const QString& document, int price, const QString& marker = "ITQTY") {
        // The quantity is 4 and the line's own io is 1, whatever the header says; a return is
        // therefore recognised by its header alone. An empty marker stands for a line still being
        // typed. The strings go in with one arg() call, so a percent sign in one of them is not
        // taken for a placeholder.
        return QString("insert into jpkshipd (shipsno, shipno, itemno, io, shipqty, shipprice, lotno)"
                       " values (%1, '%2', 'BOLT', 1, 4, %3, '%4')")
            .arg(QString::number(key), document, QString::number(price), marker);
    }
};

const QString stocks = "select coalesce(itthisqty, 0) from jsaitemm order by itemno";

TEST_F(Schema, EveryTableHasAPrimaryKey) {
    // Views are listed in rdb$relations as well, so a view of our own would also turn up here, as
    // it has no primary key.
    EXPECT_EQ(rows("select rdb$relation_name from rdb$relations r where rdb$system_flag = 0 and not exists ("
                   " select 1 from rdb$relation_constraints c where c.rdb$relation_name = r.rdb$relation_name"
                   " and c.rdb$constraint_type = 'PRIMARY KEY')"),
              QStringList());
}

TEST_F(Schema, GoodsLinesMoveStock) {
    header("OD1", "C1", 1);
    // A line with the marker ITQTY takes quantity times io off its item's stock: 4 times 1 gives
    // -4, and io -1 turns 3 into +3. Every change first takes back the old effect, so moving the
    // line to NUT returns BOLT to 0. No marker, another marker, io 0 or a null quantity count as
    // nothing. Updates without a where clause touch all lines, which is one line until the second
    // is inserted.
    play(stocks, {{line(1, "OD1", 25, ""), "0 0"},
                  {"update jpkshipd set lotno = 'ITQTY'", "-4 0"},
                  {"update jpkshipd set sdrmk = 'note'", "-4 0"},
                  {"update jpkshipd set shipqty = 2.5", "-2.5 0"},
                  {"update jpkshipd set itemno = 'NUT', shipqty = 3", "0 -3"},
                  {"update jpkshipd set io = -1", "0 3"},
                  {"update jpkshipd set shipqty = null", "0 0"},
                  {"update jpkshipd set shipqty = 3", "0 3"},
                  {"update jpkshipd set lotno = '零件領料'", "0 0"},
                  {"update jpkshipd set lotno = 'ITQTY', io = 0", "0 0"},
                  {"update jpkshipd set io = 1", "0 -3"},
                  {line(2, "OD1", 25), "-4 -3"},
                  {"delete from jpkshipd where shipsno = 1", "-4 0"}});
    EXPECT_TRUE(booksAreSound());
}

TEST_F(Schema, MovementLinesMoveTheirItemAndSetItsPlace) {
    // Here io adds to the stock, the reverse of goods lines. A line with a batch in lotno leaves
    // the item's quantity alone, and clearing lotno counts it again. The place is only ever set by
    // a line that names one: BOLT keeps A1 after the line has moved to NUT, and B2 after a line is
    // deleted.
    play("select coalesce(itthisqty, 0), itplace from jsaitemm order by itemno",
         {{"insert into jinitemiom (itemiono, itemno, io, ioqty) values (1, 'BOLT', 0, 10)", "0| 0|"},
          {"update jinitemiom set io = 1", "10| 0|"},
          {"update jinitemiom set placeno = 'A1'", "10|A1 0|"},
          {"update jinitemiom set itemno = 'NUT', ioqty = 7, placeno = ''", "0|A1 7|"},
          {"update jinitemiom set io = -1", "0|A1 -7|"},
          {"update jinitemiom set lotno = 'L1'", "0|A1 0|"},
          {"update jinitemiom set lotno = ''", "0|A1 -7|"},
          {"insert into jinitemiom (itemiono, itemno, io, ioqty, placeno) values (2, 'BOLT', 1, 3, 'B2')",
           "3|B2 -7|"},
          {"delete from jinitemiom where itemiono = 1", "3|B2 0|"}});
    EXPECT_TRUE(booksAreSound());
}

TEST_F(Schema, MovementLinesMoveTheirBatches) {
    for (const QString batch : {"L1", "L2"})
        insert("jinlotm", {{"lotno", batch}, {"kgctner", 0}, {"ctnerqty", 0}, {"ctn1", 0}});
    // The four columns follow ioqty, iokg, ctnerqty and ctn1, and an update replaces the line's
    // former share: 10 becomes 19, not 29. With fromlotno set, the batch it names loses what the
    // batch in lotno gains, hence -19 in L1 and 19 in L2.
    play("select thisqty, kgctner, ctnerqty, ctn1 from jinlotm order by lotno",
         {{"insert into jinitemiom (itemiono, itemno, lotno, io, ioqty, iokg, ctn1)"
           " values (1, 'BOLT', 'L1', 1, 10, 20, 2)",
           "10|20|0|2 0|0|0|0"},
          {"update jinitemiom set ioqty = 19, iokg = 10", "19|10|0|2 0|0|0|0"},
          {"update jinitemiom set ctnerqty = 5", "19|10|5|2 0|0|0|0"},
          {"update jinitemiom set lotno = 'L2'", "0|0|0|0 19|10|5|2"},
          {"update jinitemiom set fromlotno = 'L1'", "-19|-10|-5|-2 19|10|5|2"},
          {"update jinitemiom set iormk = 'note'", "-19|-10|-5|-2 19|10|5|2"},
          {"delete from jinitemiom", "0|0|0|0 0|0|0|0"}});
    // The remark goes to the source batch once. Neither the later edit of the line's remark nor
    // its deletion adds to it or removes it.
    EXPECT_EQ(rows("select lotrmk from jinlotm order by lotno"), QStringList({" 調撥更新數量:19.0000", ""}));
    EXPECT_TRUE(booksAreSound());
}

TEST_F(Schema, ALineClosesItsOrderLineOnce) {
    insert("jsaorderd", {{"ordsno", 7}, {"ordfn", "N"}});
    // An order line is closed when a line first has both a marker and shipfn Y. Reopening the
    // order line by hand therefore lasts through a later edit of the same line, and neither
    // withdrawing shipfn nor deleting the lines opens it again.
    play("select ordfn from jsaorderd",
         {{"insert into jpkshipd (shipsno, ordsno, shipfn, lotno) values (1, 7, 'Y', '')", "N"},
          {"update jpkshipd set lotno = 'ITQTY'", "Y"},
          {"update jsaorderd set ordfn = 'N'", "N"},
          {"update jpkshipd set shipqty = 2, lotno = '零件領料'", "N"},
          {"insert into jpkshipd (shipsno, ordsno, shipfn, lotno) values (2, 7, 'N', '零件入庫')", "N"},
          {"update jpkshipd set shipfn = 'Y' where shipsno = 2", "Y"},
          {"update jpkshipd set shipfn = 'N'", "Y"},
          {"delete from jpkshipd", "Y"}});
}

TEST_F(Schema, AnItemFollowsItsLatestShipment) {
    // As the item form leaves a new item: dated at the system's start, with no customer.
    execute("update jsaitemm set lastsaledt = '2024-03-25', lastsaleprice = 0, lastsalecustno = ''");
    header("OD1", "EARLY", 1);
    header("OD2", "LATE", 20);
    header("OD3", "RETURN", 28, -1);
    // The latest shipment by header date wins, not the latest one entered, and the return of day
    // 28 never counts. Changing a header's date or customer is followed as well: on day 22 OD1
    // takes over with its price of 26, back on day 2 it yields to OD2 again. The day 25 of a new
    // item gives way to the earlier day 20, since no customer stands behind it.
    play("select extract(day from lastsaledt), lastsaleprice, lastsalecustno from jsaitemm order by itemno",
         {{line(2, "OD2", 30, ""), "25|0| 25|0|"},
          {"update jpkshipd set lotno = '零件領料'", "20|30|LATE 25|0|"},
          {line(1, "OD1", 25), "20|30|LATE 25|0|"},
          {line(3, "OD3", 99), "20|30|LATE 25|0|"},
          {"update jpkshipd set shipprice = shipprice + 1", "20|31|LATE 25|0|"},
          {"update jpkshipm set shipdt = '2024-03-22' where shipno = 'OD1'", "22|26|EARLY 25|0|"},
          {"update jpkshipm set shipdt = '2024-03-02' where shipno = 'OD1'", "20|31|LATE 25|0|"},
          {"update jpkshipm set custno = 'OTHER' where shipno = 'OD2'", "20|31|OTHER 25|0|"},
          {"update jpkshipd set itemno = 'NUT' where shipsno = 2", "2|26|EARLY 20|31|OTHER"},
          {"delete from jpkshipd where shipsno = 1", "8|0| 20|31|OTHER"}});
    // With only the return left, BOLT falls back to noDate, whose day is the 8 in the last step.
    EXPECT_EQ(scalar("select lastsaledt from jsaitemm where itemno = 'BOLT'"), noDate);
    EXPECT_TRUE(booksAreSound());
}

TEST_F(Schema, OnlyPurchaseReceiptsSetTheLastReceipt) {
    header("PI1", "S1", 1);
    header("PI2", "S2", 2);
    header("PI3", "RETURN", 3, -1);
    header("SU1", "PLATER", 4);
    header("OD1", "C1", 5);
    // Cost and supplier come from PI documents whose header is no return; SU leaves them alone,
    // and OD sets only the customer. Deleting the receipt of PI2 brings back the values of PI1.
    play("select lastincost, lastsuppno, lastsalecustno from jsaitemm where itemno = 'BOLT'",
         {{line(1, "PI1", 10), "10|S1|"},
          {line(2, "PI2", 12), "12|S2|"},
          {line(3, "PI3", 13), "12|S2|"},
          {line(4, "SU1", 14), "12|S2|"},
          {line(5, "OD1", 15), "12|S2|C1"},
          {"delete from jpkshipd where shipno = 'PI2'", "10|S1|C1"}});
    EXPECT_TRUE(booksAreSound());
}

TEST_F(Schema, ADocumentBeingTypedBlocksNoOtherClerk) {
    insert("jsaorderd", {{"ordsno", 7}, {"ordfn", "N"}});
    header("OD1", "C1", 1);
    header("OD2", "C2", 1);
    db::Transaction typing(connection());
    // Without a marker this line must leave the item and the order line untouched. If a trigger
    // wrote to them now, the row locks would last until typing ends, and the two statements of the
    // other clerk below would fail.
    typing.execute(line(1, "OD1", 25, ""));
    typing.execute("update jpkshipd set ordsno = 7, shipfn = 'Y', shipqty = 6");
    typing.execute("update jpkshipm set custno = 'C3' where shipno = 'OD1'");

    execute(line(2, "OD2", 25));
    execute("update jsaorderd set odrmk = 'rush'");

    typing.execute("update jpkshipd set lotno = 'ITQTY' where shipsno = 1");
    typing.commit();
    // The typed line counts with its changed quantity of 6 and the other clerk's with 4.
    EXPECT_EQ(stockOf("BOLT"), -10);
    EXPECT_TRUE(booksAreSound());
}

TEST_F(Schema, WhatADocumentBeingTypedDoesToSharedRowsWaitsForItsCommit) {
    insert("jsaorderd", {{"ordsno", 7}, {"ordfn", "N"}});
    insert("jinlotm", {{"lotno", "L1"}, {"thisqty", 0}});
    header("OD1", "C1", 20);
    const QString shared = "select itthisqty, lastsaleprice, (select thisqty from jinlotm),"
                           " (select ordfn from jsaorderd) from jsaitemm where itemno = 'BOLT'";
    const QStringList before = rows(shared);
    // The first round rolls back and must leave no trace, so the second can insert the same keys
    // again and commit.
    for (const bool saved : {false, true}) {
        db::Transaction typing(connection());
        // With this variable set, even marked lines put off their changes to items, batches and
        // order lines until the commit. Firebird drops USER_TRANSACTION variables at the end of a
        // transaction, so each round sets it anew.
        typing.openingStatement =
            "select rdb$set_context('USER_TRANSACTION', 'HOLDS_SHARED_ROWS', '1') from rdb$database";
        typing.execute(line(1, "OD1", 25));
        typing.execute("update jpkshipd set ordsno = 7, shipfn = 'Y'");
        typing.execute(
            "insert into jinitemiom (itemiono, itemno, lotno, io, ioqty) values (1, 'NUT', 'L1', 1, 10)");
        // Another clerk's transaction on the same rows would wait for a lock, and fail.
        execute("update jsaitemm set itname = 'x'");
        execute("update jinlotm set lotrmk = 'x'");
        execute("update jsaorderd set odrmk = 'x'");
        EXPECT_EQ(rows(shared), before);
        saved ? typing.commit() : typing.rollback();
        EXPECT_EQ(rows(shared), saved ? QStringList("-4|25|10|Y") : before);
    }
    EXPECT_TRUE(booksAreSound());
}

TEST_F(Schema, FillsDatePartsAndParameterKeys) {
    play("select yy, mm, dd from jaclegm",
         {{"insert into jaclegm (legno, legdt) values (1, '2024-03-05')", "2024|3|5"},
          {"update jaclegm set legdt = '2025-12-31'", "2025|12|31"}});
    execute("set generator mis_sno to 40");
    // A missing key is drawn from mis_sno, 41 after 40, while a given key such as 7 is kept.
    play("select pk_param from jmisparad where paramname = 'Delete Rec' order by 1",
         {{"insert into jmisparad (paramname) values ('Delete Rec')", "41"},
          {"insert into jmisparad (pk_param, paramname) values (7, 'Delete Rec')", "7 41"}});
}

TEST_F(Schema, AMessageAlertsItsRecipientAndAReplyItsSender) {
    // The counters stand before the alerters, whose callbacks hold references to them and must be
    // gone first.
    int recipient = 0;
    int sender = 0;
    const db::EventAlerter forRecipient(connection(), "MSG王小明", [&] { ++recipient; });
    const db::EventAlerter forSender(connection(), "MSGANN", [&] { ++sender; });
    const auto alertsReach = [&](int toRecipient, int toSender) {
        // Runs the event loop until both counts match or the wait times out, as alerts arrive some
        // time after the statement. Comparing both also shows that the other side was not alerted.
        return QTest::qWaitFor([&] { return recipient == toRecipient && sender == toSender; });
    };
    ASSERT_TRUE(alertsReach(1, 1)) << "once on registering";

    insert("jmismsg", {{"msgno", 1}, {"fromemp", "ANN"}, {"toemp", "王小明"}, {"msg", "Lunch?"}});
    ASSERT_TRUE(alertsReach(2, 1));
    EXPECT_FALSE(scalar("select senddt from jmismsg").isNull());
    execute("update jmismsg set cfmmsg = 'Yes'");
    EXPECT_TRUE(alertsReach(2, 2));
}

} // namespace
} // namespace zumis::test
