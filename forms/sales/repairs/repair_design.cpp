/*
 * Lays out the repair order form: an edit page, a search page and a line search borrowed from the
 * sales order design. The edit page and the search list both work on qMain, so the row chosen in
 * the list is the record being edited. The shared line search and its details are built in the
 * initialiser list, from data sets passed in by the caller. The constructor body then sets the
 * SQL, fills the two pages and adds one more box to the line search.
 */
#include "forms/sales/repairs/repair_design.h"

namespace zumis {

using namespace ui;

// The control names are matched by position, so the empty entries must stay to keep the later
// names in their slots. The shipment form fills the same slots with ED9Itname, RG9Dt and
// RG9Qytype. lineDetails takes lineSearch as an argument and therefore has to be declared after
// it.
RepairDesign::RepairDesign(EditFormDesign& form, DataSet& orderLines, DataSet& shipments, DataSet& sums)
    : form(form), lineSearch(form, orderLines,
                             {"TabSheet2",
                              "EDCu",
                              "EDPo",
                              "EDOrd",
                              "EDITEM",
                              {},
                              {},
                              "dt21",
                              "dt22",
                              "DBGItOrd",
                              {},
                              "cbonlyfn"},
                             {.caption = "QR 2品號訂單查詢", .tag = 2, .order = "報修"}),
      lineDetails(form, lineSearch, shipments, sums, "報修單統計", "報修接單數量金額累計") {
    form.qMain.setSql("sales/repairs/repairs.sql");
    form.QQ1.tag = -1;
    form.PnOwnButtons.setContent(BtnCopyAdd);
    designEditPage();
    designSearchPage();
    lineSearch.extras.setContent(Row{"品名規格", Ed2wkd1, Stretch{}});
}

// PgCtlMain is placed first and gets its tabs afterwards. The customer's names and company address
// are shown with text(), while the tax number, contact and delivery address are edit boxes on the
// repair record.
void RepairDesign::designEditPage() {
    const Bound main(form, form.qMain);
    form.Ts1.setContent(
        Column{Fields{{"客戶編號(名稱)", main.edit("CUSTNO").chars(12), main.text("CUSTNAMES"), "報修日期",
                       main.date("MTORDDT"), "報修單號", main.edit("MTORDNO").chars(16)},
                      {"來單單號", main.edit("CUSTPO"), "預定交期", main.date("MTDVDT_P"), "幣別", cbbcurr},
                      {"報修品號", main.edit("MTITEMNO"), "報修品序號", main.edit("MTITSERNO")},
                      {"報修項目", main.memo("NGRMK").lines(5)}},
               Grow{PgCtlMain}});
    PgCtlMain.addPage({}, "客戶資料")
        .setContent(Column{Fields{{"客戶名稱", main.text("CUSTNAME")},
                                  {"公司地址", main.text("CUSTADD")},
                                  {"統一編號", main.edit("CUSTID"), "聯絡人", main.edit("CUCONTACT")},
                                  {"送貨地址", main.edit("DVADD")}},
                           Stretch{}});
    PgCtlMain.addPage({}, "拋轉出貨單").setContent(Column{Row{btnSendToShip, Stretch{}}, Stretch{}});
}

void RepairDesign::designSearchPage() {
    form.PnQry.setContent(
        Column{Row{"客戶編號", form.QQ1, "報修單號", Ed1Ord, "來單單號", Ed1Po, Stretch{}, form.La0},
               Row{"報修日期", dt00, "～", Dt01, Stretch{}}});
    // Shows qMain itself, so the columns named here must be fields of repairs.sql or declared on
    // that query.
    form.TabNewQy.setContent(form.add<Grid>("DBGList", form.qMain)
                                 .hinted("報修清單")
                                 .design(withAuditColumns({{"MTORDNO", "報修單號", 13},
                                                           {"MTORDDT", "報修日期", 10},
                                                           {"CUSTNO", "客戶編號", 10},
                                                           {"CUSTNAMES", "名稱", 14},
                                                           {"CUSTPO", "來單單號", 14},
                                                           {"MTITEMNO", "報修品號", 14},
                                                           {"MTITSERNO", "報修品序號", 14},
                                                           {"MTDVDT_P", "預定交期", 10},
                                                           {"NGRMK", "報修項目", 30}})));
}

} // namespace zumis
