/*
 * Feeds free routines with tables of inputs and expected results: amounts in words, text checks,
 * dates, document numbers, search conditions, combo boxes and settings. The first two groups
 * depend on their arguments alone. The others run on ProgramTest under the alias Routines, as they
 * use the session, the database or the status text. Within a test the statements build on each
 * other, so a generator or setting left by one is what the next one meets.
 */
#include "foundation/routines.h"
#include "tests/driver/program_test.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace zumis::test {
namespace {

using Routines = ProgramTest;

TEST(Amounts, AreWrittenInWords) {
    // The amount is rounded to cents before it is put into words: 12.996 becomes Thirteen, while
    // 0.125 gives twelve cents, so that half does not go up. The doubled and trailing blanks
    // belong to the result.
    const std::pair<Currency, const char*> english[] = {
        {1234.5_c, "One Thousand  Two Hundred Thirty-Four And Fifty Cents"},
        {12.996_c, "Thirteen "},
        {0.125_c, "And Twelve Cents"},
        {1000105, "One Million  One Hundred Five "},
        {0, "Zero "}};
    for (const auto& [amount, words] : english)
        EXPECT_EQ(gfAmtToEnglish(amount), words);
    // Zeros inside a number shrink to a single 零 and those at the end vanish. Zero leaves only the
    // unit, and a negative amount gives an empty text.
    const std::pair<qint64, const char*> chinese[] = {{10005, "壹萬零伍元"},
                                                      {100000, "壹拾萬元"},
                                                      {100010000, "壹億零壹萬元"},
                                                      {100000000, "壹億元"},
                                                      {0, "元"},
                                                      {-1, ""}};
    for (const auto& [amount, words] : chinese)
        EXPECT_EQ(gfAmtToChinese(amount, "元"), words);
}

TEST(Texts, AreTestedAndCut) {
    for (const char* text : {"-7", "123,", "42  "})
        EXPECT_TRUE(gfIsInteger(text)) << text;
    // 3000000000 has the form of an integer but exceeds the signed 32-bit range.
    for (const char* text : {"1,234", " 42", "12.5", "", "3000000000"})
        EXPECT_FALSE(gfIsInteger(text)) << text;
    EXPECT_TRUE(gfIsCurrency("1,234.50") && !gfIsCurrency("1.2.3"));
    EXPECT_TRUE(gfIsDate("20240229") && !gfIsDate("20240230"));
    // The three results are "b", "ab" and nothing: without an opening mark the text is taken from
    // its start, and a closing mark that stands before the opening one ends nothing.
    EXPECT_EQ(gfStrBetween("a[b]c", "[", "]") + gfStrBetween("ab]", "[", "]") + gfStrBetween("]x[", "[", "]"),
              "bab");
    EXPECT_EQ(gfCodeText("OB", "OD完工出貨\\OB客訴退回", "\\"), "客訴退回");
    EXPECT_EQ(gfSafeFileName(" a:許/b."), "_a_許_b_");
}

TEST_F(Routines, MonthsAndTheClockFollowTheRules) {
    const std::tuple<int, int, int> moves[] = {
        {202411, 3, 202502}, {202401, -1, 202312}, {202403, -5, 202310}, {202401, -13, 202212}};
    for (const auto& [from, months, to] : moves)
        EXPECT_EQ(gfIncYM(from, months), to);
    EXPECT_EQ(gfGetYMLastDay(202402), QDate(2024, 2, 29));
    EXPECT_EQ(gfGetYMLastDay(202413), noDate);
    // The ROC year is the western year less 1911, so 2024 is 113. A pattern with %d takes the bare
    // numbers; a mere separator pads month and day to two digits.
    EXPECT_EQ(gfROCDate("%d年%d月%d日", {2024, 3, 5}) + gfROCDate("/", {2024, 3, 5}), "113年3月5日113/03/05");

    session().gbNowFromServer = true;
    session().giDBNowAddSeconds = 86400;
    gpGetServerTime(true);
    gpGetServerTime(false); // the workstation's clock stands in 2024
    EXPECT_NEAR(QDateTime::currentDateTime().secsTo(session().gtnow.dateTime()), 86400, 3700);
}

TEST_F(Routines, NumbersWrapAndMayBeGivenAStart) {
    // A number too long for its width keeps its last digits: 10000 in four places is 0000.
    EXPECT_EQ(gfGenNoText(10000, 4) + gfGenNoText(123456, 5), "000023456");
    execute("set generator gn_orderno to 11");
    EXPECT_EQ(gfGetDocNo("gn_orderno", 4, "YYMM", today(), 5), "24035013");
    // A null date drops the 2403 prefix, while the number itself runs on from 5013 to 5014.
    EXPECT_EQ(gfGetDocNo("gn_orderno", 4, "YYMM", noDate, 5), "5014");
}

TEST_F(Routines, SearchBoxesBecomeConditions) {
    for (const auto& [item, name, price] : {std::tuple{"A1", "it's", 1234}, {"A2", "", 10}, {"B", "x", 20}})
        insert("jsaitemm", {{"itemno", item}, {"itname", name}, {"itprice", price}});
    // The query finds nothing as written; each case clears its condition first, so that no earlier
    // case narrows the next one.
    Query items(session().gTrMain, "select itemno from jsaitemm where 1 = 0 order by 1");
    const auto found = [&](const Handler& condition) {
        gpClearWhere(items);
        condition();
        items.open();
        return gpFieldToList(items[0]).join(u' ');
    };
    // Outer blanks of a search value do not count, a second value such as C makes a range, [blank]
    // finds empty names and [] the filled ones. A quote is matched as text: "' or ''='" finds no
    // row instead of all.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"itemno", " % ", "", "A1 A2 B"}, {"itemno", "A_", "isempty", "A1 A2"}, {"itemno", " B ", "", "B"},
        {"itemno", "A2", "C", "A2 B"},    {"itname", "[blank]", "", "A2"},      {"itname", "[]", "", "A1 B"},
        {"itname", "it's", "", "A1"},     {"itname", "' or ''='", "", ""}};
    for (const auto& [field, value, value2, expected] : cases)
        EXPECT_EQ(found([&, field = field, value = value, value2 = value2] {
                      gpAddWhere(items, field, value, value2);
                  }),
                  expected)
            << value;
    EXPECT_EQ(found([&] { gpAddWhereNum(items, "itprice", "1,234", "abc"); }), "A1");
}

TEST_F(Routines, AComboBoxIsFilledFromItsTableWhenItIsFirstUsed) {
    insert("jsaitemm", {{"itemno", "A1"}, {"itemno2", "NUT"}});
    insert("jsaitemm", {{"itemno", "A2"}, {"itemno2", "BOLT"}});
    insert("jsaitemm", {{"itemno", "A3"}, {"itemno2", "NUT"}});
    Combo categories, search, names, given, broken;
    categories.setText("NUT");
    GPAddComboBox(categories, "jsaitemm", "itemno2");
    search.takeItemsFrom(categories);
    GPAddComboBox(names, "jsaitemm", "itemno2");
    // The final false appends to the list of the call before, so A1 and A3 follow the categories
    // without a second empty entry.
    GPAddComboBox(names, "jsaitemm", "itemno", false, "where itemno2 = 'NUT'", {}, {}, false);
    GPAddComboBox(given, "jsaitemm", "itemno2");
    // Items set by hand replace the pending fill, so the table's values never show up here.
    given.setItems({"OWN"});
    GPAddComboBox(broken, "no_such_table", "itemno2");
    // What is added before the first use is offered.
    insert("jsaitemm", {{"itemno", "A4"}, {"itemno2", "WASHER"}});

    // The focus alone does not read it; the first key does.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&categories, &focus);
    EXPECT_EQ(categories.count(), 0);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(&categories, &key);
    ASSERT_EQ(categories.count(), 4);
    // The fill keeps the text that was set before it and finds its place in the new list, index 2
    // after the empty entry and BOLT.
    EXPECT_EQ(categories.currentText(), "NUT");
    EXPECT_EQ(categories.currentIndex(), 2);
    EXPECT_EQ(search.items(), (QStringList{"", "BOLT", "NUT", "WASHER"}));
    EXPECT_EQ(names.items(), (QStringList{"", "BOLT", "NUT", "WASHER", "A1", "A3"}));
    EXPECT_EQ(given.items(), QStringList("OWN"));
    // The faulty table name stays unnoticed until the items are asked for; only then is the error
    // reported, and the list stays empty.
    EXPECT_FALSE(status().contains("ERROR"));
    EXPECT_EQ(broken.items(), QStringList());
    EXPECT_THAT(status().toStdString(), testing::HasSubstr("ERROR on GPAddComboBox"));
}

TEST_F(Routines, OnlyDatesBecomeTheReportsPeriod) {
    gfExecSql("select 1 from jpkshipm where shipdt between ? and ? and fk_ar = ?",
              {QDate(2024, 3, 1), QDate(2024, 3, 31), 45366});
    EXPECT_EQ(session().rpdate_date, "2024/03/01 - 2024/03/31");
}

TEST_F(Routines, ASettingRegistersItselfAndAWrongFormReadsAsNeutral) {
    // The key is stored cut to 20 characters, which is why the statements below use the shorter
    // name.
    EXPECT_EQ(gfGetConstInt("giAVeryLongKeyOfMoreThanTwenty", "7", "old"), 7);
    execute("update jmisconst set constdata = '1,234' where constno = 'giAVeryLongKeyOfMore'");
    // Getting 0 and not the default 7 shows that the row was found in spite of the other case:
    // "1,234" is no integer, though it passes as a currency value.
    EXPECT_EQ(gfGetConstInt("GIAVERYLONGKEYOFMORE", "7", "new", true), 0);
    EXPECT_EQ(gfGetConstCurr("giAVeryLongKeyOfMore", "7", "new"), 1234);
    EXPECT_EQ(rows("select constdesc from jmisconst where constno starting 'giAVery'"), QStringList("new"));
}

} // namespace
} // namespace zumis::test
