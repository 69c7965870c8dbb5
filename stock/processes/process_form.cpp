/*
 * Edits the process list and collects barcode labels from it in MtBAR, a table of the shared data
 * module rather than of this form. The add button and a double click take the current process,
 * BtnAllRec takes them all, and the key handler removes a single label.
 */
#include "stock/processes/process_form.h"

#include "foundation/data/shared_data.h"
#include "foundation/routines.h"

#include <QKeyEvent>

namespace zumis {

TFPcPcNameEdit::TFPcPcNameEdit()
    : TFA0("FPcPcNameEdit", "製程主檔編輯"), ProcessDesign(*this, FDmPuB().MtBAR) {
    Btn1Add.onClick = DBGSel.onDblClick = [this] {
        if (!qMain.isEmpty())
            addLabel();
    };
    BtnAllRec.onClick = [this] { qMain.forEach([this] { addLabel(); }); };
    BtnEmpty.onClick = [] { FDmPuB().MtBAR.empty(); };
    DBGLabels.onKey = [](const QKeyEvent& key) {
        const bool removes = key.keyCombination() == (Qt::CTRL | Qt::Key_Delete);
        if (removes && !FDmPuB().MtBAR.isEmpty())
            FDmPuB().MtBAR.remove();
        // The result depends on the key alone, so Ctrl+Delete gives true even when there was no
        // label to remove.
        return removes;
    };
}

void TFPcPcNameEdit::BtnAddClick() {
    TFA0::BtnAddClick();
    DBGrid1.focus();
    DBGrid1.selectFirstColumn();
}

void TFPcPcNameEdit::QMainNewRecord() {
    TFA0::QMainNewRecord();
    gpSetGenKey(qMain["PK_PCNAME"]);
    qMain["COSTUNIT"] = 0;
    qMain["LOTINV"] = 1;
}

void TFPcPcNameEdit::addLabel() {
    FDmPuB().AddBarLabel({"PN" + qMain["PNSERNO"].text(), qMain["PCNAME"]}, {.bar = 0});
}

} // namespace zumis
