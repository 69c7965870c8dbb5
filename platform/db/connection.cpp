#include "platform/db/connection.h"

#include "platform/db/engine.h"
#include "platform/db/forced_writes.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>

namespace zumis::db {
namespace {

constexpr int pageSize = 8192;
constexpr int mostCachedStatements = 400;
// Temporary blobs live as long as the transaction that read them.
constexpr int readsPerReader = 2000;
// An attachment or a new database takes milliseconds; an engine that has not answered in this time will not.
constexpr std::chrono::seconds engineSilence(8);
// How this program is started to make a database, and what it is to make. The path goes in the environment,
// where Windows keeps its Chinese.
constexpr char makerArgument[] = "--create-database";
constexpr char newDatabaseVariable[] = "ZUMIS_NEW_DATABASE";
constexpr char newOwnerVariable[] = "ZUMIS_NEW_DATABASE_OWNER";
constexpr int longestMaking = 120'000;

QByteArray attachParameters(const Account& account, bool create) {
    QByteArray block(1, isc_dpb_version1);
    const auto add = [&](char tag, const QByteArray& value) {
        block += tag + (static_cast<char>(std::min<qsizetype>(value.size(), 255)) + value.left(255));
    };
    add(isc_dpb_utf8_filename, {});
    add(isc_dpb_lc_ctype, "UTF8");
    add(isc_dpb_user_name, account.user.isEmpty() ? "SYSDBA" : account.user.toUtf8());
    if (!account.password.isEmpty())
        add(isc_dpb_password, account.password.toUtf8());
    if (!account.role.isEmpty())
        add(isc_dpb_sql_role_name, account.role.toUtf8());
    if (create) {
        add(isc_dpb_sql_dialect, QByteArray(1, SQL_DIALECT_V6));
        add(isc_dpb_set_db_charset, "UTF8");
        add(isc_dpb_page_size, QByteArray(1, pageSize % 256) + char(pageSize / 256));
        add(isc_dpb_force_write, QByteArray(1, 1));
    }
    return block;
}

void createDatabase(const QString& name, const Account& account) {
    const QByteArray parameters = attachParameters(account, true);
    const auto* bytes = reinterpret_cast<const unsigned char*>(parameters.constData());
    const engine::Reference<Firebird::IProvider> provider(engine::master().getDispatcher());
    engine::call([&](auto* status) {
        provider->createDatabase(status, name.toUtf8().constData(), parameters.size(), bytes)->detach(status);
    });
}

#ifndef Q_OS_WIN
// The engine that makes a database tells every other process that has made one on its lock folder, and
// waits for each to answer, holding a lock in the folder's shared memory all the while. A process killed
// meanwhile leaves that lock held for every later maker, for as long as any process keeps the memory open.
// So a database is made by a short process of this program with a lock folder of its own, which nobody else
// needs for a file that is not yet in use; an attachment waits for no other process in this way.
void createApart(const QString& name, const Account& account) {
    const QTemporaryDir folder(QDir::tempPath() + "/zumis-new-XXXXXX");
    if (!folder.isValid() || !QDir(folder.path()).mkdir("lock"))
        throw DatabaseError("無法建立資料庫 " + name);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FIREBIRD_LOCK", QDir::toNativeSeparators(folder.filePath("lock")));
    environment.insert("FIREBIRD_TMP", QDir::toNativeSeparators(folder.path()));
    environment.insert(newDatabaseVariable, name);
    environment.insert(newOwnerVariable, account.user);
    QProcess maker;
    maker.setProcessEnvironment(environment);
    maker.start(QCoreApplication::applicationFilePath(), {makerArgument});
    if (!maker.waitForFinished(longestMaking)) {
        maker.kill();
        maker.waitForFinished();
    }
    if (maker.exitStatus() != QProcess::NormalExit || maker.exitCode() != 0) {
        const QString said = QString::fromUtf8(maker.readAllStandardError()).trimmed();
        throw DatabaseError(said.isEmpty() ? "無法建立資料庫 " + name : said);
    }
}
#endif

} // namespace

std::optional<int> createDatabaseWhenAsked(int argc, char** argv) {
    if (argc != 2 || std::strcmp(argv[1], makerArgument) != 0)
        return std::nullopt;
#ifdef Q_OS_UNIX
    // The engine turns a file's name into the system's characters by the locale, which Qt sets up.
    std::setlocale(LC_ALL, "");
#endif
    try {
        createDatabase(qEnvironmentVariable(newDatabaseVariable), {qEnvironmentVariable(newOwnerVariable)});
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fputs(failure.what(), stderr);
        return EXIT_FAILURE;
    }
}

void setForcedWrites(const QString& path, bool forced) {
    const QByteArray parameters =
        attachParameters({}, false) + char(isc_dpb_force_write) + char(1) + char(forced);
    const auto* bytes = reinterpret_cast<const unsigned char*>(parameters.constData());
    const engine::Reference<Firebird::IProvider> provider(engine::master().getDispatcher());
    engine::call([&](auto* status) {
        provider->attachDatabase(status, path.toUtf8().constData(), parameters.size(), bytes)->detach(status);
    });
}

Connection::Connection() : reader_(std::make_unique<Transaction>(*this, Transaction::ReadOnly)) {}

Connection::~Connection() {
    afterDisconnect = nullptr;
    disconnect();
    for (Transaction* transaction : std::exchange(transactions_, {}))
        transaction->connection_ = nullptr;
}

void Connection::connect(const QString& name, const Account& account) {
    attach(name, account, false);
}

void Connection::create(const QString& name, const Account& account) {
    if (namesServer(name))
        return attach(name, account, true);
#ifdef Q_OS_WIN
    // Windows names the engine's shared memory by its file's name alone, so that every process of the machine
    // shares it whatever its lock folder: a maker on a folder of its own would meet ours there and be
    // refused.
    createDatabase(name, account);
#else
    createApart(name, account);
#endif
    attach(name, account, false);
}

void Connection::attach(const QString& name, const Account& account, bool create) {
    const QByteArray path = name.toUtf8();
    disconnect();
    name_ = QString::fromUtf8(path);
    const QByteArray parameters = attachParameters(account, create);
    const auto* bytes = reinterpret_cast<const unsigned char*>(parameters.constData());
    const engine::Reference<Firebird::IProvider> provider(engine::master().getDispatcher());
    // The client library takes these signals over to shut the engine down, and would leave the program
    // running without it. Ending at once is safe: what is committed is on the disk.
    const auto restoreSignals = qScopeGuard([] {
        for (const int signal : {SIGINT, SIGTERM})
            std::signal(signal, SIG_DFL);
    });
    const auto attachOrCreate = [&] {
        return engine::call([&](auto* status) {
            return create ? provider->createDatabase(status, path.constData(), parameters.size(), bytes)
                          : provider->attachDatabase(status, path.constData(), parameters.size(), bytes);
        });
    };
    if (namesServer(name) || !onSilentEngine) {
        attachment_ = attachOrCreate();
    } else {
        // The engine answers at once or not at all; this thread waits, and makes no other call meanwhile.
        auto answer = std::async(std::launch::async, attachOrCreate);
        if (answer.wait_for(engineSilence) == std::future_status::timeout)
            onSilentEngine();
        attachment_ = answer.get();
    }
    if (afterConnect)
        afterConnect();
}

void Connection::disconnect() {
    if (!attachment_)
        return;
    for (std::size_t i = 0; i < transactions_.size(); ++i)
        transactions_[i]->connectionClosing();
    releaseMetadata();
    if (!quietly([&] { engine::call([&](auto* status) { attachment_->detach(status); }); }))
        attachment_->release();
    attachment_ = nullptr;
    if (afterDisconnect)
        afterDisconnect();
}

bool Connection::namesServer(const QString& name) {
    return name.indexOf(u':') > 1 || name.startsWith("\\\\");
}

Firebird::IAttachment& Connection::attachment() const {
    if (!attachment_)
        throw DatabaseError("資料庫尚未連線");
    return *attachment_;
}

Transaction& Connection::reader() {
    if (++readsSinceRenewal_ % readsPerReader == 0)
        reader_->rollback();
    return *reader_;
}

std::shared_ptr<Statement> Connection::prepare(const QString& sql) {
    if (auto known = statements_.value(sql))
        return known;
    if (statements_.size() >= mostCachedStatements)
        statements_.clear();
    auto statement = std::make_shared<Statement>(*this, sql);
    if (statement->kind() != Statement::Definition)
        statements_.insert(sql, statement);
    return statement;
}

void Connection::releaseMetadata() {
    statements_.clear();
    tables_.clear();
    reader_->rollback();
}

const TableInfo& Connection::table(const QString& name) {
    if (const auto known = tables_.find(name); known != tables_.end())
        return known->second;
    const auto column = [&](const QString& sql) {
        QStringList names;
        for (const Record& row : reader().select(sql, {name}))
            names << row[0].text();
        return names;
    };
    TableInfo info{column("select s.rdb$field_name from rdb$relation_constraints c"
                          " join rdb$index_segments s on s.rdb$index_name = c.rdb$index_name"
                          " where c.rdb$relation_name = ? and c.rdb$constraint_type = 'PRIMARY KEY'"
                          " order by s.rdb$field_position"),
                   column("select r.rdb$field_name from rdb$relation_fields r"
                          " join rdb$fields f on f.rdb$field_name = r.rdb$field_source"
                          " where r.rdb$relation_name = ? and f.rdb$computed_blr is not null")};
    return tables_[name] = std::move(info);
}

} // namespace zumis::db
