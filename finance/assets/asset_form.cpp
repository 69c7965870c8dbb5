/*
 * Runs the form in which fixed assets are kept, depreciated, posted and labelled. A search fills
 * qMain; moving to an asset opens its schedule in qDtl and fills the boxes that propose one, and a
 * button writes the proposal into qDtl. The voucher is made from Qmndep, the monthly sums of the
 * search page. Labels collect in MtBAR, a list held by the shared FDmPuB and emptied when the form
 * is created.
 */
#include "finance/assets/asset_form.h"

#include "finance/assets/depreciation.h"
#include "foundation/data/shared_data.h"
#include "foundation/ledger.h"
#include "foundation/routines.h"
#include "foundation/routines/month_spin.h"

namespace zumis {
namespace {

// An empty account passes, so that the field can be cleared; only an account that the ledger
// reports as not postable is refused.
void QMainaccnoValidate(const Field& account) {
    if (!account.isEmpty() && ledger().ChkAccno(account.text()) == Ledger::notPostable)
        refuse("會計科目編號錯誤欲取消輸入請按『ESC』");
}

// An empty box, 12.5 and 1,200 are all refused, since toInt takes plain whole numbers only.
int wholeNumberIn(const Edit& box) {
    bool converts = false;
    const int number = box.text().toInt(&converts);
    if (!converts)
        refuse("輸入之金額及折舊月份數資料非整數");
    return number;
}

} // namespace

TFAcPropEdit::TFAcPropEdit() : TFA0("FAcPropEdit", "財產管理"), AssetDesign(*this, FDmPuB().MtBAR) {
    wireRecord();
    keepToMonths({MN3, mn11, mn12, mn31, mn32, SeDepMn});
    searchFrom(PnSums);
    searchFrom(PnItems);
    RGState.onChange = [this] { RGStateClick(); };
    BtnSendToLeg.onClick = [this] { BtnSendToLegClick(); };
    BtnSendRec.onClick = DBGSel.onDblClick = [this] { BtnSendRecClick(); };
    BtnSendAll.onClick = [this] { qMain.forEach([this] { addLabel(); }); };
    BtncleanAll.onClick = [] { FDmPuB().MtBAR.empty(); };
}

void TFAcPropEdit::wireRecord() {
    // What is left to depreciate: a value of 60000 with additions of 6000 and 20000 already
    // depreciated leaves 46000.
    qMain.onCalcFields = [this] {
        qMain["unDepAmt"] = qMain["INITVALUE"].num() + qMain["ADDVALUE"].num() - qMain["DEPAMT"].num();
    };
    for (const char* name : {"INITVALUE", "USEYY"})
        qMain.declare(name).onValidate = [this] { QMainuseyyValidate(); };
    for (const char* name : {"ACCNO", "CRACCNO", "DEPACCNO"})
        qMain.declare(name).onValidate = [this, name] { QMainaccnoValidate(qMain[name]); };
    for (const char* name : {"MNDEPVALUE", "INITDT"})
        qMain.declare(name).onChange = [this] { proposeSchedule(); };
    offerSuppliers({inputOf(qMain, "SUPP")});
    BtnexpDepAmtRec.onClick = [this] { BtnexpDepAmtRecClick(); };
    // A double click on a month of the schedule makes the following month the start of the next
    // proposal, so that a schedule can be continued. A row without a month does nothing.
    DBGDtl.onDblClick = [this] {
        if (qDtl["YM"].integer() > 0)
            MN3.setValue(gfIncYM(qDtl["YM"].integer(), 1));
    };
}

void TFAcPropEdit::FormCreate() {
    TFA0::FormCreate();
    DetailRequired = false;
    ledger().LoadAcConst();
    for (Spin* month : {&MN3, &mn11, &mn12, &mn31, &mn32, &SeDepMn})
        month->setValue(session().giThisYm);
    dtLeg.setDate(today());
    dt01.setDate(today().addDays(-30));
    dt02.setDate(today());
    GPAddComboBox(CBxAcc0, "JACPROPM", "ACCNO");
    GPAddComboBox(CBXaccDno0, "JACPROPM", "DEPACCDNO");
    FDmPuB().MtBAR.empty();
}

// Searching.

void TFAcPropEdit::QMainBeforeOpen() {
    TFA0::QMainBeforeOpen();
    // The conditions of the previous search have to go first, or the new ones would be added to
    // them.
    gpClearWhere(qMain);
    gpAddWhere(qMain, "ap.propno", QQ1.text());
    gpAddWhere(qMain, "ap.accno", CBxAcc0.text());
    gpAddWhere(qMain, "ap.DEPACCDNO", CBXaccDno0.text());
    gpAddWhere(qMain, "ap.PROPNAME", EdPropName.text());
    gpAddWhere(qMain, "ap.DEPNO", EdDepNo.text());
    // The form opens with the last 30 days in these boxes, but they narrow the search only while
    // CBDt is checked.
    if (CBDt.isChecked())
        gpAddWhereDate(qMain, "cast(ap.initdt as date)", dt01.date(), dt02.date());
    qMain.setParam("depym", SeDepMn.value());
}

void TFAcPropEdit::RGStateClick() {
    // The choice is already changed when this runs. It is put back before requireNotEditing
    // objects, so that the group goes on showing the filter in force.
    if (Editing)
        RGState.setIndex(shownState_);
    requireNotEditing();
    filterAssets(qMain, shownState_ = RGState.index());
}

void TFAcPropEdit::btnQyClick() {
    TFA0::btnQyClick();
    const auto like = [](const Edit& box) { return gfLikeParam(box.text()); };
    // Only the query of the page in view is opened. The values are bound by position, so their
    // order has to match the parameters in the query.
    if (TabSums.isActive())
        gpOpenQuery(Qmndep, {mn11.value(), mn12.value(), like(Ed1Propno), like(Ed1Accno), like(Ed1DepAccno),
                             like(Ed1DepNo)});
    if (TabItems.isActive())
        gpOpenQuery(QPropMn, {mn31.value(), mn32.value(), like(Ed3Propno), like(Ed3Accno)});
}

// The asset and its schedule.

void TFAcPropEdit::QMainNewRecord() {
    TFA0::QMainNewRecord();
    // noDate stands for an asset not yet retired; qMainBeforePost then skips its check.
    qMain["FNDT"] = noDate;
    qMain["DEPFACTOR"] = 1;
    qMain["QTYCHK"] = "Y";
    qMain["DEPACCNO"] = "";
}

void TFAcPropEdit::QMainuseyyValidate() {
    const qint64 years = qMain["USEYY"].integer();
    // Without a positive number of years there is nothing to spread the cost over, and the stored
    // values stay.
    if (years <= 0)
        return;
    const Currency cost = qMain["INITVALUE"].num();
    // The salvage value rests on INITVALUE alone and has to be set first, because the next
    // statement reads it back. With a value of 60000, additions of 6000 and a salvage value of
    // 10000, 56000 is spread over the years.
    qMain["RESERVALUE"] = salvageValue(cost, years);
    qMain["MNDEPVALUE"] =
        monthlyDepreciation(cost + qMain["ADDVALUE"].num() - qMain["RESERVALUE"].num(), years);
}

void TFAcPropEdit::QMainAfterScroll() {
    TFA0::QMainAfterScroll();
    gpOpenQuery(qDtl, {qMain["PROPNO"]});
    proposeSchedule();
}

// Fills only the boxes; nothing is stored until BtnexpDepAmtRecClick. As it also runs on each move
// to another asset, it replaces what was typed there. An asset without a date of acquisition
// starts with the session's current month, and 5 years of use propose 60 months.
void TFAcPropEdit::proposeSchedule() {
    const Field& acquired = qMain["INITDT"];
    const bool dated = !acquired.isNull() && acquired.date() != noDate;
    MN3.setValue(dated ? firstDepreciationMonth(acquired.date()) : session().giThisYm);
    EdMnDepAmt.setText(qMain["MNDEPVALUE"].text());
    depMn.setText(QString::number(qMain["USEYY"].integer() * 12));
}

void TFAcPropEdit::qMainBeforePost() {
    TFA0::qMainBeforePost();
    qint64 lastMonth = 0;
    // The rows need not be in order of month, so all are searched for the latest. An empty
    // schedule leaves 0, which cannot bring up the warning; nor does retirement in the last month
    // itself.
    qDtl.forEach([&] { lastMonth = std::max(lastMonth, qDtl["YM"].integer()); });
    if (const QDate retired = qMain["FNDT"].date(); retired != noDate && gfDateToYM(retired) < lastMonth)
        gpWarning("折舊明細之最後月份超出本財產之出售（報廢）日期");
}

void TFAcPropEdit::QDtlNewRecord() {
    TFA0::QDtlNewRecord();
    // Ties the new month to the asset shown, by whose number qDtl is opened.
    qDtl["PROPNO"] = qMain["PROPNO"];
}

void TFAcPropEdit::BtnexpDepAmtRecClick() {
    // Both boxes are read and checked before the first row is written, so wrong input leaves the
    // schedule as it was.
    const int amount = wholeNumberIn(EdMnDepAmt);
    const int months = wholeNumberIn(depMn);
    if (amount == 0)
        refuse("請輸入正確的每月折舊金額");
    const DataSet::Frozen frozen(qDtl);
    // gfIncYM steps the month, since adding 1 to the number would not turn the year. A month
    // already in the schedule gets the new amount and others are appended. Months outside the
    // range stay: writing 12 months over a schedule of 24 from the same start keeps the last 12.
    for (int i = 0, month = MN3.value(); i < months; ++i, month = gfIncYM(month, 1)) {
        if (qDtl.locate("YM", month))
            qDtl["ACUDEPVALUE"] = amount;
        else
            qDtl.appendRow({{"YM", month}, {"ACUDEPVALUE", amount}});
        qDtl.post();
    }
}

// The voucher and the labels.

void TFAcPropEdit::BtnSendToLegClick() {
    requireRight(ChangeRight);
    // The months that the list was made for, whatever the boxes say by now.
    const QString months = Qmndep.param("ym1").text() + "-" + Qmndep.param("ym2").text();
    const Posting posting{.date = dtLeg.date(),
                          .question = postingQuestion(months + "折舊費用傳票轉出OK", dtLeg.date()),
                          .cancelText = "轉出傳票失敗",
                          .book = gfRadioText(RGFTType, 2)};
    // Each row of the sums becomes one voucher line, with its debit and credit taken over as they
    // are.
    ledger().post(posting, [&](Voucher& voucher) {
        for (const Record& row : Qmndep.records())
            voucher.add({.account = row["DEPACCNO"].text(),
                         .detail = row["DEPACCDNO"].text(),
                         .summary = months,
                         .debit = row["DBAMT"].num(),
                         .credit = row["CRAMT"].num()});
    });
}

void TFAcPropEdit::BtnSendRecClick() {
    if (qMain.isEmpty())
        return;
    addLabel();
    // While the asset is being edited the form stays on it; otherwise repeated clicks walk down
    // the list, adding a label for each.
    if (!Editing)
        qMain.next();
}

void TFAcPropEdit::addLabel() {
    FDmPuB().AddBarLabel({qMain["PROPNO"], qMain["PROPNAME"], qMain["SUPPNAME"], qMain["SUPPTEL"],
                          qMain["PROPRMK"], qMain["INITDT"].displayText(), "PR" + qMain["PROPNO"].text()},
                         {.bar = 6});
}

} // namespace zumis
