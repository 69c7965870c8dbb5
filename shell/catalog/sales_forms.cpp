/*
 * Lists the sales forms for formCatalog(), which places them second, after the administration
 * forms.
 */
#include "sales/items/item_form.h"
#include "sales/orders/enquiry_form.h"
#include "sales/orders/purchase_order_form.h"
#include "sales/orders/sales_order_form.h"
#include "sales/partners/customer_form.h"
#include "sales/partners/supplier_form.h"
#include "sales/profit/profit_form.h"
#include "sales/repairs/repair_form.h"
#include "sales/shipping/item_summary_form.h"
#include "sales/shipping/shipment_form.h"
#include "shell/catalog/form_catalog.h"

#include "sales/calls/call_console.h"

namespace zumis {

Catalog salesForms() {
    Catalog forms;
    forms.push_back(listed<TFSaItemEdit>("FSaItemEdit"));
    forms.push_back(listed<TFSaProfitQy>("FSaProfitQy"));
    // The small "s" here and in FsaSuppEdit is that of the class. A caller may write either case.
    forms.push_back(listed<TFsaCustDtlEdit>("FsaCustDtlEdit"));
    forms.push_back(listed<TFsaSuppEdit>("FsaSuppEdit"));
    forms.push_back(listed<TFSaTelCsCenter>("FSaTelCsCenter"));
    forms.push_back(listed<TFSaItOrdEdit>("FSaItOrdEdit"));
    // This form and FPkShipItemSt share their "Pk" with a form in stockForms(), but they belong to
    // the sales folder and are listed here.
    forms.push_back(listed<TFPkItShip>("FPkItShip"));
    forms.push_back(listed<TFPkShipItemSt>("FPkShipItemSt"));
    forms.push_back(listed<TFSaItemPchEdit>("FSaItemPchEdit"));
    forms.push_back(listed<TFSaEnQryEdit>("FSaEnQryEdit"));
    forms.push_back(listed<TFSaRepairEdit>("FSaRepairEdit"));
    return forms;
}

} // namespace zumis
