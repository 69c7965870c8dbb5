// The first month of a screw maker in Gangshan, typed into the real forms from the company's name to the
// backup. Every expected figure is worked out in the comment beside it. The tax is 5 % throughout.
#include "tests/support/report_catcher.h"
#include "tests/system/tour.h"

namespace zumis::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const QString wire = "W-1022A", washer = "WS-10", drillScrew = "SD-1025", tappingScrew = "TS-0816";
const QString wholesaler = "C001", builder = "C002";
const QString wireMill = "S001", processor = "S002", trader = "S003";
const QString initialPassword = "WELCOME";

class Month : public Tour {
protected:
    void setUpTheCompany();
    void addTheUsers();
    void enterThePartners();
    void enterTheItems();
    void openTheBooks();
    void buyWire();
    void buyAndReturnParts();
    void haveScrewsMade();
    void quoteAndTakeTheOrder();
    void shipAndTakeBack();
    void sellWithAnInvoice();
    void billTheWholesaler();
    void collect();
    void payTheSuppliers();
    void cashTheCheque();
    void keepTheCashBook();
    void countTheStock();
    void bookTheMonthsEnd();
    void honourOurCheque();

    void expectStock();
    void expectReceivablesAndPayables();
    void expectTrialBalance();
    void expectIncomeStatement();
    void expectBalanceSheet();
    void lookAtEveryForm();
    void closeTheMonth();
    void backUpAndRestore();

    void onMarch(int day) { setToday({2024, 3, day}); }

private:
    FormDriver add(const QString& caption, const Entries& header) {
        return open(caption).press("BtnAdd").enter(header);
    }
    static Entries ordered(const QString& item, int quantity, int price) {
        return {{"ITEMNO", item}, {"ORDQTY", quantity}, {"ORDPRICE", price}};
    }
    static Entries goods(const QString& item, int quantity) {
        return {{"ITEMNO", item}, {"SHIPQTY", quantity}};
    }
    void post(FormDriver& form, const QString& button) {
        boxes.yes("傳票轉出OK");
        form.press(button);
    }
    void voucher(const QString& summary, const std::vector<Entries>& lines) {
        auto form = add("傳票作業", {});
        for (Entries line : lines) {
            line.push_back({"LEGRMK", summary});
            form.addLine(line);
        }
        form.press("BtnSav").close();
    }
    static std::string print(FormDriver& form, const QString& format, const QString& button = "BtnRfh") {
        ReportCatcher reports;
        form.enter({{"CBQRD", format}}).press(button);
        return reports.text();
    }
    /// The rows of the set behind a grid, as FormDriver::rows gives them.
    static QStringList rowsOf(FormDriver& form, const QString& grid, const QString& fields) {
        DataSet& set = *form.get<Grid>(grid).dataSet();
        QStringList found;
        set.forEach([&] {
            QStringList cells;
            for (const QString& field : fields.split(u','))
                cells << set[field].text();
            found << cells.join(u'|');
        });
        return found;
    }
};

void Month::setUpTheCompany() {
    onMarch(1);
    auto settings = open("系統常數管理");
    const std::pair<const char*, const char*> values[] = {{"SYSCOM", "永岡螺絲工業股份有限公司"},
                                                          {"SYSADD", "高雄市岡山區本工五路18號"},
                                                          {"SYSTEL", "07-6210088"},
                                                          {"SYSFAX", "07-6210099"},
                                                          {"gsTaxIdNo", "53210987"},
                                                          {"gsAcBankList", "第一銀行岡山分行"},
                                                          {"gsBackUpPath", "backup/"}};
    for (const auto& [key, value] : values)
        settings.submit("edno", key).editLine({{"CONSTDATA", value}}, "qMain");
    boxes.type("初始密碼", initialPassword);
    settings.submit("edno", "gsUserInitPassword").press("BtnSecret").close();
}

// The owner and the accountant may do everything; the sales clerk keeps to her three forms.
void Month::addTheUsers() {
    auto users = open("MIS使用者權限管理");
    const auto grant = [&](const QStringList& captions) {
        for (const QString& caption : captions)
            users.goTo("MtMenu", {{"MUCAPTION", caption}}).doubleClick("DBGOp");
        users.press("BtnSav");
    };
    const QStringList everything = users.rows("MtMenu", "MUCAPTION");
    grant(everything);
    users.press("BtnAdd").enter({{"EMPNAME", "SHUFEN"}, {"EMPLEVEL", "林淑芬"}}).press("BtnSav");
    grant(everything);
    users.press("BtnAdd").enter({{"EMPNAME", "YATING"}, {"EMPLEVEL", "陳雅婷"}}).press("BtnSav");
    grant({"客戶主檔編輯", "訂單(報價)作業", "銷貨出貨單作業"});
    users.close();
}

void Month::enterThePartners() {
    const auto partner = [&](const QString& caption, const QString& card, const Entries& terms) {
        const QStringList fields{"CUSTNO",      "CUSTNAME", "CUSTNAMES", "CUSTID",
                                 "CUSTCONTACT", "CUSTTEL1", "CUSTADD"};
        Entries entries;
        for (const QString& text : card.split(u' '))
            entries.push_back({fields[entries.size()], text});
        add(caption, entries).enter(terms).press("BtnSav").close();
    };
    partner("客戶主檔編輯",
            "C001 金順興五金股份有限公司 金順興 24681357 黃美玲 04-23591688 台中市西屯區工業一路72號",
            {{"INVOTYPE", "批次外加"}});
    partner("客戶主檔編輯",
            "C002 合泰鋼構建材有限公司 合泰鋼構 13572468 吳志明 06-2537799 台南市永康區中正北路305號",
            {{"INVOTYPE", "隨貨外加"}});
    const Entries supplierTerms{{"APACCNO", "5101"}, {"APMONTH", 1}, {"APDATE", 30}};
    for (const char* card :
         {"S001 南岡線材股份有限公司 南岡線材 86420135 蔡宗翰 07-6963300 高雄市路竹區環球路120號",
          "S002 本洲精密加工有限公司 本洲精密 75319024 許文雄 07-6225511 高雄市岡山區本洲路46號",
          "S003 聯橋扣件貿易有限公司 聯橋扣件 42086531 鄭佳慧 07-6117722 高雄市橋頭區成功路9號"})
        partner("廠商資料編輯", card, supplierTerms);
}

// A thousand drill screws take 4 kg of wire and a thousand washers, and cost 4 x 30 + 60 + 90 for the work.
void Month::enterTheItems() {
    const auto item = [&](const QString& number, const char* kind, const char* name, const char* size,
                          const char* unit, int cost, int price) {
        return add("產品主檔編輯", {{"ITEMNO", number},
                                    {"ITEMNO2", kind},
                                    {"ITNAME", name},
                                    {"ITSIZE", size},
                                    {"ITUNIT", unit},
                                    {"ITCOST", cost},
                                    {"ITPRICE", price}});
    };
    item(wire, "原料", "低碳鋼線材", "1022A 3.8mm", "KG", 30, 0).press("BtnSav");
    item(washer, "零件", "防水華司", "#10 EPDM", "千個", 60, 0).press("BtnSav");
    item(tappingScrew, "成品", "十字盤頭自攻螺絲", "#8x16 鍍鋅", "千支", 150, 240).press("BtnSav");
    item(drillScrew, "成品", "六角華司鑽尾螺絲", "#10x25 鍍鋅", "千支", 270, 520)
        .addLine({{"SUBITEMNO", wire}, {"U_RATIO", 4}})
        .addLine({{"SUBITEMNO", washer}, {"U_RATIO", 1}})
        .press("BtnSav")
        .close();
}

// The machine keeps 720,000 / (5 + 1) = 120,000 as salvage, and loses 600,000 / 60 = 10,000 a month.
void Month::openTheBooks() {
    for (const auto& [number, name, kind, side] : {std::tuple{"1211", "存貨", "A", "D"},
                                                   {"5102", "期末存貨", "I", "C"},
                                                   {"6102", "薪資支出", "I", "D"}})
        add("會計科目基本資料維護",
            {{"ACCNO", number}, {"ACCNAME", name}, {"ACCTYPE", kind}, {"BLNTYPE", side}})
            .press("BtnSav");
    voucher("股東繳入股款",
            {{{"ACCNO", "1102"}, {"DBAMT", 1000000}}, {{"ACCNO", "3101"}, {"CRAMT", 1000000}}});
    voucher("購入螺絲打頭機", {{{"ACCNO", "1501"}, {"DBAMT", 720000}},
                               {{"ACCNO", "1281"}, {"DBAMT", 36000}},
                               {{"ACCNO", "1102"}, {"CRAMT", 756000}}});
    add("財產管理", {{"PROPNO", "M-001"},
                     {"PROPNAME", "一模二衝螺絲打頭機"},
                     {"UNIT", "台"},
                     {"PROPPLACE", "岡山一廠"},
                     {"ACCNO", "1501"},
                     {"CRACCNO", "1502"},
                     {"DEPACCNO", "6201"},
                     {"INITDT", "2024/3/1"},
                     {"INITVALUE", 720000},
                     {"USEYY", 5}})
        .press("BtnSav")
        .press("BtnexpDepAmtRec")
        .press("BtnSav");

    boxes.expect("新增號碼").yes("寫入資料庫？").expect("寫入資料庫完成");
    open("發票編輯作業")
        .enter({{"dt31", "2024/3/1"}, {"EdInvo_CHR", "YB"}, {"EdInvo_NUM", "20481000"}, {"SpNumInvo", 10}})
        .press("BtnExpNewInvoRec")
        .press("BtnSaveNewInvoRec");
}

// 2,000 kg x 30 = 60,000, tax 3,000.
void Month::buyWire() {
    login();
    add("產品詢價作業", {{"CUSTNO", wireMill}})
        .addLine(ordered(wire, 2000, 30))
        .press("BtnSav")
        .press("BtnSendToPchOrd");
    form("FSaItemPchEdit").press("BtnSav");
    onMarch(4);
    form("FSaItemPchEdit").press("btnSendToPchin");
    post(form("FPkItPchIn").enter({{"TERMS", "隨貨外加"}, {"INVONO", "YC30551207"}}).press("BtnSav"),
         "BtnSendToLeg");
}

// 500 x 60 + 300 x 150 = 75,000, less 20 x 150 = 3,000 sent back: 72,000, tax 3,600. Posted when settled.
void Month::buyAndReturnParts() {
    onMarch(5);
    add("產品採購作業", {{"CUSTNO", trader}})
        .addLine(ordered(washer, 500, 60))
        .addLine(ordered(tappingScrew, 300, 150))
        .press("BtnSav")
        .press("btnSendToPchin");
    form("FPkItPchIn").enter({{"TERMS", "批次外加"}}).press("BtnSav");
    onMarch(6);
    add("採購進貨單作業", {{"CUSTNO", trader}, {"IO", -1}, {"TERMS", "批次外加"}, {"SMRMK", "鍍層不良退回"}})
        .addLine(goods(tappingScrew, 20)) // at the supplier's last price
        .press("BtnSav");
}

// Material for 400 goes out (1,600 kg, 400 washers). 380 are made, so 80 kg and 20 washers come back.
// The work costs 380 x 90 = 34,200, tax 1,710.
void Month::haveScrewsMade() {
    onMarch(7);
    add("生產委外加工作業", {{"CUSTNO", processor}})
        .addLine(ordered(drillScrew, 400, 90))
        .press("BtnExpBom")
        .press("BtnSav");
    EXPECT_EQ(stockOf(wire), 400);
    onMarch(12);
    form("FPcItIssuEdit").press("btnSendToPchin");
    auto receipt = form("FPcIssuIn").editLine({{"SHIPQTY", 380}}).enter({{"TERMS", "隨貨外加"}});
    post(receipt.press("BtnSav").press("BtnCalcBomBack").press("BtnSav"), "BtnSendToLeg");
}

// Quoted at list prices; the order gets the drill screws for 500.
void Month::quoteAndTakeTheOrder() {
    login("YATING", initialPassword);
    EXPECT_THROW(chooseMenu("傳票作業"), Error);
    auto order = add("訂單(報價)作業", {{"ORDTYPE", "QU"}, {"CUSTNO", wholesaler}})
                     .addLine({{"ITEMNO", drillScrew}, {"ORDQTY", 300}})
                     .addLine({{"ITEMNO", tappingScrew}, {"ORDQTY", 200}})
                     .press("BtnSav");
    // 300 x 520 + 200 x 240
    EXPECT_THAT(print(order, "訂單(報價單)"), HasSubstr("204,000"));

    onMarch(13);
    boxes.type("訂單單號", "OD24030101");
    order.press("BtnCopyAdd")
        .enter({{"ORDTYPE", "OD"}, {"CUSTPO", "KS-240313"}, {"OMRMK", "分批交貨，紙箱包裝"}})
        .goTo("qDtl", {{"ITEMNO", drillScrew}})
        .editLine({{"ORDPRICE", 500}})
        .press("BtnSav");
}

// 200 x 500 + 200 x 240 = 148,000; then 60 x 500 = 30,000; 10 x 240 = 2,400 come back. 40 stay on order.
void Month::shipAndTakeBack() {
    onMarch(15);
    form("FSaItOrdEdit").press("btnSendToShip");
    auto shipment = form("FPkItShip")
                        .goTo("qDtl", {{"ITEMNO", drillScrew}})
                        .editLine({{"SHIPQTY", 200}, {"SHIPFN", "N"}})
                        .press("BtnSav");
    // 148,000 + 7,400
    EXPECT_THAT(print(shipment, "銷貨出貨單"),
                testing::AllOf(HasSubstr("永岡螺絲工業股份有限公司"), HasSubstr("壹拾伍萬伍仟肆佰元整")));

    onMarch(19);
    shipment.close();
    shipment = open("銷貨出貨單作業").showPage("TabSheet1").press("btnQy");
    shipment.tick("DBGSel", {{"ITEMNO", drillScrew}}).press("BtnOrdToShip");
    EXPECT_THAT(shipment.rows("qDtl", "SHIPQTY,SHIPPRICE"), ElementsAre("100|500"));
    shipment.editLine({{"SHIPQTY", 60}, {"SHIPFN", "N"}}).press("BtnSav");

    onMarch(20);
    add("銷貨出貨單作業", {{"CUSTNO", wholesaler}, {"IO", -1}, {"SMRMK", "外箱破損退回"}})
        .addLine(goods(tappingScrew, 10))
        .press("BtnSav");
}

// 50 x 520 + 40 x 240 = 35,600, tax 1,780.
void Month::sellWithAnInvoice() {
    onMarch(21);
    login("SHUFEN", initialPassword);
    add("銷貨出貨單作業", {{"CUSTNO", builder}})
        .addLine(goods(drillScrew, 50))
        .addLine(goods(tappingScrew, 40))
        .press("BtnSav")
        .press("BtnSendToInvoice");
    EXPECT_THAT(print(form("FAcInvoEdit").press("BtnSav"), "統一發票"), HasSubstr("37,380"));
    post(form("FPkItShip").press("BtnSav"), "BtnSendToLeg");
    // Samples are lent, and stay in stock.
    add("借出單作業", {{"CUSTNO", builder}}).addLine({{"ITEMNO", drillScrew}, {"V10", 2}}).press("BtnSav");
}

// 148,000 + 30,000 - 2,400 = 175,600, tax 8,780: 184,380.
void Month::billTheWholesaler() {
    onMarch(25);
    login("SHUFEN", initialPassword);
    auto invoice = open("發票編輯作業").press("BtnGoToFirstBlank").enter({{"CUSTNO", wholesaler}});
    invoice.addLine({{"INVOITEMNAME", "六角華司鑽尾螺絲"}, {"INVOQTY", 260}, {"INVOPRICE", 500}})
        .addLine({{"INVOITEMNAME", "十字盤頭自攻螺絲"}, {"INVOQTY", 190}, {"INVOPRICE", 240}})
        .press("BtnSav");

    auto billing = open("選取出貨單請款作業").showPage("TabSheet1").enter({{"Ed9Cu", wholesaler}});
    billing.press("btnQy").press("BtnAllToCuAr").enter({{"INVONO", "YB20481001"}}).press("BtnSav");
    EXPECT_THAT(print(billing, "請款單"), HasSubstr("本期應收餘額\t184,380"));
    post(billing.tick("DBGSelA", {{"CUSTNO", wholesaler}}), "btnSendtoLeg");
}

// Collections and payments settle their documents; their vouchers are the accountant's to write.
void Month::collect() {
    onMarch(26);
    form("FArShipApp")
        .addLine({{"PAYAMT", 100000},
                  {"CHECKAMT", 100000},
                  {"CHECKBANK", "彰化銀行"},
                  {"CHECKNO", "KA5520318"},
                  {"CHECKDT", "2024/3/29"}},
                 "qPayDtl")
        .press("BtnSav");
    open("出貨單沖帳作業")
        .enter({{"Spmn2", 202403}})
        .press("btnQy")
        .goTo("qMain", {{"CUSTNO", builder}})
        .addLine({{"PAYAMT", 30000}, {"CASHIN", 30000}})
        .press("BtnSav");

    boxes.type("自動新增明細碼", "金順興");
    voucher("收三月貨款", {{{"ACCNO", "1131"},
                            {"ACCDNO", wholesaler},
                            {"DBAMT", 100000},
                            {"CHECKNO", "KA5520318"},
                            {"CHECKDT", "2024/3/29"}},
                           {{"ACCNO", "1101"}, {"DBAMT", 30000}},
                           {{"ACCNO", "1141"}, {"ACCDNO", wholesaler}, {"CRAMT", 100000}},
                           {{"ACCNO", "1141"}, {"ACCDNO", builder}, {"CRAMT", 30000}}});
}

// The mill gets a cheque for 63,000 and the processor 35,910 in cash. The trader's 75,600 stays owing.
void Month::payTheSuppliers() {
    onMarch(27);
    login("SHUFEN", initialPassword);
    auto payments = open("進貨單付款沖帳作業").enter({{"Spmn2", 202403}}).press("btnQy");
    boxes.yes("批次沖帳完成").yes("批次沖帳完成");
    payments.tick("DBGSel", {{"CUSTNO", wireMill}})
        .enter({{"Ed0BANK", "第一銀行"}, {"Ed0Chkno", "FB7100001"}, {"Ed0ChkDt", "20240401"}})
        .press("BtnBatOP");
    payments.enter({{"RGType", "委外進貨"}})
        .press("btnQy")
        .tick("DBGSel", {{"CUSTNO", processor}})
        .press("BtnBatOP");

    boxes.type("自動新增明細碼", "南岡線材");
    voucher("付三月貨款", {{{"ACCNO", "2141"}, {"ACCDNO", wireMill}, {"DBAMT", 63000}},
                           {{"ACCNO", "2141"}, {"ACCDNO", processor}, {"DBAMT", 35910}},
                           {{"ACCNO", "2131"},
                            {"ACCDNO", wireMill},
                            {"CRAMT", 63000},
                            {"CHECKNO", "FB7100001"},
                            {"CHECKDT", "2024/4/1"}},
                           {{"ACCNO", "1101"}, {"CRAMT", 35910}}});

    auto settlement = open("選取進貨單付款作業").showPage("TabSheet1").press("btnQy");
    settlement.press("BtnAll2ApRec").press("BtnSav");
    post(settlement.tick("DBGSelA", {{"CUSTNO", trader}}), "btnLeg");
}

void Month::cashTheCheque() {
    onMarch(29);
    auto notes = open("票據資料查詢").showPage("1應收查詢").press("btnQy");
    post(notes.enter({{"EdToAccno", "1102"}}), "BitBtn2");
    EXPECT_THAT(open("支票管理作業").enter({{"Dt02", "2024/4/30"}}).press("btnQy").rows("qMain", "CHECKNO"),
                ElementsAre("KA5520318", "FB7100001"));
}

// Only the two rows that name an account are posted; the 30,000 and the 35,910 have their vouchers already.
void Month::keepTheCashBook() {
    auto book = open("現金流水帳");
    book.addLine({{"PAYDT", "2024/3/26"}, {"ACCNO", "1102"}, {"CASHIN", 50000}, {"PAYRMK", "提領零用金"}},
                 "qMain")
        .addLine({{"ACCNO", "6101"}, {"CASHAMT", 2500}, {"PAYRMK", "紙箱及文具"}}, "qMain")
        .press("BtnSav");
    // 50,000 + 30,000 in, 35,910 + 2,500 out
    EXPECT_EQ(book.get<Label>("PNBln").text(),
              "期初餘額:0  本期收入:80,000  本期支出:38,410  期末餘額:41,590");
    post(book.enter({{"EdToAccno", "1101"}}), "BtnCashToLeg");
}

// 5 kg of wire and 2 thousand tapping screws are missing.
void Month::countTheStock() {
    onMarch(31);
    login("SHUFEN", initialPassword);
    auto count = add("庫存盤點作業", {{"QCRMK", "三月底盤點"}, {"CBQty", true}}).press("BtnAppendItRec");
    count.goTo("qDtl", {{"ITEMNO", wire}})
        .editLine({{"CUCOST", 475}})
        .goTo("qDtl", {{"ITEMNO", tappingScrew}})
        .editLine({{"CUCOST", 48}})
        .press("BtnSav")
        .press("BtnSendToIoRec");
    EXPECT_THAT(form("FINItemioEdit").press("BtnSav").rows("qDtl", "ITEMNO,IOQTY"),
                testing::UnorderedElementsAre(wire + "|-5", tappingScrew + "|-2"));
}

// The stock at cost: 475 x 30 + 120 x 60 + 70 x 270 + 48 x 150 = 14,250 + 7,200 + 18,900 + 7,200 = 47,550.
void Month::bookTheMonthsEnd() {
    voucher("三月底存貨", {{{"ACCNO", "1211"}, {"DBAMT", 47550}}, {{"ACCNO", "5102"}, {"CRAMT", 47550}}});
    voucher("三月薪資", {{{"ACCNO", "6102"}, {"DBAMT", 32000}}, {{"ACCNO", "1102"}, {"CRAMT", 32000}}});
    post(open("財產管理").showPage("TabSums").press("btnQy"), "BtnSendToLeg");
}

// On the first of April, so none of March's figures may show it.
void Month::honourOurCheque() {
    setToday({2024, 4, 1});
    login();
    boxes.expect("兌現完成");
    auto cheques = open("帳務票據兌現作業").enter({{"RG0Type", "PI應付"}}).press("BtnChkPay");
    EXPECT_THAT(cheques.rows("qSaChk", "CHECKNO,CHECKCRLDT"), ElementsAre("FB7100001|2024/04/01"));
    auto notes = open("票據資料查詢").press("btnQy");
    post(notes.enter({{"EdToAccno", "1102"}}), "BitBtn2");
    // 262,000 - 63,000
    EXPECT_EQ(scalar("select sum(dbamt - cramt) from jaclegd where accno = '1102'"), 199000);
}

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
    EXPECT_THAT(receipts.rows("QPKPay", "CUSTNO,PAYAMT"), ElementsAre("C002|30000"));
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
    const std::pair<const char*, const char*> takeAll[] = {{"FAcAccountQy", "Panel1"},
                                                           {"FAcCheckQy", "btnQy"},
                                                           {"FAcPropEdit", "BtnSendAll"},
                                                           {"FsaCustDtlEdit", "BtnAppendAllToMtBar"},
                                                           {"FsaSuppEdit", "BitBtn4"}};
    for (const auto& [name, button] : takeAll)
        choices[name] = [button](FormDriver& form) { form.press(button); };
    visitEveryForm("filled");
    EXPECT_THAT(formatsRefused, ElementsAre());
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

} // namespace
} // namespace zumis::test
