// The keys for entering lines at a counter, and the numbers of a new book.
#include "finance/invoices/invoice_form.h"
#include "finance/ledger/accounts.h"
#include "foundation/routines.h"

namespace zumis {

// Digit keys append their captions to EdNum as text, so leading zeros stay until PnEnterClick
// reads the amount.
void InvoiceForm::wireEntry() {
    for (Button* key : digitKeys)
        key->onClick = [this, key] { EdNum.setText(EdNum.text() + key->caption()); };
    PNBS.onClick = [this] { EdNum.setText(gfCutRight(EdNum.text(), 1)); };
    PnEnter.onClick = [this] { PnEnterClick(); };

    // The end month follows the start date to the even month of its pair: a date in March or April
    // 2024 gives 202404.
    dt31.onChange = [this] { SpeInvoEnd.setValue(TFAcDm::InvoPeriodYm(dt31.date())); };
    BtnExpNewInvoRec.onClick = [this] { BtnExpNewInvoRecClick(); };
    BtnSaveNewInvoRec.onClick = [this] { BtnSaveNewInvoRecClick(); };
    BtnReSet.onClick = [this] { listNumbers({}); };
}

void InvoiceForm::offerItemNames() {
    const QStringList names = gfStrToList(session().gsShipToInvo_itemname);
    gpSetGridPickList(MGrid, "INVOUNIT", gfStrToList(session().gssaUnitList));
    gpSetGridPickList(MGrid, "INVOITEMNAME", names);
    for (const QString& name : names)
        addItemKey(name).onClick = [this, name] { PNAddItnameClick(name.trimmed()); };
}

void InvoiceForm::PNAddItnameClick(const QString& itemName) {
    if (qMain.isEmpty())
        return;
    EnterEditMode();
    // A second press of an item's key raises the quantity on its line by one. The line found or
    // added is the one that PnEnterClick then prices.
    if (qDtl.locate("INVOITEMNAME", itemName))
        qDtl["INVOQTY"] = qDtl["INVOQTY"].num() + 1;
    else
        qDtl.appendRow({{"INVOITEMNAME", itemName}, {"INVOQTY", 1}});
    qDtl.post();
}

void InvoiceForm::PnEnterClick() {
    const auto price = amountIn(EdNum.text());
    // EdNum is cleared only after a post, so a refused entry stays there to be corrected.
    if (!price || !Editing || qDtl["INVOITEMNAME"].isEmpty())
        return;
    qDtl["INVOPRICE"] = *price;
    qDtl.post();
    EdNum.clear();
}

// Listed numbers lock PnNewBook and open the save button; an empty list does the reverse. The
// numbers that are saved are thus the ones that were shown.
void InvoiceForm::listNumbers(const QStringList& numbers) {
    ListInvo.setItems(numbers);
    PnNewBook.setEnabled(numbers.isEmpty());
    BtnSaveNewInvoRec.setEnabled(!numbers.isEmpty());
}

void InvoiceForm::BtnExpNewInvoRecClick() {
    const QString start = EdInvo_NUM.trimmed();
    // The digit test also turns away a sign, which start.size() would count as a place of the
    // number.
    if (!gfIsInteger(start) || !std::ranges::all_of(start, [](QChar c) { return c.isDigit(); }))
        refuse("起始號碼錯誤");
    QStringList numbers;
    // Zeros keep the width of the start: "AB" with "00000098" and a count of 3 gives AB00000098,
    // AB00000099 and AB00000100.
    for (int i = 0; i < SpNumInvo.value(); ++i)
        numbers << EdInvo_CHR.trimmed() +
                       QString::number(start.toLongLong() + i).rightJustified(start.size(), u'0');
    listNumbers(numbers);
    gpWarning("新增號碼如右方所示,檢查無誤後請按下方[2.確定存檔]");
}

void InvoiceForm::BtnSaveNewInvoRecClick() {
    requireRight(AddRight);
    if (!gfConfirm("確定將右方產生的發票紀錄寫入資料庫？"))
        return;
    saveIfEditing(); // the commit would otherwise take an invoice past its checks
    TabNewBook.activate();
    // One commit covers the whole list. When an insert fails, the commit is skipped and the list
    // stays on screen.
    try {
        db::UnitOfWork work(TR1);
        for (const QString& number : ListInvo.items())
            TR1.execute(sqlFile("finance/invoices/add_blank_invoice.sql"),
                        {number, CBTaxNameList.text(), dt31.date(), gfGetYMLastDay(SpeInvoEnd.value())});
        work.commit();
    } catch (const Error&) {
        gpWarning("發票紀錄寫入資料庫錯誤");
        throw;
    }
    gpWarning("發票紀錄寫入資料庫完成");
    // Emptying the list disables the save button, so the same numbers can't be written twice.
    listNumbers({});
    requery();
}

} // namespace zumis
