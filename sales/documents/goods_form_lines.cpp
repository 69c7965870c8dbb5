// A goods document's lines: entering them, their components, and taking them over from elsewhere.
#include "sales/documents/goods_form.h"

#include "foundation/data/look_ups.h"
#include "foundation/data/shared_data.h"
#include "foundation/routines.h"
#include "sales/data/sales_data.h"
#include "sales/documents/line_entry.h"

namespace zumis {
namespace {

constexpr int taelsPerCatty = 16;
constexpr int largestScannedQuantity = 1'000'000;

} // namespace

void GoodsForm::wireFields() {
    qDtl.onCalcFields = [this] { QDtlCalcFields(); };
    runAfter(qDtl.afterPost, [this] { RecalcTotals(); });
    runAfter(qDtl.afterDelete, [this] { RecalcTotals(); });
    // After a move or a cancel, lineItem_ must name the item this line has now, or the next ITEMNO
    // change would be compared with another line's item.
    for (Handler* arrival : {&qDtl.afterScroll, &qDtl.afterCancel})
        runAfter(*arrival, [this] { lineItem_ = qDtl["ITEMNO"].text(); });

    qDtl.declare("ITEMNO").onValidate = [this] { qDtlITEMNOValidate(); };
    qDtl.declare("ITEMNO").onChange = [this] { replaceComponentsOfOtherItem(); };
    for (const char* name : {"SHIPQTY", "SHIPPRICE", "UNITCTN"})
        qDtl.declare(name).onValidate = [this] { qDtlSHIPQTYValidate(); };
    qDtl.declare("KGPRICE").onValidate = [this] { CheckNoPayments(); };
    for (const char* name : {"SHIPKG", "WT"})
        qDtl.declare(name).onValidate = [this] { qDtlSHIPKGValidate(); };
    qDtl.declare("V17").onValidate = [this] { qDtlV17Validate(); };
    // Packages give the quantity only while it is null: 5 packages of 12 enter 60.
    // qDtlSHIPQTYValidate does the reverse under the same condition, so neither overwrites a
    // number already there.
    qDtl.declare("CTNERQTY").onValidate = [this] {
        if (qDtl["SHIPQTY"].isNull())
            qDtl["SHIPQTY"] = qDtl["UNITCTN"].num() * qDtl["CTNERQTY"].num();
    };
    qDtl.declare("SHIPUNIT").onValidate = [this] {
        const QString unit = qDtl["SHIPUNIT"].text();
        if (!skipsLookUps() && unit != qDtl["ORDUNIT"].text() && unit != qDtl["ITUNIT"].text())
            gpShowStatus(texts_.unitMismatch);
    };
}

void GoodsForm::QDtlNewRecord() {
    TFA0::QDtlNewRecord();
    gpSetGenKey(qDtl["SHIPSNO"]);
    qDtl["SHIPNO"] = qMain["SHIPNO"];
    // A shipment line follows the header's IO and a receipt line turns it round: a return, with IO
    // -1, gives -1 on a sale line and 1 on a receipt line.
    qDtl["IO"] = qMain["IO"].integer() * (isSale() ? 1 : -1);
    qDtl["ACYM"] = 0;
    qDtl["ITUNIT_UNIT"] = 1;
    qDtl["SHIPFN"] = isSale() ? session().gsShipDefaultOrdfn : session().gsItemInDefaultPchfn;
}

bool GoodsForm::looksUp(const QString& itemNo) const {
    return !isFreeText(itemNo) && !skipsLookUps();
}

void GoodsForm::qDtlITEMNOValidate() {
    if (!looksUp(qDtl["ITEMNO"].text()))
        return;
    DataSet* item = lookUpItem(qMain["CUSTNO"].text(), qDtl["ITEMNO"].text());
    if (!item)
        return;
    // Assigning UNITCTN runs a validation that may expand components, here with only half of the
    // item's fields set. Expansion is left to ITEMNO's onChange.
    const QScopedValueRollback untilTheItemIsComplete(holdsExpansion_, true);
    CheckNoPayments();
    takeItemFields(qDtl, *item,
                   {"ITNAME", "ITSIZE", "ITUNIT", "UNITCTN", "PICTNO", "ITPLACE", "ITTHISQTY", "CHILDEXIST"});
    qDtl["ORDUNIT"] = qDtl["ITUNIT"];
    qDtl["SHIPUNIT"] = qDtl["ITUNIT"];
    qDtl["WKDESC1"] = qDtl["ITNAME"];
    itemEntered(*item);
}

void GoodsForm::qDtlSHIPQTYValidate() {
    CheckNoPayments();
    const Currency quantity = qDtl["SHIPQTY"].num();
    if (qDtl["CTNERQTY"].isNull() && quantity != 0 && qDtl["UNITCTN"].num() > 0)
        qDtl["CTNERQTY"] = quantity / qDtl["UNITCTN"].num();
    if (expandsAutomatically())
        ExpandComponents();
}

void GoodsForm::qDtlSHIPKGValidate() {
    if (qDtl["SHIPKG"].num() != 0 && qDtl["WT"].num() != 0)
        qDtl["SHIPQTY"] = FDmPuB().QtyFromKg(qDtl[isSale() ? "SHIPUNIT" : "ITUNIT"].text(),
                                             qDtl["SHIPKG"].num(), qDtl["WT"].num());
}

// 7.05 is seven catties and five taels.
void GoodsForm::qDtlV17Validate() {
    const Currency typed = qDtl["V17"].num();
    if (typed == 0)
        return;
    // 7.05 gives 7 + 5/16 = 7.3125. Taels under ten need their zero: 7.5 is read as fifty taels
    // and gives 10.125.
    qDtl["SHIPQTY"] = typed.integerPart() + typed.fraction().mulDiv(100, taelsPerCatty);
    qDtl["SHIPUNIT"] = "斤";
}

// The marker is tested for being empty first, because in a form without component lines a blank
// LOTNO would otherwise equal it.
bool GoodsForm::movesComponents() {
    return !kind_.componentMarker.isEmpty() && qDtl["LOTNO"].text() == kind_.componentMarker;
}

// Calling this again updates the rows by item number instead of adding a second set, so it can
// follow each change of quantity. An item without CHILDEXIST "Y" or with an empty bill leaves the
// line as it is.
void GoodsForm::ExpandComponents() {
    if (holdsExpansion_ || kind_.componentMarker.isEmpty() || qDtl["CHILDEXIST"].text() != "Y")
        return;
    const auto shares =
        componentsOf(qDtl["ITEMNO"].text(), qMain["CUSTTYPE"].text(), qMain["MTRARATIO"].num());
    if (shares.empty())
        return;
    const QScopedValueRollback once(holdsExpansion_, true);
    qDtl.edit();
    const Currency quantity = qDtl["SHIPQTY"].num();
    // The remark states the quantity that the rows now stand for, not the one they were first made for.
    const QString remark = qDtl["ITEMNO"].text() + u'[' + qDtl["ITNAME"].text() + "]*" + quantity.toString();
    Currency unitTotal;
    // Run as one change: if a row fails, those written before it are rolled back and the marker
    // below is not reached.
    movements.change([&] {
        for (const ComponentShare& share : shares) {
            if (!QLoTdtl.locate("ITEMNO", share.itemNo)) {
                QLoTdtl.append();
                QLoTdtl["ITEMNO"] = share.itemNo;
                QLoTdtl["ITNAME"] = share.name;
            }
            QLoTdtl["IORMK"] = remark;
            // For 10 units, a ratio of 2 and a component price of 3, the row gets quantity 20 and
            // cost 6; unitTotal adds up the 6, the share of one unit.
            QLoTdtl["IOQTY"] = quantity * share.ratio;
            QLoTdtl["UNITCOST"] = share.price * share.ratio;
            unitTotal += QLoTdtl["UNITCOST"].num();
            QLoTdtl.post();
        }
    });
    qDtl["LOTNO"] = kind_.componentMarker;
    if (Field* total = qDtl.findField("TTLIOQTY"))
        *total = QLoTdtl.sum("IOQTY");
    componentsExpanded(unitTotal);
}

void GoodsForm::replaceComponentsOfOtherItem() {
    const bool otherItem = std::exchange(lineItem_, qDtl["ITEMNO"].text()) != qDtl["ITEMNO"].text();
    if (otherItem && movesComponents()) {
        // If the old rows cannot be deleted, the line is cancelled; otherwise it would carry the
        // new item with the components of the old one.
        auto backToTheOldItem = qScopeGuard([this] { quietly([this] { qDtl.cancel(); }); });
        movements.deleteAll();
        backToTheOldItem.dismiss();
        qDtl["LOTNO"] = "";
        if (Field* total = qDtl.findField("TTLIOQTY"))
            total->clear();
    }
    if (expandsAutomatically() && looksUp(lineItem_) && qDtl["SHIPQTY"].num() != 0)
        ExpandComponents();
}

// A duplicated line brings its source's marker but no rows, and would move nothing.
void GoodsForm::qDtlBeforePost() {
    if (movesComponents() && QLoTdtl.isEmpty())
        ExpandComponents();
    // Expansion can still leave no rows, for an item without a bill or while holdsExpansion_ is
    // set. The marker then has to go.
    if (movesComponents() && QLoTdtl.isEmpty())
        qDtl["LOTNO"] = "";
    TFA0::qDtlBeforePost();
}

void GoodsForm::QDtlBeforeDelete() {
    // The refusal has to come before the movements are touched. They go ahead of the line, and
    // LineMovements brings them back when the line itself cannot be deleted.
    CheckNoPayments();
    TFA0::QDtlBeforeDelete();
    movements.deleteAll();
}

void GoodsForm::copyDocument() {
    requireOwnKind();
    saveIfEditing();
    const auto copyComponents = [this](DataSet&, const Record& source) {
        if (kind_.componentMarker.isEmpty() || source["LOTNO"] != kind_.componentMarker)
            return;
        // The plain copy leaves LOTNO out; it is set here together with the source's rows, so that
        // the marked line is posted with its movements in place. If the source had none,
        // qDtlBeforePost takes the marker off again.
        qDtl["LOTNO"] = kind_.componentMarker;
        movements.copyFrom(source["SHIPNO"], source["SHIPSNO"], qMain["SHIPDT"]);
        qDtl.post();
    };
    // The copy takes the source's rows as they stand, even if the bill of materials has changed
    // since.
    const QScopedValueRollback copiedNotExpanded(holdsExpansion_, true);
    copyAsNew({.keyField = "shipno",
               .newKey = qMain.isEmpty() ? QString() : nextNumber(),
               .details = {&qDtl},
               .keep = {"TERMS", "TEXRATE", "SHIPDVADD", "EXITNAME", "SHIPFROM", "TRANSER"},
               .leaveOut = {"LOTNO", "ARAPPLYDT"},
               .afterLine = copyComponents});
    RGIo.setIndex(0);
}

void GoodsForm::AddFromOrder(const Record& header, const Records& lines) {
    BtnAddClick();
    // An order's TERMS are its trade terms, not an invoice method.
    gpCopyFields(header, qMain, QStringList{"TERMS"});
    for (const char* name : {"CURR", "EX_RATIO"})
        if (const Value* value = header.find(name); value && !value->isEmpty())
            qMain[name].setQuietly(*value);

    const Raised handOver(session().gbHandOver);
    // The totals in the header change with every line: they are shown once, at the end.
    const DataSet::Frozen frozen(qDtl), totals(qMain);
    for (const Record& line : lines) {
        qDtl.append();
        gpCopyFields(line, qDtl, QStringList{"SHIPQTY"});
        qDtl["SHIPQTY"] = line["ORDQTY"];
        qDtl["SHIPPRICE"] = line["ORDPRICE"];
        qDtl["SHIPUNIT"] = line["ORDUNIT"];
        takeOrderLine(line);
        qDtl.post();
    }
    showRecordForEntry();
}

void GoodsForm::startForOrders(const Record& orderLine, const QString& number, bool isReturn) {
    Ts1.activate();
    if (Editing)
        return;
    BtnAddClick();
    // CUSTNO goes ahead of the currency because its validation takes the partner's data into the
    // header; the order's currency and rate then prevail.
    qMain["CUSTNO"] = orderLine["CUSTNO"];
    if (!number.isEmpty())
        qMain["SHIPNO"] = number;
    // Needed before the first line is added, as QDtlNewRecord derives the line's IO from it.
    if (isReturn)
        qMain["IO"] = -1;
    if (!orderLine["CURR"].isEmpty()) {
        qMain["CURR"].setQuietly(orderLine["CURR"]);
        qMain["EX_RATIO"] = orderLine["EX_RATIO"];
    }
}

void GoodsForm::addOrderLine(const Record& orderLine, Currency quantity, const std::vector<Match>& more) {
    // ITEMNO stands ahead of the descriptions and the price because its validation fills WKDESC1
    // and the price from the item. An order line without a price keeps the item's.
    std::vector<Match> values{
        {"ITEMNO", orderLine["ITEMNO"]}, {"SHIPQTY", quantity}, {"ORDSNO", orderLine["ORDSNO"]}};
    for (const char* name : {"WKDESC1", "WKDESC2"})
        if (!orderLine[name].isEmpty())
            values.push_back({name, orderLine[name]});
    if (orderLine["ORDPRICE"].num() != 0)
        values.push_back({"SHIPPRICE", orderLine["ORDPRICE"]});
    values.insert(values.end(), more.begin(), more.end());
    qDtl.appendRow(values);
}

// Fields are assigned in the given order, so a value can replace what an earlier one's validation
// filled in. If one is refused, the half-filled line is cancelled.
void GoodsForm::startLine(const std::vector<Match>& values) {
    qDtl.append();
    auto drop = qScopeGuard([this] { quietly([this] { qDtl.cancel(); }); });
    for (const Match& each : values)
        qDtl[each.field] = each.value;
    drop.dismiss();
}

bool GoodsForm::countScannedItem(const QString& itemNo) {
    if (!qDtl.locate("ITEMNO", itemNo))
        return false;
    qDtl["SHIPQTY"] = qDtl["SHIPQTY"].num() + 1;
    qDtl.post();
    return true;
}

bool GoodsForm::takeScannedQuantity(const QString& code) {
    const auto quantity = amountIn(code);
    // The limit itself is refused: 999,999 is still a quantity, 1,000,000 is not. The line is left
    // untouched then.
    if (qDtl["ITEMNO"].isEmpty() || !quantity || *quantity >= largestScannedQuantity)
        return false;
    qDtl["SHIPQTY"] = *quantity;
    qDtl.post();
    return true;
}

} // namespace zumis
