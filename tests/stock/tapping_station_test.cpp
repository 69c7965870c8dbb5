/*
 * Plays the tapping instrument over a pseudo-terminal and checks how the station times, stores,
 * judges and prints the drives. A "6" starts a drive and a "7" ends it. The length comes from the
 * stopped clock, which the fixture moves forward before each signal, so no test waits in real
 * time. Drives gather in the form's own set and reach jqctlchkd only when the test is saved.
 */
#include "foundation/session.h"
#include "foundation/workstation.h"
#include "tests/driver/program_test.h"
#include "tests/support/outside_tools.h"
#include "tests/support/pseudo_terminal.h"
#include "tests/support/report_catcher.h"

namespace zumis::test {
namespace {

using testing::HasSubstr;

class TappingStation : public ProgramTest {
protected:
    void SetUp() override { SKIP_ON_WINDOWS("pseudo-terminal for the instrument"); }

    TappingStation() {
        // Port 1 is the instrument and port 2 a device that cannot be opened, for the test that
        // changes ports.
        workstation().serialDevices = {{1, instrument.device()}, {2, "/dev/no-such-port"}};
        insert("jsacustm", {{"custno", "C1"}, {"custname", "大同五金有限公司"}, {"custnames", "大同五金"}});
        insert("jsaitemm", {{"itemno", "SD8"}, {"itname", "鑽尾螺絲"}, {"itsize", "#8x1"}});
    }

    FormDriver newTest() {
        return openHidden("FQcSwDrSpd")
            .press("BtnAdd")
            .enter({{"WKNO", "W1"}, {"CUSTNO", "C1"}, {"WKITEMNO", "SD8"}});
    }

    /// The instrument sends this when so many milliseconds have passed since the last.
    void after(int milliseconds, const QByteArray& signal) {
        // The clock must move before the signal is sent, because the station reads the time when
        // the signal arrives.
        now = now.addMSecs(milliseconds);
        setNow(now.date(), now.time());
        instrument.send(signal);
    }

    // The second before the "6" is a pause between drives and is not part of the measured time.
    void drive(int milliseconds) {
        after(1000, "6");
        after(milliseconds, "7");
    }

    QStringList stored() { return rows("select chkstdvalue, chkgetvalue from jqctlchkd order by pk_tlchkd"); }

    PseudoTerminal instrument;
    QDateTime now{QDate(2024, 3, 15), QTime(10, 30)};
};

TEST_F(TappingStation, DrivesAreStoredCountedAndPrinted) {
    auto station = newTest();
    // These are stored in tenths of a second, in this order: 10.1, 9.5 (from 9.52), 10 and 10.1.
    for (const int milliseconds : {10'100, 9'520, 10'000, 10'100})
        drive(milliseconds);
    EXPECT_EQ(station.get<Label>("LDrSec").text(), "010.1");
    boxes.expect("請先輸入攻速檢測的秒數上限!");
    // The first count has no upper limit and brings the box. With a limit of 10, the drives of 9.5
    // and 10 pass and both of 10.1 fail, so the limit itself still passes.
    station.press("BtnCountOk").enter({{"STD_MAX", 10}}).press("BtnCountOk").picture("tapping-station");
    // Counting alone writes nothing to the database.
    EXPECT_EQ(stored(), QStringList{});
    station.press("BtnSav");
    EXPECT_EQ(stored(), (QStringList{"1|10.1", "2|9.5", "3|10", "4|10.1"}));
    EXPECT_EQ(rows("select smpqty, okqty, badqty, dutyteam, qcempno, qcresult from jqcwkm"),
              QStringList{"4|2|2|1|ADMIN|OK"});

    const ReportCatcher reports;
    station.enter({{"CBQRD", "螺絲攻速測試報告"}}).press("BtnRfh");
    // Equal times share one row, in rising order, with one star for each drive: 10.1 came twice
    // and gets two.
    EXPECT_EQ(station.rows("MtForRp", "vstr,strctn,counter_sec"),
              (QStringList{"9.5|*|1", "10|*|1", "10.1|**|2"}));
    // Each time is set right-aligned in ten characters with one decimal, in the order of the
    // drives.
    EXPECT_EQ(session().rprmk1, "      10.1       9.5      10.0      10.1");
    // The stored tenths add up to 39.7, and a quarter of that, 9.925, prints as 9.93.
    EXPECT_THAT(reports.text(), HasSubstr("平均：9.93"));
    EXPECT_THAT(reports.text(), HasSubstr("4\t10.1\tNG"));
    reports.savePictures("tapping-report");

    station.showPage("TabNewQy").picture("tapping-search").submit("Ed0Itemno", "OTHER");
    // No test was made with the item OTHER, so the search must empty the lines as well as the
    // heads.
    EXPECT_TRUE(station.set("qMain").isEmpty() && station.set("qDtl").isEmpty());
}

TEST_F(TappingStation, OnlyWholeSignalsInTheirTurnCount) {
    auto station = newTest();
    after(0, "7"); // while idle
    // A "6" with a carriage return is not a whole signal, so it starts nothing and the "7" after
    // it is ignored too.
    after(1000, "6\r");
    after(1000, "7");
    after(1000, "6");
    // The repeated "6" does not restart the drive: one second to it and one more to the "7" give
    // the 2 expected below.
    after(1000, "6"); // timed from the first
    after(1000, "7");
    now.setTime(QTime(23, 59, 58));
    // The pause puts the start at 23:59:59 and the end at 00:10:11.3 on the next day. The label
    // falls back to zeros, while the line keeps 612.3.
    drive(612'300); // across midnight, and beyond the display
    EXPECT_EQ(station.get<Label>("LDrSec").text(), "000.0");

    station.enter({{"RGPort", "2"}, {"RGTest", "6"}});
    EXPECT_TRUE(station.get<Memo>("MM232").text().endsWith(" Error! Port:/dev/no-such-port"));
    // Port 2 has replaced the instrument, so this "7" must not end the drive that RGTest began.
    // Had it been heard, the last line would be 0.5 and not 1.
    after(500, "7"); // no longer heard
    after(500, "");
    station.enter({{"RGTest", "7"}});
    EXPECT_EQ(station.rows("qDtl", "CHKGETVALUE"), (QStringList{"2", "612.3", "1"}));
    // The last drives ended after midnight; the drives made at half past ten in the other test
    // give team 1.
    EXPECT_EQ(station["DUTYTEAM"], "2");

    boxes.yes("取消本筆資料");
    station.press("BtnCnl");
    EXPECT_EQ(stored(), QStringList{});
}

TEST_F(TappingStation, ADriveWithoutATestIsDiscarded) {
    auto station = openHidden("FQcSwDrSpd");
    // The box has to be scripted before the drive, as it comes while the signals are being
    // handled.
    boxes.expect("請先輸入測試螺絲的相關資料!");
    drive(3000);
    newTest();
    drive(2000);
    station.press("BtnSav");
    // The drive of 3 seconds left no line and used up no number, so the one of 2 seconds is stored
    // as the first.
    EXPECT_EQ(stored(), QStringList{"1|2"});
}

} // namespace
} // namespace zumis::test
