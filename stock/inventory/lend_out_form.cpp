#include "stock/inventory/lend_out_form.h"

#include "foundation/data/look_ups.h"
#include "foundation/data/shared_data.h"
#include "foundation/routines.h"
#include "sales/documents/line_entry.h"

namespace zumis {
namespace {

constexpr int daysListed = 360;

QString nextNumber() {
    return nextDocumentNo(shipType::lendOut, "gn_shipno");
}

} // namespace

TFInItOut::TFInItOut() : TFA0("FInItOut", "借出單作業"), LendOutDesign(*this, FHalvaneDm().QShipdata) {
    qMain.declare("SHIPNO").enterPasses = true; // given at Save
    qMain.declare("CUSTNO").onValidate = [this] { qMainCUSTNOValidate(); };
    qMain.declare("TRANSER").onValidate = [this] { qMainTRANSERValidate(); };
    qDtl.declare("ITEMNO").onValidate = [this] { qDtlITEMNOValidate(); };
    for (const char* name : {"V10", "V1", "V2", "V3", "V4"})
        qDtl.declare(name).onValidate = [this] { qDtlV10Validate(); };

    BtnCopyAdd.onClick = [this] { BtnCopyAddClick(); };
    CB1OnlyUnBln.onChange = [this] { CB1OnlyUnBlnClick(); };
    BitBtn2.onClick = [this] { BitBtn2Click(); };
    DBGrid6.onCellStyle = [](const GridColumn& column, CellStyle& style) {
        gpDrawGridCell(column.field == "SHIPNO" && FHalvaneDm().QShipdata["SHIPQTY"].num() == 0, style,
                       markColors[1]);
    };
    offerCustomers({QQ1, Edcust, inputOf(qMain, "CUSTNO")});
    offerSuppliers({inputOf(qMain, "TRANSER")});
    offerItems({Ed1Itno});
    searchFrom(PnLines);
}

void TFInItOut::FormCreate() {
    TFA0::FormCreate();
    dt01.setDate(today().addDays(-daysListed));
    dt02.setDate(today());
    showRecentDays(Dt11, DT12);
}

// The header.

void TFInItOut::QMainBeforeOpen() {
    TFA0::QMainBeforeOpen();
    qMain.setParam("shipno", gfLikeParam(EdSno.text()));
    qMain.setParam("dt1ship", dt01.date());
    qMain.setParam("dt2ship", dt02.date());
    qMain.setParam("shiptype", shipType::lendOut);
    qMain.setParam("eta", CBUnBack.isChecked() ? noDate : session().GDSYSBEGIN);
}

void TFInItOut::QMainAfterScroll() {
    TFA0::QMainAfterScroll();
    gpOpenQuery(qDtl, {qMain["SHIPNO"]});
}

void TFInItOut::QMainNewRecord() {
    TFA0::QMainNewRecord();
    qMain["TRANSER"] = "";
    qMain["SHIPTYPE"] = shipType::lendOut;
    qMain["IO"] = 0;
    qMain["CURR"] = "NTD";
    qMain["EX_RATIO"] = 1;
    qMain["TERMS"] = "空白";
    qMain["CUTAMT4"] = 0;
    qMain["ARYM"] = noPeriod;
    FDmPuB().qCudata.close();
}

void TFInItOut::qMainCUSTNOValidate() {
    DataSet& customer =
        takePartner(qMain, {"CUSTPAY", "CUSTDATE", "CUSTTYPE", "MTRARATIO", "CUSTNAME", "CUSTADD",
                            "CUSTDVADD", "CUSTTEL1", "CUSTFAX1", "CUSTID", "CUSTCONTACT"});
    qMain["TERMS"] = customer["INVOTYPE"];
    qMain["SHIPDVADD"] = customer["CUSTDVADD"];
    FDmPuB().SetDateAfterClose(qMain["CUSTDATE"], qMain["SHIPDT"]);
}

void TFInItOut::qMainTRANSERValidate() {
    const bool known =
        !qMain["TRANSER"].isEmpty() && FDmPuB().LookupCust(qMain["TRANSER"].text(), nullptr, false);
    qMain["TRANSERNAME"] = known ? FDmPuB().qCudata["CUSTNAMES"].text() : QString();
}

void TFInItOut::qMainBeforePost() {
    if (qMain["SHIPNO"].isEmpty())
        qMain["SHIPNO"] = nextNumber();
    TFA0::qMainBeforePost();
}

// The lines.

void TFInItOut::QDtlNewRecord() {
    TFA0::QDtlNewRecord();
    gpSetGenKey(qDtl["SHIPSNO"]);
    qDtl["SHIPNO"] = qMain["SHIPNO"];
    qDtl["IO"] = qMain["IO"];
    qDtl["ACYM"] = 0;
    qDtl["ITUNIT_UNIT"] = 1;
}

void TFInItOut::qDtlITEMNOValidate() {
    if (isFreeText(qDtl["ITEMNO"].text()) || skipsLookUps())
        return;
    DataSet* item = lookUpItem(qMain["CUSTNO"].text(), qDtl["ITEMNO"].text());
    if (!item)
        return;
    takeItemFields(qDtl, *item, {"ITNAME", "ITSIZE", "ITUNIT", "UNITCTN"});
    qDtl["ORDUNIT"] = qDtl["ITUNIT"];
    qDtl["SHIPUNIT"] = qDtl["ITUNIT"];
    qDtl["WKDESC1"] = qDtl["ITNAME"];
    qDtl["ITPRICE"] = 0;
}

void TFInItOut::qDtlV10Validate() {
    const Currency out =
        qDtl["V10"].num() - qDtl["V1"].num() - qDtl["V2"].num() - qDtl["V3"].num() - qDtl["V4"].num();
    // A duplicated line gets its returns before the quantity that was lent.
    if (out < 0 && !session().gbCopyingRec)
        refuse("累計歸還數超過借出數");
    qDtl["SHIPQTY"] = out;
}

void TFInItOut::qDtlBeforePost() {
    TFA0::qDtlBeforePost();
    if (qDtl["IO"].integer() != 0)
        qDtl["IO"] = 0;
}

// Saving and copying.

bool TFInItOut::allReturned() {
    qDtl.post();
    bool returned = !qDtl.isEmpty();
    qDtl.forEach([&] { returned = returned && qDtl["SHIPQTY"].num() <= 0; });
    return returned;
}

void TFInItOut::BtnSavClick() {
    const bool stillOpen = qMain["ETA"].isNull() || qMain["ETA"].date() == noDate;
    if (stillOpen && allReturned() && gfConfirm("本單之借出紀錄都已歸還 要自動幫你寫入完成歸還日期嗎？"))
        qMain["ETA"] = today();
    if (!qMain["SHIPDT"].isNull())
        gpWidenDateRange(&dt01, &dt02, qMain["SHIPDT"].date());
    TFA0::BtnSavClick();
}

// The copy lends the same goods anew, so nothing of it has come back.
void TFInItOut::BtnCopyAddClick() {
    copyAsNew({.keyField = "shipno",
               .newKey = qMain.isEmpty() ? QString() : nextNumber(),
               .details = {&qDtl},
               .keep = {"SHIPDVADD"},
               .leaveOut = {"ETA", "BACKDT", "V1", "V2", "V3", "V4", "SHIPQTY"}});
    qMain["CUSTNO"].readOnly = false;
    qMain.recalculate(); // has its box look again
}

// Searching the lines.

void TFInItOut::btnQyClick() {
    TFA0::btnQyClick();
    if (!TabSheet1.isActive())
        return;
    FHalvaneDm().FindShipdata({.shipType = shipType::lendOut,
                               .from = Dt11.date(),
                               .to = DT12.date(),
                               .custNo = Edcust.text(),
                               .itemNo = Ed1Itno.text(),
                               .itemName = Ed1ItName.text()});
    CB1OnlyUnBlnClick();
}

void TFInItOut::CB1OnlyUnBlnClick() {
    gfSetFilter(FHalvaneDm().QShipdata, CB1OnlyUnBln.isChecked() ? "eta='8888/8/8'" : "");
}

void TFInItOut::BitBtn2Click() {
    DataSet& line = FHalvaneDm().QShipdata;
    if (line.isEmpty())
        return;
    requireNotEditing();
    gpResetQueryPanel(PnQry);
    EdSno.setText(line["SHIPNO"].text());
    gpWidenDateRange(&dt01, &dt02, line["SHIPDT"].date());
    CBUnBack.setChecked(false);
    requery();
    EdSno.clear();
    Ts1.activate();
}

} // namespace zumis
