// Copying values between rows, and a whole document into a new one. Blobs and read-only fields are left
// alone.
#pragma once

#include "platform/dataset/query.h"

namespace zumis {

/// Gives each empty field of the target's row the source's value of the same name.
void gpCopyFields(const Record& source, DataSet& target, const QStringList& except = {});
/// Copies the named fields where the source has a value; without `overwrite` only into empty ones.
void gpCopyFields(const Record& source, DataSet& target, const QStringList& names, bool overwrite);
/// Duplicates the current row and leaves the copy unposted. Without `allFields` the new row keeps its
/// defaults.
void gpCopyRecord(DataSet& set, bool allFields, bool insertMode);
/// Appends and posts a row for each source row, with `key` in the key field when there is one.
void gpAppendRecords(DataSet& target, const Records& source, const QString& keyField = {},
                     const Value& key = {});

struct DocumentCopy {
    /// Names the document in the header and in its lines; without one the header's defaults give the key.
    QString keyField;
    /// Offered to the user, who may type another.
    QString newKey;
    bool upperKey = true;
    bool askKey = true;
    std::vector<DataSet*> details;
    /// Further fields whose values win over the new rows' defaults, and further ones that are not copied.
    QStringList keep;
    QStringList leaveOut;
    /// After each line has been posted, with the row that it was copied from.
    std::function<void(DataSet& detail, const Record& source)> afterLine;
};

/// Copies the current document with its lines as a new, unsaved one. It keeps the source's kind, direction,
/// currency, rate, quantities, units and ratios, but not its keys, stamps, closed marks, payments or invoice.
void gpCopyAddDocument(DataSet& main, const DocumentCopy& copy);

} // namespace zumis
