// What the month must come to, and its course from first to last.
#include "tests/system/month.h"

#include "forms/finance/ledger/account_tree.h"
#include "platform/widgets/check_list.h"

namespace zumis::test {

using testing::ElementsAre;
using testing::HasSubstr;

// drill screws     380 made - 200 - 60 - 50 sold                            =  70
// tapping screws   300 bought - 20 sent back - 200 + 10 - 40 sold - 2 short =  48
// wire             2,000 bought - 1,600 issued + 80 back - 5 short          = 475
// washers          500 bought - 400 issued + 20 back                        = 120
void Month::expectStock() {
    const QStringList stock{drillScrew + "|70", tappingScrew + "|48", wire + "|475", washer + "|120"};
    EXPECT_THAT(rows("select itemno, itthisqty from jsaitemm"), testing::UnorderedElementsAreArray(stock));
    auto report = open("庫存進耗存查詢").enter({{"DT01", "2024/3/1"}, {"DT02", "2024/3/31"}}).press("btnQy");
    EXPECT_THAT(report.rows("MtBln", "ITEMNO,E_qty"), testing::UnorderedElementsAreArray(stock));
    EXPECT_THAT(print(report, "庫存進耗存表", "BitBtn1"), HasSubstr("合計\t47,550"));
}

// The wholesaler owes 184,380 - 100,000 and the builder 37,380 - 30,000, in the documents as in the ledger.
void Month::expectReceivablesAndPayables() {
    EXPECT_THAT(open("選取出貨單請款作業").rows("qMain", "CUSTNO,SUMTTL"), ElementsAre("C001|84380"));
    EXPECT_THAT(open("出貨單沖帳作業").rows("qMain", "CUSTNO,unPayAmt"), ElementsAre("C002|7380"));
    auto receipts = open("出貨單沖帳作業").showPage("TabSheet1").enter({{"dt11", "2024/3/1"}}).press("btnQy");
    // The builder paid in cash and the processor was paid in cash: nobody had a discount.
    EXPECT_THAT(receipts.rows("QPKPay", "CUSTNO,PAYAMT,discamt"),
                ElementsAre("C002|30000|0", "S002|35910|0"));
    EXPECT_THAT(open("選取進貨單付款作業").rows("qMain", "CUSTNO,SUMTTL"), ElementsAre("S003|75600"));
    EXPECT_THAT(rows("select accno, accdno, sum(dbamt - cramt) from jaclegd where accno in ('1141', '2141')"
                     " group by 1, 2 having sum(dbamt - cramt) <> 0 order by 1, 2"),
                ElementsAre("1141|C001|84380", "1141|C002|7380", "2141|S003|-75600"));
    EXPECT_THAT(rows("select invono, rcvno, amt, tx from jacinvom where invostate <> '9' order by 1"),
                ElementsAre("YB20481000|13572468|35600|1780", "YB20481001|24681357|175600|8780"));
}

void Month::expectTrialBalance() {
    auto form = open("試算表作業").press("btnQy");
    EXPECT_THAT(rowsOf(form, "MGRID", "ACCNO,THISDB,THISCR"),
                ElementsAre("1101|41590|0",  // the cash book's balance
                            "1102|262000|0", // 1,000,000 - 756,000 - 50,000 + 100,000 - 32,000
                            "1131|0|0",      // the cheque is cashed
                            "1141|91760|0",  // 84,380 + 7,380
                            "1211|47550|0",
                            "1281|44310|0", // 36,000 + 3,000 + 3,600 + 1,710
                            "1501|720000|0", "1502|0|10000", "2131|0|63000", "2141|0|75600",
                            "2281|0|10560", // 8,780 + 1,780
                            "3101|0|1000000", "3301|0|0",
                            "4101|0|211200", // 175,600 + 35,600
                            "5101|166200|0", // 60,000 + 72,000 + 34,200
                            "5102|0|47550", "6101|2500|0", "6102|32000|0", "6201|10000|0"));
    // Credits: 10,000 + 63,000 + 75,600 + 10,560 + 1,000,000 + 211,200 + 47,550
    EXPECT_THAT(print(form, "試算表", "BitBtn1"), HasSubstr("1,417,910\t1,417,910"));
}

// Sales 211,200 - cost (166,200 - 47,550) - expenses (2,500 + 32,000 + 10,000) = 48,050.
void Month::expectIncomeStatement() {
    auto form = open("損益表資產負債表作業").showPage("TabSheet1").press("btnQy");
    EXPECT_THAT(rowsOf(form, "MGRID", "ACCNO,TTL"),
                testing::IsSupersetOf<QString>({"4Z|211200", "5Z|-118650", "6Z|-44500", "9ZZZZ|48050"}));
}

// Assets       41,590 + 262,000 + 91,760 + 47,550 + 44,310 + 720,000 - 10,000 = 1,197,210
// Liabilities  63,000 + 75,600 + 10,560                                       =   149,160
// Equity       1,000,000 + 48,050                                             = 1,048,050
void Month::expectBalanceSheet() {
    auto form = open("損益表資產負債表作業").enter({{"DtBlnSheet", "2024/3/31"}}).press("btnQy");
    EXPECT_THAT(rowsOf(form, "DBGrid1", "ACCNO,STR_THIS,str_ttl"),
                testing::IsSupersetOf<QString>(
                    {"1ZZZZ||1,197,210", "2ZZZZ||149,160", "3301|48,050|", "3ZZZZ||1,048,050"}));
    EXPECT_THAT(print(form, "資產負債表", "BitBtn1"),
                HasSubstr("資產總計\t1,197,210\t負債及股東權益總計\t1,197,210"));
}

void Month::lookAtEveryForm() {
    login();
    dataSince = {2024, 3, 1};
    chooseWhatTheFormsShow();
    visitEveryForm("filled");
    EXPECT_THAT(formatsRefused, ElementsAre());
}

// What a clerk would pick on each form and page for it to show the month's rows.
void Month::chooseWhatTheFormsShow() {
    const std::pair<const char*, const char*> presses[] = {
        {"FAcPropEdit", "BtnSendAll"},
        {"FsaCustDtlEdit", "BtnAppendAllToMtBar"},
        {"FsaSuppEdit", "BitBtn4"},
        // A document's history of items is opened for its partner.
        {"FSaItOrdEdit/Page9", "BtnGetCuHisItem"},
        {"FSaItemPchEdit/Page7", "BtnGetCuHisItem"},
        {"FPcItIssuEdit/Page10", "BtnGetCuHisItem"},
        {"FPkItShip/Page15", "BtnGetCuHisItem"},
        {"FPkItPchIn/Page11", "BtnGetCuHisItem"},
        // The outsourcing's issues are searched on their own page.
        {"FPcItIssuEdit/TabIssues", "btnQy"}};
    for (const auto& [key, button] : presses)
        choices[key] = [button](FormDriver& form) { form.press(button); };
    // The sums by item beneath a list of lines.
    for (const char* page : {"FSaProfitQy/TabSheet1", "FPkItShip/TabSheet9", "FPkItPchIn/TabSheet9",
                             "FPcIssuIn/TabSheet9", "FSaItOrdEdit/Page4"})
        choices[page] = [](FormDriver& form) {
            form.get<CheckList>("CBLSt").tickOnly({"品號"});
            form.press("Btnordst");
        };

    // The ledgers print the accounts and details that were chosen, the notes those of the list in front.
    choices["FAcAccountQy"] = [](FormDriver& form) {
        form.press("Panel1");
        ASSERT_TRUE(form.get<AccountTree>("VTVAccno").goToAccount("1141"));
        form.doubleClick("VTVAccno").showPage("TabSheet14").press("BtnAll_M_Unbln");
    };
    // The ledger's lines and open items are those of the receivables, which the month left open.
    const auto receivables = [](const char* button) {
        return [button](FormDriver& form) { form.goTo("QAcc_M_Bln", {{"ACCNO", "1141"}}).press(button); };
    };
    choices["FAcAccountQy/TabSheet11"] = receivables("Panel10");
    choices["FAcAccountQy/TabSheet14"] = receivables("Btn_M_UnblnQy");
    // The detail ledger's two pages have no names of their own; they show the first customer's.
    choices["FAcAccountQy/Page8"] = [](FormDriver& form) { form.press("Panel12"); };
    choices["FAcAccountQy/Page9"] = [](FormDriver& form) { form.press("Btn_D_UnBlnQy"); };
    choices["FACTvLegEdit/TabSheet7"] = [](FormDriver& form) { form.submit("EdACCNO", "1141"); };
    for (const char* page : {"FACAccMEdit/Ts1", "FACAccMEdit/Page2"})
        choices[page] = [](FormDriver& form) { form.goTo("qMain", {{"ACCNO", "1141"}}); };
    choices["FAcCheckQy"] = [](FormDriver& form) {
        form.press("btnQy").showPage("TabReceivable").press("btnQy");
    };

    // The search would drop the ticks, so the builder's shipment is ticked on the last page, for the print.
    choices["FARShipPayEdit/TabSheet2"] = [](FormDriver& form) {
        form.tick("DBGSel", {{"CUSTNO", builder}}).showPage("TabSheet2");
    };
    // Every cheque of the month has been cashed.
    choices["FSaChkQy"] = [](FormDriver& form) { form.enter({{"CBOnlyUnPay", false}, {"RG0Type", 2}}); };
    // The outsourcing orders are all received; the month's are found by their order date.
    for (const char* page : {"FPcItIssuEdit/TabSheet2", "FPcItIssuEdit/TabOrderLines"})
        choices[page] = [](FormDriver& form) {
            form.enter({{"cbonlyUnFn", false}, {"RGDt", 0}}).press("btnQy");
        };
    choices["FPkItShip/Page14"] = [](FormDriver& form) { form.submit("edqyno", "S"); };
    choices["FSaTelCsCenter/TabCust"] = [](FormDriver& form) { form.submit("Ed0Cuno", builder); };
    // The builder paid part of his shipment.
    choices["FPkItShip/TabPay"] = [](FormDriver& form) { form.goTo("qMain", {{"SHIPNO", "OD24030004"}}); };
    // The builder's shipment, summed by item on a form of its own that the tour comes to next.
    choices["FPkItShip/TabPic"] = [this](FormDriver& shipments) {
        shipments.tick("DBGSm", {{"CUSTNO", builder}}).press("BtnSelToItemTtl");
        form("FPkItShip").showPage("TabPic");
    };
    choices["FSaItemEdit/TbBomTree"] = [](FormDriver& form) { form.press("BtnBomExp"); };
    // A new book of invoice numbers is laid out, not stored.
    for (const char* page : {"FAcInvoEdit/TabNewBook", "FTxInvoEdit/TabNewBook"})
        choices[page] = [](FormDriver& form) {
            form.enter({{"EdInvo_CHR", "YB"}, {"EdInvo_NUM", "20481010"}}).press("BtnExpNewInvoRec");
        };
    choices["fSQLTOOL/TsQuery"] = [](FormDriver& form) {
        form.enter({{"MMSQL", "select custno, custname from jsacustm"}}).press("BtnRun");
    };
}

void Month::closeTheMonth() {
    post(open("損益表資產負債表作業").showPage("TabSheet1").press("btnQy"), "btnSendBS");
    boxes.expect("此傳票日期已經經過損益結轉");
    open("傳票作業").enter({{"dt00", "2024/3/29"}}).press("BtnAdd").close();
}

// A shipment that is typed after the backup is gone after the restore.
void Month::backUpAndRestore() {
    connection().disconnect(); // it would count as another workstation
    open("資料庫備份及復原").press("BtnBackup");
    login();
    add("銷貨出貨單作業", {{"CUSTNO", builder}}).addLine(goods(drillScrew, 70)).press("BtnSav").close();
    EXPECT_EQ(stockOf(drillScrew), 0);

    connection().disconnect();
    boxes.yes("確定已經結束本系統所有其他作業？");
    open("資料庫備份及復原").enter({{"EdDBRestoreFrom", inHome("backup/0401_1030.fdb")}}).press("BtnReplace");
    start();
    login("SHUFEN", initialPassword);
}

TEST_F(Month, AFirmsFirstMonthAddsUp) {
    setUpTheCompany();
    addTheUsers();
    enterThePartners();
    enterTheItems();
    openTheBooks();
    buyWire();
    buyAndReturnParts();
    haveScrewsMade();
    quoteAndTakeTheOrder();
    shipAndTakeBack();
    sellWithAnInvoice();
    billTheWholesaler();
    collect();
    payTheSuppliers();
    cashTheCheque();
    keepTheCashBook();
    countTheStock();
    bookTheMonthsEnd();
    honourOurCheque();

    expectStock();
    expectReceivablesAndPayables();
    expectTrialBalance();
    expectIncomeStatement();
    expectBalanceSheet();
    lookAtEveryForm();

    closeTheMonth();
    backUpAndRestore();
    expectStock();
    expectReceivablesAndPayables();
    expectBalanceSheet();
}

} // namespace zumis::test
