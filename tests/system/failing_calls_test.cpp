// Each database call of a Save, a Delete or a posting fails in its turn.
#include "foundation/session.h"
#include "tests/system/safety_test.h"

namespace zumis::test {
namespace {

/// By name; those that are 0 are left out.
using Figures = std::map<std::string, Currency>;

// Each text is put after "select " and must yield a single value. A test names only the figures
// that it expects to move; as the whole maps are compared, any other figure that moves fails it
// too.
const std::pair<const char*, const char*> figureQueries[] = {
    {"partners", "count(*) from jsacustm"},
    {"partner notes", "count(*) from jsacustdtel"},
    {"items", "count(*) from jsaitemm"},
    {"orders", "count(*) from jsaorderm"},
    {"ordered", "sum(ordqty * ordprice) from jsaorderd"},
    {"closed order lines", "count(*) from jsaorderd where ordfn = 'Y'"},
    {"documents", "count(*) from jpkshipm"},
    {"lines", "count(*) from jpkshipd"},
    {"amount", "sum(ttlntaramt + taxamt) from jpkshipm"},
    {"paid", "sum(cutamt4) from jpkshipm"},
    {"billed", "sum(aramt + tax) from jarhism"},
    {"billed documents", "count(*) from jarhisd"},
    {"posted on 3/15", "count(*) from jarhism where invodt = '2024-03-15'"},
    {"movements", "count(*) from jinitemiom"},
    {"BOLT", "itthisqty from jsaitemm where itemno = 'BOLT'"},
    {"NUT", "itthisqty from jsaitemm where itemno = 'NUT'"},
    {"KIT", "itthisqty from jsaitemm where itemno = 'KIT'"},
    {"vouchers", "count(*) from jaclegm"},
    {"debits", "sum(dbamt) from jaclegd"},
    {"invoiced", "sum(amt + tx) from jacinvom"},
    {"invoice lines", "count(*) from jacinvod"},
    {"cash book", "sum(cashin - cashamt) from jpkshippayd where coalesce(shipno, '') = ''"},
    {"counts", "count(*) from jqcwkm"},
    {"counted lines", "count(*) from jsacuitemd"}};

// Repeats one action with a different database call failing each time, and compares the figures of
// the whole database before and after. Records stored by one attempt stay for the next, so a test
// prepares new ones or works from differences.
class FailingCalls : public SafetyTest {
protected:
    /// Presses `button` on what `prepare` has entered, once for each call that it makes and once unharmed.
    /// Every time, at the first or the second attempt, the database must change by exactly `change`.
    void failEachCall(const std::function<FormDriver()>& prepare, const QString& button,
                      const Figures& change) {
        // The number of calls need not be known: if a press makes 7, rounds 1 to 7 each lose one
        // call and round 8 runs unharmed and returns. The first failed check ends the loop, since
        // the later rounds would start from a doubtful state.
        for (int doomed = 1; !HasFailure(); ++doomed) {
            // Runs before the hook is set, so the calls made by opening the form and typing are
            // not counted. It runs once a round and must be repeatable.
            FormDriver form = prepare();
            // A message left over from the preparation would be taken for the answer to the press.
            ASSERT_EQ(clerk.heard(), "");
            // Taken after the preparation, so that whatever it stored is no part of the expected
            // change.
            const Figures before = figures();
            const bool hadInput = isEditing(form);
            const int lineCount = linesOf(form);

            // The hook is gone again when this returns, so the second press below meets no
            // failure.
            const QString failed = failing(doomed, [&] { form.press(button); });
            SCOPED_TRACE("Call " + std::to_string(doomed) + " failed: " + failed.left(100).toStdString());
            const QString said = clerk.heard();
            // A call can also fail once the data is committed, for instance while it is read back.
            // The figures tell the two cases apart: pressing again is right only when nothing was
            // stored.
            const bool storedAtOnce = !changeSince(before).empty();
            if (!failed.isEmpty() && !storedAtOnce) {
                EXPECT_NE(said, "");
                // A form that was being edited must still be, with all its lines, so that the
                // second press needs no retyping. A posting from a stored record has no input to
                // lose, and its lines are not compared.
                ASSERT_EQ(isEditing(form), hadInput);
                EXPECT_TRUE(!hadInput || linesOf(form) == lineCount);
                form.press(button);
                EXPECT_EQ(clerk.heard(), "");
            }
            // A failure after the commit must not send the clerk to type the record again.
            if (!failed.isEmpty() && !said.isEmpty() && button == "BtnSav" && storedAtOnce) {
                // The message has to say that the data is stored. A failure after the commit that
                // passes without any message is accepted as well.
                EXPECT_THAT(said.toStdString(), testing::HasSubstr("資料已存檔"));
            }
            // Holds for all three ways here: unharmed, stored despite the failure, and stored by
            // the second press. A double posting would show as twice the change, a partial one as
            // a figure missing or different.
            EXPECT_EQ(changeSince(before), change);
            EXPECT_FALSE(isEditing(form));
            EXPECT_TRUE(booksAreSound());
            if (failed.isEmpty()) {
                EXPECT_EQ(said, "");
                // The unharmed round must be the third or later, so at least two calls have failed
                // before it. An action that does nothing cannot pass.
                ASSERT_GT(doomed, 2) << "Nothing was put to the test";
                return;
            }
        }
    }

    /// The lines that the form holds; a form without lines holds its input in its header.
    static int linesOf(const FormDriver& form) {
        const auto* lines = form.as<Form>().find<DataSet>("qDtl");
        return lines ? lines->recordCount() : 0;
    }
    /// Leaves the line for Save to post.
    static FormDriver typeLine(FormDriver form, const Entries& cells) {
        // The calls that post this line then fall within the press under test, and can fail there
        // like the others.
        form.set("qDtl").append();
        return form.enter(cells, "qDtl");
    }
    /// 4 BOLT, 10 NUT and a KIT at 60 that goes as its components: 200 and 10 of tax.
    FormDriver shipmentWithKit() {
        return typeLine(startShipment().enter({{"CBAutoItio", true}}),
                        {{"ITEMNO", "KIT"}, {"SHIPQTY", 1}, {"SHIPPRICE", 60}});
    }
    /// 5 NUT from S1 at 20, without tax.
    FormDriver savedReceipt() {
        return typeLine(open("採購進貨單作業").press("BtnAdd").enter({{"CUSTNO", "S1"}}),
                        {{"ITEMNO", "NUT"}, {"SHIPQTY", 5}, {"SHIPPRICE", 20}})
            .press("BtnSav");
    }
    /// An order of S1 with one line, saved and handed over to the form that receives it.
    FormDriver receivedFromOrder(const QString& orderForm, const Entries& line, const QString& receiptForm) {
        // The order is saved before the handover, so it belongs to the preparation and only the
        // receipt counts as change.
        typeLine(open(orderForm).press("BtnAdd").enter({{"CUSTNO", "S1"}}), line)
            .press("BtnSav")
            .press("btnSendToPchin");
        return form(receiptForm);
    }
    // Gives K1, K2 and so on. Attempts within a test share one database, so a fixed key would
    // collide with the record that the attempt before has stored.
    QString newKey() { return "K" + QString::number(++lastKey_); }

    Figures figures() {
        Figures all;
        for (const auto& [name, query] : figureQueries)
            all[name] = scalar(QString("select ") + query).num();
        return all;
    }
    // Reads all figures again and keeps those that differ, so an empty result means that nothing
    // measured has moved.
    Figures changeSince(const Figures& before) {
        Figures changes;
        for (const auto& [name, now] : figures())
            if (now != before.at(name))
                changes[name] = now - before.at(name);
        return changes;
    }
    /// Returns the call that failed; nothing when there were fewer.
    static QString failing(int doomed, const Handler& step) {
        QString failed;
        // Counts down a copy of the number, so the caller's stays as it is. The call that reaches
        // 0 throws before it is carried out; those after it see negative numbers and go through,
        // which leaves exactly one failure for each press.
        session().gDbMain.beforeCall = [&](const QString& call) {
            if (--doomed == 0)
                throw db::DatabaseError("I/O error", {}, failed = call);
        };
        step();
        // The hook refers to locals of this function and must not be called once they are gone.
        session().gDbMain.beforeCall = nullptr;
        return failed;
    }

private:
    int lastKey_ = 0;
};

TEST_F(FailingCalls, SavingACustomer) {
    const auto prepare = [&] {
        return open("客戶主檔編輯").press("BtnAdd").enter({{"CUSTNO", newKey()}, {"CUSTTEL1", "555"}});
    };
    // The customer's row and its notes row are in different tables, and both must come or neither.
    failEachCall(prepare, "BtnSav", {{"partners", 1}, {"partner notes", 1}});
}

TEST_F(FailingCalls, SavingAnItem) {
    const auto prepare = [&] {
        return open("產品主檔編輯").press("BtnAdd").enter({{"ITEMNO", newKey()}, {"ITEMNO2", "成品"}});
    };
    failEachCall(prepare, "BtnSav", {{"items", 1}});
}

TEST_F(FailingCalls, SavingAnOrder) {
    const auto prepare = [&] {
        auto order = open("訂單(報價)作業").press("BtnAdd").enter({{"CUSTNO", "C1"}});
        return typeLine(order.addLine({{"ITEMNO", "BOLT"}, {"ORDQTY", 2}}),
                        {{"ITEMNO", "NUT"}, {"ORDQTY", 5}});
    };
    // No prices are typed: 2 BOLT at 25 and 5 NUT at 4 make 70. The first line is already in, the
    // second is still open when Save is pressed.
    failEachCall(prepare, "BtnSav", {{"orders", 1}, {"ordered", 70}});
}

TEST_F(FailingCalls, SavingAShipment) {
    // The kit takes 2 BOLT and 3 NUT, so 4 + 2 and 10 + 3 leave stock. The kit's own stock is not
    // named and so must not move.
    failEachCall(
        [&] { return shipmentWithKit(); }, "BtnSav",
        {{"documents", 1}, {"lines", 3}, {"amount", 210}, {"movements", 2}, {"BOLT", -6}, {"NUT", -13}});
}

TEST_F(FailingCalls, SavingAChangedShipment) {
    const auto prepare = [&] {
        return startShipment()
            .press("BtnSav")
            .goTo("qDtl", {{"ITEMNO", "BOLT"}})
            .enter({{"SHIPQTY", 8}}, "qDtl");
    };
    // Only the difference counts, since the shipment was saved before the figures were taken: 4
    // BOLT more at 25 are 100, and 5 of tax.
    failEachCall(prepare, "BtnSav", {{"amount", 105}, {"BOLT", -4}});
}

// Components take their items' locks as they are typed, so this is where a conflict meets them.
TEST_F(FailingCalls, AKitAndItsComponentsChangeTogetherOrNotAtAll) {
    // One change keeps the kit and multiplies its components; the other turns the line into a
    // plain item, so the components have to go.
    for (const Match& cell : {Match{"SHIPQTY", 5}, Match{"ITEMNO", "NUT"}}) {
        // Any text that is not empty lets the loop start; it ends with the round in which no call
        // was left to fail.
        QString failed = "none yet";
        for (int doomed = 1; !failed.isEmpty() && !HasFailure(); ++doomed) {
            const Figures before = figures();
            auto ship = shipments().enter({{"CBAutoItio", true}}).press("BtnAdd").enter({{"CUSTNO", "C1"}});
            ship.addLine({{"ITEMNO", "KIT"}, {"SHIPQTY", 1}});
            // Here the failure strikes while the cell is entered. The Save further down runs
            // unharmed and must succeed.
            failed = failing(doomed, [&] { ship.enter({cell}, "qDtl"); });
            SCOPED_TRACE(failed.left(100).toStdString());
            ASSERT_FALSE(isEditing(ship.press("BtnSav")));
            // The failed change may have been taken or undone, so the stock is held against what
            // the line now says. A kit with quantity 5 must take 10 BOLT and 15 NUT, one left at 1
            // takes 2 and 3, and a line turned into NUT takes 1 NUT and no BOLT.
            const bool kit = ship.set("qDtl")["ITEMNO"].text() == "KIT";
            const Currency quantity = ship.set("qDtl")["SHIPQTY"].num();
            EXPECT_EQ(changeSince(before)["BOLT"], quantity * (kit ? -2 : 0));
            EXPECT_EQ(changeSince(before)["NUT"], quantity * (kit ? -3 : -1));
        }
    }
}

TEST_F(FailingCalls, DeletingAShipment) {
    // The exact reverse of saving the same shipment: the components' movements go too, and their
    // stock comes back.
    failEachCall(
        [&] { return shipmentWithKit().press("BtnSav"); }, "BtnDlt",
        {{"documents", -1}, {"lines", -3}, {"amount", -210}, {"movements", -2}, {"BOLT", 6}, {"NUT", 13}});
}

TEST_F(FailingCalls, SavingAPurchaseOrder) {
    const auto prepare = [&] {
        return typeLine(open("產品採購作業").press("BtnAdd").enter({{"CUSTNO", "S1"}}),
                        {{"ITEMNO", "NUT"}, {"ORDQTY", 5}, {"ORDPRICE", 3}});
    };
    // 5 at 3 make 15. Stock is not named, so ordering alone must not move it.
    failEachCall(prepare, "BtnSav", {{"orders", 1}, {"ordered", 15}});
}

TEST_F(FailingCalls, SavingAVoucher) {
    const auto prepare = [&] {
        return typeLine(open("傳票作業").press("BtnAdd").addLine({{"ACCNO", "6101"}, {"DBAMT", 90}}),
                        {{"ACCNO", "1101"}, {"CRAMT", 90}});
    };
    // Only the debit side is summed, so a balanced voucher of 90 counts 90 and not 180.
    failEachCall(prepare, "BtnSav", {{"vouchers", 1}, {"debits", 90}});
}

TEST_F(FailingCalls, SavingAnIssueOfStock) {
    const auto prepare = [&] {
        return typeLine(open("產品庫存調整作業").press("BtnAdd"), {{"ITEMNO", "BOLT"}, {"IOQTY", 5}});
    };
    failEachCall(prepare, "BtnSav", {{"movements", 1}, {"BOLT", -5}});
}

TEST_F(FailingCalls, SavingACollection) {
    const auto prepare = [&] {
        const QString number = startShipment().press("BtnSav")["SHIPNO"].text();
        return typeLine(collectionOf(number), {{"PAYAMT", 100}});
    };
    // A part payment on a shipment of 147, made anew for each round so that the whole sum is still
    // open.
    failEachCall(prepare, "BtnSav", {{"paid", 100}});
}

TEST_F(FailingCalls, SavingABilling) {
    const auto prepare = [&] {
        const Value number = startShipment().press("BtnSav")["SHIPNO"];
        auto billing = open("選取出貨單請款作業").showPage("TabSheet1").press("btnQy");
        return billing.tick("DBGSel", {{"SHIPNO", number}}).press("BtnSelToCuAr");
    };
    // 4 BOLT at 25 and 10 NUT at 4 are 140, with 7 of tax 147.
    failEachCall(prepare, "BtnSav", {{"billed", 147}, {"billed documents", 1}});
}

TEST_F(FailingCalls, PostingAShipment) {
    failEachCall([&] { return startShipment().press("BtnSav"); }, "BtnSendToLeg",
                 {{"vouchers", 1}, {"debits", 147}});
}

TEST_F(FailingCalls, SavingAnInvoice) {
    setSetting("gsTaxComList", "祖米工業;祖米貿易");
    for (const char* caption : {"發票編輯作業", "多公司發票開立作業"}) {
        SCOPED_TRACE(caption);
        open(caption)
            .enter(
                {{"dt31", "2024/3/1"}, {"EdInvo_CHR", "AB"}, {"EdInvo_NUM", "00000050"}, {"SpNumInvo", 30}})
            .press("BtnExpNewInvoRec")
            .press("BtnSaveNewInvoRec");
        // Besides checking that the numbers were stored, this takes the message away before the
        // rounds begin, which must start in silence.
        ASSERT_EQ(clerk.heard().count("寫入資料庫完成"), 1);
        // A save whose reading back fails leaves the list empty until it is searched again.
        const auto prepare = [&] {
            // Each round fills the first blank number and so uses one up; the 30 numbers made
            // above must outlast the rounds.
            auto invoice = open(caption)
                               .showPage("TabNewQy")
                               .press("btnQy")
                               .press("BtnGoToFirstBlank")
                               .enter({{"CUSTNO", "C1"}});
            return typeLine(invoice, {{"INVOITEMNAME", "螺栓"}, {"INVOQTY", 10}, {"INVOPRICE", 100}});
        };
        // 10 at 100 are 1,000, with 50 of tax.
        failEachCall(prepare, "BtnSav", {{"invoiced", 1050}, {"invoice lines", 1}});
        // The other form starts its own book with the same numbers.
        execute("delete from jacinvod");
        execute("delete from jacinvom");
    }
}

TEST_F(FailingCalls, SavingARowOfTheCashBook) {
    const auto prepare = [&] {
        return open("現金流水帳")
            .press("BtnAdd")
            .enter({{"ACCNO", "4101"}, {"CASHIN", 500}, {"PAYRMK", "廢料收入"}}, "qMain");
    };
    // The figure sums only rows without a shipment number, so payments on documents do not mix
    // with the cash book.
    failEachCall(prepare, "BtnSav", {{"cash book", 500}});
}

TEST_F(FailingCalls, SavingASupplierPayment) {
    const auto prepare = [&] {
        const QString number = savedReceipt()["SHIPNO"].text();
        return typeLine(open("進貨單付款沖帳作業")
                            .enter({{"spmn1", 202401}, {"Spmn2", 202412}})
                            .press("btnQy")
                            .goTo("qMain", {{"SHIPNO", number}}),
                        {{"PAYAMT", 60}});
    };
    // Payments to suppliers add to the same column as collections from customers, hence the same
    // figure.
    failEachCall(prepare, "BtnSav", {{"paid", 60}});
}

TEST_F(FailingCalls, SavingASettlement) {
    const auto prepare = [&] {
        const Value number = savedReceipt()["SHIPNO"];
        auto settlement = open("選取進貨單付款作業").showPage("TabSheet1").press("btnQy");
        return settlement.tick("DBGSel", {{"SHIPNO", number}}).press("BtnSel2ApRec");
    };
    // The receipt itself is 100 without tax; the settlement adds 5, so 105 is billed.
    failEachCall(prepare, "BtnSav", {{"billed", 105}, {"billed documents", 1}});
}

// The material of 2 kits leaves stock with the order.
TEST_F(FailingCalls, SavingAnOutsourcingOrderWithItsMaterial) {
    const auto prepare = [&] {
        return typeLine(open("生產委外加工作業").press("BtnAdd").enter({{"CUSTNO", "S1"}}),
                        {{"ITEMNO", "KIT"}, {"ORDQTY", 2}, {"ORDPRICE", 3}})
            .press("BtnExpBom");
    };
    // Each kit needs 2 BOLT and 3 NUT, so 2 kits take 4 and 6. The kit's own stock stays, as
    // nothing has been received yet.
    failEachCall(prepare, "BtnSav",
                 {{"orders", 1}, {"ordered", 6}, {"movements", 2}, {"BOLT", -4}, {"NUT", -6}});
}

// A purchase order and an outsourcing order, each handed over to the receipt that closes it.
TEST_F(FailingCalls, SavingAReceiptThatClosesItsOrder) {
    // The change is the receipt's alone: its amount, the received item's stock, and the order line
    // that it closes, all in one step.
    const struct {
        QString orderForm;
        Entries line;
        QString receiptForm;
        Figures change;
    } cases[] = {
        {"產品採購作業",
         {{"ITEMNO", "NUT"}, {"ORDQTY", 5}, {"ORDPRICE", 3}},
         "FPkItPchIn",
         {{"documents", 1}, {"lines", 1}, {"amount", 15}, {"NUT", 5}, {"closed order lines", 1}}},
        {"生產委外加工作業",
         {{"ITEMNO", "KIT"}, {"ORDQTY", 2}, {"ORDPRICE", 3}},
         "FPcIssuIn",
         {{"documents", 1}, {"lines", 1}, {"amount", 6}, {"KIT", 2}, {"closed order lines", 1}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.receiptForm.toStdString());
        failEachCall([&] { return receivedFromOrder(each.orderForm, each.line, each.receiptForm); }, "BtnSav",
                     each.change);
    }
}

TEST_F(FailingCalls, SavingALendOut) {
    const auto prepare = [&] {
        return typeLine(open("借出單作業").press("BtnAdd").enter({{"CUSTNO", "C1"}}),
                        {{"ITEMNO", "BOLT"}, {"V10", 2}});
    };
    // Neither BOLT nor an amount is named: goods lent out leave the stock figure and the money as
    // they were.
    failEachCall(prepare, "BtnSav", {{"documents", 1}, {"lines", 1}});
}

// 3 bolts more are counted than the books hold.
TEST_F(FailingCalls, SavingAStockCountAndItsAdjustment) {
    const auto counted = [&] {
        // Read anew every time, because each adjustment raises the stock by 3 and a fixed count
        // would soon no longer differ by 3.
        const QString bolts = scalar("select itthisqty + 3 from jsaitemm where itemno = 'BOLT'").text();
        auto count = open("庫存盤點作業")
                         .press("BtnAdd")
                         .enter({{"QCDT", "2024/3/10"}, {"MMInv", "BOLT," + bolts}})
                         .press("BtnAddItInv");
        clerk.heard(); // that the pasted lines are in
        return count;
    };
    // Saving the count moves no stock; that is left to the adjustment, which the second run puts
    // to the test.
    failEachCall(counted, "BtnSav", {{"counts", 1}, {"counted lines", 1}});
    const auto adjustment = [&] {
        counted().press("BtnSav").press("BtnSendToIoRec");
        return form("FINItemioEdit");
    };
    failEachCall(adjustment, "BtnSav", {{"movements", 1}, {"BOLT", 3}});
}

// The postings other than a shipment's, each on a document or a list made anew.

TEST_F(FailingCalls, PostingAPurchaseReceipt) {
    failEachCall([&] { return savedReceipt(); }, "BtnSendToLeg", {{"vouchers", 1}, {"debits", 100}});
}

TEST_F(FailingCalls, PostingABilling) {
    const auto prepare = [&] {
        const Value number = startShipment().press("BtnSav")["SHIPNO"];
        auto billing = open("選取出貨單請款作業").showPage("TabSheet1").press("btnQy");
        billing.tick("DBGSel", {{"SHIPNO", number}}).press("BtnSelToCuAr").press("BtnSav");
        // The saved billing is ticked by its own key, so that billings of earlier rounds are not
        // posted with it.
        return billing.tick("DBGSelA", {{"AR_PK", billing["AR_PK"]}});
    };
    failEachCall(prepare, "btnSendtoLeg", {{"vouchers", 1}, {"debits", 147}});
}

TEST_F(FailingCalls, PostingASettlement) {
    const auto prepare = [&] {
        const Value number = savedReceipt()["SHIPNO"];
        auto settlement = open("選取進貨單付款作業").showPage("TabSheet1").press("btnQy");
        settlement.tick("DBGSel", {{"SHIPNO", number}}).press("BtnSel2ApRec").press("BtnSav");
        return settlement.tick("DBGSelA", {{"AR_PK", settlement["AR_PK"]}});
    };
    // Posting also touches the settlement's row: one more carries the date 3/15. Losing that
    // update while the voucher is stored would show here.
    failEachCall(prepare, "btnLeg", {{"vouchers", 1}, {"debits", 105}, {"posted on 3/15", 1}});
}

// A note of 800 to S1 falls due today and is settled from the bank.
TEST_F(FailingCalls, SettlingANote) {
    const auto prepare = [&] {
        const QString number = newKey();
        const Value voucher = scalar("select gen_id(gn_legno, 1) from rdb$database");
        insert("jaclegm", {{"legno", voucher}, {"legdt", QDate(2024, 3, 1)}, {"dtsno", 1}, {"fintx", "FT"}});
        // The two lines balance at 800. Only the credit line, whose account begins with 2, carries
        // the supplier, the note's number and its due date.
        for (const auto& [account, debit, credit] : {std::tuple{"5101", 800, 0}, {"2131", 0, 800}})
            insert("jaclegd", {{"legno", voucher},
                               {"legsno", scalar("select gen_id(mis_sno, 1) from rdb$database")},
                               {"accno", account},
                               {"accdno", *account == '2' ? "S1" : ""},
                               {"dbamt", debit},
                               {"cramt", credit},
                               {"checkno", *account == '2' ? number : ""},
                               {"checkdt", *account == '2' ? QDate(2024, 3, 15) : noDate},
                               {"fromlegno", 0},
                               {"fromlegsno", 0}});
        return open("票據資料查詢")
            .press("btnQy")
            .tick("MGRID", {{"CHECKNO", number}})
            .enter({{"EdToAccno", "1102"}, {"RGGridselectd", "選定記錄"}});
    };
    // The voucher that brought the note in was inserted during preparation, so the one counted
    // here is the settlement.
    failEachCall(prepare, "BitBtn2", {{"vouchers", 1}, {"debits", 800}});
}

TEST_F(FailingCalls, PostingTheCashBook) {
    const auto prepare = [&] {
        // The remark is new each time and is then searched for, so only this round's row is listed
        // and posted: 500, not the sum of all rounds.
        const QString remark = newKey();
        return open("現金流水帳")
            .press("BtnAdd")
            .enter({{"ACCNO", "4101"}, {"CASHIN", 500}, {"PAYRMK", remark}}, "qMain")
            .press("BtnSav")
            .submit("QQ1", remark)
            .enter({{"EdToAccno", "1101"}, {"CBTtl", false}});
    };
    failEachCall(prepare, "BtnCashToLeg", {{"vouchers", 1}, {"debits", 500}});
}

// 100 a month in February and March.
TEST_F(FailingCalls, PostingDepreciation) {
    // Added once, outside the preparation: each round posts the same two of its four months and
    // must get a new voucher of 200.
    addLathe({202401, 202402, 202403, 202404}, 100);
    const auto prepare = [&] {
        return open("財產管理")
            .showPage("TabSums")
            .enter({{"mn11", 202402}, {"mn12", 202403}})
            .press("btnQy");
    };
    failEachCall(prepare, "BtnSendToLeg", {{"vouchers", 1}, {"debits", 200}});
}

// Sales of 1,000 in March are closed into the year's income.
TEST_F(FailingCalls, ClosingAPeriod) {
    open("傳票作業")
        .press("BtnAdd")
        .addLine({{"ACCNO", "1101"}, {"DBAMT", 1000}})
        .addLine({{"ACCNO", "4101"}, {"CRAMT", 1000}})
        .press("BtnSav");
    // A period is closed once, so each attempt starts without the closing of the one before.
    const auto prepare = [&] {
        // The lines go first, because they are found through their vouchers. The figures are taken
        // after both deletions, so the new closing still counts as one voucher more.
        execute("delete from jaclegd where legno in (select legno from jaclegm where legstate = '9')");
        execute("delete from jaclegm where legstate = '9'");
        return open("損益表資產負債表作業")
            .enter({{"DtIncome_From", QDate(2024, 1, 1)}, {"DtIncome_To", QDate(2024, 3, 31)}})
            .press("btnQy");
    };
    failEachCall(prepare, "btnSendBS", {{"vouchers", 1}, {"debits", 1000}});
}

} // namespace
} // namespace zumis::test
