// The stock movements without a header that belong to a document's current line: the components of a kit, or
// the material of an outsourcing line. They are shown with their line, deleted with it, and what was done to
// them during an edit of the line is undone when that edit is cancelled.
#pragma once

#include "foundation/forms/edit_form.h"

namespace zumis {

class LineMovements {
public:
    /// `rows` takes the document's number, the line's key and `ioType` as its parameters.
    LineMovements(TFA0& form, Query& rows, QString numberField, QString lineKeyField, QString ioType);

    /// Gives a new row its key, its document, its line and its kind.
    void startRow(int direction, const Value& date);
    /// Lets the user add rows, once the set has its other handlers. The item, which must exist, can be typed
    /// on a new row only.
    void allowTyping();
    /// Changes the rows on behalf of the line that is being edited: wholly or, when it fails, not at all.
    void change(const Handler& work);
    /// Deletes the current line's rows; after the line's own refusals.
    void deleteAll();
    /// Gives the current line copies of the rows of another document's line, dated `date`.
    void copyFrom(const Value& documentNo, const Value& lineKey, const Value& date);
    /// At Save: dates every row of the document as the document, whose date may have changed since the row
    /// was made, so that the stock reports count the row in the document's month.
    void followDate(const Value& date);

private:
    void show();
    void QLoTdtlITEMNOValidate();
    void beginChange();
    void undoChange();

    TFA0& form_;
    Query& rows_;
    QString numberField_, lineKeyField_, ioType_;
    bool changing_ = false;
};

} // namespace zumis
