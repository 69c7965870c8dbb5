/*
 * Builds five small windows: changing the password, backup and restore, version update, web upload
 * and the connection string. The controls are created as members, and each constructor then
 * arranges them and sets their starting state. Apart from closing the windows, the buttons get no
 * action here. The four forms share a helper for the close button, while the dialog has its own
 * pair of buttons.
 */
#include "forms/shell/admin/tool_designs.h"

namespace zumis {
namespace {

using namespace ui;

constexpr int roomyMargin = 12;

// Creates a new button at each call, under the fixed name BtnCls, so it is meant for one call per
// form. The handler keeps a reference to the form, which therefore must exist as long as the
// button can be clicked.
Button& addCloseButton(Form& form) {
    auto& button = form.add<Button>("BtnCls", "離開&C", "close");
    button.onClick = [&form] { form.closeForm(); };
    return button;
}

// The label gets no name, so one form can have several, as UpdateDesign does.
Label& addWarning(Form& form, const QString& text) {
    auto& label = form.add<Label>({}, text);
    label.setStyleSheet("color: #b02a1e");
    return label;
}

} // namespace

PasswordDesign::PasswordDesign() : Form("FMisChgPw", "修改密碼") {
    // The user name is only shown, so the keyboard focus skips it and goes to the passwords.
    EdUSer.setFocusPolicy(Qt::NoFocus);
    for (Edit* box : {&EdOldPass, &EdNewPassA, &EdNewPassB}) {
        // Letters are taken as capitals, so abc and ABC are the same entry.
        box->upperCase = true;
        box->setEchoMode(QLineEdit::Password);
        // 42 is the character code of the asterisk, which is shown for each typed character.
        box->setStyleSheet("lineedit-password-character: 42");
    }
    const Group boxes{"修改密碼", Column{Fields{{"User Name", EdUSer},
                                                {"Old Password", EdOldPass},
                                                {"New Password", EdNewPassA},
                                                {"Retype New Password", EdNewPassB}},
                                         Row{Stretch{}, BtnYes, addCloseButton(*this)}}};
    // More free space goes below the box than above it, so it sits higher than the middle.
    setContent(Column{Stretch{}, Row{Stretch{}, boxes, Stretch{}}, Grow{Stretch{}, 2}});
}

BackupDesign::BackupDesign() : Form("FMisB_R", "FMisB_R 資料庫備份及復原") {
    TsBackup.setContent(
        Column{Row{"備份檔檔名：", LBackFilename, Stretch{}}, Row{BtnBackup, Stretch{}}, Stretch{}});
    TsRestore.setContent(
        Column{"資料復原作業（請先關閉所有作業）",
               addWarning(*this, "** 注意 : 還原後 資料庫將回到下方所指定的備份檔產生時候的狀態"),
               Row{"從備份檔", EdDBRestoreFrom, BtnOpenBackupFile, Stretch{}}, Row{BtnReplace, Stretch{}}});
    // In the corner of the tabs the button can be reached from both pages.
    PageControl1.setCornerWidget(&addCloseButton(*this));
    // A fixed height keeps the pages at their natural size and leaves the remaining space to
    // Memo1.
    PageControl1.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setContent(Column{PageControl1, Grow{Memo1}}, roomyMargin);
}

UpdateDesign::UpdateDesign() : Form("FSwUdExe", "版本檢查及更新作業") {
    // In Qt an empty range from 0 to 0 shows a moving busy bar instead of a percentage.
    AiCopyFile.setRange(0, 0);
    setContent(
        Column{
            Row{BtnStartUdExe, AiCopyFile, Stretch{}, addCloseButton(*this)},
            addWarning(*this, "注意:超過半年以上的版本 可能會發生資料庫無法同步的狀況 請勿使用本作業"),
            Grow{MMMsg},
            addWarning(*this, "注意:超過半年之前的版本 請勿使用此作業 否則可能會發生資料庫無法同步的狀況")},
        roomyMargin);
}

WebUploadDesign::WebUploadDesign() : Form("FWebRecUpLoad", "客戶廠商及產品資料上傳作業") {
    // The panel starts disabled and Qt passes that on to its children, so the login button cannot
    // be clicked until the panel is enabled.
    PnOperation.setContent(BtnLogIn);
    setContent(Column{Row{PnOperation, LUserName, Stretch{}, addCloseButton(*this)}, Grow{MmMsg}},
               roomyMargin);
}

ConnectionDialogDesign::ConnectionDialogDesign() : Dialog("FConnectionString", "ODBC 連接字串") {
    // Placeholder text disappears with the first input and is never part of the memo's text.
    MmParts.setPlaceholderText("DSN=資料來源名稱\nUID=帳號\n\n或\n\nDriver=SQLite3\nDatabase=檔案路徑");
    EdPassword.setEchoMode(QLineEdit::Password);
    setContent(Column{"每行一項：名稱=值", Grow{MmParts}, Row{"密碼", Grow{EdPassword}},
                      Row{BtnTest, Stretch{}, BtnOk, BtnCancel}},
               roomyMargin);
    resize(520, 340);
    // OK and Cancel differ only in the result that the dialog returns to its caller.
    BtnOk.onClick = [this] { accept(); };
    BtnCancel.onClick = [this] { reject(); };
}

} // namespace zumis
