/*
 * Enters what a subcontractor delivers on the shared receipt form and works out which issued
 * material should come back. Prices and weight charges come from the order line or the item.
 * Moving to another line or posting one reopens the list of its material issues, from which the
 * return calculation takes its sums. Payments block changes to header, lines and material
 * movements alike.
 */
#include "stock/receiving/outsourcing_receipt_form.h"

#include "foundation/data/look_ups.h"
#include "foundation/routines.h"
#include "sales/documents/line_entry.h"

namespace zumis {

TFPcIssuIn::TFPcIssuIn()
    : ReceiptForm(
          "FPcIssuIn", "生產委外進貨作業",
          {GoodsVoucher::Purchase, shipType::outsourcingReceipt, "UI", "GN_WKINNO", "U", "", "ISSUIN:"},
          {"SU", "委外", OrderSearch::DeliveryDate, "勾選的採購單紀錄，不是相同廠商的採購單"},
          {.beforeClosingDate = "入貨日不可在廠商關帳日之前！",
           .unitMismatch = "進貨單位無法換算庫存單位異動",
           .paidLine = "本單已有付款紀錄，刪除前先請會計人員到[進貨單付款...]刪除付款紀錄!",
           .paidDocument = "本單已有付款紀錄，刪除前請先到[進貨單付款...]刪除付款紀錄!",
           .nothingToPost = "請先查詢欲轉傳票之進貨單！",
           .noCostAccount = "請先至廠商主檔建立入貨(成本)科目編號！",
           .alreadyPosted = "本進貨單已轉傳票！",
           .posted = "進貨單傳票轉出OK",
           .postingChoice = "Yes：寫入資料庫，No：取消結轉？",
           .postingCancelled = "轉出傳票取消！！"}),
      OutsourcingReceiptDesign(*this, *this, *this) {
    wireMaterial();
}

// A receipt that has been paid is frozen, header and all.

void TFPcIssuIn::QMainAfterScroll() {
    ReceiptForm::QMainAfterScroll();
    // The flag is set after the base method has run and before the state change is handled, so
    // that the handler works with the value for the new record.
    RecordEditable = qPayDtl.isEmpty();
    DsMainStateChange();
}

void TFPcIssuIn::qMainBeforeEdit() {
    // Payments are checked again when editing starts, since one may have been entered after this
    // receipt was scrolled to. The base method then runs with the fresh flag.
    RecordEditable = !hasPayments();
    ReceiptForm::qMainBeforeEdit();
}

void TFPcIssuIn::qDtlBeforeEdit() {
    CheckNoPayments();
    ReceiptForm::qDtlBeforeEdit();
}

// The lines.

void TFPcIssuIn::QDtlNewRecord() {
    ReceiptForm::QDtlNewRecord();
    qDtl["UNIT_ITUNIT"] = 1;
}

bool TFPcIssuIn::looksUp(const QString&) const {
    // The item number plays no part: either all items are looked up or none.
    return !skipsLookUps();
}

void TFPcIssuIn::itemEntered(DataSet& item) {
    // A partner of type "C", in either case, does not get the purchase price. If the line's price
    // is still zero after this step, whatever the reason, the item's cost ITCOST fills it.
    if (const auto price = purchasePrice(qMain, item); price && qMain["CUSTTYPE"].text().toUpper() != "C")
        qDtl["SHIPPRICE"] = *price;
    if (qDtl["SHIPPRICE"].num() == 0)
        qDtl["SHIPPRICE"] = item["ITCOST"];
}

Currency TFPcIssuIn::lineAmount() {
    // The charge per kg is added to the base amount, not put in its place: 25 kg at 4 add 100.
    return ReceiptForm::lineAmount() + qDtl["KGPRICE"].num() * qDtl["SHIPKG"].num();
}

namespace {

/// An order line priced by weight hands on its weight and its price per kg, whichever way it is received.
std::vector<Match> weightCharge(const Record& orderLine) {
    return {{"SHIPKG", orderLine["ODP1"]}, {"KGPRICE", orderLine["ODP2"]}};
}

} // namespace

std::vector<Match> TFPcIssuIn::furtherValuesOf(const Record& orderLine) const {
    std::vector<Match> values = ReceiptForm::furtherValuesOf(orderLine);
    values.push_back({"ITMTRA", orderLine["ITMTRA"]});
    // Shares weightCharge with takeOrderLine, so both ways of receiving an order line carry over
    // the same weight and price per kg.
    const std::vector<Match> charge = weightCharge(orderLine);
    values.insert(values.end(), charge.begin(), charge.end());
    return values;
}

void TFPcIssuIn::takeOrderLine(const Record& orderLine) {
    for (const Match& each : weightCharge(orderLine))
        qDtl[each.field] = each.value;
}

// The material.

void TFPcIssuIn::wireMaterial() {
    // Posting counts as well as scrolling, because a saved line may have a different order line
    // and so different issues.
    for (Handler* change : {&qDtl.afterScroll, &qDtl.afterPost})
        runAfter(*change, [this] { showIssues(); });
    runAfter(qDtl.afterClose, [this] { QIssuOut.close(); });

    movements.allowTyping();
    for (Handler* change : {&QLoTdtl.beforeInsert, &QLoTdtl.beforeEdit, &QLoTdtl.beforeDelete})
        runBefore(*change, [this] { CheckNoPayments(); });
    // A movement entered here starts with IO 1, as material coming in.
    runAfter(QLoTdtl.onNewRecord, [this] { QLoTdtl["IO"] = 1; });
    // OUTQTY is summed from the open QIssuOut, so it reflects the issues of the current receipt
    // line.
    QLoTdtl.declare("ITEMNO").onChange = [this] { QLoTdtl["OUTQTY"] = issuedOf(QLoTdtl["ITEMNO"].text()); };
    BtnCalcBomBack.onClick = [this] { BtnCalcBomBackClick(); };
}

void TFPcIssuIn::showIssues() {
    gpOpenQuery(QIssuOut, {qDtl["ORDERNO"], qDtl["ORDSNO"], "U"});
}

Currency TFPcIssuIn::issuedOf(const QString& material) {
    return gfSumFieldIf(QIssuOut["IOQTY"], QIssuOut["ITEMNO"], material);
}

void TFPcIssuIn::BtnCalcBomBackClick() {
    // TTLINQTY is null until the line has been saved and read back, and the consumption cannot be
    // worked out without it.
    if (qDtl["TTLINQTY"].isNull())
        refuse("計算前請先存檔，以取得正確的累計入貨數!");
    const Currency received = qDtl["TTLINQTY"].num();
    if (qDtl["ORDQTY"].num() <= received)
        refuse("累計入貨數已經等於(超出)發出數，如尚有領出之半品退回，請手動輸入!");

    // The flag stays raised until the method is left, by a refusal too. The issues are then
    // reopened so that the sums are current.
    const Raised handOver(session().gbHandOver);
    showIssues();
    const auto components = componentsOf(qDtl["ITEMNO"].text());
    // An item without components is its own material, used one for one. Otherwise each component's
    // use is the received total times its ratio: 80 received at a ratio of 2 use 160, and of 200
    // issued 40 go back.
    if (components.empty())
        returnWhatIsLeft(qDtl["ITEMNO"].text(), received);
    for (const ComponentShare& component : components)
        returnWhatIsLeft(component.itemNo, received * component.ratio);
}

void TFPcIssuIn::returnWhatIsLeft(const QString& material, Currency consumed) {
    const Currency issued = issuedOf(material);
    // No row is added for material that was not issued or has been used up.
    if (issued == 0 || issued <= consumed)
        return;
    EnterEditMode();
    QLoTdtl.appendRow({{"ITEMNO", material},
                       {"IOQTY", issued - consumed},
                       {"IORMK", "[領出]" + issued.toString() + "-[耗用]" + consumed.toString()}});
}

} // namespace zumis
