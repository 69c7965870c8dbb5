/*
 * Exercises the SQL console: statements and their commit question, edits in the result grid,
 * exports, scripts, a change of database and copying from outside sources. The fixture keeps one
 * open console for the whole test and starts with employees E1 and E2, on which the later key
 * conflicts and updates depend. Results are read through the test's own queries as well as from
 * the form, which tells committed changes from those merely shown in the grid.
 */
#include "foundation/session.h"
#include "platform/core/program_folder.h"
#include "platform/io/files.h"
#include "platform/widgets/check_list.h"
#include "tests/driver/program_test.h"
#include "tests/support/linux_programs.h"
#include "tests/support/outside_tools.h"
#include "tests/support/report_catcher.h"

#include <QDir>
#include <QUrl>

namespace zumis::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Console : public ProgramTest {
protected:
    // Members are initialized before this body runs, so the console is already open when the two
    // employees are inserted.
    Console() {
        insert("jhrempm", {{"empno", "E1"}, {"empname", "王"}});
        insert("jhrempm", {{"empno", "E2"}, {"empname", "李"}});
    }
    FormDriver& run(const QString& sql) { return console.enter({{"MMSQL", sql}}).key("MMSQL", Qt::Key_F9); }
    // The connection string carries a password so that a test can check that it is masked in error
    // messages.
    FormDriver& readOutside(const QString& sql) {
        return console
            .enter({{"EDADOString",
                     "Driver=SQLite3;Database=" + linuxPath(inHome("outside.db")) + ";PWD=s3cret"},
                    {"MMADO", sql}})
            .press("BtnAdoOpen");
    }
    QStringList employees() { return rows("select empno, empname from jhrempm order by 1"); }
    std::string textOf(const char* memo) { return console.get<Memo>(memo).text().toStdString(); }

    FormDriver console = open("SQLTOOL");
};

TEST_F(Console, EveryChangeGetsTheCommitQuestion) {
    // The nested select reads Firebird's one-row system table; the statement must still count as a
    // change and not as a query.
    const QString rename = "update jhrempm set empname = '陳' where empno in (select 'E1' from rdb$database)";
    boxes.no("row affected:1; COMMIT?(Y/N)");
    run(rename);
    EXPECT_THAT(employees(), ElementsAre("E1|王", "E2|李"));
    // The three boxes belong to the repeated update, the delete from an unknown table and the
    // block; the plain select at the end asks nothing.
    boxes.yes("row affected:1;").expect(" SQL ERROR").no("COMMIT?");
    run(rename);
    run("delete from nowhere");
    // This block returns a row like a query but also deletes every employee, so it too must ask,
    // and a no has to bring them back.
    run("execute block returns (n int) as begin delete from jhrempm; n = 1; suspend; end");
    run("select empno, empname from jhrempm order by 1").picture("admin-console");
    EXPECT_THAT(console.rows("MainQy", "EMPNO,EMPNAME"), ElementsAre("E1|陳", "E2|李"));
    // The key removes the row from the shown result only, as the unchanged table proves.
    console.key("DBGrid2", Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_THAT(console.rows("MainQy", "EMPNO"), ElementsAre("E2"));
    EXPECT_THAT(employees(), ElementsAre("E1|陳", "E2|李"));

    // Entries are named after the time and the row count. The test's clock gives two of them the
    // same name, so the second gets #2 added.
    EXPECT_THAT(console.rows("MtSQL", "R_Row"),
                ElementsAre("0315103000Row:1", "0315103000Row:1 #2", "0315103000Row:2"));
    console.goTo("MtSQL", {{"R_Row", "0315103000Row:1"}}).doubleClick("SMDBGrid1");
    EXPECT_EQ(textOf("MMSQL"), rename.toStdString());
    insert("jmishelp", {{"formname", "NOTIFY公佈欄"}});
    console.press("btnEmpty").press("BtnDbVer");
    EXPECT_THAT(rows("select formname from jmishelp"), ElementsAre("NOTIFY公佈欄"));
    EXPECT_EQ(console.rows("MainQy", "PK_PARAM").value(0), "20240321");
}

TEST_F(Console, EditsOfTheResultAreSettledOnClosing) {
    // Discarding comes first and leaves 王 in place, so the second pass starts from the same data.
    for (const bool discard : {true, false}) {
        console = open("SQLTOOL").enter({{"editable", true}});
        run("select empno, empname from jhrempm order by 1").editLine({{"EMPNAME", "林"}}, "MainQy");
        EXPECT_TRUE(console.as<Form>().windowTitle().endsWith("<<EDIT>>"));
        // The answers run against habit: yes throws the edits away and no writes them.
        discard ? boxes.yes("Y:取銷 N:寫入資料庫?") : boxes.no("Y:取銷 N:寫入資料庫?");
        console.close();
        EXPECT_EQ(employees().first(), discard ? "E1|王" : "E1|林");
    }
}

// The text goes to the file named in its box, c:\EXPORTSQL.TXT at first, and is added to; Windows writes its
// own line ends.
TEST_F(Console, ResultsLeaveAsTextSheetsAndLabelsUnlessExportIsForbidden) {
    const QString text = drivePath("c:\\EXPORTSQL.TXT");
    QFile::remove(text);
    run("select empname as bname, '19' || empno as bno from jhrempm order by empno");
    console.press("BtnExPortTxt").press("BtnExPortTxt").choose("DBGrid2", "PMSendtoExcel");
    // Only the first column is written, followed by a commit line, and the second press adds to
    // the file instead of replacing it.
    EXPECT_EQ(QString(readWholeFile(text)).remove(u'\r'), "王\n李\ncommit work;\n王\n李\ncommit work;\n");
    QFile::remove(text);
    EXPECT_TRUE(boxes.opened.last().endsWith(".xlsx"));
    ReportCatcher reports;
    console.press("BtnPrintBarCode");
    // The labels carry the second column, bno, as bar codes, read back here from the printed
    // image.
    EXPECT_THAT(scannedFrom(reports.image()), ElementsAre("19E1", "19E2"));
    reports.savePictures("admin-console-labels");
    // The printer is remembered for each user and report only while the setting asks for it.
    reports.printer = "Laser";
    setSetting("gbQrSaveprinter", "N");
    console.press("BtnPrintBarCode");
    EXPECT_EQ(scalar("select count(*) from jmisuserreport"), 0);
    setSetting("gbQrSaveprinter", "Y");
    // Printing twice must leave one remembered row, not two.
    console.press("BtnPrintBarCode").press("BtnPrintBarCode");
    EXPECT_THAT(rows("select empname, formname, qrname, printername from jmisuserreport"),
                ElementsAre(session().gsLoginName + "|fSQLTOOL|BarCode Report|Laser"));

    // The setting names who may export, and the logged-in user is not BOSS, so text and sheet are
    // both refused.
    setSetting("gsUserAllowExport", "BOSS");
    boxes.expect("不可轉出資料").expect("不可轉出資料");
    console.press("BtnExPortTxt").choose("DBGrid2", "PMSendtoExcel_NoSQL");
}

TEST_F(Console, AScriptGoesOnAfterAnError) {
    // The second statement fails because E1 already exists; the insert after it must still run and
    // be committed.
    writeWholeFile(inHome("s.sql"), "create table notes (n int); insert into jhrempm (empno) values ('E1');"
                                    "insert into notes values (7); commit work;");
    boxes.choose(inHome("s.sql"));
    console.press("BtnLoadSCript").press("btnExecScript").picture("admin-console-script");
    EXPECT_EQ(scalar("select n from notes"), 7);
    EXPECT_THAT(textOf("mmScripError"), HasSubstr("  insert into jhrempm"));
    EXPECT_THAT(textOf("mmRunScrip"), HasSubstr("**** finish ****"));
}

TEST_F(Console, ReturnsFromAnotherDatabaseOnClosing) {
    db::Connection().create(inHome("other.fdb"));
    // A bare file name is enough and is found in the program's home folder.
    console.enter({{"EdReConnect", "other.fdb"}}).press("BtnConnect");
    EXPECT_THAT(textOf("MMSQL"), HasSubstr("other.fdb connected"));
    run("select mon$database_name from mon$database");
    const QString connected = console.set("MainQy")[0].text();
#ifdef Q_OS_WIN
    // The server on Windows gives a file's name in capitals: its file names know no case.
    const Qt::CaseSensitivity letters = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity letters = Qt::CaseSensitive;
#endif
    EXPECT_TRUE(connected.endsWith("other.fdb", letters)) << connected.toStdString();
    // Closing the console has to bring the whole session back to its own database, as every other
    // form uses the same connection.
    console.close();
    EXPECT_EQ(session().gDbMain.name(), QDir::toNativeSeparators(inHome("ZuMis.fdb")));
    EXPECT_TRUE(session().gDbMain.connected());
}

TEST_F(Console, CopiesOdbcRowsCommittingAsItGoes) {
    // The error message quotes the connection string, so the password must appear as asterisks.
    boxes.expect("PWD=********");
    readOutside("select * from nowhere");
    EXPECT_FALSE(boxes.shown.last().contains("s3cret"));
    readOutside("create table staff (name varchar(20), empno varchar(10))");
    // The recursion makes 1201 rows, E1 to E1201, enough to pass two commits at 500 rows each.
    readOutside(
        "insert into staff with recursive n(i) as (select 1 union all select i + 1 from n where i < 1201)"
        " select '員工' || i, 'E' || i from n");
    readOutside("select name as empname, empno from staff");
    boxes.expect("FB Table Name is Blank");
    // The first press lacks a table name and is refused; the second, after the name is given,
    // copies.
    console.press("BtnAdoTOFb").enter({{"EDFbTable", "jhrempm"}, {"CBUseFieldname", true}});
    console.press("BtnOpenFb").picture("admin-console-copy").press("BtnAdoTOFb");
    // E1 and E2 collide with the fixture's employees and are only reported, which leaves 1201 - 2
    // = 1199 rows. The counts at the commits cover copied rows.
    EXPECT_EQ(textOf("MMErr"), "** 員工1  E1\n** 員工2  E2\n commit  筆數： 500\n commit  筆數： 1000\n"
                               "finish commit  總筆數： 1199");
    // Columns that the source lacks are filled too, the leaving date with the far-off day that
    // stands for no date.
    EXPECT_THAT(rows("select empname, teamno, emplvdate from jhrempm where empno = 'E1201'"),
                ElementsAre("員工1201||8888/08/08"));
}

TEST_F(Console, CopiesCsvRowsByKeyStyleAndFieldOrder) {
    writeWholeFile(inHome("in.csv"), "E2,A組\nE3,B組\n");
    boxes.choose(inHome("in.csv"));
    console.press("BtnOpenCsv")
        .enter({{"EDFbTable", "jhrempm"}, {"MMSetField", "empno\nteamno"}, {"RGKeyStyle", 2}});
    console.press("BtnSetFieldOrder").press("BtnAdoTOFb");
    // Key style 2 updates a row whose key exists and inserts the others: E2 keeps its name and
    // gains a team, while E3 is new and has no name.
    EXPECT_THAT(rows("select empno, empname, teamno from jhrempm order by 1"),
                ElementsAre("E1|王|", "E2|李|A組", "E3||B組"));

    // Key style 1 gives each row a generated key, although pk_merge is not among the listed
    // fields.
    console.enter({{"EDFbTable", "jmisrecmerge"}, {"MMSetField", "newstrpk\nfromstrpk"}, {"RGKeyStyle", 1}});
    console.press("BtnSetFieldOrder").press("BtnAdoTOFb");
    EXPECT_THAT(rows("select newstrpk, fromstrpk from jmisrecmerge where pk_merge > 0 order by pk_merge"),
                ElementsAre("E2|A組", "E3|B組"));
}

TEST_F(Console, GeneratesUpdatesOnlyWithACondition) {
    // One name contains a quote, which must be doubled in the generated text, and the second row
    // has an empty key.
    readOutside("select 'E2' as empno, 'O''Neil' as empname, 1 as other union all select '', 'nobody', 2");
    console.enter({{"EDFbTable", "jhrempm"}}).press("BtnGetAodFiedlList");
    console.get<CheckList>("CBLUpdate").tickOnly({"empname"});
    // Nothing is ticked as a condition yet, and an update without one would change every row, so
    // it is refused.
    boxes.expect("Where Field");
    console.press("BtnGenScrip")
        .picture("admin-console-updates")
        .get<CheckList>("CBLWhere")
        .tickOnly({"empno"});
    console.press("BtnGenScrip").press("btnExecScript");
    // There is no update for the row with the empty key, and the unticked column is left out.
    EXPECT_EQ(textOf("mmScript"), "Update jhrempm set empname='O''Neil' where empno='E2' ;\ncommit work;");
    EXPECT_THAT(employees(), ElementsAre("E1|王", "E2|O'Neil"));
}

} // namespace
} // namespace zumis::test
