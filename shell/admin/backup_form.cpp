/*
 * Backs up a local database by copying its file, and restores one by swapping files. Both paths
 * ask the engine whether others are attached before they drop the session's main connection, after
 * which the user has to log in again. A restore first makes and checks a copy beside the database
 * while that is still online, so only two renames are left for the time offline. The path in
 * database_, taken once in FormCreate, is what these steps share.
 */
#include "shell/admin/backup_form.h"

#include "foundation/main_window.h"
#include "foundation/routines.h"
#include "foundation/workstation.h"
#include "platform/widgets/dialogs.h"
#include "shell/admin/tools.h"

#include <QDir>

namespace zumis {
namespace {

using namespace std::chrono_literals;

const QString stillInUse = "資料庫仍然在使用中 無法更新資料庫";

/// The setting, which may also hold the start of the file's name.
QString backupPrefix() {
    return pathFromTyping(session().gsBackUpPath);
}

QString backupFolder() {
    // The added '_' makes sure there is a file name for path() to cut off: "D:/bak/" and
    // "D:/bak/mis" both give "D:/bak".
    return QFileInfo(backupPrefix() + u'_').path();
}

bool isSameFile(const QString& a, const QString& b) {
    // canonicalFilePath() is empty for a missing file, so without the first test two missing files
    // would count as the same one.
    return QFileInfo::exists(a) && QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}

/// The engine itself judges. It does not notice a missing end, so the pages are counted too.
bool isCompanyDatabase(const QString& path) {
    // Stays false when the connection or a query fails, for example because the file has no
    // jmisuser table.
    bool whole = false;
    quietly([&] {
        db::Connection connection;
        connection.connect(path, workstation().account);
        db::Transaction reading(connection);
        reading.select("select first 1 empname from jmisuser");
        const Record size = reading
                                .select("select mon$page_size, (select max(rdb$page_number) from rdb$pages)"
                                        " from mon$database")
                                .at(0);
        const qint64 bytes = QFileInfo(path).size();
        // Pages are numbered from 0, so the count must exceed the highest number. With 8192-byte
        // pages and a highest page of 999, 8192000 bytes make 1000 pages and pass; one page less
        // gives 999 > 999 and fails.
        whole = bytes % size[0].integer() == 0 && bytes / size[0].integer() > size[1].integer();
    });
    return whole;
}

} // namespace

TFMisB_R::TFMisB_R() {
    PageControl1.onChange = [this] { Memo1.setText({}); };
    BtnBackup.onClick = [this] { BtnBackupClick(); };
    BtnOpenBackupFile.onClick = [this] { BtnOpenBackupFileClick(); };
    BtnReplace.onClick = [this] { BtnReplaceClick(); };
}

void TFMisB_R::FormCreate() {
    database_ = session().gDbMain.name();
    if (db::Connection::namesServer(database_))
        refuse("本備份作業不適用於區網版 請改用[區網版]備份方式作業");
    mainWindow().collapseBrowser();
    TsBackup.activate();
}

void TFMisB_R::FormActivate() {
    quietly([] { gpGetServerTime(); }); // after a backup there is no server to ask
    if (!session().gsBackUpPath.isEmpty())
        QDir().mkpath(backupFolder());
    LBackFilename.setText((session().gsBackUpPath.isEmpty() ? QString() : backupPrefix()) +
                          formatDate("mmdd_hhmm", session().gtnow.dateTime()));
}

void TFMisB_R::FormClose() {
    // The browser that FormCreate collapsed comes back only when a single child window is left.
    if (mainWindow().childCount() == 1)
        mainWindow().restoreBrowser();
}

// Not every system keeps a file in use from being copied or renamed, so the engine is asked. It knows of no
// other user of a file that it cannot open.
bool TFMisB_R::othersAreAttached() const {
    qint64 attached = 0;
    quietly([&] {
        db::Connection connection;
        connection.connect(database_, workstation().account);
        attached = db::Transaction(connection)
                       .scalar("select count(*) from mon$attachments"
                               " where mon$system_flag = 0 and mon$attachment_id <> current_connection")
                       .integer();
    });
    // The query leaves out its own connection, but the session's main one is counted while it is
    // open on this file. One attachment is then still fine and two mean another user; once the
    // main connection is closed, a single one is enough.
    return attached > (session().gDbMain.connected() && session().gDbMain.name() == database_ ? 1 : 0);
}

void TFMisB_R::BtnBackupClick() {
    if (session().gsBackUpPath.isEmpty())
        refuse("請先至系統常數設定作業 『輸入[mis]資料庫備份時 備份檔存放路徑』");
    requireNoFormEditing();
    // Builds the file name again, so that it carries the time of this click and not that of
    // opening the form.
    FormActivate();
    const QString backup = LBackFilename.text() + ".fdb";
    if (othersAreAttached() || isSameFile(backup, database_))
        refuse("無法複製文件，因為該文件正在使用中。");
    session().gDbMain.disconnect();
    if (gfCopyFile(database_, backup, false))
        addLine(Memo1, database_ + "備份至 " + backup + " 完成");
    gpShowStatus("資料庫已離線 請登出後重新登入");
}

void TFMisB_R::BtnOpenBackupFileClick() {
    const QString path = dialogs().openFile("從備份檔", backupFolder(), "Firebird (*.fdb *.BAK);;* (*)");
    if (!path.isEmpty())
        EdDBRestoreFrom.setText(QDir::toNativeSeparators(path));
}

void TFMisB_R::BtnReplaceClick() {
    if (!gfConfirm("確定已經結束本系統所有其他作業？"))
        return;
    requireNoFormEditing();
    Memo1.setText({});
    const QString source = pathFromTyping(EdDBRestoreFrom.trimmed());
    const QString staged = database_ + ".restoring";
    // Set before stage() so that a refused or half-made copy is removed too. After a successful
    // swap the staged name no longer exists and there is nothing to remove.
    const auto tidy = qScopeGuard([&] { QFile::remove(staged); });
    stage(source, staged);
    if (othersAreAttached() || !swapIn(source, staged))
        addLine(Memo1, stillInUse);
}

void TFMisB_R::stage(const QString& source, const QString& staged) const {
    if (isSameFile(source, database_))
        refuse("備份檔不可以是目前使用中的資料庫");
    if (!QFileInfo(source).isFile())
        refuse("找不到備份檔 " + source);
    if (!gfCopyFile(source, staged, false))
        silentAbort();
    // The copy will become the database, so it takes over that file's permissions, plus read and
    // write for the owner in case the backup was read-only.
    QFile::setPermissions(staged, QFile::permissions(database_) | QFile::ReadOwner | QFile::WriteOwner);
    if (!isCompanyDatabase(staged))
        refuse(source + " 不是本系統完整的資料庫備份檔");
}

bool TFMisB_R::swapIn(const QString& source, const QString& staged) {
    const QString former = QDir::toNativeSeparators(
        QFileInfo(database_).dir().filePath(formatDate("yyyymmdd", session().gdtoday) + ".BAK"));
    // Tested before the disconnect: if today's .BAK is already there, the swap ends with the
    // connection untouched and the earlier file kept.
    if (QFileInfo::exists(former))
        return false;
    session().gDbMain.disconnect();
    addLine(Memo1, "資料庫離線 約2秒鐘..");
    pause(2s);
    addLine(Memo1, "將目前資料庫更名為" + former);
    // Asked again because somebody may have attached during the pause. The main connection is
    // closed by now, so any attachment found stops the swap.
    if (othersAreAttached() || !QFile::rename(database_, former))
        return false;
    addLine(Memo1, "資料庫檔案更名OK");
    addLine(Memo1, "將" + source + "複製為系統資料庫" + database_);
    if (!QFile::rename(staged, database_)) {
        // Puts the old file back under its name; otherwise there would be no database at this
        // path.
        QFile::rename(former, database_);
        return false;
    }
    addLine(Memo1, database_ + "系統資料庫複製OK");
    addLine(Memo1, "請關閉系統再重新啟動");
    return true;
}

} // namespace zumis
