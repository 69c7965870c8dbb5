/*
 * Narrows the shared partner form to suppliers by adding search parameters, a default type and the
 * layout of the supplier's label.
 */
#include "sales/partners/supplier_form.h"

#include "foundation/data/shared_data.h"
#include "foundation/routines.h"

namespace zumis {

TFsaSuppEdit::TFsaSuppEdit() : PartnerForm("FsaSuppEdit", "廠商資料編輯"), SupplierDesign(*this, *this) {
    offerSuppliers({QQ1, inputOf(qMain, "SYSNO")});
}

void TFsaSuppEdit::FormActivate() {
    PartnerForm::FormActivate();
    GPAddComboBox(DBCBSupArea, "jsacustm");
}

void TFsaSuppEdit::QMainBeforeOpen() {
    PartnerForm::QMainBeforeOpen();
    qMain.setParam("custnames", gfLikeParam(EDnm.text()));
    // The parameter is set on every search: 0 when the box is ticked, otherwise -999999, so
    // unticking it undoes the earlier limit.
    qMain.setParam("least_custpay", cbPay.isChecked() ? 0 : -999999);
}

void TFsaSuppEdit::qMainBeforePost() {
    PartnerForm::qMainBeforePost();
    if (qMain["CUSTTYPE"].isEmpty())
        qMain["CUSTTYPE"] = "A";
}

void TFsaSuppEdit::addLabel() {
    // The values go by position. The second is CUSTNO with 15 in front, so partner 123 gives
    // 15123.
    FDmPuB().AddBarLabel({qMain["CUSTNO"], "15" + qMain["CUSTNO"].text(), qMain["CUSTNAME"], qMain["CUSTADD"],
                          qMain["CUSTCONTACT"], qMain["CUSTTEL1"], qMain["CUSTFAX1"], 0, 0, 0,
                          qMain["CUSTNAMES"], 0, 0, 0, qMain["CUSTADD2"], qMain["CUSTADD3"]},
                         {.bar = FDmPuB().MtBAR["BarStr"].index()});
}

} // namespace zumis
