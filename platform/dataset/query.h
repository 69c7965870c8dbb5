// A data set over a select statement. A live one writes each posted row at once, in its transaction.
#pragma once

#include "platform/dataset/data_set.h"
#include "platform/db/sql_text.h"
#include "platform/db/transaction.h"

namespace zumis {

/// A transaction as a component of a form or data module.
class Transaction : public Component, public db::Transaction {
public:
    using db::Transaction::Transaction;
};

class Query : public DataSet, private db::Transaction::Observer {
public:
    /// `sql` is the statement, or the path of a compiled-in ".sql" file below "forms/": "sales/orders.sql".
    explicit Query(db::Transaction& transaction, const QString& sql = {});
    ~Query() override;

    db::Transaction& transaction() const;
    void setTransaction(db::Transaction& transaction);

    // The statement. Changing it closes the set.

    /// Also drops the conditions and the ordering given below.
    Query& setSql(const QString& sql);
    /// With the conditions and the ordering in place.
    const QString& sql() const { return sql_; }
    /// The same with the parameters' values written out; for showing only.
    QString sqlWithValues() const;
    /// Starts a list of conditions that replaces the designed WHERE clause.
    void clearConditions();
    /// Adds a line that begins with "and". Each "?" in it takes the next of `values`, bound as a parameter.
    void addCondition(const QString& condition, const Values& values = {});
    /// Replaces the designed ORDER BY clause; an empty text brings that back. An open set is read again.
    void setOrder(const QString& columns);

    // Parameters go by first appearance, and keep their values until they are set again.

    QStringList paramNames() const { return parsed_.names; }
    int paramCount() const { return static_cast<int>(parsed_.names.size()); }
    Value param(const QString& name) const { return params_.value(name.toUpper()); }
    Value param(int index) const { return param(parsed_.names.value(index)); }
    void setParam(const QString& name, const Value& value) { params_[name.toUpper()] = value; }
    void setParam(int index, const Value& value) { setParam(parsed_.names.value(index), value); }
    /// Closes, assigns the parameters by position and opens.
    void openWith(const Values& values);
    /// Takes over the statement, conditions, ordering and parameter values of another query.
    void copyStatement(const Query& source);
    /// Runs a statement that returns no rows; returns the number of rows changed. It does not commit.
    qint64 execute();
    /// Posts, reads the rows again and stays on the current one. Of the events only `afterScroll` fires.
    void refresh();
    /// The same for the current row alone, which `condition` finds in place of the WHERE clause. When it
    /// finds none, all rows are read again.
    void refreshRow(const QString& condition, const Values& values);
    /// From now on opens whenever `master` moves, with its parameters from the fields of the same names.
    void follow(DataSet& master);

    // Writing.

    /// Makes the query write to `table`: by default that of its first column, by its primary key. Stored are
    /// the table's columns that are selected under their own names. An update sends only what changed.
    Query& live(const QString& table = {}, const QStringList& key = {});
    bool isLive() const { return live_; }
    bool canModify() override { return live_ && !readOnly; }
    /// Whether posting writes this field.
    bool stores(const Field& field);
    /// Statements to use in place of the generated ones. Parameters are named after fields; ":OLD_x" is the
    /// value that field x had before the edit.
    QString insertSql, updateSql, deleteSql;

private:
    class MasterLink;
    struct Target {
        QString table;
        std::vector<int> stored;
        std::vector<int> key;
        /// The insert statements, by which of the stored columns are given ('1') and which are null.
        QHash<QByteArray, QString> inserts;
    };

    void compose();
    Values paramValues() const;
    const Target& target();
    QString keyCondition(const Values& row, Values& values);
    qint64 runGiven(const QString& sql, const Values& old, const Values& row);
    void reload(const Values& wanted);

    std::vector<db::Column> describe() override;
    std::vector<Values> fetch() override;
    void storeInsert(Values& row) override;
    void storeUpdate(const Values& old, const Values& row) override;
    void storeDelete(const Values& row) override;
    void aboutToChange() override;
    void transactionEnded(bool committed) override;
    void connectionClosing() override;
    void transactionDestroyed() override { transaction_ = nullptr; }

    db::Transaction* transaction_ = nullptr;
    QString designedSql_;
    std::optional<QString> conditions_;
    int conditionValues_ = 0;
    QString order_;
    QString sql_;
    db::ParameterisedSql parsed_{{}};
    struct Composed {
        QString sql;
        db::ParameterisedSql parsed;
    };
    /// The statements composed from the designed one, by their conditions and ordering.
    QHash<QString, Composed> composed_;
    QHash<QString, Value> params_;

    bool live_ = false;
    QString table_;
    QStringList key_;
    std::optional<Target> target_;
    /// The row to return to when the changes are rolled back.
    std::optional<std::pair<Bookmark, Values>> rowBeforeChanges_;
    bool written_ = false;
    std::unique_ptr<MasterLink> master_;
};

/// The text of a ".sql" file below "forms/".
const QString& sqlFile(const QString& path);

} // namespace zumis
