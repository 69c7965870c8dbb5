/*
 * Edits outsourcing orders, where each order line in qDtl has its rows of material sent out in
 * QLoTdtl. Material is typed in or worked out by BtnExpBomClick from the components of the ordered
 * items. Sums of material changed in the current order are kept in issuedNow_, which hasMaterial
 * uses to mark the lines, and the material follows the order's date at Save.
 */
#include "stock/outsourcing/outsourcing_order_form.h"

#include "foundation/data/look_ups.h"
#include "foundation/routines.h"
#include "sales/documents/line_entry.h"

namespace zumis {
namespace {

constexpr int wholeOrder = 0;
constexpr int outOfStock = -1;

} // namespace

TFPcItIssuEdit::TFPcItIssuEdit()
    : PlacedOrderForm("FPcItIssuEdit", "生產委外加工作業", {"SU", "GN_WKISSUNO", "請輸入品號！！", "fnpict"},
                      outsourcingOrder(), "FPcIssuIn",
                      {"委外", "勾選->委外單    廠商:", "勾選->委外單    廠商:", "本次計畫委外數",
                       OrderSearch::DeliveryDate},
                      "請輸入新單的廠商編號!"),
      OutsourcingOrderDesign(*this, *this, *this), material_(*this, QLoTdtl, "ORDERNO", "ORDSNO", "U") {
    wireMaterial();
    wireHistory(shipType::outsourcingReceipt, "目前沒有勾選紀錄，請先勾選要拋轉的紀錄!");
    markRows(DBGDtl, markColors[0], [this] { return hasMaterial(); });
    BtnExpBom.onClick = [this] { BtnExpBomClick(); };
}

void TFPcItIssuEdit::wireMaterial() {
    ExtraSet1 = &QLoTdtl;
    manageDetail(QLoTdtl, [this] { material_.startRow(outOfStock, qMain["ORDERDT"]); });
    material_.allowTyping();
    // Runs after posts and deletions alike, so the total kept for the line also falls to 0 when
    // its last row goes. The repaint is needed because the marks are in the other grid.
    QLoTdtl.afterPost = QLoTdtl.afterDelete = [this] {
        issuedNow_[qDtl["ORDSNO"].integer()] = QLoTdtl.sum("IOQTY");
        DBGDtl.viewport()->update();
    };
}

void TFPcItIssuEdit::beforeCommit() {
    PlacedOrderForm::beforeCommit();
    material_.followDate(qMain["ORDERDT"]);
}

void TFPcItIssuEdit::QMainAfterScroll() {
    PlacedOrderForm::QMainAfterScroll();
    // Line numbers may repeat from order to order, so sums left from the last order could mark the
    // wrong lines.
    issuedNow_.clear();
    gpOpenQuery(StLotDtl, {qMain["ORDERNO"]});
}

bool TFPcItIssuEdit::hasMaterial() {
    // A sum from this edit wins over the stored TTLIOQTY: with 12 stored and all rows deleted it
    // is 0, so the mark goes.
    return issuedNow_.value(qDtl["ORDSNO"].integer(), qDtl["TTLIOQTY"].num()) != 0;
}

// The standard cost stands in for a missing price only, also under the basis "C".
void TFPcItIssuEdit::itemEntered(DataSet& item) {
    if (const auto price = purchasePrice(qMain, item); price && qMain["CUSTTYPE"].text().toUpper() != "C")
        qDtl["ORDPRICE"] = *price;
    if (qDtl["ORDPRICE"].num() == 0)
        qDtl["ORDPRICE"] = item["ITCOST"];
}

Currency TFPcItIssuEdit::lineAmount() {
    return qDtl["ORDPRICE"].num() * qDtl["ORDQTY"].num() + qDtl["ODP2"].num() * qDtl["ODP1"].num();
}

void TFPcItIssuEdit::completeTickedLine(const Record& source) {
    qDtl["ODP5"] = source["ORDSNO"];
}

void TFPcItIssuEdit::QDtlBeforeDelete() {
    PlacedOrderForm::QDtlBeforeDelete();
    material_.deleteAll();
}

void TFPcItIssuEdit::BtnExpBomClick() {
    qDtl.settle();
    if (qDtl.isEmpty())
        return;
    const Raised handOver(session().gbHandOver);
    if (RGExpRec.index() != wholeOrder)
        return issueForCurrentLine();
    // issueForCurrentLine works on the line the cursor is at, so the loop has to move it; the
    // bookmark brings the clerk's line back.
    const Bookmark current = qDtl.bookmark();
    for (qDtl.first(); !qDtl.eof(); qDtl.next())
        issueForCurrentLine();
    qDtl.goToBookmark(current);
}

// An item without components is itself sent out for processing.
void TFPcItIssuEdit::issueForCurrentLine() {
    const QString item = qDtl["ITEMNO"].text();
    if (isFreeText(item))
        return;
    const Currency quantity = qDtl["ORDQTY"].num();
    const auto components = componentsOf(item);
    if (components.empty())
        QLoTdtl.appendRow({{"ITEMNO", item}, {"IOQTY", quantity}});
    // With ratio 2 and 50 ordered, 100 go out and IORMK keeps the two factors.
    for (const ComponentShare& component : components)
        QLoTdtl.appendRow({{"ITEMNO", component.itemNo},

                           {"IOQTY", quantity * component.ratio},
                           {"IORMK", QString(component.ratio.toString() + u'*' + quantity.toString())}});
}

void TFPcItIssuEdit::btnQyClick() {
    PlacedOrderForm::btnQyClick();
    if (lineSearch.page.isActive() && TabIssues.isActive())
        searchIssues();
}

void TFPcItIssuEdit::searchIssues() {
    const OrderSearch wanted = linePage.conditions();
    // Conditions would otherwise pile up from search to search.
    gpClearWhere(QIssuIoRec);
    gpAddWhere(QIssuIoRec, "om.orderno", wanted.orderNo);
    gpAddWhere(QIssuIoRec, "om.custno", wanted.custNo);
    gpAddWhere(QIssuIoRec, "om.ordtype", wanted.kind);
    gpAddWhere(QIssuIoRec, "od.itemno", wanted.itemNo);
    gpAddWhereDate(QIssuIoRec, wanted.dateBasis == OrderSearch::OrderDate ? "om.orderdt" : "od.oddvdt",
                   wanted.from, wanted.to);
    // The flag is compared as text, so N passes and Y does not; a NULL fails the comparison and is
    // left out too.
    if (wanted.openOnly)
        QIssuIoRec.addCondition("and od.ordfn < 'Y'");
    gpOpenQuery(QIssuIoRec);
}

} // namespace zumis
