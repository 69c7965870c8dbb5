// The layout of the process master.
#pragma once

#include "forms/base/edit_form_design.h"

namespace zumis {

class ProcessDesign {
    EditFormDesign& form;

public:
    /// `labels` is the shared label list.
    ProcessDesign(EditFormDesign& form, DataSet& labels);

    Grid& DBGrid1 = form.addEditableGrid("DBGrid1", form.qMain).hinted("製程主檔");

    Page& TabLabels = form.PgCtl.addPage("TabLabels", "條碼列印");
    Grid& DBGSel = form.add<Grid>("DBGSel", form.qMain);
    Button& Btn1Add = form.add<Button>("Btn1Add", ">");
    Button& BtnAllRec = form.add<Button>("BtnAllRec", ">>");
    Button& BtnEmpty = form.add<Button>("BtnEmpty", "清空");
    Grid& DBGLabels;
};

} // namespace zumis
