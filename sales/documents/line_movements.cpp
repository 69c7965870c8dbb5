/*
 * Keeps the stock movements of a document's current line in step with that line, within the form's
 * transaction. Handlers on the lines read the rows again after each scroll and undo changes to
 * them when the line is cancelled or cannot be deleted. An outer savepoint, marked by changing_,
 * covers everything since the line's first change, and an inner one covers a single call of
 * change().
 */
#include "sales/documents/line_movements.h"

#include "foundation/routines.h"
#include "sales/data/sales_data.h"
#include "sales/documents/line_entry.h"

namespace zumis {

LineMovements::LineMovements(TFA0& form, Query& rows, QString numberField, QString lineKeyField,
                             QString ioType)
    : form_(form), rows_(rows), numberField_(std::move(numberField)), lineKeyField_(std::move(lineKeyField)),
      ioType_(std::move(ioType)) {
    Query& lines = form.qDtl;
    runBefore(lines.beforeScroll, [this] {
        if (rows_.active())
            rows_.settle();
    });
    runAfter(lines.afterScroll, [this] { show(); });
    runAfter(lines.afterCancel, [this] { undoChange(); });
    // Cleared ahead of the other handlers: once the line is stored or the transaction has ended, a
    // later cancel must not roll back to the old savepoint.
    for (Handler* ending : {&lines.afterPost, &lines.afterDelete, &form.TR1.afterEnd})
        runBefore(*ending, [this] { changing_ = false; });
    lines.onPostError = [this, report = lines.onPostError](const Error& error) {
        if (!form_.qDtl.editing())
            undoChange(); // the line could not be deleted
        report(error);
    };
}

void LineMovements::show() {
    gpOpenQuery(rows_, {form_.qMain[numberField_], form_.qDtl[lineKeyField_], ioType_});
}

void LineMovements::startRow(int direction, const Value& date) {
    if (form_.qDtl.isEmpty())
        silentAbort();
    // The document number, line key and IOTYPE are what show() selects by; a row without them
    // would not be found again.
    gpSetGenKey(rows_["ITEMIONO"]);
    rows_["WKISSUNO"] = form_.qMain[numberField_];
    rows_["ISSUSNO"] = form_.qDtl[lineKeyField_];
    rows_["IOTYPE"] = ioType_;
    rows_["IO"] = direction;
    rows_["IODT"] = date;
}

void LineMovements::allowTyping() {
    // A row needs a stored line, or cancelling the line would leave it behind.
    runBefore(rows_.beforeInsert, [this] { form_.qDtl.settle(); });
    runBefore(rows_.beforePost, [this] {
        if (rows_["ITEMNO"].isEmpty())
            refuse(ZuConst::unknownItem);
    });
    Field& itemNo = rows_.declare("ITEMNO");
    itemNo.onValidate = [this] { QLoTdtlITEMNOValidate(); };
    DataSource& source = form_.add<DataSource>("DsLoTdtl", rows_);
    source.onStateChange = source.onDataChange = [this, &itemNo] {
        itemNo.readOnly = rows_.state() != DataSet::Insert && !rows_.isEmpty();
    };
}

void LineMovements::QLoTdtlITEMNOValidate() {
    Query& item = FSADM().qChkItM;
    gpOpenQuery(item, {rows_["ITEMNO"]});
    if (item.isEmpty() && !session().gbHandOver)
        refuse(ZuConst::unknownItem);
    takeItemFields(rows_, item, {"ITNAME", "ITUNIT"});
}

void LineMovements::beginChange() {
    if (changing_)
        return;
    // Set only at the line's first change. Setting it again would move it forward, and cancelling
    // would no longer undo the earlier changes.
    form_.TR1.execute("savepoint line_movements");
    changing_ = true;
}

void LineMovements::change(const Handler& work) {
    rows_.open(); // closed when reading them has failed
    beginChange();
    // Lets a failed second change be undone while the first one stays. The rows are then read
    // again, as the rollback reaches only the database.
    form_.TR1.execute("savepoint one_change");
    auto undo = qScopeGuard([this] {
        quietly([this] {
            form_.TR1.execute("rollback to savepoint one_change");
            show();
        });
    });
    work();
    undo.dismiss();
}

void LineMovements::undoChange() {
    if (!std::exchange(changing_, false) || !form_.TR1.active())
        return;
    form_.TR1.execute("rollback to savepoint line_movements");
    show();
}

void LineMovements::deleteAll() {
    // Closed rows may still exist in the database, so they count as present; change() opens them
    // first.
    if (!rows_.active() || !rows_.isEmpty())
        change([this] { gpDeleteAllRec(rows_, true, false); });
}

void LineMovements::copyFrom(const Value& documentNo, const Value& lineKey, const Value& date) {
    // There is no inner savepoint here: rows copied before a failure stay until the line is
    // cancelled.
    beginChange();
    for (const Record& source : form_.TR1.select(rows_.sql(), {documentNo, lineKey, ioType_})) {
        rows_.append();
        gpCopyFields(source, rows_);
        rows_["IODT"] = date;
        rows_.post();
    }
}

void LineMovements::followDate(const Value& date) {
    // Writes past the open rows, which keep showing the old date until show() reads them again.
    form_.TR1.execute("update jinitemiom set iodt = :iodt"
                      " where wkissuno = :wkissuno and issusno <> 0 and iotype = :iotype and iodt <> :iodt",
                      {date, form_.qMain[numberField_], ioType_});
}

} // namespace zumis
