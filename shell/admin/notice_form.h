// 公佈欄編輯作業: the one text that every user sees after login.
#pragma once

#include "forms/shell/admin/setting_designs.h"
#include "foundation/forms/edit_form.h"

namespace zumis {

class TFMisNotify : public TFA0, public NoticeDesign {
public:
    TFMisNotify();
    void BtnSavClick() override;
    void BtnDltClick() override;

private:
    void qMainAfterOpen();
    void QMainNewRecord() override;
    void DsMainStateChange() override;
    /// The form has no Cancel button, so a change that fails is taken back.
    void commitChange(const Handler& change);
};

} // namespace zumis
