// The WHERE clause of a search, one condition for each box that is filled in. Values are bound as parameters;
// field names and raw conditions come from the program, never from the user.
#pragma once

#include "platform/dataset/query.h"

namespace zumis {

/// Closes the query and starts a new list of conditions.
void gpClearWhere(Query& query);
/// Empty and "%" mean any value, "%" and "_" make a pattern, "[BLANK]" finds empty and "[]" non-empty values,
/// and a second value makes a range. An empty field name starts a new list; "cmd" adds `value` as raw SQL.
void gpAddWhere(Query& query, const QString& field, const QString& value, const QString& value2 = {});
/// Excludes a value or a pattern; "isempty" and "%" exclude nothing.
void gpAddWhereNot(Query& query, const QString& field, const QString& value);
/// Adds nothing for the open range, from the system start date to "no date". Sets the reports' period.
void gpAddWhereDate(Query& query, const QString& field, const Value& from, const Value& to);
/// A range, or one number; nothing when `from` is no number.
void gpAddWhereNum(Query& query, const QString& field, const QString& from, const QString& to = {});

QString gfQuotedDate(const Value& date);
/// The trimmed text for a LIKE parameter, or `otherwise` when it is empty.
QString gfLikeParam(const QString& text, bool addPercent = false, const QString& otherwise = "%");
inline void gpSetQueryOrder(Query& query, const QString& orderBy) {
    query.setOrder(orderBy);
}

} // namespace zumis
