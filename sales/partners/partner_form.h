// What the customer and supplier forms do alike. Both keep JSACUSTM, told apart by CUSTTYPE.
#pragma once

#include "forms/sales/partners/partner_design.h"
#include "foundation/forms/edit_form.h"

namespace zumis {

/// The date that tells a partner's address and telephone rows from the entries of the contact log.
inline const QDate addressRowDate{8888, 8, 9};

class PartnerForm : public TFA0, public PartnerDesign {
public:
    void FormCreate() override;

protected:
    PartnerForm(const QString& name, const QString& caption);

    void QMainNewRecord() override;
    void QMainAfterScroll() override;
    void qMainBeforePost() override;
    void QDtlNewRecord() override;

    /// Gives a new row of JSACUSTDTEL its key, its partner and its date.
    void startDetailRow(DataSet& rows, QDate date);
    /// Adds the current partner to the label list.
    virtual void addLabel() = 0;

private:
    void qMainSYSNOValidate();
    void BtnCopyAddClick();
};

} // namespace zumis
