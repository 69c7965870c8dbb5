// The small forms of the tools menu that show no records.
#pragma once

#include "platform/widgets/form.h"

namespace zumis {

// The protected constructor means that a derived class is needed to open this form; the same goes
// for the next three.
class PasswordDesign : public Form {
public:
    Edit& EdUSer = add<Edit>("EdUSer").chars(24).readOnly();
    Edit& EdOldPass = add<Edit>("EdOldPass").chars(24);
    Edit& EdNewPassA = add<Edit>("EdNewPassA").chars(24);
    // A second entry of the new password, to be compared with EdNewPassA.
    Edit& EdNewPassB = add<Edit>("EdNewPassB").chars(24);
    Button& BtnYes = add<Button>("BtnYes", "確定", "ok");

protected:
    PasswordDesign();
};

class BackupDesign : public Form {
public:
    // Declared before its two pages, which are added to it.
    Pages& PageControl1 = add<Pages>("PageControl1");
    Page& TsBackup = PageControl1.addPage("TsBackup", "備份作業");
    Page& TsRestore = PageControl1.addPage("TsRestore", "復原作業");
    Label& LBackFilename = add<Label>("LBackFilename");
    Button& BtnBackup = add<Button>("BtnBackup", "備份", "save");
    Edit& EdDBRestoreFrom = add<Edit>("EdDBRestoreFrom").chars(70);
    Button& BtnOpenBackupFile = add<Button>("BtnOpenBackupFile", "...");
    // Replaces the database in use with the chosen backup, so whatever was entered after that
    // backup is lost.
    Button& BtnReplace = add<Button>("BtnReplace", "將之前備份之資料庫覆蓋到目前使用之資料庫", "copy");
    Memo& Memo1 = add<Memo>("Memo1").readOnly();

protected:
    BackupDesign();
};

class UpdateDesign : public Form {
public:
    // Disabled at first, so an update cannot start until the button is enabled.
    Button& BtnStartUdExe = add<Button>("BtnStartUdExe", "啟動版本更新作業", "send").disabled();
    // Hidden until there is copying to show.
    ProgressBar& AiCopyFile = add<ProgressBar>("AiCopyFile").hidden();
    Memo& MMMsg = add<Memo>("MMMsg").readOnly();

protected:
    UpdateDesign();
};

class WebUploadDesign : public Form {
public:
    Label& LUserName = add<Label>("LUserName");
    // Controls how far the form can be used: disabling the panel also disables the login button
    // inside it.
    Panel& PnOperation = add<Panel>("PnOperation").disabled();
    Button& BtnLogIn = add<Button>("BtnLogIn", "登入伺服器", "send");
    Memo& MmMsg = add<Memo>("MmMsg").readOnly();

protected:
    WebUploadDesign();
};

// Unlike the forms above, it has a public constructor and can be created directly.
class ConnectionDialogDesign : public Dialog {
public:
    // Takes one name=value pair on each line; the password has its own masked box, so it need not
    // be typed here in plain view.
    Memo& MmParts = add<Memo>("MmParts");
    Edit& EdPassword = add<Edit>("EdPassword");
    Button& BtnTest = add<Button>("BtnTest", "測試連線");
    Button& BtnOk = add<Button>("BtnOk", "確定", "ok");
    Button& BtnCancel = add<Button>("BtnCancel", "取消", "cancel");

    ConnectionDialogDesign();
};

} // namespace zumis
