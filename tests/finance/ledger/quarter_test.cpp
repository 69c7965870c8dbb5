// A quarter entered through the voucher form, followed through ledgers, trial balance and statements.
#include "tests/finance/ledger/ledger_test.h"

namespace zumis::test {
namespace {

const QDate january{2024, 1, 1}, february{2024, 2, 1}, quarterEnd{2024, 3, 31};

// Each test starts from the same books and reads them through another form, so a changed voucher
// shifts the expected figures of nearly all of them.
class Quarter : public LedgerTest {
protected:
    // Sales 30,000 less returns 2,000; purchases 12,000; expenses 3,000 and 1,000: income 12,000.
    Quarter() {
        addDetail("1141", "C1", "大同電機");
        addDetail("1141", "C2", "永豐五金");
        // The April sale lies outside the quarter and must not reach its figures: 1141 ends at
        // 10,500 + 21,000 - 8,000 - 2,100 = 21,400, without the 700.
        const std::tuple<QDate, QString, std::vector<Line>> vouchers[] = {
            {{2024, 1, 2}, "股東出資", {{"1102", 100000}, {"3101", -100000}}},
            {{2024, 1, 5}, "購入車床", {{"1501", 60000}, {"1102", -60000}}},
            {{2024, 1, 20}, "一月銷貨", {{"1141", 10500, "C1"}, {"4101", -10000}, {"2281", -500}}},
            {{2024, 2, 1}, "二月進貨", {{"5101", 12000}, {"1281", 600}, {"2141", -12600}}},
            {{2024, 2, 15}, "二月銷貨", {{"1141", 21000, "C2"}, {"4101", -20000}, {"2281", -1000}}},
            {{2024, 2, 29}, "收回貨款", {{"1102", 8000}, {"1141", -8000, "C1"}}},
            {{2024, 3, 10}, "銷貨退回", {{"4171", 2000}, {"2281", 100}, {"1141", -2100, "C2"}}},
            {quarterEnd, "費用及折舊", {{"6101", 3000}, {"6201", 1000}, {"1102", -3000}, {"1502", -1000}}},
            {{2024, 4, 1}, "四月銷貨", {{"1141", 700, "C1"}, {"4101", -700}}}};
        auto form = open("傳票作業");
        for (const auto& [date, summary, lines] : vouchers) {
            // The date is set before the button, as the new voucher takes its day from it.
            form.enter({{"dt00", date}}).press("BtnAdd");
            // Splits the signed amount into the two columns of the form: -10000 gives a debit of 0
            // and a credit of 10000.
            for (const Line& line : lines)
                form.addLine({{"ACCNO", line.account},
                              {"ACCDNO", line.detail},
                              {"LEGRMK", summary},
                              {"DBAMT", std::max<Currency>(line.amount, 0)},
                              {"CRAMT", std::max<Currency>(-line.amount, 0)}});
            form.press("BtnSav");
        }
        // In XT, so it shows up only when the tax books are queried. It goes in through book, past
        // the form.
        book(february, {{"6101", 55}, {"1102", -55}}, "XT");
    }

    // Reads the data set behind a grid, whatever its name, and joins the fields of a row with
    // bars. An empty field leaves nothing between two bars. The grid must already be bound to a
    // data set.
    static QStringList rowsOf(FormDriver& form, const QString& grid, const QString& fields) {
        QStringList found;
        DataSet& set = *form.get<Grid>(grid).dataSet();
        set.forEach([&] {
            QStringList cells;
            for (const QString& field : fields.split(u','))
                cells << set[field].text();
            found << cells.join(u'|');
        });
        return found;
    }

    // Leaves the form on the statement of the whole quarter, ready for the closing button or for
    // printing.
    FormDriver incomeStatement() {
        return open("損益表資產負債表作業")
            .enter({{"DtIncome_From", january}, {"DtIncome_To", quarterEnd}})
            .press("btnQy");
    }

    // Called before and after the closing with the same expected figures: the closing may move the
    // income but not change the sheet. Before it, the 12,000 of 3301 is income not yet booked
    // there; afterwards it is the posted line. Assets of 126,000 equal 14,000 of liabilities and
    // 112,000 of equity.
    void expectBalanceSheet(FormDriver& form) {
        form.enter({{"DtBlnSheet", quarterEnd}}).press("btnQy").picture("ledger-balance-sheet");
        EXPECT_THAT(rowsOf(form, "DBGrid1", "ACCNO,STR_THIS,str_ttl"),
                    ElementsAre("1102|45,000|", "1141|21,400|", "1281|600|", "1501|60,000|", "1502|(1,000)|",
                                "1ZZZZ||126,000", "2141|12,600|", "2281|1,400|", "2ZZZZ||14,000",
                                "3101|100,000|", "3301|12,000|", "3ZZZZ||112,000"));
        // The share is taken of the total assets: 45,000 / 126,000 = 35.71%.
        EXPECT_THAT(print(form, "資產負債表(報告式)"), HasSubstr("1102\t　銀行存款\t45,000\t35.71%"));
        const std::string sheet = print(form, "資產負債表");
        EXPECT_THAT(sheet, HasSubstr("1102\t銀行存款\t45,000\t2141\t應付帳款\t12,600"));
        EXPECT_THAT(sheet, HasSubstr("資產總計\t126,000\t負債及股東權益總計\t126,000"));
    }
};

TEST_F(Quarter, TrialBalance) {
    auto form =
        open("試算表作業").enter({{"DT02", quarterEnd}}).press("btnQy").picture("ledger-trial-balance");
    // The start date is left as the form opens, so January falls into the LAST columns and the
    // rest into the SUM columns. For 1102 that is 40,000 + 8,000 - 3,000 = 45,000. 3301 is listed
    // even without a line.
    EXPECT_THAT(rowsOf(form, "MGRID", "ACCNO,LASTDB,LASTCR,SUMDB,SUMCR,THISDB,THISCR"),
                ElementsAre("1102|40000|0|8000|3000|45000|0", "1141|10500|0|21000|10100|21400|0",
                            "1281|0|0|600|0|600|0", "1501|60000|0|0|0|60000|0", "1502|0|0|0|1000|0|1000",
                            "2141|0|0|0|12600|0|12600", "2281|0|500|100|1000|0|1400",
                            "3101|0|100000|0|0|0|100000", "3301|0|0|0|0|0|0", "4101|0|10000|0|20000|0|30000",
                            "4171|0|0|2000|0|2000|0", "5101|0|0|12000|0|12000|0", "6101|0|0|3000|0|3000|0",
                            "6201|0|0|1000|0|1000|0"));
    // Each pair of totals must agree, and the closing balances are sums of net balances: 145,000
    // is not 110,500 + 47,700.
    EXPECT_THAT(print(form, "試算表"), HasSubstr("合計\t110,500\t110,500\t47,700\t47,700\t145,000\t145,000"));
    // The warning stands alone: the progress panel has gone before it shows.
    QStringList warnings;
    // Runs while the box is up, which is the moment at which the panel has to be hidden.
    boxes.onAnyMessage = [&](const QString& text) {
        warnings << text;
        EXPECT_FALSE(form.get<Panel>("pnPrg").isVisible());
    };
    // The end date now lies before the start date.
    form.enter({{"DT02", january}}).press("btnQy");
    EXPECT_THAT(warnings, ElementsAre("查詢起始日不可大於結束日"));
}

TEST_F(Quarter, GeneralLedger) {
    auto form = open("分類帳作業");
    boxes.expect("請先選取欲查詢之科目");
    form.press("btnQy").press("Panel1").enter({{"dt32", quarterEnd}, {"RGType3", "%T稅務"}}).press("btnQy");
    // The tax books add the 55 of the XT voucher: 3,000 + 55 = 3,055 on the credit side, leaving
    // 44,945.
    EXPECT_EQ(rowsOf(form, "MGRID", "ACCNO,LASTDB,SUMDB,SUMCR,THISDB").first(), "1102|40000|8000|3055|44945");
    // Back in the finance books the 55 must be gone from the lines as well. Panel10 opens the
    // lines of the current account, here 1102.
    form.enter({{"RGType3", "F%財務"}}).press("btnQy").press("Panel10").picture("ledger-general");
    EXPECT_THAT(rowsOf(form, "DBGrid6", "ACLEGNO,DBAMT,CRAMT"),
                ElementsAre("2402290001|8000|0", "2403310001|0|3000"));
    // The balance runs on from line to line on the account's own side: 500 + 1,000 = 1,500, less
    // 100 is 1,400.
    EXPECT_THAT(print(form, "總分類帳"), HasSubstr("期初餘額\t500\n"
                                                   "2024/02/15\t2402150001\t二月銷貨\t1,000\t1,500\n"
                                                   "2024/03/10\t2403100001\t銷貨退回\t100\t1,400\n"
                                                   "本期合計／期末餘額\t100\t1,000\t1,400\n"));

    // Without lines up to the end date nothing may be left of the earlier balance.
    form.enter({{"dt31", january}, {"dt32", january}}).press("btnQy");
    EXPECT_THAT(rowsOf(form, "MGRID", "ACCNO"), ElementsAre("3301"));
}

TEST_F(Quarter, DetailLedger) {
    // The second code X must not split C2 into another row, but is to appear behind the summary of
    // its line.
    book({2024, 3, 20}, {{"1141", 40, "C2", {{"accdno1", "X"}, {"legrmk", "運費"}}}, {"1102", -40}});
    auto form = open("分類帳作業").showPage("TabSheet2");
    pickFromTree(form, "1141");
    form.picture("ledger-detail-choice").enter({{"dt42", quarterEnd}}).press("btnQy");
    // C1 had 10,500 and paid 8,000. C2 has no earlier balance, shown as blank, and ends at 21,000
    // + 40 - 2,100 = 18,940.
    EXPECT_THAT(rowsOf(form, "DBGrid1", "ACCDNO,str0bln,SUMDB,SUMCR,strbln"),
                ElementsAre("C1|10,500|0|8000|2,500", "C2||21040|2100|18,940"));
    // Moves to C2, whose lines Panel12 then opens.
    form.get<Grid>("DBGrid1").dataSet()->last();
    form.press("Panel12").picture("ledger-detail");
    EXPECT_THAT(rowsOf(form, "DBGrid2", "RMK"), ElementsAre("二月銷貨", "銷貨退回", "運費 X "));
    const std::string printed = print(form, "明細分類帳");
    EXPECT_THAT(printed, HasSubstr("收回貨款\t8,000\t2,500\n"));
    EXPECT_THAT(printed, HasSubstr("本期合計／期末餘額\t21,040\t2,100\t18,940"));
}

TEST_F(Quarter, StatementsAgreeBeforeAndAfterClosing) {
    auto form = incomeStatement().picture("ledger-income");
    // SUMAMT keeps the sign of the books, credits negative, while TTL shows income as positive.
    // The ratios are shares of net sales: 30,000 / 28,000 = 107.1429% and 12,000 / 28,000 =
    // 42.8571%.
    EXPECT_THAT(rowsOf(form, "MGRID", "ACCNO,SUMAMT,TTL,RATIO"),
                ElementsAre("4101|-30000||107.1429", "4171|2000||7.1429", "4Z|0|28000|100",
                            "5101|12000||42.8571", "5Z|0|-12000|42.8571", "6101|3000||10.7143",
                            "6201|1000||3.5714", "6Z|0|-4000|14.2857", "9ZZZZ|0|12000|42.8571"));
    expectBalanceSheet(form);
    // Closing is not offered while the balance sheet is the last thing queried.
    EXPECT_FALSE(form.offers("btnSendBS"));
    const std::string statement = print(form, "損益表");
    EXPECT_THAT(statement, HasSubstr("2024/01/01 - 2024/03/31"));
    EXPECT_THAT(statement, HasSubstr("5101\t　進貨\t12,000\t42.86%\n營業成本合計\t12,000\t42.86%"));
    EXPECT_THAT(statement, HasSubstr("本期淨利\t12,000\t42.86%"));

    // The closing does not depend on a last row that holds the net income.
    execute("delete from jacaccm where accno = '9ZZZZ'");
    // Two presses follow: the first is answered with No and must leave the closing possible, the
    // second posts it.
    boxes.no("結轉傳票轉出OK")
        .expect("轉出結轉傳票取消")
        .yes("1/1~3/31 損益結轉 結轉傳票轉出OK,傳票日期：3/31");
    form.showPage("TabSheet1").press("btnQy").press("btnSendBS").press("btnSendBS");
    EXPECT_FALSE(form.offers("btnSendBS"));
    // Each income account is posted on the side opposite to its balance, and 3301 takes the
    // difference: 30,000 - 2,000 - 12,000 - 3,000 - 1,000 = 12,000.
    EXPECT_THAT(
        rows("select m.fintx, d.accno, d.dbamt, d.cramt from jaclegm m join jaclegd d on d.legno = m.legno"
             " where m.legstate = '9' order by d.legkg"),
        ElementsAre("FX|4101|30000|0", "FX|4171|0|2000", "FX|5101|0|12000", "FX|6101|0|3000",
                    "FX|6201|0|1000", "FX|3301|0|12000"));
    expectBalanceSheet(form);
    form.showPage("TabSheet1").press("btnQy");
    // The closing voucher cancels each account within the period. The sheet is then checked once
    // more, as the zero income of this query must not replace the 12,000 already booked.
    EXPECT_THAT(rowsOf(form, "MGRID", "SUMAMT"), testing::Each("0"));
    expectBalanceSheet(form);
}

// Sales of 30,000 shown as 30,000 are the base: each row reads its share of them, as under a subtotal base.
TEST_F(Quarter, AnAccountAsBaseIsTakenAsTheStatementShowsIt) {
    setSetting("gsAccnoIcsBase", "4101");
    auto form = incomeStatement();
    // The ratios now divide by 30,000 instead of 28,000, so 5101 falls from 42.8571 to 40 and net
    // sales read 93.3333.
    EXPECT_THAT(rowsOf(form, "MGRID", "ACCNO,RATIO"),
                ElementsAre("4101|100", "4171|6.6667", "4Z|93.3333", "5101|40", "5Z|40", "6101|10",
                            "6201|3.3333", "6Z|13.3333", "9ZZZZ|40"));
    EXPECT_THAT(print(form, "損益表"), HasSubstr("4101\t　銷貨收入\t30,000\t100.00%"));
}

// The closing adds 30,000 to either side of the period and leaves only the balance sheet's accounts.
TEST_F(Quarter, TrialBalanceAndLedgerAfterClosing) {
    boxes.yes("結轉傳票轉出OK");
    incomeStatement().press("btnSendBS");

    auto trial = open("試算表作業").enter({{"DT02", quarterEnd}}).press("btnQy");
    // Skips the eight accounts from 1102 to 3101, which the closing does not touch. 4101 goes to
    // zero: 10,000 + 20,000 - 30,000.
    EXPECT_THAT(rowsOf(trial, "MGRID", "ACCNO,LASTCR,SUMDB,SUMCR,THISDB,THISCR").mid(8),
                ElementsAre("3301|0|0|12000|0|12000", "4101|10000|30000|20000|0|0", "4171|0|2000|2000|0|0",
                            "5101|0|12000|12000|0|0", "6101|0|3000|3000|0|0", "6201|0|1000|1000|0|0"));
    // 47,700 + 30,000 = 77,700 for the period; the balances are the debit accounts 45,000 + 21,400
    // + 600 + 60,000 = 127,000.
    EXPECT_THAT(print(trial, "試算表"),
                HasSubstr("合計\t110,500\t110,500\t77,700\t77,700\t127,000\t127,000"));

    auto general = open("分類帳作業").press("Panel1").enter({{"dt32", quarterEnd}}).press("btnQy");
    // Panel10 shows the lines of the current row, so the account has to be found first.
    ASSERT_TRUE(general.set("QAcc_M_Bln").locate("ACCNO", "4101"));
    EXPECT_THAT(rowsOf(general.press("Panel10"), "DBGrid6", "RMK,DBAMT,CRAMT"),
                ElementsAre("二月銷貨|0|20000", "1/1~3/31 損益結轉|30000|0"));
    EXPECT_THAT(print(general, "總分類帳"), HasSubstr("本期合計／期末餘額\t0\t12,000\t12,000\n4101"));

    // The tax book has no closing of its own yet.
    general.press("Panel1").enter({{"RGType3", "%T稅務"}}).press("btnQy");
    // The closing is booked in FX, which the tax books do not include, so sales are still open and
    // 3301 is empty.
    EXPECT_THAT(rowsOf(general, "MGRID", "ACCNO,THISCR"), testing::IsSupersetOf({"3301|0", "4101|30000"}));
}

} // namespace
} // namespace zumis::test
