/*
 * Lays out the invoice forms and the list of input and output tax. InvoiceDesign holds what the
 * two invoice forms share: fields, the invoice page with its on-screen keys, the line search and
 * the page for new numbers. It leaves the search page open until InvoiceBookDesign or
 * CompanyInvoiceDesign calls designSearch() with a second row of its own. Both therefore need a
 * finished InvoiceDesign, and the company form also retitles a column of its grid. VatListDesign
 * is independent of these and fills a plain query form.
 */
#include "forms/finance/invoices/invoice_design.h"

#include "platform/widgets/theme.h"

#include <QScrollArea>

namespace zumis {

using namespace ui;

namespace {
constexpr int keyWidth = 60;
// Shared by the number keys and the item keys; the width applies to the number keys alone, as item
// keys take the width of their panel.
constexpr int keyHeight = 40;
// Goes through bgr() before use, so an ordinary RGB number cannot simply be put in its place.
constexpr int itemKeyColor = 13158398;
} // namespace

// The radio group is made in the initialiser list because its choices come as an argument. Its
// index of -1 selects nothing by itself; the selection comes from INVOSTATE.
InvoiceDesign::InvoiceDesign(EditFormDesign& form, const QStringList& states, DataSet& foundLines)
    : form(form),
      DBRadioGroup1(form.add<RadioGroup>("DBRadioGroup1", "", states, -1).bind(form.qMain, "INVOSTATE")) {
    form.qMain.setSql("finance/invoices/invoices.sql");
    form.qDtl.setSql("select * from jacinvod where invono = :invono order by invoitemname, pk_invod");
    form.qMain.tag = 1000;
    form.qDtl.tag = 1;
    // Invoices are not added or deleted one at a time here; new numbers come in runs from the page
    // 新增發票記錄.
    form.BtnAdd.hide();
    form.BtnDlt.hide();
    form.PnOwnButtons.setContent(BtnGoToFirstBlank);
    // The fields come first, so that masks and calculated fields are known before controls and
    // grids refer to them.
    designFields();
    designInvoice();
    designLineSearch(foundLines);
    designNewBook();
}

// Gives the fields their masks and types and adds the calculated ones. Only their names and
// formats are set here; a calculated field is no column of the table, and its value has to be
// supplied when records are read.
void InvoiceDesign::designFields() {
    using enum FieldType;
    Query& invoice = form.qMain;
    invoice.declare("AMT", {}, mask::amount);
    invoice.declare("TX", {}, mask::amount);
    invoice.declare("MAXDT").readOnly = true; // stays null in an unused book
    invoice.calculated("mttl", Number, "本單合計", mask::amount);
    invoice.calculated("rpState", Text, "類別");
    invoice.calculated("StrTwTTl", Text, "合計大寫");
    invoice.calculated("tw_date", Text, "民國日期");
    for (const char* datePart : {"yy", "mm", "dd"})
        invoice.calculated(datePart, Integer);
    // Makes ten text fields, a0 to a9. The digit is turned into text before it is joined to the
    // letter; adding the number itself to u'a' would be arithmetic and give a character code.
    for (int digit = 0; digit <= 9; ++digit)
        invoice.calculated(u'a' + QString::number(digit), Text);
    // Not the same as AMT of the invoice: this one belongs to a line and stands as 單價*數量 beside
    // the stored INVOAMT, so the two can be compared. A price of 25 and a quantity of 3 stand
    // against 75.
    form.qDtl.calculated("Amt", Number);
}

void InvoiceDesign::designInvoice() {
    // Makes controls that are tied to fields of the main query. Read-only and calculated values
    // such as MAXDT and mttl are placed with text(), the ones to be typed with edit() or date().
    const Bound main(form, form.qMain);
    MGrid.design({{"INVOITEMNAME", "品名", 24},
                  {"INVOQTY", "數量", 8, mask::number},
                  {"INVOUNIT", "單位", 6},
                  {"INVOPRICE", "單價", 10, mask::number},
                  {"INVOAMT", "金額", 12, mask::amount},
                  {"Amt", "單價*數量", 11, mask::amount},
                  {"INVORMK", "備註", 16},
                  {"INVOKG", "重量", 8, "#,###.####"},
                  {"KGPRICE", "重量單價", 9, "#,###.####"},
                  {"INVOR1", "備註1", 14},
                  {"INVOR2", "備註2", 14},
                  {"INVOR3", "備註3", 14}});

    // Created without a parent; it gets one when it is placed on the page 常用品名, and from then on
    // Qt deletes it together with that page.
    auto* scrolled = new QScrollArea;
    scrolled->setFrameShape(QFrame::NoFrame);
    // Lets the inner panel follow the width of the area and grow as item keys are added later.
    // Without it the panel would keep its own size.
    scrolled->setWidgetResizable(true);
    // itemKeys_ is still empty at this point and is filled by addItemKey(). The stretch below it
    // keeps a few keys at the top instead of spreading them over the height.
    scrolled->setWidget(&form.add<Panel>({}).setContent(Column{itemKeys_, Stretch{}}));
    Pages& keys = form.add<Pages>("PGKeys").chars(28);
    keys.addPage("TabItemNames", "常用品名").setContent(*scrolled);
    keys.addPage("TabKeypad", "數字鍵盤").setContent(keypad());

    form.Ts1.setContent(Column{
        Fields{{"發票號碼", main.text("INVONO").chars(14), "日期", main.date("INVODT"), "目前最後日期",
                main.text("MAXDT").chars(11), "類別", DBRadioGroup1},
               {"客戶編號", main.edit("CUSTNO").chars(14), "買受人編號", main.edit("RCVNO").chars(12),
                "買受人抬頭", main.edit("RCVNAME")},
               {"出貨單號", main.edit("SHIPNO"), "電話", main.edit("INVOTEL"), "地址", main.edit("INVOADD")},
               {"發票公司", main.text("TAXNAME"), "發票備註", main.edit("INVORMK")}},
        Row{form.pndtl, Stretch{}, "金額", main.text("AMT").chars(13), "TAX", main.edit("TX").chars(11),
            "本單合計", main.text("mttl").chars(13)},
        Grow{Row{Grow{MGrid}, keys}}});
}

// Builds the number keys and returns their layout. Call it once only: it appends to digitKeys and
// creates buttons with fixed names.
Item InvoiceDesign::keypad() {
    // Added in ascending order so that the index equals the digit, which the rows below rely on:
    // digitKeys[7] is the key 7.
    for (int digit = 0; digit <= 9; ++digit)
        digitKeys.push_back(&form.add<Button>("PNN_" + QString::number(digit), QString::number(digit)));
    const auto key = [](Button& button) -> Button& {
        button.setFixedSize(keyWidth, keyHeight);
        // A click on the key leaves the focus where it was, so the user does not lose the place in
        // the grid while entering numbers.
        button.setFocusPolicy(Qt::NoFocus);
        return button;
    };
    // Gives three neighbouring keys: digits(7) is 7, 8, 9. Called with 7, 4 and 1, it puts the
    // high digits on top, as on a calculator.
    const auto digits = [&](int first) {
        return Row{key(*digitKeys[first]), key(*digitKeys[first + 1]), key(*digitKeys[first + 2])};
    };
    EdNum.setAlignment(Qt::AlignRight);
    return Column{EdNum,    digits(7), digits(4), digits(1), Row{key(*digitKeys[0]), key(PNBS), key(PnEnter)},
                  Stretch{}};
}

Button& InvoiceDesign::addItemKey(const QString& itemName) {
    Button& key = form.add<Button>({}, "");
    // Qt takes a single & in a button text as the mark of a shortcut, so it is doubled: A&B is
    // stored as A&&B and shown as A&B. Code that needs the item name should therefore not read it
    // back from text().
    key.setText(QString(itemName).replace(u'&', "&&"));
    // Numbered by the keys already in the panel, so the first is PNAddItname0. This must come
    // before setContent(), which puts the new key among them, and it relies on earlier keys
    // staying in the panel.
    key.setName("PNAddItname" + QString::number(itemKeys_.findChildren<QPushButton*>().size()));
    key.setFixedHeight(keyHeight);
    key.setFocusPolicy(Qt::NoFocus);
    // The width of the text is ignored, so a long item name cannot widen the panel; the key takes
    // the width there is.
    key.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    key.setPalette(QPalette(bgr(itemKeyColor)));
    itemKeys_.setContent(key);
    return key;
}

// Not called by the InvoiceDesign constructor, because the second row differs: the invoice book
// passes a button, the company form a choice of company. Each form calls it once.
void InvoiceDesign::designSearch(const Item& more) {
    form.PnQry.setContent(Column{Row{"發票號碼", form.QQ1, "出貨單號", Ed0Shipno, "客戶編號", Ed0Custno,
                                     "發票月份", SpYm, CbOnlyVaild, Stretch{}, form.La0},
                                 more});
    DBGrid1.hinted("發票清單")
        .design({{"INVONO", "", 12},
                 {"INVODT", "", 11},
                 {"rpState", "", 7},
                 {"CUSTNO", "", 10},
                 {"RCVNO", "", 11},
                 {"RCVNAME", "", 26},
                 {"AMT", "", 11},
                 {"TX", "", 9},
                 {"mttl", "", 11},
                 {"SHIPNO", "", 13},
                 {"TAXNAME", "", 14},
                 {"INVORMK", "", 24}});
    form.TabNewQy.setContent(Grow{DBGrid1});
}

// The grid only displays foundLines; the search that fills it belongs to the caller. One row is
// one invoice line, so the heading data of an invoice repeat for each of its items.
void InvoiceDesign::designLineSearch(DataSet& foundLines) {
    PnLines.setContent(Column{Row{"買受人抬頭", ED1RcvName, "買受人編號", ED1RcvId, "客戶編號", ED1Cuno,
                                  "品名", Ed1Itname, Stretch{}},
                              Row{"發票日期", Dt11, "～", Dt12, "類別", RG1Invostate, Stretch{}}});
    Grid& grid = form.add<Grid>("DBGInvoRec", foundLines).hinted("發票紀錄");
    grid.design({{"INVODT", "日期", 11},
                 {"INVONO", "發票號碼", 12},
                 {"INVOSTATE", "類別", 5},
                 {"RCVNO", "買受人編號", 11},
                 {"RCVNAME", "買受人抬頭", 24},
                 {"INVOITEMNAME", "品名", 22},
                 {"INVOQTY", "數量", 8, mask::number},
                 {"INVOUNIT", "單位", 5},
                 {"INVOPRICE", "單價", 10, mask::number},
                 {"INVOAMT", "金額", 12, mask::amount},
                 {"CUSTNO", "客戶編號", 10},
                 {"SHIPNO", "出貨單號", 13}});
    TabLines.setContent(Column{PnLines, Grow{grid}});
}

// The inputs and the first button share a panel, while saving and clearing stand below it, so the
// numbered buttons read downwards in the order of the steps.
void InvoiceDesign::designNewBook() {
    PnNewBook.setContent(Column{Fields{{"起始日期", dt31},
                                       {"發票字軌", EdInvo_CHR},
                                       {"起始號碼", EdInvo_NUM},
                                       {"張數", SpNumInvo},
                                       {"截止月份", SpeInvoEnd},
                                       {"發票公司", CBTaxNameList}},
                                BtnExpNewInvoRec});
    TabNewBook.setContent(
        Grow{Row{Column{PnNewBook, BtnSaveNewInvoRec, BtnReSet, Stretch{}}, ListInvo.chars(28), Stretch{}}});
}

InvoiceBookDesign::InvoiceBookDesign(EditFormDesign& form, InvoiceDesign& shared) : form(form) {
    using enum FieldType;
    shared.designSearch(Row{BtnToMnRp, Stretch{}});
    // The table lives in memory, so its fields have to be defined here before the grid below is
    // built on them.
    MtmnInvo.define({{"invodt", Date, 0, "日期"},
                     {"no_s", Text, 20, "號碼起"},
                     {"NO_E", Text, 20, "迄"},
                     {"INVOAMT", Integer, 0, "發票總金額", mask::amount},
                     {"TAXAMT", Integer, 0, "稅額", mask::amount},
                     {"disNORmk", Text, 250, "作廢號碼"}});
    Grid& grid = form.add<Grid>("DBGMnInvo", MtmnInvo).hinted("發票申報紀錄");
    TabMnRp.setContent(grid.design({{"invodt", "", 11},
                                    {"no_s", "", 12},
                                    {"NO_E", "", 12},
                                    {"INVOAMT", "", 13},
                                    {"TAXAMT"},
                                    {"disNORmk", "", 40}}));
}

CompanyInvoiceDesign::CompanyInvoiceDesign(EditFormDesign& form, InvoiceDesign& shared) : form(form) {
    // Groups the invoices by company, so that the numbers of one company follow each other.
    form.qMain.setOrder("iv.taxname, iv.invono");
    // Sets the column title and then the label of the field to the same text, so that both name
    // the amount alike.
    form.qDtl["INVOAMT"].label = shared.MGrid.column("INVOAMT").title = "金額(批)";
    // Lays out the grid again so that the new title takes effect. The columns are copied first, so
    // design() does not receive the very list it is about to replace.
    shared.MGrid.design(std::vector(shared.MGrid.columns()));
    shared.designSearch(
        Row{"公司別", cb0TaxNamelist,
            Grow{form.add<Label>({}, "公司別選項請到常數檔編輯 [U_invos001]多公司發票選項").note()}});
}

// The query is made in the initialiser list because its transaction comes from the caller and is
// not kept here. That transaction has to live as long as the query.
VatListDesign::VatListDesign(QueryFormDesign& form, db::Transaction& reading)
    : form(form), qSaInvo(form.add<Query>("qSaInvo", reading, "finance/invoices/vat_list.sql")) {
    form.TabSheet1.setCaption("進銷項發票查詢");
    form.Panel3.setContent(Row{"發票日期", dt01, "～", dt02, "類別", RG0Type, Stretch{}});
    // MGRID is the query form's own grid. Output and input tax have a column each, so both kinds
    // can stand in one list and still be told apart.
    form.MGRID.setDataSet(&qSaInvo);
    form.MGRID.hinted("進銷項發票")
        .tickable()
        .design({{"SHIPTYPE", "類別", 6},
                 {"PDT1", "發票日期", 11},
                 {"INVONO", "發票號碼", 12},
                 {"TTLNTARAMT", "金額", 13, mask::amount},
                 {"OUTTAX", "銷項TAX額", 11, mask::amount},
                 {"INTAX", "進項TAX額", 11, mask::amount},
                 {"SHIPDT", "銷(進)貨日期", 13},
                 {"ARYM", "帳期", 7, "0"},
                 {"CUSTNO", "客戶(廠商)編號", 14},
                 {"CUSTNAMES", "客戶(廠商)名稱", 16},
                 {"SMRMK", "備註", 24}});
    form.TabSheet1.setContent(Grow{form.MGRID});
}

} // namespace zumis
