// A unit of work on a connection, used again and again. What is not committed is rolled back.
//
// It starts by itself with the first change. Until then its selects run in the connection's read-only
// transaction, so that an idle form holds nothing open; call start() before "select ... with lock".
#pragma once

#include "platform/core/record.h"
#include "platform/db/connection.h"

namespace Firebird {
class ITransaction;
}

namespace zumis::db {

class Transaction {
public:
    enum Kind {
        ReadCommitted,
        /// Commits every statement by itself.
        AutoCommit,
        ReadOnly,
        /// Sees one consistent state from its first statement to its end.
        Snapshot,
    };

    /// How data sets follow the transaction that they work in.
    class Observer {
    public:
        virtual void transactionEnded(bool committed) = 0;
        virtual void connectionClosing() = 0;
        virtual void transactionDestroyed() = 0;

    protected:
        ~Observer() = default;
    };

    explicit Transaction(Connection& connection, Kind kind = ReadCommitted);
    virtual ~Transaction();
    Transaction(const Transaction&) = delete;

    Connection& connection() const;
    Kind kind() const { return kind_; }
    bool active() const { return handle_; }
    void start();
    /// A failed commit raises and leaves the transaction open.
    void commit();
    /// Never raises.
    void rollback();

    /// Values go to the parameters in the order of their first appearance.
    Records select(const QString& sql, const Values& values = {});
    /// The first column of the first row; null when there is no row.
    Value scalar(const QString& sql, const Values& values = {});
    /// Returns the number of rows that were changed.
    qint64 execute(const QString& sql, const Values& values = {});
    /// Runs each statement of a script, committing after definitions, at COMMIT and at the end.
    void runScript(const QString& script);

    void addObserver(Observer& observer) { observers_.push_back(&observer); }
    void removeObserver(Observer& observer) { std::erase(observers_, &observer); }

    /// After every commit and rollback, also of a transaction that had not started.
    std::function<void()> afterEnd;
    /// Run first in every start, before anything else: to tell the database what the transaction is for.
    QString openingStatement;

private:
    friend class Connection;
    friend class Statement;

    Firebird::ITransaction& handle();
    void abandon();
    void ended(bool committed);
    void connectionClosing();

    Connection* connection_;
    Kind kind_;
    Firebird::ITransaction* handle_ = nullptr;
    std::vector<Observer*> observers_;
};

/// Rolls its transaction back at the end of the scope unless commit() succeeded.
class UnitOfWork {
public:
    explicit UnitOfWork(Transaction& transaction) : transaction_(&transaction) { transaction.start(); }
    ~UnitOfWork() {
        if (transaction_)
            transaction_->rollback();
    }
    UnitOfWork(const UnitOfWork&) = delete;

    void commit() {
        transaction_->commit();
        transaction_ = nullptr;
    }

private:
    Transaction* transaction_;
};

} // namespace zumis::db
