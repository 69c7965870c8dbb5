// The layout of the tapping-speed test station.
#pragma once

#include "forms/base/edit_form_design.h"

namespace zumis {

class TappingStationDesign {
    EditFormDesign& form;

public:
    explicit TappingStationDesign(EditFormDesign& form);

    /// How often each time was measured.
    MemTable& MtForRp = form.add<MemTable>("MtForRp");

    Label& LDrSec = form.add<Label>("LDrSec", "000.0");
    RadioGroup& RGPort =
        form.add<RadioGroup>("RGPort", "Comport", QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}, 0, 4);
    /// The instrument's two signals, which can also be given by hand.
    RadioGroup& RGTest = form.add<RadioGroup>("RGTest", "訊號啟動          攻入", QStringList{"6", "7"}, -1);
    Memo& MM232 = form.add<Memo>("MM232").readOnly();
    Button& BtnCountOk = form.add<Button>("BtnCountOk", "秒數上限", "sum");
    Grid& DBGValue = form.addEditableGrid("DBGValue", form.qDtl);

    Edit& Ed0Itemno = form.add<Edit>("Ed0Itemno").chars(16);
    Edit& Ed0Cuno = form.add<Edit>("Ed0Cuno").chars(12);
    DatePicker& Dt01 = form.add<DatePicker>("Dt01");
    DatePicker& Dt02 = form.add<DatePicker>("Dt02");

private:
    ui::Item header();
    ui::Item instrument();
    void designSearch();
};

} // namespace zumis
