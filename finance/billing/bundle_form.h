// What customer billing and supplier settlement do alike. Both gather a partner's goods documents into a row
// of JARHISM, here called a bundle, link them by rows of JARHISD and record payments against the whole.
#pragma once

#include "forms/finance/billing/billing_design.h"
#include "foundation/forms/edit_form.h"

#include <set>

namespace zumis {

class BundleForm : public TFA0, public BundleDesign {
public:
    void FormCreate() override;
    void btnQyClick() override;
    void BtnSavClick() override;

protected:
    struct Side {
        QString name, caption;
        Words words;
        /// S_ARYM.
        int kind;
        /// What a link's ARIORMK and a payment's SHIPNO begin with.
        QString linkMark, paymentMark;
        QString payType;
        /// The SHIPTYPEs that do not belong into this form's bundles.
        QStringList otherTypes;
        /// The partner's fields that qMain shows.
        QStringList partnerFields;
        QString nothingTicked, otherPartner, hasPayments, dateWord;
    };

    BundleForm(Side side, const PaymentMeans& means);

    /// Puts a new, empty bundle into the edit.
    virtual void addBundle() = 0;
    /// Sums the linked documents into the header.
    virtual void BtnSumSalesClick();
    /// The same after ticked documents have been linked.
    virtual void sumAfterLinking() { BtnSumSalesClick(); }
    virtual void addWaitingConditions() {}
    virtual void qMainCalcFields();
    virtual void qPayDtlNewRecord();

    /// Leaves out the other side's documents, and those on which something has been paid.
    void keepToUnpaid(Query& documents) const;
    /// From the month before to the month after, or the last 30 days.
    static void showRecent(const PeriodChoice& choice);
    /// Refuses when there is none.
    std::vector<Bookmark> tickedBundles() const;

    const Side side;

private:
    void QMainNewRecord() override;
    void QMainAfterScroll() override;
    void qMainBeforeDelete() override;
    void QDtlBeforeInsert() override;
    void QDtlNewRecord() override;
    void beforeCommit() override;
    void TR1AfterCommit() override;

    void qMainCUSTNOValidate();
    void totalAmounts();
    void paymentsChanged();
    QString paymentKey() { return side.paymentMark + qMain["AR_PK"].text(); }

    // bundle_form_links.cpp
    void searchWaiting();
    void linkTicked();
    void linkAll();
    void startBundle(const Record& document);
    void AddShipLink(const Record& document);
    qint64 linkCount(const Value& shipNo);
    /// Whether nothing has been paid on the document, as far as this edit can see.
    bool isUnpaid(const Value& shipNo);
    Records stillWaiting(Records documents);

    /// The period of the list of waiting documents, as a new bundle notes it.
    QString waitingPeriod_;
    bool linking_ = false;
    /// The documents that this edit has linked, in the order in which all clerks lock them.
    std::set<QString> linkedDocuments_;
};

} // namespace zumis
