// Vouchers entered by hand, one day at a time, with the day book and the line search.
#pragma once

#include "forms/finance/ledger/voucher_design.h"
#include "foundation/forms/edit_form.h"

namespace zumis {

class TFACTvLegEdit : public TFA0, public VoucherDesign {
public:
    TFACTvLegEdit();

    void FormCreate() override;
    void BtnSavClick() override;
    void BtnDltClick() override;
    void BtnRfhClick() override;
    void btnQyClick() override;

private:
    // voucher_form.cpp: the voucher and its lines.
    void QMainBeforeOpen() override;
    void QMainAfterScroll() override;
    void qMainBeforeInsert() override;
    void QMainNewRecord() override;
    void qMainBeforeEdit() override;
    void qMainBeforePost() override;
    void qMainBeforeDelete() override;
    void beforeCommit() override;
    void QDtlNewRecord() override;
    void qDtlBeforePost() override;
    void wireLines();
    void qDtlCalcFields();
    void QDtlaccnoValidate();
    void proposeTax();
    void showTotals();
    /// Debits minus credits.
    Currency difference() { return qDtl.sum("DBAMT") - qDtl.sum("CRAMT"); }

    // voucher_aids.cpp: the ways of adding lines without typing them.
    void wireAids();
    void BTNcashClick();
    void Panel4DblClick();
    void DBGrid4DblClick();
    void VTVAccnoDblClick();
    void BtnAddNewSmpNameClick();
    void DBGLegSmpDblClick();

    // voucher_lists.cpp: the other pages, and printing.
    void wireLists();
    void dt00CloseUp();
    void searchLines();
    void goToVoucherOf(DataSet& line);
    void BtnLegToCsvClick();
    void prepareVoucherPrint();

    /// Of the line that was posted last.
    QString lastSummary_;
    Currency lastNet_;
};

} // namespace zumis
