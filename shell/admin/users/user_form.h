// MIS使用者權限管理: the users, and for each the menu entries that they may open.
#pragma once

#include "forms/shell/admin/user_design.h"
#include "foundation/forms/edit_form.h"

namespace zumis {

class TFMISUSERFORMEDIT : public TFA0, public UserDesign {
public:
    TFMISUSERFORMEDIT();
    void FormCreate() override;
    /// Refuses while the only user could not come back to this form.
    void FormClose() override;

private:
    void listOperations();
    void qMainBeforeInsert() override;
    void QMainNewRecord() override;
    void qMainBeforePost() override;
    void QMainAfterPost() override;
    void QMainAfterScroll() override;
    void QDtlNewRecord() override;
    void qDtlBeforePost() override;

    void grant(const Record& operation);
    void DBGOpDblClick();
    void BtnSetNewFormToUserClick();
    void BtnUDToYClick(const Button& button);
    void BtnSetHideFieldClick();
    void BtnUdUnitGroupClick();
    void BtnResetPassClick();
    void BtnCopyAddClick();
    void BtnAddEmpRecClick();
    void BtnApplyNewClick();
};

} // namespace zumis
