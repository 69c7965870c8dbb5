/*
 * Covers the two windows that settle documents: collections from customers and payments to
 * suppliers and processors. A payment is a row in jpkshippayd, while cutamt4 of the document
 * carries the sum paid, and saving has to keep the two in step. The tests pay in parts, in batches
 * and beside another clerk, then compare both tables with the lists and printed totals. The
 * remaining tests deal with statements, the tax buttons and the marking of customers with older
 * debts.
 */
#include "tests/finance/receivables/trade_test.h"

namespace zumis::test {
namespace {

// Opens the window for collections and reads the sum paid for each document.
class Payments : public TradeTest {
protected:
    FormDriver collections() { return open("出貨單沖帳作業"); }
    QStringList paid() { return rows("select shipno, cutamt4 from jpkshipm order by 1"); }
};

TEST_F(Payments, AShipmentIsCollectedInParts) {
    document("OD1", "C1", 10000, 500);
    document("OD2", "C2", 200, 0);
    auto form = collections();
    // The open amount includes tax: 10000 + 500. The due dates differ by customer, the end of the
    // month for C1 and the 25th for C2.
    EXPECT_THAT(form.rows("qMain", "SHIPNO,unPayAmt,ardt"),
                ElementsAre("OD1|10500|2024/02/29", "OD2|200|2024/02/25"));

    // A new line proposes the whole open amount, so a clerk who collects everything has nothing to
    // type.
    form.press("BtnAdd1");
    EXPECT_THAT(form.rows("qDtl", "PAYAMT,CASHIN,PAYRMK"), ElementsAre("10500|10500|大成 銷貨單號:OD1"));
    // Raised by a cheque number without a due date. The 50 missing between 4000 settled and 3950
    // received is booked as discount.
    boxes.expect("請補上支票到期日!");
    form.editLine({{"PAYAMT", 4000}, {"CASHIN", 3950}, {"CHECKNO", "A1"}}).picture("collection");
    EXPECT_EQ(form.set("qDtl")["discamt"].num(), 50);
    form.press("BtnSav");
    EXPECT_THAT(paid(), ElementsAre("OD1|4000", "OD2|0"));

    // The first press proposes the remaining 6500. The second must add nothing, although the
    // cursor is on the older line, since 4000 + 6500 already covers the 10500.
    form.press("BtnAdd1").goTo("qDtl", {{"PAYAMT", 4000}}).press("BtnAdd1").press("BtnSav");
    EXPECT_THAT(paid(), ElementsAre("OD1|10500", "OD2|0"));
    EXPECT_THAT(form.rows("qMain", "SHIPNO"), ElementsAre("OD2"));

    form.showPage("TabSheet1").press("btnQy").picture("collection-receipts");
    // Settled 10,500, cash 3950 + 6500 = 10,450, no cheques, discount 50.
    EXPECT_THAT(print(form, "收款明細表", "receipt-list"), HasSubstr("合計\t10,500\t10,450\t0\t50"));

    form.enter({{"CBAll", true}}).press("btnQy").picture("collection-search");
    // Deleting both receipts must bring the sum paid back to 0, not just remove the rows.
    form.press("BtnDlt_d").press("BtnDlt_d").press("BtnSav");
    EXPECT_THAT(paid(), ElementsAre("OD1|0", "OD2|0"));
}

TEST_F(Payments, APaymentSavedMeanwhileByAnotherClerkIsNotLost) {
    document("OD1", "C1", 1000, 0);
    auto form = collections().addLine({{"PAYAMT", 300}});
    // The other clerk's payment and the new sum are written together, as a save would do. Our save
    // must add its 300 to the 100.25 now stored; writing the sum it knew on opening would lose
    // that payment.
    execute("insert into jpkshippayd (pk_shippay, shipno, payamt) values (-1, 'OD1', 100.25)");
    execute("update jpkshipm set cutamt4 = 100.25");
    form.press("BtnSav");
    EXPECT_THAT(paid(), ElementsAre("OD1|400.25"));
}

TEST_F(Payments, ABatchPaysAmountAndTaxApartOrNotAtAll) {
    document("OD1", "C1", 10000, 500);
    document("OD2", "C1", 2000, 100);
    document("OD3", "C2", 70, 0);
    auto form = collections();
    boxes.expect("目前沒有勾選紀錄，請先勾選要批次沖帳的紀錄!");
    form.press("BtnBatOP").tick("DBGSel", {{"SHIPNO", "OD2"}}).tick("DBGSel", {{"SHIPNO", "OD1"}});
    EXPECT_EQ(form.get<Label>("LTtlamt").text(), "小計 金額:12,000.00  稅額:600.00 = 12,600.00");
    // With CBAddTaxRec on, each shipment gets two rows: the amount by cheque and the tax in cash.
    form.enter({{"Ed0Chkno", "K9"}, {"Ed0ChkDt", "20240430"}, {"CBAddTaxRec", true}});

    // Answering no takes the whole batch back: the open amounts return and no edit remains.
    boxes.no("批次沖帳完成");
    form.press("BtnBatOP");
    EXPECT_THAT(form.rows("qMain", "unPayAmt"), ElementsAre("10500", "2100", "70"));
    EXPECT_FALSE(form.offers("BtnSav"));

    boxes.yes("批次沖帳完成");
    form.press("BtnBatOP");
    // The rows follow the order of the ticks, OD2 before OD1.
    EXPECT_THAT(rows("select shipno, checkamt, cashin, checkdt from jpkshippayd order by pk_shippay"),
                ElementsAre("OD2|2000|0|2024/04/30", "OD2|0|100|8888/08/08", "OD1|10000|0|2024/04/30",
                            "OD1|0|500|8888/08/08"));
    // The number is cleared so that the next batch does not carry the same cheque.
    EXPECT_EQ(form.get<Edit>("Ed0Chkno").text(), "");
}

TEST_F(Payments, TheTaxButtonsNeedOnlyTheModifyRight) {
    document("OD1", "C1", 1234, 0);
    loginWithRights({{"出貨單沖帳作業", "NYN&&"}});
    auto form = collections();
    boxes.yes("要幫你勾選全部紀錄嗎?");
    // With nothing ticked the button offers to tick all. It stores 5% of 1234 as 61.7, while the
    // button for single shipments below rounds to 62.
    form.press("BtnBatTax");
    EXPECT_THAT(rows("select terms, taxamt from jpkshipm"), ElementsAre("批次開立|61.7"));
    form.tick("SMGMain", {{"SHIPNO", "OD1"}}).press("Btn1Tax");
    EXPECT_THAT(rows("select terms, taxamt from jpkshipm"), ElementsAre("隨貨開立|62"));

    // Paying needs the right to modify, the second letter; adding and the third right do not
    // replace it.
    loginWithRights({{"出貨單沖帳作業", "YNY&&"}}, "READER");
    boxes.expect("權限不足");
    collections().tick("DBGSel", {{"SHIPNO", "OD1"}}).press("BtnBatOP");
    EXPECT_THAT(paid(), ElementsAre("OD1|0"));
}

TEST_F(Payments, StatementsShowEarlierDebtsHalvesOfMonthsAndLines) {
    document("OD0", "C1", 700, 0, {2024, 1, 5});
    document("OD1", "C1", 1000, 50, {2024, 2, 15});
    document("OD2", "C1", -200, -10, {2024, 2, 16});
    document("OD3", "C2", 300, 0, {2024, 2, 20});
    // A billing of earlier months with 100 + 5, of which the payment below settles 40; it names
    // the billing by its key after [ARAPP]. With the 700 of OD0 the earlier debt is 700 + 65 =
    // 765.
    execute("insert into jarhism (ar_pk, custno, s_arym, aramt, tax) values (9, 'C1', -10, 100, 5)");
    execute(
        "insert into jpkshippayd (pk_shippay, shipno, payamt, paytype) values (-1, '[ARAPP]9', 40, '銷貨收款')");
    auto form = collections();

    EXPECT_THAT(print(form, "客戶對帳單", "statement"), HasSubstr("累計前期未收款：765"));
    EXPECT_EQ(reports.pageCount(), 2);
    const auto secondHalf = print(form, "下半月對帳單", "statement-half");
    // The 15th ends the first half, so OD1 appears only in the sum carried forward. The whole
    // month is 1050 - 210 + 300 = 1,140.
    EXPECT_THAT(secondHalf, HasSubstr("上半月未收款：1,050\n全月未收款：1,140"));
    EXPECT_THAT(secondHalf, Not(HasSubstr("OD1")));
    EXPECT_EQ(reports.jobs.size(), 2);
    // Printing must not filter or change the list on the screen.
    EXPECT_EQ(form.set("qMain").recordCount(), 3);

    form.tick("DBGSel", {{"SHIPNO", "OD2"}}).tick("DBGSel", {{"SHIPNO", "OD3"}});
    EXPECT_THAT(print(form, "勾選出貨單明細", "statement-lines"), HasSubstr("六角螺栓\t-10\tPCS\t20\t-200"));

    form.showPage("TabSheet2").press("btnQy").picture("collection-sales");
    EXPECT_EQ(form.get<Grid>("DBGSales").dataSet()->sum("TTLAMT"), 1100);
    form.press("BtnSelectToCustRp");
    // The local `form` hides the fixture's method of that name, hence `this->`.
    EXPECT_EQ(this->form("fsaCustDtlEdit").get<Grid>("DBGLabels").dataSet()->recordCount(), 2);
}

// A customer who still owes from earlier months is marked red; the number stays legible on it.
TEST_F(Payments, TheMarkOfEarlierDebtsLeavesTheCustomerLegible) {
    document("OD0", "C1", 700, 0, {2024, 1, 5});
    document("OD1", "C1", 1000, 50, {2024, 2, 15});
    document("OD2", "C1", 300, 0, {2024, 2, 20});
    auto form = collections().picture("collection-debts");
    auto& grid = form.get<Grid>("DBGSel");
    DataSet& rows = *grid.dataSet();
    // The current row is drawn in a darker red, so its expected colour differs from that of the
    // other rows.
    const int current = rows.rowIndex();
    QStringList marked;
    for (int row = 0; row < rows.recordCount(); ++row)
        rows.peek(row, [&] {
            const QColor red = row == current ? QColor(Qt::red).darker(112) : QColor(Qt::red);
            if (grid.styleOf(grid.column("CUSTNO"), row, row == current).background == red)
                marked << rows["SHIPNO"].text();
        });
    EXPECT_THAT(marked, testing::UnorderedElementsAre("OD1", "OD2"));
    expectLegible(grid);
}

TEST_F(Payments, SuppliersArePaidByChequeOrInCash) {
    document("PI1", "S1", 2000, 100);
    document("PI2", "S1", 500, 0);
    document("SU1", "S2", 300, 0);
    auto form = open("進貨單付款沖帳作業");
    EXPECT_THAT(form.rows("qMain", "SHIPNO"), ElementsAre("PI1", "PI2"));
    EXPECT_THAT(print(form, "廠商應付帳款表", "payables"), HasSubstr("合計\t2,500\t100\t2,600\t0\t2,600"));

    boxes.yes("批次沖帳完成 Y:存檔");
    // Without a cheque number the batch pays in cash, 2000 + 100. The next line gives a due date
    // and no kind of payment, which puts its 450 into check_pay.
    form.tick("DBGSel", {{"SHIPNO", "PI1"}}).press("BtnBatOP");
    form.addLine({{"PAYAMT", 450}, {"CHECKDT", "2024/5/1"}}).picture("payment").press("BtnSav");
    EXPECT_THAT(rows("select shipno, cashamt, check_pay, checkbank from jpkshippayd order by 1"),
                ElementsAre("PI1|2100|0|現金", "PI2|0|450|"));

    form.showPage("TabSheet1").press("btnQy");
    EXPECT_THAT(print(form, "付款明細表", "payment-list"), HasSubstr("合計\t2,550\t2,100\t450\t0"));
    // Searches by the cheque's due date, which leaves out PI1, paid in cash.
    form.enter({{"RGDT", 1}, {"dt12", "2024/5/1"}}).press("btnQy");
    EXPECT_THAT(form.rows("QPKPay", "SHIPNO"), ElementsAre("PI2"));
    form.enter({{"RGType", 1}}).press("btnQy").picture("payment-search");
    EXPECT_THAT(form.rows("qMain", "SHIPNO"), ElementsAre("SU1"));
}

TEST_F(Payments, TheReceiptSearchAlsoFindsWhatWasPaidToAProcessor) {
    document("OD1", "C1", 1000, 0);
    document("SU1", "S2", 300, 15);
    collections().press("BtnAdd1").editLine({{"CASHIN", 990}}).press("BtnSav");
    auto payments = open("進貨單付款沖帳作業").enter({{"RGType", 1}}).press("btnQy");
    payments.press("BtnAdd1").editLine({{"CHECK_PAY", 310}}).press("BtnSav");
    EXPECT_THAT(rows("select shipno, payamt, check_pay, cashamt, paytype from jpkshippayd order by 1"),
                ElementsAre("OD1|1000|0|0|銷貨收款", "SU1|315|310|0|進貨付款"));
    // The search for payments does not show the processor's row, while the one for receipts lists
    // it next to OD1.
    EXPECT_THAT(payments.showPage("TabSheet1").press("btnQy").rows("QPKPay", "SHIPNO"), IsEmpty());

    auto form = collections().showPage("TabSheet1").press("btnQy");
    // SU1 comes to 300 + 15 = 315, of which 310 was paid, so 5 is discount. With the 10 of OD1
    // that gives the printed 15.
    EXPECT_THAT(form.rows("QPKPay", "SHIPNO,PAYAMT,discamt"), ElementsAre("OD1|1000|10", "SU1|315|5"));
    EXPECT_THAT(print(form, "收款明細表", "receipt-list-processor"), HasSubstr("合計\t1,315\t990\t0\t15"));
}

} // namespace
} // namespace zumis::test
