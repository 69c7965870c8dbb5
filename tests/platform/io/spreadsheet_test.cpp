/*
 * Checks spreadsheets and CSV files in both directions, with another program at the far end: it
 * shows what the program wrote, and converts tabbed text into workbooks for the program to read.
 * Workbooks that it would not produce are put together by hand or made by overwriting bytes of a
 * sound one. The files lie in the fixture's temporary folder, new for each test, where a helper
 * called again with the same name overwrites its file.
 */
#include "platform/core/errors.h"
#include "platform/io/files.h"
#include "platform/io/spreadsheet.h"
#include "platform/io/zip.h"
#include "tests/support/outside_tools.h"
#include "tests/support/printers.h"

#include <QTemporaryDir>

#include <random>

namespace zumis::test {
namespace {

class SheetFiles : public testing::Test {
protected:
    QString path(const QString& name) const { return folder_.filePath(name); }

    QString file(const QString& name, const QByteArray& bytes) const {
        writeWholeFile(path(name), bytes);
        return path(name);
    }

    // The name cells.tsv matters: the sheet is named after it, and a test below asks for that
    // sheet.
    QString workbook(const QString& name, const QString& tabbedCells) const {
        convertSpreadsheet(file("cells.tsv", tabbedCells.toUtf8()), path(name));
        return path(name);
    }

    // The parts form the chain that a reader follows: the sheet's id r1 leads to the relationship
    // r1, and that to /s.xml. There is no table of shared texts, so a cell that refers to one must
    // be refused.
    QString handMadeXlsx(const QByteArray& sheet) const {
        return file(
            "made.xlsx",
            zipped({{"xl/workbook.xml", R"(<workbook><sheet name="A" id="r1"/></workbook>)"},
                    {"xl/_rels/workbook.xml.rels", R"(<R Id="r1" Type="x/worksheet" Target="/s.xml"/>)"},
                    {"s.xml", sheet}}));
    }

private:
    QTemporaryDir folder_;
};

TEST_F(SheetFiles, AnotherProgramReadsWhatWeWrite) {
    Sheet sheet;
    sheet.cell(0, 0) = {"許功蓋 <&>  %1", {.bold = true, .wrap = true, .topLine = true}};
    sheet.cell(2, 0).value = "007";
    sheet.cell(2, 1).value = "=1+1";
    sheet.cell(2, 3) = {1234.5, {.numberFormat = "#,##0.000", .color = 0xFF0000}};
    sheet.columnWidths = {{0, 20}, {3, 20}};
    writeXlsx(sheet, path("out.xlsx"));
    writeOds(sheet, path("out.ods"));
    // Texts stay texts: "007" keeps its zeros and "=1+1" is not calculated, while 1234.5 is shown
    // by its number format. The untouched second row is kept, and rows are filled up to the
    // widest, four cells.
    for (const char* name : {"out.xlsx", "out.ods"})
        EXPECT_EQ(sheetAsShown(path(name)), "許功蓋 <&>  %1|||\n|||\n007|=1+1||1,234.500\n") << name;
    EXPECT_THROW(writeXlsx(sheet, path("no/such/folder.xlsx")), Error);
}

TEST_F(SheetFiles, WeReadWhatAnotherProgramWrites) {
    const QString cells = "品號\t'007\t=C2*2\t=A1&\"x\"\n"
                          "\t2024-03-05\t1234.5678\t=1>0\n"
                          "-3\t0.07\t12345678901234\t=1/0\n";
    // Formulas give their stored results: C2*2 is 1234.5678 x 2 = 2469.1356, and the error of 1/0
    // becomes an empty cell.
    const TextRows expected{{"品號", "007", "2469.1356", "品號x"},
                            {"", "2024/3/5", "1234.5678", "TRUE"},
                            {"-3", "0.07", "12345678901234", ""}};
    for (const char* name : {"in.xlsx", "in.xls"}) {
        EXPECT_EQ(readSpreadsheet(workbook(name, cells)), expected) << name;
        // A sheet's name is matched whatever its case; an unknown one raises instead of giving the
        // first sheet.
        EXPECT_EQ(readSpreadsheet(path(name), "CELLS.tsv"), expected) << name;
        EXPECT_THROW(readSpreadsheet(path(name), "other"), Error) << name;
    }
}

TEST_F(SheetFiles, TextsOfALongXlsRunOnAcrossRecords) {
    TextRows rows;
    QString cells;
    // A record of an xls file holds at most 8224 bytes, so 3000 different texts run on over
    // several. Chinese ones take two bytes a character and the plain ones can take one, so a break
    // may fall in either kind.
    for (int i = 0; i < 1500; ++i) {
        rows.append({QString("六角螺栓 M%1").arg(i), QString("HEX BOLT %1").arg(i)});
        cells += rows.last().join('\t') + '\n';
    }
    EXPECT_TRUE(readSpreadsheet(workbook("long.xls", cells)) == rows);
}

TEST_F(SheetFiles, XlsxCellsMayBeInlineUnnumberedAndNoisy) {
    // The row number 2 leaves row 1 empty, and B2 leaves column A empty. The runs of a text are
    // joined, _x000A_ is a line feed and the phonetic rPh is left out. The second cell has no
    // address and so follows B2.
    const QString made = handMadeXlsx(R"(<s><row r="2"><c r="B2" t="inlineStr"><is><r><t>螺</t></r>)"
                                      R"(<r><t>絲_x000A_</t></r><rPh><t>ㄌ</t></rPh></is></c>)"
                                      R"(<c><v>1234.56779999999999997</v></c></row></s>)");
    EXPECT_EQ(readSpreadsheet(made), (TextRows{{"", "", ""}, {"", "螺絲\n", "1234.5678"}}));
}

TEST_F(SheetFiles, HostileWorkbooksAreRefused) {
    // The first sheet has one cell, but a full grid up to it would have 16,384 columns by a
    // million rows.
    for (const char* sheet :
         {R"(<s><row r="1000000"><c r="XFD1000000"><v>1</v></c></row></s>)",
          R"(<s><row><c t="s"><v>5</v></c></row></s>)", R"(<s><row r="-4"><c><v>1</v></c></row></s>)",
          R"(<!DOCTYPE s [<!ENTITY a "aaaa">]><s>&a;</s>)", "<s><row><c>"})
        EXPECT_THROW(readSpreadsheet(handMadeXlsx(sheet)), Error) << sheet;
    for (const char* bytes : {"", "PK", "just some text"})
        EXPECT_THROW(readSpreadsheet(file("foreign.xlsx", bytes)), Error) << bytes;
    // On Linux this file never ends, so a reader that waited for its end would not return.
    EXPECT_THROW(readSpreadsheet("/dev/zero"), Error);
}

TEST_F(SheetFiles, DamageAnywhereGivesRowsOrAnError) {
    std::mt19937 random(1);
    for (const char* name : {"in.xlsx", "in.xls"}) {
        const QByteArray sound = readWholeFile(workbook(name, "品號\t=A1&A1\t1.5\n2\t3\t4\n"));
        int refused = 0;
        for (int round = 0; round < 400; ++round) {
            // Each tenth round also cuts the file short. At least one byte is left, since the
            // position of a hit is taken modulo the size.
            QByteArray bytes = round % 10 ? sound : sound.left(1 + random() % sound.size());
            // Hits alternate between 0 to 3, which pass for plausible small counts and lengths,
            // and any byte at all.
            for (int hit = 0; hit < 10; ++hit)
                bytes[random() % bytes.size()] = char(hit % 2 ? random() : random() % 4);
            refused += !quietly([&] { readSpreadsheet(file("damaged", bytes)); });
        }
        EXPECT_GT(refused, 0) << name;
    }
}

TEST_F(SheetFiles, CsvIsReadInEitherEncoding) {
    const struct {
        QByteArray bytes;
        TextRows rows;
    } cases[] = {
        {"\xB3\x5C\xA5\x5C\xBB\x5C,007\r\n", {{"許功蓋", "007"}}},
        {"\xEF\xBB\xBF許,1", {{"許", "1"}}},
        {"許\n\na,,", {{"許", "", ""}, {"a", "", ""}}},
        {"\"a,\"\"b\"\"\n\",1/2\" nut,\"\"\n", {{"a,\"b\"\n", "1/2\" nut", ""}}},
    };
    // Big5 is told from UTF-8 with or without its mark. A blank line gives no row, short rows are
    // filled up, and a quote inside an unquoted cell is an ordinary character.
    for (const auto& [bytes, rows] : cases)
        EXPECT_EQ(readCsv(file("in.csv", bytes)), rows) << bytes.data();
    EXPECT_THROW(readCsv(file("in.csv", "a,\"never closed\n")), Error);
    EXPECT_THROW(readCsv(workbook("in.xlsx", "1\t2\n")), Error);
}

TEST_F(SheetFiles, CsvIsWrittenInBig5WhileItFits) {
    writeCsv({{"許", "a,b", "1/2\""}}, path("out.csv"));
    EXPECT_EQ(readWholeFile(path("out.csv")), "\xB3\x5C,\"a,b\",\"1/2\"\"\"\r\n");
    // Big5 lacks this simplified character, so the whole file turns to UTF-8 with its mark.
    writeCsv({{"许", "x"}}, path("out.csv"));
    EXPECT_EQ(readWholeFile(path("out.csv")), "\xEF\xBB\xBF许,x\r\n");
}

} // namespace
} // namespace zumis::test
