/*
 * Gives the menu entries their actions and carries a session from the login form to logout or
 * program end. The constructor wires the menu once: an entry that names a form opens it, and the
 * others run a handler set here. Logging out asks the open forms first, then clears them, forgets
 * the user, disconnects and shows the login form again, while ending the program drops the message
 * events, hides the window and fires onEnd.
 */
#include "shell/window/main_form.h"

#include "foundation/routines.h"
#include "foundation/workstation.h"
#include "platform/widgets/dialogs.h"
#include "shell/login/login_form.h"
#include "shell/window/remote_support.h"

#include <QFile>

namespace zumis {

// Throws std::bad_cast when the main window is of another type.
TFMain& FMain() {
    return dynamic_cast<TFMain&>(mainWindow());
}

TFMain::TFMain() {
    wireMenu();
    shortcuts.onShortcut = [this](const QString& entry) { fire(menuItem(entry).onClick); };
    shortcuts.onLogo = [this] {
        if (!vendorPage_.isEmpty())
            dialogs().open(QUrl::fromUserInput(vendorPage_));
    };
    connect(&WB, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        const QUrl target = WB.document()->baseUrl().resolved(link);
        // Anybody may have written the page, so its links must not start files.
        if (QStringList{"http", "https", "mailto"}.contains(target.scheme()))
            guarded([&] { dialogs().open(target); });
    });
}

void TFMain::wireMenu() {
    for (const MenuEntry& entry : menuEntries())
        if (!entry.form.isEmpty())
            menuItem(entry.name).onClick = [this, form = entry.form] { openForm(form); };
    menuItem("PMLogOut").onClick = [this] { PMLogOutClick(); };
    menuItem("APPExit").onClick = [this] { APPExitClick(); };
    menuItem("NHelp").onClick = [this] { NHelpClick(); };
    menuItem("RunRemoteClient").onClick = RunRemoteClientClick;
    menuItem("RunWin7Control").onClick = RunWin7ControlClick;
    menuItem("MUSaRepairEdit").onClick = [this] {
        if (!gfIsDevMachine())
            refuse("[維修系統]開發尚未完成 !");
        openForm("FSaRepairEdit");
    };

    // Puts a step in front of the handler that an entry already has, so it must come after the
    // assignments above. For PMChgPw the second loop wraps the first: hide runs, then collapse,
    // then the entry's own action.
    const auto first = [this](const char* entry, const Handler& step) {
        Handler& click = menuItem(entry).onClick;
        click = [step, rest = click] { step(), rest(); };
    };
    for (const char* entry : {"MUMisBR", "PMReNewexe", "MUSQLTOOL", "PMChgPw"})
        first(entry, [this] { WB.collapse(); });
    for (const char* entry : {"MUMisMsgEdit", "PMChgPw", "MUSQLTOOL", "PMReNewexe", "NHelp"})
        first(entry, [this] { WB.hide(); });
}

void TFMain::showLogin() {
    showForm(std::make_unique<TFlogin>(), Qt::FramelessWindowHint);
}

void TFMain::PMLogOutClick() {
    if (loggedIn() && closeForms())
        endSession();
}

void TFMain::endSession() {
    dismissForms();
    forgetUser();
    Session& s = session();
    s.gsLastDbName = s.gDbMain.name();
    s.gDbMain.disconnect();
    gpShowStatus({}); // what was said to the ended session, such as that the database is offline
    showLogin();
}

void TFMain::APPExitClick() {
    if (gfConfirm("確定結束作業？"))
        endProgram();
}

void TFMain::endProgram() {
    UnregisterMsgEvent();
    // closeEvent reads isHidden() as the sign that the program is really ending, so this must not
    // be left out.
    hide();
    fire(onEnd);
}

void TFMain::closeEvent(QCloseEvent* event) {
    guarded([&] { loggedIn() ? APPExitClick() : endProgram(); });
    // A declined confirmation leaves the window visible, and the close is then rejected.
    event->setAccepted(isHidden());
}

void TFMain::NHelpClick() {
    // Without an active form the window's own name picks the page, and a page that does not exist
    // is passed over without a message.
    const QString page = session().gsExeDir + "ZuMishelp/" +
                         (activeForm() ? activeForm()->name() : gfCutNumSuffix(name())) + ".htm";
    if (QFile::exists(page))
        dialogs().open(QUrl::fromLocalFile(page));
}

} // namespace zumis
