// The customer and supplier forms, and through them the edit-form base.
#include "foundation/data/shared_data.h"
#include "foundation/routines.h"
#include "foundation/session.h"
#include "platform/io/files.h"
#include "sales/partners/customer_form.h"
#include "tests/driver/trading_test.h"
#include "tests/support/outside_tools.h"

#include <QApplication>
#include <QFocusEvent>

namespace zumis::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Partners = TradingTest;

const QString customers = "客戶主檔編輯";
const QString noRight = "權限不足 無法進行修改";
const QString stillEditing = "尚在編輯狀態";

TEST_F(Partners, ACustomerIsAddedChangedFoundCopiedAndDeleted) {
    auto form = open(customers).press("BtnAdd");
    form.enter({{"CUSTNO", "C2"},
                {"CUSTNAME", "A永豐餘造紙公司"},
                {"CUSTTEL1", "02-23456789 分機 1234567890"},
                {"CUSTTYPE", "3"}});
    form.addLine({{"TELRMK", "初次拜訪"}}).press("BtnSav");
    // The values not entered are filled in at Save: the short name from the first four characters
    // of the full name, sysno from the customer's own number, and defaults for payment, invoice
    // type and date.
    EXPECT_EQ(
        rows(
            "select custnames, sysno, custpay, custtype, invotype, cruser, custdate from jsacustm where custno = 'C2'"),
        QStringList("A永豐餘|C2|31|3|空白|ADMIN|8888/08/08"));

    form.enter({{"CUSTBOSS", "何老闆"},
                {"CUSTADD", "台北市中正區重慶南路一段"},
                {"CUSTADD2", "122號"},
                {"CUSTADD3", "5樓之3"}})
        .press("BtnSav")
        .picture("customer");
    // The two boxes after the address continue it: they stand on the line below, under its caption.
    std::map<QString, QRect> at;
    // Collects each field's box in window coordinates, since positions relative to different
    // parents could not be compared. The cast leaves out line edits that are not field inputs.
    for (const QLineEdit* box : form.as<Form>().findChildren<QLineEdit*>())
        if (const auto* input = dynamic_cast<const Edit*>(box))
            at[input->fieldName()] = QRect(box->mapTo(box->window(), QPoint()), box->size());
    for (const char* continuation : {"CUSTADD2", "CUSTADD3"}) {
        EXPECT_GE(at[continuation].top(), at["CUSTADD"].bottom()) << continuation;
        EXPECT_LT(at[continuation].top(), at["CUSTDVADD"].top()) << continuation;
    }
    EXPECT_EQ(at["CUSTADD2"].left(), at["CUSTADD"].left());
    // Besides the typed line, Save adds one that carries the telephone number, cut to the 20
    // characters its column holds.
    EXPECT_EQ(rows("select teldt, tp_cud, telrmk from jsacustdtel order by 1"),
              QStringList({"2024/03/15||初次拜訪", "8888/08/09|02-23456789 分機 12345|"}));

    // In this search box % works as a pattern, so the name is found by its middle.
    form.submit("EDnm", "%永豐%").picture("customer-search");
    EXPECT_EQ(form.rows("qMain", "CUSTNO,CUSTBOSS"), QStringList("C2|何老闆"));

    boxes.type("請先輸入新記錄之客戶編號", "c3");
    form.press("BtnCopyAdd").press("BtnSav");
    EXPECT_EQ(rows("select custtype, custboss from jsacustm where custno = 'C3'"), QStringList("3|何老闆"));

    // The wrong password must leave C2 in place; deleteRecord then deletes it.
    boxes.type("登入密碼", "wrong").expect("密碼不符");
    form.goTo("qMain", {{"CUSTNO", "C2"}}).press("BtnDlt");
    deleteRecord(form);
    // C2's contact lines go with it, and the copy's own line stays.
    EXPECT_EQ(rows("select custno from jsacustdtel"), QStringList("C3"));
    // One record of a deletion for two attempts: the refused one is not logged.
    EXPECT_EQ(scalar("select count(*) from jmisparad where paramname = 'Delete Rec'"), 1);
}

// A box takes as many characters as its column holds, and the status line says when one more does not fit.
TEST_F(Partners, ABoxThatIsFullSaysSo) {
    auto form = open(customers).press("BtnAdd").enter({{"CUSTNO", "C2"}});
    findInput(form.as<Form>(), form.set("qMain"), "CUSTCONTACT")->focus();
    // 王 is the 40th character and still fits; 李 is the one that raises the message. The limit
    // counts characters, not bytes.
    typeKeys(QString(39, u'A') + "王李");
    EXPECT_THAT(status().toStdString(), HasSubstr("已滿：最多 40 個字"));
    form.focusCell("CUSTCONTACT");
    // Empties the status line, so that the checks below cannot be met by the earlier message.
    gpShowStatus({});
    // This fills the cell to exactly 20, which is no reason for a message. The field has the same
    // name as the box above but belongs to the detail lines and is shorter.
    typeKeys(QString(19, u'B') + "陳");
    EXPECT_EQ(status(), "");
    typeKeys("林\n");
    EXPECT_THAT(status().toStdString(), HasSubstr("已滿：最多 20 個字"));
    EXPECT_EQ(form["CUSTCONTACT"].text(), QString(39, u'A') + "王");
    EXPECT_EQ(form.set("qDtl")["CUSTCONTACT"].text(), QString(19, u'B') + "陳");
}

TEST_F(Partners, TheContactLogLeadsToItsCustomerWhoGetsAnInvoiceSetting) {
    auto form = open(customers).press("BtnAdd").enter({{"CUSTNO", "C7"}});
    form.addLine({{"TELRMK", "詢問交期"}}).press("BtnSav");
    // Moves to C1 first, so that finding C7 again must come from the button on the contact log.
    form.submit("QQ1", "C1").showPage("2通聯記錄查詢").submit("Ed2TelRmk", "%交期").press("Btn1goto");
    form.enter({{"CbTaxChoose", "永豐"}}).get<RadioGroup>("RgEinvoType").setIndex(1);
    form.press("BtnAddEinvoSetup").press("BtnSav");
    // The invoice setting is kept as a marked line in the contact log, and it belongs to C7, the
    // customer reached through the log.
    EXPECT_EQ(rows("select custno, custcontact, telrmk, cudrmk from jsacustdtel where tp_cud = '[CUSETUP]'"),
              QStringList("C7|[發票歸屬]|永豐|[REC]"));
}

// The lists are made when the first of them is used, so they also offer what was stored after the opening.
TEST_F(Partners, TheListsOfferTheValuesInUse) {
    auto form = open(customers);
    // Stored after the form is open, so a list read during the opening would lack these values.
    insert("jsacustm", {{"custno", "C8"},
                        {"custname", "東京商事"},
                        {"custtype", "1"},
                        {"cuarea", "北區"},
                        {"cunation", "日本"},
                        {"custcurr", "JPY"},
                        {"salesname1", "王小明"}});
    auto& searchBySales = form.get<Combo>("CB0Sales");
    // A focus event sent directly stands in for tabbing into the box, and fills the lists of the
    // boxes that were not touched as well.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&searchBySales, &focus);
    EXPECT_THAT(searchBySales.items(), Contains("王小明"));
    const std::pair<const char*, const char*> lists[] = {
        {"DBCxArea", "北區"}, {"DBCxNation", "日本"}, {"DBCCurr", "JPY"}, {"CBSales", "王小明"}};
    for (const auto& [list, value] : lists) {
        const auto& combo = form.get<Combo>(list);
        EXPECT_GT(combo.count(), 1) << list; // filled by the same pass
        EXPECT_THAT(combo.items(), Contains(value)) << list;
        // The empty first entry lets the clerk choose no value.
        EXPECT_EQ(combo.items().first(), "") << list;
    }
    EXPECT_EQ(form.get<Combo>("CBNA").items(), form.get<Combo>("DBCxNation").items());
}

TEST_F(Partners, ARefusedKeyCanBeCorrectedAndTouchesNobodyElse) {
    auto form = open(customers).press("BtnAdd");
    // The four refusals come in this order: C_ is not accepted as a pattern for a parent, then the
    // number is missing, then it begins with a blank, then it is already taken by C1.
    boxes.expect("母公司編號錯誤")
        .expect("請輸入 客戶編號 之值")
        .expect("值之首尾不可有空白字元")
        .expect("新增記錄之鍵值重複");
    form.enter({{"CUSTTEL1", "555"}, {"SYSNO", "C_"}}).press("BtnSav");
    form.enter({{"CUSTNO", " C2"}}).press("BtnSav").enter({{"CUSTNO", "C1"}}).press("BtnSav");
    form.enter({{"CUSTNO", "C2"}}).press("BtnSav");
    // A single contact line, C2's, shows that the refused saves left nothing behind and that C1
    // got none.
    EXPECT_EQ(rows("select custno, tp_cud from jsacustdtel"), QStringList("C2|555"));
    // Once stored, the number is locked.
    EXPECT_FALSE(form.as<Form>().inputOf(form.set("qMain"), "CUSTNO").editable());
}

TEST_F(Partners, NothingButSaveCommitsAnEdit) {
    auto form = open(customers).enter({{"CUSTBOSS", "王"}}).addLine({{"TELRMK", "來電"}});
    // One refusal each for the search box, the query button and closing the form.
    boxes.expect(stillEditing).expect(stillEditing).expect(stillEditing);
    form.submit("QQ1", "C%").press("btnQy").close();
    EXPECT_TRUE(form.isOpen());

    // Fails the save at its last step, when the rows have been sent but not committed.
    session().gDbMain.beforeCall = [](const QString& sql) {
        if (sql == "commit")
            throw db::DatabaseError("disk full");
    };
    boxes.expect("存檔時資料庫發生錯誤");
    form.press("BtnSav");
    // The hook must be gone before anything else commits. The typed value is still in the form, so
    // the clerk could save again.
    session().gDbMain.beforeCall = nullptr;
    EXPECT_EQ(form["CUSTBOSS"], "王");

    cancel(form);
    EXPECT_EQ(form["CUSTBOSS"], "");
    EXPECT_TRUE(form.set("qDtl").isEmpty());
    // The count of 0 shows that the failed save was undone in the database as well as in the form.
    EXPECT_EQ(scalar("select count(*) from jsacustdtel"), 0);
    EXPECT_FALSE(form.close().isOpen());
}

TEST_F(Partners, RightsHideLockAndRefuse) {
    // Besides the letters, the rights name a field to lock and captions to hide, such as the
    // English name, the tax number column and the address list.
    loginWithRights({{customers, "YNN&&*P*[qMainCUSTPAY](英文名稱)[統一編號]地址明細[新增明細&Z]"},
                     {"廠商資料編輯", "NYY&&"}});
    auto form = open(customers);
    auto& customer = form.as<TFsaCustDtlEdit>();
    for (const char* hidden : {"BtnDlt", "BtnRfh", "CBQRD", "CUSTENAME", "DBGAddress", "BtnAdd1"})
        EXPECT_FALSE(form.offers(hidden)) << hidden;
    // The menu and the keyboard are tried as well as the button, since hiding the button alone
    // would leave these two ways to delete.
    form.choose("DBGList", "PMF6").key("DBGList", Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_FALSE(customer.DBGList.shows(customer.DBGList.column("CUSTID")));

    form.press("BtnAdd").enter({{"CUSTNO", "C2"}});
    EXPECT_FALSE(customer.inputOf(customer.qMain, "CUSTPAY").editable());
    cancel(form);
    // Changing a field and adding a line are both refused. Neither starts an edit, so the form
    // closes without a question.
    boxes.expect(noRight).expect(noRight);
    form.enter({{"CUSTBOSS", "王"}}).addLine({});
    EXPECT_FALSE(form.close().isOpen());

    auto suppliers = open("廠商資料編輯");
    EXPECT_FALSE(suppliers.offers("BtnCopyAdd"));
    boxes.expect(noRight);
    // The copy button is gone, but its menu entry still answers; it is refused and the list keeps
    // its one supplier.
    suppliers.choose("DBGList", "PMCopyAdd");
    EXPECT_EQ(suppliers.set("qMain").recordCount(), 1);
}

TEST_F(Partners, InExplicitModifyModeNothingChangesBeforeModify) {
    // The setting is made before the form opens, and the fields then start locked.
    setSetting("gbShow_editButton", "Y");
    auto form = open(customers);
    EXPECT_FALSE(form.as<Form>().inputOf(form.set("qMain"), "CUSTBOSS").editable());
    // The first addLine comes before Modify and is refused; the entries after it are accepted and
    // saved.
    boxes.expect("請先按『修改』按鈕");
    form.addLine({})
        .press("BtnMdf")
        .enter({{"CUSTBOSS", "王"}})
        .addLine({{"TELRMK", "倉庫"}}, "QAddDtl")
        .press("BtnSav");
    EXPECT_EQ(rows("select telrmk from jsacustdtel where telrmk <> ''"), QStringList("倉庫"));
    deleteRecord(form);
    EXPECT_EQ(scalar("select count(*) from jsacustdtel"), 0);
}

TEST_F(Partners, AnImportIsOneEditThatSkipsKnownNumbers) {
    // 100 is a supplier, yet its number counts as known, so the import skips it.
    insert("jsacustm", {{"custno", "100"}, {"custtype", "A"}});
    // The quoted name contains a comma that must not split it, and 許功蓋 are characters whose second
    // Big5 byte is a backslash. The second 007 is skipped, and 8 comes in with its number alone.
    writeWholeFile(inHome("c.csv"), "編號,名稱\n100,已有\n007,\"許功蓋, 公司\",123,地址,送貨\n007,重複\n8\n");
    auto form = open(customers);
    boxes.expect("請先開啟主檔CSV").choose(inHome("c.csv")).expect("轉入完成");
    form.press("BtnInputCsv").press("BtnOpenCuCsv").press("BtnInputCsv");
    cancel(form);
    // After the cancel the three partners from before remain: C1, S1 and 100.
    EXPECT_EQ(scalar("select count(*) from jsacustm"), 3);
    boxes.expect("轉入完成");
    // The file opened earlier is still loaded, so it can be imported again without choosing it.
    form.press("BtnInputCsv").press("BtnSav");
    EXPECT_EQ(
        rows("select custno, custname, custdvadd from jsacustm where custno in ('007', '8') order by 1"),
        QStringList({"007|許功蓋, 公司|送貨", "8||"}));
}

TEST_F(Partners, TheListIsSearchedExportedAndTurnedIntoLabels) {
    insert("jsacustm", {{"custno", "007"}, {"custtype", "0"}, {"custpay", 31}});
    insert("jpkshipm", {{"shipno", "OD1"}, {"custno", "C1"}, {"shipdt", QDate(2023, 8, 1)}});
    auto form = open(customers);
    // Choice 1 finds customers who have shipped, but not within the given months, so 007 without a
    // shipment is left out. Choice 2 includes such customers. The shipment of 1 August 2023 lies
    // within 8 months of the test's date, 15 March 2024, but not within 6.
    const std::tuple<int, int, QStringList> searches[] = {
        {1, 6, {"C1"}}, {2, 8, {"007"}}, {2, 6, {"007", "C1"}}};
    for (const auto& [choice, months, found] : searches)
        EXPECT_EQ(
            form.enter({{"RGOD", choice}, {"SpNoShipMn", months}}).press("btnQy").rows("qMain", "CUSTNO"),
            found);

    form.choose("DBGList", "pmExcel");
    EXPECT_THAT(sheetAsShown(boxes.opened.last()).toStdString(), HasSubstr("C1|大同機械|"));
    // The user ADMIN is part of the first name listed but equals none, so names must be compared
    // whole.
    setSetting("gsUserAllowExport", "ADMINISTRATOR;ANNA");
    boxes.expect("權限不足 不可轉出資料");
    form.choose("DBGList", "pmExcel");

    form.press("BtnAppendAllToMtBar").picture("customer-labels");
    // C1 is already on the label list from the button above, and adding it again leaves the count
    // at 2.
    form.as<TFsaCustDtlEdit>().AddToLabelList("C1");
    EXPECT_EQ(FDmPuB().MtBAR.recordCount(), 2);
}

TEST_F(Partners, ASupplierWithoutATypeGetsA) {
    auto form = open("廠商資料編輯")
                    .press("BtnAdd")
                    .enter({{"CUSTNO", "S2"}, {"CUSTNAME", "春雨工廠"}, {"CUSTTEL1", "555"}});
    form.addLine({{"TELRMK", "詢價"}})
        .press("BtnSav")
        .showPage("基本資料")
        .picture("supplier")
        .doubleClick("DBGSel");
    // The missing type becomes A for the new supplier, while S1 keeps its C.
    EXPECT_EQ(form.rows("qMain", "CUSTNO,CUSTTYPE,CUSTNAMES"), QStringList({"S1|C|中鋼", "S2|A|"}));
    // Unlike a new customer, a new supplier gets no extra contact line for its telephone number.
    EXPECT_EQ(rows("select telrmk from jsacustdtel"), QStringList("詢價"));
    EXPECT_EQ(FDmPuB().MtBAR["BarStr"].text(), "15S2");
}

} // namespace
} // namespace zumis::test
