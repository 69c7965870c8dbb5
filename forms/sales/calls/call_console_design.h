// The layout of the incoming-call console.
#pragma once

#include "forms/base/scan_form_design.h"

namespace zumis {

class CallConsoleDesign {
    ScanFormDesign& form;

public:
    /// `customers` and `history` are the shared search results.
    CallConsoleDesign(ScanFormDesign& form, db::Transaction& autoCommit, DataSet& customers,
                      DataSet& history);

    Query& QCuTel;
    /// Only ever appended to.
    Query& qDtl;

    /// Named after the port component that it connects.
    CheckBox& cpTel3_Sw = form.add<CheckBox>("cpTel3_Sw", "Com3").tagged(3);
    Grid& DBGrid1 = form.add<Grid>("DBGrid1", form.qMain).hinted("來電紀錄");
    Edit& EdRemark = form.add<Edit>("EdRemark").bind(form.qMain, "CHKVALUERMK");

    Pages& PgCust = form.add<Pages>("PgCust");
    Page& TabCust = PgCust.addPage("TabCust", "客戶紀錄");
    Edit& Ed0Cuno = form.add<Edit>("Ed0Cuno");
    Edit& ED0Cunm = form.add<Edit>("ED0Cunm");
    Edit& Ed0CuContact = form.add<Edit>("Ed0CuContact");
    Edit& Ed0Cutel = form.add<Edit>("Ed0Cutel");
    Grid& DBGCuRec;

    Page& TabHistory = PgCust.addPage("TabHistory", "歷史出貨品號");
    Button& BtnSel2Ship = form.add<Button>("BtnSel2Ship", "勾選轉出貨單", "send");
    Grid& DBGSel;

private:
    ui::Item callSide();
    void designCustomerPages();
};

} // namespace zumis
