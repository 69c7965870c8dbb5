/*
 * Tests the export of grids and tables to Excel, Calc and CSV files, the right to export, and the
 * import of such files. The fixture supplies a form with a table and a grid whose values are
 * easily spoilt on the way out. Exports are judged by reading back the file that was last opened,
 * either as displayed or as stored. Imports go the other way: a small file is written to the home
 * folder and then chosen in a simulated dialog.
 */
#include "foundation/routines.h"
#include "foundation/spreadsheets.h"
#include "platform/core/program_folder.h"
#include "platform/dataset/mem_table.h"
#include "platform/io/files.h"
#include "platform/widgets/form.h"
#include "tests/foundation/shared_data_test.h"
#include "tests/support/outside_tools.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace zumis::test {
namespace {

class Spreadsheets : public SharedDataTest {
protected:
    // The rows hold traps: 007 would lose its zeros as a number, and =1,1 looks like a formula and
    // contains the CSV separator. PW is secret and COST is forbidden, so neither value may appear
    // in an export.
    Spreadsheets() {
        using enum FieldType;
        table.define(
            {{"NO", Text, 10, "編號"}, {"QTY", Number, 4}, {"N", Integer}, {"DT", Date}, {"PW"}, {"COST"}});
        table.setRows(
            {{"007", 1234.5_c, 1200, QDate(2024, 3, 5), "secret", "9"}, {"=1,1", {}, 0, noDate, "", "9"}});
        table["PW"].secret = true;
        grid.design(
            {{"NO", "品號"}, {"QTY", "數量"}, {"N", "箱"}, {"DT", "日期"}, {"PW", "密碼"}, {"COST", "成本"}});
        grid.forbidColumn("COST");
    }

    QString lastExport() const {
        // Spaces are stripped, so expected texts are written without them: a date and time read
        // 2024/03/0512:00.
        return sheetAsShown(QUrl::fromUserInput(boxes.opened.last()).toLocalFile()).remove(' ');
    }

    QString lastExportStored() const {
        return sheetAsStored(QUrl::fromUserInput(boxes.opened.last()).toLocalFile()).remove(' ');
    }

    // Writes the bytes under the home folder and returns the full path, ready to be passed on as
    // an argument.
    QString file(const QString& name, const QByteArray& bytes) const {
        writeWholeFile(inHome(name), bytes);
        return inHome(name);
    }

    // The form comes first because the table and the grid are references to objects it creates.
    // Reordering these members would use the form before it is built.
    Form form{"FList", {}};
    MemTable& table = form.add<MemTable>("Mt");
    Grid& grid = form.add<Grid>("Grid", table);
};

TEST_F(Spreadsheets, AnExportHoldsWhatTheUserMaySee) {
    table.last();
    // Walking through the rows must not fire the scroll event, which would run the form's own
    // logic during an export. Starting from the last row checks that the rows before it are
    // written too.
    table.afterScroll = [] { ADD_FAILURE(); };
    // Five columns: six in the grid less the forbidden COST. PW keeps its title, but its cells
    // stay empty.
    EXPECT_EQ(gfGridToExcel(grid, "清單"), 5);
    EXPECT_EQ(lastExport(), "清單||||\n品號|數量|箱|日期|密碼\n007|1,234.500|1,200|2024/03/05|\n=1,1||0||\n");
    gfGridToCalc(grid, "清單");
    // The Calc layout differs: an empty line follows the title, NO is headed by the field's own
    // caption 編號 instead of the grid's 品號, and numbers appear without their display format.
    EXPECT_EQ(lastExport(),
              "清單||||\n||||\n編號|數量|箱|日期|密碼\n007|1234.5|1200|2024/03/05|\n=1,1||0||\n");

    grid.tag = 12;
    // The typed names select columns but do not order them: 品號 comes first as in the grid, and 成本
    // stays out although it was asked for.
    boxes.type("轉出欄位:", "[箱] [成本] [品號]");
    gfGridToExcel(grid);
    EXPECT_EQ(lastExport(), "品號|箱\n007|1,200\n=1,1|0\n");
    // Nothing to remove means that the three exports went to three different files, even when made
    // within the same second.
    EXPECT_EQ(boxes.opened.removeDuplicates(), 0);

    gpQueryToCsv(table, inHome("out.csv"), 4);
    EXPECT_EQ(decodeText(readWholeFile(inHome("out.csv"))),
              "編號,數量,箱,日期,密碼\r\n007,1234.5,1200,2024/03/05,\r\n\"=1,1\",,0,,\r\n");
}

TEST_F(Spreadsheets, DatesGoOutAsDatesAndTextsAsTexts) {
    using enum FieldType;
    MemTable& dates = form.add<MemTable>("Dates");
    dates.define({{"NO", Text, 10}, {"DT", Date}, {"AT", DateTime}, {"T", Time}});
    // The first column is a text that looks like a date and must not become one. Noon is half a
    // day, hence 45356.5, and 18:00 is 0.75. Midnight adds no fraction, yet is still displayed as
    // 00:00.
    dates.setRows({{"2024/03/05", QDate(2024, 3, 5), Value(QDate(2024, 3, 5), QTime(12, 0)), QTime(18, 0)},
                   {"x", noDate, Value(QDate(2023, 12, 31), QTime(0, 0)), {}}});
    dates["AT"].displayFormat = "yyyy/mm/dd hh:nn";
    Grid& list = form.add<Grid>("List", dates);
    list.design({{"NO", "文字"}, {"DT", "日期"}, {"AT", "時間"}, {"T", "時刻"}});
    // Shown as in the grid; stored as the day's number and the fraction of the day, a text as itself.
    const QString titles = "文字|日期|時間|時刻\n";
    const QString shown = "2024/03/05|2024/03/05|2024/03/0512:00|18:00:00\nx||2023/12/3100:00|\n";
    const QString stored = "2024/03/05|45356|45356.5|0.75\nx||45291|\n";
    gfGridToExcel(list);
    EXPECT_EQ(lastExport(), titles + shown);
    EXPECT_EQ(lastExportStored(), titles + stored);
    gfGridToCalc(list);
    EXPECT_EQ(lastExport(), titles + shown);
    EXPECT_EQ(lastExportStored(), titles + stored);
}

// The clerk finds the file in the documents folder, named by the form and the time, and is told where it is.
TEST_F(Spreadsheets, AnExportLandsInTheDocumentsFolderAndSaysWhere) {
    QLabel status;
    session().gpnlMsg = &status;
    // The fixed clock gives the three exports the same stem. The second has its own extension and
    // does not collide; the third meets the first file and gets -2.
    setNow(QDate(2024, 3, 5), QTime(9, 30, 15));
    gfGridToExcel(grid);
    gfGridToCalc(grid);
    gfGridToExcel(grid);
    const QString stem = QDir::fromNativeSeparators(documentsFolder()) + "FList-20240305-093015";
    EXPECT_THAT(boxes.opened, testing::ElementsAre(stem + ".xlsx", stem + ".ods", stem + "-2.xlsx"));
    for (const QString& file : boxes.opened)
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_EQ(status.text(), "已轉出到 " + QDir::toNativeSeparators(stem + "-2.xlsx"));
}

TEST_F(Spreadsheets, AFailedExportIsReported) {
    // In the first two exports the file is written but no program opens it. For the third, a plain
    // file takes the place of the documents folder, so the writing itself fails.
    boxes.openingWorks = false;
    boxes.expect("找不到 Excel 檔案已存到 " + documentsFolder())
        .expect("無法啟動 OpenOffice Calc")
        .expect("資料轉出 Excel 失敗");
    EXPECT_THROW(gfGridToExcel(grid), Abort);
    EXPECT_THROW(gfGridToCalc(grid), Abort);
    qputenv("ZUMIS_DOCUMENTS", QFile::encodeName(file("documents", "in the folder's way")));
    EXPECT_THROW(gfGridToExcel(grid), Abort);
}

TEST_F(Spreadsheets, TheExportListNamesWholeSignatures) {
    // A blank list admits everyone. ANNA and JOANN contain ANN but are other users, and several
    // separators are accepted. The flags in the last case refuse even a listed user.
    const struct {
        QString list, flags;
        bool allowed;
    } cases[] = {{" ", "", true},     {"ANNA", "", false},      {"JOANN;BOB", "", false},
                 {"ANN", "", true},   {"BOB, ANN;X", "", true}, {"[BOB][ANN]", "", true},
                 {"ANN", "pe", false}};
    session().gsuser = "ANN";
    for (const auto& [list, flags, allowed] : cases) {
        session().gsUserAllowExport = list;
        session().gsEmpTeam = flags;
        EXPECT_EQ(mayExport(), allowed) << list.toStdString();
    }
    boxes.expect("權限不足 不可轉出資料");
    // Relies on the session as the last case left it. A case added after that one must also be
    // refused, or this expectation fails.
    EXPECT_THROW(requireExportRight(), Abort);
}

TEST_F(Spreadsheets, AnImportReplacesTheTableOnlyWhenItsFileCanBeRead) {
    MemTable sheet;
    convertSpreadsheet(file("in.tsv", "品號\tqty\tQTY\t\n'007\t2\t=B2*2\tx\n"), inHome("in.xls"));
    boxes.choose(inHome("in.xls"));
    gfOpenExcelFile(sheet);
    // QTY repeats qty apart from its case and the fourth title is blank, so both are named by
    // position. The apostrophe keeps 007 a text, and the formula arrives as its result, 2 * 2 = 4.
    EXPECT_EQ(sheet.record().names(), (QStringList{"品號", "qty", "F3", "F4"}));

    boxes.expect("無法開啟 Excel 檔")
        .expect("系統無法正確開啟你指定的excel檔")
        .choose({})
        .choose(inHome("in.xls"));
    // Four attempts fail in turn: an unreadable workbook, an unknown sheet, a cancelled choice and
    // a workbook given to the CSV reader. The table must still hold the earlier import afterwards.
    EXPECT_THROW(gfOpenExcelFile(sheet, {}, file("bad.xlsx", "PK rubbish")), Abort);
    EXPECT_THROW(gfOpenExcelFile(sheet, "no such sheet", inHome("in.xls")), Error);
    EXPECT_FALSE(gfOpenCsvFile(sheet));
    EXPECT_THROW(gfOpenCsvFile(sheet), Error);
    EXPECT_EQ(sheet.record().values(), (Values{"007", "2", "4", "x"}));

    // There is no title line here: both lines become records and the columns are called F1 and F2.
    // The extra dot in the name must do no harm.
    boxes.choose(file("two.dots.csv", "1,甲\n2,乙\n"));
    EXPECT_TRUE(gfOpenCsvFile(sheet));
    EXPECT_EQ(sheet.recordCount(), 2);
    EXPECT_EQ(sheet["F2"].text(), "甲");
}

} // namespace
} // namespace zumis::test
