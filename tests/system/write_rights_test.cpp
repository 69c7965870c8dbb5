// A clerk who may only look stores nothing, whichever button of a form that writes is pressed; one who may
// add still hands an order over to a new document.
#include "tests/driver/trading_test.h"
#include "tests/finance/ledger/ledger_test.h"

namespace zumis::test {
namespace {

class WriteRights : public LedgerTest {
protected:
    /// One of each thing that the buttons below would store something for, in March 2024.
    WriteRights() {
        insert("jsacustm", {{"custno", "C1"}, {"custnames", "大成"}, {"custtype", "0"}, {"custpay", 31}});
        insert("jsacustm", {{"custno", "S1"}, {"custname", "永豐"}, {"custckttl", "永豐五金股份有限公司"}});
        // A cash row, and a cheque of a shipment that falls due on 3/20.
        execute(
            "insert into jpkshipm (shipno, shiptype, custno, shipdt, arym, io, ttlntaramt, taxamt, cutamt4)"
            " values ('OD1', 'OD', 'C1', '2024-03-01', 202403, 1, 1050, 0, 1050)");
        execute("insert into jpkshippayd (pk_shippay, shipno, paydt, payamt, checkno, checkdt, checkamt,"
                " check_pay, cashin, cashamt, paytype, checkbank)"
                " values (gen_id(mis_sno, 1), 'OD1', '2024-03-01', 1050, 'K1', '2024-03-20', 1050, 0, 0, 0,"
                " '銷貨收款', '台銀')");
        execute("insert into jpkshippayd (pk_shippay, paydt, accno, payrmk, cashin, cashamt, checkbank)"
                " values (gen_id(mis_sno, 1), '2024-03-10', '4101', '廢料收入', 500, 0, '現金')");
        // A machine depreciated in February and March.
        addLathe({202402, 202403}, 1389);
        // February's sales, a note payable due today, and a line on an account that the chart lacks.
        book({2024, 2, 15}, {{"1102", 20000}, {"4101", -20000}});
        addDetail("2131", "S1", "永豐");
        book({2024, 3, 1}, {{"2131", -6000, "S1", {{"checkno", "AB001"}, {"checkdt", QDate(2024, 3, 15)}}},
                            {"5101", 6000}});
        book({2024, 3, 5}, {{"1101", 5}, {"9999", -5}});
        // Stock that no movement accounts for.
        insert("jsaitemm", {{"itemno", "BOLT"}, {"itname", "螺栓"}, {"itunit", "PCS"}, {"itthisqty", 50}});
        // The stray line and the stock are what two of the buttons would correct.
        checksBooks = false;
    }
};

TEST_F(WriteRights, AClerkWhoMayOnlyLookStoresNothing) {
    const struct {
        QString caption;
        std::function<void(FormDriver&)> press;
        /// What the button would change.
        QString stored;
    } buttons[] = {
        {"現金流水帳",
         [](FormDriver& form) {
             form.enter({{"EdToAccno", "1101"}}).press("BtnCashToLeg");
         },
         "select count(*) from jaclegm"},
        {"帳務票據兌現作業",
         [](FormDriver& form) {
             form.press("btnQy").tick("MGRID", {{"CHECKNO", "K1"}}).press("BtnChkPay");
         },
         "select count(*) from jpkshippayd where checkcrldt <> '8888-08-08'"},
        {"財產管理",
         [](FormDriver& form) {
             form.showPage("TabSums").enter({{"mn11", 202402}}).press("btnQy").press("BtnSendToLeg");
         },
         "select count(*) from jaclegm"},
        {"票據資料查詢",
         [](FormDriver& form) {
             form.press("btnQy")
                 .tick("MGRID", {{"CHECKNO", "AB001"}})
                 .enter({{"EdToAccno", "1102"}, {"RGGridselectd", "選定記錄"}})
                 .press("BitBtn2");
         },
         "select count(*) from jaclegm"},
        {"損益表資產負債表作業", [](FormDriver& form) { form.press("btnQy").press("btnSendBS"); },
         "select count(*) from jaclegm"},
        // Typing into the grid of stray lines stores nothing either.
        {"試算表作業",
         [](FormDriver& form) {
             form.showPage("TabSheet2").press("btnQy").focus("DBGrid1");
             form.get<Grid>("DBGrid1").selectColumn(2);
             typeKeys("4101\n");
             form.press("BtnSaveAndCommit");
         },
         "select count(*) from jaclegd where accno = '9999'"},
        {"庫存進耗存查詢",
         [](FormDriver& form) {
             form.enter({{"DT01", "2000/1/1"}, {"DT02", "2024/3/16"}})
                 .press("btnQy")
                 .press("BtnReSetThisqty");
         },
         "select itthisqty from jsaitemm"},
    };
    loginLookingOnly(buttons);
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.caption.toStdString());
        const Value before = scalar(button.stored);
        auto form = open(button.caption);
        boxes.expect("權限不足 無法進行修改");
        button.press(form);
        EXPECT_EQ(scalar(button.stored), before);
        EXPECT_TRUE(boxes.allCame());
        form.close();
    }
}

class HandOverRights : public TradingTest {};

// Taking lines closes them in the order, a change that the clerk's right to add a shipment covers.
TEST_F(HandOverRights, AClerkWhoMayAddHandsAnOrderOverToANewShipment) {
    loginWithRights({{"訂單(報價)作業", "YNN&&"}, {"銷貨出貨單作業", "YNN&&"}});
    const auto order = [&](const char* item) {
        return open("訂單(報價)作業")
            .press("BtnAdd")
            .enter({{"CUSTNO", "C1"}})
            .addLine({{"ITEMNO", item}, {"ORDQTY", 4}})
            .press("BtnSav");
    };
    // From the order, and from the shipment's list of open order lines.
    order("BOLT").press("btnSendToShip");
    form("FPkItShip").press("BtnSav");
    order("NUT");
    form("FPkItShip")
        .showPage("TabSheet1")
        .press("btnQy")
        .tick("DBGSel", {{"ITEMNO", "NUT"}})
        .press("BtnOrdToShip")
        .press("BtnSav");
    EXPECT_EQ(rows("select itemno, ordfn from jsaorderd order by itemno"), QStringList({"BOLT|Y", "NUT|Y"}));
    EXPECT_EQ(rows("select itemno, shipqty from jpkshipd order by itemno"), QStringList({"BOLT|4", "NUT|4"}));
}

TEST_F(HandOverRights, AClerkWhoMayAddHandsAPurchaseOrderOverToANewReceipt) {
    loginWithRights({{"產品採購作業", "YNN&&"}, {"採購進貨單作業", "YNN&&"}});
    open("產品採購作業")
        .press("BtnAdd")
        .enter({{"CUSTNO", "S1"}})
        .addLine({{"ITEMNO", "BOLT"}, {"ORDQTY", 10}})
        .press("BtnSav")
        .press("btnSendToPchin");
    form("FPkItPchIn").press("BtnSav");
    EXPECT_EQ(rows("select ordfn from jsaorderd"), QStringList("Y"));
    EXPECT_EQ(rows("select shipno, shipqty from jpkshipd"), QStringList("PI24030001|10"));
}

} // namespace
} // namespace zumis::test
