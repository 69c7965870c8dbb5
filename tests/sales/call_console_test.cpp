/*
 * Plays the telephone box at the other end of a pseudo-terminal and watches what the call console
 * makes of its lines. The constructor connects the terminal and stores customers, items and old
 * shipments; listening then opens the console and turns its switch on, after which phone.send
 * delivers calls. Results are read from the call log table, from the console's own lists and from
 * the shipment form it opens.
 */
#include "foundation/forms/scan_form.h"
#include "foundation/session.h"
#include "foundation/workstation.h"
#include "platform/io/files.h"
#include "tests/driver/program_test.h"
#include "tests/support/outside_tools.h"
#include "tests/support/pseudo_terminal.h"

#include <QTest>

namespace zumis::test {
namespace {

class CallConsole : public ProgramTest {
protected:
    void SetUp() override { SKIP_ON_WINDOWS("pseudo-terminal for the telephone box"); }

    CallConsole() {
        // Has to be set before listening turns the switch on, since that is when the port is
        // opened.
        workstation().serialDevices[3] = phone.device();
        // C0 and C1 have blank telephones on purpose: a call without a number must not be matched
        // to either of them.
        addCustomer("C0", "沒電話", "");
        addCustomer("C1", "大同五金", "");
        addCustomer("C2", "永豐機械", "0712345");
        insert("jsaitemm", {{"itemno", "BOLT"}, {"itname", "六角螺栓"}});
        insert("jsaitemm", {{"itemno", "NUT"}, {"itname", "螺帽"}});
        addShipment("S1", "C1", {"BOLT", "NUT"});
        addShipment("S0", "C0", {"NUT"});
    }

    void addCustomer(const QString& number, const QString& name, const QString& telephone) {
        insert("jsacustm", {{"custno", number},
                            {"custname", name + "有限公司"},
                            {"custnames", name},
                            {"custtel1", telephone},
                            {"custtype", "0"},
                            {"custpay", 31},
                            {"custcurr", "NTD"}});
    }

    /// Free of charge and of no quantity, so that the books stay sound.
    void addShipment(const QString& number, const QString& customer, const QStringList& items) {
        insert("jpkshipm", {{"shipno", number},
                            {"shiptype", "OD"},
                            {"custno", customer},
                            {"io", 1},
                            {"shipdt", QDate(2023, 6, 1)}});
        // The key runs on across shipments, so no two lines share one.
        for (const QString& item : items)
            insert("jpkshipd", {{"shipsno", ++lineKey_},
                                {"shipno", number},
                                {"itemno", item},
                                {"io", 1},
                                {"lotno", "ITQTY"},
                                {"shipqty", 0},
                                {"shipprice", 0}});
    }

    FormDriver listening() { return openHidden("FSaTelCsCenter").enter({{"cpTel3_Sw", true}}); }
    // One "number|customer" for each logged call, oldest first; an unknown caller leaves the
    // customer empty.
    QStringList calls() { return rows("select toolno, allowvalue from jqctlchkd order by pk_tlchkd"); }
    static int historyRows(FormDriver& console) {
        return console.get<Grid>("DBGSel").dataSet()->recordCount();
    }

    PseudoTerminal phone;

private:
    int lineKey_ = 900'000;
};

TEST_F(CallConsole, CallsAreLoggedHoweverTheLineIsCutUp) {
    // C2 has this number in its own record, but the extra number listed for C1 is the one that
    // must win.
    insert("jsacustdtel", {{"pk_custd", 900'000}, {"custno", "C1"}, {"tp_cud", "0712345"}});
    auto console = listening();
    // One call arrives in three pieces. Joined, its line is "SS1107 12345X0315": the number
    // follows SS11, ends at the X and loses its space, giving 0712345. RING logs nothing, and a
    // line may end in \r, \n or both.
    phone.send("RING\r\nSS");
    phone.send("1107 123");
    phone.send("45X0315\r\nSS11999\nSS11X\r");
    EXPECT_EQ(calls(), (QStringList{"0712345|C1", "999|", "|"}));
    // The latest call has no number and so no customer, and no history to show.
    EXPECT_EQ(historyRows(console), 0);

    // Going back to the first call brings up C1's two shipped items. The remark is stored by
    // moving the focus away, without a save button.
    console.goTo("qMain", {{"TOOLNO", "0712345"}})
        .focus("EdRemark")
        .enter({{"CHKVALUERMK", "詢價"}})
        .focus("DBGrid1");
    EXPECT_EQ(historyRows(console), 2);
    EXPECT_EQ(scalar("select chkvaluermk from jqctlchkd where allowvalue = 'C1'"), "詢價");
    console.picture("call-console");

    // After the date moves on, the list shows just the new call and none of the earlier ones.
    setToday(QDate(2024, 3, 16));
    phone.send("SS11888\r");
    EXPECT_EQ(console.rows("qMain", "TOOLNO"), QStringList{"888"});
}

TEST_F(CallConsole, AnUnknownNumberIsAttachedToACustomerOrStartsOne) {
    auto console = listening();
    phone.send("SS11X\r");
    // A call without a number can neither be attached to the customer found nor start a new one,
    // so both double clicks must do nothing.
    console.submit("Ed0Cuno", "C1").doubleClick("DBGCuRec").doubleClick("DBGrid1");
    EXPECT_EQ(scalar("select count(*) from jsacustdtel"), 0);
    EXPECT_FALSE(isOpen("FsaCustDtlEdit"));

    phone.send("SS11555\r");
    // Attaches 555 to C1, still found by the earlier search. The call already logged gets the
    // customer too, and the next call from 555 is recognised at once.
    console.picture("call-console-search").doubleClick("DBGCuRec");
    phone.send("SS11555\rSS11777\r");
    EXPECT_EQ(calls(), (QStringList{"|", "555|C1", "555|C1", "777|"}));

    // 777 is unknown, so the double click opens a new customer, with the number as both its key
    // and its telephone.
    console.doubleClick("DBGrid1");
    form("FsaCustDtlEdit").enter({{"CUSTNAME", "新客戶"}}).press("BtnSav");
    EXPECT_EQ(scalar("select custtel1 from jsacustm where custno = '777'"), "777");
}

TEST_F(CallConsole, ACallLeadsToAShipmentOfTheTickedItemsOrOfAll) {
    execute("update jsacustm set custtel1 = '555' where custno = 'C1'");
    auto console = listening();
    phone.send("SS11555\r");
    // With one item ticked, only that item goes into the shipment, with a quantity of 1.
    console.tick("DBGSel", {{"ITEMNO", "NUT"}}).press("BtnSel2Ship");
    EXPECT_EQ(form("FPkItShip").rows("qDtl", "ITEMNO,SHIPQTY"), QStringList{"NUT|1"});

    // The first shipment is still unsaved, so a second request must be refused with this message.
    // After saving, the same button works again, and with nothing ticked it takes both items.
    boxes.expect("請先將編輯中的出貨紀錄存檔");
    form("FSaTelCsCenter").press("BtnSel2Ship");
    form("FPkItShip").press("BtnSav");
    form("FSaTelCsCenter").press("BtnSel2Ship");
    EXPECT_EQ(form("FPkItShip").press("BtnSav")["CUSTNO"], "C1");
    EXPECT_EQ(stockOf("BOLT"), -1);
    // One NUT from each of the two shipments; the older shipments have quantity 0 and do not
    // count.
    EXPECT_EQ(stockOf("NUT"), -2);
}

TEST_F(CallConsole, TheSwitchIsOnOnlyWhileThePortIsOpen) {
    auto console = listening();
    EXPECT_TRUE(console.get<CheckBox>("cpTel3_Sw").isChecked());
    phone.unplug();
    // The loss of the line is noticed in the event loop, so the test has to wait for the switch to
    // go off.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !console.get<CheckBox>("cpTel3_Sw").isChecked(); }));
    // Turning the switch on over a port that cannot be opened must leave it off.
    workstation().serialDevices[3] = "/dev/no-such-port";
    console.enter({{"cpTel3_Sw", true}});
    EXPECT_FALSE(console.get<CheckBox>("cpTel3_Sw").isChecked());
}

TEST_F(CallConsole, ACallThatTheDatabaseRefusesIsLoggedAndNotShownAsStored) {
    auto console = listening();
    console.as<TFBarA0>().BarErrorLog = inHome("BarError.txt");
    // Two places to fail: the insert itself, and the commit after an insert that went through. In
    // the second case the row must vanish from the list again.
    for (const QString step : {"insert", "commit"}) {
        session().gDbMain.beforeCall = [&](const QString& sql) {
            if (sql.startsWith(step, Qt::CaseInsensitive))
                throw Error("staged at " + step);
        };
        phone.send("SS11123\r");
        EXPECT_TRUE(console.set("qMain").isEmpty());
        EXPECT_TRUE(console.offers("PnMsg"));
        EXPECT_TRUE(readWholeFile(inHome("BarError.txt")).contains("staged at " + step.toUtf8()));
    }
    console.picture("call-console-error");
    // With the database answering again, the next call is stored and clears the message. The log
    // then holds this call alone, so neither refused one left a row.
    session().gDbMain.beforeCall = nullptr;
    phone.send("SS11456\r");
    EXPECT_EQ(calls(), QStringList{"456|"});
    EXPECT_FALSE(console.offers("PnMsg"));
}

} // namespace
} // namespace zumis::test
