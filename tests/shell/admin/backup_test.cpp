/*
 * Backs up and restores the database through the backup form and checks both the messages and the
 * files left on disk. Either operation needs the database to itself, so the tests drop their own
 * connection first, and keep it where they want a refusal. A successful backup or restore ends the
 * session, after which a test has to log in or start the program again.
 */
#include "foundation/session.h"
#include "platform/core/program_folder.h"
#include "platform/io/files.h"
#include "shell/window/main_form.h"
#include "tests/driver/program_test.h"
#include "tests/support/database_server.h"

#include <QDir>

namespace zumis::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const QString backupForm = "資料庫備份及復原";

class Backup : public ProgramTest {
protected:
    /// The test's own connection would count as another workstation.
    void leaveDatabase() { connection().disconnect(); }
    // The caller must first set up the answer to the confirmation question; the returned text is
    // the form's log, which holds the outcome.
    std::string restore(const QString& file) {
        auto form = open(backupForm).enter({{"EdDBRestoreFrom", file}}).press("BtnReplace");
        return form.picture("admin-restore").get<Memo>("Memo1").text().toStdString();
    }

    const QString question = "確定已經結束本系統所有其他作業？";
};

TEST_F(Backup, ARestoredBackupHoldsTheDataOfItsMoment) {
    insert("jhrempm", {{"empno", "BEFORE"}});
    setSetting("gsBackUpPath", "D:\\BAK\\");
    // On Windows the drive is the machine's own, and may hold the backup of an earlier run.
    const QString backup = drivePath("D:\\BAK\\") + "0315_1030.fdb";
    // Removing an old copy makes the later check for the file prove that this run wrote it. The
    // name follows the test's clock, March 15 at 10:30.
    QFile::remove(backup);
    setSetting("SYSCOM", "永興螺絲");
    leaveDatabase();
    open(backupForm).press("BtnBackup").picture("admin-backup");
    EXPECT_FALSE(session().gDbMain.connected());
    ASSERT_TRUE(QFile::exists(backup));
    EXPECT_EQ(status(), "資料庫已離線 請登出後重新登入");
    // The login screen speaks of no company and of no ended session.
    chooseMenu("登出");
    EXPECT_EQ(status(), "");
    EXPECT_EQ(window().windowTitle(), "FMain  進銷存系統");

    login();
    // This record is newer than the backup and must vanish with the restore. Writing it also
    // connects the test again, which is why the first attempt below is refused.
    insert("jhrempm", {{"empno", "AFTER"}});
    boxes.yes(question).yes(question).yes(question);
    EXPECT_THAT(restore(backup), HasSubstr("資料庫仍然在使用中"));
    leaveDatabase();
    EXPECT_THAT(restore(backup), HasSubstr("請關閉系統再重新啟動"));
    // The replaced database is kept under the day's date.
    const QByteArray former = readWholeFile(inHome("20240315.BAK"));

    start();
    login();
    EXPECT_THAT(rows("select empno from jhrempm"), ElementsAre("BEFORE"));
    leaveDatabase();
    // The test has let go of the database, but the day's BAK file already exists. This second
    // restore is refused, and the file must keep its content.
    EXPECT_THAT(restore(backup), HasSubstr("資料庫仍然在使用中"));
    EXPECT_TRUE(readWholeFile(inHome("20240315.BAK")) == former);
}

TEST_F(Backup, RefusalsLeaveTheDatabaseAsItIs) {
    auto form = open(backupForm);
    // The refusals come in turn from a missing backup path, from the test's own connection and
    // from a form that is still adding a record.
    boxes.expect("備份檔存放路徑").expect("正在使用中").expect("尚在編輯狀態");
    form.press("BtnBackup");
    setSetting("gsBackUpPath", "bak/");
    form.press("BtnBackup");
    leaveDatabase();
    auto phrases = open("片語檔編輯").press("BtnAdd");
    open(backupForm).press("BtnBackup");
    boxes.yes("取消本筆資料");
    phrases.press("BtnCnl");

    writeWholeFile(inHome("letter.fdb"), "Dear Sir");
    const QByteArray whole = readWholeFile(inHome("ZuMis.fdb"));
    // Keeps the first half, rounded down to a multiple of 8192 bytes, so the file begins like a
    // genuine database and only its end is absent.
    writeWholeFile(inHome("cut.fdb"), whole.left(whole.size() / 2 / 8192 * 8192));
    const std::pair<const char*, const char*> sources[] = {{"mistyped.fdb", "找不到備份檔"},
                                                           {"ZuMis.fdb", "目前使用中"},
                                                           {"letter.fdb", "不是本系統完整的資料庫"},
                                                           {"cut.fdb", "不是本系統完整的資料庫"}};
    for (const auto& [file, refusal] : sources) {
        boxes.yes(question).expect(refusal);
        restore(file);
    }
    EXPECT_TRUE(session().gDbMain.connected());
    // No kept database and no half-finished copy may remain after a refusal.
    EXPECT_THAT(QDir(inHome(".")).entryList({"*.BAK", "*.restoring"}), ElementsAre());
}

TEST_F(Backup, IsNotForADatabaseOnAServer) {
    // The program has to release the file before the server takes it over.
    stop();
    DatabaseServer server;
    server.configureWorkstation();
    writeWholeFile(inHome("dblist.txt"), server.serve(inHome("ZuMis.fdb")).toUtf8());
    start();
    login();
    boxes.expect("本備份作業不適用於區網版");
    chooseMenu(backupForm);
    EXPECT_FALSE(isOpen("FMisB_R"));
    // The server is a local object and is destroyed before the fixture is torn down, so the
    // program must end first.
    stop();
}

} // namespace
} // namespace zumis::test
