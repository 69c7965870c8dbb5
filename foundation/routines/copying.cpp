/*
 * Copies field values from Record snapshots into rows of a DataSet, for one row, many rows or a
 * document with its lines. The general copy fills only fields that are still empty, so defaults
 * and keys set beforehand survive it; a second pass then forces in the few values that must equal
 * the source's. Snapshots are taken before a row is added, because the set then stands on the new
 * row.
 */
#include "foundation/routines/copying.h"

#include "foundation/routines/messages.h"
#include "foundation/session.h"

namespace zumis {
namespace {

// Values of these fields replace the new row's defaults; other fields are filled only where the
// default left them empty.
const QStringList keptByACopy{"ORDTYPE", "ODTYPE",   "SHIPTYPE", "IOTYPE",      "IO",
                              "CURR",    "EX_RATIO", "P_RATIO",  "ORDQTY",      "SHIPQTY",
                              "IOQTY",   "ORDUNIT",  "SHIPUNIT", "ITUNIT_UNIT", "UNIT_ITUNIT"};
const QStringList leftOutOfACopy{"CRUSER", "CRDT",    "MDFUSER", "MDFDT", "ORDFN",    "ODFNDT",
                                 "SHIPFN", "CUTAMT4", "INVONO",  "PDT1",  "ITTHISQTY"};

bool takesCopies(const Field& field) {
    return field.writable() && field.type() != FieldType::Blob;
}

// An empty source value is never written, so even with `overwrite` a filled target field is not
// blanked.
void copyField(const Record& source, Field& field, bool overwrite) {
    if (!takesCopies(field) || !(overwrite || field.isEmpty()))
        return;
    if (const Value* value = source.find(field.name()); value && !value->isEmpty())
        field = *value;
}

// Expects the new row to be current already. A name in `leaveOut` is skipped in both passes, even
// when it also stands in a keep list.
void copyIntoNewRow(const Record& source, DataSet& target, const DocumentCopy& copy) {
    gpCopyFields(source, target, leftOutOfACopy + copy.leaveOut);
    // Last and quietly: the currency's handler would fetch today's rate, and a weight's would work out a
    // quantity.
    for (const QString& name : keptByACopy + copy.keep)
        if (Field* field = target.findField(name);
            field && !source[name].isNull() && !copy.leaveOut.contains(name))
            field->setQuietly(source[name]);
}

// Runs before any row is added, so cancelling or refusing leaves the sets as they were. The new
// key is compared only with the current document's: with `upperKey`, "ab1" counts as a repeat of
// "AB1".
QString chooseKey(const Field& field, const DocumentCopy& copy) {
    QString key = copy.newKey;
    if (copy.askKey &&
        !gfInputBox("提示", "請先輸入新記錄之" + field.displayLabel() + "    ", false, copy.upperKey, key))
        silentAbort();
    if (key.isEmpty())
        refuse(field.displayLabel() + "不可為空白 取消複製新增");
    if (key.compare(field.text(), copy.upperKey ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0)
        refuse(field.displayLabel() + "重複 無法複製新增");
    return copy.upperKey ? key.toUpper() : key;
}

void allowChanges(DataSet& set) {
    if (session().gbExplicitModify)
        set.readOnly = false;
}

} // namespace

void gpCopyFields(const Record& source, DataSet& target, const QStringList& except) {
    for (Field* field : target.fields())
        if (field->isEmpty() && !except.contains(field->name(), Qt::CaseInsensitive))
            copyField(source, *field, false);
}

void gpCopyFields(const Record& source, DataSet& target, const QStringList& names, bool overwrite) {
    for (const QString& name : names)
        if (Field* field = target.findField(name))
            copyField(source, *field, overwrite);
}

void gpCopyRecord(DataSet& set, bool allFields, bool insertMode) {
    set.settle();
    const Record source = set.record();
    // This object lives until the function returns, also when an abort unwinds it, so the copying
    // mark covers every assignment below.
    const Raised copying(session().gbCopyingRec);
    insertMode ? set.insert() : set.append();
    for (Field* field : set.fields()) {
        // The first field keeps whatever the new row was given and takes the source's value only
        // when empty. With `allFields` the others are overwritten even by empty values, calculated
        // ones excepted.
        if (field->index() == 0 && field->isEmpty())
            *field = source[0];
        else if (field->index() > 0 && allFields && !field->isCalculated())
            *field = source[field->index()];
        else if (field->index() > 0)
            copyField(source, *field, false);
    }
}

void gpAppendRecords(DataSet& target, const Records& source, const QString& keyField, const Value& key) {
    allowChanges(target);
    for (const Record& row : source) {
        target.append();
        gpCopyFields(row, target);
        // Assigned after the copy, so it replaces a key that came over from the source row.
        if (target.hasField(keyField))
            target[keyField] = key;
        target.post();
    }
}

void gpCopyAddDocument(DataSet& main, const DocumentCopy& copy) {
    if (main.isEmpty())
        refuse("找不到欲複製之紀錄");
    const bool keyed = !copy.keyField.isEmpty();
    const QString key = keyed ? chooseKey(main[copy.keyField], copy) : QString();

    const Raised copying(session().gbCopyingRec);
    const Record header = main.record();
    std::vector<Records> lines;
    for (DataSet* detail : copy.details)
        lines.push_back(detail->records());

    allowChanges(main);
    main.append();
    // Set before the copy, whose first pass then finds the field filled and leaves it alone.
    if (keyed)
        main[copy.keyField] = key;
    copyIntoNewRow(header, main, copy);

    for (std::size_t i = 0; i < lines.size(); ++i) {
        DataSet& detail = *copy.details[i];
        allowChanges(detail);
        detail.open();
        for (const Record& line : lines[i]) {
            detail.append();
            copyIntoNewRow(line, detail, copy);
            // Set after the copy, because an empty key field may just have received the old
            // document's key. It is read back from the header, so lines and header agree.
            if (keyed && detail.hasField(copy.keyField))
                detail[copy.keyField].setQuietly(main[copy.keyField]);
            detail.post();
            fire(copy.afterLine, detail, line);
        }
    }
}

} // namespace zumis
