/*
 * Builds the select statement from the designed text, the conditions and the ordering, runs it,
 * and keeps the rows in step with the transaction. Every change to one of these parts must be
 * followed by `compose`, which sets `sql_` and `parsed_` together; `describe`, `fetch` and
 * `execute` use only these. Reading again goes through `reload`, which finds the wanted row by its
 * key. As an observer of its transaction the query also restores its rows after a rollback and
 * shuts when the connection closes.
 */
#include "platform/dataset/query.h"

#include "platform/core/resources.h"
#include "platform/db/statement.h"

namespace zumis {

class Query::MasterLink : public DataLink {
public:
    MasterLink(Query& detail, DataSet& master) : detail_(detail) { link(&master); }

    void rowsChanged() override {
        detail_.close();
        // A closed master leaves the detail closed.
        if (!dataSet()->active())
            return;
        // Parameters without a field of the same name in the master keep the value they have.
        for (const QString& name : detail_.paramNames())
            if (const Field* field = dataSet()->findField(name))
                detail_.setParam(name, *field);
        detail_.open();
    }

private:
    Query& detail_;
};

const QString& sqlFile(const QString& path) {
    static std::map<QString, QString> texts;
    // References into a std::map stay valid when other entries are added, so callers may keep the
    // result.
    QString& text = texts[path];
    if (text.isEmpty()) {
        text = resourceText("forms/" + path).trimmed();
        if (text.endsWith(u';'))
            text.chop(1);
    }
    return text;
}

Query::Query(db::Transaction& transaction, const QString& sql) {
    setTransaction(transaction);
    setSql(sql);
}

Query::~Query() {
    // The pointer is null once the transaction has been destroyed, and there is nothing left to
    // sign off from.
    if (transaction_)
        transaction_->removeObserver(*this);
}

db::Transaction& Query::transaction() const {
    if (!transaction_)
        throw db::DatabaseError("資料庫尚未連線");
    return *transaction_;
}

void Query::setTransaction(db::Transaction& transaction) {
    if (transaction_)
        transaction_->removeObserver(*this);
    transaction_ = &transaction;
    transaction.addObserver(*this);
}

Query& Query::setSql(const QString& sql) {
    close();
    designedSql_ = sql.endsWith(".sql") ? sqlFile(sql) : sql;
    composed_.clear();
    conditions_.reset();
    order_.clear();
    forgetColumns();
    target_.reset();
    compose();
    return *this;
}

// A search builds the same few statements over and over, one condition at a time: each is worked out once.
void Query::compose() {
    constexpr qsizetype mostComposed = 64;
    // The "W" tells an empty list of conditions from none at all, and the zero character keeps the
    // conditions apart from the ordering.
    const QString key = (conditions_ ? u'W' + *conditions_ : QString()) + QChar(0) + order_;
    auto known = composed_.constFind(key);
    if (known == composed_.cend()) {
        QString sql = conditions_ ? db::withWhere(designedSql_, *conditions_) : designedSql_;
        if (!order_.isEmpty())
            sql = db::withOrder(sql, order_);
        if (composed_.size() >= mostComposed)
            composed_.clear();
        known = composed_.insert(key, {sql, db::ParameterisedSql(sql)});
    }
    sql_ = known->sql;
    parsed_ = known->parsed;
}

QString Query::sqlWithValues() const {
    return parsed_.joined([&](int n) { return db::literal(param(parsed_.occurrences[n])); }).trimmed();
}

void Query::clearConditions() {
    close();
    // Gives each added line, which begins with "and", something to follow.
    conditions_ = "where 1=1 ";
    // Numbering starts again, so the same search yields the same text and is found in `composed_`,
    // whatever its values.
    conditionValues_ = 0;
    compose();
}

void Query::addCondition(const QString& condition, const Values& values) {
    conditions_ ? close() : clearConditions();
    const db::ParameterisedSql line(condition);
    std::size_t used = 0;
    *conditions_ += u'\n' + line.joined([&](int n) {
        QString name = line.names[line.occurrences[n]];
        // In a new list, "and A between ? and ?" becomes "and A between :condition_1 and
        // :condition_2". Parameters with a name of their own keep it. Too few values make `at`
        // throw before the line is added.
        if (name.startsWith(u'?')) {
            name = "condition_" + QString::number(++conditionValues_);
            setParam(name, values.at(used++));
        }
        return u':' + name;
    });
    compose();
}

void Query::setOrder(const QString& columns) {
    if (active())
        settle();
    const QString previous = std::exchange(order_, columns);
    compose();
    // If reading in the new order fails, the old ordering and its statement come back, so that
    // they match the rows on show.
    auto undo = qScopeGuard([&] {
        order_ = previous;
        compose();
    });
    if (active())
        reload(storedRow());
    undo.dismiss();
}

void Query::openWith(const Values& values) {
    close();
    for (int i = 0; i < std::min<int>(std::ssize(values), paramCount()); ++i)
        setParam(i, values[i]);
    open();
}

void Query::copyStatement(const Query& source) {
    // Comes first, because it drops the conditions and the ordering that are copied next.
    setSql(source.designedSql_);
    conditions_ = source.conditions_;
    conditionValues_ = source.conditionValues_;
    order_ = source.order_;
    params_ = source.params_;
    compose();
}

Values Query::paramValues() const {
    Values values;
    for (const QString& name : parsed_.names)
        values.push_back(params_.value(name));
    return values;
}

qint64 Query::execute() {
    return transaction().execute(sql_, paramValues());
}

void Query::follow(DataSet& master) {
    master_ = std::make_unique<MasterLink>(*this, master);
    if (master.active())
        master_->rowsChanged();
}

std::vector<db::Column> Query::describe() {
    return sql_.isEmpty() ? std::vector<db::Column>() : transaction().connection().prepare(sql_)->columns();
}

std::vector<Values> Query::fetch() {
    std::vector<Values> rows;
    transaction().connection().prepare(sql_)->run(transaction(), paramValues(),
                                                  [&](Values&& row) { rows.push_back(std::move(row)); });
    return rows;
}

void Query::refresh() {
    if (!active())
        return open();
    settle();
    reload(storedRow());
}

void Query::refreshRow(const QString& condition, const Values& values) {
    settle();
    // A second query does the search, so this one keeps its conditions and rows. It is fetched
    // from directly and never opened.
    Query one(transaction());
    one.copyStatement(*this);
    one.clearConditions();
    one.addCondition("and " + condition, values);
    std::vector<Values> found = one.fetch();
    if (found.empty() || isEmpty())
        return refresh();
    replaceRow(std::move(found.front()));
}

void Query::reload(const Values& wanted) {
    const std::vector<int>& key = target().key;
    // Without a key, the first column serves to find the row again.
    replaceRows(fetch(), key.empty() ? std::vector{0} : key, wanted);
}

void Query::aboutToChange() {
    // Only the first change of a transaction is noted, so a rollback leads back to where the
    // changes began.
    if (!rowBeforeChanges_)
        rowBeforeChanges_.emplace(bookmark(), storedRow());
}

void Query::transactionEnded(bool committed) {
    // Both notes are cleared whatever the outcome, or they would carry over into the next
    // transaction.
    const auto wanted = std::exchange(rowBeforeChanges_, {}).value_or(std::pair(bookmark(), Values()));
    const bool written = std::exchange(written_, false);
    if (committed || !active())
        return;
    // Noted before `cancel`, which may move to another row; only then is there a need to go back.
    const Bookmark shown = bookmark();
    cancel();
    // Without a connection the rows cannot be read again, and must not stay on show as if they were stored.
    if (written && active() && !quietly([&] { reload(wanted.second); }))
        shut();
    else if (!written && active() && bookmark() != shown)
        goToBookmark(wanted.first);
}

// Drops all that came from the old connection, the columns included, so the next opening describes
// them afresh.
void Query::connectionClosing() {
    rowBeforeChanges_.reset();
    written_ = false;
    target_.reset();
    shut();
    forgetColumns();
}

} // namespace zumis
