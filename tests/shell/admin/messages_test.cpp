/*
 * Follows messages between three users from sending to reply, confirmation and deletion, and
 * checks the pop-ups and the notice shown after login. Each login switches the program to another
 * user, so a form must be opened anew before its buttons reflect that user's rights. Pop-ups
 * appear some time after their cause, so the tests wait for them with the event loop running. A
 * confirmation date of 8888-08-08 means not yet confirmed.
 */
#include "platform/db/transaction.h"
#include "platform/io/files.h"
#include "platform/widgets/check_list.h"
#include "shell/window/main_form.h"
#include "tests/driver/program_test.h"
#include "tests/support/outside_tools.h"
#include "tests/support/patterns.h"

#include <QProcess>
#include <QTest>

namespace zumis::test {
namespace {

using testing::ElementsAre;

const QString messagesForm = "訊息管理";

class Messages : public ProgramTest {
protected:
    Messages() {
        // The database stamps the sending time by its own clock.
        setToday(QDate::currentDate());
        addUser("AMY", {{messagesForm, "YYY&&"}}, "阿美");
        // BOB's rights differ from the others' in the third letter, and he is the one who is not
        // offered BtnDlt.
        addUser("BOB", {{messagesForm, "YYN&&"}}, "阿寶");
        addUser("CAT", {{messagesForm, "YYY&&"}}, "阿貓");
    }
    // The number also sets the sending time in seconds from now, so a higher number is always the
    // later message. The parties are given by display name, not by login.
    void send(int number, const char* from, const char* to, const char* text) {
        insert("jmismsg", {{"msgno", number},
                           {"fromemp", from},
                           {"toemp", to},
                           {"msg", text},
                           {"senddt", QDateTime::currentDateTime().addSecs(number)},
                           {"cfmdt", noDate}});
    }
    /// The texts of the pop-ups, once there are that many.
    QStringList popUps(int count) {
        const auto frames = [&] { return window().findChildren<QWidget*>("ZuMSN"); };
        std::ignore = QTest::qWaitFor([&] { return frames().size() >= count; }, 20'000);
        QStringList texts;
        for (const QWidget* frame : frames())
            texts << frame->findChild<QLabel*>("text")->text();
        return texts;
    }
};

TEST_F(Messages, GoToEachRecipientAndComeBackAsReplies) {
    // The length is given explicitly because the content starts with a zero byte, which would
    // otherwise end it at once.
    writeWholeFile(inHome("plan.bin"), QByteArray("\0\xff plan", 7));
    login("AMY");
    auto form = open(messagesForm);
    EXPECT_FALSE(form.offers("CBLbUser"));
    boxes.choose(inHome("plan.bin"));
    form.press("BtnAdd").enter({{"DBMsg", "三點開會"}}).press("btnattach");
    form.get<CheckList>("CBLbUser").tickOnly({"阿寶", "阿貓"});
    form.press("BtnSav");
    // Ticking two users stores two records, each with its own copy of the 7-byte attachment.
    EXPECT_THAT(rows("select fromemp, toemp, msg, octet_length(attach) from jmismsg order by msgno"),
                ElementsAre("阿美|阿寶|三點開會|7", "阿美|阿貓|三點開會|7"));

    login("BOB");
    form = open(messagesForm);
    // The recipient can answer but not alter the message itself.
    EXPECT_FALSE(form.offers("DBMsg"));
    boxes.choose(inHome("saved.bin"));
    form.press("bFilesaveas").enter({{"DBReply", "會到"}}).press("BtnSav");
    EXPECT_EQ(readWholeFile(inHome("saved.bin")), readWholeFile(inHome("plan.bin")));
    // Saving a reply also confirms receipt, stamped with the test's clock.
    EXPECT_EQ(form["CFMDT"].dateTime().time(), QTime(10, 30));

    login("AMY");
    EXPECT_TRUE(popUps(1).value(0).endsWith("阿寶覆訊 會到"));
    form = open(messagesForm).goTo("qMain", {{"TOEMP", "阿寶"}}).picture("admin-messages");
    // A message that its recipient has confirmed can no longer be deleted by the sender.
    EXPECT_FALSE(form.offers("BtnDlt"));
    form.press("btnreplycfm");
    EXPECT_FALSE(form.offers("btnreplycfm"));
    // The filter keeps only what is still unconfirmed, here the copy for 阿貓, which AMY may delete
    // after entering her password.
    form.enter({{"uncfm", true}});
    EXPECT_THAT(form.rows("qMain", "MTYPE,TOEMP"), ElementsAre("送出|阿貓"));
    boxes.type("登入密碼", "PW").yes("刪除本筆資料");
    form.press("BtnDlt");
    EXPECT_THAT(rows("select toemp from jmismsg where replycfmdt < '8888-08-08'"), ElementsAre("阿寶"));
    EXPECT_EQ(scalar("select count(*) from jmismsg"), 1);
}

TEST_F(Messages, OnlyTheRecipientConfirmsAndDeleteNeedsItsRight) {
    for (const int number : {1, 2, 3})
        send(number, "阿美", "阿寶", "收到請回");
    send(4, "阿寶", "阿美", "我的");
    login("BOB");
    const auto unconfirmed = [&] {
        return rows("select msgno from jmismsg where cfmdt = '8888-08-08' order by 1");
    };
    // Message 4 is BOB's own: he is not its recipient, so he cannot confirm it, and he lacks the
    // right to delete it.
    auto form = open(messagesForm).goTo("qMain", {{"MSGNO", 4}});
    EXPECT_FALSE(form.offers("BtnDlt"));
    EXPECT_FALSE(form.offers("btnrcvcfm"));
    form.goTo("qMain", {{"MSGNO", 2}}).press("btnrcvcfm");
    EXPECT_THAT(unconfirmed(), ElementsAre("1", "3", "4"));
    // Confirms all the remaining messages to BOB in one go; number 4 stays open because it is
    // addressed to 阿美.
    form.press("BitBtn3");
    EXPECT_THAT(unconfirmed(), ElementsAre("4"));
}

// The other program is this test once more, in a process of its own that writes through an engine of its own.
TEST_F(Messages, PopUpAtLoginAndWhenAnotherProgramSendsOne) {
    // Only the child process finds this variable set. It writes one message and returns before the
    // rest of the test, which would otherwise start yet another child.
    if (const QString database = qEnvironmentVariable("ZUMIS_TEST_SEND_TO"); !database.isEmpty()) {
        db::Connection connection;
        connection.connect(database);
        // Adding 1 to a Firebird timestamp moves it on by a day, so this message is later than the
        // two sent by the parent.
        db::Transaction(connection, db::Transaction::AutoCommit)
            .execute("insert into jmismsg (msgno, fromemp, toemp, msg, senddt)"
                     " values (3, '阿貓', '阿寶', '下班了', current_timestamp + 1)");
        return;
    }
    send(1, "阿美", "阿寶", "較早");
    send(2, "阿美", "阿寶", "較晚");
    login("BOB");
    // Two messages are waiting, but login shows a single pop-up, for the later one.
    ASSERT_EQ(popUps(1).size(), 1);
    EXPECT_TRUE(popUps(1)[0].endsWith("阿美來訊 較晚"));

    QProcess sender;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZUMIS_TEST_SEND_TO", inHome("ZuMis.fdb"));
    sender.setProcessEnvironment(environment);
    sender.setProcessChannelMode(QProcess::MergedChannels);
    // The filter limits the child to this very test, which then takes the branch at its top.
    sender.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=Messages.PopUpAtLoginAndWhenAnotherProgramSendsOne"});
    // Our own loop goes on meanwhile, and hears of the message while the sender runs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sender.state() == QProcess::NotRunning; }, 120'000));
    // The channels are merged, so a failure of the child shows its complete output here.
    ASSERT_EQ(sender.exitCode(), 0) << sender.readAll().toStdString();
    ASSERT_TRUE(popUps(2).value(1).endsWith("阿貓來訊 下班了"));
    QTest::mouseClick(window().findChildren<QLabel*>("text").last(), Qt::LeftButton);
    EXPECT_TRUE(isOpen("FMisMsgEdit"));
}

using Notices = ProgramTest;

TEST_F(Notices, AreShownAtLoginUntilDeleted) {
    // The notice page is filled at login, so each check has to log in again.
    const auto shownAfterLogin = [&] {
        login();
        return window().WB.toPlainText().toStdString();
    };
    const auto save = [&](const char* text) {
        open("公佈欄編輯作業").enter({{"Memo1", text}}).press("BtnSav");
    };

    // A text this short is not shown as a notice at all.
    save("太短的公告");
    EXPECT_EQ(shownAfterLogin(), "");
    // Markup is rendered, so the page's plain text comes back without the tags.
    save("<p>本週五下午全廠盤點</p>");
    EXPECT_EQ(shownAfterLogin(), "本週五下午全廠盤點");
    save("本週五下午全廠盤點\n請於中午前完成入庫");
    form("FMisNotify").picture("admin-notice");
    // Saving an empty text does not remove the notice: the former one is still shown afterwards,
    // with its line break kept.
    save("");
    EXPECT_THAT(shownAfterLogin(), ContainsPattern("公佈欄.*全廠盤點\n請於中午前"));
    savePicture(window(), "admin-notice-page");

    // Only the delete button takes the notice away, together with its file.
    open("公佈欄編輯作業").press("BtnDlt");
    EXPECT_FALSE(QFile::exists(inHome("notify.txt")));
    EXPECT_EQ(shownAfterLogin(), "");
}

} // namespace
} // namespace zumis::test
