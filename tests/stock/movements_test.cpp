/*
 * Takes stock movement documents through entry, scanning, approval, search and printing, and
 * through the other forms that create them: the item master, the stock status list and the stock
 * count. Stock is read back after a save, since adding or editing lines alone does not change it.
 * Expected message boxes are queued before the step that raises them. Several tests pick up the
 * created document with form("FINItemioEdit") after a transfer and save or approve it there.
 */
#include "tests/driver/trading_test.h"
#include "tests/support/patterns.h"
#include "tests/support/report_catcher.h"

namespace zumis::test {
namespace {

class Movements : public TradingTest {
protected:
    FormDriver movements() { return open("產品庫存調整作業"); }
    FormDriver start(const QString& type) {
        return movements().press("BtnAdd").enter({{"DBRadioGroup1", type}});
    }
    // Closes the form again, so that a test's own document is the one left open.
    void stock(const QString& item, Currency quantity) {
        start("J").addLine({{"ITEMNO", item}, {"IOQTY", quantity}}).press("BtnSav").close();
    }
    QString printed(FormDriver& form, const char* button, const QString& format) {
        ReportCatcher reports;
        form.enter({{"CBQRD", format}}).press(button);
        reports.savePictures(format);
        return QString::fromStdString(reports.text());
    }
};

TEST_F(Movements, TheLinesTakeTheDirectionAndDateOfTheirDocumentAtEverySave) {
    auto form = movements().press("BtnAdd").enter({{"IORMK", "倉庫整理"}});
    boxes.expect("品號輸入錯誤");
    // The underscore would match BOLT as an SQL wildcard. The number must be taken literally and
    // refused, leaving the line as it was.
    form.addLine({{"ITEMNO", "BOLT"}, {"IOQTY", 5}}).editLine({{"ITEMNO", "B_LT"}});
    EXPECT_EQ(stockOf("BOLT"), 0);
    form.press("BtnSav").picture("movement");
    EXPECT_THAT(form["M_ITEMIONO"].text().toStdString(), MatchesPattern("MK2403[0-9]{4}"));
    // No type was chosen, so the document is a K, which takes stock out; its number carries the
    // letter too.
    EXPECT_EQ(stockOf("BOLT"), -5);
    EXPECT_FALSE(form.offers("BtnTranToIoQty"));
    EXPECT_TRUE(printed(form, "BtnRfh", "庫存異動單").contains("六角螺栓 M8x30"));

    for (const auto& [type, expected] : {std::pair{"R", 5}, {"O", -5}, {"J", 5}, {"D", -5}}) {
        form.enter({{"DBRadioGroup1", type}}).press("BtnSav");
        // Saving again replaces the earlier movement: going from R to O ends at -5, not at 0.
        EXPECT_EQ(stockOf("BOLT"), expected) << type;
    }
    boxes.expect("請輸入 異動日 之值");
    // The empty date is refused at the first save. The second goes through, and the line follows
    // its document into 2023.
    form.enter({{"IODT", ""}}).press("BtnSav").enter({{"IODT", "2023/1/9"}}).press("BtnSav");
    EXPECT_EQ(scalar("select iodt from jinitemiom"), QDate(2023, 1, 9));
    deleteRecord(form);
    EXPECT_EQ(stockOf("BOLT"), 0);
}

TEST_F(Movements, ANumberThatHasComeRoundIsPassedOver) {
    execute("set generator mis_sno to 5000");
    stock("BOLT", 1);
    // 15001 ends in the same four digits as 5001, which the first document already has, so the
    // second must move on to 5002.
    execute("set generator mis_sno to 15000");
    stock("NUT", 1);
    EXPECT_EQ(rows("select m_itemiono from jinitemio order by 1"), QStringList({"MJ24035001", "MJ24035002"}));
}

TEST_F(Movements, AScannerEntersAWholeDocument) {
    addItem("WASHER-8", "華司", 1);
    auto form = movements();
    // Codes are scanned in this order, each with the message it must raise or an empty text. 12
    // and 13 introduce a person, 00 a quantity, 77 saves and 99 discards. An item counts 1 until a
    // quantity follows, and the part after & becomes itiotype in capitals. A refused quantity
    // keeps the item current: after "00X", "005" still sets the last WASHER-8 to 5.
    const std::pair<const char*, const char*> scans[] = {{"WASHER-8", "請先刷入領料(退庫)人員條碼!"},
                                                         {"12E01", ""},
                                                         {"005", "數量輸入錯誤!"},
                                                         {"washer-8&sn1", ""},
                                                         {"WASHER_8", "品號輸入錯誤"},
                                                         {"WASHER-8", ""},
                                                         {"00X", "數量輸入錯誤!"},
                                                         {"005", ""},
                                                         {"55", "條碼值輸入錯誤!"},
                                                         {"13E02", ""},
                                                         {"77", ""},
                                                         {"12E03", ""},
                                                         {"WASHER-8", ""},
                                                         {"99", ""}};
    for (const auto& [code, refusal] : scans) {
        if (*refusal)
            boxes.expect(refusal);
        form.submit("edbar", code);
    }
    EXPECT_FALSE(isOpen("FINItemioEdit"));
    // The later 13E02 overrides 12E01 for the whole document, and the one begun with 12E03 leaves
    // no trace.
    EXPECT_EQ(rows("select iotype, ioempno from jinitemio"), QStringList("R|E02"));
    EXPECT_EQ(rows("select itiotype, ioqty from jinitemiom order by itemiono"), QStringList({"SN1|1", "|5"}));
    // 1 + 5, added because the document ended as a return.
    EXPECT_EQ(stockOf("WASHER-8"), 6);
}

TEST_F(Movements, PendingComponentsMoveOnTheDayOfTheirApprovalOrNotAtAll) {
    setSetting("gbIoApproval", "Y");
    // 10 KIT need 20 BOLT and 30 NUT. With CbCtnerqty ticked these land in CTNERQTY as pending and
    // IOQTY stays 0.
    open("產品主檔編輯")
        .goTo("qMain", {{"ITEMNO", "KIT"}})
        .enter({{"EdBomQty", 10}, {"CbCtnerqty", true}})
        .press("BtnBom2Itemout");
    auto issue = form("FINItemioEdit").editLine({{"IOQTY", 1}}).press("BtnSav").picture("movement-pending");
    EXPECT_EQ(issue.rows("qMain", "IOTYPE,IORMK"), QStringList("O|母件品號:[KIT] 數量:10"));

    // The IOQTY of 1 typed on NUT blocks the approval of the whole document; BOLT stays pending as
    // well.
    boxes.expect("已有異動數 請修正資料後 再核准");
    issue.press("BtnTranToIoQty");
    EXPECT_EQ(issue.rows("qDtl", "ITEMNO,IOQTY,CTNERQTY"), QStringList({"BOLT|0|20", "NUT|1|30"}));

    setToday({2024, 4, 2});
    issue.editLine({{"IOQTY", 0}}).press("BtnTranToIoQty");
    EXPECT_EQ(stockOf("BOLT"), -20);
    EXPECT_EQ(rows("select ioqty, ctnerqty, iodt from jinitemiom order by itemno"),
              QStringList({"20|0|2024/04/02", "30|0|2024/04/02"}));
    // The optional zeros accept either way of writing day and month.
    EXPECT_THAT(issue["IORMK2"].text().toStdString(), MatchesPattern("\\[核准:ADMIN@0?4/0?2 10:30\\]"));
    EXPECT_FALSE(issue.offers("BtnTranToIoQty"));
}

TEST_F(Movements, AFoundLineLeadsToItsDocument) {
    stock("BOLT", 9);
    auto form = start("D").addLine({{"ITEMNO", "NUT"}, {"IOQTY", 2}}).press("BtnSav").showPage("TabSheet2");
    form.press("btnQy").picture("movement-search").enter({{"RGType", "D報廢"}}).submit("Editname1", "螺%");
    EXPECT_TRUE(printed(form, "BtnRfh", "庫存異動明細表").contains("報廢\tNUT\t螺帽 M8\t-2"));
    // The search found the scrapped NUT, so the form must leave the BOLT receipt aside and show
    // the D document.
    form.press("BtnGoto");
    EXPECT_EQ(form.rows("qMain", "IOTYPE"), QStringList("D"));
}

TEST_F(Movements, ItemsTickedInTheStatusListStartADocumentAfterTheOpenOneIsSaved) {
    execute("update jsaitemm set itlastqty = 8 where itemno <> 'KIT'");
    stock("BOLT", 10);
    open("訂單(報價)作業")
        .press("BtnAdd")
        .enter({{"CUSTNO", "C1"}})
        .addLine({{"ITEMNO", "BOLT"}, {"ORDQTY", 4}})
        .press("BtnSav");
    // Left unsaved on purpose: sending ticked items must save it first, which the stock of 3 KIT
    // proves at the end.
    start("R").addLine({{"ITEMNO", "KIT"}, {"IOQTY", 3}});

    auto list = open("庫存狀況查詢").enter({{"RGQty", "目前庫存<安全庫存"}}).press("btnQy");
    EXPECT_EQ(rows("select count(*) from jinitemio"), QStringList("1"));
    // Only NUT is below 8 by current stock. BOLT has 10, but the order for 4 leaves 6 available,
    // so it joins under the second choice.
    EXPECT_EQ(list.get<Grid>("MGRID").dataSet()->recordCount(), 1);
    boxes.expect("目前沒有勾選紀錄");
    list.enter({{"RGQty", "可用庫存<安全庫存"}, {"RGIoType", "K調整減"}}).press("BtnSendToItio");
    EXPECT_TRUE(
        printed(list, "BitBtn1", "庫存狀況表").contains("BOLT\t六角螺栓 M8x30\t10\t0\t0\t4\t0\t6\t8"));
    list.tick("MGRID", {{"ITEMNO", "NUT"}})
        .tick("MGRID", {{"ITEMNO", "BOLT"}})
        .picture("stock-status")
        .press("BtnSendToItio");

    auto made = form("FINItemioEdit").press("BtnSav");
    EXPECT_EQ(made["IORMK"], "庫存狀況查詢轉入");
    // Lines follow the order of ticking, with quantity 1 each and the direction of K.
    EXPECT_EQ(made.rows("qDtl", "ITEMNO,IOQTY,IO"), QStringList({"NUT|1|-1", "BOLT|1|-1"}));
    EXPECT_EQ(stockOf("KIT"), 3);
}

TEST_F(Movements, TheDifferencesOfACountBecomeOneAdjustment) {
    stock("BOLT", 10);
    stock("NUT", 7);
    auto count = open("庫存盤點作業")
                     .press("BtnAdd")
                     .enter({{"QCDT", "2024/3/10"}, {"CbOnlyIorec", true}, {"CBQty", true}})
                     .press("BtnAppendItRec");
    EXPECT_FALSE(count.offers("BtnSendToIoRec"));
    boxes.expect("沒有需要調整的品號庫存紀錄");
    count.press("BtnSav").press("BtnSendToIoRec");
    EXPECT_EQ(count.rows("qDtl", "ITEMNO,THISQTY,CUCOST"), QStringList({"BOLT|10|10", "NUT|7|7"}));

    boxes.expect("轉入完成 請按存檔");
    count.goTo("qDtl", {{"ITEMNO", "BOLT"}})
        .editLine({{"CUCOST", 8}})
        .enter({{"MMInv", "KIT 12\n KIT , 1,200\nK_T,3\n"}})
        .press("BtnAddItInv")
        .picture("stock-count");
    // Accepted lines leave the memo; refused ones stay with their reason in front, ready to be
    // corrected.
    EXPECT_EQ(count.get<Memo>("MMInv").text(), "格式錯誤** KIT 12\n無對應品號** K_T,3");
    count.press("BtnSav");
    EXPECT_TRUE(printed(count, "BtnRfh", "庫存盤點表").contains("10\t8\t-2"));
    count.press("BtnSendToIoRec");
    EXPECT_EQ(count.set("qDtl").recordCount(), 3);

    auto adjustment = form("FINItemioEdit").press("BtnSav");
    EXPECT_EQ(adjustment["IORMK"], "2024/03/10 盤點後庫存調整");
    // Only differences are carried over, dated with the day of the count: BOLT 8 - 10 = -2 and KIT
    // 1200 - 0. NUT matches and gets no line.
    EXPECT_EQ(adjustment.rows("qDtl", "ITEMNO,IOQTY,IODT"),
              QStringList({"BOLT|-2|2024/03/10", "KIT|1200|2024/03/10"}));
    EXPECT_EQ(rows("select itthisqty from jsaitemm order by itemno"), QStringList({"8", "1200", "7"}));
}

TEST_F(Movements, PastedCountsSurviveARefusal) {
    boxes.expect("請先新增單頭");
    // Without a header there is nothing to attach the lines to, so the text must stay in the memo
    // for another try.
    auto count = open("庫存盤點作業").enter({{"MMInv", "BOLT,1\nNUT,2"}}).press("BtnAddItInv");
    EXPECT_EQ(count.get<Memo>("MMInv").text(), "BOLT,1\nNUT,2");
}

} // namespace
} // namespace zumis::test
