// What the collection and payment forms do alike: they list goods documents, record payments against them
// and keep each document's CUTAMT4 equal to the sum of its payments.
#pragma once

#include "forms/finance/payments/payment_design.h"
#include "foundation/forms/edit_form.h"

#include <set>

namespace zumis {

class DocumentPaymentForm : public TFA0, public DocumentPaymentDesign {
public:
    void FormCreate() override;
    void BtnRfhClick() override;

protected:
    struct Wording {
        QString name, caption;
        QString goods, partner;
        /// The PAYTYPE of the form's rows.
        QString payType;
        QString chequeWithoutDate, nothingTicked, batchQuestion;
    };

    DocumentPaymentForm(const Wording& wording, const PaymentMeans& means);

    /// The form's own conditions on the list; the partner and the period are there already.
    virtual void addConditions() = 0;
    /// The PAYRMK that a new payment starts with.
    virtual QString paymentRemark() = 0;
    virtual void qMainCalcFields();

    void QMainAfterScroll() override;
    void openLines(const Value& shipNo);
    /// The colour of a document that is settled.
    void markSettled(CellStyle& style);

private:
    struct Cheque {
        QString bank, number, remark;
        /// "No date" for cash.
        QDate due;
    };

    void QMainBeforeOpen() override;
    void qMainBeforeInsert() override;
    void QDtlNewRecord() override;
    void qDtlBeforePost() override;
    void beforeCommit() override;
    void TR1AfterCommit() override;

    void paymentsChanged();
    Currency paidOn(const QString& shipNo);
    void BtnBatOPClick();
    static Cheque chequeIn(const ChequeBoxes& boxes);
    void addBatchPayment(const Cheque& cheque, Currency amount);

    const Wording wording_;
    /// The documents whose payments this edit has changed, in the order in which all clerks lock them.
    std::set<QString> changedDocuments_;
};

} // namespace zumis
