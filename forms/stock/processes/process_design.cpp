#include "forms/stock/processes/process_design.h"

namespace zumis {

ProcessDesign::ProcessDesign(EditFormDesign& form, DataSet& labels)
    : form(form), DBGLabels(form.add<Grid>("DBGLabels", labels)) {
    using namespace ui;
    form.qMain.setSql("select * from jpcpcname order by pnserno, pcname");
    form.PnQry.setContent(Row{form.QQ1, form.La0});
    form.TabNewQy.setShown(false);

    form.Ts1.setContent(
        DBGrid1.design({{"PNSERNO", "序號"}, {"PCNAME", "製程", 30}, {"COSTUNIT", "製程點數"}}));
    DBGSel.design({{"PNSERNO", "序號"}, {"PCNAME", "製程", 30}});
    DBGLabels.design({{"barvalue", "製程碼", 14}, {"BarStr", "製程名稱", 30}});
    TabLabels.setContent(
        Grow{Row{Grow{DBGSel}, Column{Stretch{}, Btn1Add, BtnAllRec, BtnEmpty, Stretch{}},
                 Grow{Column{Grow{DBGLabels}, form.add<Label>({}, "Ctl+Dtl: 單筆清除").note()}}}});
}

} // namespace zumis
