// 支票管理作業: cheques received and issued, those that belong to no goods document included.
#pragma once

#include "finance/cash/payment_list_form.h"

namespace zumis {

class TFAcChkMgt : public PaymentListForm, public ChequeRegisterDesign {
public:
    TFAcChkMgt();
    void FormCreate() override;
    void FormActivate() override;

private:
    void QMainBeforeOpen() override;
    void QMainNewRecord() override;

    /// Lets the combo and the field's column offer whatever is typed into that field.
    void learnValues(const QString& field, Combo& choices);
};

} // namespace zumis
