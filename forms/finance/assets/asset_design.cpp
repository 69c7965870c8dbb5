/*
 * Lays out two fixed-asset forms: one edits an asset with its monthly depreciation schedule and
 * has pages for sums, items and labels; the other is a read-only register. The constructors set up
 * the data sets first, with SQL, calculated fields and masks, and then arrange the components that
 * the members' initialisers have made. The calculated fields are only declared here; a handler has
 * to fill them.
 */
#include "forms/finance/assets/asset_design.h"

namespace zumis {

using namespace ui;

namespace {

const QString wholeUnits = "###,###,##0";

/// Both dates are stored with a time, which nobody enters.
void showDatesOnly(DataSet& assets) {
    assets.declare("INITDT", "取得日期", "yyyy/mm/dd");
    assets.declare("FNDT", "出售（報廢）日期", "yyyy/mm/dd");
}

} // namespace

AssetDesign::AssetDesign(EditFormDesign& form, DataSet& labels) : form(form) {
    // QQ1's tag is the index of the qMain parameter that takes its text, and no parameter has the
    // index -1.
    form.QQ1.tag = -1;
    form.qMain.setSql("finance/assets/assets.sql");
    form.qMain.calculated("unDepAmt", FieldType::Integer, "未折舊金額");
    for (const char* amount : {"INITVALUE", "ADDVALUE", "BEGINACCUDEP", "MNDEPVALUE", "RESERVALUE",
                               "TTLDEPAMT", "DEPAMT", "unDepAmt"})
        form.qMain.declare(amount, {}, wholeUnits);
    showDatesOnly(form.qMain);
    // The parameter propno ties the schedule to one asset, and ym puts its months in order. With a
    // tag above 0 the lines belong to the header record.
    form.qDtl.setSql("select * from jacpropmndep where propno = :propno order by ym").tag = 1;
    designRecord();
    designSearch();
    designDepreciationPages();
    designLabelPage(labels);
}

void AssetDesign::designRecord() {
    const Bound main(form, form.qMain);
    // Each row lists labels and their boxes in turn. SUPPNAME is text, shown beside its code and
    // not to be changed here. A tick at 繼續折舊 stores "1" in DEPFACTOR, no tick "0".
    const Fields record{
        {"財產編號", main.edit("PROPNO"), "單位", main.edit("UNIT")},
        {"名稱", main.edit("PROPNAME")},
        {"財產科目", main.edit("ACCNO"), "累計折舊科目", main.edit("CRACCNO")},
        {"折舊費用科目", main.edit("DEPACCNO"), "費用明細碼", main.edit("DEPACCDNO")},
        {"廠商", main.edit("SUPP").chars(11), main.text("SUPPNAME"), "部門編號", main.edit("DEPNO")},
        {"取得日期", main.date("INITDT"), "財產位置", main.edit("PROPPLACE")},
        {"取得原價", main.edit("INITVALUE"), "改良修理", main.edit("ADDVALUE")},
        {"使用年限", main.edit("USEYY"), "年限1", main.edit("USEYY1")},
        {"預留殘值", main.edit("RESERVALUE"), "每月折舊金額", main.edit("MNDEPVALUE")},
        {"期初累計折舊", main.edit("BEGINACCUDEP"), "出售（報廢）日期", main.date("FNDT")},
        {"備註", main.edit("PROPRMK")},
        {"", main.check("DEPFACTOR", "繼續折舊").values("1", "0"), main.check("QTYCHK", "盤點數量"),
         Stretch{}}};
    // These are results, so they are shown as text and cannot be typed over.
    const Row totals{"計畫折舊總額",      main.text("TTLDEPAMT"), "累計折舊",
                     main.text("DEPAMT"), "未折舊金額",           main.text("unDepAmt")};

    // The grid may be edited, so single months can be corrected by hand after the schedule has
    // been generated.
    DBGDtl.design({{"YM", "月份", 10}, {"ACUDEPVALUE", "折舊金額", 14, wholeUnits}});
    const Column schedule{Row{"起始月份", MN3, "每月金額", EdMnDepAmt, "月數", depMn, Stretch{}},
                          Row{BtnexpDepAmtRec, Stretch{}, form.pndtl}, DBGDtl};
    form.Ts1.setContent(
        Row{Grow{Column{record, Group{"", totals}, Stretch{}}, 3}, Grow{Group{"折舊明細", schedule}, 2}});
}

void AssetDesign::designSearch() {
    // SeDepMn is no filter. It sets the month up to which DEPAMT adds the schedule up: at 5,000 a
    // month from January, March gives 15,000, in this list and on the record alike.
    form.PnQry.setContent(Column{Row{"財產編號", form.QQ1, "名稱", EdPropName, "部門編號", EdDepNo,
                                     "財產科目", CBxAcc0, "費用明細碼", CBXaccDno0, Stretch{}, form.La0},
                                 Row{CBDt, dt01, "~", dt02, "累計折舊至", SeDepMn, RGState, Stretch{}}});
    // The list shows qMain, the set that the record page edits, so moving to a row here also
    // changes the record there. It goes below PnQry, which EditFormDesign has put on the page.
    form.TabNewQy.setContent(form.add<Grid>("DBGList", form.qMain)
                                 .hinted("財產清單")
                                 .design(withAuditColumns({{"PROPNO", {}, 12},
                                                           {"PROPNAME", {}, 24},
                                                           {"ACCNO", {}, 9},
                                                           {"DEPNO", {}, 9},
                                                           {"INITDT", {}, 11},
                                                           {"INITVALUE", {}, 12},
                                                           {"USEYY", {}, 9},
                                                           {"MNDEPVALUE", {}, 13},
                                                           {"DEPAMT", {}, 12},
                                                           {"unDepAmt", {}, 12},
                                                           {"FNDT", {}, 16},
                                                           {"PROPPLACE", {}, 14}})));
}

// Both queries run in the form's own transaction TR1, so they also count changes to the schedule
// that are posted but not yet committed.
void AssetDesign::designDepreciationPages() {
    PnSums.setContent(Row{"月份", mn11, "~", mn12, "財產編號", Ed1Propno, "財產科目", Ed1Accno,
                          "折舊費用科目", Ed1DepAccno, "部門編號", Ed1DepNo, Stretch{}});
    auto& sums = form.add<Grid>("DBGSums", Qmndep).hinted("折舊費用");
    sums.design({{"DEPACCNO", "科目", 10},
                 {"ACCNAME", "名稱", 24},
                 {"DEPACCDNO", "明細碼", 11},
                 {"DBAMT", "借方", 15, wholeUnits},
                 {"CRAMT", "貸方", 15, wholeUnits}});
    TabSums.setContent(Column{PnSums, sums, Row{RGFTType, "傳票日期", dtLeg, BtnSendToLeg, Stretch{}}});

    PnItems.setContent(Row{"月份", mn31, "~", mn32, "財產編號", Ed3Propno, "財產科目", Ed3Accno, Stretch{}});
    auto& items = form.add<Grid>("DBGItems", QPropMn).hinted("期間折舊項目");
    // PROPNO and YM, which the sums page does not show as columns, let a sum be traced to its
    // assets and months.
    items.design({{"PROPNO", "財產編號", 14},
                  {"PROPNAME", "名稱", 28},
                  {"YM", "月份", 8},
                  {"ACUDEPVALUE", "折舊金額", 14, wholeUnits},
                  {"DEPACCNO", "折舊費用科目", 13},
                  {"DEPACCDNO", "費用明細碼", 11}});
    TabItems.setContent(Column{PnItems, items});
}

void AssetDesign::designLabelPage(DataSet& labels) {
    DBGSel.design({{"PROPNO", {}, 14}, {"PROPNAME", {}, 28}, {"INITDT", {}, 11}});
    auto& list = form.add<Grid>("DBGLabels", labels);
    // The label list has general columns, and the captions tell what they hold for an asset: data1
    // the supplier, data4 the date of acquisition.
    list.design({{"barvalue", "財產編號", 14},
                 {"BarStr", "名稱", 24},
                 {"data1", "廠商", 12},
                 {"data4", "取得日期", 11}});
    TabLabels.setContent(Row{Grow{Group{"連按兩下加入列印清單", DBGSel}},
                             Column{Stretch{}, BtnSendRec, BtnSendAll, BtncleanAll, Stretch{}},
                             Grow{Group{"列印清單", list}}});
}

AssetRegisterDesign::AssetRegisterDesign(QueryFormDesign& form, db::Transaction& transaction)
    : form(form), QPropList(form.add<Query>("QPropList", transaction, "finance/assets/register.sql")) {
    QPropList.calculated("REVALUE", FieldType::Integer);
    QPropList.calculated("INIT_REVALUE", FieldType::Integer);
    // Supplies the captions of INITDT and FNDT, which the grid below leaves empty.
    showDatesOnly(QPropList);
    form.TabSheet1.setCaption("財產目錄");
    form.Panel3.setContent(Row{"財產編號", Ed0Prodno, "部門", CBXDepNo, "財產科目", CBxAcc0, "本期期間",
                               DpYm1, "~", DpYm2, RGState, Stretch{}});
    form.MGRID.setDataSet(&QPropList);
    form.MGRID.hinted("財產目錄")
        .design({{"PROPNO", "財產編號", 11},
                 {"ACCNO", "財產科目", 9},
                 {"DEPNO", "部門編號", 9},
                 {"CRACCNO", "累計折舊科目", 13},
                 {"MNDEPVALUE", "每月折舊金額", 13, wholeUnits},
                 {"DEPEDAMT", "已折舊金額", 11, wholeUnits},
                 {"THISDEPAMT", "本期折舊金額", 13, wholeUnits},
                 {"PROPNAME", "名稱", 22},
                 {"SUPP", "廠牌", 8},
                 {"DEPACCNO", "折舊費用科目", 13},
                 {"UNIT", "單位", 5},
                 {"INITDT", {}, 11},
                 {"INITVALUE", "取得原價", 12, wholeUnits},
                 {"ADDVALUE", "改良修理", 10, wholeUnits},
                 {"USEYY", "使用年限", 9},
                 {"USEYY1", "年限1", 6},
                 {"REVALUE", "預留殘值", 11, wholeUnits},
                 {"INIT_REVALUE", "可提折舊金額", 13, wholeUnits},
                 {"BEGINACCUDEP", "期初累計折舊", 13, wholeUnits},
                 {"FNDT", {}, 16},
                 {"DEPFACTOR", "繼續折舊", 9},
                 {"PROPRMK", "備註", 24}});
    // Panel3 is already at the top of the page, and the grid takes the room below it.
    form.TabSheet1.setContent(form.MGRID);
}

} // namespace zumis
