/*
 * Types two processes into the list by keyboard, then builds a label list from them and reads the
 * printed codes back from the report image.
 */
#include "foundation/data/shared_data.h"
#include "tests/driver/program_test.h"
#include "tests/support/outside_tools.h"
#include "tests/support/report_catcher.h"

namespace zumis::test {
namespace {

using Processes = ProgramTest;

TEST_F(Processes, AreTypedIntoTheListAndPrintedAsLabels) {
    auto form = open("製程主檔編輯").press("BtnAdd");
    // Each tab moves to the next cell, and after the third cell a new row begins. The second
    // process is given no cost and is stored with 0.
    typeKeys("02\t電鍍\t5\t01\t熱處理\t");
    form.picture("processes").press("BtnSav");
    EXPECT_EQ(rows("select pnserno, pcname, costunit, lotinv from jpcpcname order by 1"),
              (QStringList{"01|熱處理|0|1", "02|電鍍|5|1"}));

    // BtnEmpty clears the single label, two presses of BtnAllRec add both processes twice, and
    // Ctrl+Delete removes one: 4 - 1 = 3.
    form.press("Btn1Add").press("BtnEmpty").press("BtnAllRec").press("BtnAllRec");
    form.key("DBGLabels", Qt::Key_Delete, Qt::ControlModifier).picture("process-labels");
    EXPECT_EQ(FDmPuB().MtBAR.recordCount(), 3);
    const ReportCatcher reports;
    form.enter({{"CBQRD", "製程條碼標籤"}}).press("BtnRfh");
    QStringList codes = scannedFrom(reports.image());
    codes.removeDuplicates();
    EXPECT_EQ(codes, (QStringList{"PN01", "PN02"}));
    reports.savePictures("process-label-sheet");
}

} // namespace
} // namespace zumis::test
