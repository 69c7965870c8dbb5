// The fixed assets with their depreciation schedules, the depreciation voucher and the asset labels.
#pragma once

#include "forms/finance/assets/asset_design.h"
#include "foundation/forms/edit_form.h"

namespace zumis {

class TFAcPropEdit : public TFA0, public AssetDesign {
public:
    TFAcPropEdit();

    void FormCreate() override;
    void btnQyClick() override;

private:
    void QMainBeforeOpen() override;
    void QMainNewRecord() override;
    void QMainAfterScroll() override;
    void qMainBeforePost() override;
    void QDtlNewRecord() override;
    void wireRecord();
    void QMainuseyyValidate();
    void proposeSchedule();
    void BtnexpDepAmtRecClick();
    void RGStateClick();
    void BtnSendToLegClick();
    void BtnSendRecClick();
    void addLabel();

    /// The entry of RGState by which the assets are filtered.
    int shownState_ = 0;
};

} // namespace zumis
