// The editors of the code lists.
#pragma once

#include "forms/shell/admin/setting_designs.h"
#include "foundation/forms/edit_form.h"

namespace zumis {

/// 參數檔管理作業: the rows of one parameter group, and labels from them.
class TFMisParamEdit : public TFA0, public ParameterDesign {
public:
    TFMisParamEdit();
    void FormCreate() override;

private:
    void CBParamNameSelect();
    void showTitledColumns();
    void addAllowanceRows();
    void QMainBeforeOpen() override;
    void QMainAfterScroll() override;
    void QDtlNewRecord() override;
    void DBGrid2DblClick();
};

/// 片語檔編輯: the phrases that remark fields offer.
class TFMisRmkEdit : public TFA0, public PhraseDesign {
public:
    TFMisRmkEdit();
    void BtnAddClick() override;

private:
    void QMainNewRecord() override;
};

} // namespace zumis
