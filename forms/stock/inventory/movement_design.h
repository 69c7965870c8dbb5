// The layout of 產品庫存調整作業.
#pragma once

#include "forms/base/edit_form_design.h"

namespace zumis {

class MovementDesign {
    // Declared first, since the initialisers below call form and run in declaration order.
    EditFormDesign& form;

public:
    MovementDesign(EditFormDesign& form, DataSet& foundLines);

    // Captions and values pair up by position: the third caption, for an upward adjustment, stores
    // J in IOTYPE. An option added to one list needs its value at the same place in the other.
    RadioGroup& DBRadioGroup1 =
        form.add<RadioGroup>("DBRadioGroup1", "", QStringList{"領出", "退庫", "調整加", "調整減", "報廢"}, -1)
            .setValues({"O", "R", "J", "K", "D"})
            .bind(form.qMain, "IOTYPE");
    Edit& DBText1 = form.add<Edit>("DBText1").bind(form.qMain, "IOTYPE").displayOnly().chars(2);
    Edit& DBText2 = form.add<Edit>("DBText2").bind(form.qMain, "IORMK2").displayOnly().chars(28);
    Grid& DBGDtl = form.addEditableGrid("DBGDtl", form.qDtl).tagged(1001);
    // Starts hidden although designEditPage gives it a place. Nothing in this class shows it
    // again.
    Button& BtnTranToIoQty = form.add<Button>("BtnTranToIoQty", "核准(待發料->異動數)", "ok").hidden();
    Edit& edbar = form.add<Edit>("edbar").chars(28);
    // A legend for edbar. The prefix 00 is followed by a signed quantity, so 005 is 00 and 5,
    // which brings 5 in, and 00-3 is 00 and -3, which takes 3 out.
    Label& Label4 = form.add<Label>(
        "Label4", "12:異動人員條碼  品號條碼  00:異動數量(005:入庫5 00-3:領出3)  77:存檔  99:取消+離開");

    /// It follows the date of a saved document, which is the second field.
    DatePicker& DT00 = form.add<DatePicker>("DT00").tagged(2);

    Page& TabSheet2 = form.PgCtl.addPage("TabSheet2", "1調整作業查詢", 1);
    Panel& PnLines = form.add<Panel>("PnLines").banded();
    DatePicker& dt11 = form.add<DatePicker>("dt11");
    DatePicker& dt12 = form.add<DatePicker>("dt12");
    Edit& Editno1 = form.add<Edit>("Editno1").chars(16);
    Edit& Editname1 = form.add<Edit>("Editname1").chars(20);
    // Each caption begins with a one-character code. After the first entry these are the letters
    // that DBRadioGroup1 stores, in the same order; % is the SQL LIKE wildcard for any text.
    RadioGroup& RGType = form.add<RadioGroup>(
        "RGType", "", QStringList{"%全部", "O領出", "R退庫", "J調整＋", "K調整─", "D報廢"});
    Button& BtnGoto = form.add<Button>("BtnGoto", "GOTO", "send");

private:
    void designEditPage();
    void designSearchPages(DataSet& foundLines);
};

} // namespace zumis
