/*
 * Tests the editable query and the in-memory table as a form uses them: moving, editing, posting,
 * filtering and searching. The fixture's query holds three items inside an open transaction, so
 * changes have to be posted and committed before a separate look at the table counts as proof.
 * Moving to another row posts a pending edit, which is why next() can raise database errors or
 * fire post events.
 */
#include "platform/dataset/mem_table.h"
#include "platform/dataset/query.h"
#include "tests/support/database_test.h"

namespace zumis::test {
namespace {

class DataSets : public DatabaseTest {
protected:
    DataSets() {
        // The prices are not in the order of the item numbers, so sorting by price gives A, C, B
        // and can be told apart from sorting by number.
        for (const auto& [item, price] : {std::pair{"A", 10}, {"B", 30}, {"C", 20}})
            insert("jsaitemm", {{"itemno", item}, {"itprice", price}, {"itthisqty", 5}});
        items.live().open();
    }

    QString shown() {
        QString keys;
        items.forEach([&] { keys += items["itemno"].text(); });
        return keys;
    }

    // The transaction is declared before the query, which needs it on construction. The column
    // note is a constant with no table column behind it.
    db::Transaction work{connection()};
    Query items{work,
                "select i.itemno, i.itname, i.itprice, i.itthisqty, 'x' as note from jsaitemm i order by 1"};
};

TEST_F(DataSets, FiresItsEventsInOrderAndDropsAnUntouchedNewRow) {
    QStringList events;
    const std::pair<Handler&, const char*> handlers[] = {
        {items.beforeInsert, "beforeInsert"}, {items.afterInsert, "afterInsert"},
        {items.afterScroll, "scroll"},        {items.beforeEdit, "beforeEdit"},
        {items.afterEdit, "afterEdit"},       {items.beforePost, "beforePost"},
        {items.afterPost, "afterPost"}};
    for (const auto& [handler, name] : handlers)
        handler = [&, name = name] { events << name; };
    // The new row already counts at this point, hence new4. A value set here is a default, not an
    // edit by the user, so the row is still untouched and vanishes on the move to the first
    // record.
    items.onNewRecord = [&] {
        events << "new" + QString::number(items.recordCount());
        items["itprice"] = 1;
    };

    items.append();
    items.first();
    items["itname"] = "螺絲";
    // Leaving the edited row posts it first: beforePost and afterPost come ahead of the last
    // scroll.
    items.next();
    EXPECT_EQ(events.join(u' '), "beforeInsert new4 afterInsert scroll scroll scroll "
                                 "beforeEdit afterEdit beforePost afterPost scroll");
    EXPECT_EQ(shown(), "ABC");
}

TEST_F(DataSets, ARefusalKeepsTheOldValueAndThePendingRow) {
    items["itprice"].onValidate = [&] {
        if (items["itprice"].num() < 0)
            silentAbort();
    };
    EXPECT_THROW(items["itprice"] = -1, Abort);
    EXPECT_EQ(items["itprice"].num(), 10);

    // B is already taken, so the post behind next() fails. The row must stay in editing with its
    // values, and a corrected number must still be accepted in the same transaction. Of its 50
    // characters, 40 are stored.
    items["itemno"] = "B";
    EXPECT_THROW(items.next(), db::DatabaseError);
    EXPECT_TRUE(items.editing());
    items["itemno"] = QString(50, u'許');
    items.post();
    work.commit();
    EXPECT_EQ(scalar("select itemno from jsaitemm where itprice = 10"), QString(40, u'許'));
}

TEST_F(DataSets, NeverWritesBackWhatItDidNotChange) {
    // The query still holds the old quantity 5. Just the changed fields may be written, so 99 must
    // survive the post; note, which belongs to no table, must not upset it.
    execute("update jsaitemm set itthisqty = 99");
    items["itname"] = "";
    items["note"] = "y";
    items.post();
    work.commit();
    EXPECT_EQ(rows("select itthisqty from jsaitemm where itemno = 'A' and itname = ''"), QStringList("99"));

    execute("delete from jsaitemm");
    items["itprice"] = 1;
    // The row no longer exists, and a post that changes no row must raise an error, or the user's
    // edit would be lost unnoticed.
    EXPECT_THROW(items.post(), db::DatabaseError);
}

TEST_F(DataSets, RollbackRestoresTheRowsAndThePosition) {
    items.next();
    items.remove();
    items.appendRow({{"itemno", "D"}});
    items["itprice"] = 7;
    // Undoes three things at once: the removal of B, the added row D and the unposted price. The
    // cursor returns to B, where it stood before the removal.
    work.rollback();
    EXPECT_EQ(shown(), "ABC");
    EXPECT_EQ(items["itemno"].text(), "B");
    EXPECT_FALSE(items.editing());
    connection().disconnect();
    EXPECT_FALSE(items.active());
}

TEST_F(DataSets, SumsCalculatedFieldsWithoutDisturbingAnEdit) {
    items.close();
    items.calculated("worth", FieldType::Number);
    items.onCalcFields = [&] { items["worth"] = items["itprice"].num() * items["itthisqty"].num(); };
    items.open();
    items["itprice"] = 11;
    // 11 * 5 + 30 * 5 + 20 * 5 = 305: the unposted price counts, and the edit stays open.
    EXPECT_EQ(items.sum("worth"), 305);
    EXPECT_TRUE(items.editing());

    // Filters can use calculated fields, patterns, negation and comparisons between two fields. In
    // the fourth one the doubled quote is a quote inside the text, so the whole remainder is a
    // single value that no item has.
    const std::pair<const char*, const char*> filters[] = {{"worth >= 100", "BC"},
                                                           {"itemno like 'A%' or not (itprice <> 20)", "AC"},
                                                           {"itprice < itthisqty", ""},
                                                           {"itemno = 'x'' or 1=1'", ""},
                                                           {"", "ABC"}};
    for (const auto& [filter, keys] : filters) {
        items.setFilter(filter);
        EXPECT_EQ(shown(), keys) << filter;
    }
    EXPECT_THROW(items.setFilter("itprice >"), Error);

    MemTable copy;
    // The calculated worth is copied along with the rows, so the copy can be sorted by it: B leads
    // with 150.
    copy.load(items);
    copy.sort("worth desc");
    EXPECT_EQ(copy["itemno"].text(), "B");
}

TEST_F(DataSets, ReplacesConditionsAndOrderingAndBindsTheirValues) {
    items.addCondition("and itprice > ? and itemno <> ?", {10, "'"});
    items.setOrder("itprice");
    items.open();
    EXPECT_EQ(shown(), "CB");
    // Takes effect without reopening, and the cursor stays on C although C has moved to the end.
    items.setOrder("itemno");
    EXPECT_EQ(shown(), "BC");
    EXPECT_EQ(items["itemno"].text(), "C");

    // A statement that was composed before comes back with the values given now.
    const std::tuple<const char*, Values, const char*> searches[] = {
        {"and itemno <> ?", {"B"}, "AC"},
        {"and itprice > ? and itemno <> ?", {10, "C"}, "B"},
        {"and itemno <> ?", {"A"}, "BC"}};
    for (const auto& [condition, values, keys] : searches) {
        // Conditions add up until cleared; the price limit of one search would otherwise narrow
        // the next.
        items.clearConditions();
        items.addCondition(condition, values);
        items.open();
        EXPECT_EQ(shown(), keys) << condition;
    }
}

} // namespace
} // namespace zumis::test
