// The layout of the list of notes and accounts that are payable or receivable.
#pragma once

#include "forms/base/query_form_design.h"
#include "forms/finance/ledger/accounts_design.h"

namespace zumis {

// Keeps the search fields, both lists and the settlement settings of the notes form.
// Initialisation follows the order of declaration: the form, the two queries, then the controls,
// some of which depend on earlier ones. The enums name the button positions of the radio groups,
// so their order is tied to the captions.
class NotesDesign {
    QueryFormDesign& form;

public:
    NotesDesign(QueryFormDesign& form, AccountsDesign& module);

    // Both queries must precede ArGrid, whose initialiser already binds to qArCheck.
    Query& qApCheck;
    Query& qArCheck;

    // Matches the captions of RGtype by position: Notes is 0 for 票據, Accounts is 1 for 帳款.
    enum Kind { Notes, Accounts };
    RadioGroup& RGtype = form.add<RadioGroup>("RGtype", "查詢類別", QStringList{"票據", "帳款"}, Notes, 1);
    CheckBox& CBLEGDT = form.add<CheckBox>("CBLEGDT", "傳票日", true);
    DatePicker& DT01 = form.add<DatePicker>("DT01");
    DatePicker& DT02 = form.add<DatePicker>("DT02");
    CheckBox& Cbchkdt = form.add<CheckBox>("Cbchkdt", "到期日", true);
    DatePicker& DT11 = form.add<DatePicker>("DT11");
    DatePicker& DT12 = form.add<DatePicker>("DT12");
    Edit& EdChkno = form.add<Edit>("EdChkno").chars(18);
    Edit& Ed0Dno = form.add<Edit>("Ed0Dno").chars(11);
    Edit& Ed0Dno1 = form.add<Edit>("Ed0Dno1").chars(11);
    // Same rule for RgCheckPay: 0 is 全部, 1 is 已兌現 and 2 is 未兌現. A new state needs its caption at
    // the same position.
    enum Cashing { AnyState, Cashed, NotCashed };
    RadioGroup& RgCheckPay = form.add<RadioGroup>("RgCheckPay", "", QStringList{"全部", "已兌現", "未兌現"});

    // Declared ahead of its two pages, which are added to it.
    Pages& PgLists = form.add<Pages>("PgLists");
    Page& TabPayable = PgLists.addPage("TabPayable", "0應付查詢");
    Page& TabReceivable = PgLists.addPage("TabReceivable", "1應收查詢", 1);
    Grid& ArGrid = form.add<Grid>("ArGrid", qArCheck);

    Edit& EdToAccno = form.add<Edit>("EdToAccno").chars(10);
    Edit& EdToAccdno = form.add<Edit>("EdToAccdno").chars(10);
    Edit& EdToAccD1no = form.add<Edit>("EdToAccD1no").chars(10);
    Edit& EdToAccd2no = form.add<Edit>("EdToAccd2no").chars(10);
    DatePicker& dtleg = form.add<DatePicker>("dtleg");
    // Positions in RGGridselectd. RGRP offers the same choice for printing, in the same order but
    // with its own captions.
    enum Rows { AllRows, TickedRows };
    RadioGroup& RGGridselectd =
        form.add<RadioGroup>("RGGridselectd", "", QStringList{"全部紀錄", "選定記錄"});
    // These three positions have no enum, so code that reads the choice depends directly on the
    // order of the captions.
    RadioGroup& RGDno = form.add<RadioGroup>(
        "RGDno", "明細碼沖帳設定",
        QStringList{"原分錄明細碼", "原明細碼->明細碼1(印支票抬頭)", "使用KEYIN的明細碼"});
    Button& BitBtn2 = form.add<Button>("BitBtn2", "沖帳", "send");
    RadioGroup& RGRP = form.add<RadioGroup>("RGRP", "", QStringList{"所有紀錄", "勾選之紀錄"});

private:
    Query& addList(const QString& name, db::Transaction& transaction, const QString& order);
    void designLists();
    ui::Item settings(AccountsDesign& module);
};

} // namespace zumis
