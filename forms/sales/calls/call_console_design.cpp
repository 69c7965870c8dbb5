/*
 * Builds the two halves of the console: callSide returns the left one, with the current call above
 * the list of calls, and designCustomerPages fills the two tabs of the right one. The boxes for
 * the call, the list and the remark share form.qMain, so they follow the same current row. The
 * customer and history grids show data sets that are passed in from outside.
 */
#include "forms/sales/calls/call_console_design.h"

namespace zumis {

using namespace ui;

// form has to stay the first member, as the controls with initializers in the class are created
// through it. qDtl selects on 1 = 0: it opens without rows, however large the table is, yet has
// the table's columns for appending.
CallConsoleDesign::CallConsoleDesign(ScanFormDesign& form, db::Transaction& autoCommit, DataSet& customers,
                                     DataSet& history)
    : form(form), QCuTel(form.add<Query>("QCuTel", autoCommit, "sales/calls/callers.sql")),
      qDtl(form.add<Query>("qDtl", autoCommit, "select * from jsacustdtel where 1 = 0").live()),
      DBGCuRec(form.add<Grid>("DBGCuRec", customers).hinted("客戶紀錄")),
      DBGSel(form.add<Grid>("DBGSel", history).hinted("歷史出貨品號").tickable()) {
    form.tag = 2; // nothing is scanned here: the focus is free
    form.edbar.hide();
    form.qMain.setSql("sales/calls/calls.sql");
    form.PnOwnButtons.setContent(Row{"來電顯示", cpTel3_Sw});
    designCustomerPages();
    form.Panel1.setContent(Grow{Split{Grow{callSide()}, Grow{PgCust}}});
}

Item CallConsoleDesign::callSide() {
    const Bound call(form, form.qMain);
    Edit& number = call.text("TOOLNO");
    // This is a copy of the box's font, so the changes take effect only when it is set again
    // below.
    QFont large = number.font();
    large.setPixelSize(36);
    large.setBold(true);
    number.setFont(large);
    DBGrid1.design({{"CRDT", "來電時間", 8, "hh:mm:ss"},
                    {"TOOLNO", "來電號碼", 13},
                    {"ALLOWVALUE", "客戶編號", 10},
                    {"CUSTNAMES", "客戶簡稱", 12},
                    {"CHKVALUERMK", "備註", 20}});
    // EdRemark was bound to CHKVALUERMK in the class, the field that the grid shows in its last
    // column.
    return Column{Fields{{"來電號碼", number},
                         {"客戶名稱", call.text("CUSTNAME"), "TEL", call.text("CUSTTEL1")},
                         {"負責人", call.text("CUSTBOSS"), "聯絡人", call.text("CUSTCONTACT")},
                         {"地址", call.text("CUSTADD")},
                         {"備註", EdRemark}},
                  Grow{DBGrid1}, form.add<Label>({}, "雙擊[來電紀錄]:新增客戶資料").note()};
}

void CallConsoleDesign::designCustomerPages() {
    Ed0Cuno.upperCase = true;
    DBGCuRec.design({{"CUSTNO", "客戶編號", 10},
                     {"CUSTNAME", "客戶名稱", 24},
                     {"CUSTCONTACT", "聯絡人", 9},
                     {"CUSTTEL1", "TEL1", 13},
                     {"CUSTADD", "地址", 36}});
    TabCust.setContent(
        Column{Fields{{"客戶編號", Ed0Cuno, "客戶名稱", ED0Cunm}, {"聯絡人", Ed0CuContact, "電話", Ed0Cutel}},
               Grow{DBGCuRec}, form.add<Label>({}, "雙擊右方客戶紀錄:將目前來電寫入客戶明細TEL").note()});

    DBGSel.design({{"ITEMNO", "品號", 12},
                   {"ITNAME", "品名", 18},
                   {"MAXPRICE", "最高價", 8, mask::number},
                   {"MINPRICE", "最低價", 8, mask::number},
                   {"LASTSALEDT", "最後出貨日", 10},
                   {"WKDESC1", "品名規格", 24}});
    TabHistory.setContent(
        Column{Row{BtnSel2Ship, Grow{form.add<Label>({}, "沒勾選:全部品項").note()}}, Grow{DBGSel}});
}

} // namespace zumis
