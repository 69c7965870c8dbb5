/*
 * Prepares SQL on the server and runs it with values, in a transaction chosen by its kind. The
 * constructor turns the parameters into "?", so input column n belongs to occurrence n, and
 * valueAt leads from there to the caller's value. A run checks that the texts fit, picks the
 * transaction, then binds, executes and fetches. The same two buffers serve all runs of a
 * statement, so one run must end before the next begins.
 */
#include "platform/db/statement.h"

#include "platform/core/text.h"
#include "platform/db/message.h"
#include "platform/db/transaction.h"

namespace zumis::db {
namespace {

// Longer than anything that a search can mean, and short enough for an index key.
constexpr int widenedLength = 500;

Statement::Kind kindOf(unsigned statementType) {
    switch (statementType) {
    case isc_info_sql_stmt_select:
    case isc_info_sql_stmt_select_for_upd:
        return Statement::Select;
    case isc_info_sql_stmt_ddl:
        return Statement::Definition;
    case isc_info_sql_stmt_commit:
        return Statement::Commit;
    case isc_info_sql_stmt_rollback:
        return Statement::Rollback;
    case isc_info_sql_stmt_start_trans:
        throw DatabaseError("SET TRANSACTION is not supported");
    default:
        return Statement::Change;
    }
}

} // namespace

struct Statement::Prepared {
    explicit Prepared(Firebird::IStatement* statement)
        : handle(statement), input(statement->getInputMetadata(&engine::status())),
          output(statement->getOutputMetadata(&engine::status())) {}

    // Declared first so that it is destroyed last, after the messages, and is released if reading
    // their metadata fails.
    engine::Reference<Firebird::IStatement> handle;
    Message input;
    Message output;
};

Statement::Statement(Connection& connection, const QString& sql)
    : connection_(connection), sql_(sql), text_(sql) {
    const QByteArray bytes = text_.joined([](int) { return "?"; }).toUtf8();
    engine::call(
        [&](auto* status) {
            prepared_ = std::make_unique<Prepared>(connection.attachment().prepare(
                status, &connection.reader().handle(), bytes.size(), bytes.constData(), SQL_DIALECT_V6,
                Firebird::IStatement::PREPARE_PREFETCH_METADATA));
            kind_ = kindOf(prepared_->handle->getType(status));
        },
        sql);
    for (const Column& column : columns())
        columnNames_ << column.name;
}

// Must stand here, where Prepared is complete, since unique_ptr has to delete it.
Statement::~Statement() = default;

const std::vector<Column>& Statement::columns() const {
    return prepared_->output.columns();
}

const Value& Statement::valueAt(int occurrence, const Values& values) const {
    static const Value null;
    const int index = text_.occurrences.value(occurrence, -1);
    return index >= 0 && index < std::ssize(values) ? values[index] : null;
}

qint64 Statement::run(Transaction& transaction, const Values& values, const RowSink& sink) {
    // These are not sent to the server as SQL: the Transaction has to know that it has ended and
    // tell its observers.
    if (kind_ == Commit || kind_ == Rollback) {
        kind_ == Commit ? transaction.commit() : transaction.rollback();
        return 0;
    }
    for (int i = 0; i < std::ssize(prepared_->input.columns()); ++i)
        if (!prepared_->input.fits(i, valueAt(i, values)))
            return runWidened(transaction, values, sink);

    if (connection_.beforeCall)
        connection_.beforeCall(sql_);
    if (kind_ == Definition)
        connection_.releaseMetadata();
    // A read in a transaction not yet started borrows the connection's reader and leaves this one
    // unopened. A snapshot has to use its own, so that its later reads show the same state.
    if (kind_ == Select && !transaction.active() && transaction.kind() != Transaction::Snapshot)
        return runIn(connection_.reader(), values, sink);
    if (transaction.kind() != Transaction::AutoCommit)
        return runIn(transaction, values, sink);

    // Runs after success as well, where it finds nothing to do because commit has cleared the
    // handle. If the run or the commit throws, it rolls back.
    const auto undoFailure = qScopeGuard([&] { transaction.abandon(); });
    const qint64 count = runIn(transaction, values, sink);
    transaction.commit();
    return count;
}

// The server refuses a text that is longer than the column it is compared with, unless it is cast.
qint64 Statement::runWidened(Transaction& transaction, const Values& values, const RowSink& sink) {
    // Holds one value per occurrence, because the new text contains only "?" and these share no
    // names.
    Values each;
    const QString sql = text_.joined([&](int i) -> QString {
        each.push_back(valueAt(i, values));
        if (prepared_->input.fits(i, each.back()))
            return "?";
        // At least one character more than the column holds, so the cut text still cannot equal a
        // stored one: a column of 600 gives 601, one of 20 gives 500. Cutting also makes the text
        // fit the cast, so the second run does not widen again.
        const int length = std::max(widenedLength, prepared_->input.columns()[i].size + 1);
        each.back() = leftCharacters(each.back().text(), length);
        return QString("cast(? as varchar(%1) character set utf8)").arg(length);
    });
    return connection_.prepare(sql)->run(transaction, each, sink);
}

qint64 Statement::runIn(Transaction& transaction, const Values& values, const RowSink& sink) {
    Message& input = prepared_->input;
    Message& output = prepared_->output;
    Firebird::IStatement& handle = *prepared_->handle;
    const Message::BlobAccess access{connection_.attachment(), transaction.handle()};
    return engine::call(
        [&](auto* status) -> qint64 {
            for (int i = 0; i < std::ssize(input.columns()); ++i)
                input.write(i, valueAt(i, values), access);
            if (kind_ != Select) {
                handle.execute(status, &access.transaction, input.metadata(), input.data(), output.metadata(),
                               output.data());
                // At most one row comes back this way, for instance from a stored procedure.
                if (sink && output.data())
                    sink(output.read(access));
                return kind_ == Change ? static_cast<qint64>(handle.getAffectedRecords(status)) : 0;
            }
            engine::Reference<Firebird::IResultSet> cursor(handle.openCursor(
                status, &access.transaction, input.metadata(), input.data(), output.metadata(), 0));
            // Closes on failure too, with a status of its own and without raising, so the first
            // error survives. Just a successful close gives up the reference; otherwise the holder
            // keeps it to release.
            const auto close = qScopeGuard([&] {
                if (quietly([&] { engine::call([&](auto* own) { cursor->close(own); }); }))
                    std::ignore = cursor.release();
            });
            qint64 count = 0;
            for (; cursor->fetchNext(status, output.data()) == Firebird::IStatus::RESULT_OK; ++count)
                if (sink)
                    sink(output.read(access));
            return count;
        },
        sql_);
}

} // namespace zumis::db
