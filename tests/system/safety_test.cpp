/*
 * Lets one test run in several processes at once. startColleague launches this same executable,
 * filtered to the current test, and SetUp in that process sees a colleague number other than 0,
 * takes over the starter's settings and key and goes to work on the given database. The colleague
 * reports with tell on its standard output, and told picks those lines out of what the starter has
 * read. The ZUMIS_TEST_ variables are the only link on the way in, so the names set in
 * startColleague must match those read in SetUp and colleagueNumber.
 */
#include "tests/system/safety_test.h"

#include "foundation/forms/edit_form.h"
#include "foundation/hand_overs.h"
#include "foundation/session.h"
#include "platform/io/files.h"

#include <QDir>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/prctl.h>
#endif

namespace zumis::test {
namespace {

const QString toldMark = "colleague: ";

} // namespace

unsigned seedOr(unsigned usual) {
    // A ZUMIS_SEED that is set but is no number gives seed 0, not the usual one.
    return qEnvironmentVariableIsSet("ZUMIS_SEED") ? qEnvironmentVariableIntValue("ZUMIS_SEED") : usual;
}

bool AgreeingClerk::confirm(const QString&) {
    // The handler is taken out before it runs, so it serves one question and may itself set the
    // handler for the next.
    fire(std::exchange(whileAsked, {}));
    return true;
}

std::optional<QString> AgreeingClerk::input(const QString&, const QString& prompt, const QString& initial,
                                            bool, bool) {
    return prompt.contains("登入密碼") ? "PW" : initial;
}

SafetyTest::~SafetyTest() {
    stop(); // while the clerk is there to take its boxes
}

void SafetyTest::SetUp() {
    if (colleagueNumber() == 0)
        return;
    // The program is stopped while its files are replaced; workOn starts it again on the copies.
    stop();
    for (const QFileInfo& file :
         QDir(qEnvironmentVariable("ZUMIS_TEST_OFFICE")).entryInfoList({"*.ini", "*.key"}, QDir::Files)) {
        // QFile::copy does not overwrite, so a file of the same name has to go first.
        QFile::remove(inHome(file.fileName()));
        QFile::copy(file.filePath(), inHome(file.fileName()));
    }
    workOn(qEnvironmentVariable("ZUMIS_TEST_DATABASE"));
}

FormDriver SafetyTest::startShipment() {
    return shipments()
        .press("BtnAdd")
        .enter({{"CUSTNO", "C1"}})
        .addLine({{"ITEMNO", "BOLT"}, {"SHIPQTY", 4}})
        .addLine({{"ITEMNO", "NUT"}, {"SHIPQTY", 10}});
}

FormDriver SafetyTest::collectionOf(const QString& number) {
    auto collection = open("出貨單沖帳作業");
    collection.as<CollectionTarget>().showReceivables("C1", 202403);
    return collection.goTo("qMain", {{"SHIPNO", number}});
}

bool SafetyTest::isEditing(const FormDriver& form) {
    const auto* editForm = dynamic_cast<TFA0*>(&form.as<Form>());
    return editForm && editForm->Editing;
}

void SafetyTest::workOn(const QString& database) {
    writeWholeFile(inHome("dblist.txt"), database.toUtf8());
    start();
    login();
    // heard also empties the list, so a later check sees only what came after the login.
    ASSERT_EQ(clerk.heard(), "");
    ASSERT_EQ(session().gDbMain.name(), database);
}

std::unique_ptr<QProcess> SafetyTest::startColleague(int number, const QString& database) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZUMIS_TEST_COLLEAGUE", QString::number(number));
    environment.insert("ZUMIS_TEST_OFFICE", inHome({}));
    environment.insert("ZUMIS_TEST_DATABASE", database);
    // What a killed process leaves behind, the engine's lock files too, stays out of the other tests' way.
    environment.insert("TMPDIR", inHome({}));
    environment.insert("XDG_CACHE_HOME", inHome("cache"));
    // The GTEST_ variables would steer the colleague's test runner too, for instance its sharding
    // or its report file. keys() returns a copy, so removing inside the loop is allowed.
    for (const QString& name : environment.keys())
        if (name.startsWith("FIREBIRD") || name.startsWith("GTEST_") || name == "ZUMIS_TEST_ENGINE")
            environment.remove(name);

    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::MergedChannels);
#ifndef Q_OS_WIN
    // This runs in the child before the program is loaded. The kernel then kills the colleague as
    // soon as the thread that started it ends.
    process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif
    // There is a current test only while one runs, so a colleague can be started only from within
    // a test.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // start does not wait: the caller has to wait for output or for the end of the process.
    process->start(QCoreApplication::applicationFilePath(),
                   {QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
    return process;
}

int SafetyTest::colleagueNumber() {
    return qEnvironmentVariableIntValue("ZUMIS_TEST_COLLEAGUE");
}

void SafetyTest::tell(const QString& line) {
    std::cout << (toldMark + line + u'\n').toStdString() << std::flush;
}

// From "colleague: saved 12", the word "saved" gives "12". The space after the word is part of the
// match, so "savedAll 12" is not found.
QStringList SafetyTest::told(const QString& output, const QString& word) {
    QStringList found;
    // Windows ends the lines of a program's output with a carriage return as well.
    for (const QString& line : QString(output).remove(u'\r').split(u'\n'))
        if (const QString start = toldMark + word + u' '; line.startsWith(start))
            found << line.mid(start.size());
    return found;
}

} // namespace zumis::test
