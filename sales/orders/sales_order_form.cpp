/*
 * Runs sales orders and quotations in one form, which the RGTYPE choice tells apart in the search.
 * Customer and item entries arrive through the hooks of OrderForm, which here copy the customer's
 * data into the header and set the sales price and drawing of the line. Amounts are calculated per
 * line from quantity, price and the header's rate. The current order can then be handed, as plain
 * records, to a shipment or to one of two supplier order forms.
 */
#include "sales/orders/sales_order_form.h"

#include "foundation/data/look_ups.h"
#include "foundation/data/shared_data.h"
#include "foundation/hand_overs.h"
#include "foundation/main_window.h"
#include "foundation/routines.h"
#include "sales/documents/line_entry.h"
#include "sales/shipping/shipment_form.h"

namespace zumis {
namespace {

// The position in RGTYPE that shows both kinds. It is chosen wherever the order to be shown might
// be of the kind that the search leaves out.
constexpr int allKinds = 2;

} // namespace

TFSaItOrdEdit::TFSaItOrdEdit()
    : OrderForm("FSaItOrdEdit", "訂單(報價)作業",
                {session().gsDefaultOrdType, "gn_orderno", "請輸入訂單之品號！！", "pictfilename"}),
      SalesOrderDesign(*this, *this, FSADM().QitOrd, FSADM().qOrdShipdata, FSADM().MtOrdSt),
      linePage_(*this, lineSearch, {.excludedKinds = {"PH", "QY", "SU"}}) {
    qDtl.declare("CUSTPARTNO").onValidate = [this] { enterCustomerPart(qDtl, qMain["CUSTNO"].text()); };
    markRows(DBGDtl, markColors[2], [this] { return qDtl["SHIPEDQTY"].num() > 0; });
    CBDVADD.onDropDown = [this] { FSADM().FillDvAddrCombo(qMain["CUSTNO"].text(), CBDVADD); };
    addHandOverButton(btnSendToShip, [this] { btnSendToShipClick(); });
    addHandOverButton(BtnSendToPchOrd, [this] { BtnSendToPchOrdClick(); });
    wireHistory(shipType::salesShipment, "目前沒有勾選紀錄，請先勾選要拋轉的紀錄!");
    BtnOpenExcel.onClick = [this] { BtnOpenExcelClick(); };
    BtnExcelTranOD.onClick = [this] { BtnExcelTranODClick(); };
    offerCustomers({QQ1, inputOf(qMain, "CUSTNO")});
    offerSuppliers({EdNewSuppno});
    offerPhrases({inputOf(qMain, "OMRMK"), inputOf(qMain, "PAYMENT")});

    linePage_.narrow = [this](OrderSearch& search) {
        search.custSalesName = CB1CuSales.text();
        search.wkDesc1 = Ed2wkd1.text();
    };
    linePage_.offerCloseToggle("PMFNOrd", "切換訂單結案(Y<->N)");
    linePage_.showDetailsOn(lineDetails.PageControl3);
    wireOrderStatistics(lineDetails.statistics);
    Btn1goto.onClick = [this] {
        // Set before the search that goToOrderOf runs; otherwise a quotation would stay hidden
        // while only orders are shown.
        RGTYPE.setIndex(allKinds);
        goToOrderOf(linePage_);
    };
}

void TFSaItOrdEdit::FormCreate() {
    OrderForm::FormCreate();
    Dt01.setDate(today());
    showRecentDays(lineSearch.from, lineSearch.to);
    GPAddComboBox(CB1CuSales, "jsacustm", "salesname1");
    TabOrdImport->setShown(session().gbOrdSheetImport);
}

// Replaces the base version without calling it, because that one holds the search to the single
// kind for new orders. Here both kinds pass first, then RGTYPE narrows them, and the date has an
// upper end as well.
void TFSaItOrdEdit::restrictSearch() {
    qMain.addCondition("and om.ordtype in ('OD', 'QU')");
    gpAddWhere(qMain, "om.ordtype", gfRadioText(RGTYPE, 2));
    gpAddWhereDate(qMain, "om.orderdt", dt00.date(), Dt01.date());
}

// Copies the customer's data into the order's own fields, where it can differ from one order to
// the next. BtnCopyAddClick lists the same seven fields to be kept in a copy, so a field added
// here belongs in that list too.
void TFSaItOrdEdit::partnerEntered(DataSet& partner) {
    const std::pair<const char*, const char*> copied[] = {
        {"SM_T1", "CUSTNAME"}, {"SM_T2", "CUSTADD"}, {"SMCNO", "CUSTID"},       {"CUSTPO", "CUSTNAMES"},
        {"SM1", "CUSTTEL1"},   {"SM2", "CUSTFAX1"},  {"OMPACKING", "CUSTDVADD"}};
    for (const auto& [field, source] : copied)
        qMain[field] = partner[source];
}

void TFSaItOrdEdit::QDtlNewRecord() {
    OrderForm::QDtlNewRecord();
    qDtl["ODDVDT"] = today();
    qDtl["SHIPQTY"] = 0;
}

void TFSaItOrdEdit::itemEntered(DataSet& item) {
    qDtl["DESCNO"] = item["DESCNO"];
    qDtl["PMPICT"] = item["PICTNO"];
    qDtl["ORDPRICE"] = salesPrice(qMain, item);
}

// With quantity 10, price 2.5 and rate 30, amt is 25 and amt_ntd 750. The line's own drawing is
// used only if both PICTNO and the picture path are set; otherwise the picture comes from the
// item's PMPICT.
void TFSaItOrdEdit::qdtlCalcFields() {
    const Currency quantity = qDtl["ORDQTY"].num();
    const Currency amount = quantity * qDtl["ORDPRICE"].num();
    qDtl["amt"] = amount;
    qDtl["amt_ntd"] = amount * qMain["EX_RATIO"].num();
    qDtl["forsalesamt"] = gfRoundUp(quantity * qDtl["ODP4"].num());
    const bool ownDrawing = !qDtl["PICTNO"].isEmpty() && !session().gsItemPictPath.isEmpty();
    qDtl["pictfilename"] =
        ownDrawing ? session().gsItemPictPath + qDtl["PICTNO"].text() : pictureFile(qDtl["PMPICT"].text());
}

void TFSaItOrdEdit::BtnSavClick() {
    // With the search held to quotations, an order of kind "OD" would be out of sight after the
    // save.
    if (qMain["ORDTYPE"].text() != gfRadioText(RGTYPE, 2))
        RGTYPE.setIndex(allKinds);
    OrderForm::BtnSavClick();
}

void TFSaItOrdEdit::btnSendToShipClick() {
    const Record order = qMain.record();
    auto& shipment = mainWindow().open<TFPkItShip>("FPkItShip");
    shipment.AddFromOrder(order, qDtl.records());
    if (CBSameRmk.isChecked())
        shipment.setRemark(order["OMRMK"].text());
}

void TFSaItOrdEdit::BtnSendToPchOrdClick() {
    const QString supplier = EdNewSuppno.trimmed();
    // Looked up before the other form is opened, so that an unknown supplier is stopped while this
    // form is still in front.
    FDmPuB().LookupCust(supplier);
    // The empty price field keeps the customer's price out of the supplier's order.
    mainWindow()
        .open<SupplierOrderTarget>(RGPChIssu.index() == 0 ? "FSaItemPchEdit" : "FPcItIssuEdit")
        .AddFromOrder(qMain.record(), qDtl.records(), {}, supplier);
}

} // namespace zumis
