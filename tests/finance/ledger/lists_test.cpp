// Subtotal levels, open items, the two checks of the vouchers, and the invoice services.
#include "finance/ledger/accounts.h"
#include "tests/finance/ledger/ledger_test.h"

namespace zumis::test {
namespace {

using LedgerLists = LedgerTest;
// Both listings are compared as "first|second" in the data set's own order, so a wrong row order
// fails the test as well as a wrong value.
const QDate day{2024, 2, 10};

QStringList column(DataSet& set, const QString& first, const QString& second) {
    QStringList found;
    set.forEach([&] { found << set[first].text() + u'|' + set[second].text(); });
    return found;
}

TEST_F(LedgerLists, SubtotalsGatherByLevel) {
    // Removes the seeded income accounts, so that the subtotals gather only the accounts added
    // below.
    execute("delete from jacaccm where acctype = 'I'");
    const std::pair<QString, int> chart[] = {{"4101", 1000}, {"4102", 500},  {"41ZZ", 0},    {"42C", 7},
                                             {"4301", 30},   {"43ZZ", 0},    {"4ZZZZZZ", 0}, {"5101", -200},
                                             {"5ZZZZZZ", 0}, {"6101", -100}, {"ZZZZZZZZ", 0}};
    for (const auto& [account, income] : chart) {
        addAccount(account, "I", "C");
        // Income is a credit and so is negated for book: 1000 becomes a credit of the account
        // against a debit of 1101, and -200 becomes a debit. Subtotal rows carry 0 and get no
        // voucher.
        if (income != 0)
            book(day, {{account, -income}, {"1101", income}});
    }
    // The marked account still counts in the income statement, where 41ZZ is 1000 + 500 = 1500,
    // but the trial balance leaves it out.
    execute("update jacaccm set cruser = 'N' where accno = '4102'");
    auto form = open("損益表資產負債表作業").press("btnQy").press("btnQy");
    // A short subtotal takes in its own prefix, the longer ones run on: 1500 + 30 = 1530, less 200
    // is 1330, less 100 is 1230. The 7 of 42C is in none of them.
    EXPECT_THAT(column(FAcDm().qIncome, "ACCNO", "TTL"),
                ElementsAre("4101|", "4102|", "41ZZ|1500", "4301|", "43ZZ|30", "4ZZZZZZ|1530", "5101|",
                            "5ZZZZZZ|1330", "6101|", "ZZZZZZZZ|1230"));
    open("試算表作業").press("btnQy");
    EXPECT_THAT(column(FAcDm().qTriBln, "ACCNO", "THISCR"),
                ElementsAre("1101|0", "3301|0", "4101|1000", "4301|30", "5101|-200", "6101|-100"));
}

TEST_F(LedgerLists, OpenItemsStandAsAtTheEndOfThePeriod) {
    addDetail("1141", "C1", "大同");
    // The item must be the first line of its voucher, because settling uses the returned key both
    // as LEGNO and as LEGSNO.
    const qint64 sale = book(day, {{"1141", 500, "C1"}, {"4101", -500}});
    const qint64 purchase = book(day, {{"2141", -90, "S1"}, {"5101", 90}});
    book(day, {{"1141", 11, "C1", {{"checkdt", Value()}}}, {"4101", -11}});
    book({2024, 2, 20}, {settling(sale, "1141", -200, "C1"), {"1101", 200}});
    // Booked in XT, this settlement does not count here, so 2141 stays open with its full 90.
    book({2024, 2, 20}, {settling(purchase, "2141", 90, "S1"), {"1101", -90}}, "XT");
    book({2024, 3, 5}, {settling(sale, "1141", -300, "C1"), {"1101", 300}});

    auto form = open("分類帳作業");
    for (const char* account : {"2141", "1141"}) {
        FAcDm().qAccm.locate("ACCNO", account);
        form.doubleClick("DBGrid4");
    }
    form.press("BtnAll_M_Unbln").picture("ledger-open-items");
    // The rows stand in the order picked. 1141 has 500 - 200 = 300 left, as the payment of 3/5
    // falls after the period.
    EXPECT_THAT(column(FAcDm().MtAllUnBln, "ACCNO", "BLNAMT"), ElementsAre("2141|90", "1141|300"));
    EXPECT_THAT(print(form, "未沖帳明細表"), HasSubstr("小計\t500\t300"));
    form.enter({{"dt32", QDate(2024, 3, 5)}}).press("Btn_M_UnblnQy");
    EXPECT_TRUE(FAcDm().QUnBln.isEmpty());

    pickFromTree(form, "1141", 0);
    form.press("Btn_D_Allunbln");
    EXPECT_THAT(column(FAcDm().MtAllUnBln, "ACCDNO", "BLNAMT"), ElementsAre("C1|300", "C1|11"));
}

TEST_F(LedgerLists, TheChecksFindWhatIsWrong) {
    book(day, {{"1101", 5}, {"9999", -5}});
    const qint64 uneven = book(day, {{"1101", 1000}, {"4101", -990}});
    auto form = open("試算表作業").showPage("TabSheet3").press("btnQy");
    EXPECT_THAT(column(FAcDm().qLegUnEven, "SUMDB", "SUMCR"), ElementsAre("1000|990"));
    // The returned key is the LEGSNO of the 1101 line, so this evens the voucher out at 990.
    execute("update jaclegd set dbamt = 990 where legsno = ?", {uneven});

    form.showPage("TabSheet2").press("btnQy").focus("DBGrid1").picture("ledger-account-check");
    EXPECT_THAT(column(FAcDm().QchkLeg, "ACLEGNO", "ACCNO"), ElementsAre("2402100001|9999"));
    form.get<Grid>("DBGrid1").selectColumn(2);
    typeKeys("4101");
    form.press("BtnSaveAndCommit").press("btnQy");
    EXPECT_TRUE(FAcDm().QchkLeg.isEmpty());
}

TEST_F(LedgerLists, InvoiceLinesAndPeriods) {
    int key = 0;
    for (const auto& [number, start] : {std::pair("AA1", day), std::pair("AA2", noDate)}) {
        insert("jacinvom", {{"invono", number}, {"invodt", day}, {"initdt", start}, {"invostate", "1"}});
        // -3 * 3.5 is -10.5, which the searches show as 11, without its sign and rounded up.
        insert("jacinvod", {{"pk_invod", ++key}, {"invono", number}, {"invoqty", -3}, {"invoprice", 3.5_c}});
    }
    // Both invoices have the same invodt and state; only initdt sets AA2 apart.
    FAcDm().OpenInvoRec({.buyerId = "isempty", .state = "1", .from = day, .to = day});
    EXPECT_THAT(column(FAcDm().QInvoRec, "INVONO", "itemamt"), ElementsAre("AA1|11"));
    FAcDm().OpenInvoRec({.issue = InvoiceLineSearch::Blank});
    EXPECT_THAT(column(FAcDm().QInvoRec, "INVONO", "itemamt"), ElementsAre("AA2|11"));
    // A period covers two months and is named after the second: March gives April, while December
    // stays in its own year.
    EXPECT_EQ(TFAcDm::InvoPeriodYm({2024, 3, 1}), 202404);
    EXPECT_EQ(TFAcDm::InvoPeriodYm({2024, 12, 31}), 202412);
}

} // namespace
} // namespace zumis::test
