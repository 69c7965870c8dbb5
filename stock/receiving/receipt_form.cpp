/*
 * Fills in and checks a goods receipt, whose lines are typed or taken from ticked order lines. The
 * constructor connects the order page, the history search and the lookups, and FormCreate gives
 * them their first date ranges. The field handlers wrap the GoodsForm versions, and their place
 * before or after the base call matters. Line amounts pass through lineAmount, which a derived
 * form can replace, and are rounded only when QDtlCalcFields shows them.
 */
#include "stock/receiving/receipt_form.h"

#include "foundation/data/look_ups.h"
#include "foundation/data/shared_data.h"
#include "foundation/forms/statistics.h"
#include "foundation/routines.h"
#include "sales/documents/line_entry.h"

namespace zumis {

ReceiptForm::ReceiptForm(const QString& name, const QString& caption, Kind kind, const Orders& orders,
                         Texts texts)
    : GoodsForm(name, caption, std::move(kind),
                {"廠商", "進貨", "付款紀錄", "EdSno", {"全部", "進貨", "退貨"}, {"全部", "進貨", "進貨退回"}},
                std::move(texts)),
      ReceiptDesign(*this, *this, {FSADM().QitOrd, FHalvaneDm().QShipdata, FDmPuB().MtShipSt}, orders.name,
                    orders.dateBasis),
      orderPage_(*this, openOrders, {.kind = orders.kind}), otherSupplier_(orders.otherSupplier) {
    offerSuppliers({QQ1, inputOf(qMain, "CUSTNO")});
    offerCustomers({Ed1ToCuNo});
    offerPhrases({inputOf(qMain, "SMRMK")});

    orderPage_.narrow = [](OrderSearch& search) { gpSetDateRangeText(search.from, search.to); };
    orderPage_.offerCloseToggle("PMSetOrdFn", "切換採購單結案(Y<->N)");
    orderPage_.markClosedLines();
    BtnOrdToIn.onClick = [this] { BtnOrdToInClick(); };

    const auto narrow = [this](ShipSearch& search) {
        search.toCustNo = Ed1ToCuNo.text();
        // Looked up by name at each search, because a form need not have this box; without it the
        // search's wkNo is left untouched.
        if (const auto* source = find<Edit>("Ed9Wkno"))
            search.wkNo = source->text();
    };
    wireRecords(records, narrow,
                {{"yyship"},
                 {"mmship"},
                 {"custno", "custnames"},
                 {"itemno2"},
                 {"itemno", "itname"},
                 {"tocustno", "WHCUNAME"},
                 {"shipprice"}},
                "inqty;inamt");
}

// On 15 March 2024, dt01 starts at 8 March, and the history and order searches run from 15
// February to 15 March.
void ReceiptForm::FormCreate() {
    GoodsForm::FormCreate();
    dt01.setDate(today().addDays(-7));
    for (DatePicker* from : {&records.Dt11, &openOrders.from})
        from->setDate(today().addMonths(-1));
    for (DatePicker* to : {&records.DT12, &openOrders.to})
        to->setDate(today());
}

void ReceiptForm::qMainCUSTNOValidate() {
    takePartner(qMain, {"CUSTPAY", "CUSTDATE", "CUSTTYPE", "MTRARATIO"});
    proposeDate();
}

// Without these two the goods would come into stock on a document that no payable and no period shows.
void ReceiptForm::qMainBeforePost() {
    if (qMain["CUSTNO"].isEmpty())
        refuse("請輸入 廠商編號 之值");
    // A missing date can be null or hold noDate, so both are tested.
    if (qMain["SHIPDT"].isNull() || qMain["SHIPDT"].date() == noDate)
        refuse("請輸入 進貨日期 之值");
    GoodsForm::qMainBeforePost();
}

// An invoice number brings the receipt date into PDT1 and the session's tax rate into TEXRATE.
// Clearing the number sets the rate to zero but leaves PDT1 as it is. A later change of SHIPDT is
// not followed here.
void ReceiptForm::qMainINVONOChange() {
    const bool invoiced = !qMain["INVONO"].isEmpty();
    if (invoiced)
        qMain["PDT1"] = qMain["SHIPDT"];
    qMain["TEXRATE"].setQuietly(invoiced ? session().grtaxrate : Currency());
    if (!qMain["TERMS"].text().endsWith("開立"))
        RecalcTotals();
}

void ReceiptForm::QDtlNewRecord() {
    GoodsForm::QDtlNewRecord();
    qDtl["SHIPQTY"] = 1;
}

// The quantity that a new line starts with must not settle its number of packages.
void ReceiptForm::qDtlITEMNOValidate() {
    // Read before the base call, which may fill CTNERQTY. If the quantity is already 5, or a
    // package count was there before, the outcome of the base call stands.
    const bool awaitsQuantity = qDtl["CTNERQTY"].isNull() && qDtl["SHIPQTY"].num() == 1;
    GoodsForm::qDtlITEMNOValidate();
    if (awaitsQuantity)
        qDtl["CTNERQTY"].setQuietly({});
}

Currency ReceiptForm::lineAmount() {
    return qDtl["SHIPQTY"].num() * qDtl["SHIPPRICE"].num();
}

void ReceiptForm::QDtlCalcFields() {
    qDtl["amt"] = lineAmount().rounded(amountDecimals());
    qDtl["fnpict"] = pictureFile(qDtl["PICTNO"].text());
}

// These are only shown; after saving they come from the order and the item.
std::vector<Match> ReceiptForm::furtherValuesOf(const Record& orderLine) const {
    return {
        {"ORDERNO", orderLine["ORDERNO"]}, {"ORDQTY", orderLine["ORDQTY"]}, {"ITNAME", orderLine["ITNAME"]}};
}

// The first ticked line starts the document, and every ticked line must then have the supplier in
// its header. The ticks are cleared only after all lines are in, so a refusal leaves the selection
// as it was.
void ReceiptForm::BtnOrdToInClick() {
    const Records ticked = orderPage_.tickedLines();
    if (ticked.empty())
        refuse("請先勾選要拋轉的採購單紀錄");
    const Raised copying(session().gbCopyingRec);
    startForOrders(ticked.front(), EdNewShipNo.trimmed(), CBnewBack.isChecked());
    for (const Record& line : ticked) {
        if (line["CUSTNO"] != qMain["CUSTNO"].value()) {
            // Lines added before the mismatch are given up together with the header, so no partial
            // receipt remains; the display is then refreshed before the refusal is shown.
            RollbackEdit();
            QMainAfterScroll();
            refuse(otherSupplier_);
        }
        // The quantity received is UnInQty; the ordered quantity goes along only as a value to
        // show.
        addOrderLine(line, line["UnInQty"].num(), furtherValuesOf(line));
    }
    openOrders.grid.clearTicks();
}

} // namespace zumis
