// The statements by which a live query stores its rows.
#include "platform/dataset/query.h"

#include "platform/db/statement.h"

namespace zumis {
namespace {

// Firebird matches a quoted name letter for letter, so names must arrive in the case in which the
// database holds them.
QString identifier(const QString& name) {
    return u'"' + name + u'"';
}

} // namespace

// An empty table stands for the table of the first column, an empty key for the primary key.
// Dropping the old target makes the next write work it out again, together with its insert texts.
Query& Query::live(const QString& table, const QStringList& key) {
    live_ = true;
    table_ = table.toUpper();
    key_ = key;
    target_.reset();
    return *this;
}

const Query::Target& Query::target() {
    if (target_)
        return *target_;
    Target found{table_.isEmpty() ? (*this)[0].column().table : table_};
    const db::TableInfo& info = transaction().connection().table(found.table);
    for (const Field* field : fields()) {
        // The statements use the field's name as the column's name, so an aliased column is not
        // stored: NAME selected as TITLE fails the second test. Joined tables' columns,
        // expressions and computed columns drop out too.
        const db::Column& column = field->column();
        if (column.table == found.table && column.tableColumn == column.name &&
            !info.computedColumns.contains(column.name))
            found.stored.push_back(field->index());
    }
    const QStringList& key = key_.isEmpty() ? info.primaryKey : key_;
    // The key is taken whole or not at all. With one of its columns missing from the fields, part
    // of a key could match several rows; it stays empty instead, and keyCondition throws.
    if (std::ranges::all_of(key, [&](const QString& name) { return hasField(name); }))
        for (const QString& name : key)
            found.key.push_back((*this)[name].index());
    return *(target_ = std::move(found));
}

bool Query::stores(const Field& field) {
    return live_ && std::ranges::count(target().stored, field.index()) > 0;
}

// Appends to the values already collected, so its place in the text must follow theirs. A null
// takes no parameter: key A = 5, B = null gives "A" = ? and "B" is null, and adds only the 5.
QString Query::keyCondition(const Values& row, Values& values) {
    if (target().key.empty())
        throw Error(qualifiedName() + " 沒有鍵值 無法寫入");
    QStringList terms;
    for (const int index : target().key) {
        terms << identifier((*this)[index].name()) + (row[index].isNull() ? " is null" : " = ?");
        if (!row[index].isNull())
            values.push_back(row[index]);
    }
    return " where " + terms.join(" and ");
}

qint64 Query::runGiven(const QString& sql, const Values& old, const Values& row) {
    const auto statement = transaction().connection().prepare(sql);
    Values values;
    for (const QString& name : statement->parameterNames()) {
        // OLD_CODE reads CODE from the old row, unless the query has a field that is itself called
        // OLD_CODE.
        const bool before = name.startsWith("OLD_") && !hasField(name);
        values.push_back((before ? old : row).at((*this)[before ? name.mid(4) : name].index()));
    }
    return statement->run(transaction(), values);
}

// Null columns are left out, so that the table's defaults apply; a key that the database chose comes back.
// The statement depends only on which columns are null, and is built once for each such shape.
void Query::storeInsert(Values& row) {
    written_ = true;
    if (!insertSql.isEmpty()) {
        runGiven(insertSql, row, row);
        return;
    }
    // Called for its effect: the lines below use target_ directly.
    target();
    Values values;
    std::vector<int> missingKey;
    // One character for each stored column, '1' where a value is given. With A and C given and the
    // key B null, the shape is 101 and the text ends in ("A","C") values (?,?) returning "B".
    QByteArray shape(std::ssize(target_->stored), '0');
    for (std::size_t i = 0; i < target_->stored.size(); ++i) {
        const int index = target_->stored[i];
        if (!row[index].isNull()) {
            shape[i] = '1';
            values.push_back(row[index]);
        } else if (std::ranges::count(target_->key, index) > 0) {
            missingKey.push_back(index);
        }
    }
    QString& sql = target_->inserts[shape];
    if (sql.isEmpty()) {
        QStringList columns, returned;
        for (std::size_t i = 0; i < target_->stored.size(); ++i) {
            const int index = target_->stored[i];
            if (shape[i] == '1')
                columns << identifier((*this)[index].name());
            else if (std::ranges::count(target_->key, index) > 0)
                returned << identifier((*this)[index].name());
        }
        sql = "insert into " + identifier(target_->table);
        sql += columns.isEmpty() ? " default values"
                                 : " (" + columns.join(u',') + ") values (?" +
                                       QString(",?").repeated(columns.size() - 1) + u')';
        if (!returned.isEmpty())
            sql += " returning " + returned.join(u',');
    }
    // The returned columns and missingKey were both gathered in the order of the stored columns,
    // so position i means the same column in each.
    transaction().connection().prepare(sql)->run(transaction(), values, [&](Values&& key) {
        for (std::size_t i = 0; i < key.size(); ++i)
            row[missingKey[i]] = key[i];
    });
}

void Query::storeUpdate(const Values& old, const Values& row) {
    written_ = true;
    if (!updateSql.isEmpty()) {
        runGiven(updateSql, old, row);
        return;
    }
    QStringList assignments;
    Values values;
    for (const int index : target().stored) {
        if (row[index].sameAs(old[index]))
            continue;
        assignments << identifier((*this)[index].name()) + " = ?";
        values.push_back(row[index]);
    }
    // An unchanged row sends no statement, so it is not noticed here if someone else has deleted
    // it.
    if (assignments.isEmpty())
        return;
    // The condition takes the old values, so that a row whose key was edited is still found. Its
    // parameters join the list after those of the assignments, as in the text.
    const QString sql =
        "update " + identifier(target().table) + " set " + assignments.join(u',') + keyCondition(old, values);
    if (transaction().execute(sql, values) == 0)
        throw db::DatabaseError("這筆紀錄已被其他使用者刪除或更改編號", {}, sql);
}

void Query::storeDelete(const Values& row) {
    written_ = true;
    if (!deleteSql.isEmpty()) {
        runGiven(deleteSql, row, row);
        return;
    }
    Values values;
    const QString sql = "delete from " + identifier(target().table) + keyCondition(row, values);
    // Unlike an update, the number of rows is not looked at: deleting a row that is already gone
    // raises no error here.
    transaction().execute(sql, values);
}

} // namespace zumis
