/*
 * Follows the login from the first start on an empty folder to databases on a server, and checks
 * what the session, the menu and the title bar show before and after. Tests change tables and
 * settings behind the program's back and log in again, because rights, company name and database
 * are taken up at that point. A refused login or renewal must end in the state that
 * expectLoggedOut describes. Tests that replace or move the database file stop the program first
 * and start it again afterwards.
 */
#include "foundation/routines.h"
#include "foundation/workstation.h"
#include "platform/io/files.h"
#include "shell/window/main_form.h"
#include "tests/driver/program_test.h"
#include "tests/support/database_server.h"

#include <QDir>
#include <QMenuBar>
#include <QTest>

namespace zumis::test {
namespace {

using testing::ElementsAre;

class Login : public ProgramTest {
protected:
    using ProgramTest::ProgramTest;

    // The state with nobody logged in: no menu, the system's own user name, no password kept, and
    // the login form as the one window on the desk.
    void expectLoggedOut() {
        EXPECT_FALSE(window().mm1.isVisible());
        EXPECT_EQ(session().gsuser, "[SYS]");
        EXPECT_EQ(session().gsLoginPassword, "");
        EXPECT_TRUE(isOpen("Flogin"));
        EXPECT_EQ(window().childCount(), 1);
    }

    // Leaves out the entries that need no right, since they are visible to everybody and would say
    // nothing about the rights.
    QStringList entriesByRight() const {
        QStringList captions;
        for (const MenuEntry& entry : menuEntries())
            if (entry.needsRight() && window().menuItem(entry.name).isVisible())
                captions << entry.caption;
        return captions;
    }

    void loginTo(const QString& database) {
        form("Flogin").enter({{"CBdbs", database}});
        login();
    }
};

// Hands over NotStarted, so the program does not run until the test calls start().
class FirstStart : public Login {
protected:
    FirstStart() : Login(NotStarted) {}
};

TEST_F(FirstStart, ANewcomerBecomesAdministratorOfANewDatabase) {
    start();
    expectLoggedOut();
    EXPECT_FALSE(form("Flogin").offers("CBdbs"));
    form("Flogin").picture("login");
    // Each Enter leads on from one box: the first to the password, the second to the login itself.
    typeKeys("boss\nsecret\n");

    EXPECT_EQ(session().gsuser, "BOSS");
    EXPECT_TRUE(entriesByRight().contains("MIS使用者權限管理"));
    EXPECT_EQ(window().childCount(), 0);
    EXPECT_EQ(window().WB.width(), 600);
    savePicture(window(), "shortcuts");
    // Making the database may leave no other database or text file behind in the folder.
    EXPECT_THAT(QDir(inHome({})).entryList({"*.fdb*", "*.txt"}), ElementsAre("ZuMis.fdb"));
    // The password must not be readable in the table, in whatever case, since CONTAINING ignores
    // case.
    EXPECT_THAT(rows("select empname from jmisuser where loginpassword not containing 'secret'"),
                ElementsAre("BOSS"));
    // 1 means that Firebird writes each change through to the disk.
    EXPECT_EQ(scalar("select mon$forced_writes from mon$database"), 1);
    EXPECT_GT(scalar("select count(*) from jmisqrd"), 0);
    EXPECT_THAT(rows("select constdata, constdesc from jmisconst where constno = 'gsDefaultOrdType'"),
                ElementsAre("OD|[U_sa]訂單(報價單)作業預設單別"));

    // Any name was accepted while the database had no user. Now that BOSS exists, a stranger is
    // refused.
    boxes.expect("使用者名稱密碼錯誤");
    login("INTRUDER", "SECRET");
    login("BOSS", "SECRET");
    EXPECT_TRUE(window().loggedIn());
}

TEST_F(Login, ARefusalLeavesNobodyLoggedIn) {
    // The first rights row also takes effect on ADMIN, who has none and is refused in the last
    // case.
    addUser("CLERK", {{"客戶主檔編輯", "YYY&&"}});
    const struct {
        QString user, password, warning;
    } cases[] = {{"CLERK", "", "請輸入使用者名稱及密碼"},
                 {"", "PW", "請輸入使用者名稱及密碼"},
                 {"CLERK", "WRONG", "使用者名稱密碼錯誤"},
                 {"' OR '' = '' -- A LONG NAME", "PW", "使用者名稱密碼錯誤"},
                 {"ADMIN", "PW", "使用者名稱密碼錯誤"}}; // no rights, now that somebody has
    for (const auto& [user, password, warning] : cases) {
        boxes.expect(warning);
        login(user, password);
        expectLoggedOut();
        EXPECT_EQ(form("Flogin").get<Edit>("Edit2").text(), "");
    }
    // A shortcut on the desk must not lead round the login either.
    boxes.expect("你的權限無法進行客戶主檔編輯之作業");
    QTest::mouseClick(&window().get<Label>("imgCust"), Qt::LeftButton);
    // Closing the login form does not get rid of it: expectLoggedOut finds it open again.
    form("Flogin").close();
    expectLoggedOut();
}

TEST_F(Login, RightsRowsDecideTheMenuAndTheSignatureTheUser) {
    // Taken while no rights rows exist, as the measure for the same state further down.
    const QStringList fullMenu = entriesByRight();
    insert("jhrempm", {{"empno", "E07"}, {"empname", "王小明"}});
    setToday(QDate(2024, 3, 15), QTime(10, 30, 42));
    // The second right brings no menu entry: a row can't show a form that the menu keeps hidden.
    loginWithRights({{"客戶主檔編輯", "YNY&&"}, {"螺絲攻速測試作業", "YYY&&"}}, "WANG", "王小明");

    EXPECT_THAT(entriesByRight(), ElementsAre("客戶主檔編輯"));
    EXPECT_TRUE(window().menuItem("PMChgPw").isVisible());
    EXPECT_EQ(window().StatusBar1.user.text(), "王小明");
    EXPECT_EQ(session().gsEmpNo, "E07");
    EXPECT_EQ(scalar("select empgroup from jmisuser where empname = 'WANG'"), gfLocalIP() + "&0342");

    // With no rights row left for anybody, the whole menu is back.
    execute("delete from jmisuserform");
    login();
    EXPECT_EQ(entriesByRight(), fullMenu);
    EXPECT_EQ(session().gsEmpNo, "");
    open("客戶主檔編輯");
    EXPECT_EQ(session().gsFormRight, "");
}

TEST_F(Login, TheCaptionNamesTheCompany) {
    execute("update jmisconst set constdata = '永興螺絲' where constno = 'SYSCOM'");
    start();
    EXPECT_EQ(window().windowTitle(), "FMain  進銷存系統");
    login();
    EXPECT_EQ(window().windowTitle(), "** 永興螺絲 **FMain  進銷存系統");
    auto suppliers = open("廠商資料編輯");
    // The title is compared after the form has closed, and shows the new name without another
    // login.
    setSetting("SYSCOM", "大成五金");
    suppliers.close();
    EXPECT_EQ(window().windowTitle(), "** 大成五金 **FMain  進銷存系統");

    // The next company's name may lie inside the last one's, or be empty.
    const struct {
        QString company, caption;
    } cases[] = {{"台北精密", "** 台北精密 **FMain  進銷存系統"},
                 {"精密", "** 精密 **FMain  進銷存系統"},
                 {"", "FMain  進銷存系統"}};
    for (const auto& [company, caption] : cases) {
        chooseMenu("登出");
        execute("update jmisconst set constdata = ? where constno = 'SYSCOM'", {company});
        login();
        EXPECT_EQ(window().windowTitle(), caption) << company.toStdString();
    }
}

TEST_F(Login, ARefusedRenewalOfTheRightsEndsTheSession) {
    loginWithRights({{"客戶主檔編輯", "YYY&&"}});
    addUser("CLERK", {{"廠商資料編輯", "YYY&&"}});
    // Logs in again as the present user, whose rights have changed in the meantime.
    EXPECT_TRUE(window().Login({}));
    EXPECT_THAT(entriesByRight(), ElementsAre("廠商資料編輯"));

    // The unsaved line does not hold the session open: after the refusal this form is gone as
    // well.
    open("廠商資料編輯").press("BtnAdd");
    execute("delete from jmisuser where empname = 'CLERK'");
    boxes.expect("使用者名稱密碼錯誤");
    EXPECT_FALSE(window().Login({}));
    expectLoggedOut();
}

TEST_F(Login, TheListFileOffersAndRemembersDatabases) {
    // The database file must not be in use while it is copied.
    stop();
    QFile::copy(inHome("ZuMis.fdb"), inHome("Branch.FDB"));
    writeWholeFile(inHome("dblist.txt"), "Branch.FDB\n");
    start();
    login();
    // Paths are shown as the platform writes them.
    const auto shown = [&](const QString& name) { return QDir::toNativeSeparators(inHome(name)); };
    EXPECT_EQ(window().StatusBar1.database.text(), shown("Branch.FDB"));
    chooseMenu("登出");
    EXPECT_EQ(form("Flogin").picture("login_with_list").get<Combo>("CBdbs").text(), shown("Branch.FDB"));
    // The full path names the database of the list's entry: it is not listed again.
    login();
    chooseMenu("登出");
    // The file still ends in a bare line feed, so it was not even rewritten.
    EXPECT_EQ(readWholeFile(inHome("dblist.txt")), "Branch.FDB\n");

    boxes.expect("無法連線資料庫 " + shown("typo.fdb"));
    loginTo("typo.fdb");
    expectLoggedOut();
    // A mistyped name must not create an empty database.
    EXPECT_FALSE(QFile::exists(inHome("typo.fdb")));

    // An empty choice falls back to the program's own database. The mistyped name was added to the
    // list all the same, and the rewritten file has Windows line ends.
    loginTo("");
    EXPECT_EQ(window().StatusBar1.database.text(), shown("ZuMis.fdb"));
    EXPECT_EQ(readWholeFile(inHome("dblist.txt")), "Branch.FDB\r\ntypo.fdb\r\n");
}

TEST_F(Login, AnOlderDatabaseIsUpgradedOnTheWayIn) {
    chooseMenu("登出");
    // Sets the database back by one step: the row of the last upgrade goes and the one before it
    // is put in place.
    execute("delete from jmisparad where pk_param = 20240321");
    execute("update or insert into jmisparad (pk_param) values (20240320)");
    boxes.expect("開始進行資料庫更新").expect("資料庫更新完成");
    login();
    EXPECT_TRUE(window().loggedIn());
    EXPECT_EQ(scalar("select count(*) from jmisparad where pk_param = 20240321"), 1);
}

TEST_F(Login, AServerNeedsItsAccountAndMayGoAway) {
    // Releases the database file, so that the server can open it.
    stop();
    DatabaseServer server;
    const QString database = server.serve(inHome("ZuMis.fdb"));
    writeWholeFile(inHome("dblist.txt"), database.toUtf8());
    start();
    // The server is reached through the list file, but the workstation has no account for it yet.
    boxes.expect("無法連線資料庫 " + database);
    login();

    server.configureWorkstation();
    start();
    login();
    EXPECT_EQ(window().StatusBar1.database.text(), database);
    EXPECT_EQ(status(), "");

    db::Connection colleague;
    colleague.connect(database, server.account);
    for (const int number : {7, 8, 9}) {
        // Commits at once, since the program can't see the row before that.
        db::Transaction(colleague, db::Transaction::AutoCommit)
            .execute("insert into jmismsg (msgno, fromemp, toemp, msg) values (?, 'WANG', 'ADMIN', '請回電')",
                     {number});
        // Waits for each message before sending the next, so that every one raises its own pop-up.
        EXPECT_TRUE(QTest::qWaitFor([&] { return session().giLastMsgNo == number; }));
    }
    QTest::qWait(300); // until the last pop-up has slid in
    savePicture(window(), "message_alerts");

    // Logging out must work although the connection is already dead.
    server.stop();
    chooseMenu("登出");
    expectLoggedOut();
}

} // namespace
} // namespace zumis::test
