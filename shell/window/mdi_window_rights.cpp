// Who is logged in, and which menu entries their rights show.
#include "foundation/routines.h"
#include "foundation/workstation.h"
#include "platform/core/secrets.h"
#include "shell/window/mdi_window.h"

#include <QMenuBar>

namespace zumis {
namespace {

constexpr int longestLoginName = 10;

db::Transaction& users() {
    return session().TRAutoCommit;
}

bool passwordIsRight() {
    const Session& s = session();
    const Value hash =
        users().scalar("select loginpassword from jmisuser where empname = ?", {s.gsLoginName});
    return !hash.isEmpty() && passwordMatches(s.gsLoginPassword, hash.text());
}

/// Whoever logs in to a database without users becomes its administrator.
bool becomeFirstUser() {
    const Session& s = session();
    if (!users().select("select first 1 empname from jmisuser").empty())
        return false;
    if (s.gsLoginName.size() > longestLoginName)
        refuse(QString("使用者名稱最多 %1 個字").arg(longestLoginName));
    users().execute("insert into jmisuser (empname, loginpassword, emplevel, empgroup, empteam)"
                    " values (?, ?, '', '', '')",
                    {s.gsLoginName, hashPassword(s.gsLoginPassword)});
    return true;
}

void resetEmployee(const QString& levelAndGroup) {
    Session& s = session();
    s.gsEmpLevel = s.gsEmpGroup = levelAndGroup;
    for (QString* field : {&s.gsEmpNo, &s.gsEmpTeam, &s.gsEmpTitle, &s.gsTeamNo, &s.gsEmpGroup2, &s.gsTeamNo2,
                           &s.gsEmpDg, &s.gsEmpRmk1, &s.gsEmpTelExt, &s.gsRightAgent})
        field->clear();
}

void takeEmployeeFrom(const Record& user) {
    Session& s = session();
    gpGetServerTime(true);
    resetEmployee({});
    s.gsEmpLevel = user["EMPLEVEL"].text();
    s.gsEmpNo = user["empno_login"].text();
    s.gsEmpTeam = user["EMPTEAM"].text();
    const QString stamp = gfLocalIP() + u'&' + formatDate("mmss", s.gtnow.date(), s.gtnow.time());
    users().execute("update jmisuser set empgroup = ? where empname = ?", {stamp, s.gsLoginName});
    if (!s.gsEmpLevel.isEmpty())
        s.gsuser = s.gsEmpLevel;
}

} // namespace

bool TFMDIA0::CheckLogin() {
    Session& s = session();
    const bool rightsInUse =
        !users()
             .select("select first 1 u.empname from jmisuser u join jmisuserform f on f.empname = u.empname")
             .empty();
    const Records qEmpLevel = users().select(sqlFile("shell/user_rights.sql"), {s.gsLoginName});
    if (!(rightsInUse ? passwordIsRight() && !qEmpLevel.empty() : becomeFirstUser() || passwordIsRight())) {
        gpWarning("使用者名稱密碼錯誤");
        return false;
    }
    s.gsuser = s.gsLoginName;
    rightsInUse ? takeEmployeeFrom(qEmpLevel.front()) : resetEmployee("A");
    StatusBar1.user.setText(s.gsuser);
    attachMenu(qEmpLevel);
    loggedIn_ = true;
    return true;
}

void TFMDIA0::attachMenu(const Records& rights) {
    rightsStrings_.clear();
    for (const MenuEntry& entry : menuEntries())
        if (entry.needsRight())
            ApplyMenuRight(menuItem(entry.name), rights);
    mm1.setEnabled(true);
    mm1.show();
}

// A user without rights rows got in only because nobody has any, and then everything is open.
void TFMDIA0::ApplyMenuRight(MenuItem& entry, const Records& rights) {
    const auto row = std::ranges::find_if(
        rights, [&](const Record& right) { return right["MUCAPTION"] == entry.text().trimmed(); });
    entry.setVisible(entry.tag >= 0 && (rights.empty() || row != rights.end()));
    if (row == rights.end())
        return;
    // A flag left empty must not shift the ones after it.
    const auto flag = [&](const char* column) { return gfIfEmpty((*row)[column].text(), "N"); };
    rightsStrings_[entry.name()] =
        flag("BTNADD") + flag("BTNMDF") + flag("BTNDLT") + "&&" + (*row)["HIDEFIELD"].text();
}

void TFMDIA0::forgetUser() {
    Session& s = session();
    loggedIn_ = false;
    s.gsuser = "[SYS]";
    s.gsLoginPassword.clear();
    s.gbAdminUser = false;
    UnregisterMsgEvent();
    clearRecentButtons();
    for (const MenuEntry& entry : menuEntries())
        menuItem(entry.name).setVisible(!entry.needsRight());
    mm1.hide();
    mm1.setEnabled(false);
    MM_MDI.hide();
    setWindowTitle(caption); // without a user there is no company
    StatusBar1.user.clear();
}

} // namespace zumis
