/*
 * Tests the parts tied to one computer: its configuration file, log files, file copies and checked
 * downloads. Files live in the test's home folder and are read back after each step, because a
 * refused operation must leave earlier contents alone. Downloads come from a local web server and
 * depend on the address and digests held in workstation().
 */
#include "foundation/session.h"
#include "foundation/workstation.h"
#include "platform/io/files.h"
#include "tests/support/database_test.h"
#include "tests/support/private_files.h"
#include "tests/support/web_server.h"

#include <QDir>

namespace zumis::test {
namespace {

class Workstation : public DatabaseTest {
    Session session_;
};

TEST_F(Workstation, ATypedPasswordIsSealedAtTheNextStart) {
    const QString ini = inHome("ZuMis.ini");
    // The password contains a comma, semicolon, backslash and equals sign, which a simple reader
    // of such files would split or drop. The line with gbDiagnostics is commented out and must
    // have no effect.
    writeWholeFile(ini, "; mine\r\nDbPassword = a,b;\\c=\r\n;gbDiagnostics=Y\r\nPort3=/dev/ttyUSB0\r\n");
    // The first round reads the typed password and seals it in the file; the second must get the
    // same password from the sealed form.
    for (int start = 0; start < 2; ++start) {
        loadWorkstationConfig();
        EXPECT_EQ(workstation().account.password, "a,b;\\c=");
    }
    EXPECT_TRUE(readWholeFile(ini).startsWith("; mine") && !readWholeFile(ini).contains("a,b;"));
    EXPECT_TRUE(onlyTheUserMayRead(ini));
    EXPECT_FALSE(showsDiagnostics());
    EXPECT_EQ(workstation().serialDevice(3), "/dev/ttyUSB0");
#ifdef Q_OS_WIN
    EXPECT_EQ(workstation().serialDevice(1), "COM1");
#else
    // Ports count from 1 but these devices from 0, so port 1 is ttyS0. Port 3 is named in the
    // file, and that name wins.
    EXPECT_EQ(workstation().serialDevice(1), "/dev/ttyS0");
#endif
}

TEST_F(Workstation, ALogGetsDatedLinesAndOneLevelOfFolder) {
    setNow(QDate(2024, 3, 5));
    gpWriteLog(inHome("logs/a.txt"), "abc");
    gpWriteLog(inHome("logs/a.txt"), "許");
    EXPECT_EQ(readWholeFile(inHome("logs/a.txt")), "24/03/05:[abc]   \r\n24/03/05:[許]   \r\n");
    // A missing logs folder is created, but here its parent is missing as well, and that is an
    // error.
    EXPECT_THROW(gpWriteLog(inHome("no/logs/a.txt"), "abc"), Error);
}

TEST_F(Workstation, AFailedCopyLeavesTheTargetAsItWas) {
    writeWholeFile(inHome("a"), "old");
    EXPECT_TRUE(gfCopyFile(inHome("a"), inHome("copies/b"), true));
    // The source changes so that an overwrite would show. With true an existing target refuses the
    // copy; with false a missing source must not empty the target first.
    writeWholeFile(inHome("a"), "new");
    boxes.expect("發生未知錯誤。").expect("發生未知錯誤。");
    EXPECT_FALSE(gfCopyFile(inHome("a"), inHome("copies/b"), true));
    EXPECT_FALSE(gfCopyFile(inHome("missing"), inHome("copies/b"), false));
    EXPECT_EQ(readWholeFile(inHome("copies/b")), "old");
}

TEST_F(Workstation, AProgramArrivesWithAllItsFilesCheckedOrNotAtAll) {
    WebServer server;
    server.serve("/Tool.exe", {"abc"});
    server.serve("/Hook.dll", {"abc"});
    const QString digestOfAbc = "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";
    const QStringList names{"Tool.exe", "Hook.dll"};
    const auto present = [&] { return QDir(inHome("support")).entryList(QDir::Files); };

    EXPECT_FALSE(downloadChecked(names, inHome("support"), false)); // no address yet
    boxes.expect("無法下載 Tool.exe").expect("Hook.dll 未通過");
    EXPECT_THROW(downloadChecked(names, inHome("support"), true), Abort);
    workstation().gsDownloadBaseUrl = server.url().toString();
    // Digests are filed under the lower-case file name, although the server and the list use
    // Tool.exe.
    workstation().digests["tool.exe"] = digestOfAbc;
    // Tool.exe now passes, but Hook.dll has no digest. Neither file may remain, since a program
    // without its library would be half installed.
    EXPECT_THROW(downloadChecked(names, inHome("support"), false), Abort);
    EXPECT_EQ(present(), QStringList{});

    workstation().digests["hook.dll"] = digestOfAbc;
    EXPECT_TRUE(downloadChecked(names, inHome("support"), true));
    EXPECT_EQ(present(), (QStringList{"Hook.dll", "Tool.exe"}));
}

} // namespace
} // namespace zumis::test
