/*
 * Lists the stock forms for formCatalog(), which places them third, between sales and finance.
 */
#include "shell/catalog/form_catalog.h"

#include "stock/inventory/balance_form.h"
#include "stock/inventory/count_form.h"
#include "stock/inventory/lend_out_form.h"
#include "stock/inventory/movement_form.h"
#include "stock/inventory/status_form.h"
#include "stock/outsourcing/outsourcing_order_form.h"
#include "stock/processes/process_form.h"
#include "stock/quality/tapping_station.h"
#include "stock/receiving/outsourcing_receipt_form.h"
#include "stock/receiving/purchase_receipt_form.h"

namespace zumis {

Catalog stockForms() {
    Catalog forms;
    // A form taken out of this list still compiles, but constructForm() then raises an Error for
    // its name.
    forms.push_back(listed<TFPcPcNameEdit>("FPcPcNameEdit"));
    forms.push_back(listed<TFQcSwDrSpd>("FQcSwDrSpd"));
    forms.push_back(listed<TFPcItIssuEdit>("FPcItIssuEdit"));
    // A name should stand in one list only: constructForm() stops at the first match, so a second
    // entry would never be reached.
    forms.push_back(listed<TFPkItPchIn>("FPkItPchIn"));
    forms.push_back(listed<TFPcIssuIn>("FPcIssuIn"));
    forms.push_back(listed<TFINItemioEdit>("FINItemioEdit"));
    forms.push_back(listed<TFInItInvSt>("FInItInvSt"));
    forms.push_back(listed<TFInItInvChk>("FInItInvChk"));
    forms.push_back(listed<TFInItemBln>("FInItemBln"));
    forms.push_back(listed<TFInItOut>("FInItOut"));
    return forms;
}

} // namespace zumis
