/*
 * Covers the upkeep of users, their rights and their passwords. Rights are rows in jmisuserform,
 * one for each user and menu caption, and while that table is empty the sole user may do
 * everything. The tests change users on the form, then compare the rows through rightsOf or log in
 * as the changed user. Names and passwords are typed in mixed case and with blanks around them to
 * pin down how they are normalised.
 */
#include "foundation/session.h"
#include "shell/window/main_form.h"
#include "tests/driver/program_test.h"

namespace zumis::test {
namespace {

using testing::ElementsAre;

// Menu captions are more than labels here: the rights rows refer to a form by its caption.
const QString usersForm = "MIS使用者權限管理";
const QString customers = "客戶主檔編輯";

class Users : public ProgramTest {
protected:
    // One line for each right, such as "客戶主檔編輯|YYN|": the caption, the three flags for add, change
    // and delete, and the hidden fields.
    QStringList rightsOf(const QString& user) {
        return rows("select mucaption, btnadd || btnmdf || btndlt, hidefield from jmisuserform"
                    " where empname = ? order by mucaption",
                    {user});
    }
    // Returns the form it was given, so that calls can be nested or chained.
    static FormDriver& grant(FormDriver& form, const QString& caption) {
        return form.goTo("MtMenu", {{"MUCAPTION", caption}}).doubleClick("DBGOp");
    }
};

TEST_F(Users, TheOnlyUserCannotLockThemselvesOut) {
    auto form = open(usersForm);
    EXPECT_EQ(form.rows("MtMenu", "IDNO,sysno,MUCAPTION").first(), "001|AC|會計科目基本資料維護");
    EXPECT_FALSE(form.rows("MtMenu", "MUCAPTION").contains("螺絲攻速測試作業"));
    // The sole user has no right entered yet, so closing is refused and the form stays open.
    boxes.expect("請選取應有權限給目前唯一的使用者");
    EXPECT_TRUE(form.close().isOpen());

    // Granted twice on purpose: the check below finds a single row.
    grant(grant(form, usersForm), usersForm);
    // The first press comes while the grant is unsaved and is turned away; the one after the save
    // goes through.
    boxes.expect("尚在編輯狀態");
    form.press("BtnApplyNew").press("BtnSav").press("BtnApplyNew");
    EXPECT_THAT(rightsOf("ADMIN"), ElementsAre(usersForm + "|YYY|"));
    // With the first rights row in place the table decides, and the customer form is gone from
    // ADMIN's menu.
    EXPECT_THROW(chooseMenu(customers), Error);
    EXPECT_EQ(form["EMPNAME"], "ADMIN");
    EXPECT_FALSE(form.close().isOpen());
}

TEST_F(Users, NewAndResetUsersLogInWithTheInitialPassword) {
    addUser("ADMIN", {{usersForm, "YYY&&"}});
    addUser("OLD", {{customers, "YYY&&"}});
    insert("jhrempm", {{"empno", "e7"}, {"empname", "王小明"}});
    // This employee shares a name with an existing user and must not become a second one.
    insert("jhrempm", {{"empno", "OLD"}, {"empname", "老員工"}});
    auto form = open(usersForm);
    // While no initial password is set, adding and resetting each refuse by naming the setting.
    // The third press fails because no employee is ticked.
    boxes.expect("gsUserInitPassword").expect("gsUserInitPassword").expect("目前沒有勾選紀錄");
    form.press("BtnAdd").press("BtnResetPass").press("BtnAddEmpRec");
    EXPECT_FALSE(form.offers("BtnSav"));

    // The blanks must not count: both users log in below with the bare word.
    setSetting("gsUserInitPassword", " start1 ");
    boxes.expect("請輸入 使用者名稱 之值");
    form.press("BtnAdd").press("BtnSav").enter({{"EMPNAME", "amy"}}).press("BtnSav");
    form.tick("DbgEmp", {{"EMPNO", "e7"}}).tick("DbgEmp", {{"EMPNO", "OLD"}}).press("BtnAddEmpRec");
    form.goTo("qMain", {{"EMPNAME", "OLD"}}).press("BtnResetPass");
    // Names are stored in upper case, so amy and e7 become AMY and E7. OLD appears once.
    EXPECT_THAT(form.rows("qMain", "EMPNAME,EMPLEVEL"), ElementsAre("ADMIN|", "AMY|", "E7|王小明", "OLD|"));

    boxes.expect("請點選要轉入之作業名稱");
    form.press("BtnSetNewFormToUser").enter({{"RgDel", "N"}});
    form.tick("DBGOp", {{"MUCAPTION", customers}}).tick("DBGOp", {{"MUCAPTION", "傳票作業"}});
    form.tick("DBGUser", {{"EMPNAME", "AMY"}}).tick("DBGUser", {{"EMPNAME", "OLD"}});
    form.press("BtnSetNewFormToUser").picture("admin-users");
    EXPECT_THAT(rightsOf("AMY"), ElementsAre("傳票作業|YYN|", customers + "|YYN|"));
    // Only the missing right is added. OLD's own YYY for the customer form is not lowered to the
    // YYN that AMY received.
    EXPECT_THAT(rightsOf("OLD"), ElementsAre("傳票作業|YYN|", customers + "|YYY|"));

    for (const char* user : {"AMY", "OLD"}) {
        login(user, "start1");
        EXPECT_EQ(session().gsuser, user);
    }
}

TEST_F(Users, RightsFollowCopiesRenamesAndDeletions) {
    addUser("ADMIN", {{usersForm, "YYY&&"}});
    addUser("AMY", {{customers, "NYN&&*P*"}, {"傳票作業", "YNY&&"}});
    // Empties the column for the three rows, so what is read afterwards was filled in by
    // BtnUdUnitGroup.
    execute("update jmisuserform set muname = null");
    auto form = open(usersForm).press("BtnUdUnitGroup").press("BtnSav");
    EXPECT_THAT(rows("select muname from jmisuserform order by 1"),
                ElementsAre("ACTVLEGEDIT", "MISUSERFORMEDIT", "SACUSTDTLEDIT"));

    boxes.type("使用者名稱", "bob");
    form.goTo("qMain", {{"EMPNAME", "AMY"}}).press("BtnCopyAdd").press("BtnSav");
    EXPECT_EQ(rightsOf("BOB"), rightsOf("AMY"));

    // The cursor still stands on the copied user, so this renames BOB to CAT. With 刪除 chosen,
    // BtnUdToN clears the delete flag: YNY becomes YNN, and NYN stays as it is.
    form.enter({{"EMPNAME", "CAT"}, {"RGAMD", "刪除"}, {"EdHideField", "[電話]"}});
    form.press("BtnUdToN").press("BtnSetHideField").press("BtnSav");
    EXPECT_THAT(rightsOf("CAT"), ElementsAre("傳票作業|YNN|[電話]", customers + "|NYN|[電話]"));
    EXPECT_THAT(rightsOf("BOB"), ElementsAre());

    // Deleting a user asks for the login password first and for a confirmation after it.
    boxes.type("登入密碼", "PW").yes("刪除本筆資料");
    form.goTo("qMain", {{"EMPNAME", "AMY"}}).press("BtnDlt");
    EXPECT_THAT(rightsOf("AMY"), ElementsAre());
    // Deleting a user must not leave a password hash behind in this table.
    EXPECT_EQ(scalar("select count(*) from jmisparad where params0 || params1 || params2 || params3"
                     " containing 'argon'"),
              0);
    login("CAT", "PW");
    EXPECT_EQ(session().gsuser, "CAT");
}

TEST_F(Users, ARefusedRenewalOfRightsEndsTheSession) {
    auto form = open(usersForm);
    // Changes the password behind the session's back, so the renewal logs in with one that is no
    // longer right.
    execute("update jmisuser set loginpassword = 'changed elsewhere'");
    boxes.expect("使用者名稱密碼錯誤");
    form.press("BtnApplyNew");
    EXPECT_FALSE(form.isOpen());
    EXPECT_TRUE(isOpen("Flogin"));
    EXPECT_EQ(window().childCount(), 1);
}

TEST_F(Users, ChangeTheirOwnPassword) {
    auto form = open("修改密碼");
    const auto change = [&](const char* old, const char* first, const char* second) {
        form.enter({{"EdOldPass", old}, {"EdNewPassA", first}, {"EdNewPassB", second}}).press("BtnYes");
    };
    // One box for each attempt below: wrong old password, two different new ones, a blank one, and
    // the one that succeeds.
    boxes.expect("密碼修改失敗").expect("密碼修改失敗").expect("密碼修改失敗").expect("Reset Password Ok");
    change("wrong", "new", "new");
    change("pw", "new", "other");
    form.picture("admin-password");
    change("pw", " ", " ");
    // A trailing blank does not make the two entries differ. The session then holds NEW, and lower
    // case is accepted at the next login.
    change("pw", "new ", "new");
    EXPECT_FALSE(form.isOpen());
    EXPECT_EQ(session().gsLoginPassword, "NEW");
    login("ADMIN", "new");
    EXPECT_TRUE(window().loggedIn());
}

} // namespace
} // namespace zumis::test
