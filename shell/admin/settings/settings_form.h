// 系統常數管理: the values of the settings. Each changed row is committed as soon as it is left.
#pragma once

#include "forms/shell/admin/setting_designs.h"
#include "foundation/forms/edit_form.h"

namespace zumis {

class TFMisConstEdit : public TFA0, public SettingsDesign {
public:
    TFMisConstEdit();
    /// Puts the new values into force.
    void FormClose() override;

private:
    void QMainBeforeOpen() override;
    void QMainAfterScroll() override;
    void qMainBeforeInsert() override;
    void QMainAfterPost() override;
    void BtnBuitADOClick();
    void BtnSecretClick();
    bool rowIsProtected();
    bool rowIsConnectionString();
    QString valueText();
    void storeValue(const QString& value);
};

} // namespace zumis
