/*
 * Tests the upkeep of the chart of accounts: taking over another account's detail codes, refusing
 * to delete what vouchers use, and searching. The tests start in the same form and compare the
 * outcome with the tables, a printout or the form's own records.
 */
#include "tests/finance/ledger/ledger_test.h"

namespace zumis::test {
namespace {

using Chart = LedgerTest;
const QString caption = "會計科目基本資料維護";

TEST_F(Chart, AnAccountIsAddedAndTakesAnothersDetailCodes) {
    addDetail("1102", "B1", "第一銀行");
    addDetail("1102", "B2", "華南銀行");
    auto form = open(caption);
    form.goTo("qMain", {{"ACCNO", "1102"}}).choose("DBGrid1", "PMCopy").picture("ledger-chart");
    form.press("BtnAdd").enter({{"ACCNO", "2101"}, {"ACCNAME", "銀行借款"}, {"BLNTYPE", "C"}});
    form.choose("DBGrid1", "PMPaste").addLine({{"ACCDNO", "B3"}, {"ACCDNAME", "彰化銀行"}}).press("BtnSav");
    // Only BLNTYPE was entered; the program itself supplied ACCTYPE and CRUSER.
    EXPECT_THAT(rows("select acctype, blntype, cruser from jacaccm where accno = '2101'"),
                ElementsAre("B|C|Y"));
    EXPECT_THAT(rows("select accdno, accdname from jacaccd where accno = '2101' order by 1"),
                ElementsAre("B1|第一銀行", "B2|華南銀行", "B3|彰化銀行"));

    // With CRUSER off, the account is still printed in the chart but is no longer offered for
    // vouchers.
    form.enter({{"CRUSER", false}}).press("BtnSav");
    EXPECT_THAT(print(form, "會計科目表"), HasSubstr("2101\t銀行借款\t負債及股東權益\t貸方"));
    EXPECT_FALSE(open("傳票作業").get<AccountTree>("VTVAccno").hasAccount("2101"));
}

TEST_F(Chart, WhatVouchersUseCannotBeDeleted) {
    addDetail("1102", "B1", "第一銀行");
    addDetail("1131", "C1", "大同");
    auto form = open(caption);
    form.goTo("qMain", {{"ACCNO", "1102"}});
    book({2024, 3, 1}, {{"1102", 5, "B1"}, {"1101", -5}}); // since the list was read
    boxes.expect("此科目已經建立傳票 不可刪除").expect("此明細科目已經建立傳票 不可刪除");
    form.press("BtnDlt").key("DBGrid1", Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_FALSE(form.goTo("qMain", {{"ACCNO", "4Z"}}).offers("BtnDlt"));

    boxes.type("登入密碼", "PW").yes("確定要刪除本筆資料");
    form.goTo("qMain", {{"ACCNO", "1131"}}).press("BtnDlt");
    // Account 1131 took its detail C1 along, while B1 under 1102 survived both refused deletions.
    EXPECT_THAT(rows("select accno from jacaccd"), ElementsAre("1102"));
}

TEST_F(Chart, SearchesByNameAndFiltersByKind) {
    auto form = open(caption);
    form.submit("Edit1", "應%");
    // The second answer must be taken as plain text and match nothing; as part of the query's
    // condition, its quotes would let every account through. NONE gives more records than A.
    const std::pair<QString, int> cases[] = {{"A", 2}, {"x' or 'a'='a", 0}, {"NONE", 4}};
    for (const auto& [answer, count] : cases) {
        boxes.type("Prompt", answer);
        EXPECT_EQ(form.doubleClick("Label1").set("qMain").recordCount(), count) << answer.toStdString();
    }
}

} // namespace
} // namespace zumis::test
