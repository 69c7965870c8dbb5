// The posting frame that shipments, receipts, billings and the cash book share.
#include "foundation/ledger.h"
#include "foundation/session.h"
#include "tests/driver/program_test.h"

#include <thread>

namespace zumis::test {
namespace {

using testing::ElementsAre;

const QDate day{2024, 3, 15};

// Drives the shared ledger directly, without a form; the boxes answer the question asked before a
// voucher is written.
class Postings : public ProgramTest {
protected:
    // Returns whether the voucher was posted. The lines are added inside the callback, so a
    // refusal of a line happens within post and is covered by its rollback.
    bool post(const std::vector<VoucherLine>& lines, const Posting& posting = asking) {
        return ledger().post(posting, [&](Voucher& voucher) {
            for (const VoucherLine& line : lines)
                voucher.add(line);
        });
    }
    QStringList lines() { return rows("select accno, dbamt, cramt from jaclegd order by legsno"); }

    // Static because a default argument cannot use a non-static member.
    static inline const Posting asking{day, postingQuestion("轉出OK", day)};
    const VoucherLine cash{.account = "1101", .debit = 100};
    const VoucherLine sales{.account = "4101", .credit = 100};
};

TEST_F(Postings, NumbersVouchersByDayAndBookAndLinesAsWritten) {
    boxes.yes("轉出OK,傳票日期：3/15\n\rYes：寫入資料庫 No：取消結轉？").yes("OK").yes("OK");
    // Has neither debit nor credit, as a tax line does when there is no tax; it must not stop the
    // voucher.
    const VoucherLine noTax{.account = "2281"};
    EXPECT_TRUE(post({{.account = "1101", .summary = QString(70, u'長'), .debit = 100}, noTax, sales}));
    EXPECT_TRUE(post({cash, sales}, {.date = day, .question = "OK", .book = "FX"}));
    EXPECT_TRUE(post({cash, sales}));
    // The number counts separately for each book of a day: the FX voucher starts at 1 again, and
    // the next FT voucher gets 2.
    EXPECT_THAT(rows("select fintx, dtsno, legstate, cruser from jaclegm order by legno"),
                ElementsAre("FT|1|0|ADMIN", "FX|1|0|ADMIN", "FT|2|0|ADMIN"));
    // A summary of 70 characters is cut to 60 instead of failing on the column's length.
    EXPECT_THAT(rows("select first 2 legkg, char_length(legrmk) from jaclegd order by legsno"),
                ElementsAre("1|60", "2|0"));
}

TEST_F(Postings, AnyFailureLeavesNoVoucher) {
    execute("update jacaccm set cruser = 'N' where accno = '1102'");
    // An empty refusal stands for a case that shows the cancel message alone: a detail code that
    // is too long, a voucher with only a line without amounts, and one without lines. The 'N' set
    // above makes 1102 as unusable as an unknown account.
    const std::pair<std::vector<VoucherLine>, QString> cases[] = {
        {{cash, {.summary = "甲", .credit = 100}}, "甲科目編號不可為空值"},
        {{cash, {.account = "4Z", .credit = 100}}, "[4Z]科目編號錯誤"},
        {{cash, {.account = "1102", .credit = 100}}, "[1102]科目編號錯誤"},
        {{cash, {.account = "4101", .debit = 100, .credit = -100}}, "借方及貸方金額=0"},
        {{cash, {.account = "4101", .detail = "FAR-TOO-LONG", .credit = 100}}, {}},
        {{{.account = "2281"}}, {}},
        {{}, {}}};
    for (const auto& [written, refusal] : cases) {
        if (!refusal.isEmpty())
            boxes.expect(refusal);
        boxes.expect("轉出傳票取消");
        EXPECT_FALSE(post(written));
    }
    // Fails the commit itself, after the clerk has said yes and the rows are written. The check on
    // the ledger's transaction keeps commits made while it is inactive out of this.
    session().gDbMain.beforeCall = [](const QString& call) {
        if (call == "commit" && ledger().ledgerTransaction().active())
            throw db::DatabaseError("connection lost");
    };
    boxes.yes("轉出OK").expect("轉出傳票取消");
    EXPECT_FALSE(post({cash, sales}));
    // The hook has to go before anything else uses the connection.
    session().gDbMain.beforeCall = nullptr;
    EXPECT_EQ(scalar("select count(*) from jaclegm"), 0);
}

TEST_F(Postings, NewDetailCodesOutliveANo) {
    insert("jacaccd", {{"accno", "1141"}, {"accdno", "AB1"}, {"accdno1", "X"}, {"accdname", "舊"}});
    // Under LIKE the underscore of A_1 would match AB1, so the new code is only added if codes are
    // compared exactly. The debits of 60 and 40 balance the sale of 100.
    const std::vector<VoucherLine> written{
        {.account = "1141", .detail = "A_1", .detail1 = "Y", .detailName = "新", .debit = 60},
        {.account = "1141", .detail = "AB1", .detail1 = "Y", .detailName = "另", .debit = 40},
        sales};
    const auto codes = [&] { return rows("select accdno, accdno1, accdname from jacaccd order by 1, 2"); };
    boxes.no("轉出OK").expect("轉出傳票取消");
    post(written);
    // The codes remain although the voucher was refused. AB1 keeps its old name, and the second
    // code Y is ignored.
    EXPECT_THAT(codes(), ElementsAre("AB1|X|舊", "A_1||新"));
    EXPECT_TRUE(lines().isEmpty());

    // With this setting a code is the pair of accdno and accdno1, so AB1 with Y and A_1 with Y are
    // both new.
    setSetting("gbDiffOfAccdno12", "Y");
    boxes.yes("轉出OK");
    post(written);
    EXPECT_THAT(codes(), ElementsAre("AB1|X|舊", "AB1|Y|另", "A_1||新", "A_1|Y|新"));
}

TEST_F(Postings, AClosingLocksEarlierDatesButTheLockDateDoesNot) {
    setSetting("gdAccLegLockdate", "2024/12/31");
    boxes.yes("OK");
    // The credit to 3301 is what makes this voucher count as a closing; its date, 3/16, then bars
    // the posting on 3/15. The lock date at the end of the year stops neither.
    EXPECT_TRUE(post({cash, {.account = "3301", .credit = 100}}, {day.addDays(1), "OK"}));
    boxes.expect("要轉出的傳票日期已經經過損益結轉 結轉日期:2024/03/16 不可再新增傳票")
        .expect("轉出傳票取消");
    EXPECT_FALSE(post({cash, sales}));
    setSetting("gbLockLegAfterIncomeBln", "N");
    boxes.yes("OK");
    EXPECT_TRUE(post({cash, sales}));
}

TEST_F(Postings, GoodsDocumentsBalanceAndArePostedOnce) {
    using enum GoodsVoucher::Side;
    // 1010 + 50.5 is not a whole sum, so the tax is rounded to 51 and the total is 1061. 952.381 +
    // 47.619 is exactly 1000 and stays as it is. Returns come with negative amounts and are posted
    // as positive ones on the opposite sides. Without tax there is no tax line.
    const std::pair<GoodsVoucher, QStringList> cases[] = {
        {{.amount = 1010, .tax = 50.5_c}, {"1141|1061|0", "4101|0|1010", "2281|0|51"}},
        {{.amount = 952.381_c, .tax = 47.619_c}, {"1141|1000|0", "4101|0|952.381", "2281|0|47.619"}},
        {{.isReturn = true, .amount = -1000, .tax = -50}, {"1141|0|1050", "4101|1000|0", "2281|50|0"}},
        {{.side = Purchase, .costAccount = "5101", .amount = 200}, {"2141|0|200", "5101|200|0"}},
        {{.side = Purchase, .isReturn = true, .costAccount = "5101", .amount = -200, .tax = -10},
         {"2141|210|0", "5101|0|200", "1281|0|10"}}};
    // A copy, since the fields common to all cases are filled in below.
    for (auto [document, expected] : cases) {
        // Every case uses the same document number, so the previous voucher would make the next
        // one count as already posted.
        execute("delete from jaclegd");
        execute("delete from jaclegm");
        document.tagPrefix = "SASHIP:";
        document.documentNo = "OD1";
        document.alreadyPosted = "已轉傳票";
        boxes.yes("轉出OK").expect("已轉傳票");
        EXPECT_TRUE(ledger().post(asking, document));
        // Refused before the question: no second yes is scripted.
        EXPECT_THROW(ledger().post(asking, document), Abort);
        EXPECT_EQ(lines(), expected);
    }
}

TEST_F(Postings, TheSecondClerkWaitsForTheFirstAndIsRefused) {
    insert("jpkshipm", {{"shipno", "OD1"}, {"shiptype", "OD"}});
    db::Transaction first(connection());
    first.start();
    // Holds the row of the shipping document, which the second posting has to wait for.
    first.select("select shipno from jpkshipm where shipno = 'OD1' with lock");
    first.execute("insert into jaclegm (legno) values (900)");
    first.execute("insert into jaclegd (legno, legsno, accno, dbamt, cramt, fmiono, fmiopk)"
                  " values (900, 900, '1141', 0, 0, 'SASHIP:OD1', 0)");
    // Commits while the main thread is waiting in post. Declared after the transaction, the thread
    // is joined before the transaction is destroyed.
    const std::jthread answersYes([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        first.commit();
    });
    // Only the refusal is scripted. A posting that did not wait could not see the uncommitted
    // voucher and would ask its question instead.
    boxes.expect("已轉傳票");
    const GoodsVoucher same{
        .tagPrefix = "SASHIP:", .documentNo = "OD1", .amount = 5, .alreadyPosted = "已轉傳票"};
    EXPECT_THROW(ledger().post(asking, same), Abort);
}

} // namespace
} // namespace zumis::test
