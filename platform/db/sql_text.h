// Reading and rewriting SQL text without asking the server.
#pragma once

#include "platform/core/value.h"

#include <QStringList>

namespace zumis::db {

/// The one routine that turns a text into an SQL literal.
QString quoted(const QString& text);
/// A value as an SQL literal; dates as 'yyyy/mm/dd'.
QString literal(const Value& value);

/// SQL cut at its parameters, which are written ":name" or "?". Strings, comments and PSQL bodies hold none.
struct ParameterisedSql {
    explicit ParameterisedSql(const QString& sql);

    /// The text with `placeholder(n)` standing for the n-th occurrence of a parameter.
    QString joined(const std::function<QString(int)>& placeholder) const;

    QStringList pieces;
    /// Upper case, in order of first appearance.
    QStringList names;
    /// For each occurrence its index into `names`.
    QList<int> occurrences;
};

/// Replaces or adds the outermost WHERE clause; `clause` begins with "where".
QString withWhere(const QString& select, const QString& clause);
/// Replaces or adds the outermost ORDER BY clause; an empty list of columns removes it.
QString withOrder(const QString& select, const QString& columns);

/// The statements of a script, which may switch its terminator with SET TERM.
QStringList splitScript(const QString& script);
/// The statement's first word in upper case, comments skipped.
QString firstWord(const QString& sql);

} // namespace zumis::db
