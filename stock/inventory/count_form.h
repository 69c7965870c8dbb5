// 庫存盤點作業: count sheets, and turning their differences into an adjustment.
#pragma once

#include "forms/stock/inventory/count_design.h"
#include "foundation/forms/edit_form.h"

namespace zumis {

class TFInItInvChk : public TFA0, public CountDesign {
public:
    TFInItInvChk();

    void FormCreate() override;

private:
    void DsMainStateChange() override;
    void QMainBeforeOpen() override;
    void QMainAfterScroll() override;
    void QMainNewRecord() override;
    void QDtlNewRecord() override;

    /// What a line holds in CUITNO to belong to the current sheet.
    QString sheetLink();
    void takeItem(DataSet& item);
    void addLine(DataSet& item, const Value& counted);
    /// Why the line was not taken; empty when it was.
    QString addPastedLine(const QString& line);

    void qDtlITEMNOValidate();
    void BtnAppendItRecClick();
    void BtnAddItInvClick();
    void BtnSendToIoRecClick();
};

} // namespace zumis
