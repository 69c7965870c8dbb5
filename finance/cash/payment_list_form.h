// What the cash book and the cheque register do alike: they edit rows of JPKSHIPPAYD in one list, where each
// row holds money coming in or money going out.
#pragma once

#include "forms/finance/cash/cash_design.h"
#include "foundation/forms/edit_form.h"

namespace zumis {

class PaymentListForm : public TFA0, public PaymentListDesign {
public:
    void BtnAddClick() override;

protected:
    struct Amounts {
        QString incoming, outgoing;
        /// The refusals of a row with neither, and with both.
        QString neither, both;
    };

    PaymentListForm(const QString& name, const QString& caption, Amounts amounts);

    void QMainNewRecord() override;
    /// Searches again as soon as one of these has been chosen.
    void searchOnChange(Inputs inputs);
    /// Adds the range of Dt01 and Dt02, which reports then print.
    void addDateCondition(const QString& field);

private:
    void qMainBeforePost() override;
    void qMainBeforeDelete() override;

    const Amounts amounts_;
};

} // namespace zumis
