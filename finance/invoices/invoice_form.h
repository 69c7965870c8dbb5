// What the two uniform-invoice forms do alike. A book's numbers are first entered as blank invoices; each is
// then filled, voided or left blank, and never deleted.
#pragma once

#include "forms/finance/invoices/invoice_design.h"
#include "foundation/forms/edit_form.h"

namespace zumis {

/// JACINVOM.INVOSTATE
namespace invoiceState {
inline const QString voided = "0";
inline const QString taxable = "1";
inline const QString zeroRated = "2";
inline const QString exempt = "3";
inline const QString blank = "9";
} // namespace invoiceState

class InvoiceForm : public TFA0, public InvoiceDesign {
public:
    void FormCreate() override;
    void btnQyClick() override;

protected:
    InvoiceForm(const QString& name, const QString& caption, const QStringList& states);

    /// The row that follows the last used invoice; it need not exist.
    virtual int firstBlankRow() = 0;
    /// The calculated amount of a line.
    virtual Currency lineAmount() = 0;
    /// Sets AMT and TX before the header is stored.
    virtual void totalInvoice() = 0;
    virtual void qMainINVOSTATEValidate();
    virtual void qDtlAfterPost();
    void QMainBeforeOpen() override;
    void QDtlNewRecord() override;

    void BtnGoToFirstBlankClick();
    /// For a hand-over that dates the invoice itself: a blank invoice is not dated today meanwhile.
    bool datesItself = false;
    QString state() const { return qMain["INVOSTATE"].text(); }
    bool isBlank(int row) const;
    /// The lines' sum in whole units; 0 on a void or blank invoice.
    Currency netAmount() const;
    /// Price x quantity + weight price x weight.
    Currency pricedAmount() const;

private:
    void DsMainStateChange() override;
    void QMainAfterScroll() override;
    void qMainBeforeInsert() override;
    void qMainBeforeEdit() override;
    void qMainAfterEdit() override;
    void qMainBeforePost() override;

    void qMainCalcFields();
    void qMainCUSTNOValidate();
    void qMainINVODTValidate();
    /// Whether the invoice is a blank one that is dated when it is used, and the date that it then takes.
    bool takesDateOfUse() const;
    QDate dateOfUse() const;
    void requireWithinBook(const QDate& date) const;
    void requireStillBlank();

    // invoice_form_entry.cpp: the keys beside the lines, and a new book.
    void wireEntry();
    void offerItemNames();
    void PNAddItnameClick(const QString& itemName);
    void PnEnterClick();
    void BtnExpNewInvoRecClick();
    void BtnSaveNewInvoRecClick();
    void listNumbers(const QStringList& numbers);
};

} // namespace zumis
