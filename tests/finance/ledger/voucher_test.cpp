/*
 * Exercises the voucher form from typing lines to saving, deleting, settling, templates, printing
 * and export. A test opens the form, often with a new voucher already begun, scripts the message
 * boxes it expects and then compares the stored rows. Vouchers put in by book have keys from
 * 900000 up, which keeps them out of what counts as stored by the form. The edit state matters
 * throughout: lines stay pending until they are saved, and steps that would leave them are
 * refused.
 */
#include "platform/core/program_folder.h"
#include "platform/io/files.h"
#include "tests/finance/ledger/ledger_test.h"

#include <QDir>

namespace zumis::test {
namespace {

// The day the form stands on when it opens, hence the 240315 at the start of the voucher numbers.
const QDate day{2024, 3, 15};

class Vouchers : public LedgerTest {
protected:
    FormDriver newVoucher() { return open("傳票作業").press("BtnAdd"); }
    // Rows come in the order the form wrote them, so the expected lists also fix the sequence of
    // the lines.
    QStringList stored() {
        return rows("select accno, dbamt, cramt from jaclegd where legno < 900000 order by legsno");
    }
};

TEST_F(Vouchers, AreTypedWithoutTheMouseAndMustBalance) {
    auto form = newVoucher();
    form.focusCell("ACCNO");
    // Each Return moves on to the next cell, and the empty one passes over the detail code. The
    // part of the summary from && on is not stored.
    typeKeys("6101\n\n文具&&備忘\n1000\n");
    pressKey(Qt::Key_Down);
    typeKeys("1281\n");
    // The tax line fills itself in with 5% of the 1000 above it.
    EXPECT_EQ(form.set("qDtl")["DBAMT"].num(), 50);
    form.addLine({{"ACCNO", "1101"}, {"CRAMT", 1049}});
    EXPECT_EQ(form.get<Label>("LabelSum").text(), "借方合計:1,050   貸方合計:1,049  差異：1");
    boxes.expect("借貸不平衡");
    form.press("BtnSav").picture("ledger-voucher");
    EXPECT_THAT(stored(), IsEmpty());

    // The cash button supplies the missing credit of 1, which lets the voucher balance at 1,050.
    form.enter({{"CBTtl", true}})
        .press("BTNcash")
        .press("BtnAdd1")
        .press("BtnSav"); // the blank line is dropped
    EXPECT_THAT(stored(), ElementsAre("6101|1000|0", "1281|50|0", "1101|0|1049", "1101|0|1"));
    EXPECT_EQ(form["ACLEGNO"], "2403150001");
    EXPECT_THAT(rows("select first 1 legrmk, legcurr, legexrate, legkg from jaclegd order by legsno"),
                ElementsAre("文具|NTD|1|10"));
}

TEST_F(Vouchers, LinesAreChecked) {
    auto form = newVoucher();
    // Two refusals, because the wrong account still stands in the line when the amount is edited.
    boxes.expect("科目編號錯誤欲取消輸入請按『ESC』").expect("科目編號錯誤欲取消輸入請按『ESC』");
    form.addLine({{"ACCNO", "4Z"}}).editLine({{"DBAMT", 7}});
    boxes.expect("不可同時輸入借方或貸方金額");
    form.editLine({{"ACCNO", "1141"}, {"CRAMT", 7}});
    // Cancelling the name refuses the code and keeps the line in edit; the empty edit after it
    // submits the same line again, this time with a name.
    boxes.type("自動新增明細碼", std::nullopt).expect("明細碼錯誤").type("自動新增明細碼", "大同");
    form.editLine({{"CRAMT", 0}, {"ACCDNO", "C1"}}).editLine({});
    boxes.expect("警告 借方及貸方金額都為 0");
    form.addLine({{"ACCNO", "4101"}}).editLine({{"CRAMT", 7}}).press("BtnSav");
    EXPECT_THAT(stored(), ElementsAre("1141|7|0", "4101|0|7"));
    EXPECT_THAT(rows("select accno, accdno, accdname from jacaccd"), ElementsAre("1141|C1|大同"));
}

TEST_F(Vouchers, NothingThatListsAnotherDayCommitsAnEdit) {
    // Gives the other pages a voucher to go to, which must wait until the edit is finished.
    book({2024, 2, 10}, {{"1101", 5}, {"3101", -5}});
    auto form = newVoucher().addLine({{"ACCNO", "1101"}, {"DBAMT", 9}});
    for (int i = 0; i < 4; ++i)
        boxes.expect("尚在編輯狀態");
    form.showPage("TabNewQy").press("btnQy").enter({{"dt00", day.addDays(-1)}});
    EXPECT_EQ(form.get<DatePicker>("dt00").date(), day);
    form.showPage("TabSheet2").press("btnQy").press("BtnDailyGoto");
    form.showPage("TabSheet13").press("btnQy").press("BtnGoto");
    EXPECT_THAT(stored(), IsEmpty());

    form.enter({{"LEGDT", QDate(2024, 3, 1)}}).press("BTNcash").press("BtnSav");
    // Saving moves the form to the voucher's new date, so the voucher stays in view.
    EXPECT_EQ(form.get<DatePicker>("dt00").date(), QDate(2024, 3, 1));
    EXPECT_THAT(form.rows("qDtl", "DBAMT,CRAMT"), ElementsAre("9|0", "0|9"));
    form.showPage("TabSheet2").press("BtnDailyGoto");
    EXPECT_EQ(form["ACLEGNO"], "2402100001");
}

TEST_F(Vouchers, ClosedAndLockedDaysAreLeftAlone) {
    book(day, {{"1101", 5}, {"3101", -5}});
    // A voucher with a line on 3301 counts as a closing; its date then bars the earlier days from
    // new, changed and deleted vouchers.
    const qint64 closing = book({2024, 3, 31}, {{"4101", 5}, {"3301", -5}});
    auto form = open("傳票作業");
    boxes.expect("此傳票日期已經經過損益結轉 結轉日期:2024/03/31 不可再新增傳票")
        .expect("此傳票已經經過損益結轉 結轉日期:2024/03/31 不可再進行修改")
        .expect("2024/03/31 不可刪除");
    form.press("BtnAdd").press("BtnAdd1").press("BtnDlt");

    // Without the closing, only the lock date can refuse what follows.
    execute("delete from jaclegd where legno = ?", {closing});
    execute("delete from jaclegm where legno = ?", {closing});
    setSetting("gdAccLegLockdate", "2024/03/15");
    const QString locked = "傳票關帳日為2024/03/15 不可再增刪修傳票";
    // One refusal each for adding and changing; deletion asks for the password and a confirmation
    // before it meets the lock.
    boxes.expect(locked)
        .expect(locked)
        .type("登入密碼", "PW")
        .yes("確定要刪除")
        .expect(locked)
        .expect("作業失敗");
    form.press("BtnAdd").press("BtnAdd1").press("BtnDlt");
    EXPECT_FALSE(form.offers("BtnSav"));

    boxes.expect(locked).yes("確定要取消");
    // The day after the lock date may have a new voucher, but moving that voucher back to the lock
    // date itself is refused.
    form.enter({{"dt00", day.addDays(1)}}).press("BtnAdd").enter({{"LEGDT", day}}).press("BtnCnl");
    setSetting("gdAccLegLockdate", "");
    boxes.type("登入密碼", "PW").yes("確定要刪除");
    form.enter({{"dt00", day}}).press("BtnDlt");
    EXPECT_EQ(scalar("select count(*) from jaclegd"), 0);
}

TEST_F(Vouchers, AnOpenItemIsSettledByWhatIsLeftOfIt) {
    addDetail("1141", "C1", "大同");
    const qint64 item = book({2024, 2, 1}, {{"1141", 500, "C1", {{"legrmk", "二月貨款"}}}, {"4101", -500}});
    // Here a settlement in XT does count: 500 - 200 leaves 300.
    book({2024, 2, 20}, {{"1101", 200}, settling(item, "1141", -200, "C1")}, "XT");
    book({2024, 2, 21}, {{"1141", 0.5_c, "C1"}, {"4101", -0.5_c}});
    auto form = newVoucher().showPage("TabSheet7");
    pickFromTree(form, "1141", 0);
    form.key("EdACCNO", Qt::Key_Return).picture("ledger-voucher-open-items");
    EXPECT_THAT(form.rows("QUnBln", "ACLEGNO,BLNAMT"), ElementsAre("2402010001|300", "2402210001|0.5"));

    // The double-click writes both lines, the item's open 300 and its counterpart on 1101. Without
    // the detail code ticked, 1101 gets none. Only the settling line refers back to the item.
    form.enter({{"EdBlnAccno", "1101"}, {"IncluAccdno", false}}).doubleClick("DBGrid4").press("BtnSav");
    EXPECT_THAT(
        rows("select accno, accdno, dbamt, cramt, legrmk, fromlegsno from jaclegd where legno < 900000"
             " order by legsno"),
        ElementsAre("1141|C1|0|300|二月貨款|" + QString::number(item), "1101||300|0|二月貨款|0"));
    EXPECT_THAT(form.doubleClick("Panel4").rows("QUnBln", "BLNAMT"), ElementsAre("0.5"));
}

TEST_F(Vouchers, TemplatesAndTheTreeFillLines) {
    addDetail("1102", "B1", "第一銀行");
    // The blank and the semicolon are there for the template, which drops the one and widens the
    // other, while the voucher keeps the text as typed.
    auto form = newVoucher().addLine({{"ACCNO", "6101"}, {"LEGRMK", "房 租;三月"}, {"DBAMT", 80}});
    pickFromTree(form, "1102", 0);
    form.editLine({{"CRAMT", 80}}).press("BtnSav");
    // A line filled from the tree takes the name of the detail code as its summary.
    EXPECT_THAT(form.rows("qDtl", "ACCNO,ACCDNO,LEGRMK"),
                ElementsAre("6101||房 租;三月", "1102|B1|第一銀行"));

    boxes.expect("請先輸入範本名稱");
    form.press("BtnAddNewSmpName").enter({{"EDNewSmpName", " 房租 "}}).press("BtnAddNewSmpName");
    form.doubleClick("DBGLegSmp").picture("ledger-voucher-templates");
    // A template brings accounts and summaries but no amounts, which have to be entered before
    // saving.
    EXPECT_THAT(form.rows("qDtl", "ACCNO,ACCNAME,LEGRMK,DBAMT,CRAMT"),
                ElementsAre("6101|雜項費用|房租；三月|0|0", "1102|銀行存款|第一銀行|0|0"));
    form.goTo("qDtl", {{"ACCNO", "6101"}}).editLine({{"DBAMT", 90}});
    form.goTo("qDtl", {{"ACCNO", "1102"}}).editLine({{"CRAMT", 90}}).press("BtnSav");
    EXPECT_EQ(form["ACLEGNO"], "2403150002");

    loginWithRights({{"傳票作業", "NYY&&"}});
    boxes.expect("權限不足");
    EXPECT_FALSE(open("傳票作業").doubleClick("DBGLegList").offers("BtnSav"));
}

TEST_F(Vouchers, PrintOnWholePagesAndExport) {
    const QDate date{2024, 2, 5};
    addDetail("1141", "C1", "大同");
    // 100 USD at 31 make the 3100 of the line; the print adds currency, rate and due date to the
    // summary.
    book(date,
         {{"1141",
           3100,
           "C1",
           {{"legrmk", "外銷,甲"}, {"legcurr", "USD"}, {"legexrate", 31}, {"dbcurr", 100}, {"checkdt", day}}},
          {"4101", -3000},
          {"2281", -100}});
    auto form = open("傳票作業").enter({{"dt00", date}});
    const std::string voucher = print(form, "傳票");
    EXPECT_THAT(voucher, HasSubstr("C1大同  外銷,甲"));
    EXPECT_THAT(voucher, HasSubstr("1141\t應收帳款\tC1\t外銷,甲 USD100.00 * 31 24/03/15\t3,100"));
    EXPECT_EQ(reports.pageCount(), 1);
    // With two lines to a page the three lines need a second one.
    setSetting("giLegRow", "2");
    form.press("BtnRfh");
    EXPECT_EQ(reports.pageCount(), 2);

    form.showPage("TabSheet2").press("btnQy");
    EXPECT_THAT(print(form, "日記簿"), HasSubstr("合計\t3,100\t3,100"));

    const QString file = QDir::toNativeSeparators(drivePath("D:\\Acc\\") + "AC202402.CSV");
    boxes.expect("傳票轉到CSV完成 檔案位置:" + file);
    form.showPage("TabSheet13")
        .submit("EdRmk2", "外銷%")
        .picture("ledger-voucher-search")
        .press("BtnLegToCsv");
    // A field that contains a comma is put in quotes, and every line, the last one too, ends with
    // CR LF.
    EXPECT_EQ(decodeText(readWholeFile(file)),
              "傳票號碼,傳票日期,總帳編號,名稱,明細,明細1,明細2,摘要,借方,貸方,票據到期日,票據抬頭(號碼)\r\n"
              "2402050001,2024/02/05,1141,應收帳款,C1,,,\"外銷,甲\",3100,0,2024/03/15,\r\n");
}

} // namespace
} // namespace zumis::test
