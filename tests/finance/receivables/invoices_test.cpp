/*
 * Follows uniform invoices from the book of blank numbers to issue, voiding, printing and the tax
 * lists. A book is first written to jacinvom as blank rows in state 9, and issuing an invoice
 * fills the next blank and changes its state. enterBook() creates the numbers through the window,
 * and used() lists the rows that are no longer blank. The later tests reach the same invoices from
 * a shipment, keep the books of two companies apart and hold each date within the two months of
 * its book.
 */
#include "tests/finance/receivables/trade_test.h"

namespace zumis::test {
namespace {

// Supplies books of blank invoices and the list of those used.
class Invoices : public TradeTest {
protected:
    /// A book for March and April, or for the period that begins on `start`, numbered from 00000050.
    FormDriver& enterBook(FormDriver& form, const QString& letters, int count,
                          const QString& start = "2024/3/1") {
        // Three boxes in order: the numbers are shown, the clerk confirms, the book is stored. A
        // fragment of the text is enough to match a box, as the shorter ones queued elsewhere
        // show.
        boxes.expect("新增號碼如右方所示")
            .yes("確定將右方產生的發票紀錄寫入資料庫？")
            .expect("寫入資料庫完成");
        form.enter(
            {{"dt31", start}, {"EdInvo_CHR", letters}, {"EdInvo_NUM", "00000050"}, {"SpNumInvo", count}});
        return form.press("BtnExpNewInvoRec").picture("invoice-new-book").press("BtnSaveNewInvoRec");
    }
    FormDriver book(int count) {
        auto form = open("發票編輯作業");
        return enterBook(form, "AB", count);
    }
    // Leaves out the blanks in state 9. Ordered by number, so last() is the highest number in use
    // and not the latest one saved.
    QStringList used() {
        return rows(
            "select invono, invostate, invodt, amt, tx, rcvno from jacinvom where invostate <> '9' order by 1");
    }
};

TEST_F(Invoices, ABookIsStoredWholeOrNotAtAll) {
    auto form = book(3);
    EXPECT_THAT(form.rows("qMain", "INVONO,rpState,FNDT"),
                ElementsAre("AB00000050|空白|2024/04/30", "AB00000051|空白|2024/04/30",
                            "AB00000052|空白|2024/04/30"));
    // A start with a separator, a sign or no digits must be refused, not read as some other
    // number.
    for (const char* start : {"1,000", "1000,", "-5", ""}) {
        boxes.expect("起始號碼錯誤");
        form.enter({{"EdInvo_NUM", start}}).press("BtnExpNewInvoRec");
    }
    // The count is still 3, so the new numbers are 48, 49 and 50, and 50 exists already. The total
    // must stay at 3: 48 and 49 may not be stored without it.
    boxes.expect("新增號碼").yes("寫入資料庫？").expect("發票紀錄寫入資料庫錯誤");
    form.enter({{"EdInvo_NUM", "00000048"}}).press("BtnExpNewInvoRec");
    EXPECT_THROW(form.get<Button>("BtnSaveNewInvoRec").press(), Error);
    EXPECT_EQ(scalar("select count(*) from jacinvom"), 3);

    loginWithRights({{"發票編輯作業", "NYY&&"}});
    // Numbers may be worked out without the right to add; it is the storing that is refused.
    boxes.expect("新增號碼").expect("權限不足");
    open("發票編輯作業").enter({{"EdInvo_NUM", "7"}}).press("BtnExpNewInvoRec").press("BtnSaveNewInvoRec");
}

TEST_F(Invoices, InvoicesAreIssuedVoidedAndSummedByDay) {
    setSetting("gsShipToInvo_itemname", "螺絲;加工費");
    auto form = book(3).press("BtnGoToFirstBlank").enter({{"CUSTNO", "C1"}});
    // 10 x 100 = 1000, and 2 kg at 25.2 is 50.4, rounded to 50. On 1050 the tax is 52.5, rounded
    // to 53, which makes 1,103.
    form.addLine({{"INVOITEMNAME", "螺栓"}, {"INVOQTY", 10}, {"INVOPRICE", 100}});
    form.addLine({{"INVOITEMNAME", "墊片"}, {"INVOKG", 2}, {"KGPRICE", "25.2"}})
        .press("BtnSav")
        .picture("invoice");
    // a3 to a0 are the digits of 1103 from the thousands down, written in Chinese numerals. yy is
    // the year of the Republic: 2024 - 1911 = 113.
    EXPECT_THAT(form.rows("qMain", "a3,a2,a1,a0,yy,RCVNAME").first(), "壹|壹|零|參|113|大成五金股份有限公司");
    EXPECT_THAT(print(form, "統一發票", "invoice"), HasSubstr("壹仟壹佰零參元整\t1,103"));
    print(form, "A4雷射發票", "invoice-laser");
    // The printed form has six lines, so unused ones are filled with empty rows.
    EXPECT_THAT(form.rows("MTDtl", "amt"), ElementsAre("50", "1000", "", "", "", ""));
    setSetting("giInvoRpRec", "1");
    boxes.expect("A4發票明細筆數超過設定");
    form.press("BtnRfh");

    form.press("BtnGoToFirstBlank").addLine({{"INVOQTY", 1}, {"INVOPRICE", 9}}).press("BtnSav");
    // State 0 voids an invoice: the number stays used, but its amounts become 0.
    form.enter({{"INVOSTATE", "0"}}).press("BtnSav");

    // The item buttons count from 0, so PNAddItname1 is the second name in the setting. The keys
    // build 259, the backspace leaves 25, and the 0 makes it 250.
    form.press("BtnGoToFirstBlank").press("PNAddItname1").press("PNAddItname1");
    form.press("PNN_2").press("PNN_5").press("PNN_9").press("PNBS").press("PNN_0").press("PnEnter");
    // 5% of 500 is 25. Answering no keeps the 24 that was typed.
    boxes.no("稅額計算有誤");
    form.enter({{"TX", 24}}).picture("invoice-keypad").press("BtnSav");
    EXPECT_THAT(used(),
                ElementsAre("AB00000050|1|2024/03/15|1050|53|12345675",
                            "AB00000051|0|2024/03/15|0|0|本張作廢", "AB00000052|1|2024/03/15|500|24|"));
    boxes.expect("已無空白發票可用");
    form.press("BtnGoToFirstBlank").showPage("TabNewQy").picture("invoice-list");
    EXPECT_THAT(print(form, "發票清單", "invoice-list"), HasSubstr("合計\t1,550\t77\t1,627"));

    form.get<Button>("BtnToMnRp").press();
    EXPECT_TRUE(form.get<Grid>("DBGMnInvo").isVisible());
    // The three numbers are gathered into one row for the return, and the voided one is named by
    // its last three digits.
    EXPECT_THAT(form.rows("MtmnInvo", "no_s,NO_E,INVOAMT,TAXAMT,disNORmk"),
                ElementsAre("AB00000050|AB00000052|1550|77| 051"));
    form.picture("invoice-return").enter({{"Ed1Itname", "加工%"}}).press("btnQy").picture("invoice-lines");
    EXPECT_EQ(form.get<Grid>("DBGInvoRec").dataSet()->sum("INVOAMT"), 500);

    // An earlier date than that of the last invoice brings a warning but does not stop the save.
    // State 3 bears no tax, so the 24 becomes 0.
    boxes.expect("本單之發票日期小於目前的最後發票日");
    form.enter({{"INVOSTATE", "3"}, {"INVODT", "2024/3/14"}}).press("BtnSav");
    EXPECT_EQ(used().last(), "AB00000052|3|2024/03/14|500|0|");
}

TEST_F(Invoices, AnInvoiceIssuedMeanwhileIsNotWrittenOver) {
    auto form = book(1).addLine({{"INVOQTY", 1}, {"INVOPRICE", 9}});
    // Another clerk uses the number while the form holds it as a blank. The save must leave the 70
    // alone and write no lines under it.
    execute("update jacinvom set invostate = '3', amt = 70");
    boxes.expect("已由其他使用者開立").yes("確定要取消");
    form.press("BtnSav").press("BtnCnl");
    EXPECT_THAT(rows("select amt, (select count(*) from jacinvod) from jacinvom"), ElementsAre("70|0"));
}

TEST_F(Invoices, AShipmentLeadsToItsInvoiceAndToItsReceivables) {
    book(3).close();
    // The latest invoice is dated 3/18, so the next one takes that date and not the earlier
    // current day.
    execute("update jacinvom set invostate = '3', invodt = '2024-03-18' where invono = 'AB00000050'");
    insert("jsaitemm", {{"itemno", "BOLT"}, {"itname", "螺栓"}, {"itunit", "PCS"}});
    auto shipment = open("銷貨出貨單作業").press("BtnAdd").enter({{"CUSTNO", "C1"}, {"TERMS", "隨貨含稅"}});
    // The terms include tax, so the price of 105 is 100 on the invoice, with 1000 + 50 in total.
    shipment.addLine({{"ITEMNO", "BOLT"}, {"SHIPQTY", 10}, {"SHIPPRICE", 105}}).press("BtnSav");

    boxes.expect("目前發票日期已開至2024/");
    shipment.press("BtnSendToInvoice");
    auto invoice = form("FAcInvoEdit");
    EXPECT_THAT(invoice.rows("qDtl", "INVOR1,INVOQTY,INVOPRICE,INVOAMT"), ElementsAre("BOLT|10|100|1000"));
    boxes.expect("請先結束之前之發票編輯及列印作業");
    // Pressed on the button itself, because the driver is not meant to see the abort: the invoice
    // opened before is still unsaved.
    EXPECT_THROW(shipment.get<Button>("BtnSendToInvoice").press(), Abort);
    invoice.press("BtnSav");
    EXPECT_EQ(used().last(), "AB00000051|1|2024/03/18|1000|50|12345675");
    form("FPkItShip").press("BtnSav").press("BtnChKar");
    EXPECT_THAT(form("FARShipPayEdit").rows("qMain", "INVONO,PDT1,unPayAmt"),
                ElementsAre("AB00000051|2024/03/18|1050"));
}

TEST_F(Invoices, EachCompanyUsesItsOwnBook) {
    setSetting("gsTaxComList", "祖米工業;祖米貿易");
    auto form = open("多公司發票開立作業");
    // ZZ belongs to the company chosen when the window opens, AA to the second. When both numbers
    // of ZZ are used, the first company has no blank left although AA still has one.
    enterBook(form, "ZZ", 2).enter({{"CBTaxNameList", "祖米貿易"}});
    enterBook(form, "AA", 1).press("BtnGoToFirstBlank");
    EXPECT_EQ(form["INVONO"], "ZZ00000050");

    boxes.expect("發票日期超出發票月份");
    form.enter({{"INVODT", "2024/5/1"}})
        .addLine({{"INVOITEMNAME", "螺帽"}, {"INVOQTY", 3}, {"INVOPRICE", "33.5"}});
    EXPECT_EQ(form["mttl"], 106);
    form.enter({{"INVODT", "2024/3/1"}}).press("BtnSav").addLine({{"INVOQTY", 1}, {"INVOPRICE", -1}});
    EXPECT_EQ(form.set("qDtl")["amt"].num(), 0);
    form.enter({{"INVOSTATE", "2"}}).press("BtnSav").picture("company-invoice");
    EXPECT_THAT(used(), ElementsAre("ZZ00000050|2|2024/03/01|100|0|"));
    boxes.expect("公司發票報表選擇有誤");
    EXPECT_THAT(print(form, "多公司發票", "company-invoice"), HasSubstr("祖米工業 統一發票"));

    form.press("BtnGoToFirstBlank").enter({{"INVOSTATE", "0"}}).press("BtnSav");
    boxes.expect("已無空白發票可用");
    form.press("BtnGoToFirstBlank")
        .enter({{"cb0TaxNamelist", "祖米貿易"}})
        .press("btnQy")
        .picture("company-invoices");
    EXPECT_THAT(form.rows("qMain", "INVONO"), ElementsAre("AA00000050"));
}

// On 15 March a book for January and February is past using; typed dates stay within their book too.
TEST_F(Invoices, AnInvoiceIsDatedWithinItsBook) {
    setSetting("gsTaxComList", "祖米工業");
    for (const char* caption : {"發票編輯作業", "多公司發票開立作業"}) {
        SCOPED_TRACE(caption);
        // Both windows work on the same tables, so each pass starts without invoices, the lines
        // deleted before their heads.
        execute("delete from jacinvod");
        execute("delete from jacinvom");
        auto form = open(caption);
        enterBook(form, "AB", 2, "2024/1/1");
        enterBook(form, "AC", 1);
        boxes.expect("發票日期超出發票月份");
        // The blank found belongs to January and February and cannot take the current date, so no
        // edit may begin.
        form.enter({{"SpYm", 202402}}).press("btnQy").press("BtnGoToFirstBlank").enter({{"CUSTNO", "C1"}});
        EXPECT_FALSE(form.offers("BtnSav"));

        boxes.expect("發票日期超出發票月份");
        form.enter({{"SpYm", 202403}})
            .press("btnQy")
            .press("BtnGoToFirstBlank")
            .enter({{"INVODT", "2024/5/1"}});
        form.addLine({{"INVOITEMNAME", "螺帽"}, {"INVOQTY", 1}, {"INVOPRICE", 100}}).press("BtnSav");
        // The refused date of 5/1 leaves 3/15 in place, and the numbers of AB are still blank,
        // dated with the start of their book.
        EXPECT_THAT(rows("select invono, invostate, invodt, custno, amt from jacinvom order by 1"),
                    ElementsAre("AB00000050|9|2024/01/01||0", "AB00000051|9|2024/01/01||0",
                                "AC00000050|1|2024/03/15||100"));
        form.close();
    }
}

// A shipment of February goes into February's book on its own date, even in March.
TEST_F(Invoices, ALateShipmentIsInvoicedInItsOwnBook) {
    auto book = open("發票編輯作業");
    // Calls enterBook() directly, as book() has no way to give another start than March.
    enterBook(book, "AB", 1, "2024/1/1");
    book.close();
    insert("jsaitemm", {{"itemno", "BOLT"}, {"itname", "螺栓"}, {"itunit", "PCS"}});
    auto shipment = open("銷貨出貨單作業")
                        .press("BtnAdd")
                        .enter({{"CUSTNO", "C1"}, {"SHIPDT", "2024/2/20"}, {"TERMS", "隨貨含稅"}});
    shipment.addLine({{"ITEMNO", "BOLT"}, {"SHIPQTY", 10}, {"SHIPPRICE", 105}}).press("BtnSav");
    shipment.press("BtnSendToInvoice");
    form("FAcInvoEdit").press("BtnSav");
    EXPECT_EQ(used(), QStringList("AB00000050|1|2024/02/20|1000|50|12345675"));
}

TEST_F(Invoices, TheVatListKeepsOutputAndInputTaxApart) {
    document("PI1", "S1", 400, 20);
    document("OD1", "C1", 1000, 50);
    document("OD2", "C1", 1000, 0);
    execute("update jpkshipm set pdt1 = '2024-03-05', invono = 'AB' || shipno");
    auto form = open("進銷項發票查詢").enter({{"RG0Type", 1}});
    EXPECT_EQ(form.set("qSaInvo")["SHIPTYPE"].displayText(), "應付");
    // Type 1 lists purchases and type 2 both sides. OD2 has no tax and is left out, so the balance
    // is 50 - 20 = 30.
    form.enter({{"RG0Type", 2}}).picture("vat-list");
    EXPECT_THAT(form.rows("qSaInvo", "INVONO,OUTTAX,INTAX"), ElementsAre("ABOD1|50|", "ABPI1||20"));
    EXPECT_THAT(print(form, "進銷項發票明細表", "vat-list", "BitBtn1"), HasSubstr("＝ 30"));
}

} // namespace
} // namespace zumis::test
