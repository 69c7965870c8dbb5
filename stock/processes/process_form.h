// 製程主檔編輯: the list of manufacturing processes, edited in place, and their barcode labels.
#pragma once

#include "forms/stock/processes/process_design.h"
#include "foundation/forms/edit_form.h"

namespace zumis {

class TFPcPcNameEdit : public TFA0, public ProcessDesign {
public:
    TFPcPcNameEdit();
    void BtnAddClick() override;
    void btnQyClick() override { requery(); }

private:
    void QMainNewRecord() override;
    void addLabel();
};

} // namespace zumis
