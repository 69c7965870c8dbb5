/*
 * Describes the running program, offers the known databases and logs the user in. The program's
 * details go into the session first, because the name of the list file is built from them. A click
 * or Return then leads to BTNLOGINClick(), which leaves the name and password in the session and
 * passes the database to Login().
 */
#include "shell/login/login_form.h"

#include "foundation/database_name.h"
#include "foundation/routines.h"
#include "foundation/workstation.h"
#include "platform/core/program_folder.h"
#include "platform/core/version.h"
#include "platform/io/files.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/theme.h"
#include "shell/login/company_database.h"
#include "shell/window/main_form.h"
#include "shell/window/remote_support.h"

#include <QFileInfo>

#include <algorithm>

namespace zumis {
namespace {

/// Lets a glance, or a question over the telephone, tell which version a workstation runs.
QColor colourOfVersion(const QString& version) {
    static constexpr int colours[] = {16572644, 14936257, 8582395, 15977976, 8825081,
                                      389103,   14072289, 4694240, 8452048,  12894144};
    // The last character picks the colour: "1.4.7" takes the entry at index 7. An empty version,
    // or one that does not end in a digit, gives white.
    const int digit = version.isEmpty() ? -1 : version.back().digitValue();
    return digit < 0 ? QColor(Qt::white) : bgr(colours[digit]);
}

} // namespace

void TFlog0::FormCreate() {
    describeProgram();
    offerDatabases();
    if (gfIsDevMachine())
        Edit1.setText(workstation().gsDeveloperAccount);
    Edit1.onReturn = [this] { Edit2.focus(); };
    BTNLOGIN.onClick = Edit2.onReturn = CBdbs.onReturn = [this] { BTNLOGINClick(); };
    CBdbs.onDblClick = [this] { CBdbsDblClick(); };
    BitBtn2.onClick = [] { FMain().endProgram(); };
    BtnCallHelp.onClick = RunRemoteClientClick;
}

void TFlogin::FormCreate() {
    TFlog0::FormCreate();
    mainWindow().collapseBrowser();
}

void TFlog0::FormActivate() {
    Edit1.focus();
}

// Without this form there would be no way to log in.
void TFlog0::FormClose() {
    if (!FMain().loggedIn())
        silentAbort();
}

void TFlog0::describeProgram() {
    Session& s = session();
    const QFileInfo program(QCoreApplication::applicationFilePath());
    s.gsExeDir = programFolder();
    s.gsExeName = program.fileName().trimmed();
    s.gsExeVersion = programVersion();
    s.gdExeFileDate = program.lastModified();
    Label1.setStyleSheet("border-radius: 3px; background: " + colourOfVersion(s.gsExeVersion).name());
    Memo1.setText("檔案路徑 : " + programFileFolder() + s.gsExeName + "\n檔案時間 : " +
                  gfDateTimeText(true, s.gdExeFileDate) + "\n執行檔版本 : " + s.gsExeVersion);
}

void TFlog0::offerDatabases() {
    const Session& s = session();
    // A program called "ZuMis.exe" looks for "ZuMis.txt", then for "dblist.txt". If neither
    // exists, the database box is not shown.
    listFile_ = s.gsExeDir + QFileInfo(s.gsExeName).completeBaseName() + ".txt";
    if (!QFile::exists(listFile_))
        listFile_ = s.gsExeDir + "dblist.txt";
    if (!QFile::exists(listFile_))
        return;
    // Dropping the carriage returns and empty parts lets files with either line ending give the
    // same list.
    const QStringList lines =
        decodeText(readWholeFile(listFile_)).remove(u'\r').split(u'\n', Qt::SkipEmptyParts);
    CBdbs.setItems(lines);
    // The last database used comes before the first line of the file. An empty list gives an empty
    // text.
    CBdbs.setText(s.gsLastDbName.isEmpty() ? lines.value(0) : s.gsLastDbName);
    LbDatabase.show();
    CBdbs.show();
}

// Adds a typed database to the list and rewrites the file. Blank text is ignored, as is another
// spelling that namesSameDatabase() matches to a listed entry.
void TFlog0::rememberDatabase(const QString& text) {
    const QStringList listed = CBdbs.items();
    if (text.trimmed().isEmpty() || std::any_of(listed.begin(), listed.end(), [&](const QString& entry) {
            return namesSameDatabase(entry, text);
        }))
        return;
    CBdbs.setItems(CBdbs.items() << text);
    // A list that cannot be written is no reason to keep the user out.
    guarded([&] { writeWholeFile(listFile_, (CBdbs.items().join("\r\n") + "\r\n").toUtf8()); });
}

void TFlog0::BTNLOGINClick() {
    rememberDatabase(CBdbs.text());
    // A blank box means the program's own database, which is created here if it is missing.
    const QString database = CBdbs.text().trimmed().isEmpty() ? defaultDatabase() : CBdbs.text().trimmed();
    Session& s = session();
    // Login() is given only the database, so the name and password must be in the session before
    // the call.
    s.gsuser = s.gsLoginName = Edit1.trimmed();
    s.gsLoginPassword = Edit2.trimmed();
    // Emptied before the attempt, so a failed login leaves blank boxes and the cursor in the
    // first.
    Edit1.clear();
    Edit2.clear();
    Edit1.focus();
    if (FMain().Login(database))
        closeForm();
}

// Opens the list for editing by hand. The box shows the changes when the form is next created.
void TFlog0::CBdbsDblClick() {
#ifdef Q_OS_WIN
    dialogs().startProgram("notepad.exe", {listFile_});
#else
    dialogs().open(QUrl::fromLocalFile(listFile_));
#endif
}

} // namespace zumis
