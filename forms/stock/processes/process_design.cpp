/*
 * Builds the screen for the list of processes and for choosing barcode labels to print. The edit
 * grid and the left-hand grid of the label page both show qMain, so they work on the same rows,
 * while the right-hand grid shows the caller's label list.
 */
#include "forms/stock/processes/process_design.h"

namespace zumis {

ProcessDesign::ProcessDesign(EditFormDesign& form, DataSet& labels)
    : form(form), DBGLabels(form.add<Grid>("DBGLabels", labels)) {
    using namespace ui;
    form.qMain.setSql("select * from jpcpcname order by pnserno, pcname");
    // Not on the screen, but offered to those who design reports.
    form.qMain.declare("MINTIME", "急單天數");
    form.qMain.declare("TEAM", "製程組別");
    form.qMain.declare("MAXTIME", "製程天數");
    form.qMain.declare("LOTINV", "加工入貨時產生批號庫存(1:Y,0:N)");
    form.PnQry.setContent(Row{form.QQ1, form.La0});
    // The search page is hidden: the query takes no parameters and loads the complete list, sorted
    // by serial number and then name.
    form.TabNewQy.setShown(false);

    form.Ts1.setContent(
        DBGrid1.design({{"PNSERNO", "序號"}, {"PCNAME", "製程", 30}, {"COSTUNIT", "製程點數"}}));
    DBGSel.design({{"PNSERNO", "序號"}, {"PCNAME", "製程", 30}});
    DBGLabels.design({{"barvalue", "製程碼", 14}, {"BarStr", "製程名稱", 30}});
    // The buttons stand between source and target, so > and >> point from the processes towards
    // the labels.
    TabLabels.setContent(
        Grow{Row{Grow{DBGSel}, Column{Stretch{}, Btn1Add, BtnAllRec, BtnEmpty, Stretch{}},
                 Grow{Column{Grow{DBGLabels}, form.add<Label>({}, "Ctl+Dtl: 單筆清除").note()}}}});
}

} // namespace zumis
