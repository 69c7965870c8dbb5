// What the firm's people do in the month, in the order of its days.
#include "tests/system/month.h"

namespace zumis::test {

using testing::ElementsAre;
using testing::HasSubstr;

// Later steps lean on these settings: the printed shipment must show the SYSCOM name, and the
// added users log in with the initial password set at the end.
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
    // Submitting the key brings up that constant's row, so the edit in qMain lands on it and not
    // on a neighbour.
    for (const auto& [key, value] : values)
        settings.submit("edno", key).editLine({{"CONSTDATA", value}}, "qMain");
    // Answers to message boxes are queued before the press that raises them; here BtnSecret asks
    // for the password.
    boxes.type("初始密碼", initialPassword);
    settings.submit("edno", "gsUserInitPassword").press("BtnSecret").close();
}

// The owner and the accountant may do everything; the sales clerk keeps to her three forms.
void Month::addTheUsers() {
    auto users = open("MIS使用者權限管理");
    // Works on whichever user the form shows at that moment, and saves. A new user must therefore
    // be added and saved before the grant.
    const auto grant = [&](const QStringList& captions) {
        for (const QString& caption : captions)
            users.goTo("MtMenu", {{"MUCAPTION", caption}}).doubleClick("DBGOp");
        users.press("BtnSav");
    };
    // Read once, while the first user is shown, and reused for SHUFEN below.
    const QStringList everything = users.rows("MtMenu", "MUCAPTION");
    grant(everything);
    users.press("BtnAdd").enter({{"EMPNAME", "SHUFEN"}, {"EMPLEVEL", "林淑芬"}}).press("BtnSav");
    grant(everything);
    users.press("BtnAdd").enter({{"EMPNAME", "YATING"}, {"EMPLEVEL", "陳雅婷"}}).press("BtnSav");
    // 傳票作業 is left out, which quoteAndTakeTheOrder() checks by expecting an error when YATING
    // chooses it.
    grant({"客戶主檔編輯", "訂單(報價)作業", "銷貨出貨單作業"});
    users.close();
}

void Month::enterThePartners() {
    // A card is one string cut at its spaces, and the words fill the fields in order: with no
    // entries yet, C001 goes to fields[0], CUSTNO. No value may contain a space, and an eighth
    // word would run past the list.
    const auto partner = [&](const QString& caption, const QString& card, const Entries& terms) {
        const QStringList fields{"CUSTNO",      "CUSTNAME", "CUSTNAMES", "CUSTID",
                                 "CUSTCONTACT", "CUSTTEL1", "CUSTADD"};
        Entries entries;
        for (const QString& text : card.split(u' '))
            entries.push_back({fields[entries.size()], text});
        add(caption, entries).enter(terms).press("BtnSav").close();
    };
    // C001 is billed in a batch and C002 with the goods, so the first gets one invoice late in the
    // month and the second an invoice with its shipment.
    partner("客戶主檔編輯",
            "C001 金順興五金股份有限公司 金順興 24681357 黃美玲 04-23591688 台中市西屯區工業一路72號",
            {{"INVOTYPE", "批次外加"}});
    partner("客戶主檔編輯",
            "C002 合泰鋼構建材有限公司 合泰鋼構 13572468 吳志明 06-2537799 台南市永康區中正北路305號",
            {{"INVOTYPE", "隨貨外加"}});
    // Shared by the three suppliers. How tax is charged is not set here but entered as TERMS on
    // each receipt.
    const Entries supplierTerms{{"APACCNO", "5101"}, {"APMONTH", 1}, {"APDATE", 30}};
    for (const char* card :
         {"S001 南岡線材股份有限公司 南岡線材 86420135 蔡宗翰 07-6963300 高雄市路竹區環球路120號",
          "S002 本洲精密加工有限公司 本洲精密 75319024 許文雄 07-6225511 高雄市岡山區本洲路46號",
          "S003 聯橋扣件貿易有限公司 聯橋扣件 42086531 鄭佳慧 07-6117722 高雄市橋頭區成功路9號"})
        partner("廠商資料編輯", card, supplierTerms);
}

// A thousand drill screws take 4 kg of wire and a thousand washers, and cost 4 x 30 + 60 + 90 for the work.
void Month::enterTheItems() {
    // Returns the form still unsaved, so that the drill screw can get its component lines before
    // BtnSav.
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
    // Comes after the wire and the washer because its lines refer to them. The ratios are per
    // thousand screws: an order for 400 takes 400 x 4 = 1,600 kg of wire.
    item(drillScrew, "成品", "六角華司鑽尾螺絲", "#10x25 鍍鋅", "千支", 270, 520)
        .addLine({{"SUBITEMNO", wire}, {"U_RATIO", 4}})
        .addLine({{"SUBITEMNO", washer}, {"U_RATIO", 1}})
        .press("BtnSav")
        .close();
}

// The machine keeps 720,000 / (5 + 1) = 120,000 as salvage, and loses 600,000 / 60 = 10,000 a month.
void Month::openTheBooks() {
    // These accounts must exist before bookTheMonthsEnd() writes to them.
    for (const auto& [number, name, kind, side] : {std::tuple{"1211", "存貨", "A", "D"},
                                                   {"5102", "期末存貨", "I", "C"},
                                                   {"6102", "薪資支出", "I", "D"}})
        add("會計科目基本資料維護",
            {{"ACCNO", number}, {"ACCNAME", name}, {"ACCTYPE", kind}, {"BLNTYPE", side}})
            .press("BtnSav");
    voucher("股東繳入股款",
            {{{"ACCNO", "1102"}, {"DBAMT", 1000000}}, {{"ACCNO", "3101"}, {"CRAMT", 1000000}}});
    // The price of 720,000 and 5% tax of 36,000 make the 756,000 paid, which leaves 244,000 in
    // account 1102.
    voucher("購入螺絲打頭機", {{{"ACCNO", "1501"}, {"DBAMT", 720000}},
                               {{"ACCNO", "1281"}, {"DBAMT", 36000}},
                               {{"ACCNO", "1102"}, {"CRAMT", 756000}}});
    // The asset is saved before its depreciation is worked out, and again afterwards to keep the
    // result. bookTheMonthsEnd() posts the month's share.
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
    // Ten blank invoices, YB20481000 to YB20481009. The builder's sale uses the first and the
    // wholesaler's bill the second, so the order of those two steps matters.
    open("發票編輯作業")
        .enter({{"dt31", "2024/3/1"}, {"EdInvo_CHR", "YB"}, {"EdInvo_NUM", "20481000"}, {"SpNumInvo", 10}})
        .press("BtnExpNewInvoRec")
        .press("BtnSaveNewInvoRec");
}

// 2,000 kg x 30 = 60,000, tax 3,000.
void Month::buyWire() {
    login();
    // One document grows out of another: inquiry, purchase order, receipt. The item, quantity and
    // price are typed just once, here.
    add("產品詢價作業", {{"CUSTNO", wireMill}})
        .addLine(ordered(wire, 2000, 30))
        .press("BtnSav")
        .press("BtnSendToPchOrd");
    form("FSaItemPchEdit").press("BtnSav");
    onMarch(4);
    form("FSaItemPchEdit").press("btnSendToPchin");
    // Posted at once, unlike the trader's receipts. The mill is then owed 60,000 + 3,000 = 63,000,
    // the sum paid in payTheSuppliers().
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
    // IO -1 makes the receipt a return; the quantity itself stays positive. Of the tapping screws,
    // 300 - 20 = 280 remain.
    add("採購進貨單作業", {{"CUSTNO", trader}, {"IO", -1}, {"TERMS", "批次外加"}, {"SMRMK", "鍍層不良退回"}})
        .addLine(goods(tappingScrew, 20)) // at the supplier's last price
        .press("BtnSav");
}

// Material for 400 goes out (1,600 kg, 400 washers). 380 are made, so 80 kg and 20 washers come back.
// The work costs 380 x 90 = 34,200, tax 1,710.
void Month::haveScrewsMade() {
    onMarch(7);
    // BtnExpBom turns the drill screw's component lines into the material to be issued, so it has
    // to come before the save.
    add("生產委外加工作業", {{"CUSTNO", processor}})
        .addLine(ordered(drillScrew, 400, 90))
        .press("BtnExpBom")
        .press("BtnSav");
    // Saving the order already moves the material: 2,000 - 1,600 = 400 kg are left, days before
    // any screws come back.
    EXPECT_EQ(stockOf(wire), 400);
    onMarch(12);
    form("FPcItIssuEdit").press("btnSendToPchin");
    auto receipt = form("FPcIssuIn").editLine({{"SHIPQTY", 380}}).enter({{"TERMS", "隨貨外加"}});
    // The unused material follows from the quantity received, so the receipt is saved first, then
    // calculated, then saved again. The 20 not made give back 80 kg and 20 washers, leaving 480 kg
    // and 120 washers.
    post(receipt.press("BtnSav").press("BtnCalcBomBack").press("BtnSav"), "BtnSendToLeg");
}

// Quoted at list prices; the order gets the drill screws for 500.
void Month::quoteAndTakeTheOrder() {
    login("YATING", initialPassword);
    EXPECT_THROW(chooseMenu("傳票作業"), Error);
    // No prices are entered, so the list prices of 520 and 240 from the item records must appear
    // by themselves.
    auto order = add("訂單(報價)作業", {{"ORDTYPE", "QU"}, {"CUSTNO", wholesaler}})
                     .addLine({{"ITEMNO", drillScrew}, {"ORDQTY", 300}})
                     .addLine({{"ITEMNO", tappingScrew}, {"ORDQTY", 200}})
                     .press("BtnSav");
    // 300 x 520 + 200 x 240
    EXPECT_THAT(print(order, "訂單(報價單)"), HasSubstr("204,000"));

    onMarch(13);
    boxes.type("訂單單號", "OD24030101");
    // The order is a copy of the quotation. Moving to the drill screw first keeps the new price
    // off the tapping screws, which stay at 240.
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
    // SHIPFN "N" keeps the order line open after a part delivery: 300 - 200 = 100 drill screws
    // remain. The line for 200 tapping screws is left as it came.
    auto shipment = form("FPkItShip")
                        .goTo("qDtl", {{"ITEMNO", drillScrew}})
                        .editLine({{"SHIPQTY", 200}, {"SHIPFN", "N"}})
                        .press("BtnSav");
    // 148,000 + 7,400
    EXPECT_THAT(print(shipment, "銷貨出貨單"),
                testing::AllOf(HasSubstr("永岡螺絲工業股份有限公司"), HasSubstr("壹拾伍萬伍仟肆佰元整")));

    onMarch(19);
    shipment.close();
    // The form is opened afresh to pick up the order from the list of open lines, the other way to
    // ship besides the order's own button.
    shipment = open("銷貨出貨單作業").showPage("TabSheet1").press("btnQy");
    shipment.tick("DBGSel", {{"ITEMNO", drillScrew}}).press("BtnOrdToShip");
    // What is offered must be the remainder, 300 - 200 = 100, at the agreed 500 and not the list
    // price of 520.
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
    // The invoice is saved before it is printed, and before the shipment it came from is saved and
    // posted. 35,600 + 1,780 = 37,380.
    EXPECT_THAT(print(form("FAcInvoEdit").press("BtnSav"), "統一發票"), HasSubstr("37,380"));
    post(form("FPkItShip").press("BtnSav"), "BtnSendToLeg");
    // Samples are lent, and stay in stock.
    add("借出單作業", {{"CUSTNO", builder}}).addLine({{"ITEMNO", drillScrew}, {"V10", 2}}).press("BtnSav");
}

// 148,000 + 30,000 - 2,400 = 175,600, tax 8,780: 184,380.
void Month::billTheWholesaler() {
    onMarch(25);
    login("SHUFEN", initialPassword);
    // The first blank is YB20481001, since the builder's sale has taken YB20481000; the billing
    // below names that number.
    auto invoice = open("發票編輯作業").press("BtnGoToFirstBlank").enter({{"CUSTNO", wholesaler}});
    // The invoice sums up the deliveries: 200 + 60 = 260 drill screws, and 200 - 10 = 190 tapping
    // screws after the return.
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
    // The builder pays 30,000 of the 37,380 in cash, so 7,380 stay open. The wholesaler's cheque
    // likewise leaves 184,380 - 100,000 = 84,380.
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
    // One answer for each of the two BtnBatOP presses below.
    boxes.yes("批次沖帳完成").yes("批次沖帳完成");
    // The cheque falls due on 1 April, so it is still outstanding at the end of March and is
    // cleared in honourOurCheque().
    payments.tick("DBGSel", {{"CUSTNO", wireMill}})
        .enter({{"Ed0BANK", "第一銀行"}, {"Ed0Chkno", "FB7100001"}, {"Ed0ChkDt", "20240401"}})
        .press("BtnBatOP");
    // The processor's receipt is of another type, so the list has to be queried again before it
    // can be ticked.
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

    // The trader's receipts reach the ledger here for the first time, as one sum of 72,000 + 3,600
    // = 75,600.
    auto settlement = open("選取進貨單付款作業").showPage("TabSheet1").press("btnQy");
    settlement.press("BtnAll2ApRec").press("BtnSav");
    post(settlement.tick("DBGSelA", {{"CUSTNO", trader}}), "btnLeg");
}

void Month::cashTheCheque() {
    // The day on which the wholesaler's cheque falls due.
    onMarch(29);
    auto notes = open("票據資料查詢").showPage("1應收查詢").press("btnQy");
    post(notes.enter({{"EdToAccno", "1102"}}), "BitBtn2");
    // Up to the end of April both cheques are listed, the one received and the one written.
    EXPECT_THAT(open("支票管理作業").enter({{"Dt02", "2024/4/30"}}).press("btnQy").rows("qMain", "CHECKNO"),
                ElementsAre("KA5520318", "FB7100001"));
}

// Only the two rows that name an account are posted; the 30,000 and the 35,910 have their vouchers already.
void Month::keepTheCashBook() {
    // Two rows are typed in; the builder's 30,000 and the processor's 35,910 get into the totals
    // from the collection and the payment.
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
    // CUCOST takes the counted quantity here, not a cost. The books say 2,000 - 1,600 + 80 = 480
    // kg and 280 - 200 + 10 - 40 = 50 thousand screws, hence the differences of -5 and -2.
    count.goTo("qDtl", {{"ITEMNO", wire}})
        .editLine({{"CUCOST", 475}})
        .goTo("qDtl", {{"ITEMNO", tappingScrew}})
        .editLine({{"CUCOST", 48}})
        .press("BtnSav")
        .press("BtnSendToIoRec");
    // Items whose count agrees with the books must give no line.
    EXPECT_THAT(form("FINItemioEdit").press("BtnSav").rows("qDtl", "ITEMNO,IOQTY"),
                testing::UnorderedElementsAre(wire + "|-5", tappingScrew + "|-2"));
}

// The stock at cost: 475 x 30 + 120 x 60 + 70 x 270 + 48 x 150 = 14,250 + 7,200 + 18,900 + 7,200 = 47,550.
void Month::bookTheMonthsEnd() {
    // Uses the counted quantities, so it follows countTheStock().
    voucher("三月底存貨", {{{"ACCNO", "1211"}, {"DBAMT", 47550}}, {{"ACCNO", "5102"}, {"CRAMT", 47550}}});
    voucher("三月薪資", {{{"ACCNO", "6102"}, {"DBAMT", 32000}}, {{"ACCNO", "1102"}, {"CRAMT", 32000}}});
    post(open("財產管理").showPage("TabSums").press("btnQy"), "BtnSendToLeg");
}

// On the first of April, so none of March's figures may show it.
void Month::honourOurCheque() {
    setToday({2024, 4, 1});
    login();
    // Queued before BtnChkPay, which brings the message up.
    boxes.expect("兌現完成");
    auto cheques = open("帳務票據兌現作業").enter({{"RG0Type", "PI應付"}}).press("BtnChkPay");
    EXPECT_THAT(cheques.rows("qSaChk", "CHECKNO,CHECKCRLDT"), ElementsAre("FB7100001|2024/04/01"));
    auto notes = open("票據資料查詢").press("btnQy");
    // Takes the 63,000 out of 1102. Until then the account holds 1,000,000 - 756,000 for the
    // machine - 50,000 drawn as cash + 100,000 from the wholesaler's cheque - 32,000 in wages =
    // 262,000.
    post(notes.enter({{"EdToAccno", "1102"}}), "BitBtn2");
    // 262,000 - 63,000
    EXPECT_EQ(scalar("select sum(dbamt - cramt) from jaclegd where accno = '1102'"), 199000);
}

} // namespace zumis::test
