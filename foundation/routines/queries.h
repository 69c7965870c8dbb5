// Opening queries, running ad-hoc SQL, committing, and walking rows.
#pragma once

#include "platform/dataset/mem_table.h"
#include "platform/dataset/query.h"

namespace zumis {

class Memo;

/// Closes the query, gives it the values by position and opens it, or with `doOpen` false runs it
/// uncommitted.
void gpOpenQuery(Query& query, const Values& values, bool doOpen = true);
/// The same with the parameters as they are, which the first value "No Param" also asks for.
void gpOpenQuery(Query& query);
/// Dates among the values become the period that reports print.
void gpSetQueryParams(Query& query, const Values& values);
/// Runs SQL on session().gqShared: opens it, or runs and commits it. False for an empty text.
bool gfExecSql(const QString& sql, const Values& values = {}, bool doOpen = true);

inline void gpOpenIfClosed(DataSet& set) {
    set.open();
}
inline void gpEditRec(DataSet& set) {
    set.open();
    set.edit();
}
inline void gpPostIfEdit(DataSet& set) {
    set.post();
}
inline void gpStartTrans(Query& query) {
    query.transaction().start();
}
/// Posts, and commits a query's transaction. A failure reaches the caller.
void gpCommit(DataSet& set);
/// Never raises.
void gpRollback(DataSet& set);
void gpReopenAs(Query& source, Query& target);

// Both commit at once and return the number of rows. The names come from the program, never from the user.
qint64 gfUpdateByKey(const QString& table, const QString& keyField, const QString& setField, const Value& key,
                     const Value& newValue);
qint64 gfDeleteByKey(const QString& table, const QString& keyField, const QString& keyField2,
                     const Value& key, const Value& key2 = {});
void gpDeleteAllRec(DataSet& set, bool showError, bool doCommit);

/// True when the set is filtered and rows remain.
bool gfSetFilter(DataSet& set, const QString& filter);
Currency gfSumField(const Field& field);
Currency gfSumFieldIf(const Field& field, const Field& keyField, const Value& key);
QStringList gpFieldToList(const Field& field);
/// Each value followed by the separator, or padded with it when shorter than `width`.
QString gfJoinFieldValues(const Field& field, bool allowDuplicates, const QString& separator, int width = 0);
/// Without `overwrite` only where the field is empty, 0 or "no date".
void gpSetFieldAllRows(Field& field, const Value& value, bool overwrite);

/// Replaces a display format that names one of the six format settings by that setting.
void gpSetNumFormat(Field& field);
/// Opens the table, emptied when `reset`, and appends the source's rows with its labels and formats.
void gpLoadMemTable(MemTable& table, bool reset, DataSet* source = nullptr);
void gpCopyFieldLabels(DataSet& source, DataSet& target);
void gpBuildSqlText(const Query& query);
void gpShowSqlText(const Query& query, Memo* memo);

} // namespace zumis
