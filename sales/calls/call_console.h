// 來電客服主控台: logs the calls that a caller-identification box announces, and leads from a call to its
// customer and to a shipment.
#pragma once

#include "forms/sales/calls/call_console_design.h"
#include "foundation/forms/scan_form.h"
#include "foundation/serial_port.h"

namespace zumis {

class TFSaTelCsCenter : public TFBarA0, public CallConsoleDesign {
public:
    TFSaTelCsCenter();
    void FormActivate() override;
    void FormClose() override;

private:
    void qMainNewRecord() override;

    void cpTel3_SwClick();
    void cpTel3ReceiveData(const SerialChunk& chunk);
    void openTodaysCalls();
    void logCall(const QString& number, const QDateTime& arrived);
    void tieCallTo(const Record& customer);
    void showHistory();
    QString callerNumber();
    void DBGrid1DblClick();
    void DBGCuRecDblClick();
    void BtnSel2ShipClick();

    SerialPort& cpTel3 = add<SerialPort>("cpTel3", cpTel3_Sw.tag);
    QByteArray line_;
};

} // namespace zumis
