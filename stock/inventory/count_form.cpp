#include "stock/inventory/count_form.h"

#include "foundation/data/look_ups.h"
#include "foundation/main_window.h"
#include "foundation/routines.h"
#include "sales/documents/line_entry.h"
#include "stock/inventory/movement_form.h"

#include <QScopeGuard>

namespace zumis {

TFInItInvChk::TFInItInvChk() : TFA0("FInItInvChk", "庫存盤點作業"), CountDesign(static_cast<TFA0&>(*this)) {
    qDtl.onCalcFields = [this] { qDtl["ioqty"] = qDtl["CUCOST"].num() - qDtl["THISQTY"].num(); };
    qDtl.declare("ITEMNO").onValidate = [this] { qDtlITEMNOValidate(); };
    BtnAppendItRec.onClick = [this] { BtnAppendItRecClick(); };
    BtnAddItInv.onClick = [this] { BtnAddItInvClick(); };
    BtnSendToIoRec.onClick = [this] { BtnSendToIoRecClick(); };
    offerItems({Ed0Itno});
    offerCategories({Ed0Ittype});
}

void TFInItInvChk::FormCreate() {
    TFA0::FormCreate();
    Dt00.setDate(gfFirstDayOf("M", today()).addDays(-1));
    DtIo.setDate(gfFirstDayOf("Y", today()));
}

void TFInItInvChk::DsMainStateChange() {
    TFA0::DsMainStateChange();
    BtnAppendItRec.setEnabled(Editing);
    BtnSendToIoRec.setEnabled(!Editing);
}

void TFInItInvChk::QMainBeforeOpen() {
    TFA0::QMainBeforeOpen();
    qMain.setParam("chktype", stockCountKind);
    qMain.setParam("qcdt", Dt00.date());
}

QString TFInItInvChk::sheetLink() {
    return "[ITQCHK]" + qMain["PK_QCWKM"].text();
}

void TFInItInvChk::QMainAfterScroll() {
    TFA0::QMainAfterScroll();
    gpOpenQuery(qDtl, {sheetLink(), stockCountKind});
}

void TFInItInvChk::QMainNewRecord() {
    TFA0::QMainNewRecord();
    gpSetGenKey(qMain["PK_QCWKM"]);
    qMain["QCDT"] = today();
    qMain["QCTYPE"] = stockCountKind;
}

void TFInItInvChk::QDtlNewRecord() {
    TFA0::QDtlNewRecord();
    gpSetGenKey(qDtl["PK_CUITEM"]);
    qDtl["CUITNO"] = sheetLink();
    qDtl["CDNAME"] = stockCountKind;
}

void TFInItInvChk::takeItem(DataSet& item) {
    qDtl["PLACENO"] = item["ITPLACE"];
    qDtl["THISQTY"] = item["ITTHISQTY"];
    takeItemFields(qDtl, item, {"ITNAME", "ITSIZE", "ITEMNO2", "ITUNIT", "ITTHISQTY"});
}

// Without its book stock, a typed item would be adjusted by all that was counted.
void TFInItInvChk::qDtlITEMNOValidate() {
    if (skipsLookUps())
        return;
    if (!FHalvaneDm().FindItem({}, qDtl["ITEMNO"].text()))
        refuse(ZuConst::unknownItem);
    takeItem(FHalvaneDm().qItData);
}

void TFInItInvChk::addLine(DataSet& item, const Value& counted) {
    qDtl.append();
    qDtl["ITEMNO"].setQuietly(item["ITEMNO"]);
    takeItem(item);
    qDtl["CUCOST"] = counted;
    qDtl.post();
}

void TFInItInvChk::BtnAppendItRecClick() {
    FHalvaneDm().OpenIoItRec(gfLikeParam(Ed0Itno.text()), gfLikeParam(Ed0Ittype.text()), DtIo.date(),
                             CbOnlyIorec.isChecked() ? "onlyio" : "allrec");
    DataSet& items = FHalvaneDm().QIoItRec;
    const DataSet::Frozen frozen(qDtl);
    items.forEach([&] { addLine(items, CBQty.isChecked() ? items["ITTHISQTY"].num() : 0); });
}

QString TFInItInvChk::addPastedLine(const QString& line) {
    const QString itemNo = line.section(u',', 0, 0).trimmed();
    const auto counted = amountIn(line.section(u',', 1).trimmed());
    if (itemNo.isEmpty() || !counted)
        return "格式錯誤** ";
    if (!FHalvaneDm().FindItem({}, itemNo))
        return "無對應品號** ";
    addLine(FHalvaneDm().qItData, *counted);
    return {};
}

void TFInItInvChk::BtnAddItInvClick() {
    QStringList waiting = MMInv.text().split(u'\n'), refused;
    if (waiting.last().isEmpty())
        waiting.removeLast();
    {
        // After a refusal or an error the memo still holds the lines that were not reached.
        const auto showWhatIsLeft = qScopeGuard([&] { MMInv.setText((refused + waiting).join(u'\n')); });
        const DataSet::Frozen frozen(qDtl);
        for (; !waiting.isEmpty(); waiting.removeFirst())
            if (const QString reason = addPastedLine(waiting.first()); !reason.isEmpty())
                refused << reason + waiting.first();
    }
    gpWarning("轉入完成 請按存檔");
}

void TFInItInvChk::BtnSendToIoRecClick() {
    const auto showAllAgain = qScopeGuard([this] { qDtl.setFilter({}); });
    qDtl.setFilter("thisqty<>cucost");
    if (qDtl.isEmpty())
        return gpWarning("沒有需要調整的品號庫存紀錄");
    mainWindow()
        .open<TFINItemioEdit>("FINItemioEdit")
        .AddFromCount(qMain["QCDT"].text() + " 盤點後庫存調整", qDtl["ITEMNO"], qDtl["ioqty"],
                      qMain["QCDT"].date());
}

} // namespace zumis
