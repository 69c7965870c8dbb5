#include "platform/db/engine.h"

#include "platform/db/engine_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace zumis::db {
namespace engine {
namespace {

[[maybe_unused]] QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

[[maybe_unused]] void keepCurrent(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    if (contentOf(path) != content && file.open(QIODevice::WriteOnly) && file.write(content) >= 0)
        file.commit();
}

QString configuredFolder(const char* variable) {
    return QDir::fromNativeSeparators(qEnvironmentVariable(variable));
}

// The folder belongs to the user and not to the program folder, because processes that open one file
// coordinate only when they share their lock folder, and a lock folder that another user made first may not
// be ours to write in.
void configureEmbeddedEngine() {
    if (qEnvironmentVariableIsSet("FIREBIRD") || qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        return;
    useEngineFolder(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                    "/ZuMis/firebird");
}

} // namespace

Firebird::IMaster& master() {
    static Firebird::IMaster* const instance =
        (configureEmbeddedEngine(), Firebird::fb_get_master_interface());
    return *instance;
}

Status& status() {
    static Status instance(master().getStatus());
    return instance;
}

void raise(const Firebird::FbException& failure, const QString& sql) {
    char text[4096];
    master().getUtilInterface()->formatStatus(text, sizeof text, failure.getStatus());
    QList<qint64> codes;
    for (const intptr_t* entry = failure.getStatus()->getErrors(); *entry != isc_arg_end;
         entry += *entry == isc_arg_cstring ? 3 : 2)
        if (*entry == isc_arg_gds)
            codes << entry[1];
    status().init();
    throw DatabaseError(QString::fromUtf8(text), codes, sql);
}

} // namespace engine

void useEngineFolder(const QString& root) {
    QDir().mkpath(root + "/lock");
#ifdef FIREBIRD_INTL_MODULE
    // Debian's engine takes its settings and character sets from the folder that FIREBIRD names.
    QDir().mkpath(root + "/intl");
    engine::keepCurrent(root + "/intl/libfbintl.so", engine::contentOf(FIREBIRD_INTL_MODULE));
    engine::keepCurrent(root + "/firebird.conf", engine::contentOf(":/platform/db/firebird.conf"));
    qputenv("FIREBIRD", QFile::encodeName(root));
#endif
    // On Windows the engine takes its settings from the program folder, where the build lays them out; its
    // lock and temporary files go here on every platform.
    qputenv("FIREBIRD_LOCK", QFile::encodeName(QDir::toNativeSeparators(root + "/lock")));
    qputenv("FIREBIRD_TMP", QFile::encodeName(QDir::toNativeSeparators(root)));
}

QString engineLockFolder() {
    engine::master();
    const QString lock = engine::configuredFolder("FIREBIRD_LOCK");
    return lock.isEmpty() ? engine::configuredFolder("FIREBIRD") + "/lock" : lock;
}

QStringList processesHoldingEngine() {
    QStringList holders;
#ifdef Q_OS_LINUX
    // Each process's open files are links in its fd folder; those of others can be read by their own user.
    const QString lock = QDir(engineLockFolder()).canonicalPath() + u'/';
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString& process : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (process == self || !process.front().isDigit())
            continue;
        const QDir files("/proc/" + process + "/fd");
        for (const QFileInfo& file : files.entryInfoList(QDir::Files | QDir::System))
            if (file.symLinkTarget().startsWith(lock)) {
                const QString name = engine::contentOf("/proc/" + process + "/comm").trimmed();
                holders << name + " (" + process + ")";
                break;
            }
    }
#endif
    return holders;
}

QString engineHeldMessage() {
    const QStringList holders = processesHoldingEngine();
    return "資料庫引擎沒有回應：它的鎖定資料夾 " + QDir::toNativeSeparators(engineLockFolder()) +
           " 被其他程式占住了。\n" +
           (holders.isEmpty() ? "請關閉其他的 ZuMis 及使用資料庫的程式，"
                              : "請關閉這些程式：\n" + holders.join(u'\n') + "\n") +
           "然後再啟動 ZuMis。";
}

bool DatabaseError::isDuplicateKey() const {
    return codes.contains(isc_unique_key_violation) || codes.contains(isc_no_dup);
}

bool DatabaseError::isLockConflict() const {
    return codes.contains(isc_deadlock) || codes.contains(isc_lock_timeout) ||
           codes.contains(isc_lock_conflict);
}

bool DatabaseError::isAlreadyDefined() const {
    // A column has no code of its own: it shows as a duplicate key in the system table of columns.
    return codes.contains(isc_dyn_dup_table) || codes.contains(isc_dyn_dup_index) ||
           (isDuplicateKey() && message().contains("RDB$RELATION_FIELDS"));
}

bool DatabaseError::isMissingTable() const {
    return codes.contains(isc_dsql_table_not_found) || codes.contains(isc_dsql_relation_err);
}

} // namespace zumis::db
