// The chart of accounts and the detail codes of each.
#pragma once

#include "forms/finance/ledger/chart_design.h"
#include "foundation/forms/edit_form.h"

namespace zumis {

class TFACAccMEdit : public TFA0, public ChartDesign {
public:
    TFACAccMEdit();

    void FormCreate() override;
    void BtnSavClick() override;
    void BtnDltClick() override;

private:
    void QMainBeforeOpen() override;
    void QMainNewRecord() override;
    void QMainAfterScroll() override;
    void QDtlNewRecord() override;
    void QDtlBeforeDelete() override;
    void ppmu1Popup() override;
    void PMCopyClick();
    void Label1DblClick();
};

} // namespace zumis
