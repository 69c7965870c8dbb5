// The components that every read-only query and statement form starts from.
#pragma once

#include "forms/base/bar_form_design.h"

namespace zumis {

class QueryFormDesign : public BarFormDesign {
public:
    /// Print.
    Button& BitBtn1 = add<Button>("BitBtn1", "列印&P", "print");
    /// Room on the bar for a form's own buttons.
    Panel& PnOwnButtons = add<Panel>("PnOwnButtons");

    Pages& PageControl1 = add<Pages>("PageControl1");
    Page& TabSheet1 = PageControl1.addPage("TabSheet1", "查詢");
    /// Stands at the top of TabSheet1. A design fills it, and gives MGRID its place below.
    Panel& Panel3 = add<Panel>("Panel3").banded();
    Grid& MGRID = add<Grid>("MGRID");
    Memo& mmhelp = add<Memo>("mmhelp").hidden();

    Panel& pnPrg = add<Panel>("pnPrg").banded().hidden();
    Label& LMsg = add<Label>("LMsg", "作業處理中！請稍候");
    ProgressBar& pbar = add<ProgressBar>("pbar");

protected:
    QueryFormDesign(const QString& name, const QString& caption);
};

} // namespace zumis
