/*
 * Takes a repair order from entry to its hand-over to the shipment form. A new record gets its key
 * and type at once, but its document number only when it is posted. The search is limited to the
 * same type, and saving widens the search dates to take in the order's own date. The line page
 * beside it runs on its own search fields and is set to the same kind of order.
 */
#include "sales/repairs/repair_form.h"

#include "foundation/data/look_ups.h"
#include "foundation/data/shared_data.h"
#include "foundation/hand_overs.h"
#include "foundation/main_window.h"
#include "foundation/routines.h"
#include "sales/documents/line_entry.h"

namespace zumis {
namespace {

/// Checked as the keys are, but they can be corrected afterwards.
const QStringList requiredFields{"MTORDDT", "MTDVDT_P", "CUSTNO"};

QString nextRepairNumber() {
    return nextDocumentNo("MT", "GN_WKISSUNO");
}

} // namespace

TFSaRepairEdit::TFSaRepairEdit()
    : TFA0("FSaRepairEdit", "報修接單作業"),
      RepairDesign(*this, FSADM().QitOrd, FSADM().qOrdShipdata, FSADM().MtOrdSt),
      linePage_(*this, lineSearch, {.kind = repairOrderKind}) {
    KeyFieldNames = QStringList{"PK_MTORD", "MTORDNO"} + requiredFields;
    qMain.declare("MTORDNO").enterPasses = true; // given at Save
    qMain.declare("CUSTNO").onValidate = [this] { takePartner(qMain, {"CUSTNAME", "CUSTADD"}); };
    qMain.declare("CURR").onValidate = [this] {
        qMain["EX_RATIO"] = FDmPuB().GetCurrRate(qMain["CURR"].text());
    };
    BtnCopyAdd.onClick = [this] { BtnCopyAddClick(); };
    btnSendToShip.onClick = [this] { btnSendToShipClick(); };
    offerCustomers({QQ1, inputOf(qMain, "CUSTNO")});
    offerItems({inputOf(qMain, "MTITEMNO")});

    linePage_.narrow = [this](OrderSearch& search) { search.wkDesc1 = Ed2wkd1.text(); };
    linePage_.offerCloseToggle("PMFNOrd", "切換訂單結案(Y<->N)");
    linePage_.showDetailsOn(lineDetails.PageControl3);
    wireOrderStatistics(lineDetails.statistics);
}

void TFSaRepairEdit::FormCreate() {
    TFA0::FormCreate();
    showRecentDays(dt00, Dt01);
    showRecentDays(lineSearch.from, lineSearch.to);
    FDmPuB().FillParamCombo(&cbbcurr, "params0", "CURR");
}

void TFSaRepairEdit::DsMainStateChange() {
    TFA0::DsMainStateChange();
    // The required fields stand in KeyFieldNames beside the real keys. They are made writable
    // after the base call, while PK_MTORD and MTORDNO stay as the base left them.
    for (const QString& name : requiredFields)
        qMain.declare(name).readOnly = false;
    btnSendToShip.setEnabled(BtnDlt.isEnabled());
}

void TFSaRepairEdit::QMainBeforeOpen() {
    // The conditions are built anew for each search; without the clearing, those of the previous
    // search would still apply.
    gpClearWhere(qMain);
    gpAddWhere(qMain, "om.custno", QQ1.text());
    gpAddWhere(qMain, "om.custpo", Ed1Po.text());
    gpAddWhere(qMain, "om.mtordno", Ed1Ord.text());
    qMain.addCondition("and om.mttype = ?", {repairOrderKind});
    gpAddWhereDate(qMain, "om.mtorddt", dt00.date(), Dt01.date());
    TFA0::QMainBeforeOpen();
}

void TFSaRepairEdit::QMainNewRecord() {
    TFA0::QMainNewRecord();
    gpSetGenKey(qMain["PK_MTORD"]);
    // This must be the kind that QMainBeforeOpen filters on, or the form would not find its own
    // orders again.
    qMain["MTTYPE"] = repairOrderKind;
    qMain["CURR"] = "NTD";
}

void TFSaRepairEdit::qMainBeforePost() {
    // An order that has a number keeps it when posted again. The number is drawn before the base
    // step, so that step sees MTORDNO filled.
    if (qMain["MTORDNO"].isEmpty())
        qMain["MTORDNO"] = nextRepairNumber();
    TFA0::qMainBeforePost();
}

void TFSaRepairEdit::BtnSavClick() {
    if (!qMain["MTORDDT"].isNull())
        gpWidenDateRange(&dt00, &Dt01, qMain["MTORDDT"].date());
    TFA0::BtnSavClick();
}

void TFSaRepairEdit::BtnCopyAddClick() {
    // With no order to copy, the sequence is left alone and no number is used up.
    copyAsNew({.keyField = "mtordno", .newKey = qMain.isEmpty() ? QString() : nextRepairNumber()});
}

void TFSaRepairEdit::BtnRfhClick() {
    session().rpsummary = gfAmtToEnglish(0);
    TFA0::BtnRfhClick();
}

void TFSaRepairEdit::btnSendToShipClick() {
    // The list of lines is empty because a repair order has none; the shipment gets the header
    // alone.
    if (!qMain.isEmpty())
        mainWindow().open<GoodsDocumentTarget>("FPkItShip").AddFromOrder(qMain.record(), {});
}

} // namespace zumis
