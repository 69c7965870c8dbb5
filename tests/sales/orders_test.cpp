/*
 * Exercises the order form, and its sister forms for purchases, inquiries and subcontracting, from
 * typing and pricing to copying, closing lines and importing a sheet. The tests use partners C1
 * and S1 and items BOLT and NUT without inserting them, so they rely on the TradingTest fixture
 * for these. Entries go through the form, results are read from its data sets or the tables, and
 * expected messages are queued before the action that causes them.
 */
#include "platform/io/spreadsheet.h"
#include "platform/widgets/check_list.h"
#include "sales/data/sales_data.h"
#include "tests/driver/trading_test.h"
#include "tests/support/report_catcher.h"

namespace zumis::test {
namespace {

using testing::HasSubstr;

class Orders : public TradingTest {
protected:
    // Tests call this repeatedly while holding an earlier driver and then read the new order
    // through that one, so both must reach the same open form.
    FormDriver startOrder() { return open("訂單(報價)作業").press("BtnAdd").enter({{"CUSTNO", "C1"}}); }
};

TEST_F(Orders, TwentyLinesAreTypedWithoutTheMouse) {
    auto form = open("訂單(報價)作業").press("BtnAdd");
    // Each Enter moves to the next box, so an empty line leaves a box as it is.
    typeKeys("C1\n\n\nPO-7\n急件\n"); // the number is given at Save
    for (int line = 1; line <= 20; ++line) {
        typeKeys("BOLT\n\n" + QString::number(line));
        // Down on the last line opens the next one, so the loop ends on an empty 21st line.
        pressKey(Qt::Key_Down);
    }
    // Leaving the empty line drops it; the count of 20 below depends on that.
    pressKey(Qt::Key_Up);
    form.press("BtnSav").picture("order");
    EXPECT_EQ(rows("select orderno, ordtype, custpo, omrmk, sm_t1 from jsaorderm"),
              QStringList("OD24030001|OD|PO-7|急件|大同機械股份有限公司"));
    // The quantities 1 to 20 add up to 210, and 210 x 25 is 5250.
    EXPECT_EQ(rows("select count(*), max(serno), sum(ordqty * ordprice) from jsaorderd"),
              QStringList("20|20|5250"));

    ReportCatcher reports;
    form.enter({{"CBQRD", "訂單(報價單)"}}).press("BtnRfh");
    EXPECT_THAT(reports.text(), HasSubstr("合計 NTD\t5,250"));
    reports.savePictures("order");
}

TEST_F(Orders, ALineIsPricedByTheCustomersBasis) {
    execute(
        "update jsaitemm set itprice3 = 20, lastsaleprice = 26, lastincost = 17, itcost = 18 where itemno = 'BOLT'");
    // This saved order at 29 gives type A its result below: the price this customer was last
    // charged.
    auto form = startOrder().addLine({{"ITEMNO", "BOLT"}, {"ORDPRICE", 29}}).press("BtnSav");
    // Each case has customer type, discount and expected price. Type 3 takes 90 percent of
    // itprice3, 20 x 0.9 = 18, while type 6 takes the last sale price of 26 and ignores the 90.
    const std::tuple<const char*, int, Currency> cases[] = {
        {"", 0, 25}, {"3", 90, 18}, {"4", 0, 25}, {"6", 90, 26}, {"7", 0, 17}, {"8", 0, 18}, {"A", 0, 29}};
    for (const auto& [type, discount, price] : cases) {
        // The type is changed before the order starts, so that the newly entered customer brings
        // the new basis.
        execute("update jsacustm set custtype = ?, mtraratio = ? where custno = 'C1'", {type, discount});
        startOrder().addLine({{"ITEMNO", "BOLT"}});
        EXPECT_EQ(form.set("qDtl")["ORDPRICE"].num(), price) << type;
        // Cancelling keeps the case out of the tables, so 29 stays the last price charged.
        cancel(form);
    }
    insert("jsacuitemd",
           {{"pk_cuitem", 1}, {"itemno", "NUT"}, {"custno", "C1"}, {"custpartno", "N-1"}, {"saprice", 3.5}});
    // The customer's own part number finds NUT and its agreed price of 3.5. The item "*" is a free
    // line that keeps its typed text and price.
    startOrder()
        .addLine({{"CUSTPARTNO", "N-1"}})
        .addLine({{"ITEMNO", "*"}, {"WKDESC1", "運費"}, {"ORDPRICE", 100}});
    EXPECT_EQ(form.rows("qDtl", "ITEMNO,ORDPRICE"), QStringList({"NUT|3.5", "*|100"}));
}

TEST_F(Orders, WrongEntriesAreRefused) {
    auto form = open("訂單(報價)作業").press("BtnAdd");
    // In turn: the pattern C% is not taken as a customer, a header without lines is not saved,
    // B_LT is no item, a line without an item is not saved, and the last remaining line cannot be
    // deleted. That is why BOLT is still stored at the end.
    boxes.expect("客戶編號錯誤")
        .expect("不可只有單頭")
        .expect("品號輸入錯誤")
        .expect("請輸入訂單之品號！！")
        .expect("不可只有單頭");
    form.enter({{"CUSTNO", "C%"}}).enter({{"CUSTNO", "C1"}}).press("BtnSav");
    form.addLine({{"ITEMNO", "B_LT"}})
        .press("BtnSav")
        .editLine({{"ITEMNO", "BOLT"}})
        .press("BtnDlt_d")
        .press("BtnSav");
    EXPECT_EQ(rows("select itemno from jsaorderd"), QStringList("BOLT"));
}

TEST_F(Orders, ACopyKeepsKindCurrencyAndRateButIsNewAndOpen) {
    auto form =
        startOrder().enter({{"ORDTYPE", "QU"}, {"CURR", "USD"}, {"EX_RATIO", 31.5_c}, {"RPMEMO", "FOB"}});
    form.enter({{"OMPACKING", "二廠"}, {"OMCUCONTACT", "林課長"}});
    form.addLine({{"ITEMNO", "BOLT"}, {"ORDQTY", 7}, {"ORDUNIT", "BOX"}, {"ORDPRICE", 0.8_c}})
        .press("BtnSav");
    // Closes the original's line directly, so the N expected below shows that the copy starts
    // open.
    execute("update jsaorderd set ordfn = 'Y'");
    // A new month makes the copy's date and number differ from the original's: the number takes
    // 2404 and its serial goes on to 0002.
    setToday({2024, 4, 2});
    // Accepts the number that the program proposes.
    boxes.type("請先輸入新記錄之訂單單號", Boxes::proposal);
    form.press("BtnCopyAdd").press("BtnSav");
    // A natural join matches every column name the two sides share. The inner select passes on
    // just a few columns, so that orderno is the one in common.
    EXPECT_EQ(
        rows(
            "select orderdt, ordtype, curr, ex_ratio, rpmemo, ordqty, ordunit, ordprice, ordfn"
            " from jsaorderm natural join (select orderno, ordqty, ordunit, ordprice, ordfn from jsaorderd) d"
            " where orderno = 'QU24040002'"),
        QStringList("2024/04/02|QU|USD|31.5|FOB|7|BOX|0.8|N"));
    // One distinct row for two orders means that the copy kept both values.
    EXPECT_EQ(rows("select distinct ompacking, omcucontact from jsaorderm"), QStringList("二廠|林課長"));
}

TEST_F(Orders, LinesAreSearchedSummedAndClosedWithTheRightToDoSo) {
    auto form = startOrder()
                    .addLine({{"ITEMNO", "BOLT"}, {"ORDQTY", 2}})
                    .addLine({{"ITEMNO", "NUT"}, {"ORDQTY", 5}})
                    .press("BtnSav");
    // What is asked of suppliers is kept in the same tables, and is no sale.
    for (const char* caption : {"產品詢價作業", "生產委外加工作業"})
        open(caption)
            .press("BtnAdd")
            .enter({{"CUSTNO", "S1"}})
            .addLine({{"ITEMNO", "NUT"}, {"ORDPRICE", 3}, {"ORDQTY", 9}})
            .press("BtnSav");
    open("訂單(報價)作業");
    form.showPage("TabSheet2").press("btnQy").get<CheckList>("CBLSt").tickOnly({"客戶"});
    form.press("Btnordst").picture("order-lines");
    // 2 BOLT at 25 and 5 NUT at 4 make 70. The two supplier documents, 9 x 3 each, stay out.
    EXPECT_EQ(FSADM().MtOrdSt.sum("ordamt"), 70);
    // Closes the selected line, then goes to its order, where the other line must still be open.
    form.choose("DBGItOrd", "PMFNOrd").press("Btn1goto");
    EXPECT_EQ(form.rows("qDtl", "ORDFN"), QStringList({"Y", "N"}));

    // With these rights the same menu choice is refused, and the count of closed lines stays at 1.
    loginWithRights({{"訂單(報價)作業", "YNY&&"}});
    boxes.expect("權限不足 無法進行修改");
    open("訂單(報價)作業").showPage("TabSheet2").press("btnQy").choose("DBGItOrd", "PMFNOrd");
    EXPECT_EQ(scalar("select count(*) from jsaorderd where ordfn = 'Y'"), 1);
}

TEST_F(Orders, ACuttingListBecomesLinesUpToItsFirstBadCell) {
    // Each row splits into 15 fields, empty ones included, which the loops below rely on. The
    // first data row gives two lines, material and processing, because it has a processing price
    // of 30. The subtotal row gives none. In the third, 0.04995 becomes 0; rounding to 0.05 first
    // would give 0.1. The last row stops the import at 兩才, and the lines before it are kept.
    const QStringList sheetRows[] = {
        QString("a,b,c,d,e,f,g,h,i,j,k,l,m,n,o").split(u','),
        QString("1,R1,門板,橡木,60,90,1.8,2,1.728,3.456,1250,30,,1,急").split(u','),
        QString("2,R2,小計,,,,,,,,,,,合計,").split(u','),
        QString("4,R4,墊片,,,,,,0.04995,0.04995,8,,,1,").split(u','), // rounded once, to one decimal
        QString("3,R3,側板,松木,30,x,1,1,1,兩才,90,,,1,").split(u',')};
    Sheet sheet;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 15; ++column)
            sheet.cell(row, column).value = sheetRows[row][column];
    writeXlsx(sheet, inHome("cut.xlsx"));
    setSetting("gbOrdSheetImport", "Y");
    boxes.choose(inHome("cut.xlsx")).expect("「兩才」不是正確的數值");
    startOrder().press("BtnOpenExcel").press("BtnExcelTranOD").press("BtnSav");
    EXPECT_EQ(
        rows("select wkdesc1, wkdesc2, odrmk, ordqty, ordunit, odp4, ordprice from jsaorderd order by serno"),
        QStringList({"門板(2pcs*1.7才)|橡木(W60*H90*T1.8)|(R1)急|3.5|才|1250|0",
                     "門板(2pcs*1.7才)-加工|橡木(W60*H90*T1.8)|(R1)急|2|pcs|30|0",
                     "墊片(pcs*0才)|(W*H*T)|(R4)|0|才|8|0"}));
}

TEST_F(Orders, GoToOnALineFindsItsOrderWhicheverPartnerWasSearchedFor) {
    insert("jsacustm", {{"custno", "C2"}, {"custtype", "0"}, {"custpay", 31}});
    insert("jsacustm", {{"custno", "S2"}, {"custtype", "C"}, {"custpay", 31}});
    // For each form, partner is the one searched for and other the one whose line is then chosen.
    const struct {
        QString caption, kind, partner, other;
    } forms[] = {{"訂單(報價)作業", "OD", "C1", "C2"},
                 {"產品採購作業", "PH", "S1", "S2"},
                 {"產品詢價作業", "QY", "S1", "S2"}};
    for (const auto& entry : forms) {
        SCOPED_TRACE(entry.caption.toStdString());
        for (const QString& partner : {entry.partner, entry.other}) {
            const QString number = entry.kind + partner;
            insert("jsaorderm", {{"orderno", number},
                                 {"custno", partner},
                                 {"orderdt", QDate(2024, 3, 15)},
                                 {"ordtype", entry.kind}});
            // Takes the line key from the database's generator, so that each inserted line has a
            // number of its own.
            insert("jsaorderd", {{"ordsno", scalar("select gen_id(mis_sno, 1) from rdb$database")},
                                 {"orderno", number},
                                 {"itemno", "BOLT"},
                                 {"ordqty", 1},
                                 {"ordfn", "N"},
                                 {"oddvdt", QDate(2024, 3, 15)},
                                 {"odtype", entry.kind}});
        }
        auto form = open(entry.caption).submit("QQ1", entry.partner);
        EXPECT_EQ(form.rows("qMain", "ORDERNO"), QStringList(entry.kind + entry.partner));
        form.showPage("TabSheet2").press("btnQy");
        // The button acts on the current row of the line search, so the test stops here if the row
        // is absent.
        ASSERT_TRUE(FSADM().QitOrd.locate("CUSTNO", entry.other));
        form.press("Btn1goto");
        // The order shown belongs to the other partner, so the earlier search must give way, and
        // its box is emptied with it.
        EXPECT_EQ(form.rows("qMain", "ORDERNO"), QStringList(entry.kind + entry.other));
        EXPECT_EQ(form.get<Edit>("QQ1").text(), QString());
        form.close();
    }
}

} // namespace
} // namespace zumis::test
