/*
 * Makes up supplier orders from three sources: an order handed over by another form, ticked
 * sales-order lines and ticked rows of the stock list. The first two pass through addLine, which
 * copies one source record and lets the caller complete it before the post; stock rows are
 * appended from a list of values. A hand-over starts a new order each time, whereas the ticked
 * routes go through prepareOrderFor, which starts one only if the bar says so and otherwise adds
 * to the current order. Ticks are cleared last, once the lines are in.
 */
#include "sales/orders/placed_order_form.h"

#include "foundation/data/look_ups.h"
#include "foundation/data/shared_data.h"
#include "foundation/routines.h"

namespace zumis {
namespace {

constexpr int usualDeliveryDays = 7;

} // namespace

PlacedOrderForm::PlacedOrderForm(const QString& name, const QString& caption, const Kind& kind,
                                 const Variant& variant, const QString& receiptForm, const Words& words,
                                 QString missingSupplier)
    : SupplierOrderForm(name, caption, kind, variant, receiptForm),
      OrderSourcesDesign(*this, FHalvaneDm().MtItInv, FSADM().QitOrd, words),
      salesLinePage_(*this, salesLines, {.excludedKinds = {"PH"}, .openOnly = true}),
      missingSupplier_(std::move(missingSupplier)) {
    qMain.declare("ORDERDT").onValidate = [this] { qMainORDERDTValidate(); };
    linePage.offerCloseToggle("PMFNOrd", "切換採購單結案(Y<->N)");
    salesLinesBar.take.onClick = [this] { BtnOrdToShipClick(); };
    stockBar.take.onClick = [this] { BtnMtItinvToPchClick(); };
    RGQty.onChange = [this] { RGQtyClick(); };
    offerSuppliers({stockBar.supplier, salesLinesBar.supplier});
    offerItems({Ed8Itno});
    searchFrom(PnStock);
}

void PlacedOrderForm::FormCreate() {
    SupplierOrderForm::FormCreate();
    showRecentDays(salesLines.from, salesLines.to);
    for (const NewOrderBar* bar : {&stockBar, &salesLinesBar})
        bar->delivery.setDate(today().addDays(usualDeliveryDays));
    GPAddComboBox(CB8Ittype, "jsaitemm", "itemno2");
}

// A new order has its number at once. A copy brings the one that the user chose.
void PlacedOrderForm::qMainORDERDTValidate() {
    if (!session().gbCopyingRec)
        giveNumber();
}

// The line's own INEDQTY is as old as the last search, and the receipt may have been saved since.
void PlacedOrderForm::QDtlBeforeDelete() {
    // The minus turns the sign of io round. Rows of 10 with io -1 and 4 with io 1 sum to -6, which
    // gives 6 and refuses the delete; if both quantities are 10, the result is 0 and the line may
    // go.
    if (TR1.scalar("select -sum(io * shipqty) from jpkshipd where ordsno = ?", {qDtl["ORDSNO"]}).num() > 0)
        refuse(ZuConst::receiptsExist);
    SupplierOrderForm::QDtlBeforeDelete();
}

void PlacedOrderForm::btnQyClick() {
    SupplierOrderForm::btnQyClick();
    if (!TabSheet3.isActive())
        return;
    FHalvaneDm().OpenItInv({.itemNo = Ed8Itno.text(),
                            .itemNo2 = CB8Ittype.text(),
                            .itName = Ed8itname.text(),
                            .itPlace = Ed8ItPlace.text()});
    // The list has just been opened anew, so the quantity filter chosen in RGQty is applied to it
    // again.
    RGQtyClick();
}

void PlacedOrderForm::RGQtyClick() {
    if (FHalvaneDm().MtItInv.active())
        FHalvaneDm().FilterItInv(RGQty.index());
}

void PlacedOrderForm::startOrder(const QString& supplierNo) {
    // Comes before BtnAddClick because an unknown supplier has to be stopped while no new record
    // is open yet.
    FDmPuB().LookupCust(supplierNo);
    BtnAddClick();
    qMain["CUSTNO"] = supplierNo;
}

// What describes the source's partner stays behind, even where the supplier has nothing of its own.
void PlacedOrderForm::takeHeader(const Record& header) {
    QStringList leftOut;
    // The contact left out here is the source partner's; the one that entering CUSTNO in
    // startOrder put into the header then stays.
    if (header["CUSTNO"].text() != qMain["CUSTNO"].text())
        leftOut << "OMCUCONTACT";
    for (const Field* field : qMain.fields())
        if (!qMain.stores(*field))
            leftOut << field->name();
    gpCopyFields(header, qMain, leftOut);
    qMain["CUSTPO"] = header["ORDERNO"];
}

// The item comes last, so that its look-up, where one runs, has the last word on name and unit.
void PlacedOrderForm::addLine(const Record& source, const Handler& complete) {
    qDtl.append();
    // If a step before the post fails, the guard cancels the half-filled line on the way out. Once
    // the line is posted there is nothing to undo, hence the dismiss.
    auto drop = qScopeGuard([this] { quietly([this] { qDtl.cancel(); }); });
    gpCopyFields(source, qDtl, {"ITNAME", "WKDESC1", "WKDESC2", "ORDUNIT", "ORDQTY", "ITEMNO"}, true);
    // Runs after the copy and before the post, so what the caller sets here is saved with the
    // line.
    complete();
    qDtl.post();
    drop.dismiss();
}

void PlacedOrderForm::AddFromOrder(const Record& header, const Records& lines, const QString& priceField,
                                   const QString& supplierNo) {
    startOrder(supplierNo);
    takeHeader(header);
    // Currency and rate come along with the price, since the source's price holds only in the
    // source's currency.
    if (!priceField.isEmpty())
        gpCopyFields(header, qMain, {"CURR", "EX_RATIO"}, true);

    // Raised only after the header is filled. For the lines it keeps the item step from running,
    // which would otherwise replace the price and names handed over.
    const Raised handOver(session().gbHandOver);
    const DataSet::Frozen frozen(qDtl);
    for (const Record& line : lines)
        addLine(line, [&] {
            qDtl["ODP5"] = line["ORDSNO"];
            if (!priceField.isEmpty())
                qDtl["ORDPRICE"] = line[priceField];
            completeHandedOverLine(line);
        });
}

void PlacedOrderForm::prepareOrderFor(const Records& ticked, const NewOrderBar& bar,
                                      const QString& nothingTicked) {
    // A missing supplier and missing ticks are both refused before startOrder, so neither leaves
    // an empty new order behind.
    if (bar.startsOrder.isChecked()) {
        if (bar.supplier.trimmed().isEmpty())
            refuse(missingSupplier_);
        saveIfEditing();
    }
    if (ticked.empty())
        refuse(nothingTicked);
    if (bar.startsOrder.isChecked())
        startOrder(bar.supplier.trimmed());
    Ts1.activate();
}

void PlacedOrderForm::BtnOrdToShipClick() {
    const Records ticked = salesLinePage_.tickedLines();
    prepareOrderFor(ticked, salesLinesBar, "請先勾選要轉出採購(委外)的訂單紀錄");
    // The hand-over flag is not raised on this route, so the item step runs for each line with an
    // item number and sets the price, unlike in AddFromOrder.
    for (const Record& line : ticked)
        addLine(line, [&] {
            qDtl["ODDVDT"] = salesLinesBar.delivery.date();
            completeTickedLine(line);
        });
    salesLines.grid.clearTicks();
}

void PlacedOrderForm::BtnMtItinvToPchClick() {
    // Posts the stock row still being edited, so that a PlanPchQty just typed is among the ticked
    // rows.
    FHalvaneDm().MtItInv.post();
    const Records ticked = DBGItInv.tickedRows();
    prepareOrderFor(ticked, stockBar, "請先勾選要轉出採購(委外)的產品紀錄");
    for (const Record& item : ticked)
        qDtl.appendRow({{"ITEMNO", item["ITEMNO"]},
                        {"ITNAME", item["ITNAME"]},
                        {"ITSIZE", item["ITSIZE"]},
                        {"WKDESC1", item["ITNAME"]},
                        {"ORDQTY", item["PlanPchQty"]},
                        {"ODDVDT", stockBar.delivery.date()}});
    DBGItInv.clearTicks();
}

} // namespace zumis
