// The layouts of the two invoice forms, and of the list of input and output tax.
#pragma once

#include "forms/base/edit_form_design.h"
#include "forms/base/query_form_design.h"

namespace zumis {

// The part common to both invoice forms. Build it first, then hand it to InvoiceBookDesign or
// CompanyInvoiceDesign, which completes the search page.
class InvoiceDesign {
    EditFormDesign& form;

public:
    /// `states` are the choices of the state, as "1:應稅"; `foundLines` holds the result of the line search.
    InvoiceDesign(EditFormDesign& form, const QStringList& states, DataSet& foundLines);

    Button& BtnGoToFirstBlank = form.add<Button>("BtnGoToFirstBlank", "GOTO首張空白", "next");
    // Bound in the constructor's initialiser list, because its choices are not known here.
    RadioGroup& DBRadioGroup1;
    Grid& MGrid = form.addEditableGrid("MGrid", form.qDtl);
    Edit& EdNum = form.add<Edit>("EdNum");
    // Indexed by digit, 0 to 9. Empty until the constructor has run keypad(); the buttons are
    // created through form.add(), and only pointers are kept here.
    std::vector<Button*> digitKeys;
    Button& PNBS = form.add<Button>("PNBS", "BS");
    Button& PnEnter = form.add<Button>("PnEnter", "單價");

    Edit& Ed0Shipno = form.add<Edit>("Ed0Shipno").chars(14);
    Edit& Ed0Custno = form.add<Edit>("Ed0Custno").chars(12);
    Spin& SpYm = form.add<Spin>("SpYm").chars(6);
    CheckBox& CbOnlyVaild = form.add<CheckBox>("CbOnlyVaild", "排除空白");
    Grid& DBGrid1 = form.add<Grid>("DBGrid1", form.qMain);

    Page& TabLines = form.PgCtl.addPage("TabLines", "1發票紀錄查詢", 1);
    Panel& PnLines = form.add<Panel>("PnLines").banded();
    Edit& ED1RcvName = form.add<Edit>("ED1RcvName").tagged(1000).chars(22);
    Edit& ED1RcvId = form.add<Edit>("ED1RcvId").chars(11);
    Edit& ED1Cuno = form.add<Edit>("ED1Cuno").chars(12);
    Edit& Ed1Itname = form.add<Edit>("Ed1Itname").tagged(1000).chars(22);
    DatePicker& Dt11 = form.add<DatePicker>("Dt11");
    DatePicker& Dt12 = form.add<DatePicker>("Dt12");
    // Each choice starts with one character for the state, and the label follows. The index 5,
    // counted from 0, makes %全部 the first selection.
    RadioGroup& RG1Invostate = form.add<RadioGroup>(
        "RG1Invostate", "", QStringList{"0:作廢", "1:應稅", "2:零稅率", "3:免稅", "9:空白", "%全部"}, 5);

    Page& TabNewBook = form.PgCtl.addPage("TabNewBook", "新增發票記錄");
    Panel& PnNewBook = form.add<Panel>("PnNewBook");
    DatePicker& dt31 = form.add<DatePicker>("dt31");
    Edit& EdInvo_CHR = form.add<Edit>("EdInvo_CHR").chars(4);
    Edit& EdInvo_NUM = form.add<Edit>("EdInvo_NUM").chars(12);
    // Starts at 50 and accepts 1 to 99999, so a count of zero cannot be entered.
    Spin& SpNumInvo = form.add<Spin>("SpNumInvo", 50, 1, 99999).chars(6);
    Spin& SpeInvoEnd = form.add<Spin>("SpeInvoEnd").chars(6);
    Combo& CBTaxNameList = form.add<Combo>("CBTaxNameList").chars(24);
    ListBox& ListInvo = form.add<ListBox>("ListInvo");
    Button& BtnExpNewInvoRec = form.add<Button>("BtnExpNewInvoRec", "1.展開發票紀錄");
    // Disabled at the start, as there is nothing to save before step 1 has listed the numbers.
    Button& BtnSaveNewInvoRec = form.add<Button>("BtnSaveNewInvoRec", "2.確定存檔").disabled();
    Button& BtnReSet = form.add<Button>("BtnReSet", "3.清除號碼(準備重轉)");

    /// `more` is the second row of the search panel.
    void designSearch(const ui::Item& more);
    /// A key on the tab 常用品名.
    Button& addItemKey(const QString& itemName);

private:
    void designFields();
    void designInvoice();
    ui::Item keypad();
    void designLineSearch(DataSet& foundLines);
    void designNewBook();

    // Created before the constructor body runs, so designInvoice() can place it while it is empty.
    // addItemKey() may then be called at any time after construction.
    Panel& itemKeys_ = form.add<Panel>("PnItemKeys");
};

class InvoiceBookDesign {
    EditFormDesign& form;

public:
    // Completes the search page of the shared design and fills TabMnRp with a grid on MtmnInvo.
    InvoiceBookDesign(EditFormDesign& form, InvoiceDesign& shared);

    /// The lines of a laser invoice, filled up to a fixed number.
    MemTable& MTDtl = form.add<MemTable>("MTDtl");
    /// One record for each day, for the tax return.
    MemTable& MtmnInvo = form.add<MemTable>("MtmnInvo");
    Page& TabMnRp = form.PgCtl.addPage("TabMnRp", "QR月份發票申報紀錄");
    // Hidden at the start, although the constructor puts it into the search panel; whoever wants
    // it used has to show it.
    Button& BtnToMnRp = form.add<Button>("BtnToMnRp", "轉出發票申報紀錄").hidden();
};

class CompanyInvoiceDesign {
    EditFormDesign& form;

public:
    CompanyInvoiceDesign(EditFormDesign& form, InvoiceDesign& shared);

    Combo& cb0TaxNamelist = form.add<Combo>("cb0TaxNamelist").tagged(-1).chars(24);
    // Finds the highest number and the latest date among a company's used invoices whose period
    // includes :day, both ends counted. State 9, 空白 in the choices above, is left out. A null
    // company name is replaced before the comparison because null equals nothing. The two maxima
    // are taken separately and need not come from one invoice; both are null if none matches.
    Query& QmaxDt = form.add<Query>("QmaxDt", form.TR1,
                                    "select max(invono) as maxno, max(invodt) as maxdt from jacinvom"
                                    " where :day between initdt and fndt and invostate <> '9'"
                                    " and coalesce(taxname, '') = :taxname");
};

class VatListDesign {
    QueryFormDesign& form;

public:
    VatListDesign(QueryFormDesign& form, db::Transaction& reading);

    // Has no initialiser here, since it needs the transaction that is passed to the constructor.
    Query& qSaInvo;
    DatePicker& dt01 = form.add<DatePicker>("dt01");
    DatePicker& dt02 = form.add<DatePicker>("dt02");
    // Two characters, OD, PI or % with a blank, come before each label, as in the choice of cheque
    // cashing.
    RadioGroup& RG0Type = form.add<RadioGroup>("RG0Type", "", QStringList{"OD銷項", "PI進項", "% 全部"});
};

} // namespace zumis
