// 修改密碼: the user's own password.
#pragma once

#include "forms/shell/admin/tool_designs.h"

namespace zumis {

class TFMisChgPw : public PasswordDesign {
public:
    TFMisChgPw();
    void FormCreate() override;
    void FormActivate() override { EdOldPass.focus(); }

private:
    void BtnYesClick();
};

} // namespace zumis
