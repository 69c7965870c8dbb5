// The layout of 借出單作業.
#pragma once

#include "forms/base/edit_form_design.h"

namespace zumis {

class LendOutDesign {
    // Declared first because the initialisers below use it, and members are initialised in
    // declaration order.
    EditFormDesign& form;

public:
    LendOutDesign(EditFormDesign& form, DataSet& foundLines);

    Button& BtnCopyAdd = form.add<Button>("BtnCopyAdd", "複製新增", "copy");
    Grid& DBGrid1 = form.addEditableGrid("DBGrid1", form.qDtl);

    Edit& EdSno = form.add<Edit>("EdSno").chars(15);
    DatePicker& dt01 = form.add<DatePicker>("dt01");
    DatePicker& dt02 = form.add<DatePicker>("dt02");
    CheckBox& CBUnBack = form.add<CheckBox>("CBUnBack", "只查未歸還");

    // PgCtl belongs to the form, so the page is added as soon as this object is built, before the
    // constructor body gives it content.
    Page& TabSheet1 = form.PgCtl.addPage("TabSheet1", "1借出單明細查詢", 1);
    Panel& PnLines = form.add<Panel>("PnLines").banded();
    Edit& Edcust = form.add<Edit>("Edcust").chars(12);
    Edit& Ed1Itno = form.add<Edit>("Ed1Itno").chars(16);
    Edit& Ed1ItName = form.add<Edit>("Ed1ItName").chars(18);
    DatePicker& Dt11 = form.add<DatePicker>("Dt11");
    DatePicker& DT12 = form.add<DatePicker>("DT12");
    CheckBox& CB1OnlyUnBln = form.add<CheckBox>("CB1OnlyUnBln", "只查未歸還");
    Button& BitBtn2 = form.add<Button>("BitBtn2", "GOTO", "send");
    // A reference without an initialiser here, so each constructor has to bind it. It cannot be
    // done in place because its data set is a constructor argument.
    Grid& DBGrid6;

private:
    void designEditPage();
    void designSearchPages();
};

} // namespace zumis
