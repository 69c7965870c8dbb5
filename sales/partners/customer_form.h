// 客戶主檔編輯: the partners whose CUSTTYPE is a digit, which is their sales-price basis.
#pragma once

#include "sales/partners/partner_form.h"

namespace zumis {

class TFsaCustDtlEdit : public PartnerForm, public CustomerDesign {
public:
    TFsaCustDtlEdit();
    void FormCreate() override;
    void btnQyClick() override;
    void BtnRfhClick() override;

    /// Shows the print page and lists that customer there, unless it is listed already.
    void AddToLabelList(const QString& custNo);

private:
    void QMainBeforeOpen() override;
    void QMainAfterScroll() override;
    void QMainNewRecord() override;
    void QMainAfterPost() override;
    void addLabel() override;

    void qMainCUSTNAMEValidate();
    void BtnAddEinvoSetupClick();
    void Btn1gotoClick();
    void importCsvRow(const QStringList& cells);
};

} // namespace zumis
