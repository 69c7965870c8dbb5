// The layouts of the editors of settings, parameter groups and phrases, of the calendar and of the notice.
#pragma once

#include "forms/base/edit_form_design.h"

#include <array>

namespace zumis {

// Holds the controls of the settings editor, which are created by the default initialisers before
// the constructor arranges them.
class SettingsDesign {
    // Comes first because the initialisers below use it.
    EditFormDesign& form;

public:
    explicit SettingsDesign(EditFormDesign& form);

    Edit& edtvalue = form.add<Edit>("edtvalue").tagged(1001).chars(16);
    Edit& edno = form.add<Edit>("edno").tagged(1001).chars(20);
    CheckBox& CBAll = form.add<CheckBox>("CBAll", "含管理用常數");
    Button& BtnBuitADO = form.add<Button>("BtnBuitADO", "ADO Connection String builder");
    // Starts disabled, so it does nothing until it is enabled.
    Button& BtnSecret = form.add<Button>("BtnSecret", "設定密碼", "modify").disabled();
    Grid& MGrid = form.addEditableGrid("MGrid", form.qMain);
};

// DBGrid1 and DBGrid2 both show qDtl, so moving in one moves the current row of the other and of
// the editors. DBGrid3 shows the separate label list.
class ParameterDesign {
    EditFormDesign& form;

public:
    /// `labels` is the shared label list.
    ParameterDesign(EditFormDesign& form, DataSet& labels);

    // Gives the field name for a value column: index 4 gives PARAMS4. Editors and grid columns
    // both use it, which keeps them on the same fields.
    static QString columnName(int index) { return "PARAMS" + QString::number(index); }

    Combo& CBParamName = form.add<Combo>("CBParamName").listOnly().chars(36);
    /// For each value column its title and its editor, DbE0 to DbE4.
    std::array<Label*, 5> titles;
    // Input is the common type for the single-line edits and the closing memo. Unset until the
    // constructor fills it.
    std::array<Input*, 5> editors;
    Grid& DBGrid1 = form.add<Grid>("DBGrid1", form.qDtl).tagged(1001);
    Page& TsLabels = form.PgCtl.addPage("TsLabels", "條碼列印");
    Grid& DBGrid2 = form.add<Grid>("DBGrid2", form.qDtl);
    Grid& DBGrid3;
};

class PhraseDesign {
public:
    explicit PhraseDesign(EditFormDesign& form);

    Grid& MGrid;
};

class CalendarDesign {
    EditFormDesign& form;

public:
    explicit CalendarDesign(EditFormDesign& form);

    DatePicker& dt00 = form.add<DatePicker>("dt00");
    // Doubled hours: the initial 16 means 8 hours, and the limit of 48 is a full day.
    Spin& SpWkHr = form.add<Spin>("SpWkHr", 16, 0, 48).chars(3);
    CheckBox& CBPay31 = form.add<CheckBox>("CBPay31", "每月31日給薪", true);
    Button& BtnAdd365 = form.add<Button>("BtnAdd365", "新增一年", "add");
    Button& BtnDelNextAll = form.add<Button>("BtnDelNextAll", "以下刪除", "delete");
    Button& UpPayHr = form.add<Button>("UpPayHr", "更新計薪工時*2 =");
    Grid& MGrid = form.add<Grid>("MGrid", form.qMain).tagged(1001);
};

// Keeps no reference to the form, which only the constructor needs.
class NoticeDesign {
public:
    explicit NoticeDesign(EditFormDesign& form);

    Memo& Memo1;
};

} // namespace zumis
