/*
 * Runs purchase receipts on the shared receipt form and adds late delivery colours, barcode texts
 * and a hand-over of the received lines to a shipment. The constructor supplies document codes and
 * messages and attaches the handlers; FormCreate then adjusts the form to the session's settings.
 * The grid and its legend take their colours from one function, so they cannot drift apart.
 */
#include "stock/receiving/purchase_receipt_form.h"

#include "foundation/data/look_ups.h"
#include "foundation/data/shared_data.h"
#include "foundation/main_window.h"
#include "foundation/routines.h"
#include "sales/documents/line_entry.h"
#include "sales/shipping/shipment_form.h"

namespace zumis {
namespace {

const QString paid = "本單已有付款紀錄 刪除前請先到[進貨單付款...]刪除付款紀錄";

constexpr int lateDays = 10, veryLateDays = 30;

// The second call must come last, as it replaces the colour of the first. 10 days late has no
// mark, 11 to 30 days have the first colour and 31 or more the second.
void markDelay(qint64 days, CellStyle& style) {
    gpDrawGridCell(days > lateDays, style, markColors[2]);
    gpDrawGridCell(days > veryLateDays, style, markColors[3]);
}

void makeLegend(Label& label, int moreThanDays) {
    CellStyle style;
    // One day past the limit is run through the grid's own rule, 11 and 31 days here, and the
    // resulting background is used for the label.
    markDelay(moreThanDays + 1, style);
    label.setStyleSheet("padding: 2px 4px; background: " + style.background.name());
}

} // namespace

TFPkItPchIn::TFPkItPchIn()
    : ReceiptForm(
          "FPkItPchIn", "採購進貨單作業",
          {GoodsVoucher::Purchase, shipType::purchaseReceipt, "PI", "GN_WKINNO", "P", "零件入庫", "PCHIN:"},
          {"PH", "採購", OrderSearch::OrderDate, "勾選的採購單紀錄 不是相同廠商的採購單"},
          {.beforeClosingDate = "入貨日不可在廠商關帳日之前",
           .unitMismatch = "進貨單位無法換算庫存單位異動",
           .paidLine = paid,
           .paidDocument = paid,
           .nothingToPost = "請先查詢欲轉傳票之進貨單",
           .noCostAccount = "請先至廠商主檔建立入貨(成本)科目編號",
           .alreadyPosted = "本進貨單已轉傳票",
           .posted = "進貨單傳票轉出OK",
           .postingChoice = "Yes：寫入資料庫 No：取消結轉？",
           .postingCancelled = "轉出傳票取消"}),
      PurchaseReceiptDesign(*this, *this, *this, FHalvaneDm().QCuHisItem) {
    qDtl.declare("TOCUSTNO").onValidate = [this] { qDtlTOCUSTNOValidate(); };
    offerCustomers({EdNewCustno});
    btnSendToShip.onClick = [this] { btnSendToShipClick(); };
    markLateDeliveries();
    wireSources();
}

void TFPkItPchIn::FormCreate() {
    ReceiptForm::FormCreate();
    const Session& s = session();
    CBAutoItio.setChecked(s.gsPkAutoItSubIO.startsWith(u'Y'));
    // All three head office settings must be filled; if one is missing, the tab is hidden and no
    // connection is tried.
    const bool isBranch =
        !s.gsMis_HD_FBDB.isEmpty() && !s.gsMisCunoOnHQ.isEmpty() && !s.gsMisHQSuppno.isEmpty();
    TabHQ->setShown(isBranch);
    if (isBranch)
        connectHeadOffice();
}

void TFPkItPchIn::itemEntered(DataSet& item) {
    // Without a purchase price the line keeps the price it has.
    if (const auto price = purchasePrice(qMain, item))
        qDtl["SHIPPRICE"] = *price;
}

void TFPkItPchIn::QDtlCalcFields() {
    ReceiptForm::QDtlCalcFields();
    // A line with a WKNO is identified by item and WKNO together, so "A1" and "W7" give "A1&W7";
    // without one, DESCNO is used. The second code puts "PI" before the line's key, as in PI305.
    qDtl["strBarcode"] =
        qDtl["WKNO"].isEmpty() ? qDtl["DESCNO"].text() : qDtl["ITEMNO"].text() + u'&' + qDtl["WKNO"].text();
    qDtl["BC_shipsno"] = "PI" + qDtl["SHIPSNO"].text();
}

void TFPkItPchIn::takeOrderLine(const Record& orderLine) {
    qDtl["CTNERNAME"] = orderLine["ITMTRA"];
    qDtl["PK_PKISSUD"] = orderLine["ODP5"];
}

void TFPkItPchIn::qDtlTOCUSTNOValidate() {
    const QString project = qDtl["TOCUSTNO"].text();
    const bool known = !project.isEmpty() && FDmPuB().LookupCust(project, nullptr, false);
    // An empty or unknown number clears the name, so that the name of an earlier entry does not
    // remain beside it.
    qDtl["WHCUNAME"] = known ? FDmPuB().qCudata["CUSTNAMES"].text() : QString();
}

void TFPkItPchIn::markLateDeliveries() {
    makeLegend(LaLate, lateDays);
    makeLegend(LaVeryLate, veryLateDays);
    DBGrid1.onCellStyle = [this](const GridColumn& column, CellStyle& style) {
        // Lines without a planned date are not marked. The days run from the planned date to the
        // receipt date, so an early delivery is negative and stays plain.
        if (column.field == "ITNAME" && !qDtl["OMPLANDVDT"].isEmpty())
            markDelay(qDtl["OMPLANDVDT"].date().daysTo(qMain["SHIPDT"].date()), style);
    };
}

void TFPkItPchIn::BtnRfhClick() {
    // Reports with 條碼 in their name take their codes from the session, which is filled from the
    // current line before the base method runs the report.
    if (reportName().contains("條碼")) {
        session().goQrd_dtl_BarStrField = qDtl["strBarcode"];
        session().goQrd_dtl_BarStrField2 = qDtl["BC_shipsno"];
        session().barcodeimg = qDtl["ITEMNO"].text();
        session().bar1code = qDtl["DESCNO"].text();
    }
    ReceiptForm::BtnRfhClick();
}

void TFPkItPchIn::btnSendToShipClick() {
    const QString customer = EdNewCustno.trimmed();
    // The customer is checked before anything is collected, so an unknown number does not open the
    // shipment form.
    if (!FDmPuB().LookupCust(customer, nullptr, false))
        refuse(ZuConst::unknownPartner);
    std::vector<std::vector<Match>> lines;
    for (const Record& received : qDtl.records()) {
        std::vector<Match>& line = lines.emplace_back();
        // Empty fields are left out of the hand-over instead of being passed as blanks. The
        // customer's part number, description, quantity and unit go along with the item; the
        // purchase price does not.
        for (const char* name : {"ITEMNO", "CUSTPARTNO", "WKDESC1", "SHIPQTY", "SHIPUNIT"})
            if (!received[name].isEmpty())
                line.push_back({name, received[name]});
    }
    mainWindow().open<TFPkItShip>("FPkItShip").addForCustomer(customer, lines);
}

} // namespace zumis
