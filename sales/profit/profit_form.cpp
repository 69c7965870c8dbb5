/*
 * Searches shipment profit in two views that share one query button, and the active tab decides
 * which of them is opened. The line view also takes a sort order, which can be changed without
 * touching the search fields. Both views keep their results in shared data sets, so the form
 * itself holds no rows.
 */
#include "sales/profit/profit_form.h"

#include "foundation/data/look_ups.h"
#include "foundation/data/shared_data.h"
#include "foundation/forms/statistics.h"
#include "foundation/routines.h"
#include "platform/widgets/theme.h"

namespace zumis {
namespace {

constexpr int unpricedColor = 14936257;

} // namespace

TFSaProfitQy::TFSaProfitQy()
    : TFQ0("FSaProfitQy", "銷貨毛利查詢"),
      ProfitDesign(*this, FHalvaneDm().QPfItCost, FDmPuB().MtShipSt, FHalvaneDm().StCuPrf) {
    RgOrderby.onChange = [this] { RgOrderbyClick(); };
    Btnordst.onClick = [this] { BtnordstClick(); };
    MGRID.onCellStyle = [](const GridColumn&, CellStyle& style) {
        // The price is read from the query's current record, not from the cell, so the colour
        // applies to whichever column is being drawn.
        if (FHalvaneDm().QPfItCost["SHIPPRICE"].num() == 0)
            style.background = bgr(unpricedColor);
    };
    offerCustomers({Ed0cust, Ed1Cuno});
    offerItems({Ed0item, Ed1Itno});
    searchFrom(PnCustomers);
}

void TFSaProfitQy::FormCreate() {
    TFQ0::FormCreate();
    for (DatePicker* from : {&dt01, &DT11})
        from->setDate(today().addMonths(-1));
    for (DatePicker* to : {&dt02, &Dt12})
        to->setDate(today());
    GPAddComboBox(CB1CuSales, "jsacustm", "salesname1");
}

void TFSaProfitQy::btnQyClick() {
    if (TabSheet2.isActive()) {
        gpOpenQuery(FHalvaneDm().StCuPrf,
                    {DT11.date(), Dt12.date(), gfLikeParam(Ed1Cuno.text()), gfLikeParam(Ed1Itno.text())});
        return;
    }
    FHalvaneDm().QPfItCost.close();
    // The chosen order is put into the query while it is closed, so that the opening below already
    // uses it.
    RgOrderbyClick();
    gpOpenQuery(FHalvaneDm().QPfItCost, {dt01.date(), dt02.date(), gfLikeParam(Ed0cust.text()),
                                         gfLikeParam(Ed0item.text()), gfLikeParam(CB1CuSales.text())});
}

void TFSaProfitQy::RgOrderbyClick() {
    static const QStringList orders{"jpkshipm.custno,jpkshipm.shipdt", "jpkshipd.Itemno,jpkshipm.shipdt",
                                    "jsacustm.salesname1,jpkshipm.shipdt"};
    // The position in the radio group picks the order: 0 is by customer, 1 by item, 2 by
    // salesperson. An index outside the list yields an empty string.
    gpSetQueryOrder(FHalvaneDm().QPfItCost, orders.value(RgOrderby.index()));
}

void TFSaProfitQy::BtnordstClick() {
    sumByTicked(
        CBLSt,
        {{"yyship"}, {"mmship"}, {"custno", "custnames"}, {"itemno", "itname"}, {"cusales"}, {"shipprice"}},
        FHalvaneDm().QPfItCost, FDmPuB().MtShipSt, "shipq;shipamt;pfAmt;pfLAmt");
}

} // namespace zumis
