// 廠曆管理作業: for each day its type and its hours, for local staff and for foreign workers.
#pragma once

#include "forms/shell/admin/setting_designs.h"
#include "foundation/forms/edit_form.h"

namespace zumis {

class TFMisDateEdit : public TFA0, public CalendarDesign {
public:
    TFMisDateEdit();
    void FormCreate() override;

    /// Y working day, R rest day, H holiday, N regular day off.
    static QString DayType(QDate day);

private:
    void QMainBeforeOpen() override;
    void BtnAdd365Click();
    void BtnDelNextAllClick();
    void UpPayHrClick();
    void MGridDrawColumnCell(const GridColumn& column, CellStyle& style);
};

} // namespace zumis
