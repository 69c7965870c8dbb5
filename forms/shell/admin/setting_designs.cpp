/*
 * Lays out five editors on the common edit form: settings, parameter groups, phrases, the calendar
 * and the notice. Each constructor gives the form's queries their SQL, hides the standard buttons
 * that the editor does not use and fills the pages. Four of them drop the search page through a
 * shared helper, while the settings editor does the reverse and works on the search page alone.
 * Where a statement has named parameters, they need values before it can run.
 */
#include "forms/shell/admin/setting_designs.h"

#include "platform/widgets/theme.h"

namespace zumis {
namespace {

using namespace ui;

// Reference wrappers let one list hold controls of different classes, since a QWidget cannot be
// copied into it.
void hide(std::initializer_list<std::reference_wrapper<QWidget>> controls) {
    for (QWidget& control : controls)
        control.hide();
}

// Also hides La0, so a form that wants to keep that label must show it again after this call.
void dropSearchPage(EditFormDesign& form) {
    form.TabNewQy.setShown(false);
    form.QQ1.tag = -1;
    hide({form.btnQy, form.PnQry, form.QQ1, form.La0});
}

} // namespace

// Ts1 is hidden here and the grid goes onto TabNewQy, so search boxes and rows share one page.
// Constants can be changed but not added or deleted, and their descriptions are read-only.
SettingsDesign::SettingsDesign(EditFormDesign& form) : form(form) {
    form.qMain.setSql("select constno, constdata, constdesc from jmisconst order by constdesc");
    form.qMain.declare("CONSTDESC").readOnly = true;
    hide({form.BtnAdd, form.BtnDlt});
    form.Ts1.setShown(false);
    form.PgCtl.tag = 1;
    form.PnOwnButtons.setContent(Row{BtnSecret, BtnBuitADO});
    form.PnQry.setContent(Row{"常數說明", form.QQ1.tagged(1001).chars(24), "常數值", edtvalue, "常數碼", edno,
                              CBAll, form.La0, Stretch{}});
    MGrid.hinted("系統常數").design({{"CONSTDATA", "常數值", 50}, {"CONSTDESC", "常數說明", 105}});
    MGrid.column("CONSTDESC").color = bgr(8454143);
    // Goes with the hidden BtnAdd: the grid must not offer a second way to add a constant.
    MGrid.addsRows = false;
    form.TabNewQy.setContent(Grow{MGrid});
}

// DBGrid3 works on the caller's label list and not on a query of this form, so that data set has
// to outlive the form's use of it.
ParameterDesign::ParameterDesign(EditFormDesign& form, DataSet& labels)
    : form(form), DBGrid3(form.addEditableGrid("DBGrid3", labels)) {
    form.qMain.setSql("select * from jmisparam where paramname = :paramname");
    form.qDtl.setSql("shell/admin/parameter_rows.sql");
    form.qDtl.tag = 1;
    hide({form.BtnAdd, form.BtnDlt, form.DbnZ});
    dropSearchPage(form);
    form.La0.setText("搜尋請按我");
    form.La0.setCursor(Qt::PointingHandCursor);
    // Has to follow dropSearchPage, which has just hidden the label.
    form.La0.show();

    std::vector<GridColumn> columns;
    // Fills both arrays, whose pointers have no value before this. With five editors, indexes 0 to
    // 3 become single-line edits, and index 4 fails the test 4 + 1 < 5 and becomes a memo of five
    // lines. Titles and editors start hidden, and the titles have no text yet.
    for (int i = 0; i < std::ssize(editors); ++i) {
        const QString name = "DbE" + QString::number(i);
        titles[i] = &form.add<Label>({}).hidden();
        if (i + 1 < std::ssize(editors))
            editors[i] = &form.add<Edit>(name).bind(form.qDtl, columnName(i)).tagged(1001).hidden();
        else
            editors[i] = &form.add<Memo>(name).bind(form.qDtl, columnName(i)).tagged(1001).hidden().lines(5);
        columns.emplace_back(columnName(i), QString(), 20);
    }
    // Only this grid gets the audit columns; DBGrid2 shows the same rows with the value columns
    // alone.
    DBGrid1.design(withAuditColumns(columns));
    DBGrid2.design(columns);
    DBGrid3.design({{"barvalue", {}, 20}, {"BarStr", {}, 24}});

    auto& row = form.add<Panel>("PnRow");
    // Needs the loop above to have run, because it dereferences the pointers stored there.
    for (int i = 0; i < std::ssize(editors); ++i)
        row.setContent(Column{*titles[i], editors[i]->widget()});
    row.setContent(Stretch{});
    form.Ts1.setContent(Column{Row{"參數檔名", CBParamName, form.La0, form.pndtl, Stretch{}},
                               Grow{Split{Grow{DBGrid1, 3}, Grow{row}}}});
    TsLabels.setContent(
        Row{Grow{Group{"連按兩下加入列印清單", DBGrid2}, 3}, Grow{Group{"列印清單", DBGrid3}, 2}});
}

// Phrases are the rows whose group name starts with REMARK. They are sorted by PARAMS1 first, so
// the value in that column decides where a phrase appears, and PARAMS0 only breaks ties.
PhraseDesign::PhraseDesign(EditFormDesign& form) : MGrid(form.addEditableGrid("MGrid", form.qMain)) {
    form.qMain.setSql("select pk_param, paramname, params0, params1, cruser, crdt, mdfuser, mdfdt"
                      " from jmisparad where paramname starting with 'REMARK' order by params1, params0");
    dropSearchPage(form);
    MGrid.hinted("片語").design({{"PARAMS1", "排序", 12}, {"PARAMS0", "片語", 110}});
    form.Ts1.setContent(Grow{MGrid});
}

CalendarDesign::CalendarDesign(EditFormDesign& form) : form(form) {
    form.qMain.setSql("select * from jmisdatem where misdt >= :misdt order by misdt");
    form.qMain.calculated("WEEKDAY", FieldType::Text, "星期");
    form.qMain.declare("DTRMK", "備註");
    // The detail query holds an insert here instead of detail rows. Two parameters are used twice:
    // :wkday sets both day types and :due both required hours, so a new day starts out equal for
    // both groups of workers. With :due = 16, DTINT2 and DTNUM1 both become 16.
    form.qDtl.setSql("insert into jmisdatem (misdt, wkday, dtint1, dtint2, dtflg1, fgwkday, dtnum1)"
                     " values (:misdt, :wkday, :paid, :due, '', :wkday, :due)");
    hide({form.BtnAdd, form.BtnDlt, form.BtnRfh});
    dropSearchPage(form);

    // Hours are held doubled, as the captions say, so that half hours stay whole numbers: 7.5
    // hours is 15.
    MGrid.hinted("廠曆").design({{"MISDT", "日期", 11},
                                 {"WKDAY", "本勞類別", 8},
                                 {"WEEKDAY", "星期", 5},
                                 {"DTINT1", "記薪工時*2", 11},
                                 {"DTINT2", "應上班時數*2", 13},
                                 {"FGWKDAY", "外勞類別", 8},
                                 {"DTNUM1", "外勞應上班時數*2", 17}});
    MGrid.addsRows = false;
    const Bound main(form, form.qMain);
    // Captions and stored values are paired by position, so the two lists must keep the same
    // order: the second button, R:休息日, stores R.
    const auto dayTypes = [&](const char* field, const char* caption) -> RadioGroup& {
        return main.radios(field, caption, {"Y:平日", "R:休息日", "H:國定假日", "N:例假日"}, 1)
            .setValues({"Y", "R", "H", "N"});
    };
    form.Ts1.setContent(
        Column{Row{"查詢起始日", dt00, BtnAdd365, CBPay31, BtnDelNextAll, UpPayHr, SpWkHr, Stretch{}},
               Grow{Row{Grow{MGrid, 3},
                        Grow{Column{Row{dayTypes("WKDAY", "本勞類別"), dayTypes("FGWKDAY", "外勞類別")},
                                    Row{"備註", main.edit("DTRMK")}, Stretch{}}}}}});
}

// Edits a single record, the help text stored under :formname, so the buttons for adding and
// refreshing are hidden.
NoticeDesign::NoticeDesign(EditFormDesign& form) : Memo1(form.add<Memo>("Memo1")) {
    form.qMain.setSql("select formname, helptxt from jmishelp where formname = :formname");
    form.qMain.tag = 1;
    hide({form.BtnAdd, form.BtnCnl, form.BtnRfh, form.BtnHlp, form.DbnZ, form.CBQRD});
    dropSearchPage(form);
    form.Ts1.setCaption("公佈欄文字編輯(可在Html編輯軟體編輯[ex. KompoZer]後，再將Html碼貼上)");
    form.Ts1.setContent(Grow{Memo1});
}

} // namespace zumis
