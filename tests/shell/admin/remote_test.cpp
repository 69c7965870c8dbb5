/*
 * Runs the online update and the web upload login against a web server inside the test. The Update
 * fixture signs a small shell script with a fresh key pair, serves the script with its signature,
 * and points the settings at that server. The handler reads the fixture's fields at each request,
 * so a test shapes the next answer by changing newest or program before it opens the form. What
 * the form did is then read from its memo, from the files on disk and from the list of things the
 * program asked to open.
 */
#include "foundation/session.h"
#include "platform/core/program_folder.h"
#include "platform/core/secrets.h"
#include "platform/io/files.h"
#include "shell/admin/remote/swap_script.h"
#include "shell/window/main_form.h"
#include "tests/driver/program_test.h"
#include "tests/support/outside_tools.h"
#include "tests/support/web_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <sodium.h>

namespace zumis::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the event loop running while it waits, up to 30 seconds, since the answer arrives over the
// network. On a timeout the failure carries the memo's text, so the log shows what it said
// instead.
testing::AssertionResult comesToSay(const Memo& memo, const QString& text) {
    if (QTest::qWaitFor([&] { return memo.text().contains(text); }, 30'000))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << memo.text().toStdString();
}

// Gives libsodium the byte pointer it wants. The pointer carries no length, so the array must
// already have its full size when it is to be written to.
unsigned char* raw(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

class Update : public ProgramTest {
protected:
    Update() {
        // The secret key ends with this constructor, so the signature covers program as it stands
        // now. A test that changes program later serves bytes that no longer match it.
        QByteArray publicKey(crypto_sign_PUBLICKEYBYTES, 0), secretKey(crypto_sign_SECRETKEYBYTES, 0);
        crypto_sign_keypair(raw(publicKey), raw(secretKey));
        crypto_sign_detached(raw(signature), nullptr, raw(program), program.size(), raw(secretKey));
        // Called once for each request. GetNewExe gets the program and its signature in Base64;
        // other functions get the version number in newest.
        server.handle("/halvanereg", [this](const WebRequest& request) {
            const QJsonDocument call = QJsonDocument::fromJson(request.body);
            EXPECT_EQ(call["params"]["exename"].toString(), session().gsExeName);
            const QJsonObject download{{"result", QString(program.toBase64())},
                                       {"signature", QString(signature.toBase64())}};
            return WebResponse{
                QJsonDocument(call["function"] == "GetNewExe" ? download : QJsonObject{{"result", newest}})
                    .toJson()};
        });
        setSetting("gsUpdateServer", "127.0.0.1:" + QString::number(server.port()));
        setSetting("gsUpdatePublicKey", publicKey.toBase64());
        // Of this test alone: on Windows the tests that run side by side share the folder of the program
        // file.
        session().gsExeName = "Zu Mis's " + QString::number(QCoreApplication::applicationPid());
        session().gsExeVersion = "1.0.0.9";
        writeWholeFile(besideProgram(session().gsExeName), "the old program");
    }
    ~Update() override {
        // On Windows the program file lies apart from the program folder: what the update put beside it goes.
        if (QDir(programFileFolder()) == QDir(inHome(".")))
            return;
        for (const QString& name : {QString("udexe.bat"), session().gsExeName, "new/" + session().gsExeName})
            QFile::remove(besideProgram(name));
        // rmdir takes away an empty folder only, so the file in it has to go first.
        QDir().rmdir(besideProgram("new"));
    }
    static QString besideProgram(const QString& name) { return programFileFolder() + name; }
    // Returns once the form shows the server's answer, so that a caller presses a button on a form
    // that already knows the newest version.
    FormDriver openAfter(const QString& answer) {
        auto form = open("版本檢查及更新作業");
        EXPECT_TRUE(comesToSay(form.get<Memo>("MMMsg"), answer));
        return form;
    }

    WebServer server;
    QString newest = "1.0.0.10";
    QByteArray program = "#!/bin/sh\necho the new program runs\n";
    QByteArray signature = QByteArray(crypto_sign_BYTES, 0);
};

TEST_F(Update, IsOfferedForANewerVersionOnly) {
    // The same version, a lower one, a short one whose second part is 10 but whose first is 0, and
    // no version at all. None of them may offer the start button.
    for (const char* version : {"1.0.0.9", "1.0.0.8", "0.10", ""}) {
        newest = version;
        auto form = openAfter(newest.isEmpty() ? "目前無法提供線上更新功能" : "最新版本:" + newest);
        EXPECT_FALSE(form.offers("BtnStartUdExe")) << version;
        form.close();
    }
    setSetting("gsUpdateServer", "");
    openAfter("目前無法連線版本管理的主機");
}

TEST_F(Update, ASignedProgramReplacesTheRunningOne) {
    bool ended = false;
    // Takes the place of the program's end, so the test can see that the update asked for it and
    // then go on.
    window().onEnd = [&] { ended = true; };
    openAfter("最新版本:1.0.0.10").picture("admin-update").press("BtnStartUdExe");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 30'000));
    // Asserted, not expected, because the lines below index the first element.
    ASSERT_EQ(boxes.opened.size(), 1);
#ifdef Q_OS_WIN
    // Beside the installed program, which it is to replace, and not among the workstation's files
    EXPECT_EQ(boxes.opened[0], besideProgram("udexe.bat"));
    EXPECT_EQ(readWholeFile(besideProgram("new/" + session().gsExeName)), program);
#endif
    SKIP_ON_WINDOWS("/bin/sh to run the swap script");
    EXPECT_TRUE(boxes.opened[0].endsWith(inHome("udexe.sh")));

    // The shell gets the script's path as $0 and sources it, with sleep redefined to do nothing,
    // so its pauses cost no time. The program name holds blanks and an apostrophe, which puts the
    // script's quoting to use as well.
    EXPECT_EQ(outputOf("/bin/sh", {"-c", "sleep() { :; }; . \"$0\"", inHome("udexe.sh")}).trimmed(),
              "the new program runs");
    EXPECT_EQ(readWholeFile(inHome("old" + session().gsExeName)), "the old program");
}

TEST_F(Update, NothingUnsignedIsKeptOrStarted) {
    // Changed after the fixture signed it, so the download arrives whole but its signature does
    // not fit.
    program += "echo tampered\n";
    auto form = openAfter("最新版本").press("BtnStartUdExe");
    EXPECT_TRUE(comesToSay(form.get<Memo>("MMMsg"), "嘗試下載新版本執行檔失敗"));
    form.close();
    // Without a public key there is nothing to check a signature with, and the box names the
    // missing setting.
    setSetting("gsUpdatePublicKey", "");
    boxes.expect("gsUpdatePublicKey");
    openAfter("最新版本").press("BtnStartUdExe");
    EXPECT_THAT(QDir(inHome("new")).entryList(QDir::Files), ElementsAre());
    EXPECT_THAT(boxes.opened, ElementsAre());
}

// A batch file reads a single percent sign as the start of a variable, so "5%" has to become
// "5%%". The ampersand can stay as it is, because it stands inside quotes.
TEST(SwapScript, QuotesItsPathsOnWindows) {
    EXPECT_THAT(windowsSwapScript("C:\\A & 5%\\", "ZuMis.exe").toStdString(),
                HasSubstr(R"(copy "C:\A & 5%%\new\ZuMis.exe"  "C:\A & 5%%\ZuMis.exe")"));
}

using WebUpload = ProgramTest;

TEST_F(WebUpload, LogsInWithTheProtectedPassword) {
    WebServer server;
    server.serve("/uploadlogin", {R"({"result": "驗證完成"})"});
    setSetting("gsWebUploadServer", server.url().toString());
    auto form = openHidden("FWebRecUpLoad");
    // Without an account the form does not offer the login.
    EXPECT_FALSE(form.offers("BtnLogIn"));
    form.close();

    setSetting("asWebAccno", "acme");
    // The setting holds the sealed form, while the request body checked below holds s3cret: the
    // form has to unseal it before sending.
    setSetting("asWebPw", seal("s3cret"));
    form = openHidden("FWebRecUpLoad").press("BtnLogIn");
    EXPECT_TRUE(comesToSay(form.get<Memo>("MmMsg"), " 帳號:acme驗證完成\n請按「上傳客戶及產品基本資料」"));
    EXPECT_EQ(server.requests.at(0).body,
              R"({"function":"weblogin","params":{"login":{"webaccno":"acme","webpw":"s3cret"}}})");
    form.picture("admin-web-upload");
}

} // namespace
} // namespace zumis::test
