// The edit-form base: adding, changing, saving, cancelling and deleting a record with its lines.
#include "foundation/forms/edit_form.h"

#include "foundation/data/shared_data.h"
#include "foundation/routines.h"
#include "foundation/workstation.h"

namespace zumis {
namespace {

// Only text, numeric and date keys must be filled; a date equal to noDate counts as empty. Text is
// then tested for outer blanks, so "A1 " is refused although it is not empty.
void checkKey(const Field& key) {
    const bool checked = key.type() == FieldType::Text || key.isNumeric() || key.isDate();
    if (checked && (key.isEmpty() || (key.isDate() && key.date() == noDate)))
        refuse("請輸入 " + key.displayLabel() + " 之值");
    if (key.type() == FieldType::Text && key.text() != key.text().trimmed())
        refuse(key.displayLabel() + " 值之首尾不可有空白字元");
}

/// Waits for any colleague who is saving the same record, and keeps the next one out. False when it is gone.
bool lockStoredRow(Query& set) {
    db::Transaction& transaction = set.transaction();
    const QString table = set[0].column().table;
    QStringList terms;
    Values key;
    for (const QString& name : transaction.connection().table(table).primaryKey) {
        const Field* field = set.findField(name);
        // Without every key column the row cannot be addressed. The answer is then true, without a
        // lock, because the caller takes false to mean that a colleague deleted or renumbered the
        // record.
        if (!field || !set.stores(*field))
            return true;
        terms << name + " = ?";
        // The value as stored, not as typed: when the clerk changes the key from A1 to A2, the row
        // to lock is still A1.
        key.push_back(field->oldValue());
    }
    transaction.start();
    return terms.isEmpty() ||
           !transaction.select("select 1 from " + table + " where " + terms.join(" and ") + " with lock", key)
                .empty();
}

} // namespace

void TFA0::wireHeader() {
    TR1.afterEnd = [this] { TR1AfterCommit(); };
    DsMain.onStateChange = [this] { DsMainStateChange(); };
    qMain.beforeOpen = [this] { QMainBeforeOpen(); };
    qMain.afterScroll = [this] { QMainAfterScroll(); };
    qMain.beforeInsert = [this] { qMainBeforeInsert(); };
    qMain.onNewRecord = [this] { QMainNewRecord(); };
    qMain.beforeEdit = [this] { qMainBeforeEdit(); };
    qMain.afterEdit = [this] { qMainAfterEdit(); };
    qMain.beforePost = [this] { qMainBeforePost(); };
    qMain.afterPost = [this] { QMainAfterPost(); };
    qMain.beforeDelete = [this] { qMainBeforeDelete(); };
    qMain.afterCancel = [this] { qDtl.cancel(); };
    qMain.beforeClose = [this] { requireNotEditing(); };
    qMain.afterClose = [this] {
        if (qDtl.tag != 0)
            qDtl.close();
        for (DataSet* set : extraSets())
            set->close();
    };
    reportErrorsOf(qMain);
}

void TFA0::wireDetail() {
    // Comes first because it sets the same handlers: after the lines below it would replace the
    // virtual methods with its plain defaults. What it alone sets, the edit stamp and the error
    // boxes, stays in force.
    manageDetail(qDtl);
    qDtl.beforeInsert = [this] { QDtlBeforeInsert(); };
    qDtl.onNewRecord = [this] { QDtlNewRecord(); };
    qDtl.beforeEdit = [this] { qDtlBeforeEdit(); };
    qDtl.beforePost = [this] { qDtlBeforePost(); };
    qDtl.beforeDelete = [this] { QDtlBeforeDelete(); };
    qDtl.afterInsert = [this] {
        if (DetailGrid)
            DetailGrid->selectFirstColumn();
    };
}

void TFA0::manageDetail(DataSet& set, const Handler& newRecord) {
    set.beforeInsert = [this] { beforeDetailInsert(); };
    set.onNewRecord = [&set, newRecord] {
        gpSetAuditFields(set, true);
        fire(newRecord);
    };
    set.beforeEdit = set.beforeDelete = [this] { EnterEditMode(); };
    set.afterEdit = [&set] { gpSetAuditFields(set, false); };
    set.beforePost = [&set] { gpSetFieldDefaults(set); };
    reportErrorsOf(set);
}

void TFA0::reportErrorsOf(DataSet& set) {
    set.onError = [](const Error& error) { refuse(qMainError(error)); };
    set.onPostError = [](const Error& error) { qMainPostError(error); };
}

QString TFA0::qMainError(const Error& error) {
    // Both side steps run quietly, so that a failing clock or log file cannot hide the error being
    // reported.
    quietly([] { gpGetServerTime(false); });
    const QString text = errorLogText(error, session().gtnow);
    quietly([&] { gpWriteLog(session().gsExeDir + "ErrorLog.txt", text); });
    return text;
}

void TFA0::qMainPostError(const Error& error) {
    qMainError(error);
    refuse(gfDbErrorText(error.message()) + ZuConst::writeFailed);
}

// The header.

void TFA0::BtnAddClick() {
    requireRight(AddRight);
    saveIfEditing();
    qMain.open();
    SetSetsReadOnly(false);
    gpResetQueryPanel(PnQry);
    qMain.insert();
    PgCtl.page(0).activate();
}

void TFA0::copyAsNew(const DocumentCopy& copy) {
    requireRight(AddRight);
    saveIfEditing();
    SetSetsReadOnly(false);
    const auto readOnlyAgain = qScopeGuard([this] { SetSetsReadOnly(!Editing); });
    gpCopyAddDocument(qMain, copy);
    gpResetQueryPanel(PnQry);
    PgCtl.page(0).activate();
}

void TFA0::importRows(DataSet& csv, const std::function<void(const QStringList&)>& importRow) {
    if (csv.isEmpty())
        refuse("請先開啟主檔CSV");
    const bool imported = guarded([&] {
        if (Editing)
            refuse("請先結束編輯狀態");
        SetSetsReadOnly(false);
        for (const Record& row : csv.records()) {
            QStringList cells;
            for (const Value& cell : row.values())
                cells << cell.text().trimmed();
            importRow(cells);
        }
    });
    gpWarning(imported ? "轉入完成 如果正確 請按存檔" : "轉入失敗");
}

void TFA0::qMainBeforeInsert() {
    requireRight(AddRight);
    StartEdit();
    Editing = true;
}

void TFA0::QMainNewRecord() {
    gpSetAuditFields(qMain, true);
    RecordEditable = true;
    // Marks the header as not stored yet. BtnSavClick looks for a stored row to lock only while
    // this is 0.
    DsMain.tag = 1;
}

void TFA0::BtnMdfClick() {
    BackToEditPage();
    SetSetsReadOnly(false);
    qMain.edit();
    DsMainStateChange();
}

void TFA0::qMainBeforeEdit() {
    // The check precedes StartEdit, so that a refusal opens no transaction and leaves Editing
    // alone.
    requireModifiable();
    StartEdit();
    Editing = true;
    SavedKey = qMain[0];
}

void TFA0::qMainAfterEdit() {
    gpSetAuditFields(qMain, false);
}

void TFA0::qMainBeforePost() {
    for (const Field* key : keyFields())
        checkKey(*key);
    gpSetFieldDefaults(qMain);
}

void TFA0::QMainAfterPost() {
    // Replaces the key noted before the edit. After a change from A1 to A2 the search that follows
    // saving must look for A2.
    SavedKey = qMain[0];
}

// The lines.

void TFA0::EnterEditMode() {
    // In explicit-modify mode a line cannot start an edit by itself. The right is tested first, so
    // a clerk who may not modify is told that instead of being sent to the button.
    if (session().gbExplicitModify && !Editing) {
        requireModifiable();
        refuse("請先按『修改』按鈕");
    }
    qMain.edit();
}

void TFA0::beforeDetailInsert() {
    requireModifiable();
    if (qDtl.tag != 0 && qMain.isEmpty())
        refuse("請先新增單頭");
    // Lines need a header row to belong to, so a new header is posted first. That runs
    // qMainBeforePost, and a missing key stops the line here. EnterEditMode then puts the header
    // back into editing.
    if (qDtl.tag != 0 && qMain.state() == DataSet::Insert)
        qMain.post();
    EnterEditMode();
}

void TFA0::QDtlBeforeInsert() {
    beforeDetailInsert();
}

void TFA0::QDtlNewRecord() {
    gpSetAuditFields(qDtl, true);
    // With a tag of 9 and a recordCount of 3 the number is 3 * 10 = 30. In a text field it becomes
    // 1030: the added 1000 keeps numbers at four digits up to 9999, so they sort as text in
    // numeric order.
    if (LineNoField)
        *LineNoField = qDtl.recordCount() * (LineNoField->tag + 1) + (LineNoField->isText() ? 1000 : 0);
}

void TFA0::qDtlBeforeEdit() {
    if (qDtl.tag >= 0)
        EnterEditMode();
}

void TFA0::qDtlBeforePost() {
    gpSetFieldDefaults(qDtl);
}

void TFA0::QDtlBeforeDelete() {
    if (qDtl.recordCount() == 1 && DetailRequired)
        refuse(ZuConst::headerWithoutLines);
    EnterEditMode();
}

void TFA0::BtnAdd1Click() {
    if (CurDetailSet->readOnly)
        EnterEditMode();
    CurDetailSet->append();
    for (Grid* grid : all<Grid>()) {
        if (grid->dataSet() == CurDetailSet && grid->isVisible() && !grid->readOnly)
            return grid->focus();
    }
}

void TFA0::BtnDlt_dClick() {
    if (CurDetailSet->isEmpty())
        return;
    EnterEditMode();
    CurDetailSet->remove();
}

void TFA0::PMDltallClick() {
    if (!gfConfirm("確定刪除目前查詢方格中之所有紀錄?"))
        return;
    for (DataSet& set = *menuGrid()->dataSet(); !set.isEmpty();)
        set.remove();
    // So far the rows are gone only inside the open transaction: Save makes that final, and a
    // rollback brings them back.
    if (gfConfirm("紀錄刪除完成 確定將更新寫入資料庫(按確定後將無法把刪除之紀錄救回) ? "))
        BtnSavClick();
    else
        RollbackEdit();
}

void TFA0::CopyFieldToRows(Field& field, const Field& source) {
    field.dataSet().changeEach([&] {
        if (field.value() != source.value())
            field = source;
    });
}

// Saving, cancelling and deleting.

void TFA0::saveIfEditing() {
    if (Editing)
        BtnSavClick();
}

void TFA0::BtnSavClick() {
    BackToEditPage();
    // Reading the record again after the commit loses the place in the lines, so the number of the
    // current one is kept. -1 means there is none to go back to.
    const bool numberedLines = qDtl.tag > 0 && !qDtl.isEmpty() && qDtl[0].type() == FieldType::Integer;
    const qint64 currentLine = numberedLines ? qDtl[0].integer() : -1;
    {
        // Runs when a refusal or error leaves this block before dismiss: the sets become writable
        // and the header returns to editing, so the clerk can correct and save once more. quietly
        // keeps a failure here from replacing the first one.
        auto backToEditing = qScopeGuard([&] {
            SetSetsReadOnly(false);
            if (Editing && !qMain.isEmpty())
                quietly([&] { qMain.edit(); });
        });
        try {
            // Locked before anything is posted, so that two clerks saving the same document take
            // turns. A new header, with DsMain.tag 1, has no stored row to lock.
            if (hasLines() && DsMain.tag == 0 && !qMain.isEmpty() && !lockStoredRow(qMain))
                throw db::DatabaseError("這筆紀錄已被其他使用者刪除或更改編號");
            postDocument();
            beforeCommit();
            doHeldWork();
        } catch (const db::DatabaseError& error) {
            qMainPostError(error);
        }
        CommitEdit(false);
        backToEditing.dismiss();
    }
    // The record is stored by now: a clerk told only of the error would type it again.
    const auto toldItIsStored = [](const Error& error) {
        qMainError(error);
        refuse(ZuConst::savedButNotReread + gfDbErrorText(error.message()));
    };
    std::vector<std::pair<DataSet*, std::function<void(const Error&)>>> handlers;
    // Reading again may raise an error in any set of the form, whose own handler would not say
    // that the record is stored. The handlers are swapped for that time, and the guard below puts
    // them back even after a refusal.
    for (DataSet* set : all<DataSet>())
        handlers.emplace_back(set, std::exchange(set->onError, toldItIsStored));
    const auto restored = qScopeGuard([&] {
        for (auto& [set, handler] : handlers)
            set->onError = std::move(handler);
    });
    try {
        findSavedRecord();
        if (currentLine > 0 && !qDtl.isEmpty())
            qDtl.locate(qDtl[0].name(), currentLine);
    } catch (const db::DatabaseError& error) {
        toldItIsStored(error);
    }
}

void TFA0::postDocument() {
    StartEdit();
    // The line being typed is posted first, so that the test for an empty document sees the lines
    // as they will be stored.
    qDtl.post();
    if (qDtl.tag != 0 && qDtl.isEmpty() && DetailRequired)
        refuse(ZuConst::headerWithoutLines);
    for (Query* set : all<Query>())
        if (set != &qMain && &set->transaction() == &TR1)
            set->post();
    for (DataSet* set : extraSets())
        set->post();
    // The header goes last, so that whatever the handlers of the lines wrote into it is posted as
    // well.
    qMain.post();
}

// What the document did to rows that other clerks share, which the database held back while it was typed.
// The commit would do it as well, but here a colleague's lock is reported like any other.
void TFA0::doHeldWork() {
    if (!TR1.openingStatement.isEmpty())
        TR1.execute("execute procedure do_held_work");
}

void TFA0::findSavedRecord() {
    bool found = false;
    {
        // Else the lines of the list's first record would be read as well.
        const QScopedValueRollback<Handler> untilFound(qMain.afterScroll, nullptr);
        // The search boxes still apply: a record saved for customer B while the search is for
        // customer A is not in the list, and the clerk gets the notice below. A null SavedKey
        // counts as found.
        requery();
        found = SavedKey.isNull() || qMain.locate(qMain[0].name(), SavedKey);
    }
    // Fired once for the final row, also when the record was not found: the block above held it
    // back, so the details of the current row have not been read yet.
    fire(qMain.afterScroll);
    if (found)
        return;
    const QString notice = "無法找到剛存檔的紀錄:" + qMain[0].displayLabel() + " = " + SavedKey.text();
    if (session().gbWarmUnlocateOnSave && qMain.tag < 1000)
        gpWarning(notice, false);
    else
        gpShowStatus(notice);
}

void TFA0::CommitEdit(bool afterDelete) {
    // With DateFieldIndex set, the form must have a date picker named dt00. It moves back to the
    // record's date but not forward, so that a search from dt00 still reaches the record: 10 May
    // becomes 3 May for a record of 3 May, and stays for one of 20 May.
    if (auto* dt00 = find<DatePicker>("dt00"); !afterDelete && DateFieldIndex >= 0 && !qMain.isEmpty())
        dt00->setDate(std::min(dt00->date(), qMain[DateFieldIndex].date()));
    qMain.post();
    try {
        TR1.commit();
    } catch (const Error& error) {
        qMainError(error);
        refuse("存檔時資料庫發生錯誤 請稍後再試");
    }
}

void TFA0::BtnCnlClick() {
    BackToEditPage();
    const QString what = hasLines() ? "取消本筆資料(含明細之所有紀錄資料)" : "取消本筆資料";
    if (!gfConfirm("確定要" + what + "編輯作業?"))
        return;
    RollbackEdit();
    if (qMain.active())
        fire(qMain.afterScroll);
}

void TFA0::RollbackEdit() {
    TR1.rollback();
    SetSetsReadOnly(true);
}

void TFA0::BtnDltClick() {
    BackToEditPage();
    if (qMain.isEmpty())
        return;
    requireModifiable();
    requireRight(DeleteRight);
    gpAskPassword("紀錄刪除作業");
    const QString what = hasLines() ? "刪除本筆資料(含明細之所有紀錄資料)" : "刪除本筆資料";
    if (!gfConfirm("確定要" + what + "?"))
        return;
    SetSetsReadOnly(false);
    // Removing the header takes the lines along through qMainBeforeDelete. It is all one
    // transaction, so a failure at any step is undone as a whole below.
    const bool deleted = guarded([&] {
        qMain.remove();
        doHeldWork();
        CommitEdit(true);
    });
    if (!deleted) {
        RollbackEdit();
        refuse(what + "作業失敗");
    }
    SetSetsReadOnly(true);
}

void TFA0::qMainBeforeDelete() {
    requireRight(DeleteRight);
    StartEdit();
    Editing = true;
    DsMainStateChange();
    // The lines as they are now: a colleague may have added some, or reading them may have failed.
    if (qDtl.tag > 0) {
        // The lock comes before the lines are read, so that a colleague saving this record cannot
        // add one in between.
        lockStoredRow(qMain);
        fire(qMain.afterScroll);
    }

    QStringList firstValues;
    for (int i = 0; i < std::min(qMain.fieldCount(), 3); ++i)
        firstValues << (qMain[i].secret ? QString() : qMain[i].text());
    FDmPuB().AddDeleteLog(name(), firstValues.join(u' '), "Delete Rec");

    // Else QDtlBeforeDelete would refuse the last line. The old value returns when the handler
    // ends, by an error too.
    const QScopedValueRollback lastLineToo(DetailRequired, false);
    std::vector<DataSet*> details = extraSets();
    details.insert(details.begin(), &qDtl);
    for (DataSet* set : details)
        if (set->active() && set->tag != 0)
            gpDeleteAllRec(*set, true, false);
}

void TFA0::BtnRfhClick() {
    printChosenFormat(BtnRfh);
    if (!reportName().isEmpty())
        silentAbort();
}

} // namespace zumis
