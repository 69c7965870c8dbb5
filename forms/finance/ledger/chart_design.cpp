/*
 * Binds the chart's two queries to the edit form and arranges the controls around them. qMain
 * holds the accounts and qDtl the detail codes; the fields are declared first, then the record
 * page is built from the inside out, and the search panel and result list come last. Controls that
 * are members of the class exist before this constructor starts, whereas those bound to qMain are
 * created in it.
 */
#include "forms/finance/ledger/chart_design.h"

namespace zumis {

using namespace ui;

ChartDesign::ChartDesign(EditFormDesign& form) : form(form) {
    form.qMain.setSql("finance/ledger/chart_accounts.sql");
    form.qMain.declare("ACCNO", "科目編號");
    form.qMain.declare("CRUSER").tag = 1; // the visibility flag, not a stamp
    form.qDtl.setSql("finance/ledger/chart_details.sql").tag = 1;
    // Both sets carry the flag for existing vouchers, which the forms may show but must not let
    // the user change.
    for (Query* set : {&form.qMain, &form.qDtl})
        set->declare("LEGEXIST").readOnly = true;

    const Bound main(form, form.qMain);
    auto& number = main.edit("ACCNO").named("DBEdit1").chars(12);
    // Label1 is made by its member initialiser, before the edit exists, so the two can be joined
    // only here.
    Label1.labelled = &number;
    auto& kind =
        main.radios("ACCTYPE", "報表類別", {"A資產", "B負債及股東權益", "I損益表"}).named("DBRadioGroup1");
    auto& side = main.radios("BLNTYPE", "借貸別", {"D借方", "C貸方"}).named("DBRadioGroup2");
    auto& accounts =
        form.add<Grid>("DBGAccounts", form.qMain).design({{"ACCNO", "科目編號", 9}, {"ACCNAME", "名稱", 24}});
    const Column record{Row{Label1, number, "名稱", Grow{main.edit("ACCNAME").named("DBEdit2")}},
                        Row{kind.setValues({"A", "B", "I"}), side.setValues({"D", "C"}),
                            main.check("CRUSER", "在[傳票作業]-[會計科目清單]顯示").named("DBCheckBox1"),
                            Stretch{}},
                        Grow{PageControl1}};
    form.Ts1.setContent(Split{Grow{accounts}, Grow{record, 3}});

    DBGrid1.design({{"ACCDNO", "明細碼", 11},
                    {"ACCDNO1", "明細碼1", 10},
                    {"ACCDNO2", "明細碼2", 10},
                    {"ACCDNAME", "明細名稱", 26},
                    {"ACCDRMK", "備註", 36}});
    PageControl1.addPage({}, "明細碼紀錄").setContent(Column{Row{form.pndtl, Stretch{}}, DBGrid1});
    // Plain help text: the endings C and Z are described here, and nothing in this class evaluates
    // them.
    PageControl1.addPage({}, "科目編號說明")
        .setContent(Column{"科目編號尾碼[C]:之前累計歸零", "科目編號尾碼[Z]:科目累計", Stretch{}});

    form.PnQry.setContent(Row{"科目編號", form.QQ1, "名稱", Edit1, Stretch{}, form.La0});
    form.TabNewQy.setContent(form.add<Grid>("DBGList", form.qMain)
                                 .hinted("會計科目")
                                 .design({{"ACCNO", "科目編號", 10},
                                          {"ACCNAME", "名稱", 36},
                                          {"ACCTYPE", "報表類別", 9},
                                          {"BLNTYPE", "借貸別", 7},
                                          {"CRUSER", "顯示", 5},
                                          {"LEGEXIST", "已有傳票", 9},
                                          {"MDFUSER", "修改人", 8},
                                          {"MDFDT", "修改時間", 16}}));
}

} // namespace zumis
