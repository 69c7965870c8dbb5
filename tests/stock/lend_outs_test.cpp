/*
 * Saves lend-out documents and follows them until the goods are back, checking that stock does not
 * change. On a line V10 is the quantity lent and V1, V2 and V3 are partial returns; what remains
 * is stored as shipqty. A document stays open with the date 8888/08/08 until everything is back
 * and the user agrees to close it.
 */
#include "foundation/data/look_ups.h"
#include "tests/driver/trading_test.h"
#include "tests/support/report_catcher.h"

namespace zumis::test {
namespace {

class LendOuts : public TradingTest {
protected:
    FormDriver lend(const Entries& line) {
        return open("借出單作業").press("BtnAdd").enter({{"CUSTNO", "C1"}}).addLine(line);
    }
};

TEST_F(LendOuts, GoodsComeBackInPartsAndNeverMoveStock) {
    auto form = lend({{"ITEMNO", "BOLT"}, {"V10", 10}, {"V1", 3}, {"V2", 4}});
    // One refusal for each edit: returns of 3 + 4 + 4 = 11 exceed 10, and the 7 already back
    // exceed a quantity cut to 6. Both edits are dropped, so 10 - 7 = 3 is stored.
    boxes.expect("累計歸還數超過借出數").expect("累計歸還數超過借出數");
    form.editLine({{"V3", 4}}).editLine({{"V10", 6}}).press("BtnSav").picture("lend-out");
    EXPECT_EQ(rows("select m.shipno, m.arym, m.eta, d.io, d.shipqty, d.shipunit from jpkshipm m, jpkshipd d"),
              QStringList("OT24030001|888888|8888/08/08|0|3|PCS"));
    ReportCatcher reports;
    form.enter({{"CBQRD", "借出單"}}).press("BtnRfh");
    EXPECT_THAT(reports.text(), testing::HasSubstr("10\tPCS\t7\t3"));
    reports.savePictures("lend-out");

    // Answers are used in order. The first save declines closing, so ETA stays open; the second
    // accepts and takes the day's date.
    boxes.no("都已歸還").yes("都已歸還");
    form.editLine({{"V3", 3}}).press("BtnSav");
    EXPECT_EQ(form["ETA"], noDate);
    // The remark gives the form a change to save, which brings the question up again.
    form.editLine({{"SDRMK", "完好"}}).press("BtnSav");
    EXPECT_EQ(form["ETA"], QDate(2024, 3, 15));
    EXPECT_TRUE(form.enter({{"CBUnBack", true}}).press("btnQy").set("qMain").isEmpty());
    EXPECT_EQ(stockOf("BOLT"), 0);
}

TEST_F(LendOuts, ACopyIsLentAnewAndMayGoToAnotherCustomer) {
    // The custdate of 31 March pushes the copy for C2 to 1 April, although its number still counts
    // in 2403.
    insert("jsacustm", {{"custno", "C2"}, {"custdate", QDate(2024, 3, 31)}});
    boxes.yes("都已歸還").type("借出單號", Boxes::proposal);
    auto form = lend({{"ITEMNO", "*"}, {"WKDESC1", "樣品"}, {"V10", 2}, {"V1", 2}}).press("BtnSav");
    form.press("BtnCopyAdd").enter({{"CUSTNO", "C2"}}).press("BtnSav");
    EXPECT_EQ(form["SHIPNO"], "OT24030002");
    // The returns are not copied: the original has 0 left, the copy starts again with 2.
    EXPECT_EQ(rows("select custno, shipdt, eta, wkdesc1, shipqty from jpkshipm m"
                   " join jpkshipd d on d.shipno = m.shipno order by m.shipno"),
              QStringList({"C1|2024/03/15|2024/03/15|樣品|0", "C2|2024/04/01|8888/08/08|樣品|2"}));
}

TEST_F(LendOuts, TheLineSearchMarksWhatIsBackAndLeadsToItsDocument) {
    boxes.yes("都已歸還");
    lend({{"ITEMNO", "BOLT"}, {"V10", 1}, {"V1", 1}}).press("BtnSav");
    auto form = lend({{"ITEMNO", "NUT"}, {"V10", 5}}).press("BtnSav").enter({{"CBUnBack", true}});
    form.showPage("TabSheet1").press("btnQy").picture("lend-out-lines");
    Grid& grid = form.get<Grid>("DBGrid6");
    QList<bool> marked;
    grid.dataSet()->forEach([&] {
        CellStyle style;
        // The handler takes no row, so it is called while forEach stands on each record in turn.
        grid.onCellStyle(grid.column("SHIPNO"), style);
        marked << style.background.isValid();
    });
    EXPECT_EQ(marked, QList({true, false}));

    form.press("BitBtn2");
    // The returned line still leads to its document although CBUnBack was ticked.
    EXPECT_EQ(form.rows("qDtl", "ITEMNO"), QStringList("BOLT"));
    form.enter({{"CB1OnlyUnBln", true}});
    EXPECT_EQ(FHalvaneDm().QShipdata.recordCount(), 1);
}

} // namespace
} // namespace zumis::test
