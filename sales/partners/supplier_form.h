// 廠商資料編輯: the partners whose CUSTTYPE is a letter, which is their purchase-price basis.
#pragma once

#include "sales/partners/partner_form.h"

namespace zumis {

class TFsaSuppEdit : public PartnerForm, public SupplierDesign {
public:
    TFsaSuppEdit();
    void FormActivate() override;

private:
    void QMainBeforeOpen() override;
    void qMainBeforePost() override;
    void addLabel() override;
};

} // namespace zumis
