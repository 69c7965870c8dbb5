/*
 * Runs the item form: searching, showing, entering, copying, importing and printing items. The
 * constructor wires the handlers and FormCreate() fills the lists and start values. From then on
 * the current row of qMain leads: QMainAfterScroll() loads its picture and reopens its bill lines
 * and part numbers. The bill of materials is wired from here through wireBom(), and PgPict's page
 * decides which of the two detail sets is the current one.
 */
#include "sales/items/item_form.h"

#include "foundation/data/look_ups.h"
#include "foundation/data/shared_data.h"
#include "foundation/pictures.h"
#include "foundation/routines.h"
#include "foundation/spreadsheets.h"
#include "platform/widgets/theme.h"
#include "sales/data/sales_data.h"

namespace zumis {
namespace {

constexpr int shortOfStockColor = 14936257;
constexpr int idleMonths = 6;

} // namespace

QString stockText(Currency stock, const QString& stockUnit, const QString& salesUnit, Currency perSalesUnit) {
    const QString plain = stock.toString() + stockUnit;
    const qint64 per = perSalesUnit.whole();
    // The sales unit is left out where it would say nothing new or could not be divided by. With
    // 12 to a box, 25 pieces give 25 / 12 = 2 boxes and 25 % 12 = 1 piece.
    if (per <= 0 || perSalesUnit == 1 || salesUnit.isEmpty() || salesUnit == stockUnit)
        return plain;
    return plain + " => " + QString::number(stock.whole() / per) + salesUnit + u' ' +
           QString::number(stock.whole() % per) + stockUnit;
}

TFSaItemEdit::TFSaItemEdit()
    : TFA0("FSaItemEdit", "產品主檔編輯作業"), ItemDesign(*this, FHalvaneDm().QIdleItno) {
    wireItem();
    wireBom();
    wirePartNumbers();
    // The current detail set follows the page in front; wireBom() relies on it to tell which set
    // the add and delete buttons will act on.
    PgPict.onChange = [this] { CurDetailSet = TbPartNumbers.isActive() ? &qCuItDtl : &qDtl; };
    BtnCopyAdd.onClick = [this] {
        copyAsNew({.keyField = "ITEMNO",
                   .details = {&qDtl},
                   .keep = {"ITUNIT", "UNITCTN", "PCUNIT", "U_RATIO"},
                   .leaveOut = {"IOQTY_WAITING", "LASTSUPPNO", "LASTSALECUSTNO"}});
    };
    BtnUdItnoToPictDesc.onClick = [this] { BtnUdItnoToPictDescClick(); };
    BtnOpenCuCsv.onClick = [this] { gfOpenCsvFile(MtCsv); };
    BtnInputCsv.onClick = [this] {
        importRows(MtCsv, [this](const QStringList& cells) { importCsvRow(cells); });
    };
    DBGList.onDblClick = DBGIdle.onDblClick = [this] { Ts1.activate(); };
    DBGBrowse.onCellStyle = [this](const GridColumn&, CellStyle& style) {
        // Only a stock below the ITLASTQTY quantity colours the row; equal quantities leave it
        // plain.
        if (qMain["ITLASTQTY"].num() > qMain["ITTHISQTY"].num())
            style.background = bgr(shortOfStockColor);
    };
    Cb1type.onSelect = [this] { btnQyClick(); };
    offerItems({QQ1, Ed1Itno});
    searchFrom(PnIdle);
}

void TFSaItemEdit::wireItem() {
    qMain.onCalcFields = [this] {
        qMain["StrQty"] = stockText(qMain["ITTHISQTY"].num(), qMain["ITUNIT"].text(), qMain["ORDUNIT"].text(),
                                    qMain["UNITCTN"].num());
        // Without a PICTNO this is still a path, ending in a bare ".jpg", so users of the field
        // have to test PICTNO themselves.
        qMain["fnpict"] = session().gsItemPictPath + qMain["PICTNO"].text() + ".jpg";
    };
    qMain.declare("ITEMNO").onValidate = [this] { fillFromItemNo(); };
    qMain.declare("ITUNIT").onValidate = [this] {
        // Fills a gap only: a sales unit that was already chosen survives a change of the stock
        // unit.
        if (qMain["ORDUNIT"].isEmpty())
            qMain["ORDUNIT"] = qMain["ITUNIT"];
    };
    qMain.declare("ORDUNIT").onValidate = [this] {
        // One unit cannot hold a different number of itself; for differing units the factor stays
        // as entered.
        if (qMain["ORDUNIT"].text() == qMain["ITUNIT"].text())
            qMain["UNITCTN"] = 1;
    };
}

void TFSaItemEdit::wirePartNumbers() {
    manageDetail(qCuItDtl, [this] {
        gpSetGenKey(qCuItDtl["PK_CUITEM"]);
        qCuItDtl["ITEMNO"] = qMain["ITEMNO"];
        // The partner's number starts as our own and is put back before posting if the user has
        // emptied it.
        qCuItDtl["CUSTPARTNO"] = qMain["ITEMNO"];
    });
    qCuItDtl.declare("CUSTNO").onValidate = [this] {
        if (!qCuItDtl["CUSTNO"].isEmpty())
            FDmPuB().LookupCust(qCuItDtl["CUSTNO"].text(), &qCuItDtl["CUSTNAMES"]);
    };
    // Runs ahead of the handler already on the set, so a row without a customer is refused before
    // anything else is done with it.
    runBefore(qCuItDtl.beforePost, [this] {
        if (qCuItDtl["CUSTNO"].isEmpty())
            refuse("請輸入客戶編號");
        if (qCuItDtl["CUSTPARTNO"].isEmpty())
            qCuItDtl["CUSTPARTNO"] = qMain["ITEMNO"];
    });
}

void TFSaItemEdit::FormCreate() {
    TFA0::FormCreate();
    DetailRequired = false;
    ExtraSet1 = &qCuItDtl;
    // DBCategory must be filled first, since the two search boxes take their items from it.
    GPAddComboBox(DBCategory, "jsaitemm");
    CB00Ittype.takeItemsFrom(DBCategory);
    Cb1type.takeItemsFrom(DBCategory);
    gpAddComboBoxText(session().gsCuItBrandList, ";", DBCBrand, true);
    gpAddComboBoxText(session().gssaUnitList, ";", DBCUnit, false);
    // Opened on 15 July, the search for idle items starts from 15 January.
    Dt11.setDate(today().addMonths(-idleMonths));
    TbPict.setShown(!session().gsItemPictPath.isEmpty());
    FSADM().QDescData.open();
}

void TFSaItemEdit::QMainBeforeOpen() {
    TFA0::QMainBeforeOpen();
    // Drops the conditions of the previous query; otherwise each search would narrow the last one
    // further.
    gpClearWhere(qMain);
    gpAddWhere(qMain, "it.itemno", QQ1.text());
    gpAddWhere(qMain, "it.itname", Editname.text());
    gpAddWhere(qMain, "it.itemno2", CB00Ittype.text());
    // Items whose category contains 停用 (discontinued) stay out unless the user asks for all.
    if (!CbAll.isChecked())
        gpAddWhereNot(qMain, "itemno2", "%停用%");
}

void TFSaItemEdit::QMainAfterScroll() {
    TFA0::QMainAfterScroll();
    if (!session().gsItemPictPath.isEmpty()) {
        TbPict.setCaption("JPG@" + qMain["fnpict"].text());
        // Tests PICTNO and not the path, which is never empty; an item without a picture number
        // gets an empty file name.
        gpLoadPicture(qMain["PICTNO"].isEmpty() ? QString() : qMain["fnpict"].text(), ImgItem);
    }
    // Both sets take the item number as their parameter, so they have to be reopened for each row.
    gpOpenQuery(qDtl, {qMain["ITEMNO"]});
    gpOpenQuery(qCuItDtl, {qMain["ITEMNO"]});
}

void TFSaItemEdit::QMainNewRecord() {
    TFA0::QMainNewRecord();
    // Both units start the same with a factor of 1, for which stockText() shows the plain stock
    // only.
    qMain["ORDUNIT"] = qMain["ITUNIT"] = session().gsDefaultitunit;
    qMain["PCUNIT"] = qMain["UNITCTN"] = 1;
    qMain["INV_YN"] = qMain["WIP_YN"] = "Y";
    qMain["ITTHISQTY"] = qMain["LASTINCOST"] = qMain["LASTSALEPRICE"] = 0;
    qMain["LASTINDT"] = qMain["LASTSALEDT"] = session().GDSYSBEGIN;
    qMain["LASTSUPPNO"] = qMain["LASTSALECUSTNO"] = "";
}

// Works on the current row of qMain and fills only what is empty, so numbers that were typed or
// stored before are kept. Both the validation of ITEMNO and the change of all listed items use it.
void TFSaItemEdit::fillFromItemNo() {
    for (const char* name : {"PICTNO", "DESCNO"})
        if (qMain[name].isEmpty())
            qMain[name] = qMain["ITEMNO"];
}

void TFSaItemEdit::BtnUdItnoToPictDescClick() {
    // Its No would also throw away what the user was typing.
    requireNotEditing();
    // The sets must be writable before the loop. It goes through all rows of qMain first and asks
    // afterwards, so that one answer saves the changes to every row or rolls them all back.
    SetSetsReadOnly(false);
    qMain.changeEach([this] {
        qMain.edit();
        fillFromItemNo();
    });
    if (gfConfirm("修改圖號及商品條碼欄位完成，確定存檔?"))
        saveIfEditing();
    else
        RollbackEdit();
}

void TFSaItemEdit::btnQyClick() {
    TFA0::btnQyClick();
    // The idle list is a second search with its own boxes, run only while its page is in front.
    if (TabIdle.isActive())
        FHalvaneDm().FindIdleItems({.shipType = shipType::salesShipment,
                                    .from = Dt11.date(),
                                    .itemNo = Ed1Itno.text(),
                                    .itemNo2 = Cb1type.text(),
                                    .inStockOnly = true});
}

void TFSaItemEdit::BtnRfhClick() {
    // The report's name decides what it is given: 圖 asks for the picture and 條碼 for the bar code,
    // and a name with both gets both. These session values must be set before the base class
    // prints.
    if (reportName().contains("圖"))
        session().goQrd_dtl_FileField = qMain["fnpict"];
    if (reportName().contains("條碼"))
        session().barcodeimg = qMain["DESCNO"].text();
    session().goQrd_dtl_BarStrField = qMain["DESCNO"];
    TFA0::BtnRfhClick();
}

void TFSaItemEdit::importCsvRow(const QStringList& cells) {
    // The sheet has the size in column 0, the number in 1 and the name in 3; column 2 is not read.
    // value() gives an empty text where a row is too short. The number is converted to the field's
    // type first, so that the search compares it as it would be stored.
    const Value number = qMain["ITEMNO"].converted(cells.value(1));
    // Asked in TR1, which also sees the rows of this very import.
    if (!number.isEmpty() && TR1.scalar("select 1 from jsaitemm where itemno = ?", {number}).isNull())
        qMain.appendRow({{"ITEMNO", number}, {"ITSIZE", cells.value(0)}, {"ITNAME", cells.value(3)}});
}

} // namespace zumis
