/*
 * Works the forms that maintain the program's constants, parameter lists, phrases and work
 * calendar. The tests act on a form as a clerk would and then read the tables with SQL, so that
 * what is shown and what is stored are checked apart from each other. Questions and warnings are
 * queued on boxes before the press that raises them, in the order in which they will come.
 */
#include "foundation/session.h"
#include "platform/core/secrets.h"
#include "shell/admin/calendar_form.h"
#include "tests/driver/program_test.h"
#include "tests/support/outside_tools.h"
#include "tests/support/report_catcher.h"

namespace zumis::test {
namespace {

using testing::ElementsAre;

class SettingsEditor : public ProgramTest {
protected:
    // Reads the table itself and not the form's data set, so it sees a change only once it has
    // been saved.
    QString stored(const char* key) {
        return scalar("select constdata from jmisconst where constno = ?", {key}).text();
    }
    // The text as the grid displays it for the current row. For a secret it differs from the
    // stored value.
    static QString shownValue(FormDriver& form) { return form.set("qMain")["CONSTDATA"].displayText(); }
};

TEST_F(SettingsEditor, ListsByWhoAsksAndAppliesOnClosing) {
    insert("jmisconst", {{"constno", "gsInner"}, {"constdesc", "[sys]內部"}});
    loginWithRights({{"系統常數管理", "YYY&&"}});
    auto form = open("系統常數管理").picture("admin-settings");
    const auto lists = [&](const char* key) { return form.rows("qMain", "CONSTNO").contains(key); };
    EXPECT_TRUE(lists("gsBackUpPath"));
    EXPECT_FALSE(lists("gsPilotADOString"));
    // The box widens the list to gsPilotADOString, but gsInner, whose description begins with
    // [sys], stays out even then.
    form.enter({{"CBAll", true}});
    EXPECT_TRUE(lists("gsPilotADOString"));
    EXPECT_FALSE(lists("gsInner"));
    // A search by key accepts the SQL wildcard and finds gsPilotADOString although the plain list
    // leaves it out.
    form.enter({{"CBAll", false}}).submit("edno", "gsPilot%");
    EXPECT_THAT(form.rows("qMain", "CONSTNO"), ElementsAre("gsPilotADOString"));

    form.submit("edno", "gsBackUpPath").editLine({{"CONSTDATA", "bak/"}}, "qMain");
    EXPECT_EQ(stored("gsBackUpPath"), "bak/");
    // The row is already stored at this point; the running session is checked for the new value
    // after the form has closed.
    form.close();
    EXPECT_EQ(session().gsBackUpPath, "bak/");
}

// A row is stored as soon as it is left, and a change taken back with Esc leaves nothing to save: the editor
// then closes at once, as the first-day guide tells the clerk.
TEST_F(SettingsEditor, NeedsNoSaveWhenAChangeIsTakenBack) {
    // The pattern has to match at least two rows, because the cursor needs another row to move to.
    auto form = open("系統常數管理").submit("edno", "gs%Path").focusCell("CONSTDATA", "qMain");
    const QStringList keys = form.rows("qMain", "CONSTNO");
    ASSERT_GE(keys.size(), 2);
    typeKeys("bak/\n");
    EXPECT_EQ(stored(keys[0].toUtf8().constData()), "bak/");
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Up);
    // Escape is pressed twice after the typing. The stored value must still be the one from
    // before, and no save may be offered.
    typeKeys("tmp/\x1b\x1b");
    EXPECT_FALSE(form.offers("BtnSav"));
    form.press("BtnCls");
    EXPECT_FALSE(form.isOpen());
    EXPECT_EQ(stored(keys[0].toUtf8().constData()), "bak/");
}

TEST_F(SettingsEditor, NeverStoresOrShowsASecretInTheClear) {
    auto form = open("系統常數管理").submit("edno", "gsUserInitPassword");
    // Queues the answer to the prompt that BtnSecret opens, so it must come before the press.
    boxes.type("初始密碼", "s3cret");
    form.press("BtnSecret");
    EXPECT_EQ(unseal(stored("gsUserInitPassword")), "s3cret");
    EXPECT_EQ(shownValue(form), "********");

    // The braces make the semicolon part of the password. A plain split at semicolons would cut it
    // to "{a" and show the rest. The display masks the password and moves it to the end.
    form.submit("edno", "gsPilotADOString").editLine({{"CONSTDATA", "DSN=hr;PWD={a;b};UID=me"}}, "qMain");
    EXPECT_EQ(shownValue(form), "DSN=hr;UID=me;PWD=********");
    // Runs when the next dialog opens. The parts entered here hold no password, and the checks
    // below show that the earlier one is kept.
    boxes.operate([](QDialog& dialog) {
        FormDriver(dynamic_cast<Dialog&>(dialog))
            .enter({{"MmParts", "DSN=pay\nUID=me"}})
            .picture("admin-connection")
            .press("BtnOk");
    });
    form.press("BtnBuitADO").press("BtnSav");
    // section() cuts at "PWD=": the text before it is compared as it stands, the text after it
    // only once unsealed.
    EXPECT_EQ(stored("gsPilotADOString").section("PWD=", 0, 0), "DSN=pay;UID=me;");
    EXPECT_EQ(unseal(stored("gsPilotADOString").section("PWD=", 1)), "{a;b}");

    // Without the key file the stored secret can't be unsealed, and the status line has to speak
    // of other workstations.
    QFile::remove(inHome("ZuMis.key"));
    form.submit("edno", "gsUserInitPassword");
    EXPECT_TRUE(status().contains("其他工作站"));
}

using CodeLists = ProgramTest;

TEST_F(CodeLists, AGroupShowsItsTitledColumnsAndPrintsLabels) {
    const QString group = "[MIS]BARCODE_條碼值";
    auto form = open("參數檔管理作業").enter({{"CBParamName", group}});
    EXPECT_TRUE(form.offers("DbE1"));
    EXPECT_FALSE(form.offers("DbE2"));
    form.addLine({{"PARAMS0", "ok-1"}, {"PARAMS1", "合格"}});
    // Choosing another group while a line is unsaved brings this warning. The save that follows
    // still stores the line under the first group.
    boxes.expect("尚在編輯狀態");
    form.enter({{"CBParamName", "QRD"}}).picture("admin-parameters").press("BtnSav");
    EXPECT_THAT(rows("select params0, params1 from jmisparad where paramname = ?", {group}),
                ElementsAre("ok-1|合格"));

    // Has to exist before the refresh, since it catches the report which that press produces.
    ReportCatcher reports;
    form.doubleClick("DBGrid2").enter({{"CBQRD", "參數條碼標籤"}}).press("BtnRfh");
    // The barcode is read back from the printed picture, which proves that it can be scanned and
    // not merely that it was drawn.
    EXPECT_THAT(scannedFrom(reports.image()), ElementsAre("ok-1"));
    reports.savePictures("admin-parameter-labels");
}

TEST_F(CodeLists, TheAllowanceGroupFillsItself) {
    const QString group = "[HR]PLUSCUT_其他津貼與扣款";
    insert("jmisparam", {{"paramname", group}, {"params0", "欄位"}});
    // The group is chosen, saved and chosen again; its rows are counted after the second choice.
    open("參數檔管理作業").enter({{"CBParamName", group}}).press("BtnSav").enter({{"CBParamName", group}});
    const QStringList added =
        rows("select params0 from jmisparad where paramname = ? order by pk_param", {group});
    EXPECT_EQ(added.size(), 12);
    EXPECT_THAT(added.mid(0, 2), ElementsAre("津貼1&plus1name", "扣款1&cut1name"));
}

TEST_F(CodeLists, PhrasesAreTypedIntoTheGrid) {
    auto form = open("片語檔編輯").press("BtnAdd");
    // The tab carries the typing from the first column into the second.
    typeKeys("2\t貨到付款");
    // Entered second but numbered 1, this phrase is listed before the one numbered 2: the order
    // follows PARAMS1. The group name in PARAMNAME is filled in without being typed.
    form.press("BtnSav").addLine({{"PARAMS1", "1"}, {"PARAMS0", "急件"}}, "qMain").press("BtnSav");
    EXPECT_THAT(form.picture("admin-phrases").rows("qMain", "PARAMNAME,PARAMS0"),
                ElementsAre("REMARK_片語檔|急件", "REMARK_片語檔|貨到付款"));
}

// A plain Saturday gives R, a Sunday N and a working day Y. 10 October fell on a Saturday in 2020
// and stays R, while Monday the 12th becomes H; in 2021 it fell on a Sunday, and Monday the 11th
// becomes H.
TEST(DayTypes, FollowTheWeekAndTheFixedHolidays) {
    const std::pair<QDate, const char*> days[] = {
        {{2024, 1, 1}, "H"},   {{2024, 1, 2}, "H"},   {{2024, 1, 3}, "Y"},   {{2024, 1, 6}, "R"},
        {{2024, 1, 7}, "N"},   {{2024, 11, 1}, "Y"},  {{2020, 10, 10}, "R"}, {{2020, 10, 12}, "H"},
        {{2021, 10, 11}, "H"}, {{2021, 10, 12}, "Y"},
    };
    for (const auto& [day, type] : days)
        EXPECT_EQ(TFMisDateEdit::DayType(day), type) << day.toString(Qt::ISODate).toStdString();
}

using Calendar = ProgramTest;

TEST_F(Calendar, YearsAreAddedChangedAndCutOff) {
    // Number of days and last day. Over an empty table max() is null, which leaves nothing after
    // the bar.
    const auto extent = [&] { return rows("select count(*), max(misdt) from jmisdatem").first(); };
    auto form = open("廠曆管理作業").enter({{"dt00", "2024/1/1"}, {"CBPay31", false}});
    // One answer for each press of BtnAdd365: the first is refused and must add nothing.
    boxes.no("確定新增一年").yes("確定新增一年").yes("確定新增一年");
    form.press("BtnAdd365");
    EXPECT_EQ(extent(), "0|");
    form.press("BtnAdd365").press("BtnAdd365").picture("admin-calendar");
    // Each press adds 365 days, not a calendar year. 2024 has 366, so the first run ends on
    // 2024/12/30 and the second on 2025/12/30.
    EXPECT_EQ(extent(), "730|2025/12/30");

    boxes.yes("確定更新(含)2024/01/30以後的所有『計薪工時*2』之值= 15 嗎？");
    form.goTo("qMain", {{"MISDT", QDate(2024, 1, 30)}}).enter({{"SpWkHr", 15}}).press("UpPayHr");
    // The 29th lies before the chosen day and keeps 16. The 31st stays at 0, as the year was added
    // with CBPay31 off, while the 30th and 1 February take 15. The other two columns are not
    // touched.
    EXPECT_THAT(rows("select dtint1, dtint2, dtnum1 from jmisdatem"
                     " where misdt between '2024-01-29' and '2024-02-01' order by misdt"),
                ElementsAre("16|16|16", "15|16|16", "0|16|16", "15|16|16"));

    // The first deletion is taken back with BtnCnl, so all 730 days must return. The second is
    // saved and removes the 30 days from 1 to 30 December, which leaves 700.
    boxes.yes("確定刪除大於(含)2025/12/01").yes("取消本筆資料").yes("確定刪除大於(含)2025/12/01");
    form.goTo("qMain", {{"MISDT", QDate(2025, 12, 1)}}).press("BtnDelNextAll").press("BtnCnl");
    EXPECT_EQ(form.set("qMain").recordCount(), 730);
    form.goTo("qMain", {{"MISDT", QDate(2025, 12, 1)}}).press("BtnDelNextAll").press("BtnSav");
    EXPECT_EQ(extent(), "700|2025/11/30");
}

} // namespace
} // namespace zumis::test
