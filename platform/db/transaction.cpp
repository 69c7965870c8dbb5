/*
 * Starts and ends server transactions, reports their outcome and runs SQL in them. One is opened
 * by the first call that needs its handle, and another can follow once it has ended, so the object
 * can serve several in turn. The commit and rollback methods tell the observers the outcome, while
 * abandon merely rolls back. The connection lists its transactions by plain pointer, so the
 * destructor has to take this one out.
 */
#include "platform/db/transaction.h"

#include "platform/db/engine.h"
#include "platform/db/statement.h"

namespace zumis::db {
namespace {

constexpr unsigned char lockTimeoutSeconds = 5;

std::vector<unsigned char> parametersOf(Transaction::Kind kind) {
    std::vector<unsigned char> block{isc_tpb_version3, isc_tpb_wait, isc_tpb_lock_timeout, 1,
                                     lockTimeoutSeconds};
    block.push_back(kind == Transaction::ReadOnly ? isc_tpb_read : isc_tpb_write);
    block.push_back(kind == Transaction::Snapshot ? isc_tpb_concurrency : isc_tpb_read_committed);
    // Goes with read committed alone: reads take the last committed version of a row instead of
    // waiting for an open change.
    if (kind != Transaction::Snapshot)
        block.push_back(isc_tpb_rec_version);
    return block;
}

} // namespace

Transaction::Transaction(Connection& connection, Kind kind) : connection_(&connection), kind_(kind) {
    connection.transactions_.push_back(this);
}

Transaction::~Transaction() {
    abandon();
    for (Observer* observer : observers_)
        observer->transactionDestroyed();
    if (connection_)
        std::erase(connection_->transactions_, this);
}

Connection& Transaction::connection() const {
    if (!connection_)
        throw DatabaseError("資料庫尚未連線");
    return *connection_;
}

void Transaction::start() {
    if (kind_ != AutoCommit)
        handle();
}

Firebird::ITransaction& Transaction::handle() {
    if (!handle_) {
        const auto parameters = parametersOf(kind_);
        handle_ = engine::call([&](auto* status) {
            return connection().attachment().startTransaction(status, parameters.size(), parameters.data());
        });
        if (!openingStatement.isEmpty()) {
            // The handle is already set, so the run inside finds it and does not start another. If
            // the opening statement fails, all is rolled back and the next use tries both again.
            auto undoStart = qScopeGuard([this] { abandon(); });
            connection().prepare(openingStatement)->run(*this, {});
            undoStart.dismiss();
        }
    }
    return *handle_;
}

void Transaction::commit() {
    if (handle_) {
        if (connection_->beforeCall)
            connection_->beforeCall("commit");
        engine::call([&](auto* status) { handle_->commit(status); });
        // Reached only if the server accepted the commit. After a failure the handle stays, so the
        // caller can still roll back.
        handle_ = nullptr;
    }
    ended(true);
}

void Transaction::rollback() {
    abandon();
    ended(false);
}

void Transaction::abandon() {
    // A rollback that works gives up the reference itself; after one that fails it has to be
    // released here.
    if (handle_ && !quietly([&] { engine::call([&](auto* status) { handle_->rollback(status); }); }))
        handle_->release();
    handle_ = nullptr;
}

// The outcome stands whatever an observer makes of it, so their failures are reported and not raised.
void Transaction::ended(bool committed) {
    for (std::size_t i = 0; i < observers_.size(); ++i)
        guarded([&] { observers_[i]->transactionEnded(committed); });
    if (afterEnd)
        guarded(afterEnd);
}

void Transaction::connectionClosing() {
    abandon();
    for (std::size_t i = 0; i < observers_.size(); ++i)
        quietly([&] { observers_[i]->connectionClosing(); });
}

Records Transaction::select(const QString& sql, const Values& values) {
    const auto statement = connection().prepare(sql);
    Records rows;
    statement->run(*this, values,
                   [&](Values&& row) { rows.emplace_back(statement->columnNames(), std::move(row)); });
    return rows;
}

Value Transaction::scalar(const QString& sql, const Values& values) {
    const Records rows = select(sql, values);
    // No row at all gives an empty Value, just as a null in the first column does.
    return rows.empty() ? Value() : rows.front()[0];
}

qint64 Transaction::execute(const QString& sql, const Values& values) {
    return connection().prepare(sql)->run(*this, values);
}

void Transaction::runScript(const QString& script) {
    UnitOfWork work(*this);
    for (const QString& sql : splitScript(script)) {
        const auto statement = connection().prepare(sql);
        statement->run(*this, {});
        // A new table has to be committed before a later statement can use it, which is also why
        // each statement is prepared only after the ones before it have run. A failure further on
        // therefore leaves earlier definitions in place.
        if (statement->kind() == Statement::Definition)
            commit();
    }
    work.commit();
}

} // namespace zumis::db
