// 螺絲攻速測試作業: times how long screws take to tap a steel plate, between the two signals of an
// instrument.
#pragma once

#include "forms/stock/quality/tapping_station_design.h"
#include "foundation/forms/edit_form.h"
#include "foundation/serial_port.h"

namespace zumis {

class TFQcSwDrSpd : public TFA0, public TappingStationDesign {
public:
    TFQcSwDrSpd();
    void FormCreate() override;
    void FormClose() override;
    void BtnRfhClick() override;

private:
    void QMainBeforeOpen() override;
    void QMainAfterScroll() override;
    void QMainNewRecord() override;
    void QDtlNewRecord() override;
    void showPartner(const char* numberField, const char* nameField);
    void qMainWKITEMNOValidate();

    void logPort(const QString& event);
    void RGPortClick();
    void takeSignal(const QString& signal, const QDateTime& moment);
    qint64 showElapsed(const QDateTime& moment);
    void storeMeasurement(qint64 tenths);
    void BtnCountOkClick();

    SerialPort& cpSwDrSpd = add<SerialPort>("cpSwDrSpd", 1, 1200);
    QTimer ticker_;
    /// In tenths of a second; none while no drive runs.
    std::optional<qint64> startMark_;
};

} // namespace zumis
