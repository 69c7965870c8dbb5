/*
 * Covers the three windows that deal with cash and cheques: the cash book, the cashing of cheques
 * due and the cheque register. They share the table jpkshippayd, where a cheque is a payment row
 * that counts as cashed once checkcrldt is filled. threeCheques() writes such rows directly, and
 * cashed() reads back which were cashed. The tests of batches check that a failure part way leaves
 * every cheque of the batch as it was.
 */
#include "foundation/session.h"
#include "tests/finance/receivables/trade_test.h"

namespace zumis::test {
namespace {

// Holds the cheques that the tests start from and the query that tells which of them were cashed.
class Cash : public TradeTest {
protected:
    /// OD1 is paid by the cheque K1 of 1,050, OD2 by K2 of 200; PI1 is paid by K3 of 700. All fall due on
    /// 3/20.
    void threeCheques() {
        for (const auto& [number, partner, amount, cheque] :
             {std::tuple{"OD1", "C1", 1050, "K1"}, {"OD2", "C2", 200, "K2"}, {"PI1", "S1", 700, "K3"}}) {
            document(number, partner, amount, 0);
            // Numbers beginning with O are sales, whose cheque goes into checkamt; the others are
            // purchases and use check_pay. The unused column stays 0, and so do cashin and
            // cashamt, so a cash amount found later was made by the test.
            const bool sale = *number == 'O';
            execute(
                "insert into jpkshippayd (pk_shippay, shipno, paydt, payamt, checkno, checkdt, checkamt,"
                " check_pay, cashin, cashamt, paytype, checkbank)"
                " values (gen_id(mis_sno, 1), ?, '2024-03-01', ?, ?, '2024-03-20', ?, ?, 0, 0, ?, '台銀')",
                {number, amount, cheque, sale ? amount : 0, sale ? 0 : amount,
                 sale ? "銷貨收款" : "進貨付款"});
        }
        // Marks the documents as paid in full, to agree with the payment rows inserted above.
        execute("update jpkshipm set cutamt4 = ttlntaramt");
    }
    // Looks for the due date 3/20, so a cheque cashed under another date would be missing from the
    // result.
    QStringList cashed() {
        return rows("select checkno from jpkshippayd where checkcrldt = '2024-03-20' order by 1");
    }
};

TEST_F(Cash, TheBookChecksItsRowsAndKeepsTheBalance) {
    auto form = open("現金流水帳").press("BtnAdd");
    EXPECT_TRUE(form.get<Page>("TabNewQy").isActive());
    // The blank row raises the first message, the unknown account 9999 the second, and amounts on
    // both sides of one row the third.
    boxes.expect("請輸入實收(實付)金額").expect("科目編號錯誤").expect("不可同時KEYIN實收及實付金額");
    form.press("BtnSav").enter({{"ACCNO", "9999"}}).enter({{"CASHIN", 1000}, {"CASHAMT", 1}}).press("BtnSav");
    // Moved to 2/29, the row with 1000 falls before the period shown and becomes the opening
    // balance: 1,000 + 500 - 300 = 1,200.
    form.editLine({{"CASHAMT", 0}, {"PAYDT", "2024/2/29"}}, "qMain");
    form.addLine({{"ACCNO", "4101"}, {"CASHIN", 500}, {"PAYRMK", "廢料收入"}}, "qMain");
    form.addLine({{"ACCNO", "6101"}, {"CASHAMT", 300}, {"PAYRMK", "文具"}}, "qMain");
    form.press("BtnSav").picture("cash-book");
    EXPECT_EQ(form.get<Label>("PNBln").text(), "期初餘額:1,000  本期收入:500  本期支出:300  期末餘額:1,200");
    EXPECT_EQ(form.rows("qMain", "PAYTYPE").first(), "銷貨收入");
    EXPECT_THAT(print(form, "現金流水帳", "cash-book"), HasSubstr("文具\t300\t1,200"));

    // The first press fails for want of a counter account. With CBTtl off, each cash row then gets
    // a counter line of its own on 1101, so two rows make four voucher lines.
    boxes.expect("對切科目編號錯誤").yes("流水帳傳票轉出OK,傳票日期：2024/03/15");
    form.press("BtnCashToLeg").enter({{"EdToAccno", "1101"}, {"CBTtl", false}}).press("BtnCashToLeg");
    EXPECT_THAT(voucherLines(), ElementsAre("4101|0|500", "1101|500|0", "6101|300|0", "1101|0|300"));

    // Summed, and with nothing on the side of the payments.
    boxes.yes("流水帳傳票轉出OK");
    form.submit("QQ1", "廢料%")
        .enter({{"CBTtl", true}})
        .press("BtnCashToLeg")
        .showPage("Ts1")
        .picture("cash-help");
    // Skips the four lines of the first voucher. The filter leaves one receipt, so there is a
    // summed line for receipts and none for payments.
    EXPECT_THAT(voucherLines("accno, dbamt, legrmk").mid(4),
                ElementsAre("4101|0|廢料收入", "1101|500|現金收入彙整"));
}

TEST_F(Cash, TickedChequesBecomeCashRowsForThoseWhoMayAdd) {
    threeCheques();
    const auto cashTwo = [&] {
        // The end dates are moved to 3/31 because the cheques fall due on 3/20, after the day on
        // which the tests take place.
        auto form = open("現金流水帳").enter({{"Dt02", "2024/3/31"}, {"Dt12", "2024/3/31"}}).press("btnQy");
        form.tick("DBGSel", {{"CHECKNO", "K3"}}).tick("DBGSel", {{"CHECKNO", "K1"}}).picture("cash-cheques");
        return form.press("BtnChkPay");
    };
    loginWithRights({{"現金流水帳", "NYY&&"}});
    boxes.expect("權限不足");
    cashTwo();
    EXPECT_THAT(cashed(), IsEmpty());

    // The right to add is enough, although cashing also changes the row of the cheque. The cash
    // rows come in the order of the ticks, K3 before K1.
    loginWithRights({{"現金流水帳", "YNN&&"}}, "CASHIER");
    EXPECT_THAT(cashTwo().rows("qMain", "PAYTYPE,CASHIN,CASHAMT,PAYRMK"),
                ElementsAre("付款兌現|0|700|中鋼2024-02-10", "收款兌現|1050|0|大成2024-02-10"));
    EXPECT_THAT(cashed(), ElementsAre("K1", "K3"));
}

TEST_F(Cash, AChequeCashedSinceTheSearchStopsTheWholeBatch) {
    threeCheques();
    auto form = open("現金流水帳").showPage("TabSheet1").enter({{"Dt12", "2024/3/31"}}).press("btnQy");
    form.tick("DBGSel", {{"CHECKNO", "K1"}}).tick("DBGSel", {{"CHECKNO", "K2"}});
    // Plays another user who cashes K2 after the list was read. K1 is in order but must stay
    // uncashed too, with no cash row written and no edit left open.
    execute("update jpkshippayd set checkcrldt = checkdt where checkno = 'K2'");
    boxes.expect("支票 K2 已被兌現或刪除 請重新查詢");
    form.press("BtnChkPay");
    EXPECT_THAT(cashed(), ElementsAre("K2"));
    EXPECT_THAT(rows("select cashin from jpkshippayd where cashin <> 0"), IsEmpty());
    EXPECT_FALSE(form.offers("BtnSav"));
}

TEST_F(Cash, ChequesAreMarkedAsCashedAllOrNone) {
    threeCheques();
    auto form = open("帳務票據兌現作業").press("BtnChkPay").enter({{"RG0Type", 1}});
    EXPECT_THAT(form.rows("qSaChk", "CHECKNO"), ElementsAre("K3"));
    // Switching the list from payable cheques to both kinds must first save the remark, together
    // with the user who typed it.
    form.editLine({{"CHECKRMK", "已託收"}}, "qSaChk").enter({{"RG0Type", 2}});
    EXPECT_EQ(scalar("select mdfuser || checkrmk from jpkshippayd where checkno = 'K3'"), "ADMIN已託收");
    EXPECT_THAT(print(form, "票據到期表", "cheques-due", "BitBtn1"), HasSubstr("小計\t1,250"));
    form.tick("MGRID", {{"CHECKNO", "K1"}}).tick("MGRID", {{"CHECKNO", "K3"}}).picture("cheque-cashing");

    // Lets the update of the first cheque through and breaks off at the second, so the first must
    // be rolled back.
    int updates = 0;
    session().gDbMain.beforeCall = [&](const QString& sql) {
        if (sql.startsWith("update") && ++updates == 2)
            silentAbort();
    };
    form.press("BtnChkPay");
    // The hook refers to the local `updates` and must not outlive this test.
    session().gDbMain.beforeCall = nullptr;
    EXPECT_THAT(cashed(), IsEmpty());

    boxes.expect("勾選之票據紀錄兌現完成");
    // The ticks survive the failed attempt, so the same button cashes K1 and K3 without ticking
    // again.
    form.press("BtnChkPay").press("btnQy");
    EXPECT_THAT(cashed(), ElementsAre("K1", "K3"));
    EXPECT_THAT(form.rows("qSaChk", "CHECKNO"), ElementsAre("K2"));
}

TEST_F(Cash, TheRegisterListsBothSidesAndLeavesSettledAmountsAlone) {
    threeCheques();
    auto form = open("支票管理作業").press("BtnAdd");
    boxes.expect("請輸入支票金額");
    form.press("BtnSav").enter(
        {{"CHECKNO", "K4"}, {"CHECKDT", "2024/4/1"}, {"CHECK_PAY", 90}, {"COLEBANK", "一銀"}});
    form.press("BtnSav").picture("cheque-register");
    EXPECT_THAT(form.rows("qMain", "CHECKNO"), testing::UnorderedElementsAre("K1", "K2", "K3", "K4"));
    EXPECT_EQ(form["FK_STR"], "[支票新增]");
    EXPECT_TRUE(form.get<Combo>("CBColeBank").items().contains("一銀"));
    // Received 1050 + 200 = 1,250; issued 700 + 90 = 790.
    EXPECT_THAT(print(form, "支票清單", "cheque-list"), HasSubstr("合計\t1,250\t790"));

    // K4, entered here by hand, may be deleted. K1 settles OD1, so the register refuses and points
    // to the window where the payment was made.
    boxes.yes("確定要刪除").yes("確定要刪除").expect("請至沖帳紀錄畫面刪除").expect("作業失敗");
    form.press("BtnDlt").goTo("qMain", {{"CHECKNO", "K1"}}).press("BtnDlt");
    // A copy settles nothing: the check of the books would find OD1 paid twice.
    form.goTo("qMain", {{"CHECKNO", "K1"}}).choose("DBGMain", "PMCopyAdd").press("BtnSav");
    EXPECT_THAT(rows("select shipno, payamt from jpkshippayd where checkno = 'K1' order by 1"),
                ElementsAre("|0", "OD1|1050"));
    EXPECT_THAT(form.enter({{"RGChkArAp", "應付票據"}}).press("btnQy").rows("qMain", "CHECKNO"),
                ElementsAre("K3"));
}

} // namespace
} // namespace zumis::test
