// The edit-form base: its set-up, its states and its searching.
#include "foundation/forms/edit_form.h"

#include "platform/widgets/entry_order.h"

#include "foundation/routines.h"
#include "foundation/workstation.h"

#include <QClipboard>
#include <QKeyEvent>

namespace zumis {
namespace {

const QString auditColumns = "CRUSER;CRDT;MDFUSER;MDFDT";

bool holdsBackSharedWork() {
    // Firebird lists its stored procedures in rdb$procedures, so the presence of this one tells
    // whether the schema has been upgraded far enough.
    return !session()
                .TRAutoCommit.select("select 1 from rdb$procedures where rdb$procedure_name = 'DO_HELD_WORK'")
                .empty();
}

} // namespace

TFA0::TFA0(const QString& name, const QString& caption)
    : EditFormDesign(name, caption, session().gDbMain), FormConventions(static_cast<BarFormDesign&>(*this)) {
    recordsChoiceOnF2 = false;
    // The database does what the document does to rows that other clerks share, such as an item's stock, when
    // it is saved: until then the clerk who types it holds up nobody. A database of an earlier version, which
    // cannot hold that work back, does it at once, as it always did.
    if (holdsBackSharedWork())
        TR1.openingStatement =
            "select rdb$set_context('USER_TRANSACTION', 'HOLDS_SHARED_ROWS', '1') from rdb$database";
    wireHeader();
    wireDetail();
    wireCommands();
}

void TFA0::wireCommands() {
    BtnAdd.onClick = [this] {
        BtnAddClick();
        focusFirstInput();
    };
    BtnMdf.onClick = [this] { BtnMdfClick(); };
    BtnDlt.onClick = [this] { BtnDltClick(); };
    BtnCnl.onClick = [this] { BtnCnlClick(); };
    BtnSav.onClick = [this] { BtnSavClick(); };
    BtnRfh.onClick = [this] { BtnRfhClick(); };
    btnQy.onClick = [this] { btnQyClick(); };
    BtnAdd1.onClick = [this] { BtnAdd1Click(); };
    BtnDlt_d.onClick = [this] { BtnDlt_dClick(); };
    // SetupForm gives this same handler to the other search boxes, so it has to be set before the
    // form is first activated.
    QQ1.onReturn = La0.onClick = PnQry.onDblClick = [this] { QQ1KeyPress(); };
    PMCopyAdd.onClick = [this] { gpCopyRecord(*menuGrid()->dataSet(), false, true); };
    PMPasteFromClipbd.onClick = [this] { PMPasteFromClipbdClick(); };
    PMDltall.onClick = [this] { PMDltallClick(); };
}

void TFA0::FormCreate() {
    slideFormIn();
    takeOverMainWindow();
    session().gbCopyingRec = false;
    if (!session().gbShow_DDtlDeleteButton)
        BtnDlt_d.hide();
    BtnMdf.setVisible(session().gbExplicitModify);
    // The tag of dt00 counts header fields from 1, and 0 means none: tag 3 looks at qMain[2] and
    // sets DateFieldIndex to 2 if that is a date, otherwise to -1.
    if (const auto* dt00 = find<DatePicker>("dt00"); dt00 && dt00->tag > 0 && dt00->tag <= qMain.fieldCount())
        DateFieldIndex = qMain[dt00->tag - 1].isDate() ? dt00->tag - 1 : -1;
    DsMainStateChange();
    pndtl.setVisible(qDtl.canModify() && qDtl.tag > 0 && pndtl.tag == 0);
    PgCtl.page(0).activate();
    // A copy is typed on as a new record is.
    if (auto* BtnCopyAdd = find<Button>("BtnCopyAdd"))
        BtnCopyAdd->onClick = [this, copy = BtnCopyAdd->onClick] {
            // The handler that the form had set before runs first, since it makes the copy. Entry
            // starts just if that left DsMain.tag set.
            fire(copy);
            if (DsMain.tag != 0)
                showRecordForEntry();
        };
}

void TFA0::FormActivate() {
    session().gsCurComNo.clear();
    session().gbHandOver = false;
    // The set-up comes first: rights must apply even when the header cannot be opened.
    const int designedTag = std::exchange(tag, -1);
    if (designedTag >= 0)
        SetupForm();
    if (designedTag == 0)
        qMain.open();
    if (designedTag < 0)
        readRecordAgain();
}

// Another form may have changed the record while this one was behind it: a shipment closes its order's lines.
// One that is being edited keeps what the clerk typed.
void TFA0::readRecordAgain() {
    if (Editing || !qMain.active() || qMain.isEmpty())
        return;
    // Refreshing the header can move the detail back to its first line, so the clerk's place is
    // kept by position.
    const int line = qDtl.active() ? qDtl.rowIndex() : -1;
    qMain.refresh();
    if (line > 0 && qDtl.active() && line < qDtl.recordCount())
        qDtl.goTo(line);
}

void TFA0::SetupForm() {
    // With no rights text the defaults stay. Otherwise each right is one character at its own
    // position, and anything but "Y" denies it.
    if (!rights().isEmpty()) {
        ModifyRight = rights().mid(ChangeRight, 1) == "Y";
        if (rights().mid(AddRight, 1) != "Y")
            BtnAdd.forbid();
        if (rights().mid(DeleteRight, 1) != "Y")
            BtnDlt.forbid();
        // Comes after the check on BtnAdd because it asks whether that button is still shown: who
        // may not add may not copy either.
        if (auto* BtnCopyAdd = find<Button>("BtnCopyAdd"); BtnCopyAdd && !BtnAdd.shown())
            BtnCopyAdd->forbid();
    }
    // Enter searches from a search box; in a date or a list it moves on, as everywhere.
    for (Input* box : PnQry.inputs())
        if (!box->onReturn && dynamic_cast<Edit*>(box))
            box->onReturn = QQ1.onReturn;
    setUpComponents(BtnRfh);
    // FormCreate has already set the buttons, but before ModifyRight was read from the rights.
    DsMainStateChange();
}

bool TFA0::hidesByCaption(Button& button) const {
    return button.parentWidget() != &PnA;
}

void TFA0::setUpGrid(Grid& grid) {
    FormConventions::setUpGrid(grid);
    // If several grids show the header, the last one set up becomes MainGrid.
    if (grid.dataSet() == &qMain)
        MainGrid = &grid;
    if (grid.dataSet() == &qMain && TabNewQy.isAncestorOf(&grid) && grid.readOnly && !grid.onDblClick)
        grid.onDblClick = [this] { Ts1.activate(); };
    // The first editable detail grid is kept; a read-only one holds the place until an editable
    // one comes.
    if (grid.dataSet() == &qDtl && (!DetailGrid || DetailGrid->readOnly))
        DetailGrid = &grid;
    // The columns that record who changed a row, and when, are closed to typing unless the form
    // has given the field a tag other than 0.
    for (GridColumn& column : grid.columns())
        if (auditColumns.split(u';').contains(column.field, Qt::CaseInsensitive) && grid.dataSet() &&
            grid.dataSet()->declare(column.field).tag == 0)
            column.readOnly = true;
    // A handler that the form set itself is kept, here and for leaving the grid.
    if (!grid.onKey)
        grid.onKey = [this, &grid](const QKeyEvent& key) { return DtlGridKeyDown(grid, key); };
    if (!grid.onExit)
        grid.onExit = [&grid] {
            // Stores the line being typed, so that it is not left pending when the clerk goes on
            // to another control.
            if (grid.dataSet() && !grid.readOnly)
                grid.dataSet()->post();
        };
}

void TFA0::FormClose() {
    // Comes first, so that a refused close leaves the main window as it is.
    requireNotEditing();
    leaveMainWindow();
}

void TFA0::requireNotEditing() const {
    if (Editing)
        refuse("尚在編輯狀態請存檔或取消後再關閉作業");
}

bool TFA0::CanModify() const {
    // A tag other than 0 on DsMain allows changes regardless of the right and of the record, until
    // TR1AfterCommit clears it.
    return (ModifyRight && RecordEditable) || DsMain.tag != 0;
}

void TFA0::requireModifiable() const {
    if (!CanModify() && !gfIsDevMachine())
        refuse(ZuConst::noRightToModify);
}

std::vector<Field*> TFA0::keyFields() {
    // A closed header has no fields to offer, and a negative tag says that it has no key.
    if (!qMain.active() || qMain.tag < 0)
        return {};
    if (!KeyFieldNames.isEmpty()) {
        std::vector<Field*> named;
        for (const QString& name : KeyFieldNames)
            named.push_back(&qMain[name]);
        return named;
    }
    const auto& fields = qMain.fields();
    // The key is made of the leading fields, one more than the last three digits of the tag: tag 1
    // and tag 1001 both mean two fields. The count is capped at the fields there are.
    return {fields.begin(), fields.begin() + std::min(qMain.tag % 1000 + 1, qMain.fieldCount())};
}

std::vector<DataSet*> TFA0::extraSets() const {
    std::vector<DataSet*> sets{ExtraSet1, ExtraSet2, ExtraSet3, ExtraSet4};
    std::erase(sets, nullptr);
    return sets;
}

void TFA0::DsMainStateChange() {
    // Once set, Editing stays so when the header is posted, because the document's transaction is
    // still open. TR1AfterCommit clears it here.
    Editing = Editing || qMain.editing();
    const auto enable = [](ControlBase& control, bool enabled) {
        // A control with a tag other than 0 is left to the form that set it.
        if (control.tag == 0)
            control.widget().setEnabled(enabled);
    };
    enable(DbnZ, !Editing);
    enable(BtnAdd, !(Editing && qMain.active()));
    BtnMdf.setEnabled(!Editing && CanModify());
    enable(BtnDlt, !Editing);
    enable(BtnSav, Editing);
    // These three follow the real state of BtnSav, not Editing, so a form that controls BtnSav
    // itself controls them too.
    enable(BtnCnl, BtnSav.isEnabled());
    enable(BtnRfh, !BtnSav.isEnabled());
    enable(BtnCls, !BtnSav.isEnabled());
    // Any list of the headers could carry the edit over to another record.
    if (MainGrid && !gfIsDevMachine())
        for (Grid* grid : all<Grid>())
            if (grid->dataSet() == &qMain)
                enable(*grid, !Editing);
    BtnAdd1.setEnabled(!qMain.isEmpty());
    for (Field* key : keyFields())
        key->readOnly = qMain.state() != DataSet::Insert;
}

bool TFA0::DeleteOffered() {
    return BtnDlt.shown() && BtnDlt.isEnabled();
}

void TFA0::TR1AfterCommit() {
    // Both must be cleared before DsMainStateChange, which would otherwise keep Editing set and
    // let CanModify pass on the old tag.
    Editing = false;
    DsMain.tag = 0;
    DsMainStateChange();
}

void TFA0::SetSetsReadOnly(bool readOnly) {
    // Without explicit modifying the sets stay as the form made them, and typing can start an edit
    // directly.
    if (!session().gbExplicitModify)
        return;
    qMain.readOnly = readOnly;
    for (DataSet* set : extraSets())
        set->readOnly = readOnly;
}

void TFA0::BackToEditPage() {
    if (PgCtl.currentIndex() > 1)
        PgCtl.page(0).activate();
}

void TFA0::focusFirstInput() {
    const auto inputOf = [this](QWidget* widget) -> Input* {
        // The focus chain may hold an inner widget of an input, so the search climbs through the
        // parents up to the form.
        for (; widget && widget != this; widget = widget->parentWidget())
            if (auto* input = dynamic_cast<Input*>(widget))
                return input;
        return nullptr;
    };
    // The chain is a ring, so coming back to the form ends the search. If nothing fits, the focus
    // stays where it was.
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        Input* input = inputOf(next);
        if (input && input->dataSet() == &qMain && takesEntry(*next) && next->isVisible())
            return focusForEntry(*next);
    }
}

void TFA0::showRecordForEntry() {
    // The page has to be shown first, because focusFirstInput skips widgets that are not visible.
    Ts1.activate();
    focusFirstInput();
}

void TFA0::requery() {
    requireNotEditing();
    gpOpenQuery(qMain);
}

void TFA0::quickSearch(const QString& text) {
    requireNotEditing();
    // Resetting comes before the text is set, or it would clear QQ1 too; old conditions in the
    // panel must not narrow the search.
    gpResetQueryPanel(PnQry);
    QQ1.setText(text);
    requery();
}

void TFA0::btnQyClick() {
    if (TabNewQy.isActive())
        requery();
}

void TFA0::QQ1KeyPress() {
    requery();
    // Cleared after the query, since QMainBeforeOpen takes the text from QQ1 while the header
    // opens.
    if (session().gbQQclear)
        gpResetQueryPanel(PnQry);
}

void TFA0::QMainBeforeOpen() {
    if (!Editing)
        SetSetsReadOnly(true);
    // The tag of QQ1 is the index of the parameter that its text fills. An index that the query
    // does not have is passed over.
    if (QQ1.tag >= 0 && QQ1.tag < qMain.paramCount())
        qMain.setParam(QQ1.tag, gfLikeParam(QQ1.text(), false, "%"));
}

void TFA0::QMainAfterScroll() {
    // A message that contains "**" is left standing when the record changes.
    if (!statusText().contains("**"))
        gpShowStatus({});
    // Drops an unposted line so that it does not follow the header to another record.
    qDtl.cancel();
}

bool TFA0::DtlGridKeyDown(Grid& grid, const QKeyEvent& key) {
    DataSet* set = grid.dataSet();
    if (!set || !set->active())
        return false;
    const bool control = key.modifiers() & Qt::ControlModifier;
    const bool changeable = !grid.readOnly && set->canModify() && !set->isEmpty();
    if (control && key.key() == Qt::Key_Insert) {
        if (changeable)
            gpCopyRecord(*set, false, false);
    } else if (control && key.key() == Qt::Key_Delete) {
        // On the header the key presses the button, so whatever BtnDlt does before deleting
        // applies here too. In another set the row is removed directly.
        if (set == &qMain && DeleteOffered())
            BtnDlt.press();
        else if (set != &qMain && changeable)
            set->remove();
    } else if (key.key() == Qt::Key_F1) {
        if (grid.selectedField() && grid.canEdit(grid.columns()[grid.selectedColumn()]))
            PickFieldValue(*grid.selectedField());
    } else {
        return false;
    }
    // The key counts as handled even if the grid's state allowed no action.
    return true;
}

QString TFA0::Num_GetText(const Field& field) {
    // Zero is shown as an empty cell.
    return field.num() == 0 ? QString() : formatNumber(field.displayFormat, field.num());
}

void TFA0::ppmu1Popup() {
    FormConventions::ppmu1Popup();
    DataSet* set = pmExcel.isEnabled() ? menuGrid()->dataSet() : nullptr;
    const bool changeable = set && set->canModify();
    // Copying is also offered in a read-only list of the header while nothing is being edited,
    // because it starts a new record there.
    PMCopyAdd.setEnabled(changeable && (!menuGrid()->readOnly || (set == &qMain && !Editing)));
    PMPasteFromClipbd.setEnabled(changeable && !menuGrid()->readOnly);
    // Deleting all rows is not offered for the header, and for another set just when the form gave
    // it a positive tag.
    PMDltall.setEnabled(changeable && set != &qMain && set->tag > 0);
}

void TFA0::PMPasteFromClipbdClick() {
    Grid& grid = *menuGrid();
    Field* field = grid.selectedField();
    if (field && grid.canEdit(grid.columns()[grid.selectedColumn()]) &&
        !occursIn(field->name().toUpper(), auditColumns))
        quietly([&] { field->setEditText(QApplication::clipboard()->text()); });
}

} // namespace zumis
