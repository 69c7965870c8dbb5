// The layouts of the cash book, the cheque register and cheque cashing.
#pragma once

#include "forms/base/edit_form_design.h"
#include "forms/base/query_form_design.h"

namespace zumis {

/// One editable list of JPKSHIPPAYD on the search page, which comes first.
class PaymentListDesign {
    EditFormDesign& form;

public:
    // Run this constructor before that of CashBookDesign or ChequeRegisterDesign: both take the
    // finished list and put its controls into their own panels.
    explicit PaymentListDesign(EditFormDesign& form);

    DatePicker& Dt01 = form.add<DatePicker>("Dt01");
    DatePicker& Dt02 = form.add<DatePicker>("Dt02");
    Grid& DBGMain = form.addEditableGrid("DBGMain", form.qMain);
};

class CashBookDesign {
    EditFormDesign& form;

public:
    // The list is used while the layout is built and is not stored, so later code must reach Dt01,
    // Dt02 and DBGMain through the PaymentListDesign itself.
    CashBookDesign(EditFormDesign& form, PaymentListDesign& list);

    Combo& CB0ColeBank = form.add<Combo>("CB0ColeBank").chars(16);
    Edit& Ed0PayType = form.add<Edit>("Ed0PayType").chars(12);
    Edit& EdToAccno = form.add<Edit>("EdToAccno").tagged(-1).chars(10);
    // Ticked at the start. By the help text, the counter account then gets one line for receipts
    // and one for payments: three receipts and two payments make two such lines instead of five.
    CheckBox& CBTtl = form.add<CheckBox>("CBTtl", "彙總對切", true);
    DatePicker& DtLeg = form.add<DatePicker>("DtLeg");
    Button& BtnCashToLeg = form.add<Button>("BtnCashToLeg", "拋轉傳票 傳票日期:", "send");
    Label& PNBln = form.add<Label>("PNBln");

    // Reads the same SQL file as the main query but is a data set of its own, so the cheques can
    // have their own order and conditions while the book shows another period.
    Query& qSaChk = form.addDetail("qSaChk", "finance/cash/payments.sql", 0);
    Page& TabSheet1 = form.PgCtl.addPage("TabSheet1", "1票據查詢及兌現", 1);
    Panel& PnCheques = form.add<Panel>("PnCheques").banded();
    DatePicker& Dt11 = form.add<DatePicker>("Dt11");
    DatePicker& Dt12 = form.add<DatePicker>("Dt12");
    Edit& Ed1Chkno = form.add<Edit>("Ed1Chkno").chars(12);
    Combo& CB1ColeBank = form.add<Combo>("CB1ColeBank").chars(14);
    // Ticked at the start, so the page opens on the cheques that still wait to be cashed.
    CheckBox& CBOnlyUnPay = form.add<CheckBox>("CBOnlyUnPay", "只查未兌現", true);
    Button& BtnChkPay = form.add<Button>("BtnChkPay", "兌現勾選紀錄並拋轉現金收支紀錄", "ok");
    Grid& DBGSel = form.add<Grid>("DBGSel", qSaChk).tickable();

private:
    void designRows(PaymentListDesign& list);
    void designCheques();
    void designHelp();
};

class ChequeRegisterDesign {
    EditFormDesign& form;

public:
    ChequeRegisterDesign(EditFormDesign& form, PaymentListDesign& list);

    RadioGroup& RG0Dt = form.add<RadioGroup>("RG0Dt", "", QStringList{"支票到期日", "收(開)票日"});
    // The last argument is the index of the first selection, counted from 0, so the register
    // starts with 全部票據.
    RadioGroup& RGChkArAp =
        form.add<RadioGroup>("RGChkArAp", "", QStringList{"應收票據", "應付票據", "全部票據"}, 2);
    Combo& CBColeBank = form.add<Combo>("CBColeBank").chars(22);
    Combo& CBPayType = form.add<Combo>("CBPayType").chars(12);
};

class ChequeCashingDesign {
    QueryFormDesign& form;

public:
    ChequeCashingDesign(QueryFormDesign& form, db::Connection& connection);

    // Has to stand above qSaChk, whose initialiser passes it on. In the other order the query
    // would receive a reference that is not yet bound.
    Transaction& TRChk;
    Query& qSaChk = form.add<Query>("qSaChk", TRChk, "finance/cash/document_cheques.sql").live();
    Edit& Ed0Cuno = form.add<Edit>("Ed0Cuno").chars(12);
    DatePicker& dt01 = form.add<DatePicker>("dt01");
    DatePicker& dt02 = form.add<DatePicker>("dt02");
    Edit& Ed0Chkno = form.add<Edit>("Ed0Chkno").chars(14);
    CheckBox& CBOnlyUnPay = form.add<CheckBox>("CBOnlyUnPay", "只查未兌現", true);
    // Each choice starts with two characters, OD, PI or % with a blank, and the label follows
    // them.
    RadioGroup& RG0Type = form.add<RadioGroup>("RG0Type", "", QStringList{"OD應收", "PI應付", "% 全部"});
    Button& BtnChkPay = form.add<Button>("BtnChkPay", "兌現勾選紀錄", "ok");
};

} // namespace zumis
