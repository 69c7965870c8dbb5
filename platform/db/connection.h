// One attachment to a Firebird database: a file on the embedded engine, or "server[/port]:path".
#pragma once

#include "platform/db/database_error.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Firebird {
class IAttachment;
}

namespace zumis::db {

class Statement;
class Transaction;

struct Account {
    /// Empty means SYSDBA. The embedded engine checks no password.
    QString user;
    QString password;
    QString role;
};

struct TableInfo {
    QStringList primaryKey;
    QStringList computedColumns;
};

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;

    /// Disconnects first when connected.
    void connect(const QString& name, const Account& account = {});
    /// Makes an empty UTF8 database with forced writes and connects to it. On the embedded engine a short
    /// process of this program makes it (see createDatabaseWhenAsked).
    void create(const QString& name, const Account& account = {});
    /// Closes every data set and rolls back every transaction.
    void disconnect();
    bool connected() const { return attachment_; }
    /// The name last given, also after disconnecting.
    const QString& name() const { return name_; }
    static bool namesServer(const QString& name);

    /// Prepares a text once and hands out the same statement from then on.
    std::shared_ptr<Statement> prepare(const QString& sql);
    const TableInfo& table(const QString& name);

    /// Runs on the calling thread when the embedded engine has not answered an attachment for some seconds:
    /// another process may hold its lock folder in a state that it cannot leave. It may end the program;
    /// otherwise the attachment goes on waiting.
    static inline std::function<void()> onSilentEngine;

    std::function<void()> afterConnect;
    std::function<void()> afterDisconnect;
    /// Runs before every statement (with its text) and commit (with "commit"); it may throw, to stage a
    /// failure.
    std::function<void(const QString&)> beforeCall;

private:
    friend class Statement;
    friend class Transaction;
    friend class EventAlerter;

    void attach(const QString& name, const Account& account, bool create);
    Firebird::IAttachment& attachment() const;
    /// A read-only, read-committed transaction: the one kind that may stay open without stalling the server.
    Transaction& reader();
    /// Lets go of everything that would make the server call a table "in use".
    void releaseMetadata();

    Firebird::IAttachment* attachment_ = nullptr;
    QString name_;
    QHash<QString, std::shared_ptr<Statement>> statements_;
    std::map<QString, TableInfo> tables_;
    std::vector<Transaction*> transactions_;
    std::unique_ptr<Transaction> reader_;
    int readsSinceRenewal_ = 0;
};

/// When this process was started by Connection::create to make a database, makes it and gives the process's
/// exit code. The first thing that main() does, before the engine or Qt start.
std::optional<int> createDatabaseWhenAsked(int argc, char** argv);

} // namespace zumis::db
