// The components that every scan station starts from.
#pragma once

#include "forms/base/bar_form_design.h"

namespace zumis {

/// While the form's tag is 0 the scan box keeps the focus; a design with boxes of its own sets another.
class ScanFormDesign : public BarFormDesign {
public:
    Transaction& TRB0;
    Query& qMain = add<Query>("qMain", TRB0).live();

    Edit& edbar = add<Edit>("edbar").chars(30);
    Pages& PageControl1 = add<Pages>("PageControl1");
    Page& TabSheet1 = PageControl1.addPage("TabSheet1", {});
    /// Fills TabSheet1; a design fills it in turn.
    Panel& Panel1 = add<Panel>("Panel1");
    /// Room on the bar for a station's own controls.
    Panel& PnOwnButtons = add<Panel>("PnOwnButtons");
    Label& PnMsg = add<Label>("PnMsg").hidden();
    Memo& mmhelp = add<Memo>("mmhelp").hidden();

protected:
    ScanFormDesign(const QString& name, const QString& caption, db::Connection& connection);
};

} // namespace zumis
