/*
 * Runs the real program for a test and drives it through its window, with SQL for whatever has to
 * be prepared. A LoggedIn test copies a template database that is tied to the build, starts the
 * program on the copy and logs in; a NotStarted test only gets the fixed clock. The fixture owns
 * the one Application: start() replaces it, stop() destroys it, and window() is valid only between
 * the two. Steps such as menu choices and logins let pending events run, so that the next step
 * meets forms in their final state. The destructor closes the program before it checks the books.
 */
#include "tests/driver/program_test.h"

#include "foundation/routines.h"
#include "foundation/workstation.h"
#include "platform/core/secrets.h"
#include "platform/db/forced_writes.h"
#include "shell/application.h"
#include "shell/login/company_database.h"
#include "shell/window/main_form.h"

#include <QFileInfo>
#include <QMenuBar>
#include <QTest>
#include <sodium.h>

namespace zumis::test {
namespace {

/// A hash names its own cost, so the cheapest one passes the real check in no time.
QString quickHash(const QByteArray& password) {
    char hash[crypto_pwhash_STRBYTES];
    // sodium_init returns 1 when the library is already set up, so only a negative result is a
    // failure.
    if (sodium_init() < 0 || crypto_pwhash_str(hash, password.constData(), password.size(),
                                               crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN) != 0)
        throw Error("Cannot hash a password");
    return hash;
}

/// The schema, the formats and the settings' defaults are all compiled in, so each build gets its own
/// template.
QByteArray thisBuild() {
    // The key joins the modification time in milliseconds and the file size, as in
    // "1710000000000/5000000", so a rebuild that changes either one gets a new template.
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return QByteArray::number(program.lastModified().toMSecsSinceEpoch()) + '/' +
           QByteArray::number(program.size());
}

/// Does what the event loop would between two of the user's steps.
void settle() {
    // Without a running event loop, processEvents does not carry out deleteLater, so those
    // deletions are sent separately; the null receiver means every object.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const MenuEntry& entryCaptioned(const QString& caption) {
    for (const MenuEntry& entry : menuEntries())
        if (entry.caption == caption)
            return entry;
    throw Error("The menu has no entry " + caption);
}

} // namespace

ProgramTest::ProgramTest(Start state) {
    // Set before the early return, so that a NotStarted test has the fixed date too.
    setNow(QDate(2024, 3, 15));
    if (state == NotStarted)
        return;
    copyTemplate(
        thisBuild(), [this](const QString& path) { fillTemplate(path); }, inHome("ZuMis.fdb"),
        QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    start();
    login();
}

ProgramTest::~ProgramTest() {
    // The program closes first, so the check also sees whatever it writes on closing. A NotStarted
    // test may have no database, hence the test for the file.
    stop();
    if (checksBooks && QFile::exists(inHome("ZuMis.fdb")))
        guarded([&] { EXPECT_TRUE(booksAreSound()); });
}

// One login is made beforehand, because the first one registers all the settings.
void ProgramTest::fillTemplate(const QString& path) {
    createCompanyDatabase(path);
    // Firebird then leaves flushing to the operating system, which is faster. The setting is kept
    // in the database itself, not in the connection.
    db::setForcedWrites(path, false);
    db::Connection connection;
    connection.connect(path);
    // Each statement commits by itself, so the program, which has its own connection, finds the
    // user and the setting when it starts below.
    db::Transaction sql(connection, db::Transaction::AutoCommit);
    sql.execute("insert into jmisuser (empname, loginpassword) values ('ADMIN', ?)", {quickHash("PW")});
    sql.execute("update or insert into jmisconst (constno, constdata) values ('gbNowFromServer', 'N')");
    start();
    session().gsLoginName = "ADMIN";
    session().gsLoginPassword = "PW";
    if (!window().Login(path))
        throw Error("Cannot log in to the template database");
    stop();
    // Each test's program folder has a key of its own.
    for (const Record& setting : sql.select("select constno, constdata from jmisconst"))
        if (isSealed(setting[1].text()))
            sql.execute("delete from jmisconst where constno = ?", {setting[0]});
}

void ProgramTest::start() {
    // The old Application has to be gone before the next one is constructed, and make_unique alone
    // would build the new one first.
    stop();
    application_ = std::make_unique<Application>();
    window().resize(1366, 768);
    window().show();
    window().activateWindow();
    // Key presses need an active window. A timeout is recorded as a failure, but the test goes on.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
}

void ProgramTest::stop() {
    application_.reset();
    settle();
}

TFMain& ProgramTest::window() const {
    return application_->window();
}

void ProgramTest::login(const QString& user, const QString& password) {
    if (window().loggedIn())
        chooseMenu("登出");
    form("Flogin").enter({{"Edit1", user}, {"Edit2", password}}).press("BTNLOGIN");
    settle();
}

void ProgramTest::addUser(const QString& user, const Rights& rights, const QString& signature) {
    execute("update or insert into jmisuser (empname, loginpassword, emplevel) values (?, ?, ?)",
            {user, quickHash("PW"), signature});
    // Old rights go first, so a second call for the same user replaces them instead of adding to
    // them.
    execute("delete from jmisuserform where empname = ?", {user});
    // The rights string is cut by position. "YNY&&[電話]*P*" gives btnadd Y, btnmdf N and btndlt Y,
    // skips the two characters "&&" and puts "[電話]*P*" into hidefield. The muname column takes the
    // entry's name without its first two characters, in capitals.
    for (const auto& [caption, flags] : rights)
        insert("jmisuserform", {{"empname", user},
                                {"mucaption", caption},
                                {"muname", entryCaptioned(caption).name.mid(2).toUpper()},
                                {"btnadd", flags.mid(0, 1)},
                                {"btnmdf", flags.mid(1, 1)},
                                {"btndlt", flags.mid(2, 1)},
                                {"hidefield", flags.mid(5)}});
}

void ProgramTest::loginWithRights(const Rights& rights, const QString& user, const QString& signature) {
    addUser(user, rights, signature);
    login(user);
}

void ProgramTest::chooseMenu(const QString& caption) {
    settle();
    MenuItem& item = window().menuItem(entryCaptioned(caption).name);
    // Visibility is checked first, so a test cannot go through an entry that the user would not
    // see.
    if (!window().mm1.isVisible() || !item.isVisible())
        throw Error("The user's menu does not offer " + caption);
    item.trigger();
    settle();
}

FormDriver ProgramTest::open(const QString& caption) {
    chooseMenu(caption);
    return form(entryCaptioned(caption).form);
}

FormDriver ProgramTest::openHidden(const QString& formName) {
    // Every entry that leads to the form is made visible. If there is none, the loop does nothing
    // and openForm still runs.
    for (const MenuEntry& entry : menuEntries())
        if (entry.form.compare(formName, Qt::CaseInsensitive) == 0)
            window().menuItem(entry.name).setVisible(true);
    settle();
    guarded([&] { window().openForm(formName); });
    return form(formName);
}

FormDriver ProgramTest::form(const QString& formName) {
    Form* found = window().findForm(formName);
    if (!found)
        throw Error(formName + " is not open");
    guarded([&] { window().bringToFront(*found); });
    QApplication::processEvents();
    return FormDriver(*found);
}

bool ProgramTest::isOpen(const QString& formName) const {
    return window().findForm(formName);
}

QString ProgramTest::status() const {
    return statusText();
}

void ProgramTest::setSetting(const QString& key, const QString& value) {
    // Keys are cut to 20 characters, so two that agree that far share one row. The update ignores
    // case, and a row is inserted only when none was changed.
    const QString stored = key.left(20);
    if (execute("update jmisconst set constdata = ? where upper(constno) = ?", {value, stored.toUpper()}) ==
        0)
        insert("jmisconst", {{"constno", stored}, {"constdata", value}});
    // The settings already read are dropped first, so that LoadSettings picks up the stored value.
    forgetSettings();
    window().LoadSettings();
    if (window().activeForm())
        window().collapseBrowser();
}

void ProgramTest::setDiagnostics(bool on) {
    workstation().gbDiagnostics = on;
    window().LoadSettings();
}

void ProgramTest::setToday(QDate date, QTime time) {
    setNow(date, time);
    gpGetServerTime(true);
}

} // namespace zumis::test
