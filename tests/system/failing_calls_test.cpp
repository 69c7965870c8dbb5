// Each database call of a Save, a Delete or a posting fails in its turn.
#include "foundation/session.h"
#include "tests/system/safety_test.h"

namespace zumis::test {
namespace {

/// By name; those that are 0 are left out.
using Figures = std::map<std::string, Currency>;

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
    {"movements", "count(*) from jinitemiom"},
    {"BOLT", "itthisqty from jsaitemm where itemno = 'BOLT'"},
    {"NUT", "itthisqty from jsaitemm where itemno = 'NUT'"},
    {"vouchers", "count(*) from jaclegm"},
    {"debits", "sum(dbamt) from jaclegd"}};

class FailingCalls : public SafetyTest {
protected:
    /// Presses `button` on what `prepare` has entered, once for each call that it makes and once unharmed.
    /// Every time, at the first or the second attempt, the database must change by exactly `change`.
    void failEachCall(const std::function<FormDriver()>& prepare, const QString& button,
                      const Figures& change) {
        for (int doomed = 1; !HasFailure(); ++doomed) {
            FormDriver form = prepare();
            ASSERT_EQ(clerk.heard(), "");
            const Figures before = figures();
            const bool hadInput = isEditing(form);
            const int lineCount = form.set("qDtl").recordCount();

            const QString failed = failing(doomed, [&] { form.press(button); });
            SCOPED_TRACE("Call " + std::to_string(doomed) + " failed: " + failed.left(100).toStdString());
            const QString said = clerk.heard();
            if (!failed.isEmpty() && changeSince(before).empty()) {
                EXPECT_NE(said, "");
                ASSERT_EQ(isEditing(form), hadInput);
                EXPECT_TRUE(!hadInput || form.set("qDtl").recordCount() == lineCount);
                form.press(button);
                EXPECT_EQ(clerk.heard(), "");
            }
            EXPECT_EQ(changeSince(before), change);
            EXPECT_FALSE(isEditing(form));
            EXPECT_TRUE(booksAreSound());
            if (failed.isEmpty()) {
                EXPECT_EQ(said, "");
                ASSERT_GT(doomed, 2) << "Nothing was put to the test";
                return;
            }
        }
    }

    /// Leaves the line for Save to post.
    static FormDriver typeLine(FormDriver form, const Entries& cells) {
        form.set("qDtl").append();
        return form.enter(cells, "qDtl");
    }
    /// 4 BOLT, 10 NUT and a KIT at 60 that goes as its components: 200 and 10 of tax.
    FormDriver shipmentWithKit() {
        return typeLine(startShipment().enter({{"CBAutoItio", true}}),
                        {{"ITEMNO", "KIT"}, {"SHIPQTY", 1}, {"SHIPPRICE", 60}});
    }
    QString newKey() { return "K" + QString::number(++lastKey_); }

    Figures figures() {
        Figures all;
        for (const auto& [name, query] : figureQueries)
            all[name] = scalar(QString("select ") + query).num();
        return all;
    }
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
        session().gDbMain.beforeCall = [&](const QString& call) {
            if (--doomed == 0)
                throw db::DatabaseError("I/O error", {}, failed = call);
        };
        step();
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
    failEachCall(prepare, "BtnSav", {{"orders", 1}, {"ordered", 70}});
}

TEST_F(FailingCalls, SavingAShipment) {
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
    failEachCall(prepare, "BtnSav", {{"amount", 105}, {"BOLT", -4}});
}

// Components take their items' locks as they are typed, so this is where a conflict meets them.
TEST_F(FailingCalls, AKitAndItsComponentsChangeTogetherOrNotAtAll) {
    for (const Match& cell : {Match{"SHIPQTY", 5}, Match{"ITEMNO", "NUT"}}) {
        QString failed = "none yet";
        for (int doomed = 1; !failed.isEmpty() && !HasFailure(); ++doomed) {
            const Figures before = figures();
            auto ship = shipments().enter({{"CBAutoItio", true}}).press("BtnAdd").enter({{"CUSTNO", "C1"}});
            ship.addLine({{"ITEMNO", "KIT"}, {"SHIPQTY", 1}});
            failed = failing(doomed, [&] { ship.enter({cell}, "qDtl"); });
            SCOPED_TRACE(failed.left(100).toStdString());
            ASSERT_FALSE(isEditing(ship.press("BtnSav")));
            const bool kit = ship.set("qDtl")["ITEMNO"].text() == "KIT";
            const Currency quantity = ship.set("qDtl")["SHIPQTY"].num();
            EXPECT_EQ(changeSince(before)["BOLT"], quantity * (kit ? -2 : 0));
            EXPECT_EQ(changeSince(before)["NUT"], quantity * (kit ? -3 : -1));
        }
    }
}

TEST_F(FailingCalls, DeletingAShipment) {
    failEachCall(
        [&] { return shipmentWithKit().press("BtnSav"); }, "BtnDlt",
        {{"documents", -1}, {"lines", -3}, {"amount", -210}, {"movements", -2}, {"BOLT", 6}, {"NUT", 13}});
}

TEST_F(FailingCalls, SavingAPurchaseOrder) {
    const auto prepare = [&] {
        return typeLine(open("產品採購作業").press("BtnAdd").enter({{"CUSTNO", "S1"}}),
                        {{"ITEMNO", "NUT"}, {"ORDQTY", 5}, {"ORDPRICE", 3}});
    };
    failEachCall(prepare, "BtnSav", {{"orders", 1}, {"ordered", 15}});
}

TEST_F(FailingCalls, SavingAReceiptThatClosesItsOrder) {
    const auto prepare = [&] {
        open("產品採購作業")
            .press("BtnAdd")
            .enter({{"CUSTNO", "S1"}})
            .addLine({{"ITEMNO", "NUT"}, {"ORDQTY", 5}, {"ORDPRICE", 3}})
            .press("BtnSav")
            .press("btnSendToPchin");
        return form("FPkItPchIn");
    };
    failEachCall(prepare, "BtnSav",
                 {{"documents", 1}, {"lines", 1}, {"amount", 15}, {"NUT", 5}, {"closed order lines", 1}});
}

TEST_F(FailingCalls, SavingAVoucher) {
    const auto prepare = [&] {
        return typeLine(open("傳票作業").press("BtnAdd").addLine({{"ACCNO", "6101"}, {"DBAMT", 90}}),
                        {{"ACCNO", "1101"}, {"CRAMT", 90}});
    };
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
    failEachCall(prepare, "BtnSav", {{"paid", 100}});
}

TEST_F(FailingCalls, SavingABilling) {
    const auto prepare = [&] {
        const Value number = startShipment().press("BtnSav")["SHIPNO"];
        auto billing = open("選取出貨單請款作業").showPage("TabSheet1").press("btnQy");
        return billing.tick("DBGSel", {{"SHIPNO", number}}).press("BtnSelToCuAr");
    };
    failEachCall(prepare, "BtnSav", {{"billed", 147}, {"billed documents", 1}});
}

TEST_F(FailingCalls, PostingAShipment) {
    failEachCall([&] { return startShipment().press("BtnSav"); }, "BtnSendToLeg",
                 {{"vouchers", 1}, {"debits", 147}});
}

} // namespace
} // namespace zumis::test
