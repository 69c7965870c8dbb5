// A prepared statement. Get one from Connection::prepare and do not keep it across a disconnection.
#pragma once

#include "platform/core/value.h"
#include "platform/db/column.h"
#include "platform/db/sql_text.h"

namespace zumis::db {

class Connection;
class Transaction;

class Statement {
public:
    enum Kind { Select, Change, Definition, Commit, Rollback };
    /// Takes each row as it is fetched. It must not run statements itself.
    using RowSink = std::function<void(Values&&)>;

    Statement(Connection& connection, const QString& sql);
    ~Statement();

    Kind kind() const { return kind_; }
    const std::vector<Column>& columns() const;
    const QStringList& columnNames() const { return columnNames_; }
    const QStringList& parameterNames() const { return text_.names; }

    /// Values go to the parameters in order of first appearance; missing ones are null. A text longer than
    /// the column that it is compared with finds nothing. Returns the number of rows fetched or changed.
    qint64 run(Transaction& transaction, const Values& values, const RowSink& sink = {});

private:
    struct Prepared;

    const Value& valueAt(int occurrence, const Values& values) const;
    qint64 runWidened(Transaction& transaction, const Values& values, const RowSink& sink);
    qint64 runIn(Transaction& transaction, const Values& values, const RowSink& sink);

    Connection& connection_;
    QString sql_;
    ParameterisedSql text_;
    Kind kind_ = Change;
    QStringList columnNames_;
    std::unique_ptr<Prepared> prepared_;
};

} // namespace zumis::db
