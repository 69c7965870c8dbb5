/*
 * Checks the main window as the frame round the forms: opening, activating and closing them, the
 * bar of recent forms, focus and painting, log-out and exit, error reports, help and remote
 * support, and the rule of one running copy for each folder. Most tests drive the window through
 * ProgramTest and read the state from the widgets. Those on activation first wait until the window
 * system has made a window active, because focus and activation arrive as events. The last two
 * start the test program again as a second process, which learns its part from an environment
 * variable.
 */
#include "foundation/routines.h"
#include "foundation/workstation.h"
#include "platform/core/program_folder.h"
#include "platform/io/files.h"
#include "platform/widgets/theme.h"
#include "shell/catalog/form_catalog.h"
#include "shell/single_instance.h"
#include "shell/window/main_form.h"
#include "tests/driver/program_test.h"
#include "tests/support/paths.h"
#include "tests/support/web_server.h"

#include <QAbstractAnimation>
#include <QCryptographicHash>
#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace zumis::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Adds the captions of the recent forms bar and an error raised on demand.
class Desk : public ProgramTest {
protected:
    QStringList recentButtons() const {
        QStringList captions;
        for (const QAction* button : window().TBMRU.actions())
            captions << button->text();
        return captions;
    }

    // Throws inside guarded(), so the error takes the program's own way to the user and does not
    // end the test.
    static void raiseError() {
        guarded([] { throw Error("磁碟已滿"); });
    }
};

TEST_F(Desk, EveryFormOfTheCatalogHasItsOwnName) {
    QStringList names;
    for (const CatalogEntry& entry : formCatalog()) {
        // The catalogue finds a form by name, so the form has to answer to the same name, letter
        // case aside.
        EXPECT_EQ(entry.construct()->name().toUpper(), entry.name.toUpper());
        names << entry.name.toUpper();
    }
    // removeDuplicates() returns how many it took out; zero means that the names are unique.
    EXPECT_EQ(names.removeDuplicates(), 0);
}

TEST_F(Desk, AFormIsOpenedOnceAndActivatedWheneverTheUserReturnsToIt) {
    auto& customers = open("客戶主檔編輯").as<Form>();
    auto suppliers = open("廠商資料編輯");
    // A form fills the desk, and the one before it is minimised behind it.
    EXPECT_TRUE(customers.parentWidget()->isMinimized());

    // An activation shows in that it clears this.
    session().gsCurComNo = "B";
    // The form is already open, so the shortcut brings it back: the count of windows stays at 2.
    QTest::mouseClick(&window().get<Label>("lbl1"), Qt::LeftButton);
    EXPECT_EQ(window().activeForm(), &customers);
    EXPECT_EQ(customers.size(), window().desk.size());
    EXPECT_EQ(window().childCount(), 2);
    EXPECT_EQ(session().gsCurComNo, "");

    session().gsCurComNo = "B";
    // Leaving for another window and coming back is not a return to the form, so the mark set
    // above must survive it.
    QWidget box;
    for (QWidget* active : {&box, static_cast<QWidget*>(&window())}) {
        active->show();
        active->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(active));
    }
    EXPECT_EQ(session().gsCurComNo, "B");

    FormDriver(customers).close();
    // After the close the remaining form comes forward at full size and counts as activated.
    EXPECT_EQ(window().activeForm(), &suppliers.as<Form>());
    EXPECT_EQ(suppliers.as<Form>().size(), window().desk.size());
    // Asks what really lies at a point of the desk, since a form may be active and still be
    // covered.
    EXPECT_TRUE(suppliers.as<Form>().isAncestorOf(window().desk.childAt(200, 200)));
    EXPECT_EQ(session().gsCurComNo, "");
    // The start page gives up its room while a form is open and gets it back when the last one
    // closes.
    EXPECT_EQ(window().WB.width(), 0);
    suppliers.picture("form_on_desk").close();
    EXPECT_EQ(window().WB.width(), 600);
}

TEST_F(Desk, AFormThatSlidesInIsPaintedWhole) {
    // Where the desktop likes animations, as Windows does, an edit form slides in from the left.
    const bool animated = QApplication::isEffectEnabled(Qt::UI_General);
    // The effect is a setting of the whole application. The guard puts it back even when an ASSERT
    // leaves the test early.
    const auto restore = qScopeGuard([&] { QApplication::setEffectEnabled(Qt::UI_General, animated); });
    QApplication::setEffectEnabled(Qt::UI_General);
    auto& form = open("系統常數管理").as<Form>();
    // Proves that the form does slide in here; without an animation the comparison below would
    // show nothing.
    ASSERT_NE(form.findChild<QAbstractAnimation*>(), nullptr);
    // The animation is a child of the form and is gone when it has finished.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.findChild<QAbstractAnimation*>(); }));

    // What the window holds on the screen, against the window painted anew.
    const auto held = [&] { return window().screen()->grabWindow(window().winId()).toImage(); };
    const auto differing = [&] {
        // Both pictures take the same format, so that they differ in colour and not in how a pixel
        // is stored.
        const QImage shown = held().convertToFormat(QImage::Format_RGB32);
        const QImage painted = window().grab().toImage().convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                count += shown.pixel(x, y) != painted.pixel(x, y);
        return count;
    };
    // Waits for a match, since the last painting may reach the screen a little late.
    if (!QTest::qWaitFor([&] { return differing() == 0; })) {
        ADD_FAILURE() << differing() << " pixels of the window are not painted as the form shows";
        // Keeps what was on the screen, so that the missing part can be looked at afterwards.
        QDir().mkpath(buildPath("pictures"));
        held().save(buildPath("pictures/slid_in_form.png"));
    }
}

TEST_F(Desk, AClosedBoxGivesTheFocusBackToTheFormThatOpenedIt) {
    open("發票編輯作業");
    open("廠商資料編輯");
    open("客戶主檔編輯");
    // The invoice form was opened first, so two other forms lie over it.
    auto& invoiceForm = form("FAcInvoEdit").as<Form>();
    // What the form does to its focused box while the box is up.
    const std::vector<std::pair<const char*, std::function<void(QWidget&)>>> meanwhile{
        {"nothing", [](QWidget&) {}},
        {"disabled", [](QWidget& box) { box.setEnabled(false); }},
        {"hidden", [](QWidget& box) { box.hide(); }},
        {"deleted", [](QWidget& box) { delete &box; }},
    };
    for (const auto& [what, change] : meanwhile) {
        SCOPED_TRACE(what);
        // Only the active window can hold the focus, so this must come before setFocus().
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        // Turns null when the box is deleted, which the last case does while the message is up.
        const QPointer<QLineEdit> box = new QLineEdit(&invoiceForm);
        box->show();
        box->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box);
        // message() returns only when its box is closed. The timer fires in the loop of that box,
        // changes the line edit and then accepts the message.
        QTimer::singleShot(0, [&] {
            change(*box);
            if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                shown->accept();
        });
        Dialogs().message("Warning", "發票日期小於目前的最後發票日");
        // As the window manager does when the box has gone.
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        EXPECT_EQ(window().activeForm(), &invoiceForm);
        EXPECT_EQ(window().desk.activeSubWindow(), invoiceForm.parentWidget());
        // Whatever became of the box, the focus must stay within the form that owned it.
        EXPECT_TRUE(invoiceForm.isAncestorOf(QApplication::focusWidget()));
        // The box itself gets the focus back when it is still there and can take it.
        if (box && box->isVisible() && box->isEnabled()) {
            EXPECT_EQ(QApplication::focusWidget(), box);
        }
        // In the deleted case this is a null pointer, for which delete does nothing.
        delete box.data();
    }
}

TEST_F(Desk, AHandOverNeedsTheRightToItsTarget) {
    loginWithRights({{"客戶主檔編輯", "YNY&&*P*"}});
    auto& customers = open("客戶主檔編輯").as<Form>();
    // The part behind the three flags is handed to the open form unchanged.
    EXPECT_EQ(session().gsFormRight, "YNY&&*P*");
    for (const auto& [target, caption] :
         {std::pair{"FPKITSHIP", "銷貨出貨單作業"}, {"FAcPropEdit", "財產管理"}}) {
        boxes.expect(QString("你的權限無法進行") + caption + "之作業");
        // Opens the target by its name, as one form does for another, and so passes by the menu
        // that would have hidden it. guarded() returns false for the refusal.
        EXPECT_FALSE(guarded([&] { window().openForm(target); }));
    }
    // The refusal must leave the first form as it was: at full size and alone on the desk.
    EXPECT_TRUE(customers.parentWidget()->isMaximized());
    EXPECT_EQ(window().childCount(), 1);
}

TEST_F(Desk, RecentFormsGetOneButtonEachUntilLogOut) {
    setSetting("gbMenuShowOpenfrm", "Y");
    open("客戶主檔編輯").close();
    open("客戶主檔編輯").close();
    EXPECT_TRUE(window().TBMRU.isVisible());
    // The form was opened twice but has one button, and triggering that opens it a third time.
    window().menuItem("MUBTN0").trigger();
    EXPECT_TRUE(isOpen("FsaCustDtlEdit"));

    // One click on the status line hides the bar. Forms opened meanwhile are still added to it.
    QTest::mouseClick(&window().StatusBar1.message, Qt::LeftButton);
    open("廠商資料編輯");
    EXPECT_THAT(recentButtons(), ElementsAre("客戶主檔編輯", "廠商資料編輯"));
    EXPECT_FALSE(window().TBMRU.isVisible());
    // Counted as two clicks, this would show the bar and hide it again. It has to end up visible.
    QTest::mouseDClick(&window().StatusBar1.message, Qt::LeftButton);
    EXPECT_TRUE(window().TBMRU.isVisible());

    // Logging in again ends the earlier session, and its buttons go with it.
    login();
    EXPECT_THAT(recentButtons(), IsEmpty());
}

TEST_F(Desk, TheRecentFormsBarWrapsItsButtonsAtTheWindowsWidth) {
    setSetting("gbMenuShowOpenfrm", "Y");
    // Some forms may have something to say when they open, which does not matter here.
    boxes.onAnyMessage = [](const QString&) {};
    // Fills the bar from the menu itself, closing each form before the next, and stops at 24
    // buttons. Entries without a form, with a negative tag or not visible are passed over.
    for (const MenuEntry& entry : menuEntries()) {
        if (recentButtons().size() == 24)
            break;
        if (entry.needsRight() && entry.tag >= 0 && !entry.form.isEmpty() &&
            window().menuItem(entry.name).isVisible()) {
            chooseMenu(entry.caption);
            for (Form* form : window().forms())
                FormDriver(*form).close();
        }
    }
    // Fails when the menu has too few forms, so that the checks below can't pass on a bar that
    // never wrapped.
    ASSERT_EQ(recentButtons().size(), 24);
    savePicture(window(), "recent_forms");
    const QRect inside = window().rect();
    for (QAction* button : window().TBMRU.actions()) {
        SCOPED_TRACE(button->text().toStdString());
        // An action has no size of its own; the bar knows the widget that stands for it.
        QWidget* shown = window().TBMRU.widgetForAction(button);
        ASSERT_TRUE(shown && shown->isVisible());
        // At least the width it asks for, so that no caption is squeezed.
        EXPECT_GE(shown->width(), shown->sizeHint().width());
        // The button's place is worked out in the window's coordinates, and all of it has to lie
        // inside.
        EXPECT_TRUE(inside.contains(QRect(shown->mapTo(&window(), QPoint()), shown->size())));
    }
}

TEST_F(Desk, LogOutStopsAtAFormThatIsBeingEdited) {
    auto customers = open("客戶主檔編輯").press("BtnAdd").enter({{"CUSTNO", "C1"}});
    // Lies over the edited form, which therefore has to be brought forward by the refusal.
    open("廠商資料編輯");
    boxes.expect("尚在編輯狀態");
    chooseMenu("登出");
    EXPECT_EQ(session().gsuser, "ADMIN");
    EXPECT_EQ(window().activeForm(), &customers.as<Form>());
    // What was typed must still be there.
    EXPECT_EQ(customers["CUSTNO"], "C1");

    // Once the line is given up, the same menu entry logs out and cuts the connection.
    boxes.yes("確定要取消");
    customers.press("BtnCnl");
    chooseMenu("登出");
    EXPECT_FALSE(customers.isOpen());
    EXPECT_FALSE(session().gDbMain.connected());
}

TEST_F(Desk, ExitAsksFirst) {
    int ends = 0;
    window().onEnd = [&] { ++ends; };
    // Three answers for the three ways tried below: the menu, the window's close button, and the
    // menu again. The first two must leave the window up and onEnd uncalled.
    boxes.no("確定結束作業？").no("確定結束作業？").yes("確定結束作業？");
    chooseMenu("結束");
    window().close();
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(ends, 0);
    chooseMenu("結束");
    EXPECT_EQ(ends, 1);
}

TEST_F(Desk, AnUnhandledErrorIsShownWhateverElseFails) {
    start();
    // With nobody logged in, the box shows the full line with [SYS] as the user, and no log file
    // is written.
    boxes.expect("*** [SYS] 2024/03/15 10:30:00 : Error - 磁碟已滿");
    raiseError();
    EXPECT_FALSE(QFile::exists(inHome("ErrorLog.txt")));

    login();
    // After the login the box holds the bare message, and the full line goes to the log.
    boxes.expect("磁碟已滿");
    raiseError();
    EXPECT_THAT(readWholeFile(inHome("ErrorLog.txt")).toStdString(),
                HasSubstr("*** ADMIN 2024/03/15 10:30:00 : Error - 磁碟已滿"));

    // On the hour the server is asked for the time.
    setToday(QDate(2024, 3, 15), QTime(11, 0));
    // From here on each aid fails: the time is to come from a server that is cut off, and the
    // log's folder does not exist. The message must be shown regardless.
    session().gbNowFromServer = true;
    session().gDbMain.disconnect();
    session().gsErrLogFile = inHome("no/such/folder/ErrorLog.txt");
    // For this account a second box with the call trace follows the message.
    workstation().gsDeveloperAccount = "ADMIN";
    boxes.expect("磁碟已滿").operate([](QDialog& trace) {
        EXPECT_GT(trace.findChild<QPlainTextEdit*>()->blockCount(), 5);
    });
    raiseError();
}

TEST_F(Desk, TheFocusedBoxIsPainted) {
    chooseMenu("登出");
    auto loginForm = form("Flogin");
    const auto colour = [&] { return loginForm.get<Edit>("Edit1").palette().color(QPalette::Base); };
    EXPECT_EQ(colour(), bgr(15780518));

    // Switching to another window and back must not leave the colour behind in a box that loses
    // the focus afterwards.
    QWidget other;
    for (QWidget* active : {&other, static_cast<QWidget*>(&window())}) {
        active->show();
        active->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(active));
    }
    loginForm.focus("BTNLOGIN");
    EXPECT_EQ(colour(), QColor(Qt::white));
}

TEST_F(Desk, HelpPagesTheStartPageAndTheVendorPage) {
    // Neither help pages nor a vendor address exist yet, so both clicks must pass without opening
    // anything.
    chooseMenu("說明檔");
    QTest::mouseClick(&window().get<Label>("ImgLogo"), Qt::LeftButton);
    EXPECT_THAT(boxes.opened, IsEmpty());

    WebServer web;
    web.serve("/start", {"<p>早安</p>"});
    setSetting("gsVendorPageUrl", "https://vendor.example/");
    setSetting("gsStartPageUrl", web.url("/start").toString());
    // The page shows without a new login or restart, as soon as the changed setting has been taken
    // up and the text has arrived.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window().WB.toPlainText() == "早安"; }));

    QDir(inHome({})).mkdir("ZuMishelp");
    for (const QString page : {"FMain", "FsaSuppEdit"})
        writeWholeFile(inHome("ZuMishelp/" + page + ".htm"), "help");
    QTest::mouseClick(&window().get<Label>("ImgLogo"), Qt::LeftButton);
    // With no form open the help is the main window's page; with the supplier form in front, it is
    // that form's own.
    chooseMenu("說明檔");
    open("廠商資料編輯");
    chooseMenu("說明檔");
    EXPECT_THAT(boxes.opened, ElementsAre("https://vendor.example/", inHome("ZuMishelp/FMain.htm"),
                                          inHome("ZuMishelp/FsaSuppEdit.htm")));
}

TEST_F(Desk, RemoteSupportStartsOnlyWhatPassedItsCheck) {
    const auto digest = [](const QByteArray& bytes) {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    };
    // On Windows the folder is the machine's own, and may hold the downloads of an earlier run.
    QDir support(drivePath("C:\\support\\"));
    support.removeRecursively();
    // The files can't be had yet, and the message is that of the failed check.
    boxes.expect("未通過完整性檢查");
    chooseMenu("遠端協助");

    WebServer web;
    workstation().gsDownloadBaseUrl = web.url().toString();
    // The digests are filed under lower-case names, while the server offers the files in mixed
    // case.
    workstation().digests = {{"zurc2.exe", digest("client")},
                             {"remoteclienthook.dll", digest("hook")},
                             {"zuhost.exe", digest("host")}};
    web.serve("/ZuRc2.exe", {"client"});
    web.serve("/RemoteClientHook.dll", {"tampered"});
    web.serve("/ZuHost.exe", {"host"});
    // The hook differs from its digest. The client passes its own check, yet nothing is kept or
    // started, because the two belong together.
    boxes.expect("RemoteClientHook.dll 未通過完整性檢查");
    chooseMenu("遠端協助");
    EXPECT_THAT(support.entryList(QDir::Files), IsEmpty());
    EXPECT_THAT(boxes.opened, IsEmpty());

    web.serve("/RemoteClientHook.dll", {"hook"});
    chooseMenu("遠端協助");
    chooseMenu("遠端協助(Win7,Win10..)");
    // With this file in place, the same menu entry starts it in place of the downloaded host.
    writeWholeFile(support.filePath("RtcHost.exe"), "installed");
    chooseMenu("遠端協助(Win7,Win10..)");
    EXPECT_THAT(boxes.opened, ElementsAre(support.filePath("ZuRc2.exe"), support.filePath("ZuHost.exe"),
                                          support.filePath("RtcHost.exe")));
}

TEST_F(Desk, RepairsOpenInDiagnosticsModeOnly) {
    boxes.expect("[維修系統]開發尚未完成 !");
    chooseMenu("報修接單作業");
    // The refusal comes in place of the form, so the desk stays empty.
    EXPECT_EQ(window().childCount(), 0);
}

// The test runs itself once more as the second copy, a program of its own as when the clerk starts it again.
TEST(SecondStart, RestoresAndActivatesTheFirstsWindowOnlyFromTheSameFolder) {
    // The part of the second process: it says which copy it is and leaves before it could start
    // another.
    if (const QString folder = qEnvironmentVariable("ZUMIS_TEST_SECOND"); !folder.isEmpty()) {
        std::puts(SingleInstance(folder).isFirst() ? "first" : "second");
        return;
    }
    const QTemporaryDir folder, otherFolder;
    const auto startAgain = [](const QString& in) {
        QProcess copy;
        // setProcessEnvironment() replaces the whole environment, so the new variable is added to
        // a copy of the present one.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ZUMIS_TEST_SECOND", in);
        copy.setProcessEnvironment(environment);
        // Runs this one test in the new process. The filter has to be changed along with the
        // test's name.
        copy.start(QCoreApplication::applicationFilePath(),
                   {"--gtest_filter=SecondStart.RestoresAndActivatesTheFirstsWindowOnlyFromTheSameFolder"});
        // Our own loop goes on meanwhile: the second copy waits for our answer.
        EXPECT_TRUE(QTest::qWaitFor([&] { return copy.state() == QProcess::NotRunning; }, 30'000));
        // The test framework prints lines of its own, so the answer is picked out as the line that
        // holds nothing else.
        for (const QByteArray& line : copy.readAllStandardOutput().split('\n'))
            if (line.trimmed() == "first" || line.trimmed() == "second")
                return line.trimmed();
        return QByteArray();
    };
    {
        // Lives to the end of this block. The check behind the block relies on its having let go
        // of the folder by then.
        SingleInstance first(folder.path());
        ASSERT_TRUE(first.isFirst());
        QWidget window, other;
        first.bringForwardOnSecondStart(window);
        window.showMaximized();
        // Minimised from full size, so the window has to come back maximised and not at its normal
        // size.
        window.showMinimized();
        other.show();
        QApplication::setActiveWindow(&other);

        EXPECT_EQ(startAgain(otherFolder.path()), "first");
        EXPECT_TRUE(window.isMinimized());
        // The same folder in another spelling: paths are compared by what they mean, not letter by
        // letter.
        EXPECT_EQ(startAgain(folder.path() + "/./"), "second");
        EXPECT_FALSE(window.isMinimized());
        EXPECT_TRUE(window.isMaximized());
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }));
    }
    EXPECT_TRUE(SingleInstance(folder.path()).isFirst());
}

// The test runs itself once more as the copy that is killed while it holds the folder.
TEST(SecondStart, IsNotKeptOutByACopyThatWasKilled) {
    // The part of the copy to be killed: it takes the folder, says so and waits far longer than
    // the test needs.
    if (const QString held = qEnvironmentVariable("ZUMIS_TEST_HOLD"); !held.isEmpty()) {
        const SingleInstance first(held);
        std::puts(first.isFirst() ? "first" : "second");
        // Output to a pipe is buffered. Unflushed, the answer would stay in this process until it
        // is killed.
        std::fflush(stdout);
        QTest::qWait(60'000);
        return;
    }
    const QTemporaryDir folder;
    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZUMIS_TEST_HOLD", folder.path());
    copy.setProcessEnvironment(environment);
    copy.start(QCoreApplication::applicationFilePath(),
               {"--gtest_filter=SecondStart.IsNotKeptOutByACopyThatWasKilled"});
    QByteArray said;
    // Called again and again while waiting. It takes whole lines only and keeps the answer in
    // said, since the framework's own lines come in between.
    const auto answered = [&] {
        while (copy.canReadLine())
            if (const QByteArray line = copy.readLine().trimmed(); line == "first" || line == "second")
                said = line;
        return !said.isEmpty();
    };
    ASSERT_TRUE(QTest::qWaitFor(answered, 30'000));
    ASSERT_EQ(said, "first");
    // The folder is held by a living copy, which shows that the kill below is what frees it.
    EXPECT_FALSE(SingleInstance(folder.path()).isFirst());
    // A killed process runs no destructors, so whatever marks the folder as taken is left as it
    // was.
    copy.kill();
    // Until the process has really ended, the folder may still count as held.
    ASSERT_TRUE(copy.waitForFinished());
    EXPECT_TRUE(SingleInstance(folder.path()).isFirst());
}

} // namespace
} // namespace zumis::test
