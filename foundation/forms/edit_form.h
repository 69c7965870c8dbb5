// The base of every master-detail edit form: record states, saving, deleting, searching and printing.
//
// A descendant overrides the handlers below and calls the inherited one: as a rule first, but last in
// BtnSavClick, BtnDltClick and BtnRfhClick. Nothing is committed except by Save and Delete.
#pragma once

#include "forms/base/edit_form_design.h"
#include "foundation/forms/form_conventions.h"

namespace zumis {

struct DocumentCopy;

class TFA0 : public EditFormDesign, public FormConventions {
public:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;

    /// Starts a new record. One that is being edited is saved first.
    virtual void BtnAddClick();
    virtual void BtnMdfClick();
    virtual void BtnCnlClick();
    virtual void BtnSavClick();
    virtual void BtnDltClick();
    /// Ends with the silent abort when it has run a format.
    virtual void BtnRfhClick();
    /// Searches again when the search page is in front.
    virtual void btnQyClick();

    /// Opens qMain again with the search boxes as they stand; refused during an edit.
    void requery();
    /// Resets the search panel and searches for `text` in QQ1.
    void quickSearch(const QString& text);
    void saveIfEditing();
    /// Refuses with "尚在編輯狀態請存檔或取消後再關閉作業".
    void requireNotEditing() const;
    bool CanModify() const;

    /// From the first change of the header or a line until TR1 ends.
    bool Editing = false;
    bool ModifyRight = true;
    /// A descendant may clear it for a record, for example on scrolling.
    bool RecordEditable = true;
    /// Whether a header must keep at least one line.
    bool DetailRequired = true;
    /// Gets the number of a new line, in steps of its tag plus one.
    Field* LineNoField = nullptr;
    /// What the two detail buttons act on.
    DataSet* CurDetailSet = &qDtl;
    /// Further sets of the document: closed, and when their tag is not 0 deleted, with the header.
    DataSet *ExtraSet1 = nullptr, *ExtraSet2 = nullptr, *ExtraSet3 = nullptr, *ExtraSet4 = nullptr;
    /// The header's first field, by which the record is found again after saving.
    Value SavedKey;
    /// Names the key fields where they are not the first ones of qMain.
    QStringList KeyFieldNames;
    int DateFieldIndex = -1;
    Grid *MainGrid = nullptr, *DetailGrid = nullptr;

protected:
    TFA0(const QString& name, const QString& caption);

    /// Sets the buttons' states; also call it after changing what they depend on.
    virtual void DsMainStateChange();
    /// Whether this user is offered Delete now: shown and enabled. The rights hide Delete without disabling
    /// it, so a button that follows Delete and can change the books asks this rather than its enabled state.
    bool DeleteOffered();
    virtual void TR1AfterCommit();
    /// The last step of a Save, when every row has been checked and posted: the place for work that locks
    /// rows.
    virtual void beforeCommit() {}

    /// Gives the parameter number QQ1.tag the quick-search text.
    virtual void QMainBeforeOpen();
    /// Descendants open their details here.
    virtual void QMainAfterScroll();
    virtual void qMainBeforeInsert();
    virtual void QMainNewRecord();
    virtual void qMainBeforeEdit();
    virtual void qMainAfterEdit();
    /// Checks the key fields, so a descendant numbers a new document before calling it.
    virtual void qMainBeforePost();
    virtual void QMainAfterPost();
    virtual void qMainBeforeDelete();

    virtual void QDtlBeforeInsert();
    virtual void QDtlNewRecord();
    virtual void qDtlBeforeEdit();
    virtual void qDtlBeforePost();
    virtual void QDtlBeforeDelete();

    /// Gives a further set of TR1 the habits of a detail set: rights, header first, stamps, tidying and
    /// error boxes. `newRecord` fills a new row. Add to its handlers with runBefore and runAfter.
    void manageDetail(DataSet& set, const Handler& newRecord = {});
    /// Only the error boxes and the error log.
    void reportErrorsOf(DataSet& set);

    /// 複製新增: saves an edit in progress and starts a copy of the current record.
    void copyAsNew(const DocumentCopy& copy);
    /// 資料轉入: hands each row of an opened CSV file to `importRow` as trimmed cells, all in one unsaved
    /// edit.
    void importRows(DataSet& csv, const std::function<void(const QStringList& cells)>& importRow);
    /// Puts the form into editing on behalf of a detail row.
    void EnterEditMode();
    void BackToEditPage();
    /// Does nothing outside explicit-modify mode.
    void SetSetsReadOnly(bool readOnly);
    void StartEdit() { TR1.start(); }
    void CommitEdit(bool afterDelete);
    void RollbackEdit();
    void CopyFieldToRows(Field& field, const Field& source);
    /// Every grid gets these keys unless it has an `onKey` of its own.
    bool DtlGridKeyDown(Grid& grid, const QKeyEvent& key);
    /// For a field's `onGetText`: shows nothing for 0.
    static QString Num_GetText(const Field& field);

    void setUpGrid(Grid& grid) override;
    void ppmu1Popup() override;
    /// Puts the focus in the record's first box that is shown and takes a value: where the clerk types on
    /// after Add, a hand-over or a move to the document to fill.
    void focusFirstInput();
    /// Brings the record's page forward and puts the focus in its first box: after a hand-over or a move to
    /// the document to fill.
    void showRecordForEntry();

private:
    void wireHeader();
    void wireDetail();
    void wireCommands();
    void SetupForm();
    /// Reads the current record and its lines as they are stored, staying where the clerk was.
    void readRecordAgain();
    bool hidesByCaption(Button& button) const override;
    std::vector<DataSet*> extraSets() const;
    std::vector<Field*> keyFields();
    bool hasLines() const { return qDtl.active() && qDtl.tag != 0; }
    void requireModifiable() const;
    void beforeDetailInsert();
    void postDocument();
    void doHeldWork();
    void findSavedRecord();
    void QQ1KeyPress();
    void BtnAdd1Click();
    void BtnDlt_dClick();
    void PMPasteFromClipbdClick();
    void PMDltallClick();
    /// Writes the error log and returns the text written.
    static QString qMainError(const Error& error);
    static void qMainPostError(const Error& error);
};

} // namespace zumis
