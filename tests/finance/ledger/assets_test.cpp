/*
 * Follows fixed assets from entry to the ledger: the proposed depreciation and its schedule, the
 * voucher made from it, and the searches, lists and labels. The first test enters its asset in the
 * form, while the others insert assets with four months of depreciation and check sums over a
 * period. The fixture's date is 15 March 2024, and periods whose end is left alone stop at 202403,
 * so April is missing from many expected sums. Message boxes are announced in order before the
 * step that brings them up.
 */
#include "tests/finance/ledger/ledger_test.h"

namespace zumis::test {
namespace {

class Assets : public LedgerTest {
protected:
    /// Bought for 100,000 and improved for 20,000; depreciated from January to April 2024.
    void addAsset(const QString& number, const QString& detail, int monthly,
                  const QString& accumulated = "1502", QDate retired = noDate) {
        insert("jacpropm", {{"propno", number},
                            {"propname", "車床" + number},
                            {"accno", "1501"},
                            {"craccno", accumulated},
                            {"depaccno", "6201"},
                            {"depaccdno", detail},
                            {"depno", "製造"},
                            {"initdt", QDate(2024, 1, 5)},
                            {"initvalue", 100000},
                            {"addvalue", 20000},
                            {"useyy", 5},
                            {"fndt", retired}});
        // Months are plain numbers, which works as long as the range stays within one year. A
        // monthly 100 gives four rows and 400 in total.
        for (int month = 202401; month <= 202404; ++month)
            insert("jacpropmndep", {{"propno", number}, {"ym", month}, {"acudepvalue", monthly}});
    }

    // Sums up the whole table as first month, last month, number of rows and total, so it
    // describes one asset's schedule only while there is a single asset.
    QStringList schedule() {
        return rows("select min(ym), max(ym), count(*), sum(acudepvalue) from jacpropmndep");
    }
};

TEST_F(Assets, GetProposalsAndASchedule) {
    auto form = open("財產管理").press("BtnAdd");
    boxes.expect("會計科目編號錯誤");
    form.enter({{"PROPNO", "M1"}, {"PROPNAME", "CNC車床"}, {"ACCNO", "1599"}});
    form.enter({{"ACCNO", "1501"}, {"INITDT", QDate(2024, 10, 16)}, {"INITVALUE", 100000}, {"USEYY", 5}});
    form.press("BtnSav");
    // The residual value is 100000 / 6, rounded to 16667, and the remaining 83333 over 60 months
    // rounds to 1389.
    EXPECT_THAT(rows("select reservalue, mndepvalue, depfactor from jacpropm"), ElementsAre("16667|1389|1"));

    form.press("BtnexpDepAmtRec").press("BtnSav").picture("ledger-asset");
    // An asset of 16 October starts in the following month, and 60 months from 202411 end in
    // 202910. The total is 60 x 1389, which rounding puts 7 above 83333.
    EXPECT_THAT(schedule(), ElementsAre("202411|202910|60|83340"));
    boxes.expect("資料非整數").expect("請輸入正確的每月折舊金額");
    for (const char* amount : {"123,", "0"})
        form.enter({{"EdMnDepAmt", amount}}).press("BtnexpDepAmtRec");

    // Month 13 of 2028 is taken as 202901. The 50 rows up to 202812 stay, and 11 new ones of 1000
    // run to 202911.
    form.enter({{"EdMnDepAmt", 1000}, {"MN3", 202813}, {"depMn", 11}}).press("BtnexpDepAmtRec");
    // The retirement date is in October 2029, a month before the schedule's last row, which brings
    // up the message; the schedule keeps its 61 rows.
    boxes.expect("折舊明細之最後月份超出本財產之出售（報廢）日期");
    form.enter({{"FNDT", QDate(2029, 10, 31)}}).press("BtnSav");
    EXPECT_THAT(schedule(), ElementsAre("202411|202911|61|80450")); // 50 x 1389 + 11 x 1000

    boxes.type("登入密碼", "PW").yes("確定要刪除");
    form.press("BtnDlt");
    // Deleting the asset takes its schedule along.
    EXPECT_EQ(scalar("select count(*) from jacpropmndep"), 0);
}

TEST_F(Assets, DepreciationIsPostedByAccount) {
    addAsset("M1", "D1", 100);
    addAsset("M2", "D1", 20);
    addAsset("M3", "D2", 3);
    // This asset has no account for accumulated depreciation, and its 5000 a month appears nowhere
    // in the voucher below.
    addAsset("M4", "D2", 5000, "");
    auto form = open("財產管理").showPage("TabSums");
    boxes.expect("轉出傳票失敗").no("轉出OK").expect("轉出傳票失敗");
    form.press("BtnSendToLeg").enter({{"mn11", 202402}}).press("btnQy").press("BtnSendToLeg");
    boxes.yes("202402-202403折舊費用傳票轉出OK,傳票日期：3/15");
    form.enter({{"RGFTType", "XT稅務"}}).picture("ledger-asset-sums").press("BtnSendToLeg");
    // Two months are posted: D1 gets 2 x (100 + 20) = 240 and D2 gets 2 x 3 = 6, against one
    // credit of 246. Only one voucher exists, so the attempt answered with no left nothing behind.
    EXPECT_THAT(rows("select m.fintx, d.accno, d.accdno, d.dbamt, d.cramt, d.legrmk from jaclegm m"
                     " join jaclegd d on d.legno = m.legno order by d.legkg"),
                ElementsAre("XT|1502||0|246|202402-202403", "XT|6201|D1|240|0|202402-202403",
                            "XT|6201|D2|6|0|202402-202403"));
    form.showPage("TabItems").enter({{"mn31", 202401}}).submit("Ed3Propno", "M2");
    // Three months of 20, from 202401 to 202403.
    EXPECT_THAT(print(form, "期間折舊明細表"), HasSubstr("合計\t60"));
}

TEST_F(Assets, AreSearchedListedAndLabelled) {
    addAsset("M1", "", 100);
    addAsset("M2", "", 20, "1502", {2024, 4, 30});
    auto form = open("財產管理").showPage("TabNewQy").picture("ledger-asset-search");
    // The 400 covers all four months and the 300 only those up to March, which leaves 120000 - 300
    // = 119700.
    EXPECT_THAT(form.rows("qMain", "PROPNO,TTLDEPAMT,DEPAMT,unDepAmt"),
                ElementsAre("M1|400|300|119700", "M2|80|60|119940"));
    EXPECT_THAT(print(form, "財產清冊"), HasSubstr("合計\t200,000\t40,000\t360\t239,640"));
    // M2 retires on 30 April, still ahead of the test's date, and yet counts as retired.
    EXPECT_THAT(form.enter({{"RGState", "只查報廢出售"}}).press("btnQy").rows("qMain", "PROPNO"),
                ElementsAre("M2"));
    form.press("BtnSendAll").picture("ledger-asset-labels");
    EXPECT_THAT(print(form, "財產標籤"), HasSubstr("M2　車床M2"));

    auto list = open("財產管理報表").enter({{"DpYm1", 202402}, {"RGState", "不含報廢出售"}}).press("btnQy");
    // January's 100 was depreciated before the period, and February and March make the 200 within
    // it. The 20000 is the improvement.
    EXPECT_THAT(list.picture("ledger-asset-register")
                    .rows("QPropList", "PROPNO,DEPEDAMT,THISDEPAMT,REVALUE,INIT_REVALUE"),
                ElementsAre("M1|100|200|20000|100000"));
    EXPECT_THAT(print(list, "財產目錄"),
                testing::AllOf(HasSubstr("202402-202403"), HasSubstr("不含報廢出售")));
}

} // namespace
} // namespace zumis::test
