/*
 * Writes laid-out reports to PDF, spreadsheet and printer, then reads the results back with
 * outside tools, so the finished file is judged and not the layout it came from. The files go into
 * a temporary folder that belongs to the test and disappears with it. The PDF and spreadsheet
 * tests share one statement format and differ in the rows they load before running it.
 */
#include "platform/io/barcode.h"
#include "platform/report/painting.h"
#include "tests/platform/report/report_fixture.h"
#include "tests/support/linux_programs.h"
#include "tests/support/outside_tools.h"
#include "tests/support/paths.h"

#include <QPrinter>
#include <QTemporaryDir>

namespace zumis::test {
namespace {

using testing::HasSubstr;

class ReportOutput : public ReportFixture {
protected:
    QTemporaryDir folder;
};

const QString statement = R"(heading "應收帳款月結對帳單" letterhead
      row "客戶：{CUSTNO}" "日期：{gtnow|yyyy/mm/dd}" 50
    table lines
      column "客戶" 20 CUSTNO
      column "品名" ITEM
      column "金額" 30 AMT mask=#,##0.00 sum
      total
    summary
      rich 0 2 186 5 "<p>付款條件：<b>月結</b> 60 天</p>" grow
      signatures "主管" "經辦" "客戶簽收"
    footer)";

TEST_F(ReportOutput, APdfCanBeSearchedInChinese) {
    lines.setRows({{"007", "日月金西長 office M8-1.25", 1234.5_c}});
    const QString path = folder.filePath("a.pdf");
    report::writePdf(run(statement), path);
    const std::string text = outputOf("pdftotext", {"-layout", linuxPath(path), "-"}).toStdString();
    for (const char* expected :
         {"應收帳款月結對帳單", "日月金西長 office M8-1.25", "1,234.50", "付款條件：月結"})
        EXPECT_THAT(text, HasSubstr(expected));
    // In the font list of pdffonts, the word after the encoding tells whether the font is
    // embedded. A "no" behind Identity-H would mean a font that the reader's machine has to
    // supply.
    EXPECT_THAT(outputOf("pdffonts", {linuxPath(path)}).toStdString(),
                testing::Not(HasSubstr("Identity-H       no")));
}

TEST_F(ReportOutput, ASpreadsheetKeepsColumnsNumbersAndLeadingZeros) {
    // "=1+1" has to stay text and not become a formula, and 007 must keep its zeros. The total is
    // 1,234.50 - 4.00 = 1,230.50.
    lines.setRows({{"007", "=1+1", 1234.5_c}, {"008", "", -4}});
    const QString path = folder.filePath("a.xlsx");
    report::writeSpreadsheet(run(statement), path);
    // The minus sign U+2212 is turned into a plain hyphen, so either form matches.
    EXPECT_THAT(sheetAsShown(path).replace(u'−', u'-').toStdString(),
                HasSubstr("客戶|品名|金額\n007|=1+1|1,234.50\n008||-4.00\n合計||1,230.50\n"));
}

TEST_F(ReportOutput, PrintedCodesScanOnTheFormatsOwnPaper) {
    auto& labels = form.add<MemTable>("labels").define({{"img", FieldType::Blob}});
    labels.setRows({{Picture(barcodeImage({"FIELD-1"})).toPng()}});
    // The hook draws a code of the picture's own name, so scanning "hooked" proves that it ran for
    // the picture with no source.
    environment.beforeBand = [](report::NamedPicture& named) { named.picture = barcodeImage({named.name}); };
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(folder.filePath("a.pdf"));
    report::printDocument(run(R"(page 120x110 margins=5
        detail labels
          row h=20 "{img}" picture "" picture name=hooked
          space 5
          row h=30 "ABC-39" barcode type=code39 caption "螺絲 M8" 30 qrcode "中文" 20 barcode type=ean13
          row h=30 "Ø8x30 ±0.1" 30 qrcode "5 µm" 30 qrcode)"),
                          printer);
    // 254 dots to the inch are 10 to the millimetre, so the 120x110 page must come out at about
    // 1200x1100 pixels.
    outputOf("pdftoppm", {"-r", "254", "-png", "-singlefile", linuxPath(printer.outputFileName()),
                          linuxPath(folder.filePath("a"))});
    const QImage page(folder.filePath("a.png"));
    EXPECT_NEAR(page.width(), 1200, 5);
    EXPECT_NEAR(page.height(), 1100, 5);
    // "中文" cannot be written as an EAN-13; the page still prints, and no code for it is found.
    EXPECT_THAT(scannedFrom(page),
                testing::ElementsAre("5 µm", "ABC-39", "FIELD-1", "hooked", "Ø8x30 ±0.1", "螺絲 M8"));
}

} // namespace
} // namespace zumis::test
