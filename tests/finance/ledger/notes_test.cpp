/*
 * Checks how notes payable and receivable are listed, printed and settled by a voucher. The
 * fixture books the notes straight into the ledger; each test then queries them in the form,
 * presses the settling button and reads back what was posted. Message boxes are scripted before
 * the step that raises them, in the order they come up. Keys tell the two sorts of voucher apart:
 * the fixture's start at 900000, the program's own stay below.
 */
#include "tests/finance/ledger/ledger_test.h"

namespace zumis::test {
namespace {

const QDate issued{2024, 3, 1}, due{2024, 3, 15};

class Notes : public LedgerTest {
protected:
    // The three payables cover the sources of a payee: a cheque title in jsacustm for S1, only a
    // detail name for S2, and for the last, without a partner, the text in the note number. AB001
    // has 10000 - 4000 = 6000 open.
    Notes() {
        insert("jsacustm", {{"custno", "S1"}, {"custname", "永豐"}, {"custckttl", "永豐五金股份有限公司"}});
        addDetail("2131", "S1", "永豐");
        addDetail("2131", "S2", "建成工業");
        const qint64 partlyPaid = note("2131", -10000, "S1", "AB001");
        book(issued, {settling(partlyPaid, "2131", 4000, "S1"), {"1102", -4000}});
        note("2131", -2500, "S2", "AB002");
        note("2131", -300, "", "王小明");
        note("1131", 700, "C1", "ZZ001");
    }

    // The note is written as the first line, so the returned key can be handed to settling.
    qint64 note(const QString& account, Currency amount, const QString& partner, const QString& number) {
        return book(issued,
                    {{account, amount, partner, {{"checkno", number}, {"checkdt", due}, {"legrmk", "貨款"}}},
                     {"5101", -amount}});
    }

    // sign() reduces the settled line's key to 1, or 0 for none, so the expected rows need no real
    // keys.
    QStringList posted() {
        return rows(
            "select accno, accdno, accdno1, dbamt, cramt, legrmk, checkno, sign(fromlegsno) from jaclegd"
            " where legno < 900000 order by legsno");
    }
};

TEST_F(Notes, AreListedWithPayeesAndPrinted) {
    auto form = open("票據資料查詢").press("btnQy").picture("ledger-notes");
    EXPECT_THAT(form.rows("qApCheck", "custckttl,PAYAMT,BlnCrAmt"),
                ElementsAre("永豐五金股份有限公司|4000|6000", "建成工業|0|2500", "王小明|0|300"));
    EXPECT_THAT(print(form, "票據明細表"), HasSubstr("合計\t12,800"));
    form.tick("MGRID", {{"CHECKNO", "AB002"}}).enter({{"RGRP", "勾選之紀錄"}});
    EXPECT_THAT(print(form, "支票"), HasSubstr("貳仟伍佰元整"));
    EXPECT_EQ(reports.pageCount(), 1);

    // A part payment is enough to list a note as cashed.
    EXPECT_THAT(form.enter({{"RgCheckPay", "已兌現"}}).press("btnQy").rows("qApCheck", "CHECKNO"),
                ElementsAre("AB001"));
    EXPECT_EQ(form.enter({{"RgCheckPay", "未兌現"}}).press("btnQy").set("qApCheck").recordCount(), 2);
    EXPECT_TRUE(form.enter({{"RGtype", "帳款"}}).press("btnQy").set("qApCheck").isEmpty());
}

TEST_F(Notes, ChosenOnesAreSettledOnce) {
    auto form = open("票據資料查詢").press("btnQy").tick("MGRID", {{"CHECKNO", "AB001"}});
    // The first press has no target account; the second has an unknown detail code, and cancelling
    // the question for its name refuses it.
    boxes.expect("科目編號錯誤").type("自動新增明細碼", std::nullopt).expect("明細碼錯誤");
    form.press("BitBtn2").enter({{"EdToAccno", "1102"}, {"EdToAccdno", "B1"}}).press("BitBtn2");

    boxes.type("自動新增明細碼", "第一銀行").yes("沖帳傳票轉出OK,傳票日期：3/15");
    form.enter({{"RGGridselectd", "選定記錄"}, {"RGDno", 1}}).press("BitBtn2");
    EXPECT_THAT(posted(),
                ElementsAre("2131|S1||6000|0|貨款|AB001|1", "1102|B1|S1|0|6000|沖帳：貨款|AB001|0"));

    // AB001 is now settled in full, and its zero amount stops the voucher for the whole list, the
    // open notes included.
    boxes.expect("貨款借方及貸方金額=0").expect("轉出傳票取消");
    form.enter({{"RGGridselectd", "全部紀錄"}}).press("BitBtn2");
    EXPECT_EQ(posted().size(), 2);
}

TEST_F(Notes, OneThatAnotherClerkHasSettledMeanwhileIsRefused) {
    auto form = open("票據資料查詢").showPage("1應收查詢").press("btnQy");
    // Booked after the query, so the form still shows the note as open when the button is pressed.
    book(due, {settling(form.set("qArCheck")["LEGSNO"].integer(), "1131", -700, "C1"), {"1102", 700}});
    boxes.expect("貨款 此筆紀錄已被沖帳或修改 請重新查詢").expect("轉出傳票取消");
    form.enter({{"EdToAccno", "1102"}}).press("BitBtn2");
    EXPECT_THAT(posted(), IsEmpty());
}

TEST_F(Notes, ReceivableOnesAreCashed) {
    boxes.yes("沖帳傳票轉出OK");
    auto form = open("票據資料查詢").showPage("1應收查詢").press("btnQy");
    form.enter({{"EdToAccno", "1102"}}).press("BitBtn2");
    EXPECT_THAT(posted(), ElementsAre("1131|C1||0|700|貨款|ZZ001|1", "1102|C1||700|0|沖帳：貨款|ZZ001|0"));
    // The form shows the new balance without another query.
    EXPECT_THAT(form.rows("qArCheck", "PAYAMT,BlnDbAmt"), ElementsAre("700|0"));
}

} // namespace
} // namespace zumis::test
