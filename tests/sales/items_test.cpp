/*
 * Drives the item form through its own boxes, grids and buttons, then compares the stored rows,
 * the component tree, the status of lists and the printed reports with fixed results. The
 * fixture's helpers write items and component rows straight into the tables, so a test can set up
 * a structure before the form reads it. An answer or refusal from a message box is queued on boxes
 * before the action that raises it, in the order the messages come. Data written behind an open
 * form is seen after a new search.
 */
#include "foundation/data/shared_data.h"
#include "foundation/session.h"
#include "platform/io/files.h"
#include "platform/io/picture.h"
#include "sales/items/item_form.h"
#include "tests/driver/program_test.h"
#include "tests/support/outside_tools.h"
#include "tests/support/report_catcher.h"

#include <QApplication>

namespace zumis::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Items : public ProgramTest {
protected:
    // The name is derived from the number, so A becomes A品. The category matters to some tests: an
    // item in 停用 is refused as a component.
    void item(const QString& number, const QString& category = "零件") {
        insert("jsaitemm",
               {{"itemno", number}, {"itname", number + "品"}, {"itemno2", category}, {"itunit", "PCS"}});
    }
    // Stores one component row without the form's checks, which is how a test can build a cycle
    // that the form would refuse. An empty component with a process number makes a row that stands
    // for a process step.
    void uses(const QString& parent, const QString& component, Currency ratio, int process = 0) {
        // Each call gets a new key. It is stored negated, and the path number 101, 102 and so on
        // rises with it, so text order follows call order while the number has three digits.
        ++key;
        insert("jpcitpcnamed", {{"pk_itpcname", -key},
                                {"itemno", parent},
                                {"subitemno", component},
                                {"u_ratio", ratio},
                                {"pk_pcname", process},
                                {"itpathserno", QString::number(100 + key)}});
    }
    FormDriver show(const QString& number) {
        return open("產品主檔編輯").submit("QQ1", number).showPage("Ts1");
    }
    // The iterator walks depth first, parents before children, and ends at a null node. Each entry
    // joins the item number to its multiplied quantity, as in "C 6".
    static QStringList tree(const FormDriver& form) {
        QStringList nodes;
        for (QTreeWidgetItemIterator node(&form.get<BomView>("VTVBom")); *node; ++node)
            nodes << (*node)->text(1) + ' ' + (*node)->text(3);
        return nodes;
    }

    // GoogleTest builds a new fixture for each test, so the count restarts at 0.
    int key = 0;
};

TEST_F(Items, AnItemIsEnteredWithItsComponentsAndPartNumbersAndCopied) {
    item("BOLT");
    item("NUT");
    insert("jsacustm", {{"custno", "C1"}, {"custnames", "大成"}});
    auto form = open("產品主檔編輯").press("BtnAdd");
    form.enter({{"PICTNO", "D-7"},
                {"ITEMNO", "KIT"},
                {"ITEMNO2", "成品"},
                {"ITNAME", "螺栓組"},
                {"ITUNIT", "SET"},
                {"ORDUNIT", "BOX"},
                {"UNITCTN", 12},
                {"ITPRICE", 35}});
    // The second line gives no ratio, and the stored row below shows that it becomes 1.
    form.addLine({{"SUBITEMNO", "BOLT"}, {"U_RATIO", 2}})
        .addLine({{"SUBITEMNO", "NUT"}})
        .picture("item-bom-lines");
    // The second argument names the data set that gets the line; without it the line goes to the
    // components.
    form.addLine({{"CUSTNO", "C1"}, {"SAPRICE", 30}}, "qCuItDtl")
        .picture("item-part-numbers")
        .press("BtnSav");
    execute("update jsaitemm set itlastqty = 5 where itemno = 'NUT'");
    form.submit("QQ1", "")
        .picture("item-search")
        .showPage("Ts1")
        .showPage("多筆瀏覽")
        .showPage("其他")
        .picture("item");
    form.showPage("2說明").picture("item-units").showPage("3成本").picture("item-costs");

    // Fills the last supplier and customer of KIT directly, so that the copy can be seen to start
    // without them.
    execute("update jsaitemm set lastsuppno = 'S1', lastsalecustno = 'C1' where itemno = 'KIT'");
    // The copy is made from the current record, so KIT is selected after the search that rereads
    // it.
    form.submit("QQ1", "%").goTo("qMain", {{"ITEMNO", "KIT"}});
    // The number is typed in lower case and stored as KIT2.
    boxes.type("品號", "kit2");
    form.press("BtnCopyAdd").press("BtnSav");
    EXPECT_EQ(scalar("select lastsuppno || lastsalecustno from jsaitemm where itemno = 'KIT2'"), "");
    // KIT keeps the drawing number typed for it, while the copy gets its own number there. Units,
    // carton size and price are carried over.
    EXPECT_THAT(rows("select itemno, pictno, descno, itunit, ordunit, unitctn, itprice from jsaitemm"
                     " where itemno like 'KIT%' order by 1"),
                ElementsAre("KIT|D-7|KIT|SET|BOX|12|35", "KIT2|KIT2|KIT2|SET|BOX|12|35"));
    EXPECT_THAT(rows("select itemno, itpathserno, subitemno, u_ratio from jpcitpcnamed order by 1, 2"),
                ElementsAre("KIT|1000|BOLT|2", "KIT|1010|NUT|1", "KIT2|1000|BOLT|2", "KIT2|1010|NUT|1"));
    // Part numbers stay with the original: the copy has none. The customer's part number was left
    // blank and took the item number.
    EXPECT_THAT(rows("select itemno, custno, custpartno, saprice from jsacuitemd"),
                ElementsAre("KIT|C1|KIT|30"));

    insert("jsacuitemd", {{"pk_cuitem", -1}, {"itemno", "KIT"}, {"cuitno", "[ITQCHK]7"}});
    form.submit("QQ1", "KIT").goTo("qMain", {{"ITEMNO", "KIT"}});
    EXPECT_THAT(form.rows("qCuItDtl", "CUSTNO"), ElementsAre("C1")) << "a count's line is no part number";
}

TEST_F(Items, FaultyLinesAreRefused) {
    item("A");
    item("B");
    item("OLD", "停用");
    // B already contains A, so entering B under A would close the loop A, B, A.
    uses("B", "A", 1);
    auto form = show("A");
    // "_" would match A or B as a LIKE pattern; the refusal shows that the number is taken
    // literally.
    const std::pair<const char*, const char*> cases[] = {
        {"A", "不可與主件品號相同"}, {"B", "循環組合錯誤"}, {"OLD", "品號輸入錯誤"}, {"_", "品號輸入錯誤"}};
    for (const auto& [component, refusal] : cases) {
        boxes.expect(refusal);
        form.addLine({{"SUBITEMNO", component}});
        // Drops the refused line, so that the next case starts on a fresh one.
        form.set("qDtl").cancel();
    }
    boxes.expect("請輸入半品品號");
    form.addLine({{"RMK", "x"}}).set("qDtl").cancel();
    boxes.expect("客戶編號錯誤");
    form.addLine({{"CUSTNO", "NONE"}}, "qCuItDtl").set("qCuItDtl").cancel();
    boxes.expect("請輸入客戶編號");
    form.addLine({{"SAPRICE", 1}}, "qCuItDtl").set("qCuItDtl").cancel();
    boxes.yes("取消本筆資料");
    form.press("BtnCnl");
}

TEST_F(Items, TheTreeMultipliesThroughItsLevelsAndStopsAtACycle) {
    for (const char* number : {"A", "B", "C", "D"})
        item(number);
    uses("A", "B", 2);
    uses("A", "D", 1);
    uses("B", "C", 3);
    // Adds three process rows under B, with keys 1 to 3. They make no tree nodes; their names form
    // B's path, from which NONE is left out while the repeated name stays.
    for (int process = 0; const char* name : {"打頭", "NONE", "打頭"}) {
        insert("jpcpcname", {{"pk_pcname", ++process}, {"pcname", name}});
        uses("B", "", 0, process);
    }
    auto form = show("A").press("BtnBomExp").picture("item-bom-tree");
    // Quantities are per one A: B needs 3 C and A needs 2 B, so C shows 6.
    EXPECT_THAT(tree(form), ElementsAre("A 1", "B 2", "C 6", "D 1"));
    const BomNode top = FDMExpBom().buildTree(form.set("qMain").record(), form.set("qDtl").records());
    EXPECT_EQ(top.children[0].path, "打頭->打頭");
    // For 10 A the needs are 10 x 2 = 20 B, 20 x 3 = 60 C and 10 D. The first level gives the
    // direct components, the last level those without components of their own.
    for (const auto& [levels, expected] : {std::pair{BomNode::AllLevels, "B20 C60 D10 "},
                                           {BomNode::FirstLevel, "B20 D10 "},
                                           {BomNode::LastLevel, "C60 D10 "}}) {
        QString needs;
        for (const ComponentNeed& need : top.needs(10, levels))
            needs += need.itemNo + need.quantity.toString() + ' ';
        EXPECT_EQ(needs, expected);
    }

    // The three refusals come in turn from no quantity, a quantity without a supplier, and an
    // unknown supplier.
    boxes.expect("請先輸入母件數量").expect("請先輸入採購廠商編號及母件數量").expect("客戶編號錯誤");
    form.press("BtnBom2Itemout").enter({{"EdBomQty", 10}}).press("BtnSendToItSubPch");
    form.enter({{"EdPchSupno", "NONE"}}).press("BtnSendToItSubPch");

    // Closes the cycle A, B, C, A after the form was loaded. The quantity 10 is still entered, so
    // the refusal concerns the structure; the tree is emptied and no movement form opens.
    uses("C", "A", 1000);
    boxes.expect("無法正確展開此品號之BOM表");
    form.press("BtnBom2Itemout");
    EXPECT_TRUE(tree(form).isEmpty());
    EXPECT_FALSE(isOpen("FINItemioEdit"));
}

TEST_F(Items, StockIsAlsoShownInSalesUnits) {
    // 25 pieces at 12 to a box are 2 boxes and 1 piece.
    EXPECT_EQ(stockText(25, "PCS", "BOX", 12), "25PCS => 2BOX 1PCS");
    EXPECT_EQ(stockText(25, "PCS", "PCS", 12), "25PCS");
    // At 0.4 KG to a bag the text stays in KG, although 2.5 / 0.4 is 6.25.
    EXPECT_EQ(stockText(2.5_c, "KG", "BAG", 0.4_c), "2.5KG");
}

// Only rows without a quantity count, summed for each item, and the list keeps one row for each item.
TEST_F(Items, TheListShowsWhatAwaitsApproval) {
    for (const char* number : {"A", "B", "C"})
        item(number);
    // For A, 3 + 4.5 = 7.5 is awaited, and the 100 is left out because its row has a quantity. B
    // and C show a blank rather than 0.
    const std::tuple<const char*, int, Currency> movements[] = {
        {"A", 0, 3}, {"A", 0, 4.5_c}, {"A", 5, 100}, {"B", 2, 8}};
    for (int key = 0; const auto& [number, quantity, awaiting] : movements)
        insert("jinitemiom", {{"itemiono", ++key},
                              {"itemno", number},
                              {"io", 0},
                              {"ioqty", quantity},
                              {"ctnerqty", awaiting}});
    EXPECT_THAT(open("產品主檔編輯").rows("qMain", "ITEMNO, IOQTY_WAITING"),
                ElementsAre("A|7.5", "B|", "C|"));
}

// The form opens with the focus in its category box, whose list is a pass over every item: the list is read
// when the clerk first uses the box, not by the opening.
TEST_F(Items, TheOpeningFocusReadsNoPickList) {
    item("A", "螺帽");
    QStringList lists;
    session().gDbMain.beforeCall = [&](const QString& sql) {
        if (sql.startsWith("select distinct"))
            lists << sql;
    };
    // Clears the hook on each way out, including a failed ASSERT. The hook refers to the local
    // list and must not outlive it.
    const auto stopWatching = qScopeGuard([] { session().gDbMain.beforeCall = nullptr; });
    auto form = open("產品主檔編輯");
    auto& categories = form.get<Combo>("DBCategory");
    ASSERT_EQ(QApplication::focusWidget(), &categories);
    EXPECT_EQ(lists.join(u';'), "");
    EXPECT_EQ(categories.count(), 0);

    // The End key is the first use of the box and must cause exactly one query.
    pressKey(Qt::Key_End);
    ASSERT_EQ(lists.size(), 1);
    EXPECT_THAT(lists[0].toStdString(), HasSubstr("from jsaitemm"));
    EXPECT_GE(categories.findText("螺帽"), 0);
}

TEST_F(Items, ImportAndTheBulkFillAreOneEditEach) {
    item("A");
    item("OLD", "已停用");
    auto form = open("產品主檔編輯");
    EXPECT_THAT(form.rows("qMain", "ITEMNO"), ElementsAre("A"));
    form.enter({{"CbAll", true}}).press("btnQy");
    // The same question is answered twice, first no and then yes, so the first press must leave
    // the drawing numbers empty.
    boxes.no("確定存檔").yes("確定存檔");
    form.press("BtnUdItnoToPictDesc");
    EXPECT_EQ(scalar("select max(pictno) from jsaitemm"), "");
    form.press("BtnUdItnoToPictDesc");
    EXPECT_THAT(rows("select pictno, descno from jsaitemm order by 1"), ElementsAre("A|A", "OLD|OLD"));

    // The columns used are size, number and name. The second N1, the known number A and the line
    // without a number are skipped, so one item is added and A keeps its empty size.
    writeWholeFile(inHome("items.csv"), "M8,N1,x,螺帽\nM9,N1,x,again\nM6,A,x,known\nM5,,x,no number\n");
    boxes.choose(inHome("items.csv")).expect("轉入完成");
    form.press("BtnOpenCuCsv").press("BtnInputCsv").press("BtnSav");
    EXPECT_THAT(rows("select itemno, itsize, itname from jsaitemm where itemno <> 'OLD' order by 1"),
                ElementsAre("A||A品", "N1|M8|螺帽"));
}

TEST_F(Items, IdleItemsLabelsAndPictures) {
    setSetting("gsItemPictPath", inHome("") + '/');
    insert("jsaitemm", {{"itemno", "BOLT"},
                        {"itname", "六角螺栓"},
                        {"itsize", "M8x30"},
                        {"descno", "4711234"},
                        {"pictno", "P1"}});
    item("NUT");
    insert("jinitemiom", {{"itemiono", 1}, {"itemno", "BOLT"}, {"lotno", ""}, {"io", 1}, {"ioqty", 1200}});
    checksBooks = false; // the movement has no document
    // The item's photo is itself a QR code reading "photo", so scanning the printed catalogue
    // proves that this picture was printed.
    FDmPuB().RenderQrCode("photo").save(inHome("P1.jpg"), nullptr, 100);

    ReportCatcher reports;
    auto form = open("產品主檔編輯").showPage("TabIdle").press("btnQy").picture("item-idle");
    EXPECT_FALSE(form.get<PictureBox>("ImgItem").image().isNull());
    form.enter({{"CBQRD", "呆滯產品表"}}).press("BtnRfh");
    // The footer follows directly on BOLT's row, so NUT, which has no movement, is not listed.
    EXPECT_THAT(reports.text(), HasSubstr("BOLT\t六角螺栓\tM8x30\t1,200\n製表"));
    for (const auto& [format, code] : {std::pair{"產品條碼標籤", "4711234"}, {"產品圖錄", "photo"}}) {
        form.enter({{"CBQRD", format}}).press("BtnRfh");
        EXPECT_THAT(scannedFrom(reports.image()), ElementsAre(code));
        reports.savePictures(format);
    }
}

} // namespace
} // namespace zumis::test
