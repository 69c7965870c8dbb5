// The layout of 庫存盤點作業.
#pragma once

#include "forms/base/edit_form_design.h"

namespace zumis {

class CountDesign {
    // This must stay the first member: members are initialised in the order of their declaration,
    // and the initialisers below call form.
    EditFormDesign& form;

public:
    explicit CountDesign(EditFormDesign& form);

    Edit& Ed0Itno = form.add<Edit>("Ed0Itno").chars(14);
    Edit& Ed0Ittype = form.add<Edit>("Ed0Ittype").chars(12);
    // The caption continues the date picker. Placed right after DtIo, the pair reads as "items
    // moved after this date".
    CheckBox& CbOnlyIorec = form.add<CheckBox>("CbOnlyIorec", "之後有異動的品號");
    DatePicker& DtIo = form.add<DatePicker>("DtIo");
    // By its caption, ticking this writes the current book stock in as the count, so that just the
    // items that differ need typing.
    CheckBox& CBQty = form.add<CheckBox>(
        "CBQty",
        "加入盤點品號紀錄時，把系統之目前庫存數寫入實際盤點數(盤點後，實際庫存與帳上數相同時，不需重複輸入實際庫存數)");
    Button& BtnAppendItRec = form.add<Button>("BtnAppendItRec", "新增盤點品號紀錄", "add");
    Memo& MMInv = form.add<Memo>("MMInv");
    Button& BtnAddItInv = form.add<Button>("BtnAddItInv", "轉入盤點庫存", "add");
    Button& BtnSendToIoRec = form.add<Button>("BtnSendToIoRec", "拋轉庫存調整單", "send");
    Grid& DBGDtl = form.addEditableGrid("DBGDtl", form.qDtl);

    /// It follows the date of a saved sheet, which is the sixth field.
    DatePicker& Dt00 = form.add<DatePicker>("Dt00").tagged(6);

private:
    void designLines();
    void designSteps();
};

} // namespace zumis
