/*
 * Builds the stock enquiry: criteria at the top, a grid of items over the caller's data set, and a
 * strip below for turning ticked items into a movement document. The constructor does it all in
 * one pass, placing controls that the class has already created on panels and pages of the form.
 */
#include "forms/stock/inventory/status_design.h"

namespace zumis {

using namespace ui;

StatusDesign::StatusDesign(QueryFormDesign& form, DataSet& stock) : form(form) {
    // For example, 100 in stock, 20 on the way from purchasing and 10 from outsourcing, less 50
    // ordered but unshipped and 5 waiting for issue, leaves 75 available.
    form.Panel3.setContent(
        Column{Row{"品號", Ed0Itno, "品名", Ed0itname, "產品類別", CB0Ittype, "儲位", Ed0ItPlace, "國際條碼",
                   Ed0Desc, Stretch{}},
               Row{"庫存狀態", RGQty, Stretch{}},
               form.add<Label>({}, "目前庫存 + 採購在途數 + 委外在途數 - 接單未出數 - 待發料數 = 可用庫存數")
                   .note()});
    form.MGRID.setDataSet(&stock);
    // The tick marks serve BtnSendToItio, whose caption speaks of ticked rows.
    form.MGRID.tickable()
        .hinted("庫存狀況")
        .design({{"ITEMNO2", "", 9},
                 {"ITEMNO", "", 16},
                 {"ITNAME", "", 22},
                 {"ITTHISQTY"},
                 {"PCHONWAYQTY"},
                 {"ISSUONWAYQTY"},
                 {"ORDUNSHIPQTY"},
                 {"IO0QTY", "", 8},
                 {"freeqty"},
                 {"ITLASTQTY"},
                 {"DESCNO", "", 14},
                 {"ITSIZE", "", 14},
                 {"ITMARK"},
                 {"ITPRICE", "", 8}});

    Pages& actions = form.add<Pages>("PgActions");
    actions.addPage("TabSendToItio", "轉庫存調整單")
        .setContent(Row{"單別", RGIoType, BtnSendToItio, Stretch{}});
    // Maximum makes the size hint the upper limit of the height, so spare room goes to the grid
    // and not to the action strip.
    actions.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    form.TabSheet1.setContent(Column{Grow{form.MGRID}, actions});
}

} // namespace zumis
