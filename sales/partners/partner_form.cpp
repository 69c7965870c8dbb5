/*
 * Gives the customer and supplier forms their shared handling of a partner record. Scrolling to a
 * partner reopens the detail rows by its CUSTNO, and a new detail row takes that number from the
 * current main record. SYSNO is checked on entry and completed just before posting. The label
 * handlers go through addLabel, which the derived form supplies.
 */
#include "sales/partners/partner_form.h"

#include "foundation/data/shared_data.h"
#include "foundation/routines.h"

namespace zumis {
namespace {

constexpr int endOfMonth = 31;

} // namespace

PartnerForm::PartnerForm(const QString& name, const QString& caption)
    : TFA0(name, caption), PartnerDesign(*this, FDmPuB().MtBAR) {
    qMain.onCalcFields = [this] {
        qMain["fulladd"] =
            (qMain["CUSTADD"].text() + u' ' + qMain["CUSTADD2"].text() + u' ' + qMain["CUSTADD3"].text())
                .trimmed();
    };
    qMain.declare("SYSNO").onValidate = [this] { qMainSYSNOValidate(); };
    BtnCopyAdd.onClick = [this] { BtnCopyAddClick(); };
    DBGSel.onDblClick = [this] {
        if (!qMain.isEmpty())
            addLabel();
    };
    BtnAppendAllToMtBar.onClick = [this] { qMain.forEach([this] { addLabel(); }); };
    BtnClearMtBar.onClick = [] { FDmPuB().MtBAR.empty(); };
}

void PartnerForm::FormCreate() {
    TFA0::FormCreate();
    DetailRequired = false;
}

void PartnerForm::QMainNewRecord() {
    TFA0::QMainNewRecord();
    qMain["CUSTPAY"] = endOfMonth;
}

void PartnerForm::QMainAfterScroll() {
    TFA0::QMainAfterScroll();
    gpOpenQuery(qDtl, {qMain["CUSTNO"]});
}

// An empty number or the partner's own CUSTNO passes without a lookup; any other must be found by
// LookupCust.
void PartnerForm::qMainSYSNOValidate() {
    const QString parent = qMain["SYSNO"].text();
    if (!parent.isEmpty() && parent != qMain["CUSTNO"].text() && !FDmPuB().LookupCust(parent, nullptr, false))
        refuse("母公司編號錯誤");
}

// A partner without a parent becomes its own: CUSTNO C01 with an empty SYSNO is posted with SYSNO
// C01.
void PartnerForm::qMainBeforePost() {
    TFA0::qMainBeforePost();
    if (qMain["SYSNO"].isEmpty())
        qMain["SYSNO"] = qMain["CUSTNO"];
}

void PartnerForm::startDetailRow(DataSet& rows, QDate date) {
    gpSetGenKey(rows["PK_CUSTD"]);
    rows["CUSTNO"] = qMain["CUSTNO"];
    rows["TELDT"] = date;
}

void PartnerForm::QDtlNewRecord() {
    TFA0::QDtlNewRecord();
    startDetailRow(qDtl, today());
    qDtl["CUSTCONTACT"] = qMain["CUSTCONTACT"];
}

void PartnerForm::BtnCopyAddClick() {
    copyAsNew({.keyField = "custno", .keep = {"CUSTNAMES", "CUSTTYPE", "CUSTPAY", "INVOTYPE"}});
}

} // namespace zumis
