/*
 * Implements the entry form that the order kinds share: a header set qMain, whose current row
 * decides which lines qDtl shows. Entering a partner or an item runs the validators wired in the
 * constructor; they fill the fields common to all kinds and then call the virtual hooks, where a
 * derived form adds its own fields and the price. Posted and deleted lines flow back into the
 * header as ORDAMT while the header is being edited. At Save the partner is checked first, then
 * the number is given, then the base class does its part.
 */
#include "sales/orders/order_form.h"

#include "foundation/data/look_ups.h"
#include "foundation/data/shared_data.h"
#include "foundation/routines.h"
#include "sales/documents/line_entry.h"
#include "sales/documents/order_line_page.h"

namespace zumis {

OrderForm::OrderForm(const QString& name, const QString& caption, Kind kind)
    : TFA0(name, caption), OrderDesign(*this, FHalvaneDm().QCuHisItem), kind_(std::move(kind)) {
    qMain.onCalcFields = [this] { qMainCalcFields(); };
    qMain.declare("ORDERNO").enterPasses = true; // given at Save
    qMain.declare("CUSTNO").onValidate = [this] { qMainCUSTNOValidate(); };
    qMain.declare("CURR").onValidate = [this] {
        qMain["EX_RATIO"] = FDmPuB().GetCurrRate(qMain["CURR"].text());
    };
    qDtl.onCalcFields = [this] { qdtlCalcFields(); };
    qDtl.declare("ITEMNO").onValidate = [this] { qDtlITEMNOValidate(); };
    qDtl.afterPost = qDtl.afterDelete = [this] { showTotal(); };
    BtnCopyAdd.onClick = [this] { BtnCopyAddClick(); };
}

void OrderForm::FormCreate() {
    TFA0::FormCreate();
    LineNoField = &qDtl["SERNO"];
    dt00.setDate(firstRecentDay());
    FDmPuB().FillParamCombo(&cbbcurr, "params0", "CURR");
}

// The button's address is kept, so the button must live as long as the form; DsMainStateChange
// enables it in step with BtnDlt. The click itself checks for an empty search result, so a handler
// may rely on a current header row.
void OrderForm::addHandOverButton(Button& button, const Handler& handOver) {
    handOverButtons_.push_back(&button);
    button.onClick = [this, handOver] {
        if (!qMain.isEmpty())
            handOver();
    };
}

void OrderForm::DsMainStateChange() {
    TFA0::DsMainStateChange();
    for (Button* button : handOverButtons_)
        button->setEnabled(BtnDlt.isEnabled());
}

void OrderForm::QMainBeforeOpen() {
    TFA0::QMainBeforeOpen();
    gpClearWhere(qMain);
    gpAddWhere(qMain, "om.custno", QQ1.text());
    gpAddWhere(qMain, "om.orderno", Ed1Ord.text());
    gpAddWhere(qMain, "om.custpo", Ed1Po.text());
    restrictSearch();
}

void OrderForm::restrictSearch() {
    qMain.addCondition("and om.ordtype = ? and om.orderdt >= ?", {kind_.type, dt00.date()});
}

void OrderForm::goToOrderOf(const OrderLinePage& page) {
    const auto line = page.currentLine();
    if (!line)
        return;
    // Stands before the first change to the search boxes, so that a refusal here leaves them as
    // the user filled them.
    requireNotEditing();
    gpResetQueryPanel(PnQry);
    // The partner box stays out of the reset: a partner searched for before would hide the order.
    QQ1.clear();
    Ed1Ord.setText((*line)["ORDERNO"].text());
    // The search takes orders from dt00 on, so the order's own date is the latest start that still
    // finds it.
    dt00.setDate((*line)["ORDERDT"].date());
    gpWidenDateRange(nullptr, find<DatePicker>("Dt01"), dt00.date());
    requery();
    Ts1.activate();
}

void OrderForm::QMainAfterScroll() {
    TFA0::QMainAfterScroll();
    gpOpenQuery(qDtl, {qMain["ORDERNO"]});
    // The history was opened for the partner of the row just left, so it is closed rather than
    // shown beside another partner's order.
    FHalvaneDm().QCuHisItem.close();
}

void OrderForm::qMainCalcFields() {
    // Three empty parts still join into two blanks. Without the trim, those blanks would count as
    // an address.
    const QString address =
        (qMain["CUSTADD"].text() + u' ' + qMain["CUSTADD2"].text() + u' ' + qMain["CUSTADD3"].text())
            .trimmed();
    qMain["fulladd"] = address;
    qMain["contct"] = gfIfEmpty(qMain["OMCUCONTACT"].text(), qMain["CUSTCONTACT"].text());
    qMain["dvadd"] = gfIfEmpty(qMain["CUSTDVADD"].text(), address);
}

void OrderForm::QMainNewRecord() {
    TFA0::QMainNewRecord();
    qMain["ORDTYPE"] = kind_.type;
    qMain["ORDERDT"] = today();
    qMain["CURR"] = "NTD";
    qMain["P_RATIO"] = 1;
}

void OrderForm::qMainCUSTNOValidate() {
    DataSet& partner = takePartner(qMain, {"CUSTTYPE", "MTRARATIO"});
    qMain["OMCUCONTACT"] = partner["CUSTCONTACT"];
    partnerEntered(partner);
}

QString OrderForm::nextNumber() {
    return nextDocumentNo(qMain["ORDTYPE"].text(), kind_.generator);
}

// An order that already has a number keeps it, so this may run early, when the date is entered,
// and again at Save.
void OrderForm::giveNumber() {
    if (qMain["ORDERNO"].isEmpty())
        qMain["ORDERNO"] = nextNumber();
}

void OrderForm::qMainBeforePost() {
    // Checked ahead of giveNumber, so that a header without a partner is refused before it gets a
    // number.
    if (const Field& partner = qMain["CUSTNO"]; partner.isEmpty())
        refuse("請輸入 " + partner.displayLabel() + " 之值");
    giveNumber();
    TFA0::qMainBeforePost();
}

void OrderForm::QDtlNewRecord() {
    TFA0::QDtlNewRecord();
    gpSetGenKey(qDtl["ORDSNO"]);
    qDtl["ORDERNO"] = qMain["ORDERNO"];
    qDtl["ODTYPE"] = qMain["ORDTYPE"];
    qDtl["ORDFN"] = "N";
}

void OrderForm::qDtlITEMNOValidate() {
    if (isFreeText(qDtl["ITEMNO"].text()) || skipsLookUps())
        return;
    DataSet* item = lookUpItem(qMain["CUSTNO"].text(), qDtl["ITEMNO"].text());
    if (!item)
        return;
    takeItemFields(qDtl, *item, {"ITNAME", "ITSIZE", "ITUNIT", "ITCOST", "ITTHISQTY"});
    qDtl["ORDUNIT"] = (*item)["ITUNIT"];
    itemEntered(*item);
    // Comes after itemEntered, so a WKDESC1 set in that hook would be replaced by the item's name.
    qDtl["WKDESC1"] = qDtl["ITNAME"];
}

void OrderForm::qDtlBeforePost() {
    if (qDtl["ITEMNO"].text().trimmed().isEmpty())
        refuse(kind_.missingItem);
    TFA0::qDtlBeforePost();
    if (qDtl["ORDFN"].isEmpty())
        qDtl["ORDFN"] = "N";
}

void OrderForm::showTotal() {
    // While the header is only being looked at, a change to the lines leaves ORDAMT alone.
    if (qMain.editing())
        qMain["ORDAMT"] = qDtl.sum("amt");
}

void OrderForm::BtnSavClick() {
    // Widens the searched dates to take in this order, so that its date does not hide it: with
    // dt00 at 10 May, an order dated 2 May would otherwise fall outside.
    if (!qMain.isEmpty())
        gpWidenDateRange(&dt00, find<DatePicker>("Dt01"), qMain["ORDERDT"].date());
    TFA0::BtnSavClick();
}

void OrderForm::BtnCopyAddClick() {
    copyAsNew({.keyField = "orderno",
               .newKey = qMain.isEmpty() ? QString() : nextNumber(),
               .details = {&qDtl},
               // Entering the partner would put its standing data in their place.
               .keep = {"CUSTPO", "OMCUCONTACT", "OMPACKING", "SM_T1", "SM_T2", "SM1", "SM2", "SMCNO"},
               .leaveOut = {"SHIPEDQTY", "INEDQTY", "TTLIOQTY"}});
}

// Both buttons are reached through pointers, so the history page must exist before this is called.
// A ticked row passes on its item number alone; name, unit and price come from the look-up that
// ITEMNO starts.
void OrderForm::wireHistory(const QString& shipType, const QString& nothingTicked) {
    BtnGetCuHisItem->onClick = [this, shipType] {
        FHalvaneDm().OpenPartnerHistory(qMain["CUSTNO"].text(), shipType);
    };
    BtnTakeHistory->onClick = [this, nothingTicked] {
        const Records ticked = DBGCuHis->tickedRows();
        if (ticked.empty())
            refuse(nothingTicked);
        for (const Record& row : ticked)
            qDtl.appendRow({{"ITEMNO", row["ITEMNO"]}});
        DBGCuHis->clearTicks();
    };
}

void OrderForm::BtnRfhClick() {
    session().rpsummary = gfAmtToEnglish(qDtl.sum("amt"));
    if (reportName().contains("圖") && !kind_.pictureField.isEmpty())
        session().goQrd_dtl_FileField = qDtl[kind_.pictureField];
    TFA0::BtnRfhClick();
}

} // namespace zumis
