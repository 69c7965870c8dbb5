/*
 * Edits the users as header rows and their rights as detail rows, tied together by EMPNAME.
 * listOperations() fills MtMenu with the menu entries that can be granted, and grant() copies one
 * of them to the current user, from a double click or for many ticked users in one go. Moving to
 * another user reopens the details for that name, and saving a renamed user carries the new name
 * into its rows. New users start with the hash of the initial password, without which none can be
 * added.
 */
#include "shell/admin/users/user_form.h"

#include "foundation/routines.h"
#include "platform/core/secrets.h"
#include "shell/admin/tools.h"
#include "shell/window/main_form.h"

namespace zumis {
namespace {

const QString ownCaption = "MIS使用者權限管理";
const QStringList flagColumns{"BTNADD", "BTNMDF", "BTNDLT"};

/// As the login form will present it.
QString initialPassword() {
    const QString key = "gsUserInitPassword";
    const QString password = session().gsUserInitPassword.trimmed().toUpper();
    if (!password.isEmpty())
        return password;
    // The session holds no usable password here. The stored text is read only to choose the
    // message: sealed with another key, or not set.
    const QString stored =
        session().TRAutoCommit.scalar("select constdata from jmisconst where constno = ?", {key}).text();
    refuse(isSealed(stored) && !unseal(stored) ? sealedElsewhere(key)
                                               : "請先至[系統常數管理]設定初始密碼（常數碼 " + key + "）");
}

// Two names are enough to tell a single user from several. With no users at all the answer is
// false.
bool onlyUserLacksThisForm() {
    db::Transaction& users = session().TRAutoCommit;
    const Records names = users.select("select first 2 empname from jmisuser");
    return names.size() == 1 && users
                                    .select("select 1 from jmisuserform where empname = ? and mucaption = ?",
                                            {names[0][0], ownCaption})
                                    .empty();
}

} // namespace

TFMISUSERFORMEDIT::TFMISUSERFORMEDIT()
    : TFA0("FMISUSERFORMEDIT", ownCaption), UserDesign(static_cast<TFA0&>(*this)) {
    Field& name = qMain.declare("EMPNAME");
    name.onValidate = [&name] { name.setQuietly(name.text().trimmed().toUpper()); };
    for (const QString& column : flagColumns) {
        Field& flag = qDtl.declare(column);
        flag.onValidate = [&flag] { flag.setQuietly(flag.text().toUpper()); };
    }
    // The group is the first two letters of the name: "SAITEMEDIT" gives "SA".
    qDtl.onCalcFields = [this] { qDtl["unitgroup"] = qDtl["MUNAME"].text().left(2); };
    DBGOp.onDblClick = [this] { DBGOpDblClick(); };
    BtnSetNewFormToUser.onClick = [this] { BtnSetNewFormToUserClick(); };
    BtnUDToY.onClick = [this] { BtnUDToYClick(BtnUDToY); };
    BtnUdToN.onClick = [this] { BtnUDToYClick(BtnUdToN); };
    BtnSetHideField.onClick = [this] { BtnSetHideFieldClick(); };
    BtnUdUnitGroup.onClick = [this] { BtnUdUnitGroupClick(); };
    BtnResetPass.onClick = [this] { BtnResetPassClick(); };
    BtnCopyAdd.onClick = [this] { BtnCopyAddClick(); };
    BtnAddEmpRec.onClick = [this] { BtnAddEmpRecClick(); };
    BtnApplyNew.onClick = [this] { BtnApplyNewClick(); };
}

void TFMISUSERFORMEDIT::FormCreate() {
    TFA0::FormCreate();
    DetailRequired = false;
    // A right comes from the list of operations; its caption cannot be typed.
    DBGrid2.addsRows = false;
    BtnAdd1.hide();
    Qemp.open();
    // Off while this form is open. FormClose() reads the setting back.
    session().gbChangObjProp = false;
    listOperations();
}

// Fills MtMenu with the entries that need a right and have no negative tag.
void TFMISUSERFORMEDIT::listOperations() {
    std::vector<Values> rows;
    for (const MenuEntry& entry : menuEntries()) {
        // Skips the first two characters and takes up to 30 of the rest, so "xxSaItem" becomes
        // "SAITEM" with the group "SA".
        const QString key = entry.name.mid(2, 30).toUpper();
        if (entry.needsRight() && entry.tag >= 0)
            rows.push_back({key.left(2), entry.caption, key});
    }
    // The sort reads the name at index 2, so the order of the values above matters. Numbering
    // comes after it, so the numbers follow the names.
    std::ranges::sort(rows, [](const Values& a, const Values& b) { return a[2] < b[2]; });
    for (int i = 0; i < std::ssize(rows); ++i)
        rows[i].push_back(gfGenNoText(i + 1, 3));
    MtMenu.setRows(std::move(rows));
}

void TFMISUSERFORMEDIT::FormClose() {
    requireNotEditing();
    // The check and the reload both query the database, so they are left out once the session or
    // the connection has gone.
    if (FMain().loggedIn() && session().gDbMain.connected()) {
        if (onlyUserLacksThisForm())
            refuse("請選取應有權限給目前唯一的使用者 否則登出後無法再進入本「使用者權限管理」作業");
        session().gbChangObjProp = gfGetConstStr("gbChangObjProp", "N", "[misui]可修改form上物件屬性") == "Y";
    }
    TFA0::FormClose();
}

// A copy brings its own password.
void TFMISUSERFORMEDIT::qMainBeforeInsert() {
    // Called only for its refusal: a missing initial password stops the insert before a row is
    // begun.
    if (!session().gbCopyingRec)
        initialPassword();
    TFA0::qMainBeforeInsert();
}

void TFMISUSERFORMEDIT::QMainNewRecord() {
    TFA0::QMainNewRecord();
    if (!session().gbCopyingRec)
        qMain["LOGINPASSWORD"] = hashPassword(initialPassword());
}

void TFMISUSERFORMEDIT::qMainBeforePost() {
    if (qMain["EMPNAME"].isEmpty())
        refuse("請輸入 " + qMain["EMPNAME"].displayLabel() + " 之值");
    TFA0::qMainBeforePost();
}

// The detail rows hold their own copy of the user's name. If OP1 becomes OP2, rows still saying
// OP1 are rewritten. The post at the end comes back here, finds all names equal and returns, which
// ends the round.
void TFMISUSERFORMEDIT::QMainAfterPost() {
    TFA0::QMainAfterPost();
    bool renamed = false;
    qDtl.forEach([&] { renamed = renamed || qDtl["EMPNAME"].text() != qMain["EMPNAME"].text(); });
    if (!renamed)
        return;
    CopyFieldToRows(qDtl["EMPNAME"], qMain["EMPNAME"]);
    qMain.post(); // changing its rows has put the header into editing again
}

void TFMISUSERFORMEDIT::QMainAfterScroll() {
    TFA0::QMainAfterScroll();
    qDtl.openWith({qMain["EMPNAME"]});
}

// A new right belongs to the current user and takes its three flags from the radio groups.
void TFMISUSERFORMEDIT::QDtlNewRecord() {
    TFA0::QDtlNewRecord();
    qDtl["EMPNAME"] = qMain["EMPNAME"];
    qDtl["BTNADD"] = RgAdd.itemText();
    qDtl["BTNMDF"] = RgMdf.itemText();
    qDtl["BTNDLT"] = RgDel.itemText();
}

void TFMISUSERFORMEDIT::qDtlBeforePost() {
    if (qDtl["MUCAPTION"].isEmpty())
        refuse("請輸入 " + qDtl["MUCAPTION"].displayLabel() + " 之值");
    // A flag left blank counts as granted.
    for (const QString& flag : flagColumns)
        if (qDtl[flag].isEmpty())
            qDtl[flag] = "Y";
    TFA0::qDtlBeforePost();
}

// Looks for the caption first, so granting twice adds no second row and leaves the flags of the
// existing one alone.
void TFMISUSERFORMEDIT::grant(const Record& operation) {
    if (!qDtl.locate("MUCAPTION", operation["MUCAPTION"]))
        qDtl.appendRow({{"MUCAPTION", operation["MUCAPTION"]}, {"MUNAME", operation["MUNAME"]}});
}

void TFMISUSERFORMEDIT::DBGOpDblClick() {
    grant(MtMenu.record());
}

void TFMISUSERFORMEDIT::BtnSetNewFormToUserClick() {
    const Records operations = DBGOp.tickedRows();
    if (operations.empty())
        refuse("請點選要轉入之作業名稱");
    if (qMain.isEmpty())
        refuse("請先新增單頭");
    // The header is posted before the moves between users. With none ticked, the current user is
    // ticked and becomes the only target.
    qMain.post();
    if (DBGUser.tickedBookmarks().empty())
        DBGUser.setTicked(true);
    for (const Bookmark user : DBGUser.tickedBookmarks()) {
        qMain.goToBookmark(user);
        if (BtnMdf.shown())
            BtnMdfClick();
        // Three users and four operations give up to twelve new rows, fewer where a user already
        // has the right. One save after the loop covers them all.
        for (const Record& operation : operations)
            grant(operation);
    }
    BtnSavClick();
}

// Serves both buttons, whose captions are the values written. RGAMD picks the column by position:
// 0 is BTNADD, 1 BTNMDF, 2 BTNDLT, so its items must keep the order of flagColumns.
void TFMISUSERFORMEDIT::BtnUDToYClick(const Button& button) {
    qDtl.changeEach([&] { qDtl[flagColumns.at(RGAMD.index())] = button.caption(); });
}

void TFMISUSERFORMEDIT::BtnSetHideFieldClick() {
    qDtl.changeEach([&] { qDtl["HIDEFIELD"] = EdHideField.text(); });
}

// Goes through every right of every user and fills in only blank names. Captions that MtMenu does
// not hold stay as they are.
void TFMISUSERFORMEDIT::BtnUdUnitGroupClick() {
    qMain.changeEach([&] {
        qDtl.changeEach([&] {
            if (qDtl["MUNAME"].isEmpty() && MtMenu.locate("MUCAPTION", qDtl["MUCAPTION"]))
                qDtl["MUNAME"] = MtMenu["MUNAME"];
        });
    });
}

void TFMISUSERFORMEDIT::BtnResetPassClick() {
    if (qMain.isEmpty())
        return;
    // Hashed before editing begins, so a missing initial password leaves the row untouched.
    const QString hash = hashPassword(initialPassword());
    BtnMdfClick();
    qMain["LOGINPASSWORD"] = hash;
    BtnSavClick();
    gpShowStatus(SavedKey.text() + " 的密碼已重設為初始密碼");
}

// LOGINPASSWORD is named in the keep list because QMainNewRecord() sets no password on a copy.
void TFMISUSERFORMEDIT::BtnCopyAddClick() {
    copyAsNew({.keyField = "EMPNAME",
               .details = {&qDtl},
               .keep = flagColumns + QStringList{"LOGINPASSWORD"},
               .leaveOut = {"EMPGROUP"}});
}

void TFMISUSERFORMEDIT::BtnAddEmpRecClick() {
    const Records employees = DbgEmp.tickedRows();
    if (employees.empty())
        refuse("目前沒有勾選紀錄 請先勾選要轉入的紀錄");
    qMain.settle();
    SetSetsReadOnly(false);
    for (const Record& employee : employees) {
        // The employee's number becomes the user name, so " a12 " is stored as "A12". The
        // employee's EMPNAME goes to EMPLEVEL, and numbers that already have a user are skipped.
        const QString name = employee["EMPNO"].text().trimmed().toUpper();
        if (TR1.select("select 1 from jmisuser where empname = ?", {name}).empty())
            qMain.appendRow({{"EMPNAME", name}, {"EMPLEVEL", employee["EMPNAME"]}});
    }
    BtnSavClick();
    TsMany.activate();
}

void TFMISUSERFORMEDIT::BtnApplyNewClick() {
    requireNoFormEditing();
    // Taken before the login, so that the same user can be found again once the data sets are
    // reopened.
    const Value user = qMain["EMPNAME"];
    if (!FMain().Login({}))
        return; // the session has ended, and this form with it
    session().gbChangObjProp = false;
    mainWindow().collapseBrowser();
    Qemp.open();
    qMain.open();
    qMain.locate("EMPNAME", user);
}

} // namespace zumis
