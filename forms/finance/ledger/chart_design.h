// The layout of the chart of accounts.
#pragma once

#include "forms/base/edit_form_design.h"

namespace zumis {

// Creates the chart's controls on the given form, then binds and arranges them in the constructor.
// The form reference must stay the first member, since the initialisers below it use it.
class ChartDesign {
    EditFormDesign& form;

public:
    explicit ChartDesign(EditFormDesign& form);

    Label& Label1 = form.add<Label>("Label1", "科目編號");
    Pages& PageControl1 = form.add<Pages>("PageControl1");
    Grid& DBGrid1 = form.addEditableGrid("DBGrid1", form.qDtl);
    Edit& Edit1 = form.add<Edit>("Edit1").chars(20);
    MenuItem& PMCopy = form.ppmu1.item("PMCopy", "複製明細碼記錄", true);
    MenuItem& PMPaste = form.ppmu1.item("PMPaste", "貼上明細碼記錄");
};

} // namespace zumis
