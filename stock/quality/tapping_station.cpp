/*
 * Times tapping tests from the start and stop signals of a serial instrument and stores each
 * positive time as a detail line of the current test. Signals from the port and choices in RGTest
 * both go through takeSignal, which keeps the running start mark; the timer merely refreshes the
 * display meanwhile. The stored lines are then counted against the time limit or laid out for the
 * report. A header record must exist before a time can be stored.
 */
#include "stock/quality/tapping_station.h"

#include "foundation/data/look_ups.h"
#include "foundation/data/shared_data.h"
#include "foundation/routines.h"
#include "platform/core/number_format.h"

namespace zumis {
namespace {

const QString testKind = "DRILLSPD";
enum Signal { Start, Stop }; // as the items of RGTest
constexpr int tickMs = 10;
constexpr qint64 mostTenthsShown = 4999;
constexpr int unpassedColor = 14936257;
/// Of ten characters each, they fill one report variable.
constexpr int valuesPerRemark = 25;

/// Counted from the epoch rather than from midnight, so that a drive may cross that.
qint64 tenthsOf(const QDateTime& moment) {
    // Adding 50 ms rounds to the nearest tenth: 1249 ms become 12 tenths and 1250 ms become 13.
    return (moment.toMSecsSinceEpoch() + 50) / 100;
}

} // namespace

TFQcSwDrSpd::TFQcSwDrSpd()
    : TFA0("FQcSwDrSpd", "螺絲攻速測試作業"), TappingStationDesign(static_cast<TFA0&>(*this)) {
    qMain.declare("CUSTNO").onValidate = [this] { showPartner("CUSTNO", "CUSTNAMES"); };
    qMain.declare("SUPPNO").onValidate = [this] { showPartner("SUPPNO", "SUPPNAMES"); };
    qMain.declare("WKITEMNO").onValidate = [this] { qMainWKITEMNOValidate(); };
    offerItems({Ed0Itemno, inputOf(qMain, "WKITEMNO")});
    offerCustomers({Ed0Cuno, inputOf(qMain, "CUSTNO")});
    offerSuppliers({inputOf(qMain, "SUPPNO")});
    markRows(DBGValue, unpassedColor, [this] { return qDtl["TOOLNO"].text() != "PASS"; });
    BtnCountOk.onClick = [this] { BtnCountOkClick(); };

    RGPort.onChange = [this] { RGPortClick(); };
    // Choosing an item by hand sends its text through the same path as the instrument, so a test
    // can be run without one.
    RGTest.onChange = [this] { takeSignal(RGTest.itemText(), workstationNow()); };
    cpSwDrSpd.onChunk = [this](const SerialChunk& chunk) {
        const QString text = QString::fromLatin1(chunk.bytes);
        MM232.appendPlainText("Data:" + text);
        // The moment of arrival is passed on rather than the current time, so that a delay in
        // handling the chunk does not lengthen the measured drive.
        takeSignal(text, chunk.arrived);
    };
    cpSwDrSpd.onLost = [this] { logPort(" 離線! Port:"); };
    ticker_.callOnTimeout([this] { guarded([&] { showElapsed(workstationNow()); }); });
}

void TFQcSwDrSpd::FormCreate() {
    TFA0::FormCreate();
    DetailRequired = false;
    Dt01.setDate(today().addDays(-30));
    Dt02.setDate(today().addDays(3));
    // On a development machine the port is not opened at the start; choosing one in RGPort still
    // does so.
    if (!gfIsDevMachine())
        RGPortClick();
}

void TFQcSwDrSpd::FormClose() {
    TFA0::FormClose();
    ticker_.stop();
    cpSwDrSpd.close();
}

// The test and its measurements.

void TFQcSwDrSpd::QMainBeforeOpen() {
    TFA0::QMainBeforeOpen();
    // Earlier conditions are cleared first, so a new search does not add to the last one. The
    // fixed test kind keeps out the other kinds of check.
    gpClearWhere(qMain);
    gpAddWhere(qMain, "qm.wkno", QQ1.text());
    gpAddWhere(qMain, "qm.wkitemno", Ed0Itemno.text());
    gpAddWhere(qMain, "qm.custno", Ed0Cuno.text());
    gpAddWhere(qMain, "qm.qctype", testKind);
    gpAddWhereDate(qMain, "qm.qcdt", Dt01.date(), Dt02.date());
}

void TFQcSwDrSpd::QMainAfterScroll() {
    TFA0::QMainAfterScroll();
    gpOpenQuery(qDtl, {qMain["PK_QCWKM"], testKind});
}

void TFQcSwDrSpd::QMainNewRecord() {
    TFA0::QMainNewRecord();
    gpSetGenKey(qMain["PK_QCWKM"]);
    qMain["QCTYPE"] = testKind;
    qMain["QCDT"] = today();
    qMain["QCEMPNO"] = session().gsuser;
    qMain["QCRESULT"] = "OK";
}

void TFQcSwDrSpd::QDtlNewRecord() {
    TFA0::QDtlNewRecord();
    gpSetGenKey(qDtl["PK_TLCHKD"]);
    qDtl["FK_TLCHKM"] = qMain["PK_QCWKM"];
    qDtl["TLCHKTYPE"] = testKind;
    qDtl["CHKSTDVALUE"] = qDtl.recordCount();
    // This writes to the header, not the line: it takes the caption of the port selected when the
    // latest measurement was added.
    qMain["DUTYTEAM"] = gfRadioText(RGPort);
}

void TFQcSwDrSpd::showPartner(const char* numberField, const char* nameField) {
    // The name stays as it was when the partner is not found.
    if (FDmPuB().LookupCust(qMain[numberField].text(), nullptr, false))
        qMain[nameField] = FDmPuB().qCudata["CUSTNAMES"];
}

void TFQcSwDrSpd::qMainWKITEMNOValidate() {
    if (!qMain["WKITEMNO"].isEmpty() && FHalvaneDm().FindItem({}, qMain["WKITEMNO"].text()))
        gpCopyFields(FHalvaneDm().qItData.record(), qMain, {"itname", "itsize"}, true);
}

void TFQcSwDrSpd::BtnCountOkClick() {
    const Currency limit = qMain["STD_MAX"].num();
    if (limit <= 0)
        refuse("請先輸入攻速檢測的秒數上限!");
    // A line still being edited is settled first, so that its value is counted. A time equal to
    // the limit passes: with a limit of 2.5, the times 2.4, 2.5 and 2.6 give 1 bad of 3 and 2
    // good.
    qDtl.settle();
    int failed = 0;
    qDtl.forEach([&] { failed += qDtl["CHKGETVALUE"].num() > limit; });
    EnterEditMode();
    qMain["BADQTY"] = failed;
    qMain["SMPQTY"] = qDtl.recordCount();
    qMain["OKQTY"] = qDtl.recordCount() - failed;
}

void TFQcSwDrSpd::BtnRfhClick() {
    session().rprmk1.clear();
    session().rprmk2.clear();
    // The map sorts the times ascending and merges equal ones, so 2.1, 1.8, 2.1 become a row for
    // 1.8 with "*" and one for 2.1 with "**". The first 25 times go to rprmk1 and all later ones
    // to rprmk2. Everything must be filled before the base method runs the report.
    std::map<Currency, int> occurrences;
    int listed = 0;
    qDtl.forEach([&] {
        const Currency seconds = qDtl["CHKGETVALUE"].num();
        ++occurrences[seconds];
        (++listed <= valuesPerRemark ? session().rprmk1 : session().rprmk2) +=
            gfCurrText(1, false, 10, seconds);
    });
    std::vector<Values> frequencies;
    for (const auto& [seconds, count] : occurrences)
        frequencies.push_back({seconds, QString(count, u'*'), seconds.toString(), count});
    MtForRp.setRows(std::move(frequencies));
    TFA0::BtnRfhClick();
}

// The instrument.

void TFQcSwDrSpd::logPort(const QString& event) {
    MM232.appendPlainText(gfDateTimeText(false, session().gtnow) + event + cpSwDrSpd.device());
}

void TFQcSwDrSpd::RGPortClick() {
    cpSwDrSpd.close();
    logPort(" 離線! Port:");
    // The radio items count from 0 and the ports from 1. The old port is closed before the number
    // changes.
    cpSwDrSpd.number = RGPort.index() + 1;
    logPort(cpSwDrSpd.connect() ? " OK! Port:" : " Error! Port:");
}

// The mark doubles as the state: a second Start during a drive is ignored and the first mark
// stands, as is a Stop without a Start. Text that matches no item of RGTest has index -1 and does
// nothing.
void TFQcSwDrSpd::takeSignal(const QString& signal, const QDateTime& moment) {
    const auto kind = RGTest.items().indexOf(signal);
    if (kind == Start && !startMark_) {
        startMark_ = tenthsOf(moment);
        showElapsed(moment);
        ticker_.start(tickMs);
    } else if (kind == Stop && startMark_) {
        ticker_.stop();
        // The elapsed time must be read before the mark is reset, because showElapsed needs it.
        // The reset in turn comes before storing, so a refusal there still leaves the next Start
        // working. A time of zero or less is dropped.
        const qint64 elapsed = showElapsed(moment);
        startMark_.reset();
        if (elapsed > 0)
            storeMeasurement(elapsed);
    }
}

// Requires a running drive. Times outside 0 to 499.9 seconds leave the display unchanged but are
// still returned; 37 tenths show as 003.7.
qint64 TFQcSwDrSpd::showElapsed(const QDateTime& moment) {
    const qint64 tenths = tenthsOf(moment) - startMark_.value();
    if (tenths >= 0 && tenths <= mostTenthsShown)
        LDrSec.setText(formatNumber("000.0", Currency::fromScaled(tenths, 1)));
    return tenths;
}

void TFQcSwDrSpd::storeMeasurement(qint64 tenths) {
    if (qMain.isEmpty())
        refuse("請先輸入測試螺絲的相關資料!");
    qDtl.appendRow({{"CHKGETVALUE", Currency::fromScaled(tenths, 1)}});
}

} // namespace zumis
